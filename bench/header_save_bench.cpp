// An Edit Settings save of a draw file's header (the keys the settings panel
// writes, in one replacement) into a generated 1,000,000-draw history:
//   0  a name Windows-1252 holds, into the plain ASCII file;
//   1  a name that puts the ASCII file into UTF-8 behind a mark;
//   2  a name that puts a Windows-1252 file whose every draw line holds a
//      letter ("Sáb") into UTF-8 behind a mark;
//   3  a name Windows-1252 holds, into the same file saved as UTF-8 without a mark.
// The file is written afresh before each save (not timed); as_expected is 1
// when the first save left the letters and the form the save must leave.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

#include "bench_history.h"
#include "bench_main.h"

#include "core/draw_head.h"
#include "core/text_files.h"

namespace {

constexpr int kDraws = 1000000;

const QByteArray& Source(int form)
{
    static const QByteArray ascii = HistoryBytes(kDraws);
    static const QByteArray ansi = QByteArray(ascii).replace(" Sat\r\n", " S\xE1" "b\r\n");
    static const QByteArray utf8 = QByteArray(ascii).replace(" Sat\r\n", " S\xC3\xA1" "b\r\n");
    return form == 0 ? ascii : form == 1 ? ansi : utf8;
}

// The file holds the source's text with the new name and website, every other
// letter as before, behind a mark when marked, and is valid UTF-8 throughout
// when utf8 (the first save only; not timed).
bool SavedAsExpected(const QString& path, const QByteArray& source, const QString& name, bool marked, bool utf8)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    const qsizetype marks = ixo::TextStart(bytes);
    if (marks != (marked ? 3 : 0) || (utf8 && !ixo::IsValidUtf8(bytes)))
        return false;
    QString want = ixo::DecodeText(source);
    want.replace("Name=Bench 6/49\r\n", "Name=" + name + "\r\n");
    want.replace("DateFormat=DD/MM/YY\r\n", "DateFormat=DD/MM/YY\r\nOfficialWebsite=https://example.org/results\r\n");
    return ixo::DecodeText(QByteArrayView(bytes).sliced(marks)) == want;
}

void BM_HeaderSave(benchmark::State& state)
{
    const int what = int(state.range(0));
    const QByteArray& source = Source(what < 2 ? 0 : what == 2 ? 1 : 2);
    const QString name = QString::fromUtf8(what == 1 || what == 2 ? "\xC5\x81\xC3\xB3" "d\xC5\xBA Lotto" : "Zo\xC3\xAB M\xC3\xBCller");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("900.ixodb"));
    const QList<std::pair<QString, QString>> keys = {
        {"BB1", "1"}, {"BB2", "0"}, {"Pool", "49"}, {"Pick", "6"}, {"Region", "United Kingdom"},
        {"OfficialWebsite", "https://example.org/results"}, {"DateFormat", "DD/MM/YY"}, {"Name", name}};
    bool checked = false;
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(source) != source.size()) {
            state.SkipWithError("the draw file could not be written");
            break;
        }
        f.close();
        const auto t0 = std::chrono::steady_clock::now();
        const bool saved = ixo::WriteDrawHeaderKeys(path, keys);
        const auto t1 = std::chrono::steady_clock::now();
        if (!saved) {
            state.SkipWithError("the save failed");
            break;
        }
        if (!checked)
            state.counters["as_expected"] = SavedAsExpected(path, source, name, what == 1 || what == 2, what != 0);
        checked = true;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    state.counters["file_MB"] = double(source.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_HeaderSave)->DenseRange(0, 3)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksInScratchHome<QCoreApplication>(argc, argv);
}
