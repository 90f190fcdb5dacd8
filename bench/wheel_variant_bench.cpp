// A wheel whose variant lists far more tickets than the wheel states: choosing it
// in the wheels window, and Generate, against an honest wheel of the same
// figures. Each run reports the time and the memory the step added at its peak
// (VmHWM after a reset, minus VmRSS before), so run one size per process:
//   wheel_variant_bench --benchmark_filter='BM_Choose/2000000'
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "core/core_state.h"
#include "core/default_language.h"
#include "core/file_access.h"
#include "database/draw_stats.h"
#include "platform/messages.h"
#include "wheels/frm_wheels.h"
#include "wheels/number_box_edit.h"
#include "wheels/wheel_state.h"
#include "bench_main.h"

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

// Sets the peak (VmHWM) back to the present size.
void ResetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A data root with Settings/Wheels5.ini: one wheel "S=4,21,5,3,7" whose only
// variant lists `tickets` tickets of rank 21.
struct WheelRoot {
    QTemporaryDir dir;
    QString wheelFile;
    explicit WheelRoot(int tickets)
    {
        const QString root = dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("Settings/lang"));
        ixo::ResetCoreState();
        ixo::ResetWheelState();
        ixo::ResetDatabaseState();
        ixo::DataPaths.Draws_WorkingPath = root;
        ixo::DataPaths.WheelSettingsPath = root + QStringLiteral("Settings/Wheel_Settings.ixows");
        ixo::DataPaths.LanguageFolder = root + QStringLiteral("Settings/lang");
        ixo::DataPaths.EnglishLanguagePath = ixo::DataPaths.LanguageFolder + QStringLiteral("/lang_English.ini");
        ixo::DataPaths.LanguageFilePath = ixo::DataPaths.EnglishLanguagePath;
        ixo::WriteTextLines(ixo::DataPaths.EnglishLanguagePath, ixo::DefaultEnglishLines());
        ixo::CurrentGame.Pick = 5;
        ixo::CurrentGame.Pool = 49;
        ixo::CurrentGame.DrawID = QStringLiteral("1");
        wheelFile = root + QStringLiteral("Settings/Wheels5.ini");
        QFile f(wheelFile);
        f.open(QIODevice::WriteOnly);
        f.write("[Version]\r\nV=1\r\n[Wheels]\r\nwheelcount=1\r\n[1]\r\nS=4,21,5,3,7\r\nT=a\r\nC=1\r\n1=21");
        const QByteArray block = QByteArray("|21").repeated(10000);
        int left = tickets - 1;
        for (; left >= 10000; left -= 10000)
            f.write(block);
        f.write(QByteArray("|21").repeated(left));
        f.write("\r\n");
    }
};

struct Step {
    double ms = 0;
    double addedMb = 0;
};

template <typename F>
Step Measure(F&& step)
{
    ResetPeak();
    const double before = StatusMb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    step();
    Step s;
    s.ms = double(clock.nsecsElapsed()) / 1e6;
    s.addedMb = StatusMb("VmHWM:") - before;
    return s;
}

void Quiet()
{
    ixo::platform::SetMessageHandler([](const ixo::platform::MessageRequest&) { return ixo::platform::MessageReply{}; });
}

// Choosing the wheel (its variant 001 is generated at once when the boxes are full).
void BM_Choose(benchmark::State& state)
{
    WheelRoot root(int(state.range(0)));
    Quiet();
    Step s;
    int tickets = 0;
    for (auto _ : state) {
        ixo::Frm_Wheels window;
        window.Load();
        if (window.list2()->count() != 1) {
            state.SkipWithError("the wheel is not listed");
            break;
        }
        s = Measure([&] { window.List2_Click(0); });
        state.SetIterationTime(s.ms / 1000.0);
        tickets = int(window.ticketLines().size());
    }
    state.counters["file_MB"] = double(QFileInfo(root.wheelFile).size()) / (1024.0 * 1024.0);
    state.counters["added_MB"] = s.addedMb;
    state.counters["tickets"] = tickets;
    ixo::platform::SetMessageHandler({});
}
BENCHMARK(BM_Choose)->Arg(4)->Arg(2000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Generate after the choice, with the seven boxes filled.
void BM_Generate(benchmark::State& state)
{
    WheelRoot root(int(state.range(0)));
    Quiet();
    Step s;
    int tickets = 0;
    for (auto _ : state) {
        ixo::Frm_Wheels window;
        window.Load();
        if (window.list2()->count() != 1) {
            state.SkipWithError("the wheel is not listed");
            break;
        }
        window.List2_Click(0);
        for (int i = 0; i < 7; ++i)
            window.numberBox(i)->setText(QString::number(i + 1));
        s = Measure([&] { window.GenerateiT_Click(); });
        state.SetIterationTime(s.ms / 1000.0);
        tickets = int(window.ticketLines().size());
    }
    state.counters["added_MB"] = s.addedMb;
    state.counters["tickets"] = tickets;
    ixo::platform::SetMessageHandler({});
}
BENCHMARK(BM_Generate)->Arg(4)->Arg(2000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInScratchHome<QApplication>(argc, argv);
}
