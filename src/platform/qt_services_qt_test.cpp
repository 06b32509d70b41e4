#include "platform/qt_services_qt.h"

#include <QDialog>
#include <filesystem>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

TEST(QtPlatform, ModalHookDrivesDialogsWithoutBlocking)
{
    QDialog dialog;
    int seen = 0;
    zv::SetModalHook([&](QDialog& d) {
        ++seen;
        EXPECT_EQ(&d, &dialog);
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_EQ(zv::ExecModal(dialog), QDialog::Accepted);
    EXPECT_EQ(seen, 1);
    zv::SetModalHook(nullptr);
}

TEST(QtPlatform, FirstStartMarkerLivesInTheSettingsFolder)
{
    const QByteArray dir = QByteArray("/tmp/zv-marker-") + QByteArray::number(qint64(::getpid()));
    qputenv("ZV_SETTINGS_DIR", dir);
    zv::QtDesktop desktop;
    EXPECT_FALSE(desktop.FirstStartMarkerExists());
    desktop.CreateFirstStartMarker();
    EXPECT_TRUE(desktop.FirstStartMarkerExists());
    std::filesystem::remove_all(dir.toStdString());
    qunsetenv("ZV_SETTINGS_DIR");
}

} // namespace
