// The sizes the program's windows take on the screen they open on: a
// window laid out by its layout opens at the same size every time, and
// what it shows fits it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/model/options_data.h"
#include "shell/main_menu_form.h"
#include "shell/options_form.h"

namespace programtest {
namespace {

using TNames = std::vector<std::string>;

std::string SizeText(QSize size) { return std::to_string(size.width()) + " x " + std::to_string(size.height()); }

// A window laid out by its layout (its fields in a part that scrolls), how
// the program prepares it before it shows, and the controls of it that
// change what its layout holds.
struct TLayoutWindow {
    const char* name;   // its object name
    TWindowId id;
    std::function<void()> prepare;
    TNames clicks;
};

std::vector<TLayoutWindow> LayoutWindows()
{
    return {
        {"Optionen", TWindowId::Options, [] { WindowAs<TOptionen>(TWindowId::Options)->OpenOptionsDialog(); },
         {"Opt_Krimi_Version"}},
        {"StammData", TWindowId::MasterData, [] { NewClientFlag = true; }, {}},
        {"testauswahl", TWindowId::TestChoice, [] {}, {}},
    };
}

// Whether the window holds a part that scrolls where the screen is too
// small for its layout.
bool LaidOutByItsLayout(const QWidget& window)
{
    for (const QScrollArea* part : window.findChildren<QScrollArea*>())
        if (part->property("zvScrolledPart").toBool()) return true;
    return false;
}

QDialog& Shown(const TLayoutWindow& w)
{
    auto* window = dynamic_cast<QDialog*>(Windows().Find(w.id));
    w.prepare();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::processEvents();
    QApplication::processEvents();
    return *window;
}

// What of the shown window does not fit: its frame past the free area of
// its screen, a caption not whole (also content behind a scroll bar while
// the window could have grown).
TNames NotFitting(QDialog& window)
{
    TNames out;
    if (!window.screen()->availableGeometry().contains(window.frameGeometry()))
        out.push_back("Rahmen " + SizeText(window.frameGeometry().size()));
    for (const std::string& cut : zv::CaptionsNotWhole(window)) out.push_back(cut);
    return out;
}

void Click(QDialog& window, const std::string& name)
{
    auto* button = window.findChild<QAbstractButton*>(QString::fromStdString(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
    QApplication::processEvents();
    QApplication::processEvents();
}

// Each window laid out by its layout opens at the same size every time
// (the size its layout wants, as far as its screen has room), keeps it
// while a control that changes its layout is clicked there and back, and
// shows what it holds whole.
TEST_F(ProgramFormsTest, AWindowLaidOutByItsLayoutOpensAtTheSameSizeEveryTime)
{
    const TKeyboardFolder folder;
    const bool criminality = CriminalityOptionFlag;
    std::set<std::string> listed;
    for (const TLayoutWindow& w : LayoutWindows()) {
        SCOPED_TRACE(w.name);
        listed.insert(w.name);
        QSize first;
        for (int opening = 1; opening <= 6; ++opening) {
            SCOPED_TRACE("Öffnung " + std::to_string(opening));
            QDialog& window = Shown(w);
            if (opening == 1) first = window.size();
            EXPECT_EQ(SizeText(window.size()), SizeText(first));
            EXPECT_EQ(NotFitting(window), TNames{});
            for (const std::string& control : w.clicks) {
                SCOPED_TRACE(control);
                std::vector<std::string> sizes;
                for (int k = 0; k < 4; ++k) {
                    Click(window, control);
                    sizes.push_back(SizeText(window.size()));
                    EXPECT_EQ(NotFitting(window), TNames{}) << k;
                }
                // There and back again gives the same size as before.
                EXPECT_EQ(sizes[2], sizes[0]);
                EXPECT_EQ(sizes[3], sizes[1]);
            }
            window.hide();
            QApplication::processEvents();
        }
    }
    CriminalityOptionFlag = criminality;
    NewClientFlag = false;
    // The table holds every window of the program laid out this way.
    for (QDialog* dialog : mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (LaidOutByItsLayout(*dialog)) {
            EXPECT_TRUE(listed.count(dialog->objectName().toStdString())) << dialog->objectName().toStdString();
        }
}

std::string PlaceText(const QRect& place)
{
    return std::to_string(place.x()) + ", " + std::to_string(place.y()) + ", " + SizeText(place.size());
}

// The master data and the record search, opened by the main menu, closed
// and opened again, open at one place every time (the first opening too);
// and so does every window of the program shown by the registry.
TEST_F(ProgramFormsTest, EveryWindowOpensAtOnePlaceEveryTime)
{
    const TKeyboardFolder folder;
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    {
        SCOPED_TRACE("Befragungen öffnen");
        std::vector<std::string> places;
        zv::SetModalHook([&](QDialog& dialog) {
            dialog.show();
            QApplication::processEvents();
            if (dialog.objectName() == QLatin1String("Datensatz_suchen")) places.push_back(PlaceText(dialog.geometry()));
            dialog.hide();
            return int(QDialog::Rejected);
        });
        for (int opening = 1; opening <= 3; ++opening) mainWindow->MenuAnamOffnen->trigger();
        zv::SetModalHook(nullptr);
        ASSERT_EQ(places.size(), 3u);
        EXPECT_EQ(places[1], places[0]);
        EXPECT_EQ(places[2], places[0]);
    }
    {
        SCOPED_TRACE("Neuer Klient");
        QWidget* dialog = dynamic_cast<QWidget*>(Windows().Find(TWindowId::MasterData));
        std::vector<std::string> places;
        for (int opening = 1; opening <= 3; ++opening) {
            mainWindow->MenuDateiNeu->trigger();
            QApplication::processEvents();
            ASSERT_TRUE(dialog->isVisible());
            places.push_back(PlaceText(dialog->geometry()));
            Windows().Close(TWindowId::MasterData);
            QApplication::processEvents();
        }
        EXPECT_EQ(places[1], places[0]);
        EXPECT_EQ(places[2], places[0]);
    }
    for (std::size_t k = 1; k < static_cast<std::size_t>(TWindowId::Count); ++k) {
        const auto id = static_cast<TWindowId>(k);
        auto* window = dynamic_cast<QWidget*>(Windows().Find(id));
        if (window == nullptr) continue;
        SCOPED_TRACE(window->objectName().toStdString());
        std::vector<std::string> places;
        for (int opening = 1; opening <= 3; ++opening) {
            Windows().Show(id);
            QApplication::processEvents();
            places.push_back(PlaceText(window->geometry()));
            Windows().Close(id);
            QApplication::processEvents();
        }
        EXPECT_EQ(places[1], places[0]);
        EXPECT_EQ(places[2], places[0]);
    }
    mainWindow->hide();
    NewClientFlag = false;
}

} // namespace
} // namespace programtest
