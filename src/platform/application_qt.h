// The program's Qt application: one place that catches what a handler
// throws, and Qt's own German texts for the standard dialogs.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

class QTranslator;

namespace zv {

// Every event of the program is delivered through notify.  An exception
// that a handler lets escape is caught there: the action ends, a German
// message names the reason, and the program runs on.
class TZvApplication : public QApplication {
    Q_OBJECT
public:
    TZvApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The message shown for an exception that ended an action.
std::string HandlerFailureText(const std::string& reason);

// Shows HandlerFailureText for the exception being handled (call inside a
// catch block).  A failure while that message is open is not shown again.
void ReportHandlerFailure();

// Loads Qt's German translations ("qtbase_de") from the translation folder
// of the Qt installation and installs them in the application, so that the
// buttons of the standard dialogs read "Abbrechen", "Ja", "Nein".  Null when
// the translations are not installed (the program then runs with Qt's
// English button texts).  The translations stay installed while the result
// lives.
std::unique_ptr<QTranslator> InstallGermanQtTranslations();

} // namespace zv
