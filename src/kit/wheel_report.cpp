/*
 * Lays out a lottery wheel report in a text document from a WheelReportData. WriteWheelReport
 * clears the box and pastes the header picture. It then writes the description, a tab-aligned
 * block of settings, the player's numbers as text or ball pictures, coverage counts for 3 to 7
 * ball combinations, and every ticket line between Start and End rules. All text goes through
 * Writer, which appends at the box's current end, so the order of calls is the order on the page.
 * Wording comes from the language table, with English as the fallback.
 */
#include "kit/wheel_report.h"

#include "core/language.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/tab_columns.h"
#include "core/text_routines.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace ixo {
namespace {

// Each colour is one number packed as c0 + 256 * c1 + 65536 * c2 and handed to AddText as decimal
// text.
const QString kTeal = QString::number(0 + 256 * 100 + 65536 * 100);
const QString kDarkRed = QString::number(100);
const QString kBlack = QStringLiteral("0");
const QString kDarkGrey = QString::number(50 + 256 * 50 + 65536 * 50);
const QString kDarkBlue = QString::number(65536 * 100);
const QString NL = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");

// Numbered text with its English wording as the fallback.
QString T(int number, const char* english)
{
    // English is GetLanguage's default, and an empty result also falls back to English.
    const QString t = GetLanguage(int16_t(number), QString::fromUtf8(english));
    return t.isEmpty() ? QString::fromUtf8(english) : t;
}

class Writer {
public:
    explicit Writer(QTextDocument* box) : box_(box) {}
    void add(const QString& colour, bool bold, const QString& text, int size = 0)
    {
        // The bold flag is passed as -1 for on and 0 for off. Appending at GetTextLength places
        // each piece after everything written so far.
        AddText(box_, GetTextLength(box_), colour, bold ? -1 : 0, 300, text, size, 0);
    }
    void ball(const ImageList& balls, int number)
    {
        // A number outside 1 to the list's size draws nothing, so the 0 used for blank or
        // fractional values leaves a gap.
        if (number >= 1 && number <= balls.count())
            PasteImageListPicture(balls, number, box_);
    }
private:
    QTextDocument* box_;
};

int64_t binomial(int n, int k)
{
    int64_t r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The first 30 non-overlapping double blanks become single blanks.
QString squeezeBlanks(QString line)
{
    qsizetype from = 0;
    for (int i = 0; i < 30; ++i) {
        const qsizetype at = line.indexOf(QLatin1String("  "), from);
        if (at < 0)
            break;
        line.remove(at, 1);
        // The search resumes just past the blank that was kept, so a run of four blanks ends as
        // two: "a    b" becomes "a   b", then "a  b".
        from = at + 1;
    }
    return line;
}

// Removes blanks (not tabs) at both ends.
QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    // Only ' ' is trimmed, so tabs at either end survive and still separate ticket fields when the
    // line is split.
    while (a < b && s[a] == QLatin1Char(' '))
        ++a;
    while (b > a && s[b - 1] == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

} // namespace

QString JoinWheelNumbers(const QStringList& numbers, int wheelPool)
{
    QString out;
    for (int i = 0; i < wheelPool && i < 100; ++i)
        out += QLatin1Char(' ') + (i < numbers.size() ? numbers[i] : QString()) + QLatin1Char(' ');
    return out;
}

void WriteWheelReport(QTextDocument* box, const WheelReportData& w, const ImageList& headerImages,
                      const ImageList& balls)
{
    if (!box)
        return;
    ClearBox(box);
    PasteImageListPicture(headerImages, 1, box);
    Writer out(box);
    // Type a adds the guarantee sentence, the Match row and its heading; type b only selects the
    // other heading; any other type gets neither.
    const bool typeA = w.Wheel_Type.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0;
    const bool typeB = w.Wheel_Type.compare(QLatin1String("b"), Qt::CaseInsensitive) == 0;
    const QString match = QString::number(w.Wheel_Match);
    const QString pool = QString::number(w.Wheel_Pool);
    const QString tickets = QString::number(w.Wheel_tickets);
    // An invalid time is replaced by the time of writing.
    const QDateTime when = w.when.isValid() ? w.when : QDateTime::currentDateTime();

    // Header.
    out.add(kTeal, true, QStringLiteral("  ") + NL, 9);
    out.add(kDarkRed, false, NL, 10);
    out.add(kBlack, true, w.Wheel_Name + NL);
    out.add(kBlack, false, NL);
    if (typeA)
        out.add(kBlack, false,
                T(12740, "This wheel guarantee's a") + " " + match + " " + T(12741, "match win if any") + " " + match +
                    " " + T(12742, "of your") + " " + pool + " " + T(12743, "numbers are drawn") + " " + NL + NL);
    // The header's values in one column, however wide the figures before them.
    TabColumns header(box, kTabColumnGapTwips, true);
    out.add(kBlack, true, QStringLiteral("Date: "));
    out.add(kBlack, false, TAB + TAB + ": " + QLocale().toString(when, QLocale::ShortFormat) + NL);
    out.add(kBlack, true, T(12729, "Pick") + ": " + QString::number(w.Wheel_Pick));
    out.add(kBlack, false, TAB + TAB + ": " + T(12730, "Numbers drawn in lottery") + NL);
    out.add(kBlack, true, T(12731, "Pool") + ": " + pool);
    out.add(kBlack, false, TAB + TAB + ": " + T(12732, "Range covered in wheel") + NL);
    if (typeA) {
        out.add(kBlack, true, T(12733, "Match") + ": " + match);
        out.add(kBlack, false, TAB + TAB + ": " + T(12734, "Matches needed for a win") + NL);
    }
    out.add(kBlack, true, T(12735, "Combos") + ": " + QString::number(w.Wheel_Combos));
    out.add(kBlack, false, TAB + TAB + ": " + T(12736, "Number of combinations this wheel covers") + NL);
    out.add(kBlack, true, T(12737, "Tickets") + ": " + tickets);
    out.add(kBlack, false,
            TAB + TAB + ": " +
                T(12738, "Amount of lines, in most draws will also equal the cost to play this wheel") + NL + NL);
    header.finish();

    // The player's numbers.
    const QString numbersText = SortNumberString(JoinWheelNumbers(w.WheelNumbers, w.Wheel_Pool)).trimmed();
    // A pool of 55 or more always lists the numbers as text on their own line, whatever ballStyle
    // says.
    if (w.Wheel_Pool >= 55) {
        out.add(kBlack, true, T(12739, "Numbers Used") + ": " + pool + NL);
        out.add(kDarkGrey, true, TAB + ": " + numbersText + NL + NL);
    } else {
        out.add(kBlack, true, T(12739, "Numbers Used") + ": " + pool);
        if (!w.ballStyle) {
            out.add(kDarkGrey, true, TAB + ": " + numbersText);
        } else {
            out.add(kDarkGrey, true, NL);
            QList<double> sorted;
            for (int i = 0; i < w.Wheel_Pool && i < 100; ++i)
                sorted << (i < w.WheelNumbers.size() ? Val(w.WheelNumbers[i]) : 0.0);
            std::stable_sort(sorted.begin(), sorted.end());
            for (int i = 0; i < sorted.size(); ++i) {
                // A value with a fraction is passed as 0 and so draws no ball.
                out.ball(balls, int(sorted[i]) == sorted[i] ? int(sorted[i]) : 0);
                // A line break follows every tenth ball only while i is at most 49. Rows therefore
                // end after balls 10, 20, 30, 40 and 50, and any later balls share one row.
                if (i % 10 == 9 && i <= 49)
                    out.add(kBlack, true, NL);
            }
        }
        out.add(kBlack, true, NL + NL);
    }

    // Headings and coverage.
    if (typeA)
        out.add(kDarkBlue, true, T(12744, "The different combinations found in this wheel are as follows.") + NL + NL);
    else if (typeB)
        out.add(kDarkBlue, true,
                T(12745, "The different combinations found in the Maximized Win Arrangement are as follows.") + NL + NL);
    struct Cover { int heading; const char* headingText; int possible; const char* possibleText; };
    static const Cover covers[5] = {
        {12746, "3 Ball combinations", 12747, "possible 3 ball combinations from"},
        {12748, "4 Ball combinations", 12749, "possible 4 ball combinations from"},
        {12750, "5 Ball combinations", 12751, "possible 5 ball combinations from"},
        {12752, "6 Ball combinations", 12753, "possible 6 ball combinations from"},
        {12765, "7 Ball combinations", 12766, "possible 7 ball combinations from"},
    };
    // The loop stops at the pick size as well as at 7. A pick of 5 gives the 3, 4 and 5 rows and
    // reads WheelCovered[0] to [2].
    for (int k = 3; k <= 7 && k <= w.Wheel_Pick; ++k) {
        const Cover& c = covers[k - 3];
        // Tickets times C(pick, k) counts the k-ball subsets all tickets hold together. For 10
        // tickets of pick 6, k = 3 gives 10 * 20 = 200.
        const int64_t possible = int64_t(w.Wheel_tickets) * binomial(w.Wheel_Pick, k);
        out.add(kTeal, true, TAB + T(c.heading, c.headingText) + ": ");
        out.add(kTeal, true, QString::number(w.WheelCovered[k - 3]));
        out.add(kTeal, true, " " + T(12755, "out of"));
        out.add(kTeal, true, " " + QString::number(possible));
        out.add(kTeal, true, " " + T(c.possible, c.possibleText));
        out.add(kTeal, true, " " + tickets);
        out.add(kTeal, true, " " + T(12756, "tickets") + NL);
    }
    out.add(kBlack, true,
            NL + TAB + T(12754, "Total Ways to Win From") + " " + tickets + " " + T(12757, "Tickets") + " = " +
                QString::number(w.WheelWaysToWin) + NL + NL,
            9);
    const QString rule = QStringLiteral("------------------------------ ");
    const QString ruleEnd = QStringLiteral(" ------------------------------");
    out.add(kBlack, false, TAB + rule + T(12758, "Start") + ruleEnd + NL + NL);

    // Tickets: a pool above 55 in the ball style falls back to text lines, so the
    // report never drops its tickets.
    const bool ticketBalls = w.ballStyle && w.Wheel_Pool <= 55;
    for (const QString& raw : w.LstSorted) {
        const QString line = squeezeBlanks(raw);
        if (!ticketBalls) {
            out.add(kBlack, true, line + NL, 10);
            continue;
        }
        // The line is split on tabs after its outer blanks are trimmed. A blank or fractional
        // field draws no ball but still gets its tab, so the columns stay in step.
        const QStringList fields = trimBlanks(line).split(QLatin1Char('\t'));
        for (const QString& f : fields) {
            const double v = Val(f);
            out.ball(balls, f.trimmed().isEmpty() || v != int(v) ? 0 : int(v));
            out.add(kBlack, true, TAB, 10);
        }
        out.add(kBlack, true, NL, 10);
    }
    out.add(kBlack, false, NL + TAB + rule + T(12759, "End") + ruleEnd + NL + NL);
    out.add(kBlack, false,
            NL + T(12760, "The wheel has been formatted so it can be cut and pasted to spread sheets.") + NL);
}

} // namespace ixo
