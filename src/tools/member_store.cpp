/*
 * Keeps syndicate members in one INI-style text file and rewrites that file whole on every change.
 * MemberFile parses the file into lower-cased section and key maps and records its encoding,
 * leading marks and line ends. Each MemberStore action loads the file anew, builds the complete
 * list of sections in memory and hands it to write, which drops nameless sections through Compact,
 * renumbers the rest and encodes them with MemberFileBytes in the old file's form. MemberStore
 * holds only its path, so nothing read is kept between calls. Refusals and failures are shown in
 * platform message boxes, and WriteMembersReport turns the compacted store into rich text.
 */
#include "tools/member_store.h"

#include "core/file_access.h"
#include "core/line_ends.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "core/text_files.h"
#include "core/text_routines.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextDocument>
#include <cmath>

namespace ixo {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kMembers = QStringLiteral("Members");
// Colour values are passed as decimal text to AddText.
const QString kPurple = QString::number(115 + 115 * 65536);
const QString kNavy = QString::number(128 * 65536);
const QString kBlack = QStringLiteral("0");
// Upper bound for the stored Count, so a huge or hand-edited count cannot make the section loops
// run past an int-sized range.
constexpr int kMaxMembers = 32767;

// Keys of a member section in the order the rewrite writes them.
const char* const kKeys[] = {"ID", "Name", "Email", "Phone", "Address", "Street", "City", "Zip",
                             "Status", "Pool", "Admin"};

// Maps index 0..10 to the member field with the same position in kKeys, so member() and
// MemberFileBytes can walk the keys and fields together; i must stay in 0..10.
QString* Field(SyndicateMember& m, int i)
{
    QString* fields[] = {&m.id, &m.name, &m.email, &m.phone, &m.address, &m.street, &m.city, &m.zip,
                         &m.status, &m.pool, &m.admin};
    return fields[i];
}

// Names compare after trimming and lower-casing, so "Ann " and "ann" are the same name.
QString NameKey(const QString& name)
{
    return name.trimmed().toLower();
}

// The store's file as it was read, by the text rule; a file saved as UTF-16
// or the like reads as no members.
// Sections and keys follow the INI rules: names match without case, the first
// match wins, values are trimmed and lose one pair of enclosing quotes.
class MemberFile {
public:
    // A file that cannot be opened yields exists() false and no values; a file that opens but
    // fails the text check yields exists() true and no values, and so a count of 0.
    static MemberFile Load(const QString& path)
    {
        MemberFile f;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return f;
        f.exists_ = true;
        if (OpenTextFile(file, nullptr, &f.marks_)) {
            const QByteArray bytes = file.readAll();
            // The encoding and marks are kept so the rewrite can write the file back in the same
            // form.
            f.encoding_ = TextEncodingOf(f.marks_, bytes);
            f.parse(DecodeText(bytes));
        }
        return f;
    }
    bool exists() const { return exists_; }
    // The form the file is written back in, and the marks it starts with.
    TextEncoding encoding() const { return encoding_; }
    const QByteArray& marks() const { return marks_; }
    // The line end the file uses, and whether its last line has one.
    LineEnd lineEnd() const { return lineEnd_; }
    bool lastLineEnded() const { return lastLineEnded_; }
    QString value(const QString& section, const QString& key) const
    {
        return values_.value(section.trimmed().toLower()).value(key.trimmed().toLower());
    }
    int count() const
    {
        // Example: "3.7" gives 3, "0" or "-2" give 0, and anything above 32767 is capped there.
        const double v = Val(value(kMembers, QStringLiteral("Count")));
        if (!std::isfinite(v) || v < 1)
            return 0;
        return int(std::min<double>(std::floor(v), kMaxMembers));
    }
    SyndicateMember member(int section) const
    {
        SyndicateMember m;
        for (int i = 0; i < 11; ++i)
            *Field(m, i) = value(QString::number(section), QLatin1String(kKeys[i]));
        return m;
    }
    // Sections 1..Count as stored, nameless ones included.
    QList<SyndicateMember> sections() const
    {
        QList<SyndicateMember> out;
        // count() is re-evaluated on each pass, but it only reads the parsed values and does not
        // change inside the loop.
        for (int i = 1; i <= count(); ++i)
            out << member(i);
        return out;
    }

private:
    void parse(const QString& text)
    {
        QSet<QString> seenSections;
        QHash<QString, QString>* current = nullptr;
        QList<LineEnd> ends;
        const QStringList lines = SplitTextLines(text, &ends);
        lineEnd_ = UsualLineEnd(ends);
        // A file with no lines at all counts as ending with a line end, so a new file gets a final
        // line end.
        lastLineEnded_ = ends.isEmpty() || ends.back() != LineEnd::None;
        for (const QString& whole : lines) {
            const QStringView line = QStringView(whole).trimmed();
            if (line.isEmpty())
                continue;
            if (line.front() == u'[') {
                const qsizetype close = line.indexOf(u']');
                // Without a closing bracket the rest of the line becomes the name; with one, close
                // - 1 is the length between the brackets, e.g. "[ 2 ]" gives "2".
                const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString().toLower();
                // Keys of a repeated section are not seen (the first section wins).
                current = seenSections.contains(name) ? nullptr : &values_[name];
                seenSections.insert(name);
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            // Lines before the first section, inside a repeated section, without '=' or starting
            // with '=' carry no key and are skipped.
            if (!current || eq <= 0)
                continue;
            const QString key = line.left(eq).trimmed().toString().toLower();
            QString value = line.mid(eq + 1).trimmed().toString();
            // Only one pair of quotes is removed: "\"\"x\"\"" becomes "\"x\"".
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            // A repeated key keeps its first value.
            if (!current->contains(key))
                current->insert(key, value);
        }
    }

    bool exists_ = false;
    TextEncoding encoding_ = TextEncoding::Ansi;
    QByteArray marks_;
    LineEnd lineEnd_ = LineEnd::CrLf;
    bool lastLineEnded_ = true;
    QHash<QString, QHash<QString, QString>> values_;
};

// The named members of the stored sections, numbered 1..N, values trimmed.
QList<SyndicateMember> Compact(const QList<SyndicateMember>& sections)
{
    QList<SyndicateMember> out;
    // Each member is taken by value so its fields can be cleaned without touching the input list.
    for (SyndicateMember m : sections) {
        if (m.name.trimmed().isEmpty())
            continue;
        for (int i = 0; i < 11; ++i) {
            QString& v = *Field(m, i);
            // Line breaks become spaces because a value must stay on its one INI line.
            v.replace(QLatin1Char('\r'), QLatin1Char(' '));
            v.replace(QLatin1Char('\n'), QLatin1Char(' '));
            v = v.trimmed();
        }
        // The ID is the member's new position, so sections named "A", "", "B" come out as A with
        // ID 1 and B with ID 2.
        m.id = QString::number(out.size() + 1);
        out << m;
    }
    return out;
}

// The whole store in its one layout: "[Members]" Count, then each member's
// section with its eleven keys; in the form, marks and line ends of the file
// it replaces (Windows-1252 while every letter fits, and CR LF, for a new one).
QByteArray MemberFileBytes(const QList<SyndicateMember>& members, const MemberFile& old)
{
    // The output has 2 + 12 lines per member: a section header followed by the eleven keys.
    QStringList lines{QStringLiteral("[Members]"), QStringLiteral("Count=") + QString::number(members.size())};
    int n = 0;
    for (SyndicateMember m : members) {
        lines << QStringLiteral("[%1]").arg(++n);
        for (int i = 0; i < 11; ++i)
            lines << QLatin1String(kKeys[i]) + QLatin1Char('=') + *Field(m, i);
    }
    QList<LineEnd> ends(lines.size(), old.lineEnd());
    // The old file's missing final line end is kept; a missing old file loads as ended, so a new
    // store ends its last line.
    if (!old.lastLineEnded())
        ends.back() = LineEnd::None;
    return EncodeFileText(JoinTextLines(lines, ends, old.lineEnd()), old.encoding(), old.marks());
}

// Section number of another member with the same name (two characters or more); 0 when none.
int SameName(const MemberFile& file, const QString& name, int except)
{
    const QString key = NameKey(name);
    // A key of zero or one character never counts as a duplicate, so single-letter names may
    // repeat.
    if (key.size() <= 1)
        return 0;
    const int count = file.count();
    // except lets an edited member keep its own name; pass 0 to compare against every section.
    for (int i = 1; i <= count; ++i)
        if (i != except && NameKey(file.value(QString::number(i), QStringLiteral("Name"))) == key)
            return i;
    return 0;
}

// Says the store at path cannot be read when it is no plain text; true then.
bool ReportIfNotText(const QString& path)
{
    const TextForm form = TextFormOfFile(path);
    if (IsText(form))
        return false;
    platform::MsgBox(NotPlainTextText(QStringLiteral("syndicate members file"), QDir::toNativeSeparators(path), form),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    return true;
}

// Says why the store at path was not saved.
void ReportNotSaved(const QString& path)
{
    // When the file is not plain text, the not-text message replaces the general one, so only one
    // box is shown.
    if (!ReportIfNotText(path))
        platform::MsgBox(QStringLiteral("The syndicate members could not be saved in ") + QDir::toNativeSeparators(path),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void ReportDuplicate(const QString& name)
{
    platform::MsgBox(QStringLiteral("The member ") + name.trimmed() + QStringLiteral(" already exists") + CRLF +
                     QStringLiteral("Please choose another name"));
}

} // namespace

QString MemberFormTitle(MemberFormMode mode)
{
    switch (mode) {
    case MemberFormMode::Add: return QStringLiteral("Add Syndicate Member");
    case MemberFormMode::Edit: return QStringLiteral("Edit Syndicate Member");
    case MemberFormMode::Delete: break;
    }
    return QStringLiteral("Delete selected syndicate member");
}

// Example: "Ann" becomes "Ann" followed by 32 blanks; a 40-character text keeps its first 35.
QString PadString35(const QString& text)
{
    const QString cut = LeftCharacters(text, 35);
    return cut + QString(35 - CharacterCount(cut), QLatin1Char(' '));
}

QString CheckMemberForm(MemberFormMode mode, const SyndicateMember& form, MemberField* focus)
{
    auto fail = [focus](MemberField f, const char* text) {
        if (focus)
            *focus = f;
        return QString::fromLatin1(text);
    };
    // focus is reset first, so a caller sees None whenever the form passes.
    if (focus)
        *focus = MemberField::None;
    if (mode == MemberFormMode::Delete)
        return QString();
    // A name of blanks only would be dropped by the next rewrite.
    if (form.name.trimmed().isEmpty())
        return fail(MemberField::Name, "Please enter the members name.");
    // Email and phone are tested untrimmed, so a value of blanks only passes these two checks.
    if (form.email.isEmpty())
        return fail(MemberField::Email, "Please enter the members email address.");
    if (form.phone.isEmpty())
        return fail(MemberField::Phone, "Please enter the members phone number.");
    return QString();
}

MemberStore::MemberStore(QString path) : path_(std::move(path)) {}

bool MemberStore::EnsureFolder() const
{
    const QString folder = QFileInfo(path_).absolutePath();
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(folder);
}

int MemberStore::Count() const
{
    EnsureFolder();
    const MemberFile file = MemberFile::Load(path_);
    // The empty store is written but the count comes from the file loaded before, which reads as
    // 0.
    if (!file.exists())
        write({});   // a missing store starts empty
    return file.count();
}

QList<SyndicateMember> MemberStore::Members() const
{
    QList<SyndicateMember> out;
    for (const SyndicateMember& m : MemberFile::Load(path_).sections())
        if (!m.name.trimmed().isEmpty())
            out << m;
    return out;
}

SyndicateMember MemberStore::Member(int section) const
{
    return MemberFile::Load(path_).member(section);
}

QStringList MemberStore::LoadMembersList() const
{
    // The text check comes first so a non-text file gets its message and is not replaced by
    // Count's empty store.
    if (ReportIfNotText(path_))
        return {};
    Count();   // a missing file starts as an empty store
    const MemberFile file = MemberFile::Load(path_);
    QStringList items;
    // Items show the stored ID; after any rewrite that equals the section number, which
    // MemberSectionOfItem reads back out of the item.
    for (int i = 1; i <= file.count(); ++i) {
        const QString s = QString::number(i);
        const QString name = file.value(s, QStringLiteral("Name"));
        if (!name.trimmed().isEmpty())
            items << file.value(s, QStringLiteral("ID")) + QStringLiteral(": ") + name;
    }
    return items;
}

bool MemberStore::write(const QList<SyndicateMember>& sections) const
{
    // A file that is no text is never written into.
    const TextForm form = TextFormOfFile(path_);
    // The old file is loaded only to copy its encoding, marks and line ends; the content comes
    // entirely from sections.
    return IsText(form) && EnsureFolder() &&
           WriteWholeFile(path_, MemberFileBytes(Compact(sections), MemberFile::Load(path_)));
}

void MemberStore::reportFailure() const
{
    ReportNotSaved(path_);
}

MemberStore::Result MemberStore::SaveUser(SyndicateMember& form)
{
    // Checked before anything else so no folder is created and no message is shown for a blank
    // name.
    if (form.name.trimmed().isEmpty())
        return Result::Cancelled;   // the form check refuses it; the rewrite would drop it
    if (!EnsureFolder()) {
        reportFailure();
        return Result::Failed;
    }
    if (ReportIfNotText(path_))
        return Result::Failed;
    const MemberFile file = MemberFile::Load(path_);
    // The duplicate test runs on the unpadded name; padding first would not change the result
    // because NameKey trims.
    if (SameName(file, form.name, 0)) {
        ReportDuplicate(form.name);
        return Result::Duplicate;
    }
    // The caller's form keeps these padded texts; Compact trims the stored values again during
    // write.
    for (QString* f : {&form.name, &form.email, &form.phone, &form.address, &form.street, &form.city, &form.zip})
        *f = PadString35(*f);
    // The whole new store is built first and replaces the file once.
    QList<SyndicateMember> sections = file.sections();
    SyndicateMember added = form;
    // A new member starts with no pool value.
    added.pool.clear();
    sections << added;
    if (!write(sections)) {
        reportFailure();
        return Result::Failed;
    }
    return Result::Stored;
}

MemberStore::Result MemberStore::SaveEditUser(int section, const SyndicateMember& form)
{
    if (ReportIfNotText(path_))
        return Result::Failed;
    const MemberFile file = MemberFile::Load(path_);
    // Only an existing named member can be edited; out-of-range or nameless sections are Cancelled
    // with no message.
    if (section < 1 || section > file.count() || file.member(section).name.trimmed().isEmpty())
        return Result::Cancelled;
    if (SameName(file, form.name, section)) {
        ReportDuplicate(form.name);
        return Result::Duplicate;
    }
    QList<SyndicateMember> sections = file.sections();
    SyndicateMember& m = sections[section - 1];
    // ID and pool are not edited by the form, so they are carried over from the stored member.
    const QString id = m.id, pool = m.pool;
    m = form;
    m.id = id;
    m.pool = pool;
    if (!write(sections)) {
        reportFailure();
        return Result::Failed;
    }
    return Result::Stored;
}

MemberStore::Result MemberStore::DeleteUser(int section, const QString& item)
{
    if (ReportIfNotText(path_))
        return Result::Failed;
    // Count also creates a missing file, which then holds no sections, so the range test rejects
    // any section.
    if (section < 1 || section > Count())
        return Result::Cancelled;
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to remove the member ") + item,
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Delete Syndicate Member")) != platform::MsgResult::Yes) {
        platform::MsgBox(QStringLiteral("No changes have been made"), platform::MsgButtons::Ok,
                         platform::MsgIcon::None, QStringLiteral("Cancelled"));
        return Result::Cancelled;
    }
    // The file is read again after the question, because the user may take any time to answer.
    QList<SyndicateMember> sections = MemberFile::Load(path_).sections();
    // A blanked member has no name and Compact drops it, renumbering the rest: deleting section 2
    // of 3 makes the old third member section 2.
    if (section <= sections.size())
        sections[section - 1] = SyndicateMember{};
    if (!write(sections)) {
        reportFailure();
        return Result::Failed;
    }
    return Result::Stored;
}

bool MemberStore::ResetMemberCount() const
{
    // Rewriting the unchanged sections is enough to compact and renumber the file.
    return write(MemberFile::Load(path_).sections());
}

int MemberSectionOfItem(const QString& item)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    // A colon at position 0 or none at all gives 0, as do a non-number or a number below 1 before
    // it: "x: Ann" and "0: Ann" both give 0.
    if (colon <= 0)
        return 0;
    bool ok = false;
    const int n = item.left(colon).trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 0;
}

void WriteMembersReport(QTextDocument* box, const MemberStore& store, const ImageList& tools)
{
    ClearBox(box);
    // Count creates a missing store, so ResetMemberCount rewrites an existing file.
    store.Count();
    if (!store.ResetMemberCount())
        ReportNotSaved(store.path());
    const QList<SyndicateMember> members = store.Members();
    auto put = [box](const QString& colour, int indent, const QString& text, int size) {
        // Each piece is appended at the current end of the document, so pieces appear in call
        // order.
        AddText(box, GetTextLength(box), colour, -1, indent, text, size);
    };
    if (members.isEmpty()) {
        QString breaks;
        // The 24 small blank lines push the invitation down the box.
        for (int i = 0; i < 24; ++i)
            breaks += CRLF;
        put(kPurple, 300, breaks, 4);
        put(kBlack, 2100, QStringLiteral("Use the Add Members button "), 10);
        // The tool picture is inserted between the two halves of the sentence, where the button is
        // named.
        PasteImageListPicture(tools, 7, box);
        put(kBlack, 2100, QStringLiteral(" bottom right to start adding members.") + CRLF, 10);
        return;
    }
    put(kPurple, 300, CRLF, 6);
    put(kPurple, 300, QStringLiteral("Syndicate Members"), 10);
    put(kPurple, 300, CRLF + CRLF, 4);
    for (const SyndicateMember& m : members) {
        put(kPurple, 1400, CRLF, 6);
        put(kBlack, 1400, QStringLiteral("Name: \t"), 8);
        put(kNavy, 1400, m.name + CRLF, 8);
        put(kBlack, 1400, QStringLiteral("Phone: \t"), 8);
        put(kNavy, 1400, m.phone + CRLF, 8);
        put(kBlack, 1400, QStringLiteral("Email: \t"), 8);
        put(kNavy, 1400, m.email + CRLF, 8);
        put(kPurple, 1400, QString(109, QLatin1Char('_')), 6);
        put(kPurple, 1400, CRLF, 6);
    }
}

} // namespace ixo
