// Test main of the offscreen form tests: one application for all tests, of
// the program's own class (so events pass its exception boundary), dialogs
// never block.
#include <gtest/gtest.h>

#include "platform/application_qt.h"
#include "platform/qt_services_qt.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    zv::TZvApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
