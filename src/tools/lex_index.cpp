/*
 * Converts between combinations of Pick numbers out of 1..Pool and their 1-based lexicographic
 * index, writing each result or problem as coloured runs into a text document. Local helpers read
 * whole numbers, drop labels, split lines and explain why a line is not a valid combination. Both
 * conversions follow the same path: clear the output, check the input and stop with a message box
 * if it is unusable, fill the binomial table with DoTable, write the header, then one result or
 * problem line per line or piece. Ranking and unranking run only after the table is filled for the
 * game being converted.
 */
#include "tools/lex_index.h"

#include "core/combinatorics.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "platform/messages.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace ixo {
namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Rgb(int r, int g, int b)
{
    // Packs the channels as r + 256g + 65536b; Rgb(0, 0, 100) is 6553600.
    return QString::number(r + 256 * g + 65536 * b);
}

void Run(QTextDocument* box, const QString& colour, bool bold, int indent, const QString& text)
{
    // A bold run passes -1 as the weight flag, a normal run 0.
    AddText(box, GetTextLength(box), colour, bold ? -1 : 0, indent, text, 8);
}

// Whole number typed in a list box; nullopt for anything that is not one.
std::optional<int> WholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The range check keeps the int conversion from overflowing; a value with a fraction or
    // outside ±1,000,000 gives nullopt.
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

bool AllDigits(const QString& text)
{
    // Only ASCII 0-9 count here, so a piece such as "٣" is reported as not a whole number.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool HasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The index part of one line of the index box: behind a label ("Lex Index = 12",
// "my ticket - 7") when one "-" or one "=" parts the line, else the whole line.
QString DropLabel(const QString& line)
{
    // "Lex Index = 12" has no "-", so it splits at "=" into "Lex Index " and " 12". "1-2-3" has
    // three parts and is kept whole, and in "12 -" the part after the mark is blank, so "12 " is
    // kept.
    QStringList parts = line.split(QLatin1Char('-'));
    if (parts.size() == 1)
        parts = line.split(QLatin1Char('='));
    if (parts.size() != 2)
        return line;
    return parts[1].trimmed().isEmpty() ? parts[0] : parts[1];
}

// A line or piece that does not convert, with the reason.
void WriteProblem(QTextDocument* out, const QString& what, const QString& why)
{
    Run(out, Rgb(160, 0, 0), true, 300, QStringLiteral("Not converted: "));
    Run(out, Rgb(0, 0, 0), false, 300, what + QStringLiteral(" (") + why + QStringLiteral(")") + CRLF);
}

QString Grouped(const Decimal28& value)
{
    QString digits = Decimal28Text(value);
    const QString mark = QLocale().groupSeparator();
    // Inserts a mark every three digits from the right: "13983816" becomes "13983,816", then
    // "13,983,816".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, mark);
    return digits;
}

// Why the numbers of one line are no combination of the game; "" when they are one.
QString CombinationProblem(const LexGame& game, const QStringList& pieces)
{
    // The count is checked first, then each piece in turn, so only the first problem is reported.
    if (pieces.size() != game.pick)
        return QStringLiteral("%1 %2, the game draws %3")
            .arg(pieces.size())
            .arg(pieces.size() == 1 ? QStringLiteral("number") : QStringLiteral("numbers"))
            .arg(game.pick);
    int previous = 0;
    for (const QString& p : pieces) {
        bool ok = false;
        const int v = p.toInt(&ok);
        if (!ok)
            return QStringLiteral("\"%1\" is not a whole number").arg(p);
        if (v < 1 || v > game.pool)
            return QStringLiteral("%1 is not in 1 to %2").arg(p).arg(game.pool);
        // Strictly rising also rules out a repeated number: "3 3" fails here.
        if (v <= previous)
            return QStringLiteral("the numbers must rise from left to right, each once");
        previous = v;
    }
    return {};
}

} // namespace

std::optional<LexGame> ReadLexGame(const QString& pickText, const QString& poolText)
{
    const auto pick = WholeNumber(pickText);
    const auto pool = WholeNumber(poolText);
    // Unreadable text fails too; a Pool of 0 always fails, as Pick must be at least 1 and no
    // larger than Pool.
    if (!pick || !pool || *pick < 1 || *pick > *pool || *pool > kLexMaxPool)
        return std::nullopt;
    return LexGame{*pick, *pool};
}

QString LexRangeLine(const LexGame& game)
{
    QString line = QStringLiteral("Possible Lex Range = 1 to ");
    // The exact digits grouped with the locale's mark (the value may pass a Double's precision).
    if (auto total = BigCombinations(game.pool, game.pick))
        line += Grouped(*total);
    return line;
}

QString CleanUP(QString& text)
{
    static const QString marks = QString::fromUtf8("!£$%^&*()_+=[]{}:;@'~#<,>.?|`¬\t");
    QString out;
    out.reserve(text.size());
    // Every character in the list is dropped, "=" and "_" among them; "-", "/", letters and digits
    // stay.
    for (QChar c : text) {
        if (!marks.contains(c))
            out += c;
    }
    text = out;
    return out;
}

QStringList SplitBallLine(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;\\-]+"));
    // Empty parts are skipped, so "1,, 2" gives "1" and "2".
    return line.trimmed().split(separators, Qt::SkipEmptyParts);
}

void WriteLexHelp(QTextDocument* box)
{
    const QString blue = Rgb(0, 0, 123);
    // Appends to the box; the caller clears it first.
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
    // Cleared first, so the output empties even when a message stops the conversion.
    ClearBox(out);
    if (numbers.trimmed().isEmpty()) {
        platform::MsgBox(QStringLiteral("Ixo requires some numbers to calculate the LEX ID"));
        return false;
    }
    QStringList lines;
    for (const QString& line : numbers.split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (!l.isEmpty())   // a closing line end or a blank line is no number set
            lines << l;
    }
    // Counted after blank lines are dropped; a 202nd non-empty line stops the run before anything
    // is written.
    if (lines.size() > 201) {
        platform::MsgBox(QStringLiteral("You can only enter upto 200 lines, please reduce the line count from ") +
                         QString::number(lines.size()));
        return false;
    }
    if (!DoTable(game))
        return false;
    WriteHeader(out);
    for (const QString& line : lines) {
        const QStringList pieces = SplitBallLine(line);
        const QString problem = CombinationProblem(game, pieces);
        if (!problem.isEmpty()) {
            WriteProblem(out, line, problem);
            continue;
        }
        // Pieces are rejoined with single blanks before ranking, so "1,2;3" is ranked as "1 2 3".
        QString text = pieces.join(QLatin1Char(' '));
        const auto rank = RankCombination(game.pool, game.pick, text);
        if (!rank || *rank < 1) {
            WriteProblem(out, line, QStringLiteral("not a combination of the game"));
            continue;
        }
        // The combination shown is unranked from the rank just found, not copied from the typed
        // line.
        WriteResult(out, Decimal28Text(*rank), QStringLiteral("  "), UnrankCombination(game.pool, game.pick, *rank));
    }
    return true;
}

bool IndicesToCombinations(const LexGame& game, QString& indexText, QTextDocument* out)
{
    ClearBox(out);
    // Line by line: the label goes, then the marks; the box shows what is read.
    QStringList typed, read;
    // typed keeps each line as entered for problem reports; read keeps the cleaned text that goes
    // back to the box, with blank lines removed.
    for (QString line : indexText.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        QString numbers = DropLabel(line);
        typed << line.trimmed();
        read << CleanUP(numbers).trimmed();
    }
    indexText = read.join(QLatin1Char('\n'));
    // Stops only when no line has a digit; lines without one are reported later.
    if (!std::any_of(read.begin(), read.end(), HasDigit)) {
        platform::MsgBox(QStringLiteral("Ixo requires a LEX ID to calculate the numbers"));
        return false;
    }
    if (!DoTable(game))
        return false;
    // Pieces are parted at blanks, "|", "-" and "="; each piece must then be ASCII digits only.
    static const QRegularExpression separators(QStringLiteral("[\\s|\\-=]+"));
    const auto total = BigCombinations(game.pool, game.pick);
    WriteHeader(out);
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (!HasDigit(read[i])) {
            WriteProblem(out, typed[i], QStringLiteral("no LEX ID in this line"));
            continue;
        }
        for (const QString& piece : read[i].split(separators, Qt::SkipEmptyParts)) {
            if (!AllDigits(piece)) {
                WriteProblem(out, piece, QStringLiteral("not a whole number"));
                continue;
            }
            const auto index = Decimal28FromText(piece);
            // Index 0 has its own message; a piece that does not convert gets no index and is
            // reported as past the last index below.
            if (index && *index < 1) {
                WriteProblem(out, piece, QStringLiteral("indices start at 1"));
                continue;
            }
            const QString combination = index ? UnrankCombination(game.pool, game.pick, *index) : QString();
            // An empty combination is treated as beyond C(Pool, Pick), and the message shows that
            // total when it can be computed.
            if (combination.isEmpty()) {
                WriteProblem(out, piece, QStringLiteral("past the last index, ") + (total ? Grouped(*total) : QString()));
                continue;
            }
            WriteResult(out, Decimal28Text(*index), QStringLiteral("   "), combination);
        }
    }
    return true;
}

} // namespace ixo
