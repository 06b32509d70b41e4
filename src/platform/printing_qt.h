// Printing: a printer chosen in the print dialog.  With ZV_PRINT_TO_PDF set
// to a file path no dialog is shown and the output goes to that PDF (tests
// and unattended runs).
#pragma once

#include <QPageLayout>
#include <memory>

class QPrinter;
class QWidget;

namespace zv {

// Null when the user cancelled the print dialog.
std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent, QPageLayout::Orientation orientation);

} // namespace zv
