#pragma once
// Report tests: a loaded game (default draw file or a file of draw lines), and
// readers of the written box by text, line and cell format.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>

#include "charts/chart_fixture.h"
#include "core/rich_text.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "database/position_due.h"
#include "reports/report_routines.h"
#include "database/sorted_columns.h"
#include "mainwindow/graph_options.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ixo::test {

// Format of one written character: colour number text, bold, point size.
struct CellFormat {
    QString colour;
    bool bold = false;
    double size = 0;
};

inline CellFormat FormatAtPosition(const QTextDocument& doc, int position)
{
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);
    const QTextCharFormat f = c.charFormat();
    const QColor col = f.foreground().color();
    CellFormat out;
    out.colour = QString::number(col.red() + 256 * col.green() + 65536 * col.blue());
    out.bold = f.fontWeight() >= QFont::Bold;
    out.size = f.fontPointSize();
    return out;
}

// Format of the first character of the occurrence-th match of needle (-1 colour "" when missing).
inline CellFormat FormatOf(const QTextDocument& doc, const QString& needle, int occurrence = 0)
{
    QTextCursor c;
    int from = 0;
    for (int i = 0; i <= occurrence; ++i) {
        c = doc.find(needle, from, QTextDocument::FindCaseSensitively);
        if (c.isNull())
            return {};
        from = c.selectionEnd();
    }
    return FormatAtPosition(doc, c.selectionStart());
}

// Format of the character at column `col` (0-based tab cell, after the label)
// of the first line that starts with lineStart.
inline CellFormat CellFormatOf(const QTextDocument& doc, const QString& lineStart, int cell)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString t = b.text();
        if (!t.startsWith(lineStart))
            continue;
        int pos = 0;
        for (int i = 0; i <= cell; ++i) {
            pos = t.indexOf(QLatin1Char('\t'), pos);
            if (pos < 0)
                return {};
            ++pos;
        }
        while (pos < t.size() && t[pos] == QLatin1Char(' '))
            ++pos;
        return FormatAtPosition(doc, b.position() + pos);
    }
    return {};
}

// Lines of the box (no line ends).
inline QStringList Lines(const QTextDocument& doc)
{
    return doc.toPlainText().split(QLatin1Char('\n'));
}

// First line that starts with prefix, its tab cells trimmed (cell 0 is the label).
inline QStringList CellsOf(const QTextDocument& doc, const QString& prefix)
{
    for (const QString& l : Lines(doc))
        if (l.startsWith(prefix)) {
            QStringList cells;
            for (const QString& c : l.split(QLatin1Char('\t')))
                cells << c.trimmed();
            return cells;
        }
    return {};
}

inline QString Colour(int r, int g, int b) { return QString::number(r + 256 * g + 65536 * b); }

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        LoadGameForCharts();
    }
    void TearDown() override
    {
        ResetRunFlags();
        ResetAllForCharts();
        QLocale::setDefault(QLocale::c());
    }
    // A game of pick out of pool that only the placement odds speak of.
    void UseGame(int pick, int pool, const QString& name = QStringLiteral("Test Lotto"))
    {
        CurrentGame.Pick = int16_t(pick);
        CurrentGame.Pool = int16_t(pool);
        CurrentGame.DrawName = name;
        CurrentGame.Region = QStringLiteral("Testland");
        if (DrawStats.DrawCount == 0)
            DrawStats.DrawCount = 1;
    }
    // Loads draw lines (oldest first) as the active game, sorted columns too.
    void LoadDraws(int pick, int pool, const QStringList& draws, bool drawEnd = false)
    {
        QByteArray bytes = "[Game Information]\r\nID=901\r\nRegion=Testland\r\nName=Test Lotto\r\n";
        bytes += QStringLiteral("Pick=%1\r\nPool=%2\r\nBB1=0\r\nBB2=0\r\nBB1Pool=0\r\nBB2Pool=0\r\n[Draw Start]\r\n")
                     .arg(pick)
                     .arg(pool)
                     .toLatin1();
        for (const QString& d : draws)
            bytes += d.toLatin1() + "\r\n";
        if (drawEnd)
            bytes += "[Draw End]\r\n";
        const QString path = MakeTempDir(QStringLiteral("draws")) + QStringLiteral("/test_lotto.ixodb");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        LoadGameForCharts(path);
        LoadSortedDrawColumns();
    }
    QTextDocument box;
};

} // namespace ixo::test
