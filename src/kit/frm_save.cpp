/*
 * A save dialog kept as one live instance: g_dialog names the open one and is cleared when it
 * finishes, so the next ShowSaveDialog builds a fresh dialog. The constructor fills the drive list
 * from mounted volumes plus the home folder, restores the last drive and folders from Settings,
 * lists subfolders and .rtf files, and proposes a name for the report being saved. setFolder moves
 * folder_ only to an existing folder and rebuilds both lists. Save checks the name, asks before
 * replacing a listed file, writes ReportToSave's document as RTF, then stores drive and folder and
 * closes.
 */
#include "kit/frm_save.h"

#include "core/core_state.h"
#include "kit/frame_state.h"
#include "kit/frm_wheel.h"
#include "kit/save_report.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>

namespace ixo {
namespace {

// A QPointer, so it reads null once the dialog is deleted.
QPointer<FrmSave> g_dialog;

QString getS(const char* key)
{
    return platform::GetSetting(RegAppName, QStringLiteral("Settings"), QString::fromLatin1(key));
}

void putS(const char* key, const QString& v)
{
    platform::SaveSetting(RegAppName, QStringLiteral("Settings"), QString::fromLatin1(key), v);
}

} // namespace

FrmSave::FrmSave(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FrmSave"));
    setWindowTitle(QStringLiteral("Ixo Save File"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    // A closed dialog only waits for its deletion: the next show builds a new one.
    connect(this, &QDialog::finished, this, [this] {
        // Cleared only while it still names this dialog, so a newer dialog stored meanwhile is
        // kept.
        if (g_dialog == this)
            g_dialog = nullptr;
    });

    drives_ = new QComboBox(this);
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady())
            drives_->addItem(s.rootPath());
    // Home is added when no mount root equals it. It is selected before the currentTextChanged
    // connection exists, so this does not yet call setFolder.
    if (drives_->findText(QDir::homePath()) < 0)
        drives_->insertItem(0, QDir::homePath());
    drives_->setCurrentIndex(drives_->findText(QDir::homePath()));
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("LblFolder"));
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folders_ = new QListWidget(this);
    files_ = new QListWidget(this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("TxtName"));
    auto* save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("CmdSave"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(drives_, 0, 0);
    grid->addWidget(path_, 1, 0);
    grid->addWidget(folders_, 2, 0);
    grid->addWidget(files_, 0, 1, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Save file as"), this), 3, 0);
    grid->addWidget(name_, 4, 0, 1, 2);
    grid->addWidget(save, 5, 1, Qt::AlignRight);

    connect(drives_, &QComboBox::currentTextChanged, this, [this](const QString& d) { setFolder(d); });
    connect(folders_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // The ".." entry resolves through absoluteFilePath, and setFolder's absolutePath removes
        // the "..": "/home/u/.." becomes "/home".
        setFolder(QDir(folder_).absoluteFilePath(it->text()));
    });
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { name_->setText(it->text()); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });

    // Remembered drive, then folder lists.
    folder_ = QDir::homePath();
    // Order matters: the drive first (its root becomes the folder), then LastSaveDir, then
    // LastSaveFolder. Each later folder that exists replaces the earlier one, and setFolder
    // ignores missing ones.
    const QString drive = getS("LastSaveDrive");
    if (!drive.isEmpty())
        setDrive(drive);
    const QString dir = getS("LastSaveDir");
    if (!dir.isEmpty())
        setFolder(dir);
    const QString fileFolder = getS("LastSaveFolder");
    if (!fileFolder.isEmpty())
        setFolder(fileFolder);
    if (!QDir(folder_).exists())
        folder_ = QDir::homePath();
    // The lists are built again for whichever folder remained, the home fallback included.
    refreshFolders();
    refreshFiles();

    // Named after the report window being saved, not the one opened last.
    const QString title = ReportToSave ? ReportToSave->windowTitle() : ReportTitle;
    // Selected, so typing replaces the whole proposal.
    name_->setText(ProposedSaveName(CurrentGame.DrawName, title, LastWheelReport.tickets,
                                    LastWheelReport.pick, LastWheelReport.pool, QDate::currentDate()));
    name_->selectAll();
    resize(560, 320);
}

QString FrmSave::drive() const { return drives_->currentText(); }
QString FrmSave::folder() const { return folder_; }

void FrmSave::setDrive(const QString& drive)
{
    // A stored drive that is not mounted is added so it can be shown. The text change runs
    // setFolder through the connection, then setFolder runs again below.
    if (drives_->findText(drive) < 0)
        drives_->addItem(drive);
    drives_->setCurrentText(drive);
    setFolder(drive);
}

void FrmSave::setFolder(const QString& folder)
{
    // A missing folder leaves folder_ and both lists as they were.
    if (!QDir(folder).exists())
        return;
    folder_ = QDir(folder).absolutePath();
    refreshFolders();
    refreshFiles();
}

QString FrmSave::nameText() const { return name_->text(); }
void FrmSave::setNameText(const QString& text) { name_->setText(text); }

QStringList FrmSave::fileEntries() const
{
    QStringList out;
    for (int i = 0; i < files_->count(); ++i)
        out << files_->item(i)->text();
    return out;
}

void FrmSave::clickFile(const QString& name) { name_->setText(name); }

void FrmSave::refreshFolders()
{
    path_->setText(QDir::toNativeSeparators(folder_));
    folders_->clear();
    folders_->addItem(QStringLiteral(".."));
    for (const QString& d : QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        folders_->addItem(d);
}

void FrmSave::refreshFiles()
{
    files_->clear();
    QDir dir(folder_);
    // Sorted ignoring case and filtered by extension in any case, so "A.RTF" and "b.rtf" both
    // appear.
    for (const QString& f : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
            files_->addItem(f);
}

bool FrmSave::Save()
{
    // The raw text is tested before SaveFileName changes it.
    if (name_->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter a file name"));
        return false;
    }
    const QString name = SaveFileName(name_->text());
    // Matched against the listed entries, not the disk, so only a name shown in the file list
    // triggers the question.
    const QString existing = FindExistingName(fileEntries(), name);
    if (!existing.isEmpty()) {
        if (platform::MsgBox(QStringLiteral("File already exsists, do you wish to replace it?"),
                             platform::MsgButtons::YesNo) != platform::MsgResult::Yes) {
            // On "No", nothing is written and the name is reselected for editing.
            name_->setFocus();
            name_->selectAll();
            return false;
        }
    }
    const QString path = QDir(folder_).filePath(name);
    QString error;
    FrmWheel* source = ReportToSave.data();
    // The report window may have closed since its Save File; a null document is then passed.
    if (!SaveReportRtf(source ? source->box() : nullptr, path, &error)) {
        platform::MsgBox(QStringLiteral("The file could not be saved: ") + error, platform::MsgButtons::Ok,
                         platform::MsgIcon::Exclamation);
        return false;
    }
    // The old file under another letter case goes only once the new one is written.
    if (!existing.isEmpty() && existing != name)
        QFile::remove(QDir(folder_).filePath(existing));
    refreshFiles();
    platform::MsgBox(QStringLiteral("File Saved"));
    // Both folder keys get folder_; the report window's PDF proposal reads LastSaveFolder.
    putS("LastSaveDrive", drives_->currentText());
    putS("LastSaveDir", folder_);
    putS("LastSaveFolder", folder_);
    // Closing emits finished, which clears g_dialog, and WA_DeleteOnClose deletes the dialog.
    close();
    return true;
}

FrmSave* ShowSaveDialog()
{
    // An open dialog is reused and brought forward rather than duplicated.
    if (!g_dialog)
        g_dialog = new FrmSave;
    g_dialog->show();
    g_dialog->raise();
    g_dialog->activateWindow();
    return g_dialog;
}

FrmSave* SaveDialog() { return g_dialog; }

} // namespace ixo
