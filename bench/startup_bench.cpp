// The program's start-up, instrumented (run by bench/run_startup.sh):
//   startup_bench --install N   writes a generated N-draw 6/49 history into the
//                               data folder and makes it the active draw file
//   startup_bench --until list N  starts the program as main() does, opens the
//                               draw list's page at the first chart and stops at
//                               the first paint of a list holding N or more rows
//   startup_bench --until chart stops at the first paint of a chart
//   startup_bench --until switch  once the first chart is up and input handled,
//                               switches the game to the real multi-year history
//                               (tests/data) as the recent-draws menu does and
//                               stops at the first paint of the new chart; the
//                               figures then count from the switch
// and prints "ms=<to that paint, since IXO_BENCH_T0 or main> ready_ms=<to the
// first input handled after it> max_gap_ms=<longest stretch without handling
// input from the first window shown to half a second after ready>
// peak_rss_mb=<VmHWM>". A 5 ms timer stands for input; ticks that arrive while
// long work yields with user input held back do not count as handled.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "bench_history.h"

#include "chartkit/chartviewer.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "frame/startup.h"
#include "kit/shell.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace {

qint64 WallNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double PeakRssMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Screenshots of the windows shown (with IXO_BENCH_DEBUG).
void GrabWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) {
            const QString file = QStringLiteral("/tmp/startup_bench_%1.png").arg(++n);
            w->grab().save(file);
            std::fprintf(stderr, "window %s '%s' -> %s\n", w->metaObject()->className(), qPrintable(w->windowTitle()),
                         qPrintable(file));
        }
}

// The draw list is on the "Draw Information" page; once the first chart is
// up, the page is opened as a user would.
void ShowDrawListPage()
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (b && b->isVisible() && (b->objectName() == QLatin1String("Label2_2") || b->text().startsWith("Draw Info"))) {
            b->click();
            return;
        }
    }
}

class Watch : public QObject {
public:
    enum class Target { List, Chart, Switch };
    Watch(qint64 t0, Target target, int rows) : t0_(t0), target_(target), rows_(rows)
    {
        beat_.setTimerType(Qt::PreciseTimer);
        beat_.setInterval(5);
        connect(&beat_, &QTimer::timeout, this, [this] { tick(); });
        beat_.start();
    }

    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::Show && shownNs_ == 0 && obj->isWidgetType() &&
            static_cast<QWidget*>(obj)->isWindow()) {
            shownNs_ = lastHandledNs_ = WallNs();
        } else if (ev->type() == QEvent::Paint) {
            if (paintedNs_ == 0 && reached(obj))
                paintedNs_ = WallNs();
            if (target_ == Target::Switch && !switched_)
                viewersBefore_.insert(obj);
            if (target_ == Target::List && !pageAsked_ && qobject_cast<ixo::chartkit::ChartViewer*>(obj)) {
                pageAsked_ = true;
                QTimer::singleShot(0, this, [] { ShowDrawListPage(); });
            }
        }
        return false;
    }

private:
    bool reached(QObject* obj) const
    {
        if (target_ != Target::List) {
            auto* v = qobject_cast<ixo::chartkit::ChartViewer*>(obj);
            return v && !v->picture().isNull() && (target_ == Target::Chart || (switched_ && !viewersBefore_.contains(obj)));
        }
        auto* view = qobject_cast<QAbstractItemView*>(obj->parent());
        if (!view || view->viewport() != obj || !view->model())
            return false;
        if (qEnvironmentVariableIsSet("IXO_BENCH_DEBUG"))
            std::fprintf(stderr, "paint %s %s rows=%d\n", view->metaObject()->className(),
                         qPrintable(view->objectName()), view->model()->rowCount());
        return view->model()->rowCount() >= rows_;
    }

    // Input is handled at a tick outside long work; the run ends half a second
    // after the first such tick once the target was painted.
    void tick()
    {
        if (shownNs_ == 0 || ixo::InputHeldBack())
            return;
        const qint64 now = WallNs();
        if (now - lastHandledNs_ > 50'000'000 && qEnvironmentVariableIsSet("IXO_BENCH_DEBUG"))
            std::fprintf(stderr, "no input handled from %.1f to %.1f ms\n", (lastHandledNs_ - t0_) / 1e6, (now - t0_) / 1e6);
        maxGapNs_ = std::max(maxGapNs_, now - lastHandledNs_);
        lastHandledNs_ = now;
        if (target_ == Target::Switch && !switched_ && !switchAsked_ && chartUp(now)) {
            // A quiet while after the first chart, then the switch from a handler, as a menu click runs it.
            switchAsked_ = true;
            QTimer::singleShot(300, this, [this] { switchGame(); });
            return;
        }
        if (paintedNs_ && !readyNs_)
            readyNs_ = now;
        if (readyNs_ && now - readyNs_ > 500'000'000)
            finish();
    }

    bool chartUp(qint64)
    {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* v = qobject_cast<ixo::chartkit::ChartViewer*>(w);
            if (v && v->isVisible() && !v->picture().isNull())
                return true;
        }
        return false;
    }

    void switchGame()
    {
        const QString name = QStringLiteral("euromillions_2004_2023.ixodb");
        const QString to = ixo::DataFolderInfo::Root() + QStringLiteral("Databases/") + name;
        QFile::remove(to);
        if (!QFile::copy(QStringLiteral(IXO_SOURCE_DIR "/tests/data/") + name, to) || !ixo::shell()) {
            std::printf("switch failed\n");
            std::fflush(stdout);
            _exit(4);
        }
        switched_ = true;
        t0_ = shownNs_ = lastHandledNs_ = WallNs();
        maxGapNs_ = paintedNs_ = readyNs_ = 0;
        ixo::shell()->LoadDrawFile(name);
    }

    [[noreturn]] void finish()
    {
        if (qEnvironmentVariableIsSet("IXO_BENCH_DEBUG"))
            GrabWindows();
        std::printf("ms=%.1f ready_ms=%.1f shown_ms=%.1f max_gap_ms=%.1f peak_rss_mb=%.1f\n", (paintedNs_ - t0_) / 1e6,
                    (readyNs_ - t0_) / 1e6, (shownNs_ - t0_) / 1e6, maxGapNs_ / 1e6, PeakRssMb());
        std::fflush(stdout);
        _exit(0);  // no teardown: nothing of the run is saved
    }

    qint64 t0_;
    Target target_;
    int rows_;
    QTimer beat_;
    bool pageAsked_ = false;
    bool switchAsked_ = false;
    bool switched_ = false;
    QSet<QObject*> viewersBefore_;
    qint64 shownNs_ = 0;
    qint64 paintedNs_ = 0;
    qint64 readyNs_ = 0;
    qint64 lastHandledNs_ = 0;
    qint64 maxGapNs_ = 0;
};

int Install(int argc, char** argv, int draws)
{
    QCoreApplication app(argc, argv);
    ixo::RegAppName = QString::fromLatin1(ixo::kRegAppName);
    const QString name = QStringLiteral("bench%1.ixodb").arg(draws);
    const QString path = ixo::DataFolderInfo::Root() + QStringLiteral("Databases/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(HistoryBytes(draws)) < 0)
        return 1;
    f.close();
    ixo::platform::SaveSetting(ixo::RegAppName, QStringLiteral("DataBase"), QStringLiteral("DrawFileName"), name);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const qint64 mainNs = WallNs();
    if (!qEnvironmentVariableIsSet("XDG_DATA_HOME") || !qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
        std::fprintf(stderr, "startup_bench: set XDG_DATA_HOME and XDG_CONFIG_HOME to a scratch folder\n");
        return 2;
    }
    if (argc == 3 && qstrcmp(argv[1], "--install") == 0)
        return Install(argc, argv, std::atoi(argv[2]));
    const bool list = argc >= 3 && qstrcmp(argv[1], "--until") == 0 && qstrcmp(argv[2], "list") == 0;
    const bool chart = argc >= 3 && qstrcmp(argv[1], "--until") == 0 && qstrcmp(argv[2], "chart") == 0;
    const bool gameSwitch = argc >= 3 && qstrcmp(argv[1], "--until") == 0 && qstrcmp(argv[2], "switch") == 0;
    if (!list && !chart && !gameSwitch) {
        std::fprintf(stderr, "usage: startup_bench --install N | --until list N | --until chart | --until switch\n");
        return 2;
    }
    const qint64 t0 = qEnvironmentVariableIsSet("IXO_BENCH_T0") ? qgetenv("IXO_BENCH_T0").toLongLong() : mainNs;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ixoran"));
    ixo::platform::SetMessageHandler([](const ixo::platform::MessageRequest& r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text.left(200)));
        return ixo::platform::MessageReply{};
    });
    Watch watch(t0, list ? Watch::Target::List : gameSwitch ? Watch::Target::Switch : Watch::Target::Chart, list && argc >= 4 ? std::atoi(argv[3]) : 1);
    app.installEventFilter(&watch);
    QTimer::singleShot(600'000, [] {
        std::printf("timeout\n");
        std::fflush(stdout);
        _exit(3);
    });
    if (qEnvironmentVariableIsSet("IXO_BENCH_DEBUG"))
        QTimer::singleShot(qEnvironmentVariableIntValue("IXO_BENCH_DEBUG") * 1000, [] { GrabWindows(); });
    const qint64 appNs = WallNs();
    if (!ixo::StartProgram())
        return 1;
    if (qEnvironmentVariableIsSet("IXO_BENCH_DEBUG"))
        std::fprintf(stderr, "main %.1f ms, QApplication %.1f ms, StartProgram %.1f ms (since T0)\n", (mainNs - t0) / 1e6,
                     (appNs - t0) / 1e6, (WallNs() - t0) / 1e6);
    return app.exec();
}
