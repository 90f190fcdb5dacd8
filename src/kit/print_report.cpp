/*
 * Prints the report's plain text. PrintReportText confirms with the user, takes the given printer
 * or a high-resolution default, runs the chooser when the printer has no usable destination, then
 * PrintPlainText lays the text out in a QTextDocument and prints it. Each refusal or failure shows
 * a message and returns false.
 */
#include "kit/print_report.h"

#include "core/core_state.h"
#include "core/language.h"
#include "platform/messages.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace ixo {
namespace {

void cancelled()
{
    platform::MsgBox(GetLanguage(12764, QStringLiteral("Print cancelled")), platform::MsgButtons::Ok,
                     platform::MsgIcon::None, QString::fromLatin1(kApplicationTitle));
}

} // namespace

bool AskToPrint(const QString& text)
{
    // Text of ten characters or fewer counts as no report.
    if (text.size() <= 10) {
        platform::MsgBox(QStringLiteral("There is nothing to print, please generate a wheel first"),
                         platform::MsgButtons::Ok, platform::MsgIcon::None, QStringLiteral("!Note"));
        return false;
    }
    const QString ask = GetLanguage(12763, QStringLiteral("Please ensure your printer is turned on, click Ok to "
                                                          "continue or Cancel to quit"));
    // The second button, Cancel, is the default; anything but Ok cancels.
    if (platform::MsgBox(ask, platform::MsgButtons::OkCancel, platform::MsgIcon::None,
                         QString::fromLatin1(kApplicationTitle),
                         platform::MsgDefault::Button2) != platform::MsgResult::Ok) {
        cancelled();
        return false;
    }
    return true;
}

bool PrintersInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool NeedsPrintDialog(const QPrinter& printer, bool printersInstalled)
{
    // Without a print system Qt makes a new printer a PDF printer without a file.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName().isEmpty();
    // Printers but none of them the default: the user picks one.
    return !printersInstalled || printer.printerName().isEmpty();
}

bool PrintPlainText(const QString& text, QPrinter* printer, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!printer)
        return fail(QStringLiteral("no printer"));
    // A printer that cannot start a page (no device, unwritable PDF file) is found
    // before the document is laid out for it.
    QPainter probe;
    // The probe page is opened and closed only to test the printer.
    if (!probe.begin(printer))
        return fail(printer->outputFormat() == QPrinter::PdfFormat
                        ? QStringLiteral("the file %1 cannot be written").arg(printer->outputFileName())
                        : QStringLiteral("the printer cannot be opened"));
    probe.end();
    QTextDocument page;
    // A line break is appended after the text.
    page.setPlainText(text + QStringLiteral("\r\n"));
    page.print(printer);
    // An error reported by the printer after printing still counts as a failure.
    if (printer->printerState() == QPrinter::Error)
        return fail(QStringLiteral("the printer reported an error"));
    return true;
}

bool PrintReportText(const QString& text, QPrinter* printer, const PrinterChooser& chooser,
                     const QString& proposedPdf)
{
    if (!AskToPrint(text))
        return false;
    QPrinter fallback(QPrinter::HighResolution);
    QPrinter* target = printer ? printer : &fallback;
    if (NeedsPrintDialog(*target, PrintersInstalled())) {
        // No printer installed: the print dialog, which can print to a PDF file.
        if (!proposedPdf.isEmpty())
            target->setOutputFileName(proposedPdf);
        // With no chooser, or one that was declined, the user sees "Print cancelled".
        if (!chooser || !chooser(target)) {
            cancelled();
            return false;
        }
    }
    QString why;
    if (!PrintPlainText(text, target, &why)) {
        platform::MsgBox(QStringLiteral("The report could not be printed: ") + why + QLatin1Char('.'),
                         platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace ixo
