#include "core/event_yield.h"
#include "database/draw_loader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include "core/core_state.h"
#include "core/file_access.h"
#include "core/ini.h"
#include "core/run_flags.h"
#include "database/core_adapter.h"
#include "database/default_draw_file.h"
#include "database/draw_file.h"
#include "database/draw_stats.h"
#include "database/position_due.h"
#include "database/draws_back.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace ixo {

namespace {

DrawFileEditor& EditorHook()
{
    static DrawFileEditor hook;
    return hook;
}

bool UsableGame()
{
    return CurrentGame.Pick >= 1 && CurrentGame.Pick <= kMaxPick && CurrentGame.Pool >= 1;
}

void SetDefaultGame()
{
    CurrentGame.DrawID = QStringLiteral("511");
    CurrentGame.DrawName = QStringLiteral("Euro Millions");
    CurrentGame.Pick = 5;
    CurrentGame.Pool = 50;
    CurrentGame.BB1 = 1;
    CurrentGame.BB2 = 1;
    CurrentGame.Region = QStringLiteral("United Kingdom");
}

QString FileNamePart(const QString& path)
{
    qsizetype cut = path.lastIndexOf(u'\\');
    if (cut < 0)
        cut = path.lastIndexOf(u'/');
    return path.mid(cut + 1);
}

// The info list's item: the cleaned parts joined (the weekday part is empty after
// cleaning), the date's weekday appended when the line ends at its date, "xx" removed.
QString InfoItem(const ParsedDrawLine& line)
{
    QString item = line.parts.join(u' ');
    if (line.endsWithDate)
        item += u' ' + line.slot[16];
    if (item.contains(QLatin1String("xx"))) {
        item.remove(QStringLiteral("xx"));
        while (item.contains(QStringLiteral("  ")))
            item.replace(QStringLiteral("  "), QStringLiteral(" "));
        item = item.trimmed();
    }
    return item;
}

} // namespace

QString LongDateWarningText()
{
    return QStringLiteral("Ixo supports short date format only MM/DD/YY or DD/MM/YY\r\n"
                          "The database file contains dates that are longer.\r\n"
                          "Please open the draw file and correct the issue or use Liveupdate to update the draw.");
}

QString UnreadableDrawFileText(const QString& path)
{
    return QStringLiteral("The active draw file cannot be read:\r\n") + path +
           QStringLiteral("\r\nThe draws loaded before are kept.");
}

QString LargeNumberWarningText()
{
    return QStringLiteral("Ixo supports numbers from 1 to 99 only\r\n"
                          "The database file contains numbers that are larger; they are not counted.\r\n"
                          "Please open the draw file and correct the issue or use Liveupdate to update the draw.");
}

DrawFileEditor SetDrawFileEditor(DrawFileEditor editor)
{
    DrawFileEditor old = std::move(EditorHook());
    EditorHook() = std::move(editor);
    return old;
}

bool OpenDrawFileInEditor(const QString& path)
{
    if (EditorHook())
        return EditorHook()(path);
    return platform::OpenInEditor(path);
}

void RunDrawHeaderChecks(const DrawHeaderFacts& facts, const QString& path)
{
    if (facts.drawCount <= 3)
        return;
    const QString section = QLatin1String(kGameInfoSection);
    const QString title = QStringLiteral("Pool setting mismatch");
    if (facts.largestNumber > facts.pool) {
        const QString L = QString::number(facts.largestNumber);
        const QString question =
            QStringLiteral("Ixo detected on the ") + facts.largestNumberDate +
            QStringLiteral(" this draw having the number ") + L + QStringLiteral(" !.\r\n") +
            QStringLiteral("The draw settings suggest this draw to have ") + QString::number(facts.pool) +
            QStringLiteral(" numbers!.\r\n") + QStringLiteral("Does this draw have a pool of ") + L +
            QStringLiteral(" numbers?");
        if (platform::MsgBox(question, platform::MsgButtons::YesNo, platform::MsgIcon::None, title) ==
            platform::MsgResult::Yes) {
            WriteIni(section, QStringLiteral("Pool"), L, path);
        } else {
            const QString second =
                QStringLiteral("The database must have a wrong number, do you wish to open the database to search for number ") +
                L + QStringLiteral(" on the ") + facts.largestNumberDate + QStringLiteral(" and correct the result");
            if (platform::MsgBox(second, platform::MsgButtons::YesNo, platform::MsgIcon::None, title) ==
                platform::MsgResult::Yes)
                OpenDrawFileInEditor(path);
        }
    }
    if (facts.pick >= 5 && facts.pick <= 7 && facts.positionCounts[facts.pick] == 0)
        WriteIni(section, QStringLiteral("Pick"), QString::number(facts.pick - 1), path);
}

bool LoadDatabase(DrawGrid& grid, QString& path, QStringList& infoList)
{
    IXO_TRACE("ModDatabases", QStringLiteral("LoadDatabase(ListView1, ") + path + QStringLiteral(", List7)"));
    // What the last good load left, put back when the draw file cannot be read.
    const DrawStatsRecord lastStats = DrawStats;
    const auto lastDue = PositionDue;
    const CurrentGameRecordType lastGame = CurrentGame;
    const int32_t lastBackCount = DrawsBackCount;
    DrawsClearAll();
    DrawsBackCount = 0;
    bool dateWarned = false;
    bool numberWarned = false;
    CheckDatabaseFileExsists(path);
    if (path.isEmpty())
        return true;
    RefreshGameState();
    if (!UsableGame()) {
        MakeDatabaseFile();
        SetDefaultGame();
        ProcessEventsSafely();
    }
    DataPaths.DrawFileName = FileNamePart(DataPaths.DataBasePath);
    if (DataPaths.DataBasePath.isEmpty()) {
        RefreshGameState();
        if (!FileExists(DataPaths.DataBasePath)) {
            grid.clear();
            infoList.clear();
            return true;
        }
    }
    const std::optional<QString> text = ReadDrawFileText(path);
    if (!text) {
        if (path.endsWith(u'/') || path.endsWith(u'\\')) {  // no draw file chosen yet
            grid.clear();
            infoList.clear();
            return true;
        }
        // The draw file went away (or became a folder or a pipe) after a good
        // load: say so and keep that load's tables.
        DrawStats = lastStats;
        PositionDue = lastDue;
        CurrentGame = lastGame;
        DrawsBackCount = lastBackCount;
        platform::MsgBox(UnreadableDrawFileText(path), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                         QString::fromLatin1(kApplicationTitle));
        return false;
    }
    grid.clear();
    infoList.clear();

    const int pick = CurrentGame.Pick;
    const bool monthFirst = IsMonthFirst(CurrentGame.DateFormat);
    const qsizetype estimate = text->count(u'\n') + 1;
    grid.reserve(estimate);
    infoList.reserve(estimate);
    DrawHeaderFacts facts;
    facts.pick = pick;
    facts.pool = CurrentGame.Pool;
    bool inSection = false;
    bool haveDraw = false;
    QStringView lastDrawLine;
    QString buffer;
    ForEachDrawField(*text, [&](QStringView field) {
        if (!inSection) {
            inSection = field == QLatin1String(kDrawStartMarker);
            return true;
        }
        if (IsDrawListEnd(field))
            return false;
        ParsedDrawLine line = ParseDrawLine(field, pick, monthFirst, buffer);
        if (!line.isDraw)
            return true;
        auto& slot = line.slot;
        if (!dateWarned && slot[15].size() > 8) {
            dateWarned = true;
            platform::MsgBox(LongDateWarningText());
        }

        // Values first: the row takes the slot texts over.
        std::array<int64_t, 15> value{};
        for (int k = 1; k <= std::min(pick + 2, 14); ++k)
            value[k] = LeadingWholeNumber(slot[k]);
        const QString dateText = slot[15];
        QString item = InfoItem(line);

        DrawGridRow& row = grid.emplaceBack();
        if (CurrentGame.BB1 == 1 && pick + 1 <= 14 && !slot[pick + 1].isEmpty() && slot[pick + 1].size() < 3)
            row[kGridBonus1Cell] = std::move(slot[pick + 1]);
        if (CurrentGame.BB2 == 1 && pick + 2 <= 14 && !slot[pick + 2].isEmpty() && slot[pick + 2].size() < 3)
            row[kGridBonus2Cell] = std::move(slot[pick + 2]);
        for (int k = 1; k <= pick; ++k)
            row[k - 1] = std::move(slot[k]);
        row[kGridDateCell] = std::move(slot[15]);
        row[kGridDayCell] = std::move(slot[16]);
        infoList.append(std::move(item));

        AddToLastOut();
        for (int k = 1; k <= pick; ++k) {
            const int64_t n = value[k];
            if (n >= 1)  // a number above 99 still fills its position
                ++facts.positionCounts[k];
            if (n > 99) {
                if (!numberWarned) {
                    numberWarned = true;
                    platform::MsgBox(LargeNumberWarningText());
                }
                continue;
            }
            if (n < 0)
                continue;
            int32_t number = static_cast<int32_t>(n);
            AddNumber(number);
            CountDrawnNumber(k, number);
            DrawStats.DrawsSinceLastSeen[0][number] = 0;
            if (number > facts.largestNumber) {
                facts.largestNumber = number;
                facts.largestNumberDate = dateText;
            }
        }
        if (CurrentGame.BB1 == 1 && pick + 1 <= 14) {
            const int64_t b = value[pick + 1];
            if (b >= 0 && b <= 99)
                CountDrawnNumber(kBonus1Selection, static_cast<int>(b));
        }
        if (CurrentGame.BB2 == 1 && pick + 2 <= 14) {
            const int64_t b = value[pick + 2];
            if (b >= 0 && b <= 99)
                CountDrawnNumber(kBonus2Selection, static_cast<int>(b));
        }
        lastDrawLine = field;
        haveDraw = true;
        return true;
    });
    // The last draw's slots, read again from its line (the rows took the texts).
    if (haveDraw)
        CurrentDraw.DrawNumbers = ParseDrawLine(lastDrawLine, pick, monthFirst, buffer).slot;

    DrawStats.DrawCount = static_cast<int32_t>(grid.size());
    DrawsBackCount = std::min<int32_t>(DrawStats.DrawCount, MaxDrawsBack);
    facts.drawCount = DrawStats.DrawCount;
    if (DrawStats.DrawCount > 3)
        RunDrawHeaderChecks(facts, path);
    return true;
}

DatabaseLoad LoadDatabase(QString& path)
{
    DatabaseLoad load;
    LoadDatabase(load.rows, path, load.infoLines);
    return load;
}

} // namespace ixo
