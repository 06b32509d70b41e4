#include "platform/qt_services_qt.h"

#include <QDialog>
#include <gtest/gtest.h>

#include "zvtest/temp_start_folder.h"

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
    const zvtest::TempStartFolder folder(false, false);
    qputenv("ZV_SETTINGS_DIR", QByteArray::fromStdString((folder / "settings").string()));
    zv::QtDesktop desktop;
    EXPECT_FALSE(desktop.FirstStartMarkerExists());
    desktop.CreateFirstStartMarker();
    EXPECT_TRUE(desktop.FirstStartMarkerExists());
    qunsetenv("ZV_SETTINGS_DIR");
}

} // namespace
