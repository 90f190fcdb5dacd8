#include "tools/lex_index.h"

#include "core/combinatorics.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "platform/messages.h"

#include <QLocale>
#include <QTextDocument>
#include <cmath>

namespace ixo {
namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Rgb(int r, int g, int b)
{
    return QString::number(r + 256 * g + 65536 * b);
}

void Run(QTextDocument* box, const QString& colour, bool bold, int indent, const QString& text)
{
    AddText(box, GetTextLength(box), colour, bold ? -1 : 0, indent, text, 8);
}

// Whole number typed in a list box; nullopt for anything that is not one.
std::optional<int> WholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const double v = Val(t);
    if (!std::isfinite(v) || v != std::floor(v) || v < -1e6 || v > 1e6)
        return std::nullopt;
    return int(v);
}

void WriteHeader(QTextDocument* out)
{
    Run(out, Rgb(0, 0, 0), false, 100, CRLF);
    Run(out, Rgb(0, 0, 100), true, 100, QStringLiteral("Lottery Lexicographical index to lotto Numbers") + CRLF + CRLF);
    Run(out, Rgb(0, 0, 0), false, 300, CRLF);
}

void WriteResult(QTextDocument* out, const QString& index, const QString& gap, const QString& numbers)
{
    Run(out, Rgb(0, 0, 100), true, 300, QStringLiteral("Lex Index = "));
    Run(out, Rgb(0, 0, 0), true, 300, index + gap + QLatin1Char('\t'));
    Run(out, Rgb(0, 0, 100), true, 300, QStringLiteral("Numbers = "));
    Run(out, Rgb(0, 0, 0), true, 300, numbers + CRLF);
}

// Fills the table for the game; false (after the overflow message) when the
// last coefficient does not fit the exact range.
bool DoTable(const LexGame& game)
{
    if (!BigCombinations(game.pool, game.pick))
        return false;
    FillBinomialTable(game.pool, game.pick);
    return true;
}

// An index piece as an exact whole number: plain digits read exactly, anything
// else by the leading-number rule; nullopt when it is no whole number >= 1.
std::optional<Decimal28> ReadIndex(const QString& piece)
{
    QString digits = piece;
    digits.remove(QLatin1Char(' '));
    if (auto exact = Decimal28FromText(digits))
        return *exact >= 1 ? exact : std::nullopt;
    const double v = Val(piece);
    if (!std::isfinite(v) || v < 1 || v >= 0x1p96 || v != std::floor(v))
        return std::nullopt;
    return static_cast<Decimal28>(v);
}

QStringList SplitFirst(const QString& text, const QList<QString>& separators)
{
    if (text.isEmpty())
        return {};
    for (const QString& sep : separators) {
        const QStringList parts = text.split(sep);
        if (parts.size() > 1)
            return parts;
    }
    return {text};
}

} // namespace

std::optional<LexGame> ReadLexGame(const QString& pickText, const QString& poolText)
{
    const auto pick = WholeNumber(pickText);
    const auto pool = WholeNumber(poolText);
    if (!pick || !pool || *pick < 1 || *pick > *pool || *pool > kLexMaxPool)
        return std::nullopt;
    return LexGame{*pick, *pool};
}

QString LexRangeLine(const LexGame& game)
{
    QString line = QStringLiteral("Possible Lex Range = 1 to ");
    if (auto total = BigCombinations(game.pool, game.pick)) {
        QString digits = Decimal28Text(*total);
        // Group the exact digits with the locale's mark (the value may pass a Double's precision).
        const QString mark = QLocale().groupSeparator();
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, mark);
        line += digits;
    }
    return line;
}

QString CleanUP(QString& text)
{
    static const QString marks = QString::fromUtf8("!£$%^&*()_+=[]{}:;@'~#<,>.?|`¬\t");
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.toLower().unicode();
        if (marks.contains(c) || (u >= u'a' && u <= u'z'))
            continue;
        out += c;
    }
    text = out;
    return out;
}

QStringList SplitBallLine(const QString& line, int needed)
{
    for (const char* sep : {" ", ",", "\t", ";", "-"}) {
        const QStringList parts = line.split(QLatin1String(sep));
        if (parts.size() >= needed)
            return parts;
    }
    return {};
}

void WriteLexHelp(QTextDocument* box)
{
    const QString blue = Rgb(0, 0, 123);
    Run(box, Rgb(0, 0, 0), false, 100, CRLF);
    Run(box, Rgb(20, 20, 20), true, 100, QStringLiteral("Lottery Lexicographical Numbers") + CRLF + CRLF);
    Run(box, blue, false, 100, QStringLiteral("All lotto's around the globe have an ordered index ") + CRLF);
    Run(box, blue, false, 100, QStringLiteral("called the Lexicographical index") + CRLF + CRLF);
    Run(box, blue, false, 100, QStringLiteral("For every combination of numbers that can be drawn there") + CRLF);
    Run(box, blue, false, 100, QStringLiteral("is a unique LEX number, this starts from 1 up to the total") + CRLF);
    Run(box, blue, false, 100, QStringLiteral("odds of the draw.") + CRLF + CRLF);
    Run(box, blue, false, 100, QStringLiteral("This tool allows you to convert between a") + CRLF);
    Run(box, blue, false, 100, QStringLiteral("set of draw results and the the LEX ID") + CRLF + CRLF);
}

bool CombinationsToIndices(const LexGame& game, const QString& numbers, QTextDocument* out)
{
    ClearBox(out);
    if (numbers.trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Ixo requires some numbers to calculate the LEX ID"));
        return false;
    }
    // Three pieces tell the separator; smaller games need only their own count.
    const int needed = std::min(game.pick, 3);
    if (SplitBallLine(numbers.trimmed(), needed).isEmpty()) {
        platform::MsgBox(QStringLiteral(
            "Ixo is having a problem determining the numbers you entered, please seperate with a space"));
        return false;
    }
    if (!DoTable(game))
        return false;

    QStringList lines;
    for (const QString& line : numbers.split(QLatin1Char('\n'))) {
        QString l = line;
        l.remove(QLatin1Char('\r'));
        if (!l.trimmed().isEmpty())   // a closing line end or a blank line is no number set
            lines << l;
    }
    if (lines.size() > 201) {
        platform::MsgBox(QStringLiteral("You can only enter upto 200 lines, please reduce the line count from ") +
                         QString::number(lines.size()));
        return false;
    }
    WriteHeader(out);
    for (const QString& line : lines) {
        const QStringList pieces = SplitBallLine(line, needed);
        if (pieces.isEmpty()) {
            platform::MsgBox(QStringLiteral("Ixo is having a problem determining the numbers you entered, "
                                            "please seperate each ball with a space"));
            return false;
        }
        QStringList values;
        for (const QString& p : pieces)
            values << GeneralNumberText(Val(p));
        QString text = values.join(QLatin1Char(' '));
        const auto rank = RankCombination(game.pool, game.pick, text);
        const QString index = rank ? Decimal28Text(*rank) : QString();
        const QString combination = rank && *rank >= 1 ? UnrankCombination(game.pool, game.pick, *rank) : QString();
        WriteResult(out, index, QStringLiteral("  "), combination);
    }
    return true;
}

bool IndicesToCombinations(const LexGame& game, QString& indexText, QTextDocument* out)
{
    ClearBox(out);
    CleanUP(indexText);
    indexText = indexText.trimmed();
    if (indexText.isEmpty()) {
        platform::MsgBox(QStringLiteral("Ixo requires a LEX ID to calculate the numbers"));
        return false;
    }
    if (!DoTable(game))
        return false;
    QStringList prefix = indexText.split(QLatin1Char('-'));
    if (prefix.size() == 1)
        prefix = indexText.split(QLatin1Char('='));
    if (prefix.size() == 2)
        indexText = prefix[1];

    const QStringList pieces = SplitFirst(indexText, {QStringLiteral("|"), QStringLiteral(" "), QStringLiteral("\t"),
                                                      QStringLiteral("-"), QStringLiteral("=")});
    WriteHeader(out);
    for (const QString& piece : pieces) {
        const auto index = ReadIndex(piece);
        if (!index)
            continue;
        const QString combination = UnrankCombination(game.pool, game.pick, *index);
        if (combination.isEmpty())
            continue;
        WriteResult(out, Decimal28Text(*index), QStringLiteral("   "), combination);
    }
    return true;
}

} // namespace ixo
