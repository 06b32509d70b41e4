// ZELVARION: the program's entry point.
#include <QApplication>
#include <QMainWindow>

#include "platform/qt_services_qt.h"
#include "reference/t_msn.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::InstallQtPlatform();
    InstallReferenceValues();

    QMainWindow mainWindow;
    mainWindow.setObjectName(QStringLiteral("HauptM"));
    mainWindow.setWindowTitle(
        QStringLiteral("ZELVARION 2.68 - Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung"));
    mainWindow.resize(1024, 700);
    mainWindow.show();
    return app.exec();
}
