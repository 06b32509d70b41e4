// Test main of the offscreen form tests: one QApplication for all tests,
// the Qt platform services installed, dialogs never block.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt_services_qt.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
