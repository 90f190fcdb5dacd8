#include "common/kill_loop.h"
#include "common/test_support.h"
#include "core/rich_text.h"
#include "core/text_files.h"
#include "tools/member_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace ixo {
namespace {

SyndicateMember Form(const QString& name, const QString& email = "e@x", const QString& phone = "1")
{
    SyndicateMember m;
    m.name = name;
    m.email = email;
    m.phone = phone;
    m.status = "1";
    m.admin = "0";
    return m;
}

QString MemberBlock(int n, const QString& name, const QString& email = "e@x", const QString& phone = "1")
{
    return QString("[%1]\r\nID=%1\r\nName=%2\r\nEmail=%3\r\nPhone=%4\r\nAddress=\r\nStreet=\r\nCity=\r\nZip=\r\n"
                   "Status=1\r\nPool=\r\nAdmin=0\r\n").arg(n).arg(name, email, phone);
}

class MemberStoreTest : public ::testing::Test {
protected:
    // The Syndicates folder does not exist yet.
    QString path = test::MakeTempDir("members") + "/Settings/Syndicates/Members.ini";
    MemberStore store{path};
    QString fileText() const { return QString::fromLatin1(test::ReadBytes(path)); }
    void addAll(const QStringList& names)
    {
        for (const QString& n : names) {
            SyndicateMember f = Form(n);
            ASSERT_EQ(store.SaveUser(f), MemberStore::Result::Stored) << n.toStdString();
        }
    }
};

TEST_F(MemberStoreTest, AddCreatesTheFolderAndWritesTheCompactLayout)
{
    test::ScriptedMessages msgs;
    EXPECT_TRUE(store.LoadMembersList().isEmpty());
    EXPECT_EQ(fileText(), "[Members]\r\nCount=0\r\n");

    SyndicateMember f = Form("Ann", "ann@example.org", "0123");
    f.address = QString(40, 'x');
    ASSERT_EQ(store.SaveUser(f), MemberStore::Result::Stored);
    EXPECT_EQ(f.name, PadString35("Ann"));   // the form shows the padded texts
    EXPECT_EQ(fileText(), "[Members]\r\nCount=1\r\n[1]\r\nID=1\r\nName=Ann\r\nEmail=ann@example.org\r\nPhone=0123\r\n"
                          "Address=" + QString(35, 'x') + "\r\nStreet=\r\nCity=\r\nZip=\r\nStatus=1\r\nPool=\r\nAdmin=0\r\n");
    EXPECT_EQ(store.LoadMembersList(), QStringList{"1: Ann"});
    EXPECT_TRUE(msgs.texts.isEmpty());
}

TEST_F(MemberStoreTest, NamesAreCutBetweenCharactersNeverInsideOne)
{
    const QString a34(34, 'a');
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");      // outside the Basic Multilingual Plane
    const QString eAcute = QString::fromUtf8("e\xCC\x81");              // e and a combining acute accent
    struct Case { QString typed; QString stored; };
    const Case cases[] = {
        {"Ann", "Ann" + QString(32, ' ')},
        {a34 + face, a34 + face},
        {a34 + face + "b", a34 + face},
        {a34 + "b" + face, a34 + "b"},
        {a34 + eAcute + "b", a34 + eAcute},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadString35(c.typed), c.stored) << c.typed.toStdString();

    // Stored and listed whole, with no "?" for half a character.
    SyndicateMember f = Form(a34 + face + "b");
    ASSERT_EQ(store.SaveUser(f), MemberStore::Result::Stored);
    EXPECT_TRUE(QString::fromUtf8(test::ReadBytes(path)).contains("Name=" + a34 + face + "\r\n"));
    EXPECT_EQ(store.LoadMembersList(), QStringList{"1: " + a34 + face});
}

TEST_F(MemberStoreTest, DuplicateNamesAreRefusedOnAddAndEdit)
{
    addAll({"Ann", "Bob", "A"});
    test::ScriptedMessages msgs;
    SyndicateMember dup = Form("ann ");
    EXPECT_EQ(store.SaveUser(dup), MemberStore::Result::Duplicate);
    EXPECT_EQ(msgs.texts, QStringList{"The member ann already exists\r\nPlease choose another name"});
    SyndicateMember one = Form("A");   // one-character names never count as repeats
    EXPECT_EQ(store.SaveUser(one), MemberStore::Result::Stored);
    EXPECT_EQ(store.Members().size(), 4);

    // An edit stores into the loaded member even when the name changes ...
    SyndicateMember ann = store.Member(1);
    ann.name = "Anne";
    ann.email = QString(40, 'm');   // edits keep the text as typed
    EXPECT_EQ(store.SaveEditUser(1, ann), MemberStore::Result::Stored);
    EXPECT_EQ(store.Member(1).name, "Anne");
    EXPECT_EQ(store.Member(1).email, QString(40, 'm'));
    // ... but never takes another member's name.
    const QString before = fileText();
    ann.name = " BOB";
    EXPECT_EQ(store.SaveEditUser(1, ann), MemberStore::Result::Duplicate);
    EXPECT_EQ(fileText(), before);
}

TEST_F(MemberStoreTest, DeleteRenumbersTheMembersAfterIt)
{
    addAll({"Ann", "Bob", "Cid"});
    test::ScriptedMessages msgs(platform::MsgResult::No);
    EXPECT_EQ(store.DeleteUser(2, "2: Bob"), MemberStore::Result::Cancelled);
    EXPECT_EQ(msgs.texts, (QStringList{"Are you sure you wish to remove the member 2: Bob", "No changes have been made"}));
    EXPECT_EQ(store.Members().size(), 3);

    msgs.setAnswer(platform::MsgResult::Yes);
    EXPECT_EQ(store.DeleteUser(2, "2: Bob"), MemberStore::Result::Stored);
    EXPECT_EQ(fileText(), "[Members]\r\nCount=2\r\n" + MemberBlock(1, "Ann") + MemberBlock(2, "Cid"));
    EXPECT_EQ(store.LoadMembersList(), (QStringList{"1: Ann", "2: Cid"}));
}

TEST_F(MemberStoreTest, MissingSectionsAddNoPhantomMembers)
{
    ASSERT_TRUE(store.EnsureFolder());
    ASSERT_TRUE(test::WriteBytes(path, ("[Members]\r\nCount=5\r\n" + MemberBlock(1, "Ann") + "[3]\r\nName=   \r\n"
                                        + MemberBlock(4, "Dee")).toLatin1()));
    EXPECT_EQ(store.LoadMembersList(), (QStringList{"1: Ann", "4: Dee"}));
    QTextDocument report;
    WriteMembersReport(&report, store, ImageList{});
    EXPECT_EQ(fileText(), "[Members]\r\nCount=2\r\n" + MemberBlock(1, "Ann") + MemberBlock(2, "Dee"));
    const QString text = BoxPlainText(&report);
    EXPECT_TRUE(text.contains("Name: \tAnn\r\nPhone: \t1\r\nEmail: \te@x\r\n" + QString(109, '_')));
    EXPECT_EQ(text.count("Name: \t"), 2);
    EXPECT_FALSE(text.contains("\t0\r\n"));

    // A count that is no number is an empty store.
    ASSERT_TRUE(test::WriteBytes(path, "[Members]\r\nCount=many\r\n[1]\r\nName=Ann\r\n"));
    EXPECT_EQ(store.Count(), 0);
    WriteMembersReport(&report, store, ImageList{{QImage(28, 23, QImage::Format_RGB32)}});
    EXPECT_TRUE(BoxPlainText(&report).endsWith("Use the Add Members button  bottom right to start adding members.\r\n"));
}

// A store saved with lone CR or LF line ends (older editors) reads as it is,
// and its rewrite keeps those line ends, and a last line without one. NUL
// bytes in a value past the first line (what a crash may leave) are kept and
// keep no member from being read.
TEST_F(MemberStoreTest, AStoreKeepsItsLineEnds)
{
    const QString bob = MemberBlock(2, "Bob").replace("Address=", QString("Address=1") + QChar(0) + QChar(0) + "High St");
    const QString text = "[Members]\r\nCount=3\r\n" + MemberBlock(1, "Ann") + bob + MemberBlock(3, "Cid");
    test::ScriptedMessages msgs;
    ASSERT_TRUE(store.EnsureFolder());
    for (const char* end : {"\r", "\n"}) {
        for (const bool lastEnded : {true, false}) {
            SCOPED_TRACE(testing::Message() << (*end == '\r' ? "CR" : "LF") << (lastEnded ? "" : ", no end last"));
            QByteArray bytes = text.toLatin1().replace("\r\n", end);
            if (!lastEnded)
                bytes.chop(1);
            ASSERT_TRUE(test::WriteBytes(path, bytes));
            QTextDocument report;
            WriteMembersReport(&report, store, ImageList{});
            EXPECT_EQ(store.LoadMembersList(), (QStringList{"1: Ann", "2: Bob", "3: Cid"}));
            EXPECT_EQ(BoxPlainText(&report).count("Name: \t"), 3);
            EXPECT_EQ(test::ReadBytes(path), bytes);
        }
    }
    EXPECT_EQ(msgs.texts, QStringList());
}

// A store keeps its form: one of both forms (a UTF-8 editor's name next to an
// old Windows editor's) lists both rightly and is never double-encoded; UTF-8
// without a mark stays so; a letter Windows-1252 cannot hold, or Windows-1252
// bytes that would read as other letters, put a Windows-1252 store behind a
// mark. Every name is kept through an edit, an add and the members report.
TEST_F(MemberStoreTest, AStoreKeepsItsFormAndEveryName)
{
    test::ScriptedMessages msgs;
    const QString jurgen = QString::fromUtf8("Jürgen Groß"), zoe = QString::fromUtf8("Zoë Müller");
    const QString lodz = QString::fromUtf8("Łódź €"), joses = QString::fromUtf8("JOSÉ’S"), muller = QString::fromUtf8("Müller");
    const QByteArray mark = "\xEF\xBB\xBF";
    struct Case {
        const char* form;
        QString first, second;   // the names of members 1 and 2
        QByteArray names;        // their Name lines as saved
        QByteArray savedNames;   // as the edit of member 2 writes them back
        QByteArray afterEdit;    // how the file starts after that edit
        QString added;           // the member added next
        QByteArray afterAdd;     // how the file starts once it is added
    };
    const Case cases[] = {
        {"both forms", jurgen, zoe, "Name=J\xC3\xBCrgen Gro\xC3\x9F\r\n|Name=Zo\xEB M\xFCller\r\n",
         "Name=J\xFCrgen Gro\xDF\r\n|Name=Zo\xEB M\xFCller\r\n", "[Members]", lodz, mark + "[Members]"},
        {"UTF-8", jurgen, zoe, "Name=J\xC3\xBCrgen Gro\xC3\x9F\r\n|Name=Zo\xC3\xAB M\xC3\xBCller\r\n",
         "Name=J\xC3\xBCrgen Gro\xC3\x9F\r\n|Name=Zo\xC3\xAB M\xC3\xBCller\r\n", "[Members]", lodz, "[Members]"},
        {"Windows-1252", jurgen, zoe, "Name=J\xFCrgen Gro\xDF\r\n|Name=Zo\xEB M\xFCller\r\n",
         "Name=J\xFCrgen Gro\xDF\r\n|Name=Zo\xEB M\xFCller\r\n", "[Members]", lodz, mark + "[Members]"},
        // "É’" in Windows-1252 is C9 92, which reads as the UTF-8 letter "ɒ".
        {"both forms, a UTF-8 name whose Windows-1252 bytes spell another", joses, muller,
         "Name=JOS\xC3\x89\xE2\x80\x99S\r\n|Name=M\xFCller\r\n",
         "Name=JOS\xC3\x89\xE2\x80\x99S\r\n|Name=M\xC3\xBCller\r\n", mark + "[Members]", "Ann", mark + "[Members]"},
        {"Windows-1252, a name added whose Windows-1252 bytes spell another", jurgen, zoe,
         "Name=J\xFCrgen Gro\xDF\r\n|Name=Zo\xEB M\xFCller\r\n",
         "Name=J\xFCrgen Gro\xDF\r\n|Name=Zo\xEB M\xFCller\r\n", "[Members]", joses, mark + "[Members]"},
    };
    ASSERT_TRUE(store.EnsureFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const QList<QByteArray> names = c.names.split('|'), saved = c.savedNames.split('|');
        QByteArray bytes = "[Members]\r\nCount=2\r\n";
        for (int i = 0; i < 2; ++i)
            bytes += QByteArray("[") + char('1' + i) + "]\r\nID=" + char('1' + i) + "\r\n" + names[i] +
                     "Email=e@x\r\nPhone=1\r\n";
        ASSERT_TRUE(test::WriteBytes(path, bytes));
        const QStringList two = {"1: " + c.first, "2: " + c.second};
        EXPECT_EQ(store.LoadMembersList(), two);
        SyndicateMember m = store.Member(2);
        m.phone = "2";
        ASSERT_EQ(store.SaveEditUser(2, m), MemberStore::Result::Stored);
        const QByteArray after = test::ReadBytes(path);
        EXPECT_TRUE(after.startsWith(c.afterEdit)) << after.toStdString();
        EXPECT_TRUE(after.contains(saved[0]) && after.contains(saved[1])) << after.toStdString();
        EXPECT_EQ(store.LoadMembersList(), two);
        SyndicateMember l = Form(c.added);
        ASSERT_EQ(store.SaveUser(l), MemberStore::Result::Stored);
        EXPECT_TRUE(test::ReadBytes(path).startsWith(c.afterAdd));
        const QStringList three = two + QStringList{"3: " + c.added};
        EXPECT_EQ(store.LoadMembersList(), three);
        QTextDocument report;
        WriteMembersReport(&report, store, ImageList{});
        EXPECT_EQ(store.LoadMembersList(), three);
    }
    EXPECT_TRUE(msgs.texts.isEmpty());
}

TEST_F(MemberStoreTest, FormChecksAndUnwritableFolder)
{
    MemberField focus = MemberField::None;
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Add, Form("Ann", "", "1"), &focus), "Please enter the members email address.");
    EXPECT_EQ(focus, MemberField::Email);
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Add, Form("Ann", "e", ""), &focus), "Please enter the members phone number.");
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Edit, Form("  "), &focus), "Please enter the members name.");
    // A name of blanks only is refused on Add as on Edit (the rewrite would drop it).
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Add, Form("  "), &focus), "Please enter the members name.");
    EXPECT_EQ(focus, MemberField::Name);
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Delete, Form("", "", ""), &focus), "");
    EXPECT_EQ(focus, MemberField::None);

    // A file where the folder should be: nothing can be stored, and the user is told.
    const QString blocked = test::MakeTempDir("blocked");
    ASSERT_TRUE(test::WriteBytes(blocked + "/Settings", "file"));
    MemberStore bad(blocked + "/Settings/Syndicates/Members.ini");
    test::ScriptedMessages msgs;
    SyndicateMember f = Form("Ann");
    EXPECT_EQ(bad.SaveUser(f), MemberStore::Result::Failed);
    ASSERT_EQ(msgs.texts.size(), 1);
    EXPECT_TRUE(msgs.texts.first().startsWith("The syndicate members could not be saved in "));
}

TEST_F(MemberStoreTest, AnyNameIsKeptAndOlderAnsiFilesReadAsBefore)
{
    test::ScriptedMessages msgs;
    const QStringList names = {QString::fromUtf8("Łukasz Żółw"), QString::fromUtf8("Αλέξανδρος Παπαδόπουλος"),
                               QString::fromUtf8("王小明"), QString::fromUtf8("Zoë Müller")};
    addAll(names);
    SyndicateMember blank = Form("   ");
    EXPECT_EQ(store.SaveUser(blank), MemberStore::Result::Cancelled);
    QStringList stored;
    for (const SyndicateMember& m : store.Members())
        stored << m.name;
    EXPECT_EQ(stored, names);
    // Letters Windows-1252 cannot hold make the store UTF-8 behind a mark.
    EXPECT_TRUE(test::ReadBytes(path).startsWith("\xEF\xBB\xBF[Members]\r\n"));
    EXPECT_TRUE(test::ReadBytes(path).contains(QString("Name=" + names[2] + "\r\n").toUtf8()));
    // Edit and delete keep every other name as it was.
    SyndicateMember greek = store.Member(2);
    greek.phone = "30 210";
    ASSERT_EQ(store.SaveEditUser(2, greek), MemberStore::Result::Stored);
    msgs.setAnswer(platform::MsgResult::Yes);
    ASSERT_EQ(store.DeleteUser(1, "1: x"), MemberStore::Result::Stored);
    EXPECT_EQ(store.LoadMembersList(), (QStringList{"1: " + names[1], "2: " + names[2], "3: " + names[3]}));
    EXPECT_EQ(store.Member(1).phone, "30 210");
    EXPECT_TRUE(msgs.texts.size() == 1);   // the question only

    // A file written in the Windows code page reads as it always did, and stays in it.
    ASSERT_TRUE(test::WriteBytes(path, "[Members]\r\nCount=1\r\n[1]\r\nID=1\r\nName=Zo\xEB M\xFCller\r\nEmail=e@x\r\n"));
    EXPECT_EQ(store.LoadMembersList(), QStringList{"1: " + names[3]});
    ASSERT_TRUE(store.ResetMemberCount());
    EXPECT_TRUE(test::ReadBytes(path).contains("Name=Zo\xEB M\xFCller\r\n"));
    EXPECT_EQ(store.Member(1).name, names[3]);
}

// Stores saved by other editors. Behind a UTF-8 mark the file reads as without
// it, and a save and a delete keep every member and the mark; a file saved as
// UTF-16 is never written into, and each action says why, once.
TEST_F(MemberStoreTest, AMarkIsKeptAndAUtf16FileIsLeftAsItIs)
{
    const QString zoe = QString::fromUtf8("Zo\xC3\xAB");
    const QString text = "[Members]\r\nCount=3\r\n" + MemberBlock(1, "Ann") + MemberBlock(2, "Bob") + MemberBlock(3, zoe);
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    ASSERT_TRUE(store.EnsureFolder());
    // Every action on the store, with what it gave and the messages it showed.
    struct Run {
        QStringList listed;
        MemberStore::Result saved, edited, deleted;
        QList<QStringList> said;   // per action
        QByteArray after;
    };
    const auto run = [&](const QByteArray& bytes) {
        EXPECT_TRUE(test::WriteBytes(path, bytes));
        test::ScriptedMessages msgs(platform::MsgResult::Yes);
        Run r;
        const auto said = [&] { r.said << std::exchange(msgs.texts, {}); };
        r.listed = store.LoadMembersList();
        said();
        SyndicateMember f = Form("Dee");
        r.saved = store.SaveUser(f);
        said();
        SyndicateMember bob = Form("Bob", "bob@x");
        r.edited = store.SaveEditUser(2, bob);
        said();
        r.deleted = store.DeleteUser(1, "1: Ann");
        said();
        QTextDocument report;
        WriteMembersReport(&report, store, ImageList{});
        said();
        r.after = test::ReadBytes(path);
        return r;
    };
    const Run plain = run(text.toUtf8());
    ASSERT_EQ(plain.listed, (QStringList{"1: Ann", "2: Bob", "3: " + zoe}));
    ASSERT_EQ(plain.deleted, MemberStore::Result::Stored);
    ASSERT_EQ(plain.after, ("[Members]\r\nCount=3\r\n" + MemberBlock(1, "Bob", "bob@x") + MemberBlock(2, zoe) +
                            MemberBlock(3, "Dee")).toUtf8());

    const struct {
        const char* what;
        QByteArray bytes;
        TextForm form;
    } cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + text.toUtf8(), TextForm::Utf8Marked},
        {"UTF-16", "\xFF\xFE" + utf16, TextForm::Utf16},
        {"UTF-16 without a mark", utf16, TextForm::NulBytes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Run got = run(c.bytes);
        if (IsText(c.form)) {
            EXPECT_EQ(got.listed, plain.listed);
            EXPECT_EQ(got.said, plain.said);
            EXPECT_EQ(got.after, "\xEF\xBB\xBF" + plain.after);
            continue;
        }
        EXPECT_EQ(got.after, c.bytes);
        EXPECT_EQ(got.listed, QStringList());
        for (MemberStore::Result r : {got.saved, got.edited, got.deleted})
            EXPECT_EQ(r, MemberStore::Result::Failed);
        const QStringList once{NotPlainTextText("syndicate members file", path, c.form)};
        EXPECT_EQ(got.said, QList<QStringList>(5, once));
    }
}

// The store's bytes when they are one whole store (every member complete, the
// count matching, in the compact layout); "" otherwise.
QString WholeStore(const QByteArray& bytes)
{
    const QStringList lines = QString::fromUtf8(bytes).split("\r\n");
    if (lines.size() < 3 || lines[0] != "[Members]" || !lines[1].startsWith("Count=") || !lines.last().isEmpty())
        return {};
    const int count = lines[1].mid(6).toInt();
    if (lines.size() != 3 + count * 12)
        return {};
    const char* keys[] = {"ID=", "Name=", "Email=", "Phone=", "Address=", "Street=", "City=", "Zip=",
                          "Status=", "Pool=", "Admin="};
    for (int m = 0; m < count; ++m) {
        if (lines[2 + m * 12] != QString("[%1]").arg(m + 1) || lines[3 + m * 12] != QString("ID=%1").arg(m + 1))
            return {};
        for (int k = 0; k < 11; ++k)
            if (!lines[3 + m * 12 + k].startsWith(QLatin1String(keys[k])))
                return {};
    }
    return QString::number(count);
}

TEST_F(MemberStoreTest, KilledAddsLeaveWholeStores)
{
    test::ScriptedMessages msgs;
    QElapsedTimer timer;
    timer.start();
    addAll({"Ann", "Bob", "Cid"});
    // Kills land anywhere in the first few saves, however long a save takes here.
    const int maxDelayUs = int(std::clamp<qint64>(timer.nsecsElapsed() / 1000, 20000, 500000));
    QString last = "3";
    const int grown = test::KillAtRandomDuringSaves(
        30,
        [&](int round) {
            SyndicateMember f = Form(QString::fromUtf8("Member %1 Żółw %2").arg(round).arg(::getpid()));
            store.SaveUser(f);
        },
        [&](int kill) {
            const QString count = WholeStore(test::ReadBytes(path));
            if (count.isEmpty()) {
                ADD_FAILURE() << "kill " << kill << ":\n" << test::ReadBytes(path).toStdString();
                return false;
            }
            const bool changed = count != last;
            last = count;
            return changed;
        },
        maxDelayUs);
    EXPECT_GT(grown, 0);   // the children did add members
}

TEST_F(MemberStoreTest, ANearlyFullDiskKeepsTheStoreAsItWas)
{
    test::SmallFileSystem fs(256);
    if (!fs.mounted())
        GTEST_SKIP() << fs.skipReason().toStdString();
    MemberStore small(fs.path() + "/Members.ini");
    test::ScriptedMessages msgs;
    // A store a little under one 4 KB page: room for a few more bytes in its page, not for a member.
    for (int i = 1; QFileInfo(small.path()).size() < 4096 - 250; ++i) {
        SyndicateMember f = Form(QString("Member %1").arg(i));
        ASSERT_EQ(small.SaveUser(f), MemberStore::Result::Stored);
    }
    SyndicateMember first = small.Member(1);
    first.address = QString(int(4096 - 30 - QFileInfo(small.path()).size()), 'a');
    ASSERT_EQ(small.SaveEditUser(1, first), MemberStore::Result::Stored);
    ASSERT_EQ(QFileInfo(small.path()).size(), 4096 - 30);
    const QByteArray before = test::ReadBytes(small.path());
    const QStringList listed = small.LoadMembersList();
    ASSERT_TRUE(fs.fill());
    // One free page: a replacement of the same size fits, a larger one does not.
    QFile filler(fs.path() + "/filler");
    ASSERT_TRUE(filler.resize((filler.size() - 1) / 4096 * 4096));

    SyndicateMember f = Form("Dee");
    EXPECT_EQ(small.SaveUser(f), MemberStore::Result::Failed);
    EXPECT_EQ(test::ReadBytes(small.path()), before);
    EXPECT_EQ(msgs.texts.size(), 1);
    EXPECT_EQ(small.LoadMembersList(), listed);
}

} // namespace
} // namespace ixo
