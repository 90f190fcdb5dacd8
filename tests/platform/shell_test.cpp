// Desktop open and editor start: only safe targets, never through a shell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/test_support.h"
#include "platform/shell.h"

using namespace ixo::platform;

namespace {

// Snapshots VISUAL and EDITOR when constructed and puts both back when destroyed, so the test's
// own values never reach later tests.
struct EnvGuard {
    QByteArray visual = qgetenv("VISUAL"), editor = qgetenv("EDITOR");
    ~EnvGuard()
    {
        restore("VISUAL", visual);
        restore("EDITOR", editor);
    }
    static void restore(const char* name, const QByteArray& value)
    {
        // A null value stands for a variable that was not set: it is removed again rather than set
        // to an empty string.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
};

} // namespace

TEST(Shell, OpenTargetStaysInsideRoot)
{
    const QString base = ixo::test::MakeTempDir("shell");
    const QString root = base + "/root";
    QDir().mkpath(root + "/sub");
    ixo::test::WriteBytes(root + "/sub/a.txt", "a");
    ixo::test::WriteBytes(base + "/outside.txt", "o");
    // A link inside the root whose target lies outside it, so a check on the path as written would
    // pass it while the resolved path does not.
    QFile::link(base + "/outside.txt", root + "/link.txt");
    QDir().mkpath(base + "/root2");

    struct Case {
        QString target;
        bool ok;
    } cases[] = {
        {root + "/sub/a.txt", true},
        {"file://" + root + "/sub", true},
        {root, true},
        {base + "/outside.txt", false},
        {root + "/link.txt", false},        // a link leading out
        {root + "/../outside.txt", false},
        {base + "/root2", false},           // a sibling sharing the prefix
        {"sub/a.txt", false},               // relative
        {"https://example.org", true},
        {"HTTPS://example.org/a?b=c", true},
        {"mailto:", false},
        {"https://x\nhttps://y", false},
        {"smb://host/share", false},
    };
    QList<QUrl> opened;
    // Records each URL handed to the desktop instead of opening it, and reports success, so a
    // refusal can only come from OpenTarget itself.
    SetUrlOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(OpenTarget(c.target, root), c.ok) << c.target.toStdString();
        // An accepted target reaches the opener exactly once; a refused one never reaches it.
        EXPECT_EQ(opened.size(), c.ok ? 1 : 0) << c.target.toStdString();
    }
    EXPECT_FALSE(OpenTarget(root + "/sub/a.txt", QString()));  // no root: no local files
    // Clears the opener, whose lambda holds references to this test's locals.
    SetUrlOpener({});
}

TEST(Shell, FilesOpenWithTheDesktopNeverATerminalEditor)
{
    EnvGuard guard;
    // The name carries shell metacharacters, so any run through a shell would be visible in the
    // result.
    const QString file = ixo::test::MakeTempDir("ed") + "/my draws; rm -rf ~.ixodb";
    ixo::test::WriteBytes(file, "x");
    // A terminal editor named by the environment is not started without a terminal.
    qputenv("VISUAL", "vi");
    qputenv("EDITOR", "vi");

    QList<QUrl> opened;
    bool desktopTakes = true;
    // The return value stands for whether the desktop took the URL; flipping it checks that
    // OpenInEditor passes that answer on.
    SetUrlOpener([&](const QUrl& u) {
        opened << u;
        return desktopTakes;
    });
    EXPECT_TRUE(OpenInEditor(file));
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    desktopTakes = false;   // nothing opens: the caller is told
    EXPECT_FALSE(OpenInEditor(file));
    opened.clear();
    EXPECT_FALSE(OpenInEditor(file + ".missing"));
    // A missing file and a directory are both refused before the opener is called, as the empty
    // list below shows.
    EXPECT_FALSE(OpenInEditor(QFileInfo(file).absolutePath()));
    EXPECT_TRUE(opened.isEmpty());
    SetUrlOpener({});
}
