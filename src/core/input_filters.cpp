/*
 * Filters key codes typed into number boxes and puts two boxes' numbers in order. Each filter goes
 * through ValiText, which passes an allowed key on and turns any other into 0, sounding the hook
 * that SetKeyBeepHandler installs.
 */
#include "core/input_filters.h"

#include "core/number_text.h"

#include <utility>

namespace ixo {

namespace {
std::function<void()>& BeepHook()
{
    static std::function<void()> hook;
    return hook;
}
} // namespace

std::function<void()> SetKeyBeepHandler(std::function<void()> beep)
{
    return std::exchange(BeepHook(), std::move(beep));
}

int16_t ValiText(int16_t keyCode, const QString& allowed, int16_t editing)
{
    QString set = allowed.toUpper();
    if (editing == -1)
        set += QChar(8);
    // A zero or negative code never passes; e.g. 'a' (97) with allowed "abc" matches "A" and
    // returns 97 unchanged.
    if (keyCode > 0) {
        const QChar key = QChar(static_cast<char16_t>(keyCode)).toUpper();
        if (set.contains(key, Qt::CaseInsensitive))
            return keyCode;
    }
    // A key already swallowed (0) stays swallowed without a second beep.
    if (keyCode != 0 && BeepHook())
        BeepHook()();
    return 0;
}

void IsFirstNumberHigh(const QString& /*boxText*/, int16_t& keyCode)
{
    keyCode = ValiText(keyCode, QStringLiteral("0123456789"), -1);
}

bool CheckKeys(int16_t& keyCode)
{
    bool moveFocus = false;
    // Zeroed before ValiText, so Enter and Space pass no key and raise no beep.
    if (keyCode == 13 || keyCode == 32) {
        keyCode = 0;
        moveFocus = true;
    }
    keyCode = ValiText(keyCode, QStringLiteral("0123456789/"), -1);
    return moveFocus;
}

bool CountAscii(const QString& boxText)
{
    return !boxText.isEmpty();
}

void SortDrawResults(QString& firstBox, QString& secondBox)
{
    const double second = Val(secondBox);
    // A second box reading 0 leaves both boxes as they are; e.g. "12" and "7" become "7" and "12".
    if (second == 0.0)
        return;
    const double first = Val(firstBox);
    if (!(second < first))
        return;
    const short kept = ToInt16HalfEven(first);
    firstBox = GeneralNumberText(second);
    secondBox = QString::number(kept);
}

} // namespace ixo
