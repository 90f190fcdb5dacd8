// A bare Qt main window, the yardstick of the program's start-up (bench/run_startup.sh):
// prints "ms=<since IXO_BENCH_T0 or main> peak_rss_mb=<VmHWM>" at its first paint.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Uses the realtime clock so the start figure can be compared with an IXO_BENCH_T0 taken by
// another process, read as nanoseconds since the epoch.
qint64 WallNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Returns the process's peak resident size in megabytes, or -1 when the status file cannot be read
// or has no VmHWM line; the kB figure after the key is divided by 1024.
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

class Content : public QLabel {
public:
    Content(qint64 t0) : QLabel(QStringLiteral("Hello")), t0_(t0) {}

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        std::printf("ms=%.1f peak_rss_mb=%.1f\n", (WallNs() - t0_) / 1e6, PeakRssMb());
        std::fflush(stdout);
        // Ends the process at the first paint without Qt's teardown, so exactly one line is
        // printed.
        _exit(0);
    }

private:
    qint64 t0_;
};

} // namespace

int main(int argc, char** argv)
{
    const qint64 mainNs = WallNs();
    // Without the variable, timing starts here in main.
    const qint64 t0 = qEnvironmentVariableIsSet("IXO_BENCH_T0") ? qgetenv("IXO_BENCH_T0").toLongLong() : mainNs;
    QApplication app(argc, argv);
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("&File"));
    w.setCentralWidget(new Content(t0));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
