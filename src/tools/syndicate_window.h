#pragma once
// The syndicate manager window: six tabs, the members report and the member
// form. Wiring only: the store and the report are in member_store.
#include "core/rich_text.h"
#include "tools/member_store.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace ixo {

class ClickLabel;

class FrmSyndicate : public QWidget {
    Q_OBJECT
public:
    enum Tab { Status = 1, Numbers, History, Members, Managment, FormsAndInformation };

    // The store defaults to the data folder's member file.
    explicit FrmSyndicate(QWidget* parent = nullptr, const QString& membersPath = QString());

    void ChooseTab(Tab tab);          // a click on a tab label
    void ShowMembersReport();         // the Members tab with its report
    void OpenMemberForm(MemberFormMode mode);
    void SaveMemberForm();            // the save image of the member form
    void ChooseListedMember(int row); // a click on an entry of the members list

    Tab currentTab() const { return tab_; }
    QTextEdit* reportBox() const { return report_; }
    QFrame* memberForm() const { return form_; }
    QWidget* memberFormTitle() const { return formTitleStrip_; }        // drags the member form
    QFrame* syndicateForm() const { return synForm_; }                  // "Create a New Syndicate"
    QWidget* syndicateFormTitle() const { return synTitleStrip_; }
    QListWidget* membersList() const { return list_; }
    QLineEdit* field(MemberField which) const;
    QLineEdit* addressField(int i) const { return address_[size_t(i)]; }   // address, street, city, zip
    QCheckBox* adminBox() const { return admin_; }
    QCheckBox* activeBox() const { return active_; }
    const MemberStore& store() const { return store_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMembersPanel(QWidget* panel);
    void buildManagmentPanel(QWidget* panel);
    SyndicateMember formMember() const;
    void setFormMember(const SyndicateMember& m);
    void setPicture(ClickLabel* image, int number);

    MemberStore store_;
    ImageList tools_;
    Tab tab_ = Status;
    MemberFormMode mode_ = MemberFormMode::Add;
    int loadedSection_ = 0;

    QLabel* strip_ = nullptr;
    std::array<QLabel*, 7> tabLabels_{};
    std::array<QWidget*, 7> panels_{};
    QTextEdit* report_ = nullptr;
    QLabel* caption_ = nullptr;
    QFrame* form_ = nullptr;
    QWidget* formTitleStrip_ = nullptr;
    QLabel* formTitle_ = nullptr;
    ClickLabel* formClose_ = nullptr;
    ClickLabel* save_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* email_ = nullptr;
    QLineEdit* phone_ = nullptr;
    std::array<QLineEdit*, 4> address_{};
    QCheckBox* admin_ = nullptr;
    QCheckBox* active_ = nullptr;
    QListWidget* list_ = nullptr;
    QFrame* synForm_ = nullptr;
    QWidget* synTitleStrip_ = nullptr;
    ClickLabel* synClose_ = nullptr;
    QPoint dragOffset_;
};

} // namespace ixo
