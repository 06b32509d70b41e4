/*
 * Keeps the program running when an event handler throws. notify wraps Qt's delivery of each event
 * and hands an escaping exception to ReportHandlerFailure, which turns it into a reason and shows
 * it through ShowMessage. A flag shared by nested calls keeps a failure during the report from
 * opening another box. German Qt texts are loaded separately.
 */
#include "platform/application_qt.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "platform/ui_services.h"

namespace zv {

TZvApplication::TZvApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TZvApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportHandlerFailure();
        return false;
    }
}

std::string HandlerFailureText(const std::string& reason)
{
    return "Bei der Ausführung ist ein unerwarteter Fehler aufgetreten; die Aktion wurde abgebrochen.\n\n"
           "Grund: " + reason +
           "\n\nZELVARION läuft weiter. Bitte prüfen Sie die zuletzt bearbeitete Befragung und melden Sie den Fehler "
           "dem Kundendienst.";
}

namespace {
bool reporting = false;

std::string CurrentExceptionReason()
{
    try {
        // Rethrows the exception being handled to sort it by type; with none active, this ends the
        // program through std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        return "Der Arbeitsspeicher reicht nicht aus (std::bad_alloc).";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unbekannte Ausnahme";
    }
}
} // namespace

void ReportHandlerFailure()
{
    const std::string reason = CurrentExceptionReason();
    // A failure inside the message loop of the report itself must not open
    // one box after another.
    if (reporting) return;
    reporting = true;
    try {
        // Anything thrown here is swallowed, so the flag is reset and later failures are reported
        // again.
        ShowMessage(HandlerFailureText(reason));
    } catch (...) {
    }
    reporting = false;
}

std::unique_ptr<QTranslator> InstallGermanQtTranslations()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

} // namespace zv
