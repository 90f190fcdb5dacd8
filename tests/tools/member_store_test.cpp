#include "common/test_support.h"
#include "core/rich_text.h"
#include "tools/member_store.h"

#include <QDir>
#include <QFile>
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

TEST_F(MemberStoreTest, FormChecksAndUnwritableFolder)
{
    MemberField focus = MemberField::None;
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Add, Form("Ann", "", "1"), &focus), "Please enter the members email address.");
    EXPECT_EQ(focus, MemberField::Email);
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Add, Form("Ann", "e", ""), &focus), "Please enter the members phone number.");
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Edit, Form("  "), &focus), "Please enter the members name.");
    EXPECT_EQ(CheckMemberForm(MemberFormMode::Add, Form("  "), &focus), "");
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

} // namespace
} // namespace ixo
