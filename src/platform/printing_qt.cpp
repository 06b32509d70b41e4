/*
 * Prepares a high-resolution printer, lets the environment or the user decide where it prints, and
 * hands ownership to the caller.
 */
#include "platform/printing_qt.h"

#include <QPrintDialog>
#include <QPrinter>

namespace zv {

std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, QPageLayout::Orientation orientation)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageOrientation(orientation);
    const QByteArray pdf = qgetenv("ZV_PRINT_TO_PDF");
    if (!pdf.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromLocal8Bit(pdf));
        return printer;
    }
    // The dialog works on this same printer, so the user's choices are in the object returned.
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

} // namespace zv
