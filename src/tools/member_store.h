#pragma once
// Syndicate member store: the members of a syndicate in one INI file
// ("[Members]" Count, then one numbered section per member), with add, edit,
// delete and the compacting rewrite that renumbers the members 1..N. The file
// is read and written by the text rule (core/text_files.h), keeping its form
// and its marks, always whole: every change builds the new store in memory and
// replaces the file once. A file saved as UTF-16
// or the like is read as no members and never written into, and each action
// on it says so.
#include <QString>
#include <QStringList>
#include <QList>

class QTextDocument;

namespace ixo {

class ImageList;

struct SyndicateMember {
    QString id, name, email, phone, address, street, city, zip, status, pool, admin;
};

// The member form's modes, as its title shows them.
enum class MemberFormMode { Add, Edit, Delete };
QString MemberFormTitle(MemberFormMode mode);

// The first 35 characters of text, padded with blanks to exactly 35 (counted
// as a reader counts them: no character is cut apart).
QString PadString35(const QString& text);

// The save action's checks of the form; an empty text when it passes, else the
// message to show. The delete mode uses no field and checks none.
enum class MemberField { None, Name, Email, Phone };
QString CheckMemberForm(MemberFormMode mode, const SyndicateMember& form, MemberField* focus = nullptr);

class MemberStore {
public:
    explicit MemberStore(QString path);
    const QString& path() const { return path_; }

    // Creates the file's folder when it is missing; false when that fails.
    bool EnsureFolder() const;
    // Members as the file counts them ("[Members]" Count); 0 for a count that is
    // missing or no number. A missing file is created as an empty store.
    int Count() const;
    // Every section 1..Count with a name, in file order.
    QList<SyndicateMember> Members() const;
    SyndicateMember Member(int section) const;
    // List items "ID: Name" of the members with a name.
    QStringList LoadMembersList() const;

    enum class Result { Stored, Duplicate, Cancelled, Failed };
    // Adds the form as a new member; the form's text fields become their
    // 35-character padded texts. A name another member has (ignoring case and
    // surrounding blanks, names of two characters or more) is refused; a name of
    // blanks only is not stored (Cancelled).
    Result SaveUser(SyndicateMember& form);
    // Stores the form into member `section` (the one loaded into the form).
    Result SaveEditUser(int section, const SyndicateMember& form);
    // Asks, then removes member `section`; `item` is the list text shown in the question.
    Result DeleteUser(int section, const QString& item);
    // Rewrites the file whole: members with a name, numbered 1..N, values trimmed.
    bool ResetMemberCount() const;

private:
    // Replaces the file with the compacted store of these sections.
    bool write(const QList<SyndicateMember>& sections) const;
    void reportFailure() const;
    QString path_;
};

// The section number an item of the members list names ("2: Ann" gives 2); 0 when none.
int MemberSectionOfItem(const QString& item);

// The members report: rewrites the store, then writes the heading and one block
// per member (name, phone, e-mail), or the invitation to add members with tool
// picture 7 of `tools` when there are none.
void WriteMembersReport(QTextDocument* box, const MemberStore& store, const ImageList& tools);

} // namespace ixo
