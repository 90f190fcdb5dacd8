// Timed command: the program started with a generated draw file active, until
// its draw list is loaded and painted. Prints the time to the painted list and
// the longest stretch without an event-loop turn; run it under
// /usr/bin/time -v for the peak memory. Point XDG_DATA_HOME and XDG_CONFIG_HOME
// at an empty folder first.
//   startup_drawlist <draws>|<draw file> [--scroll] [--grab <png>]
// A draw count generates a 6/49 history; a path uses that file; "default"
// keeps the program's own default draw file.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>

#include "bench_history.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/ini_details.h"
#include "frame/startup.h"
#include "mainwindow/main_window.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

using namespace ixo;

namespace {

// Sets painted on any paint event of an object it watches; the poll in main clears it to wait for
// the next paint.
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

} // namespace

int main(int argc, char** argv)
{
    // The clock starts before QApplication, so setup includes creating the application.
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ixoran"));
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("100000");
    bool generated = false;
    // generated is true only when the argument parses as an integer, so "default" and file paths
    // both leave it false.
    int draws = what.toInt(&generated);
    bool scroll = false;
    QString grabPath;
    for (int i = 2; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--scroll")
            scroll = true;
        else if (QByteArray(argv[i]) == "--grab" && i + 1 < argc)
            grabPath = QString::fromLocal8Bit(argv[++i]);
    }

    // Message boxes are logged and answered with their first button.
    platform::SetMessageHandler([](const platform::MessageRequest& r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text.left(200)));
        platform::MessageReply reply;
        // A Yes/No question gets No; every other box gets Ok.
        reply.result = r.buttons == platform::MsgButtons::YesNo ? platform::MsgResult::No : platform::MsgResult::Ok;
        return reply;
    });
    RegAppName = QString::fromLatin1(kRegAppName);
    GetINIDetails();
    if (what != QLatin1String("default")) {
        // A generated history is named from its count, so 100000 gives bench_100000.ixodb; a path
        // keeps only its file name.
        const QString name = generated ? QStringLiteral("bench_%1.ixodb").arg(draws) : QFileInfo(what).fileName();
        const QString target = DataPaths.Draws_WorkingPath + QStringLiteral("Databases/") + name;
        QDir().mkpath(QFileInfo(target).path());
        QFile f(target);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        if (generated) {
            f.write(HistoryBytes(draws));
        } else {
            QFile in(what);
            if (!in.open(QIODevice::ReadOnly))
                return 2;
            f.write(in.readAll());
        }
        f.close();
        platform::SaveSetting(RegAppName, kDataBaseSection, QStringLiteral("DrawFileName"), name);
    }
    // Later times subtract setup, so they count from when the program starts rather than from
    // main.
    const qint64 setup = clock.elapsed();

    qint64 lastTurn = clock.elapsed();
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(5);
    // Each timeout measures the gap since the previous one; if a call blocks the loop for 400 ms,
    // the next tick sees about 400 and longest becomes at least that.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - lastTurn);
        lastTurn = now;
    });
    ticker.start();

    PaintWatch watch;
    QAbstractItemView* list = nullptr;
    int scrolled = 0;
    qint64 paintedAt = -1;
    qint64 filledAt = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        MainWindow* w = MainWindow::Instance();
        if (qEnvironmentVariableIsSet("STARTUP_DEBUG") && clock.elapsed() % 1000 < 2)
            std::fprintf(stderr, "%p rows %d status '%s' active %s\n", (void*)w, w ? w->DrawRowCount() : -1,
                         w ? qPrintable(w->StatusText()) : "", QApplication::activeModalWidget() ? qPrintable(QApplication::activeModalWidget()->objectName() + QApplication::activeModalWidget()->windowTitle()) : "-");
        if (!w)
            return;
        if (!list) {
            // The list view is found by object name; until it exists the poll keeps returning, and
            // the filters are installed only once.
            list = w->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
            if (!list)
                return;
            // The watch covers both the window and the list's viewport, so a paint of either
            // counts.
            w->installEventFilter(&watch);
            list->viewport()->installEventFilter(&watch);
        }
        // The list counts as filled only with rows present, exactly the generated count when one
        // was given, and empty status text; with 100000 generated, 50000 rows still returns.
        if (w->DrawRowCount() == 0 || (generated && w->DrawRowCount() != draws) || !w->StatusText().isEmpty())
            return;
        // filledAt is set once, at the first poll that sees a full list.
        if (filledAt < 0)
            filledAt = clock.elapsed() - setup;
        if (WindowWorkBusy())
            return;  // the activation still runs (charts after the list)
        if (!watch.painted) {
            // A repaint is requested so a paint event reaches the watch.
            w->update();
            return;
        }
        if (paintedAt < 0)
            paintedAt = clock.elapsed() - setup;
        // With scrolling or a grab, the list's page is opened first and the paint flag cleared, so
        // the next stage waits for that page to paint.
        if ((scroll || !grabPath.isEmpty()) && scrolled == 0) {
            w->Label2_Click(2);  // the page that shows the list
            watch.painted = false;
            scrolled = 1;
            return;
        }
        if (scroll && scrolled < 51) {
            // Page through the list as a user dragging the scroll bar would.
            QScrollBar* bar = list->verticalScrollBar();
            // scrolled runs from 1 to 50, so each step moves a fiftieth of the range; with a
            // maximum of 99000, step 25 sets 49500.
            bar->setValue(bar->maximum() * scrolled / 50);
            watch.painted = false;
            ++scrolled;
            return;
        }
        if (!grabPath.isEmpty()) {
            QElapsedTimer settle;
            settle.start();
            // Events are processed for 300 ms so the page finishes painting before the grab.
            while (settle.elapsed() < 300)
                QCoreApplication::processEvents();
            w->window()->grab().save(grabPath);
        }
        // draws is overwritten with the list's row count, so a file path or the default file still
        // reports its real size.
        draws = w->DrawRowCount();
        std::printf("draws %d: setup %lld ms, list filled at %lld ms, loaded and painted at %lld ms, done at %lld ms%s, "
                    "longest stretch without an event-loop turn %lld ms\n",
                    draws, static_cast<long long>(setup), static_cast<long long>(filledAt), static_cast<long long>(paintedAt),
                    static_cast<long long>(clock.elapsed() - setup), scroll ? " (list paged through)" : "",
                    static_cast<long long>(longest));
        std::fflush(stdout);
        poll.stop();
        // The poll stops and the event loop exits, ending app.exec() in main.
        QCoreApplication::exit(0);
    });
    poll.start();

    // StartProgram runs before the event loop; the poll and ticker fire only once app.exec() turns
    // the loop.
    if (!StartProgram())
        return 1;
    if (qEnvironmentVariableIsSet("STARTUP_DEBUG"))
        std::fprintf(stderr, "StartProgram returned at %lld ms\n", static_cast<long long>(clock.elapsed() - setup));
    return app.exec();
}
