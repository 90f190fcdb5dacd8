#include "tools/member_store.h"

#include "core/file_access.h"
#include "core/ini.h"
#include "core/number_text.h"
#include "core/rich_text.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <cmath>

namespace ixo {
namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString kMembers = QStringLiteral("Members");
const QString kPurple = QString::number(115 + 115 * 65536);
const QString kNavy = QString::number(128 * 65536);
const QString kBlack = QStringLiteral("0");
constexpr int kMaxMembers = 32767;

// Keys of a member section in the order the rewrite writes them.
const char* const kKeys[] = {"ID", "Name", "Email", "Phone", "Address", "Street", "City", "Zip",
                             "Status", "Pool", "Admin"};

QString* Field(SyndicateMember& m, int i)
{
    QString* fields[] = {&m.id, &m.name, &m.email, &m.phone, &m.address, &m.street, &m.city, &m.zip,
                         &m.status, &m.pool, &m.admin};
    return fields[i];
}

QString NameKey(const QString& name)
{
    return name.trimmed().toLower();
}

SyndicateMember ReadMember(const IniSnapshot& ini, int section)
{
    SyndicateMember m;
    for (int i = 0; i < 11; ++i)
        *Field(m, i) = ini.value(QString::number(section), QLatin1String(kKeys[i]));
    return m;
}

int CountOf(const IniSnapshot& ini)
{
    const double v = Val(ini.value(kMembers, QStringLiteral("Count")));
    if (!std::isfinite(v) || v < 1)
        return 0;
    return int(std::min<double>(std::floor(v), kMaxMembers));
}

// Section number of another member with the same name (two characters or more); 0 when none.
int SameName(const MemberStore& store, const QString& name, int except)
{
    const QString key = NameKey(name);
    if (key.size() <= 1)
        return 0;
    const IniSnapshot ini = IniSnapshot::Load(store.path());
    const int count = CountOf(ini);
    for (int i = 1; i <= count; ++i)
        if (i != except && NameKey(ini.value(QString::number(i), QStringLiteral("Name"))) == key)
            return i;
    return 0;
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

QString PadString35(const QString& text)
{
    return text.left(35).leftJustified(35, QLatin1Char(' '));
}

QString CheckMemberForm(MemberFormMode mode, const SyndicateMember& form, MemberField* focus)
{
    auto fail = [focus](MemberField f, const char* text) {
        if (focus)
            *focus = f;
        return QString::fromLatin1(text);
    };
    if (focus)
        *focus = MemberField::None;
    if (mode == MemberFormMode::Delete)
        return QString();
    // A name of blanks only would be dropped by the next rewrite: for an edit that loses the member.
    if (form.name.isEmpty() || (mode == MemberFormMode::Edit && form.name.trimmed().isEmpty()))
        return fail(MemberField::Name, "Please enter the members name.");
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
    return QDir().mkpath(folder);
}

int MemberStore::Count() const
{
    EnsureFolder();
    const double v = Val(ReadIni(kMembers, QStringLiteral("Count"), QStringLiteral("0"), path_));
    if (!std::isfinite(v) || v < 1)
        return 0;
    return int(std::min<double>(std::floor(v), kMaxMembers));
}

QList<SyndicateMember> MemberStore::Members() const
{
    QList<SyndicateMember> out;
    const IniSnapshot ini = IniSnapshot::Load(path_);
    const int count = CountOf(ini);
    for (int i = 1; i <= count; ++i) {
        if (ini.value(QString::number(i), QStringLiteral("Name")).trimmed().isEmpty())
            continue;
        out << ReadMember(ini, i);
    }
    return out;
}

SyndicateMember MemberStore::Member(int section) const
{
    return ReadMember(IniSnapshot::Load(path_), section);
}

QStringList MemberStore::LoadMembersList() const
{
    Count();   // a missing file starts as an empty store
    const IniSnapshot ini = IniSnapshot::Load(path_);
    const int count = CountOf(ini);
    QStringList items;
    for (int i = 1; i <= count; ++i) {
        const QString s = QString::number(i);
        const QString name = ini.value(s, QStringLiteral("Name"));
        if (!name.trimmed().isEmpty())
            items << ini.value(s, QStringLiteral("ID")) + QStringLiteral(": ") + name;
    }
    return items;
}

bool MemberStore::writeKey(int section, const QString& key, const QString& value) const
{
    return WriteIni(QString::number(section), key, value, path_);
}

void MemberStore::reportFailure() const
{
    platform::MsgBox(QStringLiteral("The syndicate members could not be saved in ") + QDir::toNativeSeparators(path_),
                     platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

MemberStore::Result MemberStore::SaveUser(SyndicateMember& form)
{
    if (!EnsureFolder()) {
        reportFailure();
        return Result::Failed;
    }
    const int count = Count();
    if (SameName(*this, form.name, 0)) {
        ReportDuplicate(form.name);
        return Result::Duplicate;
    }
    for (QString* f : {&form.name, &form.email, &form.phone, &form.address, &form.street, &form.city, &form.zip})
        *f = PadString35(*f);
    const int n = count + 1;
    bool ok = WriteIni(kMembers, QStringLiteral("Count"), QString::number(n), path_);
    ok = ok && writeKey(n, QStringLiteral("ID"), QString::number(n));
    const std::pair<const char*, QString> values[] = {
        {"Name", form.name},   {"Email", form.email}, {"Phone", form.phone},   {"Address", form.address},
        {"Street", form.street}, {"City", form.city}, {"Zip", form.zip},       {"Admin", form.admin},
        {"Status", form.status}};
    for (const auto& [key, value] : values)
        ok = ok && writeKey(n, QLatin1String(key), value);
    if (!ok || !ResetMemberCount()) {
        reportFailure();
        return Result::Failed;
    }
    return Result::Stored;
}

MemberStore::Result MemberStore::SaveEditUser(int section, const SyndicateMember& form)
{
    if (section < 1 || section > Count() || Member(section).name.trimmed().isEmpty())
        return Result::Cancelled;
    if (SameName(*this, form.name, section)) {
        ReportDuplicate(form.name);
        return Result::Duplicate;
    }
    bool ok = true;
    const std::pair<const char*, QString> values[] = {
        {"Name", form.name},     {"Email", form.email}, {"Phone", form.phone}, {"Address", form.address},
        {"Street", form.street}, {"City", form.city},   {"Zip", form.zip},     {"Admin", form.admin},
        {"Status", form.status}};
    for (const auto& [key, value] : values)
        ok = ok && writeKey(section, QLatin1String(key), value);
    if (!ok || !ResetMemberCount()) {
        reportFailure();
        return Result::Failed;
    }
    return Result::Stored;
}

MemberStore::Result MemberStore::DeleteUser(int section, const QString& item)
{
    if (section < 1 || section > Count())
        return Result::Cancelled;
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to remove the member ") + item,
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Delete Syndicate Member")) != platform::MsgResult::Yes) {
        platform::MsgBox(QStringLiteral("No changes have been made"), platform::MsgButtons::Ok,
                         platform::MsgIcon::None, QStringLiteral("Cancelled"));
        return Result::Cancelled;
    }
    bool ok = true;
    for (const char* key : {"ID", "Name", "Email", "Phone", "Address", "Street", "City", "Zip", "Admin", "Status", "Pool"})
        ok = ok && writeKey(section, QLatin1String(key), QString(""));
    if (!ok || !ResetMemberCount()) {
        reportFailure();
        return Result::Failed;
    }
    return Result::Stored;
}

bool MemberStore::ResetMemberCount() const
{
    if (!EnsureFolder())
        return false;
    const QList<SyndicateMember> members = Members();
    QStringList lines;
    lines << QStringLiteral("[Members]") << QStringLiteral("Count=") + QString::number(members.size());
    int n = 0;
    for (SyndicateMember m : members) {
        ++n;
        m.id = QString::number(n);
        lines << QStringLiteral("[%1]").arg(n);
        for (int i = 0; i < 11; ++i)
            lines << QLatin1String(kKeys[i]) + QLatin1Char('=') + Field(m, i)->trimmed();
    }
    return WriteTextLines(path_, lines);
}

int MemberSectionOfItem(const QString& item)
{
    const qsizetype colon = item.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return 0;
    bool ok = false;
    const int n = item.left(colon).trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 0;
}

void WriteMembersReport(QTextDocument* box, const MemberStore& store, const ImageList& tools)
{
    ClearBox(box);
    store.Count();
    if (!store.ResetMemberCount())
        platform::MsgBox(QStringLiteral("The syndicate members could not be saved in ") +
                             QDir::toNativeSeparators(store.path()),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    const QList<SyndicateMember> members = store.Members();
    auto put = [box](const QString& colour, int indent, const QString& text, int size) {
        AddText(box, GetTextLength(box), colour, -1, indent, text, size);
    };
    if (members.isEmpty()) {
        QString breaks;
        for (int i = 0; i < 24; ++i)
            breaks += CRLF;
        put(kPurple, 300, breaks, 4);
        put(kBlack, 2100, QStringLiteral("Use the Add Members button "), 10);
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
