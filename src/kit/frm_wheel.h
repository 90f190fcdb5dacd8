#pragma once
// The report window FrmWheel: a top-level window showing one rich-text report that
// the user prints, saves as RTF (through the save dialog) or copies.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include "kit/print_report.h"
#include "kit/report_commands.h"

class QLabel;
class QPrinter;
class QTextEdit;
class QTextDocument;

namespace ixo {

struct WheelReportData;

class FrmWheel : public QMainWindow {
    Q_OBJECT
public:
    // Caption from ReportTitle, placement from WLeft/WTop/WWidth/WHeight.
    explicit FrmWheel(QWidget* parent = nullptr);
    ~FrmWheel() override;

    QTextEdit* TxtReport() const { return txtReport_; }
    QTextDocument* box() const;          // TxtReport()->document()
    QStringList LstSorted;                // ticket lines for addToTxtBox

    // Hides the box (waiting label shows) or shows it again.
    void setBoxVisible(bool visible);
    // While a report is being written the window stays open; a close asked for
    // meanwhile happens when writing ends (setWriting(false)).
    void setWriting(bool writing);
    bool isWriting() const { return writing_; }
    // Writes the wheel report (ticket lines taken from data.LstSorted, or from
    // LstSorted when that is empty).
    void addToTxtBox(const WheelReportData& data);

    // Menu commands. Print returns false when nothing was printed; a printer may be
    // given (tests print to PDF), otherwise the default printer is used, or with
    // no printer installed the print dialog offers a PDF file.
    bool Print(QPrinter* printer = nullptr);
    QString ProposedPdfPath() const;      // file the print dialog proposes
    void SaveFile();                      // ReportToSave = this, shows FrmSave
    void CopyToClipboard();               // rich text (RTF, HTML) and plain text

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutBox();
    QTextEdit* txtReport_ = nullptr;
    QLabel* label1_ = nullptr;
    bool writing_ = false;
    bool closeRequested_ = false;
};

// The report window whose "Save File" ran last (null once it is closed).
extern QPointer<FrmWheel> ReportToSave;

// Steps 1-4 of opening a report window: ReportTitle = title, new window shown,
// box emptied (right margin rightMarginTwips when > 0) and hidden, header picture
// pasted. The caller writes the report into window->box(), then calls
// FinishReportWindow. The window deletes itself when closed. An opener whose
// writer may yield to the event loop calls setWriting(true) after opening, so a
// close asked for meanwhile waits for FinishReportWindow.
FrmWheel* OpenReportWindow(const QString& title, int rightMarginTwips = 16000);
// Shows the box, scrolls to the top and ends the writing state. Safe with a
// window already closed (pass a QPointer that became null: nothing happens).
void FinishReportWindow(FrmWheel* window);

// The whole menu command: trace, open, write through the dispatch table, show.
FrmWheel* RunReportCommand(ReportCommand id);

// Replaces the print dialog (tests choose a PDF file instead); an empty chooser
// restores the dialog. Returns the old one.
PrinterChooser SetPrinterChooser(PrinterChooser chooser);

// Every report window now open, oldest first.
QList<FrmWheel*> OpenReportWindows();

} // namespace ixo
