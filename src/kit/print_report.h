#pragma once
// Printing a report's plain text: the questions before printing, the choice of
// printer and the print itself. No window code: the print dialog is asked for
// through a handler the report window supplies.
#include <QString>
#include <functional>

class QPrinter;

namespace ixo {

// The questions before a print: a text of 10 characters or fewer is refused,
// then the printer question (Cancel the default button); a refusal says
// "Print cancelled". True when the print may go on.
bool AskToPrint(const QString& text);

// Whether the user must choose where to print: a native printer while no printer
// is installed or none is the default, or a PDF printer without a file (the print
// dialog offers printing to a PDF file).
bool NeedsPrintDialog(const QPrinter& printer, bool printersInstalled);
bool PrintersInstalled();

// Prints text as one item followed by a line end. False, with the reason in
// *error, when the printer cannot be opened or fails.
bool PrintPlainText(const QString& text, QPrinter* printer, QString* error = nullptr);

// The whole print command: questions, printer choice through chooser (which shows
// the print dialog; false when the user cancelled it), print, and a message for a
// failure. printer null means the default printer. True when something was printed.
using PrinterChooser = std::function<bool(QPrinter* printer)>;
bool PrintReportText(const QString& text, QPrinter* printer, const PrinterChooser& chooser,
                     const QString& proposedPdf = QString());

} // namespace ixo
