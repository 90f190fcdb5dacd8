#pragma once
// The save report dialog FrmSave: drive, folder and file lists, the name box and
// "Save", writing ReportToSave's box as an RTF file.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ixo {

class FrmSave : public QDialog {
    Q_OBJECT
public:
    explicit FrmSave(QWidget* parent = nullptr);

    // The controls' state (tests drive the dialog through these).
    QString drive() const;              // drive list (a mount point)
    QString folder() const;             // folder shown by the folder and file lists
    void setDrive(const QString& drive);
    void setFolder(const QString& folder);
    QString nameText() const;
    void setNameText(const QString& text);
    QStringList fileEntries() const;    // the file list: *.rtf of the folder, any case
    void clickFile(const QString& name);

    // The Save command; returns true when the file was written and the dialog closed.
    bool Save();

private:
    void refreshFolders();
    void refreshFiles();
    QComboBox* drives_ = nullptr;
    QListWidget* folders_ = nullptr;
    QListWidget* files_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* path_ = nullptr;
    QString folder_;
};

// Shows the dialog (loading it when it is not open, else bringing it to the front).
FrmSave* ShowSaveDialog();
// The open dialog, or null.
FrmSave* SaveDialog();

} // namespace ixo
