#include "forms/dialog_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "zvtest/scripted_ui.h"

namespace {

// The stops from the window's focus round to it by Tab (twenty at most).
std::vector<std::string> TabRound(const QWidget& window)
{
    std::vector<std::string> stops;
    QWidget* first = window.focusWidget();
    for (QWidget* at = first; at != nullptr && stops.size() < 20;) {
        stops.push_back(at->objectName().toStdString());
        QTest::keyClick(at, Qt::Key_Tab);
        at = window.focusWidget();
        if (at == first) break;
    }
    return stops;
}

// A small form with a checked field, "OK", "Abbrechen" and "Hilfe": its
// cancel rule refuses to close while `refuses` is set, as a form whose
// cancel write failed.
class SampleDialog final : public TZvDialog {
public:
    SampleDialog()
    {
        auto* row = new QHBoxLayout(this);
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Feld"));
        keeper = new QLineEdit(this);
        keeper->setObjectName(QStringLiteral("Suchfeld"));
        ok = new QPushButton(QStringLiteral("OK"), this);
        cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
        help = new QPushButton(QStringLiteral("Hilfe"), this);
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(keeper), static_cast<QWidget*>(ok),
                           static_cast<QWidget*>(cancel), static_cast<QWidget*>(help)})
            row->addWidget(w);
        connect(field, &QLineEdit::editingFinished, this, [this] {
            if (field->text() != QStringLiteral("gut")) zv::ShowMessage("Bitte eine gültige Angabe!");
        });
        connect(keeper, &QLineEdit::returnPressed, this, [this] { ++searches; });
        connect(ok, &QPushButton::clicked, this, [this] {
            ++okPresses;
            Close();
        });
        connect(cancel, &QPushButton::clicked, this, [this] { CancelClick(); });
        connect(help, &QPushButton::clicked, this, [this] { ++helpPresses; });
        SetEnterButton(ok);
        KeepEnterInField(keeper);
    }

    void SyncFromModel() override { ++syncs; }
    using TZvDialog::SetEnterButton;

    QLineEdit* field = nullptr;
    QLineEdit* keeper = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
    bool refuses = false;
    int cancelRuns = 0, okPresses = 0, helpPresses = 0, searches = 0, syncs = 0;

protected:
    void CancelClick() override
    {
        ++cancelRuns;
        if (refuses) zv::ShowMessage("Die Datei konnte nicht gespeichert werden.");
        else Close();
    }
};

class DialogBaseTest : public ::testing::Test {
protected:
    DialogBaseTest() { dialog = std::make_unique<SampleDialog>(); }
    ~DialogBaseTest() override
    {
        zv::SetModalHook(nullptr);
        Windows().Clear();
    }
    zvtest::ScriptedUi ui;
    std::unique_ptr<SampleDialog> dialog;
};

TEST_F(DialogBaseTest, EscapeAndTheCloseBoxRunTheFormsCancelRuleAndARefusalKeepsItOpen)
{
    enum class Way { Escape, CloseBox, CancelButton };
    struct Case {
        Way way;
        bool refuses;
    };
    const Case cases[] = {{Way::Escape, false},  {Way::Escape, true},       {Way::CloseBox, false},
                          {Way::CloseBox, true}, {Way::CancelButton, true}, {Way::CancelButton, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way) * 10 + (c.refuses ? 1 : 0));
        dialog.reset();
        ui.Clear();
        dialog = std::make_unique<SampleDialog>();
        dialog->refuses = c.refuses;
        dialog->Show();
        dialog->field->setText(QStringLiteral("gut"));
        dialog->field->setFocus();
        switch (c.way) {
        case Way::Escape: QTest::keyClick(dialog->field, Qt::Key_Escape); break;
        case Way::CloseBox: dialog->close(); break;
        case Way::CancelButton: dialog->cancel->click(); break;
        }
        EXPECT_EQ(dialog->cancelRuns, 1);
        EXPECT_EQ(dialog->isVisible(), c.refuses);
        EXPECT_EQ(ui.messages.size(), c.refuses ? 1u : 0u);
        EXPECT_EQ(dialog->okPresses, 0);
    }
}

TEST_F(DialogBaseTest, EnterPressesTheFocusedButtonOrTheEnterButtonAndNothingAfterARefusedEntry)
{
    struct Case {
        const char* what;
        const char* text;       // typed into the checked field
        bool focusHelp;         // the focus on "Hilfe" instead of a field
        bool inKeeper;          // Enter in the field that keeps it
        bool enterButton;
        int messages, okPresses, helpPresses, searches;
    };
    const Case cases[] = {
        {"refused entry", "schlecht", false, false, true, 1, 0, 0, 0},
        {"accepted entry", "gut", false, false, true, 0, 1, 0, 0},
        {"focused button", "gut", true, false, true, 0, 0, 1, 0},
        {"field that keeps Enter", "gut", false, true, true, 0, 0, 0, 1},
        {"no Enter button", "gut", false, false, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.reset();
        ui.Clear();
        dialog = std::make_unique<SampleDialog>();
        if (!c.enterButton) dialog->SetEnterButton(nullptr);
        dialog->Show();
        QWidget* target = dialog->field;
        if (c.focusHelp) target = dialog->help;
        if (c.inKeeper) target = dialog->keeper;
        target->setFocus();
        if (!c.focusHelp && !c.inKeeper) QTest::keyClicks(dialog->field, QString::fromUtf8(c.text));
        QTest::keyClick(target, Qt::Key_Return);
        EXPECT_EQ(ui.messages.size(), static_cast<std::size_t>(c.messages));
        EXPECT_EQ(dialog->okPresses, c.okPresses);
        EXPECT_EQ(dialog->helpPresses, c.helpPresses);
        EXPECT_EQ(dialog->searches, c.searches);
        EXPECT_EQ(dialog->cancelRuns, 0);
        // No button presses Enter on its own behind the dialog's back.
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) EXPECT_FALSE(button->autoDefault());
    }
}

// Two columns side by side in a layout, a radio group in the second and a
// row of buttons below: Tab takes each column whole, the group once; what
// a form declares comes first, a named panel with its stops, the rest by
// place.
class ColumnsDialog final : public TZvDialog {
public:
    ColumnsDialog()
    {
        auto* top = new QVBoxLayout(this);
        auto* columns = new QHBoxLayout;
        top->addLayout(columns);
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        for (const char* name : {"A1", "A2"}) left->addWidget(Named(new QLineEdit(this), name));
        auto* panel = Named(new QWidget(this), "Panel_B");
        auto* inPanel = new QVBoxLayout(panel);
        for (const char* name : {"B1", "B2"}) inPanel->addWidget(Named(new QLineEdit(panel), name));
        right->addWidget(panel);
        // A group of the form model: one button is its Tab stop.
        auto* group = new QButtonGroup(this);
        for (const char* name : {"R1", "R2"}) {
            auto* radio = Named(new QRadioButton(QString::fromLatin1(name), this), name);
            group->addButton(radio);
            right->addWidget(radio);
        }
        findChild<QRadioButton*>(QStringLiteral("R2"))->setFocusPolicy(Qt::ClickFocus);
        auto* buttons = new QHBoxLayout;
        top->addLayout(buttons);
        for (const char* name : {"OK", "Abbrechen"}) buttons->addWidget(Named(new QPushButton(this), name));
        // A multi-line text placed by hand below everything.
        auto* memo = Named(new QPlainTextEdit(this), "Memo");
        top->addWidget(memo);
    }
    using TZvDialog::SetTabOrder;

    // The stops Tab reaches from the first one.
    std::vector<std::string> TabStops()
    {
        show();
        findChild<QWidget*>(QStringLiteral("A1"))->setFocus(Qt::TabFocusReason);
        std::vector<std::string> stops = TabRound(*this);
        hide();
        return stops;
    }

private:
    template <class W>
    static W* Named(W* widget, const char* name)
    {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }
};

TEST_F(DialogBaseTest, TabTakesTheDeclaredOrderThenEachColumnWholeAndAGroupOnce)
{
    struct Case {
        const char* what;
        std::vector<std::string> declared;
        std::vector<std::string> stops;
    };
    const Case cases[] = {
        {"by place", {}, {"A1", "A2", "B1", "B2", "R1", "OK", "Abbrechen", "Memo"}},
        {"declared", {"A1", "Panel_B", "OK", "A2"}, {"A1", "B1", "B2", "OK", "A2", "R1", "Abbrechen", "Memo"}},
        {"a button for its group, a control out of its panel", {"A1", "R2", "B2"},
         {"A1", "R1", "B2", "A2", "B1", "OK", "Abbrechen", "Memo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColumnsDialog columns;
        columns.SetTabOrder(c.declared);
        EXPECT_EQ(columns.TabStops(), c.stops);
    }
}

// A command that shows its window modally waits for it, whatever was on
// screen before: a showing without waiting (another mode of the window, as
// a tool left open) ends first, its cancel rule not run.  Only a window
// that is waited for already is not waited for again: its caller runs
// inside that wait.
TEST_F(DialogBaseTest, ShowModalWaitsWhateverShowingWasOnScreenBefore)
{
    enum class Before { Hidden, ShownWithoutWaiting, ShownAboveAModalWindow, WaitedFor };
    struct Case {
        Before before;
        int endedShowings;    // showings ended before the wait
    };
    const Case cases[] = {{Before::Hidden, 0},
                          {Before::ShownWithoutWaiting, 1},
                          {Before::ShownAboveAModalWindow, 1},
                          {Before::WaitedFor, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        dialog = std::make_unique<SampleDialog>();
        int ended = 0;
        QObject::connect(dialog.get(), &QDialog::finished, dialog.get(), [&ended] { ++ended; });
        QDialog blocker;
        if (c.before == Before::ShownAboveAModalWindow) {
            blocker.setWindowModality(Qt::ApplicationModal);
            blocker.show();
        }
        if (c.before != Before::Hidden && c.before != Before::WaitedFor) dialog->Show();
        int waits = 0;
        int endedWhenWaited = -1;
        int inner = -1;
        zv::SetModalHook([&](QDialog& shown) {
            EXPECT_EQ(&shown, dialog.get());
            ++waits;
            endedWhenWaited = ended;
            EXPECT_FALSE(shown.isVisible());   // a fresh showing
            shown.show();
            // The window's own step shows it modally once more.
            if (c.before == Before::WaitedFor) inner = dialog->ShowModal();
            EXPECT_TRUE(shown.isVisible());
            shown.hide();
            return 5;
        });
        EXPECT_EQ(dialog->ShowModal(), 5);
        zv::SetModalHook(nullptr);
        EXPECT_EQ(waits, 1);
        EXPECT_EQ(endedWhenWaited, c.endedShowings);
        EXPECT_EQ(inner, c.before == Before::WaitedFor ? 0 : -1);
        EXPECT_EQ(dialog->cancelRuns, 0);
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
        blocker.hide();
    }
}

// Shown without waiting while a modal window is open, a window takes input
// above it, also when it was on screen before that window opened.
TEST_F(DialogBaseTest, ShownWithoutWaitingAboveAModalWindowItIsModalUntilItCloses)
{
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore);
        dialog = std::make_unique<SampleDialog>();
        if (shownBefore) dialog->Show();
        QDialog blocker;
        blocker.setWindowModality(Qt::ApplicationModal);
        blocker.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &blocker);
        dialog->Show();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog.get());
        dialog->Close();
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
        blocker.hide();
        // Nothing modal: shown again, it stays as it is.
        dialog->Show();
        const int syncs = dialog->syncs;
        dialog->Show();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
        EXPECT_EQ(dialog->syncs, syncs + 1);
    }
}

TEST_F(DialogBaseTest, TheRegistryShowsTheWindowModallyThroughTheOneModalEntryAfterASync)
{
    Windows().Register(TWindowId::MasterData, *dialog);
    int syncsWhenShown = -1;
    QDialog* shownDialog = nullptr;
    zv::SetModalHook([&](QDialog& shown) {
        shownDialog = &shown;
        syncsWhenShown = dialog->syncs;
        return 3;
    });
    const int before = dialog->syncs;
    EXPECT_EQ(Windows().ShowModal(TWindowId::MasterData), 3);
    EXPECT_EQ(shownDialog, dialog.get());
    EXPECT_EQ(syncsWhenShown, before + 1);

    Windows().SetCaption(TWindowId::MasterData, "Stammdaten für Müller");
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Stammdaten für Müller"));
    EXPECT_EQ(WindowAs<SampleDialog>(TWindowId::MasterData), dialog.get());
    EXPECT_EQ(WindowAs<SampleDialog>(TWindowId::TestRun), nullptr);

    // A window that is destroyed leaves the registry.
    dialog.reset();
    EXPECT_FALSE(Windows().Has(TWindowId::MasterData));
}

// A form of two rows of boxes and a row of buttons, placed by hand, with a
// panel of two more boxes that slides: beside the form (outside the window,
// as the window is no wider), into the window's free room above the
// buttons, or over the first row (the panel paints its ground).
class SlidingPanelDialog final : public TZvDialog {
public:
    SlidingPanelDialog()
    {
        setFixedSize(400, 200);
        struct TPlace {
            const char* name;
            int left, top;
        };
        for (const TPlace& place : {TPlace{"A1", 20, 10}, TPlace{"A2", 170, 10}, TPlace{"B1", 20, 50},
                                    TPlace{"B2", 170, 50}, TPlace{"OK", 20, 150}, TPlace{"Abbrechen", 170, 150}}) {
            const QString name = QString::fromLatin1(place.name);
            QWidget* control = name.size() == 2 ? static_cast<QWidget*>(new QCheckBox(this)) : new QPushButton(this);
            control->setObjectName(name);
            control->setGeometry(place.left, place.top, 120, 24);
        }
        panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("Panel"));
        panel->setAutoFillBackground(true);
        panel->setGeometry(400, 90, 300, 40);
        for (int k = 0; k < 2; ++k) {
            auto* box = new QCheckBox(panel);
            box->setObjectName(QStringLiteral("P%1").arg(k + 1));
            box->setGeometry(10 + 140 * k, 10, 120, 20);
        }
    }
    enum Place { Beside, Free, Over };
    void Slide(Place place)
    {
        const QPoint at[] = {{400, 90}, {40, 90}, {0, 0}};
        panel->move(at[place]);
    }
    std::vector<std::string> TabStops() { return TabRound(*this); }
    using TZvDialog::FocusFirstStop;
    QFrame* panel = nullptr;
};

// Only a control the user sees is a Tab stop, in the state the window is
// in at each key: not one hidden or disabled by the form's rules, not one
// outside the window, not one under a panel laid over it; and a window
// opens with the focus in its first stop, its frame shown.
TEST_F(DialogBaseTest, OnlyWhatTheUserSeesIsATabStopInEachStateOfTheWindow)
{
    using TStops = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(SlidingPanelDialog&)> state;
        TStops stops;
    };
    const Case cases[] = {
        {"the panel beside the window", [](SlidingPanelDialog&) {}, {"A1", "A2", "B1", "B2", "OK", "Abbrechen"}},
        {"a box hidden, one disabled",
         [](SlidingPanelDialog& d) {
             d.findChild<QWidget*>(QStringLiteral("A2"))->hide();
             d.findChild<QWidget*>(QStringLiteral("B1"))->setEnabled(false);
         },
         {"A1", "B2", "OK", "Abbrechen"}},
        {"the panel slid into the window", [](SlidingPanelDialog& d) { d.Slide(SlidingPanelDialog::Free); },
         {"A1", "A2", "B1", "B2", "P1", "P2", "OK", "Abbrechen"}},
        {"the panel over the first row", [](SlidingPanelDialog& d) { d.Slide(SlidingPanelDialog::Over); },
         {"P1", "P2", "B1", "B2", "OK", "Abbrechen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlidingPanelDialog d;
        d.show();
        c.state(d);
        d.FocusFirstStop();
        EXPECT_TRUE(d.testAttribute(Qt::WA_KeyboardFocusChange));
        EXPECT_EQ(d.TabStops(), c.stops);
        // Backtab goes the same way back.
        TStops back{d.focusWidget()->objectName().toStdString()};
        for (std::size_t k = 1; k < c.stops.size(); ++k) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Backtab);
            back.insert(back.begin() + 1, d.focusWidget()->objectName().toStdString());
        }
        EXPECT_EQ(back, c.stops);
    }

    // Shown, the window starts in its first stop; shown again, not where
    // it was left.
    SlidingPanelDialog d;
    d.Show();
    EXPECT_EQ(d.focusWidget()->objectName(), QStringLiteral("A1"));
    EXPECT_TRUE(d.testAttribute(Qt::WA_KeyboardFocusChange));
    d.findChild<QWidget*>(QStringLiteral("OK"))->setFocus(Qt::TabFocusReason);
    d.Close();
    d.Show();
    EXPECT_EQ(d.focusWidget()->objectName(), QStringLiteral("A1"));
}

// The focus follows the window's state: a panel that slides out of the
// window takes no key with it (Space ticks nothing the user cannot see) and
// leaves the focus on a control in sight.
TEST_F(DialogBaseTest, TheFocusLeavesAControlThatGoesOutOfSight)
{
    SlidingPanelDialog d;
    d.Show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.Slide(SlidingPanelDialog::Free);
    auto* box = d.findChild<QCheckBox*>(QStringLiteral("P2"));
    box->setFocus(Qt::TabFocusReason);
    d.Slide(SlidingPanelDialog::Beside);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->isChecked());
    EXPECT_NE(d.focusWidget(), box);

    d.Slide(SlidingPanelDialog::Free);
    box->setFocus(Qt::TabFocusReason);
    d.Slide(SlidingPanelDialog::Beside);
    QApplication::processEvents();
    ASSERT_NE(d.focusWidget(), nullptr);
    EXPECT_FALSE(d.panel->isAncestorOf(d.focusWidget()));
}

// A window that closes gives the keyboard back to the window it came
// from, even when a box it showed asked for the keyboard for it last.
TEST_F(DialogBaseTest, AWindowThatClosesGivesTheKeyboardBackToTheOneItCameFrom)
{
    QWidget opener;
    opener.setObjectName(QStringLiteral("Vorher"));
    opener.show();
    opener.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    dialog->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->activateWindow();   // as a box that has just closed does for it
    dialog->Close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == opener.windowHandle(); }));
    EXPECT_EQ(QApplication::activeWindow(), &opener);
}

} // namespace
