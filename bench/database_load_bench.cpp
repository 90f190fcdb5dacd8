// Loading the real 1,812-draw history (size 0) and a generated 6/49 history
// (10,000, 100,000 and 1,000,000 draws): the
// loader, the due figures, the sorted columns and the draws-back window, as the
// main window runs them after a load, side by side with a minimal parse and
// count written here, with pandas (bench/pandas_counts.py), and its peak memory
// measured in a fresh process per size.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_history.h"

#include "core/core_state.h"
#include "core/ini_details.h"
#include "database/database.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace {

QString g_self;  // this program, for the memory children

// Size 0 stands for the real history the tests use (1,812 draws of a 5/50 game with two bonus balls).
constexpr int kRealHistory = 0;
constexpr int kRealHistoryDraws = 1812;

QString HistoryPath(int draws)
{
    return ixo::DataFolderInfo::Root() + QStringLiteral("Databases/bench%1.ixodb").arg(draws);
}

QByteArray HistoryOf(int draws)
{
    if (draws != kRealHistory)
        return HistoryBytes(draws);
    QFile real(QStringLiteral(IXO_SOURCE_DIR "/tests/data/euromillions_2004_2023.ixodb"));
    return real.open(QIODevice::ReadOnly) ? real.readAll() : QByteArray();
}

void QuietMessages()
{
    ixo::platform::SetMessageHandler([](const ixo::platform::MessageRequest&) { return ixo::platform::MessageReply{}; });
}

// Writes the history once per process and makes it the active draw file.
void Activate(int draws)
{
    static int active = -1;
    if (active == draws)
        return;
    active = draws;
    const QString path = HistoryPath(draws);
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(HistoryOf(draws));
    }
    ixo::platform::SaveSetting(ixo::RegAppName, "DataBase", "DrawFileName", QFileInfo(path).fileName());
    QuietMessages();
    ixo::GetINIDetails();
    ixo::DrawFileChecked = true;
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

size_t Chain()
{
    ixo::LoadDatabase(ixo::DataPaths.DataBasePath);
    ixo::BuildBallPositionStats();
    ixo::LoadSortedDrawColumns();
    ixo::LoadDatabaseFiltered(0, 0, "All Days");
    return size_t(ixo::LoadedDraws().RowCount()) + size_t(ixo::DrawCount);
}

// ---- The minimal parse: the file read once, every draw line's seven numbers
// and date turned into numbers, then the appearances of each number in each
// position and the draw each number was last seen in.
struct MinimalCounts {
    int draws = 0;
    std::array<std::array<int, 64>, 7> seen{};
    std::array<int, 64> last{};
    long long daySum = 0;
};

int DaysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

MinimalCounts MinimalParse(const QString& path)
{
    MinimalCounts c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    // One buffer for every call, so the figure does not swing with the
    // allocator's state the loader under test leaves behind.
    static QByteArray bytes;
    bytes.resize(f.size());
    if (f.read(bytes.data(), bytes.size()) != bytes.size())
        return c;
    qsizetype start = bytes.indexOf("[Draw Start]");
    if (start < 0)
        return c;
    start = bytes.indexOf('\n', start) + 1;
    const char* p = bytes.constData() + start;
    const char* end = bytes.constData() + bytes.size();
    auto number = [&](const char*& q) {
        while (q < end && *q == ' ')
            ++q;
        int v = 0;
        while (q < end && *q >= '0' && *q <= '9')
            v = v * 10 + (*q++ - '0');
        return v;
    };
    while (p < end) {
        for (int k = 0; k < 7; ++k) {
            const int n = number(p);
            if (n > 0 && n < 64) {
                ++c.seen[size_t(k)][size_t(n)];
                c.last[size_t(n)] = c.draws;
            }
        }
        const int d = number(p);
        ++p;
        const int m = number(p);
        ++p;
        const int y = number(p);
        c.daySum += DaysFromCivil(1900 + y, m, d);
        ++c.draws;
        while (p < end && *p != '\n')
            ++p;
        ++p;
    }
    return c;
}

void BM_ChainVsMinimal(benchmark::State& state)
{
    const int draws = int(state.range(0));
    Activate(draws);
    std::vector<double> chain, minimal;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Chain());
        auto t1 = std::chrono::steady_clock::now();
        const MinimalCounts c = MinimalParse(ixo::DataPaths.DataBasePath);
        benchmark::DoNotOptimize(c.daySum);
        auto t2 = std::chrono::steady_clock::now();
        chain.push_back(Ms(t0, t1));
        minimal.push_back(Ms(t1, t2));
        state.SetIterationTime(Ms(t0, t1) / 1000.0);
        if (c.draws != (draws == kRealHistory ? kRealHistoryDraws : draws))
            state.SkipWithError("the minimal parse miscounted");
    }
    state.counters["draws"] = ixo::DrawCount;
    state.counters["chain_ms"] = Median(chain);
    state.counters["minimal_ms"] = Median(minimal);
    state.counters["ratio"] = Median(chain) / std::max(Median(minimal), 1e-6);
}
BENCHMARK(BM_ChainVsMinimal)->Arg(kRealHistory)->Iterations(301)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainVsMinimal)->Arg(10000)->Arg(100000)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainVsMinimal)->Arg(1000000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// pandas read_csv plus the same counts, in a python process that stays up and
// times each read itself (start-up and import not counted); pairs alternate.
class PandasWorker {
public:
    bool start()
    {
        proc_.setProgram(QStringLiteral("/usr/bin/python3"));
        proc_.setArguments({QStringLiteral(IXO_SOURCE_DIR "/bench/pandas_counts.py")});
        proc_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proc_.start();
        if (!proc_.waitForStarted(10000))
            return false;
        const QByteArray hello = line();
        return hello.startsWith("ready");
    }
    // Milliseconds of one read and count, or a negative number on failure.
    double run(const QString& path, int expectDraws)
    {
        proc_.write(QFile::encodeName(path) + '\n');
        const QList<QByteArray> parts = line().trimmed().split(' ');
        if (parts.size() != 2 || parts[1].toInt() != expectDraws)
            return -1;
        return parts[0].toDouble();
    }
    ~PandasWorker()
    {
        proc_.closeWriteChannel();
        if (!proc_.waitForFinished(5000))
            proc_.kill();
    }

private:
    QByteArray line()
    {
        while (!proc_.canReadLine())
            if (!proc_.waitForReadyRead(120000))
                return {};
        return proc_.readLine();
    }
    QProcess proc_;
};

void BM_ChainVsPandas(benchmark::State& state)
{
    const int draws = int(state.range(0));
    Activate(draws);
    PandasWorker py;
    if (!py.start()) {
        state.SkipWithError("pandas is not installed (python3-pandas); skipped");
        for (auto _ : state) {
        }
        return;
    }
    std::vector<double> chain, pandas;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Chain());
        auto t1 = std::chrono::steady_clock::now();
        const double ms = py.run(ixo::DataPaths.DataBasePath, draws);
        if (ms < 0) {
            state.SkipWithError("the pandas script failed");
            break;
        }
        chain.push_back(Ms(t0, t1));
        pandas.push_back(ms);
        state.SetIterationTime(Ms(t0, t1) / 1000.0);
    }
    state.counters["chain_ms"] = Median(chain);
    state.counters["pandas_ms"] = Median(pandas);
    state.counters["ratio"] = Median(chain) / std::max(Median(pandas), 1e-6);
}
BENCHMARK(BM_ChainVsPandas)->Arg(10000)->Arg(100000)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainVsPandas)->Arg(1000000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Peak memory: one fresh process per size runs the chain once.
qint64 StatusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(field))
            return l.mid(qsizetype(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The child: the history is active already; prints resident kB before the
// chain and the peak during it (the peak is reset first).
int ChainChild()
{
    QuietMessages();
    ixo::GetINIDetails();
    ixo::DrawFileChecked = true;
    const qint64 before = StatusKb("VmRSS:");
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    const bool resetOk = reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
    reset.close();
    const size_t n = Chain();
    const qint64 peak = StatusKb("VmHWM:");
    std::printf("%lld %lld %d %zu\n", static_cast<long long>(before), static_cast<long long>(peak), resetOk ? 1 : 0, n);
    return 0;
}

void BM_ChainMemory(benchmark::State& state)
{
    const int draws = int(state.range(0));
    Activate(draws);
    const double fileMb = double(QFileInfo(HistoryPath(draws)).size()) / (1024.0 * 1024.0);
    double beforeMb = 0, peakMb = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(g_self, {QStringLiteral("--chain-child")});
        if (!child.waitForFinished(600000)) {
            state.SkipWithError("the chain child did not finish");
            break;
        }
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 4 || parts[2] != "1") {
            state.SkipWithError("the chain child gave no figures");
            break;
        }
        beforeMb = parts[0].toDouble() / 1024.0;
        peakMb = parts[1].toDouble() / 1024.0;
    }
    state.counters["file_MB"] = fileMb;
    state.counters["process_peak_MB"] = peakMb;
    state.counters["chain_peak_MB"] = peakMb - beforeMb;
    state.counters["x_file"] = (peakMb - beforeMb) / fileMb;
}
BENCHMARK(BM_ChainMemory)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The steps one by one (after one full load of 100,000 draws).
void BM_Step(benchmark::State& state)
{
    Activate(100000);
    ixo::LoadDatabase(ixo::DataPaths.DataBasePath);
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0: ixo::GetINIDetails(); break;
        case 1: ixo::LoadDatabase(ixo::DataPaths.DataBasePath); break;
        case 2: ixo::BuildBallPositionStats(); break;
        case 3: ixo::LoadSortedDrawColumns(); break;
        case 4: ixo::LoadDatabaseFiltered(0, 0, "All Days"); break;
        }
    }
}
BENCHMARK(BM_Step)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--chain-child") == 0) {
        QCoreApplication app(argc, argv);
        return ChainChild();
    }
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
