// Reading an INI file line by line agrees with the engine's own reading.
#include <QMap>
#include <gtest/gtest.h>

#include "common/test_support.h"
#include "core/ini.h"
#include "core/ini_lines.h"

namespace ixo {
namespace {

// First section of a name, first key of a name, as the scanner reports them.
QMap<QString, QString> Scanned(const QString& path)
{
    QMap<QString, QString> out;
    QMap<QString, int> sectionSeen;
    QString current;
    bool first = false;
    ScanIniLines(path, [&](const IniLine& l) {
        if (l.header) {
            current = l.name.toLower();
            first = !sectionSeen.contains(current);
            sectionSeen[current] = 1;
        } else if (first && !l.key.isNull()) {
            const QString k = current + '/' + l.key.toLower();
            if (!out.contains(k))
                out.insert(k, l.value.left(254));
        }
        return true;
    });
    return out;
}

TEST(IniLines, EveryLineEndAndChunkEdgeReadsAsTheEngineReadsIt)
{
    // A CR LF split across the scanner's 64 KB reads, a lone CR at their edge, lone CR and LF ends,
    // quotes, blanks, entries before any header and a repeated section.
    QByteArray filler = "[pad]\r\nk=" + QByteArray(64 * 1024 - 9 - 1, 'x');   // its "\r" is byte 65535
    const QByteArray texts[] = {
        "a=1\r\n[S]\r\nk = \"v 1\" \r\nK=2\n[t]\rx=3\r\r[S]\r\nk=late\r\nlast=no end",
        filler + "\r\n[after]\r\nkey=value\r\n",
        filler + "\r[after]\rkey=value\r\r[later]\rk=2",
        "[ spaced ]\r\n  key2 =  ' q '\r\nbare\r\n",
    };
    for (const QByteArray& text : texts) {
        const QString path = test::MakeTempDir("scan") + "/f.ini";
        ASSERT_TRUE(test::WriteBytes(path, text));
        const QMap<QString, QString> got = Scanned(path);
        const IniSnapshot ini = IniSnapshot::Load(path);
        int checked = 0;
        for (const QString& s : ini.sectionNames())
            for (const QString& k : ini.keyNames(s)) {
                EXPECT_EQ(got.value(s.toLower() + '/' + k.toLower()), ini.value(s, k)) << s.toStdString() << "/"
                                                                                       << k.toStdString();
                ++checked;
            }
        EXPECT_GT(checked, 0);
    }
    // A line longer than the cut is cut, and reading goes on after it.
    const QString path = test::MakeTempDir("scan") + "/long.ini";
    ASSERT_TRUE(test::WriteBytes(path, "[a]\r\nk=" + QByteArray(3000, 'y') + "\r\nnext=1\r\n"));
    QStringList keys;
    ScanIniLines(path, [&](const IniLine& l) {
        if (!l.header)
            keys << l.key + ':' + QString::number(l.text.size());
        return true;
    }, 1000);
    EXPECT_EQ(keys, QStringList({"k:1000", "next:6"}));
    EXPECT_FALSE(ScanIniLines(path + ".none", [](const IniLine&) { return true; }));
}

TEST(IniLines, CountsArePlainDigits)
{
    const std::pair<const char*, int> cases[] = {{"17", 17},         {" 3 ", 3},          {"17 23 29 35", -1},
                                                 {"2000000000", 2000000000}, {"2147483648", -1}, {"-1", -1},
                                                 {"+4", -1},         {"", -1},            {"4x", -1}};
    for (const auto& [text, count] : cases)
        EXPECT_EQ(ReadCount(QString::fromLatin1(text)), count) << text;
}

} // namespace
} // namespace ixo
