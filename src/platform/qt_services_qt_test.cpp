/*
 * Exercises the Qt platform services with real widgets: a modal hook answers a dialog in place of
 * the event loop, an event filter counts paints around progress calls, and the first-start marker
 * is created in a temporary settings folder.
 */
#include "platform/qt_services_qt.h"

#include <QDialog>
#include <QEvent>
#include <QProgressBar>
#include <QTest>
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
    // The installed hook captures this test's locals by reference, so it must be removed before
    // they go out of scope.
    zv::SetModalHook(nullptr);
}

// Counts the paints of a widget.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false passes the event on, so the bar still paints itself.
        return false;
    }
};

TEST(QtPlatform, AProgressCallRepaintsTheBarWhileTheWorkRuns)
{
    QProgressBar bar;
    bar.setRange(0, 100);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    PaintCounter counter;
    bar.installEventFilter(&counter);
    zv::QtUiServices ui;
    for (const int position : {30, 60}) {
        // Starting from zero keeps paints of the first exposure or the previous position out of
        // this step's count.
        counter.paints = 0;
        bar.setValue(position);
        ui.SetProgress(position, 100);
        EXPECT_GT(counter.paints, 0) << position;
    }
    counter.paints = 0;
    bar.setValue(90);
    ui.ProcessPendingEvents();
    EXPECT_GT(counter.paints, 0);
}

TEST(QtPlatform, FirstStartMarkerLivesInTheSettingsFolder)
{
    const zvtest::TempStartFolder folder(false, false);
    // Must precede the first marker check, which would otherwise look in the user's own settings.
    qputenv("ZV_SETTINGS_DIR", QByteArray::fromStdString((folder / "settings").string()));
    zv::QtDesktop desktop;
    EXPECT_FALSE(desktop.FirstStartMarkerExists());
    desktop.CreateFirstStartMarker();
    EXPECT_TRUE(desktop.FirstStartMarkerExists());
    qunsetenv("ZV_SETTINGS_DIR");
}

} // namespace
