#pragma once
// The splash window frmSplash: banner (its double-click is the debug gesture),
// notice, version, "Help", "Enter" and the close glyph.
#include <QDialog>

class QLabel;

namespace ixo {

class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget* parent = nullptr);

    // The load steps after creation; false when a write test failed (the
    // program ends). May enter at once when the SplashScreen choice is on.
    bool Load();

    void CmdEnter_Click();        // "Enter": the frame, then the splash closes
    void LabHelp_Click();         // the contact form
    void Picture2_DblClick();     // the debug gesture
    void NoticeClick();           // opens SplashLinkAddress
    int dblClickCount() const { return dblClickCount_; }
    QString versionText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* banner_ = nullptr;
    QLabel* version_ = nullptr;
    int dblClickCount_ = 0;
};

// The splash while it is loaded.
FrmSplash* frmSplash();

} // namespace ixo
