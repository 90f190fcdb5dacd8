#pragma once
// The draw file window: lists the draw files by game, shows the summary and the
// settings of the selected one, and makes it the active draw file. Wiring only;
// the rules live in manager/draw_files.h and manager/draw_settings.h.
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "manager/draw_files.h"
#include "manager/draw_settings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTextEdit;
class QListWidgetItem;

namespace ixo::manager {

class DataBaseWindow : public QWidget {
    Q_OBJECT
public:
    explicit DataBaseWindow(QWidget* parent = nullptr);
    ~DataBaseWindow() override;

    // Lists the files again and selects the active draw file's line.
    void LoadDraws();
    // Lists the files again keeping the selected line (the active one when the
    // selected file is gone); an edit in progress is left alone.
    void ListAgain();
    // The file name of the selected line ("" when none).
    QString SelectedFileName() const;
    // Selects the line of fileName; false when it is not listed.
    bool SelectFile(const QString& fileName);
    // Load Draw: makes the selected file the active one (asks first when confirm).
    // True when the active draw file was switched.
    bool LoadDraw(bool confirm = true);
    void DeleteDraw();
    void ViewFile();
    void ViewFolder();
    void VisitSite();
    void MoreDraws();
    // Edit Settings / Save.
    void EditOrSave();
    bool Editing() const { return editing_; }
    // Shows "My Custom Draws" (true) or "Default Draws".
    void ShowCustomDraws(bool custom);

    // For tests and the save: the panel's values as a form.
    DrawSettingsForm PanelForm() const;
    const DrawSettingsForm& LoadedForm() const { return form_; }
    QListWidget* list() const { return list_; }
    QTextEdit* summary() const { return summary_; }
    QStackedWidget* pages() const { return pages_; }
    QLineEdit* nameEdit() const { return name_; }
    QComboBox* pickBox() const { return pick_; }
    QComboBox* poolBox() const { return pool_; }
    QLabel* noteLabel() const { return note_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void fillActiveLabels();
    void refreshList();
    void onSelection();
    void fillPanel(const DrawSettingsForm& form);
    void showPrizeRows();
    void endEdit();
    void activeGameSaved(const QString& fileName);
    QString folder() const;

    std::vector<DrawFileEntry> entries_;
    DrawSettingsForm form_;
    bool editing_ = false;
    bool custom_ = false;
    bool switched_ = false;
    bool filling_ = false;
    bool shownThisEvent_ = false;   // the selection already showed the entry in this event

    QComboBox* kind_ = nullptr;
    QListWidget* list_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QTextEdit* summary_ = nullptr;
    QScrollArea* formPage_ = nullptr;
    QGroupBox* panel_ = nullptr;
    std::array<QLabel*, 3> active_{};
    QLabel* note_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QLineEdit *name_ = nullptr, *regionName_ = nullptr, *bb1Name_ = nullptr, *bb2Name_ = nullptr,
              *odds_ = nullptr, *website_ = nullptr;
    QComboBox *pick_ = nullptr, *pool_ = nullptr, *dateFormat_ = nullptr, *country_ = nullptr,
              *bonusBalls_ = nullptr, *bb1Pool_ = nullptr, *bb2Pool_ = nullptr, *compatible_ = nullptr;
    QCheckBox* separatePool_ = nullptr;
    QLabel *idLabel_ = nullptr, *totalLabel_ = nullptr, *lastLabel_ = nullptr;
    std::array<QCheckBox*, 13> chkMB_{}, chkBB1_{}, chkBB2_{};
    std::array<QLabel*, 13> hitLabels_{};
    std::array<QLabel*, 3> columnLabels_{};
    QGridLayout* prizeGrid_ = nullptr;
};

// The open draw file window, or null.
DataBaseWindow* OpenDataBaseWindow();

} // namespace ixo::manager
