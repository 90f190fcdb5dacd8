#include "core/date_choice.h"

#include "core/core_state.h"
#include "platform/settings_store.h"

namespace ixo {

QString DateOrderOf(const QString& format)
{
    const QString f = format.trimmed().toUpper();
    if (f == QLatin1String("DD/MM/YY") || f == QLatin1String("DD/MM/YYYY"))
        return QStringLiteral("DD/MM/YY");
    if (f == QLatin1String("MM/DD/YY") || f == QLatin1String("MM/DD/YYYY"))
        return QStringLiteral("MM/DD/YY");
    return QString();
}

QString DateFormatChoice()
{
    const QString v = platform::GetSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("DateFormatChoice"));
    return v == QLatin1String("DD/MM/YY") || v == QLatin1String("MM/DD/YY") ? v : QString();
}

void SaveDateFormatChoice(const QString& format)
{
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QStringLiteral("DateFormatChoice"),
                          DateOrderOf(format));
}

QString ShownDateOrder(const QString& fileOrder)
{
    const QString choice = DateFormatChoice();
    return choice.isEmpty() ? fileOrder : choice;
}

} // namespace ixo
