#include "core/event_yield.h"
#include "database/draw_loader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/core_state.h"
#include "core/draw_head.h"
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
#include "platform/settings_store.h"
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

// The game of the last load that took; valid while its draws are the loaded ones.
struct GoodLoad {
    QString path;
    CurrentGameRecordType game;
};
GoodLoad& LastGoodLoad()
{
    static GoodLoad load;
    return load;
}
bool HasGoodLoad()
{
    return !LastGoodLoad().path.isEmpty() && LoadedDrawsPath() == LastGoodLoad().path;
}

// Set when the last load told the player why it loaded no draws.
bool ToldWhyNoDraws = false;

// Describes a run of blanks, tabs and other white space around the marker.
QString WhiteRunText(QStringView run)
{
    int tabs = 0, blanks = 0, others = 0;
    for (QChar c : run)
        (c == u'\t' ? tabs : c == u' ' ? blanks : others) += 1;
    if (others > 0)
        return QStringLiteral("invisible characters");
    if (blanks > 0)
        return QStringLiteral("blanks and tabs");
    return tabs == 1 ? QStringLiteral("a tab") : QStringLiteral("%1 tabs").arg(tabs);
}

} // namespace

QString NotTextDrawFileText(const QString& path, TextForm form)
{
    return NotPlainTextText(QStringLiteral("draw file"), path, form);
}

QString HeaderKeyText(const QString& path, const QString& key, const QString& value)
{
    const QString range = key.compare(QLatin1String("Pick"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("a count of numbers drawn, from 1 to %1").arg(kMaxPick)
                              : QStringLiteral("a pool of numbers, from Pick to 99");
    return QStringLiteral("The draw file ") + path + QStringLiteral(" cannot be used: in its [Game Information] header, ") +
           key + u'=' + value + QStringLiteral(" is not ") + range + QStringLiteral(".\r\n") + HeaderKeyAdviceText();
}

QString HeaderKeyAdviceText()
{
    return QStringLiteral("Correct it with Edit Settings in the Database window, or in a text editor, "
                          "and load the file again.");
}

QString HeaderMissingText(const QString& path, int pick, int pool)
{
    return QStringLiteral("The draw file ") + path +
           QStringLiteral(" has no [Game Information] header before its [Draw Start] line, so its game is not known.\r\n"
                          "Its draws were read as a game of %1 numbers from 1 to %2, and nothing was written into the file.\r\n"
                          "Add the header at the top of the file in a text editor and load the file again.")
               .arg(pick)
               .arg(pool);
}

QString NoDrawStartText(const QString& path, const DrawFileHead& head)
{
    const QString marker = QLatin1String(kDrawStartMarker);
    QString text = QStringLiteral("The draw file ") + path + QStringLiteral(" cannot be used: no line of it reads exactly ") +
                   marker + QStringLiteral(", so no draws can be read from it.");
    if (head.nearStartLine > 0) {
        const QStringView line(head.nearStartText);
        const QStringView core = DrawStartCore(line);
        const qsizetype before = core.data() - line.data();
        const qsizetype after = line.size() - before - core.size();
        QStringList around;
        if (before > 0)
            around << QStringLiteral("preceded by ") + WhiteRunText(line.first(before));
        if (after > 0)
            around << QStringLiteral("followed by ") + WhiteRunText(line.last(after));
        text += QStringLiteral("\r\nLine %1 reads ").arg(head.nearStartLine) + core.toString();
        if (!around.isEmpty())
            text += u' ' + around.join(QStringLiteral(" and "));
        text += QStringLiteral(".\r\nCorrect that line to read exactly ") + marker +
                QStringLiteral(" in a text editor and load the file again.");
    } else {
        text += QStringLiteral("\r\nAdd the line ") + marker +
                QStringLiteral(" before the first draw in a text editor and load the file again.");
    }
    return text;
}

bool LoadToldWhyNoDraws()
{
    return ToldWhyNoDraws;
}

QString LongDateWarningText()
{
    return QStringLiteral("Ixo supports short date format only MM/DD/YY or DD/MM/YY\r\n"
                          "The database file contains dates that are longer.\r\n"
                          "Please open the draw file and correct the issue or use Liveupdate to update the draw.");
}

QString UnreadableDrawFileText(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("The active draw file ") + path +
               QStringLiteral(" is a folder, not a file, so no draws can be read from it.");
    if (!file.exists())
        return QStringLiteral("The active draw file ") + path + QStringLiteral(" was not found.");
    return QStringLiteral("The active draw file cannot be read:\r\n") + path;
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
    if (platform::OpenInEditor(path))
        return true;
    platform::MsgBox(platform::NoTextProgramMessage(path), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return false;
}

bool RunDrawHeaderChecks(DrawHeaderFacts& facts, const QString& path)
{
    bool poolRefused = false;
    if (facts.drawCount <= 3)
        return poolRefused;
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
            // The pool the player confirmed holds for this load too.
            WriteDrawHeaderKeys(path, {{QStringLiteral("Pool"), L}});
            facts.pool = facts.largestNumber;
            CurrentGame.Pool = static_cast<int16_t>(facts.largestNumber);
        } else {
            poolRefused = true;
            const QString second =
                QStringLiteral("The database must have a wrong number, do you wish to open the database to search for number ") +
                L + QStringLiteral(" on the ") + facts.largestNumberDate + QStringLiteral(" and correct the result");
            if (platform::MsgBox(second, platform::MsgButtons::YesNo, platform::MsgIcon::None, title) ==
                platform::MsgResult::Yes)
                OpenDrawFileInEditor(path);
        }
    }
    if (facts.pick >= 5 && facts.pick <= 7 && facts.positionCounts[facts.pick] == 0)
        WriteDrawHeaderKeys(path, {{QStringLiteral("Pick"), QString::number(facts.pick - 1)}});
    return poolRefused;
}

namespace {

// Counts the loaded draws into DrawStats, oldest first, and gathers the header
// facts. Draws since last seen follow from the last draw holding each number:
// every draw counts the numbers 0..top up by one, and a drawn number starts at 0.
void CountDraws(const DrawColumns& draws, DrawHeaderFacts& facts, bool warn)
{
    for (auto& t : DrawStats.AppearanceCounts)
        t.fill(0);
    for (auto& t : DrawStats.DrawsSinceLastSeen)
        t.fill(0);
    const int pick = std::clamp<int>(CurrentGame.Pick, 0, kMaxPick);
    const int rows = draws.RowCount();
    bool dateWarned = !warn;
    bool numberWarned = !warn;
    int largestRow = -1;
    LastSeenRows lastRow;
    for (auto& t : lastRow)
        t.fill(-1);
    auto& counts = DrawStats.AppearanceCounts;
    auto count = [&](int s, int n, int row) {
        int32_t& c = counts[static_cast<size_t>(s)][static_cast<size_t>(n)];
        c += c != std::numeric_limits<int32_t>::max() ? 1 : 0;
        lastRow[static_cast<size_t>(s)][static_cast<size_t>(n)] = row;
    };
    const bool bonus1 = CurrentGame.BB1 == 1 && pick + 1 <= 14;
    const bool bonus2 = CurrentGame.BB2 == 1 && pick + 2 <= 14;
    auto countMain = [&](int row, int k, int64_t n) {
        if (n >= 1)  // a number above 99 still fills its position
            ++facts.positionCounts[static_cast<size_t>(k)];
        if (n > 99) {
            if (!numberWarned) {
                numberWarned = true;
                platform::MsgBox(LargeNumberWarningText());
            }
            return;
        }
        if (n < 0)
            return;
        const int number = static_cast<int>(n);
        if (number >= 1)
            counts[0][static_cast<size_t>(number)] +=
                counts[0][static_cast<size_t>(number)] != std::numeric_limits<int32_t>::max() ? 1 : 0;
        lastRow[0][static_cast<size_t>(number)] = row;
        count(k, number, row);
        if (number > facts.largestNumber) {
            facts.largestNumber = number;
            largestRow = row;
        }
    };
    for (int row = 0; row < rows; ++row) {
        if (!dateWarned && draws.HasLongDate(row)) {
            dateWarned = true;
            platform::MsgBox(LongDateWarningText());
        }
        if (const uint8_t* c = draws.CompactCells(row)) {
            // Numbers 0..99; a count cannot pass the number of rows.
            for (int k = 1; k <= pick; ++k) {
                const uint8_t n = c[k - 1];
                if (n >= 1) {
                    ++facts.positionCounts[static_cast<size_t>(k)];
                    ++counts[0][n];
                }
                lastRow[0][n] = row;
                ++counts[static_cast<size_t>(k)][n];
                lastRow[static_cast<size_t>(k)][n] = row;
                if (n > facts.largestNumber) {
                    facts.largestNumber = n;
                    largestRow = row;
                }
            }
            const auto bonus = [&](int at) { return c[at] == DrawColumns::kNoPart ? 0 : int(c[at]); };
            if (bonus1)
                count(kBonus1Selection, bonus(pick), row);
            if (bonus2)
                count(kBonus2Selection, bonus(pick + 1), row);
            continue;
        }
        for (int k = 1; k <= pick; ++k)
            countMain(row, k, draws.Number(row, k));
        if (bonus1) {
            const int64_t b = draws.PartValue(row, pick + 1);
            if (b >= 0 && b <= 99)
                count(kBonus1Selection, static_cast<int>(b), row);
        }
        if (bonus2) {
            const int64_t b = draws.PartValue(row, pick + 2);
            if (b >= 0 && b <= 99)
                count(kBonus2Selection, static_cast<int>(b), row);
        }
    }
    if (largestRow >= 0)
        facts.largestNumberDate = draws.Cell(largestRow, kGridDateCell);
    if (rows == 0)
        return;
    SetDrawsSinceLastSeen(lastRow, rows, pick);
}

// Draw files up to this size (about 9,000 draws) are read on the calling thread.
constexpr qint64 kReadAsideBytes = 256 * 1024;

// Set while a load runs again after the Pick repair, which asks only once.
bool RepairReload = false;
// Set just before that reload enters the running load.
bool RepairEntry = false;

} // namespace

QString SkippedLinesText(int count, int firstLine)
{
    if (count == 1)
        return QStringLiteral("Line %1 of the draw file is not a draw and was skipped.").arg(firstLine);
    return QStringLiteral("%1 lines of the draw file are not draws and were skipped; the first is line %2.")
        .arg(count)
        .arg(firstLine);
}

QString LinesNotLoadedText(const DrawReadFacts& facts, int pool)
{
    QStringList parts;
    if (facts.skippedLines > 0)
        parts << SkippedLinesText(facts.skippedLines, facts.firstSkippedLine);
    if (facts.keptOutLines == 1)
        parts << QStringLiteral("Line %1 holds a number above the pool of %2 and was not loaded.")
                     .arg(facts.firstKeptOutLine)
                     .arg(pool);
    else if (facts.keptOutLines > 1)
        parts << QStringLiteral("%1 lines hold a number above the pool of %2 and were not loaded; the first is line %3.")
                     .arg(facts.keptOutLines)
                     .arg(pool)
                     .arg(facts.firstKeptOutLine);
    if (facts.unreadLines > 0)
        parts << (facts.unreadLines == 1
                      ? QStringLiteral("The draw list ends at the blank line %1; the line after it was not read.")
                            .arg(facts.endLine)
                      : QStringLiteral("The draw list ends at the blank line %1; the %2 lines after it were not read.")
                            .arg(facts.endLine)
                            .arg(facts.unreadLines)) +
                     QStringLiteral(" Remove the blank line to load them.");
    if (parts.size() > 1)
        parts.prepend(QStringLiteral("%1 lines of the draw file were not loaded.").arg(facts.notLoaded()));
    return parts.join(QStringLiteral("\r\n"));
}

QString PickOneLessTitle() { return QStringLiteral("Pick setting mismatch"); }

QString PickOneLessQuestion(int pick)
{
    return QStringLiteral("Every draw line holds %1 numbers, but the draw settings say %2.\r\n"
                          "Does this draw have %1 numbers?")
        .arg(pick - 1)
        .arg(pick);
}

namespace {

// A Load Draw that did not take: the game and the draws loaded before stay, and
// so does their file as the active one.
void KeepTheGoodLoad(QString& path)
{
    const GoodLoad& good = LastGoodLoad();
    if (path != good.path) {
        const QString section = QStringLiteral("DataBase");
        path = good.path;
        DataPaths.DataBasePath = good.path;
        DataPaths.DrawFileName = FileNamePart(good.path);
        platform::SettingsScope oneSync;
        platform::SaveSetting(RegAppName, section, QStringLiteral("DrawFileName"), DataPaths.DrawFileName);
        platform::SaveSetting(RegAppName, section, QStringLiteral("DataBasePath"), good.path);
        platform::SaveSetting(RegAppName, section, QStringLiteral("DrawName"), good.game.DrawName);
        RefreshGameState();
    }
    CurrentGame = good.game;
}

} // namespace

QString DrawFileRefusalText(const QString& path, const DrawFileHead& head)
{
    if (head.opened && !head.text())
        return NotTextDrawFileText(path, head.form);
    if (!head.unreadableKey.isEmpty())
        return HeaderKeyText(path, head.unreadableKey, head.unreadableValue());
    if (head.opened && head.startLine == 0)
        return NoDrawStartText(path, head);
    return {};
}

QString DrawFileRefusalText(const QString& path)
{
    return DrawFileRefusalText(path, ReadDrawFileHead(path));
}

bool LoadDatabase(QString& path)
{
    // The load yields while it reads; a load asked for meanwhile is refused and
    // leaves the running one alone.
    // Only the Pick repair's own reload may enter a running load.
    static bool running = false;
    if (running && !std::exchange(RepairEntry, false))
        return false;
    struct Done {
        bool was;
        ~Done() { running = was; }
    } done{running};
    running = true;
    ToldWhyNoDraws = false;
    IXO_TRACE("ModDatabases", QStringLiteral("LoadDatabase(ListView1, ") + path + QStringLiteral(", List7)"));
    // What the last good load left, put back when the draw file cannot be read.
    const DrawStatsRecord lastStats = DrawStats;
    const auto lastDue = PositionDue;
    const CurrentGameRecordType lastGame = CurrentGame;
    const int32_t lastBackCount = DrawsBackCount;
    auto keepLastLoad = [&](const QString& message) {
        if (HasGoodLoad())
            KeepTheGoodLoad(path);
        else
            CurrentGame = lastGame;
        DrawStats = lastStats;
        PositionDue = lastDue;
        DrawsBackCount = lastBackCount;
        platform::MsgBox(HasGoodLoad() ? message + QStringLiteral("\r\nThe draws loaded before are kept.") : message,
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                         QString::fromLatin1(kApplicationTitle));
        return false;
    };
    DrawsClearAll();
    DrawsBackCount = 0;
    CheckDatabaseFileExsists(path);
    if (path.isEmpty()) {
        ClearLoadedDraws();
        return true;
    }
    RefreshGameState();
    // A file that is no text, whose header gives no game or from which no draws
    // can be read (no start marker, a folder, a file that cannot be opened) is
    // never read with another game's settings. At a Load Draw the game loaded
    // before stays; at start the default draw file takes its place, as for a
    // file of no draws.
    DrawFileHead head = ReadDrawFileHead(path);
    for (bool fellBack = false;; fellBack = true) {
        const bool noFileChosen = path.endsWith(u'/') || path.endsWith(u'\\');
        const QString unusable = head.opened || noFileChosen ? DrawFileRefusalText(path, head)
                                                             : UnreadableDrawFileText(path);
        if (unusable.isEmpty())
            break;
        if (HasGoodLoad())
            return keepLastLoad(unusable);
        const QString refused = path;
        if (!fellBack)
            MakeDatabaseFile(unusable);  // tells what took the file's place
        if (DataPaths.DataBasePath == refused) {
            // No other file could take its place: nothing is loaded.
            platform::MsgBox(unusable, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                             QString::fromLatin1(kApplicationTitle));
            SetDefaultGame();
            ClearLoadedDraws();
            DrawStats.DrawCount = 0;
            ToldWhyNoDraws = true;
            return true;
        }
        path = DataPaths.DataBasePath;  // the load reads the file made active
        RefreshGameState();
        head = ReadDrawFileHead(path);
    }
    if (!UsableGame()) {
        MakeDatabaseFile();
        SetDefaultGame();
        ProcessEventsSafely();
        head = ReadDrawFileHead(path);
    }
    DataPaths.DrawFileName = FileNamePart(DataPaths.DataBasePath);
    if (DataPaths.DataBasePath.isEmpty()) {
        RefreshGameState();
        if (!FileExists(DataPaths.DataBasePath)) {
            ClearLoadedDraws();
            return true;
        }
    }
    // Reading and parsing a large file run beside the event loop, so windows repaint meanwhile;
    // a small one is read and parsed sooner than a thread starts.
    const bool aside = QFileInfo(path).size() > kReadAsideBytes;
    std::optional<DrawFileBytes> file = aside ? RunWhileYielding([at = path] { return ReadDrawFileBytes(at); })
                                              : ReadDrawFileBytes(path);
    if (!file) {
        if (path.endsWith(u'/') || path.endsWith(u'\\')) {  // no draw file chosen yet
            ClearLoadedDraws();
            return true;
        }
        // The draw file went away (or became a folder or a pipe) after a good
        // load: say so and keep that load's tables.
        return keepLastLoad(UnreadableDrawFileText(path));
    }

    DrawReadOptions options;
    options.pick = CurrentGame.Pick;
    options.bonus1 = CurrentGame.BB1 == 1;
    options.bonus2 = CurrentGame.BB2 == 1;
    options.monthFirst = IsMonthFirst(CurrentGame.DateFormat);
    const QByteArray bytes = file->bytes;
    const uint64_t hash = file->stampTrusted ? 0 : DrawBytesHash(bytes);
    auto read = [&] {
        return bytes.size() > kReadAsideBytes
                   ? RunWhileYielding([bytes, options] { return DrawColumns::Read(bytes, options); })
                   : DrawColumns::Read(bytes, options);
    };
    DrawColumns draws;
    DrawHeaderFacts facts;
    // Takes a read as the load: the loaded draws, the counts and the header facts.
    auto take = [&](const DrawColumns& next, bool warn) {
        draws = next;
        SetLoadedDraws(draws, path, file->stamp, hash, file->stampTrusted);
        facts = DrawHeaderFacts{};
        facts.pick = CurrentGame.Pick;
        facts.pool = CurrentGame.Pool;
        CountDraws(draws, facts, warn);
        const int rows = draws.RowCount();
        if (rows > 0)
            CurrentDraw.DrawNumbers = draws.Slots(rows - 1);
        DrawStats.DrawCount = static_cast<int32_t>(rows);
        DrawsBackCount = std::min<int32_t>(DrawStats.DrawCount, MaxDrawsBack);
        facts.drawCount = DrawStats.DrawCount;
    };
    take(read(), true);
    const int rows = draws.RowCount();
    // Header repairs write into the header only, so a file without one gets none.
    const bool headerThere = head.headerWritable();

    if (rows == 0 && draws.facts().skippedFitOneLess && !RepairReload && headerThere) {
        // Every line holds one number fewer than the header's Pick.
        const int pick = CurrentGame.Pick;
        if (platform::MsgBox(PickOneLessQuestion(pick), platform::MsgButtons::YesNo, platform::MsgIcon::None,
                             PickOneLessTitle()) == platform::MsgResult::Yes) {
            WriteDrawHeaderKeys(path, {{QStringLiteral("Pick"), QString::number(pick - 1)}});
            RepairReload = true;
            RepairEntry = true;
            const bool loaded = LoadDatabase(path);
            RepairReload = false;
            return loaded;
        }
    }
    // A No to the pool question keeps the lines with a number above the pool out.
    if (DrawStats.DrawCount > 3 && headerThere && RunDrawHeaderChecks(facts, path)) {
        options.highest = facts.pool;
        CurrentDraw.DrawNumbers = {};
        take(read(), false);
    }
    LastGoodLoad() = GoodLoad{path, CurrentGame};
    // What the load could not read, and why, in one message.
    QStringList told;
    if (!head.headerFound)
        told << HeaderMissingText(path, CurrentGame.Pick, CurrentGame.Pool);
    if (!draws.facts().startFound)
        told << NoDrawStartText(path, head);
    if (draws.facts().notLoaded() > 0)
        told << LinesNotLoadedText(draws.facts(), options.highest);
    if (!told.isEmpty()) {
        platform::MsgBox(told.join(QStringLiteral("\r\n\r\n")));
        ToldWhyNoDraws = DrawStats.DrawCount == 0;
    }
    return true;
}

} // namespace ixo
