// Timed command: the draw filter window on a generated 6/49 history, and the
// write-back of a header key the file lacks. Each figure comes with a yardstick
// measured in the same run: a plain read of the draw file's bytes (filter rows)
// and a plain copy of the file (header row).
//   filter_window_bench <draws>   (default 100000)
// Prints one line per row:
//   open_ms  from the menu command to the painted list of every draw
//   generate_ms  Generate with one number chosen, to the painted list
//   header_ms  ReadIni of a missing header key with a default on a file of <draws>
//   details_ms  the start-up's header reads (GetINIDetails) on such a file made active
// each with max_gap_ms (longest stretch without an event-loop turn, 5 ms ticks),
// rss_mb (memory added: peak VmRSS minus VmRSS before) and the ratio to
// the yardstick. Point XDG_DATA_HOME and XDG_CONFIG_HOME at an empty folder.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>

#include "bench_history.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/ini.h"
#include "core/ini_details.h"
#include "filters/sorted_window.h"
#include "kit/frame_state.h"
#include "frame/frm_main.h"
#include "frame/startup.h"
#include "mainwindow/main_window.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

using namespace ixo;

namespace {

double StatusMb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key(field);
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(key))
            return l.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}
double RssMb() { return StatusMb("VmRSS:"); }

// Sets the peak (VmHWM) back to the present size.
void ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Event-loop turns and memory while one step runs.
struct Watch {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    double rssBefore = 0;
    double rssTop = 0;
    QTimer ticker;
    Watch()
    {
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        ResetPeak();
        rssBefore = rssTop = RssMb();
        clock.start();
        last = 0;
        longest = 0;
        ticker.start();
    }
    void tick()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        rssTop = std::max(rssTop, RssMb());
    }
    qint64 stop()
    {
        tick();
        ticker.stop();
        rssTop = std::max(rssTop, StatusMb("VmHWM:"));
        return clock.elapsed();
    }
};

// Turns the event loop until done() holds; false after the time limit.
bool WaitFor(const std::function<bool()>& done, int limitMs = 120000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

qint64 PlainReadMs(const QString& path)
{
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = f.readAll();
    return bytes.isEmpty() ? -1 : t.elapsed();
}

double Ratio(qint64 a, qint64 b) { return double(a) / double(std::max<qint64>(b, 1)); }

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ixoran"));
    const int draws = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text.left(200)));
        platform::MessageReply reply;
        reply.result = r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No : platform::MsgResult::Ok;
        return reply;
    });
    RegAppName = QString::fromLatin1(kRegAppName);
    GetINIDetails();
    const QByteArray history = HistoryBytes(draws);
    const QString folder = DataPaths.Draws_WorkingPath + QStringLiteral("Databases/");
    QDir().mkpath(folder);
    const QString name = QStringLiteral("bench_%1.ixodb").arg(draws);
    {
        QFile f(folder + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(history) != history.size())
            return 2;
    }
    platform::SaveSetting(RegAppName, kDataBaseSection, QStringLiteral("DrawFileName"), name);

    if (!StartProgram())
        return 1;
    if (!WaitFor([&] {
            MainWindow* w = MainWindow::Instance();
            return w && w->DrawRowCount() == draws && !WindowWorkBusy() && frmMain();
        })) {
        std::fprintf(stderr, "the main window did not load %d draws\n", draws);
        return 3;
    }
    WaitFor([] { return false; }, 500);  // the load's last steps settle
    const qint64 plainRead = PlainReadMs(folder + name);

    // Windows > Draw Filters, to the painted list of every draw.
    Watch watch;
    PaintWatch paint;
    QAbstractItemView* list = nullptr;
    watch.start();
    frmMain()->action(QStringLiteral("MnuSortedWindow"))->trigger();
    const bool opened = WaitFor([&] {
        auto* w = qobject_cast<SortedWindow*>(frmMain()->loadedWindow(FrameWindow::SortedWindow));
        if (!w)
            return false;
        if (!list) {
            list = w->findChild<QAbstractItemView*>(QStringLiteral("List5"));
            if (!list)
                return false;
            list->viewport()->installEventFilter(&paint);
        }
        if (list->model()->rowCount() != draws)
            return false;
        if (!paint.painted) {
            list->viewport()->update();
            return false;
        }
        return true;
    });
    const qint64 openMs = watch.stop();
    if (!opened) {
        std::fprintf(stderr, "the filter window did not list %d draws\n", draws);
        return 4;
    }
    std::printf("draws %d: plain read %lld ms\n", draws, static_cast<long long>(plainRead));
    std::printf("open Draw Filters: open_ms=%lld max_gap_ms=%lld rss_mb=%.0f ratio_to_plain_read=%.1f\n",
                static_cast<long long>(openMs), static_cast<long long>(watch.longest), watch.rssTop - watch.rssBefore,
                Ratio(openMs, plainRead));
    std::fflush(stdout);

    // Generate with one number chosen.
    auto* w = qobject_cast<SortedWindow*>(frmMain()->loadedWindow(FrameWindow::SortedWindow));
    WaitFor([] { return false; }, 300);
    w->CmbBF(0)->setCurrentText(QStringLiteral("7"));
    paint.painted = false;
    watch.start();
    w->GenerateiT_Click();
    WaitFor([&] {
        if (list->model()->rowCount() == draws || list->model()->rowCount() == 0)
            return false;
        if (!paint.painted) {
            list->viewport()->update();
            return false;
        }
        return true;
    });
    const qint64 generateMs = watch.stop();
    std::printf("filter Generate (one number): generate_ms=%lld rows=%d max_gap_ms=%lld rss_mb=%.0f "
                "ratio_to_plain_read=%.1f\n",
                static_cast<long long>(generateMs), list->model()->rowCount(), static_cast<long long>(watch.longest),
                watch.rssTop - watch.rssBefore, Ratio(generateMs, plainRead));
    std::fflush(stdout);

    // A header key the file lacks, read with a default (written back), against a plain copy.
    QByteArray lacking = history;
    lacking.replace("BB2Pool=0\r\n", "");
    const QString bare = QDir::tempPath() + QStringLiteral("/ixo_header_bench_%1.ixodb").arg(::getpid());
    {
        QFile f(bare);
        if (!f.open(QIODevice::WriteOnly) || f.write(lacking) != lacking.size())
            return 5;
    }
    lacking = QByteArray();
    QElapsedTimer copyClock;
    copyClock.start();
    QFile::remove(bare + QStringLiteral(".copy"));
    QFile::copy(bare, bare + QStringLiteral(".copy"));
    const qint64 copyMs = copyClock.elapsed();
    QFile::remove(bare + QStringLiteral(".copy"));
    watch.start();
    const QString value = ReadIni(QStringLiteral("Game Information"), QStringLiteral("BB2Pool"), QStringLiteral("0"), bare);
    const qint64 headerMs = watch.stop();
    const bool written = ReadIni(QStringLiteral("Game Information"), QStringLiteral("BB2Pool"), QString(), bare) == "0";
    std::printf("missing header key written back: header_ms=%lld rss_mb=%.0f plain_copy_ms=%lld ratio_to_copy=%.1f%s\n",
                static_cast<long long>(headerMs), watch.rssTop - watch.rssBefore, static_cast<long long>(copyMs),
                Ratio(headerMs, copyMs), value == "0" && written ? "" : " (NOT WRITTEN)");
    QFile::remove(bare);
    std::fflush(stdout);

    // The start-up's header reads (GetINIDetails) with the active draw file lacking a key.
    {
        QByteArray lackingActive = history;
        lackingActive.replace("BB2Pool=0\r\n", "");
        const QString activeName = QStringLiteral("lacking_%1.ixodb").arg(draws);
        QFile f(folder + activeName);
        if (!f.open(QIODevice::WriteOnly) || f.write(lackingActive) != lackingActive.size())
            return 6;
        f.close();
        lackingActive = QByteArray();
        platform::SaveSetting(RegAppName, kDataBaseSection, QStringLiteral("DrawFileName"), activeName);
        watch.start();
        GetINIDetails();
        const qint64 detailsMs = watch.stop();
        const bool keyWritten =
            ReadIni(QStringLiteral("Game Information"), QStringLiteral("BB2Pool"), QString(), folder + activeName) == "0";
        std::printf("start-up header reads, key missing: details_ms=%lld rss_mb=%.0f ratio_to_copy=%.1f%s\n",
                    static_cast<long long>(detailsMs), watch.rssTop - watch.rssBefore, Ratio(detailsMs, copyMs),
                    keyWritten ? "" : " (NOT WRITTEN)");
        QFile::remove(folder + activeName);
    }
    std::fflush(stdout);
    return 0;
}
