#include "shell/main_program_qt.h"

#include <QApplication>
#include <QTranslator>
#include <memory>
#include <vector>

#include "forms/caption_fit_qt.h"
#include "platform/application_qt.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/installation_settings.h"
#include "shell/emergency_save.h"
#include "shell/main_menu_form.h"
#include "shell/shell_services.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::function<void(THauptM&)>>& FormFactories()
{
    static std::vector<std::function<void(THauptM&)>> factories;
    return factories;
}
} // namespace

void AddStartupFormFactory(std::function<void(THauptM& mainWindow)> create)
{
    FormFactories().push_back(std::move(create));
}

void CreateStartupForms(THauptM& mainWindow)
{
    for (const auto& create : FormFactories()) create(mainWindow);
}

bool StartShell(THauptM& mainWindow, const fs::path& startFolder)
{
    const bool started = PrepareStart(startFolder);
    mainWindow.ApplyMenuVisibility();
    mainWindow.setWindowTitle(
        QStringLiteral("ZELVARION 2.68 - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
    if (!started || !RunStartChecks()) return false;
    ReportEmergencyFile();
    return true;
}

int MainProgram(int argc, char** argv)
{
    zv::TZvApplication app(argc, argv);
    // Without the package of Qt's translations the standard buttons keep
    // their English texts; the program runs all the same.
    const std::unique_ptr<QTranslator> qtGerman = zv::InstallGermanQtTranslations();
    zv::InstallQtPlatform();
    // Every caption of every window shows its whole text.
    zv::InstallCaptionFitting();
    // While the program runs, a fatal end saves the open interview.
    const std::terminate_handler previousTerminate = InstallEmergencyTerminateHandler();
    InstallShellServices();

    std::string error;
    const fs::path programFolder = fs::path(zv::FromQt(QCoreApplication::applicationDirPath()));
    if (!LoadInstallationSettings(InstallationSettingsPath(programFolder), error)) {
        zv::ShowMessage(error);
        return 1;
    }

    // The windows lay themselves out for the screen's pixels per inch.
    ReadScreenMetrics();
    auto mainWindow = std::make_unique<THauptM>();
    CreateStartupForms(*mainWindow);

    std::error_code ec;
    const fs::path startFolder = fs::current_path(ec);
    int result = 0;
    if (StartShell(*mainWindow, startFolder)) {
        mainWindow->showMaximized();
        result = QApplication::exec();
    }
    // The windows are children of the main window and leave the registry
    // with it.
    mainWindow.reset();
    std::set_terminate(previousTerminate);
    return result;
}
