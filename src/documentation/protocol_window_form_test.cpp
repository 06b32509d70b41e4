#include "documentation/protocol_window_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "casedata/model/helpers.h"
#include "casewindow/case_window_form.h"
#include "casewindow/case_window_form_test_fixture.h"
#include "casewindow/therapy_plan.h"
#include "casewindow/therapy_plan_form.h"
#include "documentation/protocol_test_fixture.h"
#include "forms/caption_fit_qt.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"
#include "zvtest/temp_start_folder.h"

namespace {

using protocoltest::TCells;

// The protocol window as the program creates and links it, opened by the
// case window's "Termine".
class ProtocolWindowFormTest : public protocoltest::ProtocolTest {
protected:
    ProtocolWindowFormTest()
    {
        casewindowtest::CreateLinkedCaseWindow(mainWindow);
        CaseWindowLinks().Terminprotokoll_anlegenClick = &OpenAppointmentProtocols;
        // The window's "Hilfe" as recorded by the fixture, not the help window.
        CaseWindowLinks().OpenHelpTopic = [](std::int32_t topic) { protocoltest::helpTopics.push_back(topic); };
        CreateRegisteredWindow<TTerminprotokoll>(TWindowId::AppointmentProtocolWindow, &mainWindow);
        form = TerminprotokollWindow();
    }
    ~ProtocolWindowFormTest() override { zv::SetModalHook(nullptr); }

    template <class W = QWidget>
    W* Find(const char* name) const
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString Text(const char* name) const
    {
        if (auto* label = form->findChild<QLabel*>(QString::fromUtf8(name))) return label->text();
        if (auto* edit = form->findChild<QLineEdit*>(QString::fromUtf8(name))) return edit->text();
        return Find<QAbstractButton>(name)->text();
    }
    bool Checked(const char* name) const { return Find<QAbstractButton>(name)->isChecked(); }
    bool Shown(const char* name) const { return Find(name)->isVisibleTo(form); }
    int Colour(const char* name) const { return Find(name)->property("zvColor").toInt(); }
    // A left click; on a box or radio button on its mark.
    void ClickOn(const char* name) const
    {
        QWidget* widget = Find(name);
        const bool box = qobject_cast<QAbstractButton*>(widget) != nullptr;
        QTest::mouseClick(widget, Qt::LeftButton, {}, box ? QPoint(8, widget->height() / 2) : widget->rect().center());
    }
    void Press(const char* name) const { Find<QAbstractButton>(name)->click(); }
    // The width of the form with the acute panel beside the entry: the
    // entry, the panel at the width its columns of impressions take, and the
    // wide form's margin right of it; never wider than the screen has room.
    int WideWidth() const
    {
        const int margin = ProtocolFormWideWidth - AcutePanelRightLeft - AcutePanelWidth;
        const int wide = AcutePanelRightLeft + Find("P_Akutmodus")->width() + margin;
        EXPECT_LE(wide, FreeClientSize(*form).width());
        return wide;
    }
    void TypeInto(const char* name, const char* text) const
    {
        auto* edit = Find<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // "Termine" in the case window on the open interview; the steps run
    // while the protocol window is shown.  True when the window was shown
    // and is closed afterwards.
    bool RunTermine(const std::function<void(QDialog&)>& steps)
    {
        OpenInterview(kFirst);
        bool shownHere = false;
        zv::SetModalHook([&](QDialog& dialog) {
            shownHere = &dialog == form;
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
            return dialog.result();
        });
        Anam_bearbeitenWindow()->findChild<QAbstractButton*>(QStringLiteral("Terminprotokoll_anlegen"))->click();
        return shownHere && !form->isVisible();
    }

    // A client whose first interview holds entry 1 (theme "Schlaf") and a
    // plan of one row ("Angst", progress 83), opened in the case window with
    // the plan panel shown; its plan grid.
    QTableWidget* OpenPlanOfStoredClient(bool showCaseWindow = false)
    {
        ClearAllCaseData();
        AppointmentProtocolCount = 1;
        for (const auto& [column, value] : CompleteEntry("15.01.2024", "Schlaf")) AppointmentProtocols[column][1] = value;
        TherapyPlan[1][0] = "01.12.2023";
        TherapyPlan[2][0] = "1";
        const char* row[6] = {"01.12.2023", "Angst", "60", "Exposition", "83", ""};
        for (int k = 1; k <= 6; ++k) TherapyPlan[k][1] = row[k - 1];
        WriteCase(kFirst, "Muster", "Erika");
        ClearAllCaseData();
        OpenInterview(kFirst);
        TAnam_bearbeiten& caseWindow = *Anam_bearbeitenWindow();
        if (showCaseWindow) caseWindow.show();
        caseWindow.findChild<QAbstractButton*>(QStringLiteral("Therapieplan"))->click();
        return caseWindow.findChild<QTableWidget*>(QStringLiteral("Tabelle_3"));
    }
    // The protocol window, when it shows: "Therapieplan aktualisieren?" ja,
    // an intervention beside the theme, "Beenden".  `opened` tells whether
    // it showed.
    void TakeEntryIntoPlanWhenShown(bool& opened)
    {
        opened = false;
        zv::SetModalHook([this, &opened](QDialog& dialog) {
            opened = &dialog == form;
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            ClickOn("RB_Therapieplan_ja");
            TypeInto("Interventionen1", "Schlafhygiene");   // the intervention the plan takes beside the theme
            Press("Speichern");
            return dialog.result();
        });
    }

    QWidget mainWindow;
    TTerminprotokoll* form = nullptr;
};

TEST_F(ProtocolWindowFormTest, TermineShowsTheLastStoredEntryAndBeendenSavesAndCloses)
{
    std::vector<TCells> entries;
    for (int k = 1; k <= 12; ++k) entries.push_back(CompleteEntry(DateText(k, 1, 2024), "Thema " + std::to_string(k)));
    WriteClient(entries);
    const bool shownAndClosed = RunTermine([&](QDialog&) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Protokoll vom 12. Termin (von 12)"));
        EXPECT_EQ(form->size(), QSize(ProtocolFormWidth, ProtocolFormHeight));
        EXPECT_EQ(Text("Weiter"), QStringLiteral("Neuer Eintrag"));
        EXPECT_TRUE(Find("Zurueck")->isEnabled());
        EXPECT_EQ(Text("Datum"), QStringLiteral("12.01.2024"));
        EXPECT_EQ(Text("Themen1"), QStringLiteral("Thema 12"));
        EXPECT_EQ(Text("RB_Ort_1"), QStringLiteral("Praxis Nord"));
        for (const char* name : {"RB_ambulant", "RB_Ort_1", "RB_Einzel", "RB_Teilnahme_Klient_ja", "CB_Bezugstherapeut",
                                 "RB_Art2", "RB_Therapieplan_nein", "CB_Ereignis_0"})
            EXPECT_TRUE(Checked(name)) << name;
        EXPECT_FALSE(Checked("RB_stationaer"));
        // The general edition without acute mode.
        EXPECT_FALSE(Shown("CB_BWH"));
        EXPECT_FALSE(Shown("P_Akutmodus"));
        EXPECT_FALSE(Shown("Panel_loeschen"));
        EXPECT_EQ(Colour("Klienten_wer"), ProtocolEntryColour);

        Press("Zurueck");
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Protokoll vom 11. Termin (von 12)"));
        EXPECT_EQ(Text("Weiter"), QStringLiteral("Weiter"));
        EXPECT_EQ(Text("Themen1"), QStringLiteral("Thema 11"));
        TypeInto("Themen2", "Arbeit");
        Press("Speichern");
    });
    EXPECT_TRUE(shownAndClosed);
    EXPECT_EQ(shown, 0);   // the stand-in of the core tests is not asked
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(AppointmentProtocols[12][11], "Arbeit");
    EXPECT_NE(FirstFile().find("TERM12_11: Arbeit"), std::string::npos);
}

TEST_F(ProtocolWindowFormTest, TheWidgetsFollowTheRulesAndTheAcutePanelSlides)
{
    SetOptions(false, true);
    WriteClient({});
    const bool shownAndClosed = RunTermine([&](QDialog& dialog) {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Protokoll vom 1. Termin (von 0)"));
        EXPECT_TRUE(Shown("P_Akutmodus"));
        EXPECT_EQ(Find("P_Akutmodus")->geometry(),
                  QRect(AcutePanelRightLeft, AcutePanelTop, AcutePanelWidth, AcutePanelHeight));

        // A single session hides who else took part; the client present
        // counts one.
        ClickOn("RB_Einzel");
        EXPECT_FALSE(Shown("Klienten_wer"));
        ClickOn("RB_Teilnahme_Klient_ja");
        EXPECT_EQ(Text("Klienten_wieviele"), QStringLiteral("1"));
        // Without a count of professionals "kein Kontakt" is closed.
        EXPECT_FALSE(Find("RB_Art1")->isEnabled());
        // Met in person: the form widens to show the panel beside the entry.
        ClickOn("RB_Art2");
        EXPECT_TRUE(Checked("RB_Art2"));
        EXPECT_EQ(Find("ClientArea")->width(), WideWidth());

        // One box gives the quick index, its advice and the light.
        EXPECT_FALSE(Shown("Farbampel"));
        ClickOn("CB_Eindruck_1");
        EXPECT_EQ(Text("L_Eindruck_3"), QStringLiteral("RDQ: 200"));
        EXPECT_EQ(Text("L_Eindruck_4"), QStringLiteral("> Eindruck realistisch ??"));
        EXPECT_TRUE(Shown("Farbampel"));
        ClickOn("CB_Eindruck_1");
        EXPECT_FALSE(Shown("Farbampel"));
        EXPECT_EQ(Text("L_Eindruck_3"), QString());

        // "<<<" lays the panel over the entry, ">>>" puts it back.
        ClickOn("L_Eindruck_vorn");
        EXPECT_EQ(Find("P_Akutmodus")->x(), AcutePanelOverLeft);
        EXPECT_EQ(form->width(), 840);
        EXPECT_EQ(Text("L_Eindruck_vorn"), QStringLiteral(">>>"));
        ClickOn("L_Eindruck_vorn");
        EXPECT_EQ(Find("P_Akutmodus")->x(), AcutePanelRightLeft);
        EXPECT_EQ(Find("ClientArea")->width(), WideWidth());
        EXPECT_EQ(Text("L_Eindruck_vorn"), QStringLiteral("<<<"));

        // Escape on the typed entry asks first; "Ja" lets the typing go:
        // nothing is counted.
        ui.Clear();
        ui.QueueYesNo(true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(shownAndClosed);
    EXPECT_EQ(ui.questions, std::vector<std::string>{"ZELVARION|Eingaben verwerfen?"});
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(AppointmentProtocolCount, 0);
}

// The acute-mode panel would widen the form beyond the 1600 pixels of the
// screen: its impressions take fewer columns, so that the window stays on
// the screen, frame and close box included, and shows every impression
// without scrolling; over the entry, all in four columns.
TEST_F(ProtocolWindowFormTest, TheGrownFormStaysOnItsScreen)
{
    SetOptions(false, true);
    WriteClient({});
    const bool shownAndClosed = RunTermine([&](QDialog& dialog) {
        const QRect screen = form->screen()->availableGeometry();
        ASSERT_EQ(screen.width(), 1600);
        const auto onScreen = [&] { return screen.contains(form->frameGeometry()); };
        form->move(screen.center().x() - form->frameGeometry().width() / 2, 100);
        ASSERT_GT(form->x(), 300);
        ASSERT_TRUE(onScreen());

        ClickOn("RB_Teilnahme_Klient_ja");
        ClickOn("RB_Art2");
        EXPECT_TRUE(onScreen()) << form->frameGeometry().x() << "+" << form->frameGeometry().width();
        // The content as wide as the entry and the panel, within the screen.
        EXPECT_EQ(Find("ClientArea")->width(), WideWidth());
        // The panel shows all of itself; the entry and its buttons stay in
        // view.
        auto* scroll = qobject_cast<QScrollArea*>(Find("P_Akutmodus"));
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->horizontalScrollBar();
        QApplication::processEvents();
        EXPECT_FALSE(bar->isVisible());
        QWidget* panel = scroll->widget();
        EXPECT_EQ(scroll->viewport()->size(), panel->size());
        for (const char* button : {"Loesch", "Hilfe", "Speichern"}) {
            const QWidget* control = Find(button);
            EXPECT_TRUE(form->rect().contains(control->mapTo(form, control->rect().center()))) << button;
        }
        // A right click on the panel's ground still gives its help.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(panel->width() - 4, panel->height() - 4),
                                     QPoint(0, 0));
        QApplication::sendEvent(panel, &rightClick);
        EXPECT_EQ(ui.messages, std::vector<std::string>{AcutePanelHelpText});

        // Beside the entry in three columns; over the entry, with the room of
        // the screen, in four, and no scroll bar.
        const auto columns = [&] {
            std::set<int> lefts;
            for (int k = 1; k <= 44; ++k)
                if (Shown(ImpressionBox(k).c_str())) lefts.insert(Find(ImpressionBox(k).c_str())->x());
            return lefts.size();
        };
        EXPECT_EQ(columns(), 3u);
        ClickOn("L_Eindruck_vorn");
        QApplication::processEvents();
        EXPECT_EQ(form->width(), 840);
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(columns(), 4u);
        EXPECT_TRUE(onScreen());
        ui.QueueYesNo(true);   // "Eingaben verwerfen?"
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(shownAndClosed);

    // An entry of a session in person opens the form wide at once.
    WriteClient({CompleteEntry("10.01.2024")});
    RunTermine([&](QDialog& dialog) {
        EXPECT_EQ(Find("ClientArea")->width(), WideWidth());
        EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry()));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

TEST_F(ProtocolWindowFormTest, AnEntryTypedInCountsAndTheCloseBoxLeavesTheNewOneOut)
{
    WriteClient({});
    const bool shownAndClosed = RunTermine([&](QDialog& dialog) {
        // Entering the date offers today's; a date that is no calendar day
        // is refused with a message, the field red and its text kept for
        // the correction.
        Find("Datum")->setFocus();
        EXPECT_EQ(Text("Datum"), QStringLiteral("07.03.2026"));
        TypeInto("Datum", "31.02.2024");
        EXPECT_EQ(Text("Datum"), QStringLiteral("31.02.2024"));
        EXPECT_EQ(Colour("Datum"), FormColorRed);
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{"Geben Sie ein Datum ab dem 01.01.2000 in der Form TT.MM.JJJJ ein!"});
        ui.Clear();
        TypeInto("Datum", "15.01.2024");
        EXPECT_EQ(Colour("Datum"), FormColorWhite);
        EXPECT_EQ(Text("L_Eindruck_1"), QStringLiteral("Akutmodus am 15.01.2024"));

        // A count that is no number turns its field red.
        TypeInto("profis_wieviele", "eins");
        EXPECT_EQ(Colour("profis_wieviele"), FormColorRed);

        // "Weiter" on the incomplete entry marks what is missing.
        Press("Weiter");
        EXPECT_EQ(Colour("L_Setting"), FormColorRed);
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Zuerst den aktuellen Eintrag vervollständigen!"});
        ui.Clear();

        for (const char* name : {"RB_ambulant", "RB_Ort_1", "RB_Teilnahme_Klient_ja", "RB_Einzel", "CB_Bezugstherapeut"})
            ClickOn(name);
        TypeInto("profis_wieviele", "1");
        EXPECT_EQ(Colour("profis_wieviele"), ProtocolEntryColour);
        ClickOn("RB_Art2");
        ClickOn("CB_Ereignis_0");
        TypeInto("Themen1", "Schlaf");
        Press("Weiter");
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Protokoll vom 2. Termin (von 1)"));
        EXPECT_EQ(Colour("L_Setting"), FormColorMenu);
        EXPECT_FALSE(Checked("RB_Einzel"));
        EXPECT_NE(FirstFile().find("TERM1_1: 15.01.2024"), std::string::npos);

        // The delete confirmation below the buttons; "Ja" on the new entry
        // only discards its inputs.
        Press("Loesch");
        EXPECT_TRUE(Shown("Panel_loeschen"));
        EXPECT_EQ(form->height(), ProtocolFormDeleteHeight);
        Press("Loeschen_nein");
        EXPECT_FALSE(Shown("Panel_loeschen"));
        EXPECT_EQ(form->height(), ProtocolFormHeight);
        ClickOn("RB_stationaer");
        Press("Loesch");
        Press("Loeschen_ja");
        EXPECT_FALSE(Checked("RB_stationaer"));
        EXPECT_EQ(form->height(), ProtocolFormHeight);
        EXPECT_EQ(AppointmentProtocolCount, 1);

        dialog.close();
    });
    EXPECT_TRUE(shownAndClosed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Eintrag ist unvollständig und wurde nicht gespeichert!"});
    EXPECT_EQ(AppointmentProtocolCount, 1);
    EXPECT_EQ(FirstFile().find("TERM0_2:"), std::string::npos);
}

TEST_F(ProtocolWindowFormTest, HelpByClickAndRightClickAndTheFieldsKeepTheirMenu)
{
    WriteClient({CompleteEntry("10.01.2024")});
    RunTermine([&](QDialog& dialog) {
        ClickOn("L_Datum");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(Find("L_Setting"), &rightClick);
        EXPECT_EQ(ui.messages, (std::vector<std::string>{HelpTable[10][2], HelpTable[10][3]}));
        Press("Hilfe");
        EXPECT_EQ(protocoltest::helpTopics, std::vector<int>{10});
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            EXPECT_EQ(edit->contextMenuPolicy(), Qt::DefaultContextMenu) << edit->objectName().toStdString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(ProtocolWindowFormTest, TabRunsThroughTheEntryByPlaceAndThenTheAcutePanel)
{
    SetOptions(false, true);
    WriteClient({});
    std::vector<std::string> chain;
    RunTermine([&](QDialog& dialog) {
        // The client met in person: the panel beside the entry.
        ClickOn("RB_Teilnahme_Klient_ja");
        ClickOn("RB_Art2");
        QWidget* start = Find("Datum");
        start->setFocus();
        for (int n = 0; n < 200; ++n) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (n > 0 && focus == start) break;
            chain.push_back(focus->objectName().toStdString());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    const auto at = [&chain](const std::string& name) { return std::find(chain.begin(), chain.end(), name) - chain.begin(); };
    const auto end = static_cast<std::ptrdiff_t>(chain.size());
    // One stop per radio group: its ticked button.
    EXPECT_LT(at("RB_Art2"), end);
    EXPECT_EQ(at("RB_Art1"), end);
    EXPECT_LT(at("Datum"), at("Themen1"));
    EXPECT_LT(at("Themen1"), at("Weiter"));
    ASSERT_LT(at("CB_Eindruck_1"), end);
    for (std::ptrdiff_t k = 0; k < end; ++k) {
        const std::string& name = chain[static_cast<std::size_t>(k)];
        if (name.rfind("CB_Eindruck_", 0) == 0) {
            EXPECT_GT(k, at("Weiter")) << name;
        }
    }
}

// The name of the control with the focus.
std::string FocusName(const QWidget& window)
{
    const QWidget* focus = window.focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string("(keiner)");
}

// With the acute modes on and the panel not slid in, "Termine", Tab eight
// times and Space (as a therapist tried it) tick what the entry shows, not
// an impression outside the window; an excused absence without contact
// ended with "Beenden" then stores no impression at all.
TEST_F(ProtocolWindowFormTest, TabAndSpaceTickNoImpressionOutsideTheWindow)
{
    SetOptions(false, true);
    WriteClient({});
    const bool shownAndClosed = RunTermine([&](QDialog& dialog) {
        // The entry's first field has the keys, with the focus frame.
        EXPECT_EQ(FocusName(dialog), "RB_Therapieplan_ja");
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_KeyboardFocusChange));
        for (int k = 0; k < 8; ++k) QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QWidget* at = dialog.focusWidget();
        ASSERT_NE(at, nullptr);
        EXPECT_FALSE(Find("P_Akutmodus")->isAncestorOf(at)) << at->objectName().toStdString();
        QTest::keyClick(at, Qt::Key_Space);
        for (int k = 1; k <= 44; ++k) EXPECT_FALSE(Checked(ImpressionBox(k).c_str())) << k;

        // The client excused, no contact, the appointment called off.
        for (const char* name : {"RB_ambulant", "RB_Ort_1", "RB_Teilnahme_Klient_entschuldigt", "RB_Einzel"})
            ClickOn(name);
        if (!Checked("CB_Bezugstherapeut")) ClickOn("CB_Bezugstherapeut");
        ClickOn("RB_Einzel");
        ClickOn("CB_Ereignis_0");
        TypeInto("Themen1", "Absage");
        EXPECT_TRUE(Checked("RB_Art1"));
        Press("Speichern");
    });
    EXPECT_TRUE(shownAndClosed);
    ASSERT_EQ(AppointmentProtocolCount, 1);
    const std::string file = FirstFile();
    EXPECT_NE(file.find("TERM11_1: Absage"), std::string::npos);
    for (int column = 18; column <= 43; ++column) {
        if (column >= 25 && column <= 28) continue;   // not an impression
        const std::string key = "TERM" + std::to_string(column) + "_1: ";
        const std::size_t line = file.find(key);
        const std::size_t value = line == std::string::npos ? line : line + key.size();
        EXPECT_TRUE(value == std::string::npos || file.compare(value, 2, "\r\n") == 0) << key;
    }
}

// The acute-mode panel's ticks belong to an entry only while its state shows
// the panel (the client met in person or by telephone or video).  Ticked
// while the panel was in, then the state changed: the ticks stay on the form
// while the entry is edited, but the file and the export hold them exactly
// when the entry's state shows the panel, and the entry opened again shows
// them so.
TEST_F(ProtocolWindowFormTest, AnEntryIsSavedAndExportedWithOnlyTheImpressionsItsStateShows)
{
    SetOptions(false, true);
    const struct {
        const char* What;
        const char* Participation;
        const char* Contact;   // nullptr: "kein Kontakt", which the rules tick
        bool Kept;
    } cases[] = {
        {"hat teilgenommen, Präsenz", "RB_Teilnahme_Klient_ja", "RB_Art2", true},
        {"hat teilgenommen, Telefonat", "RB_Teilnahme_Klient_ja", "RB_Art3", true},
        {"hat teilgenommen, Kurznachrichten", "RB_Teilnahme_Klient_ja", "RB_Art4", false},
        {"hat teilgenommen, Brief", "RB_Teilnahme_Klient_ja", "RB_Art5", false},
        {"entschuldigt abwesend, kein Kontakt", "RB_Teilnahme_Klient_entschuldigt", nullptr, false},
        {"unentschuldigt gefehlt, kein Kontakt", "RB_Teilnahme_Klient_unentschuldigt", nullptr, false},
    };
    // "überheblich, eingebildet": the second pole of pair 18 (column 39).
    const char* arrogant = "CB_Eindruck_36";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteClient({});
        ui.Clear();
        const bool shownAndClosed = RunTermine([&](QDialog&) {
            // Met in person: the panel slides in; every pair gets a tick
            // (pairs 6 and 7 are not shown in the general edition).
            ClickOn("RB_Teilnahme_Klient_ja");
            ClickOn("RB_Art2");
            ASSERT_EQ(Find("ClientArea")->width(), WideWidth());
            for (int p = 1; p <= 22; ++p)
                if (p != 6 && p != 7) ClickOn(ImpressionBox(p == 18 ? 36 : 2 * p - 1).c_str());
            ASSERT_TRUE(Checked(arrogant));

            ClickOn(c.Participation);
            for (const char* name : {"RB_ambulant", "RB_Ort_1", "RB_Einzel"}) ClickOn(name);
            if (!Checked("CB_Bezugstherapeut")) ClickOn("CB_Bezugstherapeut");
            TypeInto("profis_wieviele", "1");
            if (c.Contact != nullptr) ClickOn(c.Contact);
            ClickOn("CB_Ereignis_0");
            TypeInto("Themen1", "Absage");
            EXPECT_EQ(Find("ClientArea")->width(), c.Kept ? WideWidth() : ProtocolFormWidth);
            // Kept on the form while the entry is edited.
            EXPECT_TRUE(Checked(arrogant));
            Press("Speichern");
        });
        EXPECT_TRUE(shownAndClosed);
        ASSERT_EQ(AppointmentProtocolCount, 1);
        EXPECT_TRUE(ui.messages.empty());
        const std::string file = FirstFile();
        EXPECT_NE(file.find("TERM11_1: Absage"), std::string::npos);
        EXPECT_EQ(file.find("TERM39_1: -1") != std::string::npos, c.Kept);
        EXPECT_EQ(file.find("TERM18_1: 1") != std::string::npos, c.Kept);

        // Opened again, then exported.
        RunTermine([&](QDialog& dialog) {
            EXPECT_EQ(Checked(arrogant), c.Kept);
            EXPECT_EQ(Checked("CB_Eindruck_1"), c.Kept);
            Press("Export");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.messages,
                  std::vector<std::string>{"Im Ordner \"Termine\" unter \"ZV_0042w_Terminprotokolle.doc\" gespeichert!"});
        const std::string exported = folder.ReadFile("Termine/ZV_0042w_Terminprotokolle.doc");
        const std::size_t at = exported.rfind("\r\n1$");
        ASSERT_NE(at, std::string::npos) << exported;
        const std::string line = exported.substr(at + 2);
        EXPECT_NE(line.find("Absage"), std::string::npos) << line;
        EXPECT_EQ(line.find("überheblich, eingebildet") != std::string::npos, c.Kept) << line;
        EXPECT_EQ(line.find("konstruktiv") != std::string::npos, c.Kept) << line;
        // No index and no hint for an entry that shows no impression.
        EXPECT_EQ(line.size() >= 5 && line.compare(line.size() - 5, 5, "$ $\r\n") == 0, !c.Kept) << line;
    }
}

// The same by keys alone: Space on the buttons and boxes, the texts typed.
TEST_F(ProtocolWindowFormTest, ByKeysAnAbsenceKeepsNoImpressionEither)
{
    SetOptions(false, true);
    WriteClient({});
    const auto space = [this](const char* name) {
        QWidget* widget = Find(name);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    };
    const auto type = [this](const char* name, const char* text) {
        QWidget* widget = Find(name);
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(widget, QString::fromUtf8(text));
        QTest::keyClick(widget, Qt::Key_Tab);
    };
    const bool shownAndClosed = RunTermine([&](QDialog&) {
        space("RB_Teilnahme_Klient_ja");
        space("RB_Art2");
        ASSERT_EQ(Find("ClientArea")->width(), WideWidth());
        // "verletzlich, leicht kränkbar": the second pole of pair 8 (column 29).
        space("CB_Eindruck_16");
        ASSERT_TRUE(Checked("CB_Eindruck_16"));
        space("RB_Teilnahme_Klient_entschuldigt");
        for (const char* name : {"RB_ambulant", "RB_Ort_1", "RB_Einzel", "CB_Bezugstherapeut"}) space(name);
        type("profis_wieviele", "1");
        space("CB_Ereignis_0");
        type("Themen1", "Krank");
        EXPECT_TRUE(Checked("RB_Art1"));
        EXPECT_EQ(Find("ClientArea")->width(), ProtocolFormWidth);
        space("Speichern");
    });
    EXPECT_TRUE(shownAndClosed);
    ASSERT_EQ(AppointmentProtocolCount, 1);
    const std::string file = FirstFile();
    EXPECT_NE(file.find("TERM11_1: Krank"), std::string::npos);
    EXPECT_EQ(file.find("TERM29_1:"), std::string::npos);
}

// A new entry left with Escape ("…wurde nicht gespeichert!") is gone: the
// next new entry starts empty, whether "Termine" opens on it (a case without
// entries) or "Neuer Eintrag" leads to it after the stored ones.
TEST_F(ProtocolWindowFormTest, AnAbandonedNewEntryLeavesNothingForTheNextOne)
{
    SetOptions(true, false);
    const struct {
        const char* What;
        std::vector<TCells> Stored;
    } cases[] = {
        {"a case without entries", {}},
        {"after a stored entry", {CompleteEntry("10.01.2024")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteClient(c.Stored);
        ui.Clear();
        const auto toTheNewEntry = [&] {
            if (!c.Stored.empty()) Press("Weiter");
            ASSERT_EQ(Text("Weiter"), QStringLiteral("Neuer Eintrag"));
            ASSERT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Protokoll vom %1. Termin (von %2)")
                                               .arg(c.Stored.size() + 1)
                                               .arg(c.Stored.size()));
        };
        RunTermine([&](QDialog& dialog) {
            toTheNewEntry();
            // Setting, place, form, "BWH", "Entlassung", "Arbeit gefunden".
            for (const char* name : {"RB_aufsuchend", "RB_Ort_1", "RB_Angehoerige", "CB_BWH", "CB_Ereignis_1",
                                     "CB_Ereignis_2"})
                ClickOn(name);
            TypeInto("Klienten_wer", "Mutter");
            TypeInto("Themen1", "Arbeit");
            ui.QueueYesNo(true);   // "Eingaben verwerfen?"
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(ui.questions, std::vector<std::string>{"ZELVARION|Eingaben verwerfen?"});
        EXPECT_EQ(ui.messages, std::vector<std::string>{});
        EXPECT_EQ(AppointmentProtocolCount, static_cast<std::int32_t>(c.Stored.size()));

        RunTermine([&](QDialog& dialog) {
            toTheNewEntry();
            for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
                EXPECT_FALSE(button->isCheckable() && button->isChecked()) << button->objectName().toStdString();
            for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
                if (edit->objectName() == QLatin1String("Datum")) continue;
                EXPECT_EQ(edit->text(), QString()) << edit->objectName().toStdString();
            }
            EXPECT_EQ(Text("Datum"), QStringLiteral("07.03.2026"));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }
}

// The delete question takes the keys with its own buttons: "Nein" has them
// (Enter presses it), "Ja" is one Backtab away; answered, the keys go back
// to "Termin löschen", or after the delete to the first field of the entry
// shown now.
TEST_F(ProtocolWindowFormTest, TheDeleteQuestionTakesTheKeysAtItsOwnButtons)
{
    WriteClient({CompleteEntry("10.01.2024"), CompleteEntry("12.01.2024", "Arbeit")});
    const bool shownAndClosed = RunTermine([&](QDialog& dialog) {
        Find("Loesch")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(Shown("Panel_loeschen"));
        EXPECT_EQ(FocusName(dialog), "Loeschen_nein");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Shown("Panel_loeschen"));
        EXPECT_EQ(FocusName(dialog), "Loesch");
        EXPECT_EQ(AppointmentProtocolCount, 2);

        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        ASSERT_EQ(FocusName(dialog), "Loeschen_nein");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(FocusName(dialog), "Loeschen_ja");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Shown("Panel_loeschen"));
        EXPECT_EQ(AppointmentProtocolCount, 1);
        QApplication::processEvents();
        EXPECT_EQ(FocusName(dialog), "RB_Therapieplan_nein");   // the ticked "nein" of the entry shown
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(shownAndClosed);
}

// The stored entries of a first interview's file, in the file's order, each
// by its cells; the number column, which is the entry's place, is left out.
std::vector<std::map<int, std::string>> StoredEntries(const std::string& file)
{
    std::map<int, std::map<int, std::string>> byPlace;
    for (const std::string& line : zvtest::LinesOf(file)) {
        int column = 0, place = 0, read = 0;
        if (std::sscanf(line.c_str(), "TERM%d_%d: %n", &column, &place, &read) != 2 || read == 0) continue;
        if (column != 0) byPlace[place][column] = line.substr(static_cast<std::size_t>(read));
    }
    std::vector<std::map<int, std::string>> entries;
    for (auto& [place, cells] : byPlace) entries.push_back(std::move(cells));
    return entries;
}

// A stored entry whose new date sorts it behind the later entries stands
// once, at its new place, whichever buttons follow the save that moved it;
// every other entry stays as it was.  The form follows the entry it shows
// to its new place, so "Termin löschen" after "Exportieren" deletes the
// entry shown.
TEST_F(ProtocolWindowFormTest, AnEntryMovedByItsDateStandsOnceAndTheOthersStayAsTheyWere)
{
    std::vector<TCells> entries;
    for (int k = 1; k <= 6; ++k) entries.push_back(CompleteEntry(DateText(k, 1, 2024), "Thema " + std::to_string(k)));
    const struct {
        const char* Name;
        std::vector<const char*> Buttons;
        bool Deleted;
    } cases[] = {
        {"Beenden", {"Speichern"}, false},
        {"Exportieren, then Beenden", {"Export", "Speichern"}, false},
        {"Exportieren, then delete and Beenden", {"Export", "Loesch", "Loeschen_ja", "Speichern"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteClient(entries);
        std::vector<std::map<int, std::string>> expected = StoredEntries(FirstFile());
        ASSERT_EQ(expected.size(), 6u);
        ui.Clear();
        const bool shownAndClosed = RunTermine([&](QDialog&) {
            for (int k = 0; k < 3; ++k) Press("Zurueck");
            ASSERT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Protokoll vom 3. Termin (von 6)"));
            TypeInto("Datum", "20.01.2024");
            TypeInto("Themen2", "verlegt");
            for (const char* button : c.Buttons) {
                Press(button);
                // After the export the form shows the entry at its new place.
                if (std::string(button) == "Export") {
                    EXPECT_EQ(form->windowTitle().toStdString(), "ZELVARION Protokoll vom 6. Termin (von 6)");
                    EXPECT_EQ(Text("Weiter"), QStringLiteral("Neuer Eintrag"));
                    EXPECT_EQ(Text("Themen2"), QStringLiteral("verlegt"));
                }
            }
        });
        EXPECT_TRUE(shownAndClosed);
        EXPECT_EQ(ui.messages.size(), c.Buttons.front() == std::string("Export") ? 1u : 0u);

        std::map<int, std::string> moved = expected[2];
        moved[1] = "20.01.2024";
        moved[12] = "verlegt";
        expected.erase(expected.begin() + 2);
        if (!c.Deleted) expected.push_back(moved);
        EXPECT_EQ(StoredEntries(FirstFile()), expected);
        EXPECT_EQ(AppointmentProtocolCount, static_cast<std::int32_t>(expected.size()));
    }
}

// In acute mode the entry check puts "? " before the boxes of every open
// pair: the boxes keep to their columns and each caption of the panel
// shows whole.
TEST_F(ProtocolWindowFormTest, TheMarksOfOpenPairsKeepTheImpressionBoxesInTheirColumns)
{
    const zv::ScopedCaptionFitting fitting;
    SetOptions(false, true);
    WriteClient({});
    RunTermine([&](QDialog& dialog) {
        ClickOn("RB_Teilnahme_Klient_ja");
        ClickOn("RB_Art2");
        ClickOn("Speichern");   // the entry check
        QApplication::processEvents();
        ASSERT_TRUE(Text(ImpressionBox(1).c_str()).startsWith(QStringLiteral("? ")));
        // The columns, left to right, hold the boxes in their order, each
        // box ending before the next column.
        std::map<int, std::vector<int>> columns;
        for (int k = 1; k <= 44; ++k)
            if (Shown(ImpressionBox(k).c_str())) columns[Find(ImpressionBox(k).c_str())->x()].push_back(k);
        EXPECT_GE(columns.size(), 2u);
        EXPECT_LE(columns.size(), 4u);
        int last = 0;
        for (auto at = columns.begin(); at != columns.end(); ++at) {
            const auto after = std::next(at);
            for (const int k : at->second) {
                EXPECT_GT(k, last);
                last = k;
                if (after != columns.end()) {
                    EXPECT_LT(Find(ImpressionBox(k).c_str())->geometry().right(), after->first) << k;
                }
            }
        }
        EXPECT_EQ(zv::CaptionsNotWhole(*Find("P_Akutmodus")), std::vector<std::string>{});
        // The panel beside the entry lies whole on the window's content.
        const QWidget* panel = Find("P_Akutmodus");
        EXPECT_LT(panel->geometry().right(), panel->parentWidget()->width());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
}

// A progress value typed into the plan grid and not saved (row 1 "Stand" 83
// to 77), then "Termine", an entry with "Therapieplan aktualisieren?" ja and
// "Beenden": the plan asks first, as before the case window's other
// commands.  "Abbrechen" keeps the typing and opens no protocol; "Ja" saves
// it, and the entry's theme joins the typed value in the grid and in the
// file; "Nein" lets it go, and the grid and the file hold the stored value
// beside the theme.
TEST_F(ProtocolWindowFormTest, TermineAsksForTheChangedPlanBeforeAnEntryIsTakenIntoIt)
{
    ProtocolServices().SetupTherapyPlanGrids = &SetupTherapyPlanGrids;   // the case window's own panel
    const std::string question = "ZELVARION Therapieplan|Der Therapieplan wurde geändert. Änderungen speichern?";
    const std::string taken = "Themen und Interventionen wurden in den Therapieplan übernommen - bitte aktualisieren "
                              "Sie Gewichtung und Bearbeitungsstand!";
    const struct {
        const char* Name;
        zv::TAnswer Answer;
        bool Opens;
        const char* Progress;   // of row 1 afterwards, in the grid and in the file
        std::vector<std::string> Messages;
    } cases[] = {
        {"Abbrechen", zv::TAnswer::Cancel, false, "77", {}},
        {"Ja", zv::TAnswer::Yes, true, "77", {"Therapieplan gespeichert!", taken}},
        {"Nein", zv::TAnswer::No, true, "83", {taken}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTableWidget* plan = OpenPlanOfStoredClient();
        TAnam_bearbeiten& caseWindow = *Anam_bearbeitenWindow();
        ASSERT_EQ(plan->rowCount(), 1);
        ASSERT_EQ(plan->item(0, PlanProgress)->text(), QStringLiteral("83"));
        plan->item(0, PlanProgress)->setText(QStringLiteral("77"));

        bool opened = false;
        TakeEntryIntoPlanWhenShown(opened);
        ui.Clear();
        ui.QueueYesNoCancel(c.Answer);
        caseWindow.findChild<QAbstractButton*>(QStringLiteral("Terminprotokoll_anlegen"))->click();
        zv::SetModalHook(nullptr);

        EXPECT_EQ(ui.questions, std::vector<std::string>{question});
        EXPECT_EQ(opened, c.Opens);
        EXPECT_EQ(ui.messages, c.Messages);
        EXPECT_TRUE(caseWindow.findChild<QWidget*>(QStringLiteral("P_Therapieplan"))->isVisibleTo(&caseWindow));
        ASSERT_EQ(plan->rowCount(), c.Opens ? 2 : 1);
        EXPECT_EQ(plan->item(0, PlanProgress)->text().toStdString(), c.Progress);
        EXPECT_EQ(TherapyPlanModel().Modified, !c.Opens);
        const std::string file = FirstFile();
        EXPECT_NE(file.find(std::string("ZV5_1: ") + (c.Opens ? c.Progress : "83") + "\r\n"), std::string::npos);
        if (c.Opens) {
            EXPECT_EQ(plan->item(1, PlanTopic)->text(), QStringLiteral("Schlaf"));
            EXPECT_EQ(plan->item(1, PlanMethod)->text(), QStringLiteral("Schlafhygiene"));
            EXPECT_NE(file.find("ZV2_2: Schlaf\r\n"), std::string::npos);
        }
        Windows().Close(TWindowId::CaseWindow);
    }
}


// The same entry taken into the plan while the first interview's file is
// write-protected: the protocols' save writes nothing, so the new row is in
// the plan grid only, and it counts as a change of the plan.  The case
// window's close box asks then; "Ja" writes the row (the file writable
// again), "Nein" lets it go, and the plan is the one last stored.
TEST_F(ProtocolWindowFormTest, RowsTakenIntoThePlanThatNoSaveWroteAreAChangeOfThePlan)
{
    namespace fs = std::filesystem;
    ProtocolServices().SetupTherapyPlanGrids = &SetupTherapyPlanGrids;   // the case window's own panel
    const std::string question = "ZELVARION Therapieplan|Der Therapieplan wurde geändert. Änderungen speichern?";
    const std::string taken = "Themen und Interventionen wurden in den Therapieplan übernommen - bitte aktualisieren "
                              "Sie Gewichtung und Bearbeitungsstand!";
    const fs::path first = CurrentFolder / kFirst;
    const struct {
        const char* Name;
        zv::TAnswer Answer;
        bool Written;
    } cases[] = {
        {"Ja", zv::TAnswer::Yes, true},
        {"Nein", zv::TAnswer::No, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QTableWidget* plan = OpenPlanOfStoredClient(true);
        TAnam_bearbeiten& caseWindow = *Anam_bearbeitenWindow();
        ASSERT_EQ(plan->rowCount(), 1);
        const fs::perms mode = fs::status(first).permissions();
        fs::permissions(first, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
        const std::string stored = FirstFile();

        bool opened = false;
        TakeEntryIntoPlanWhenShown(opened);
        ui.Clear();
        caseWindow.findChild<QAbstractButton*>(QStringLiteral("Terminprotokoll_anlegen"))->click();
        zv::SetModalHook(nullptr);

        // The transfer told the user; the file stayed as it was.
        EXPECT_TRUE(opened);
        EXPECT_TRUE(ui.questions.empty());
        EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(), taken), ui.messages.end());
        EXPECT_EQ(FirstFile(), stored);
        ASSERT_EQ(plan->rowCount(), 2);
        EXPECT_EQ(plan->item(1, PlanTopic)->text(), QStringLiteral("Schlaf"));
        EXPECT_TRUE(TherapyPlanModel().Modified);

        fs::permissions(first, mode, fs::perm_options::replace);
        ui.Clear();
        ui.QueueYesNoCancel(c.Answer);
        caseWindow.close();
        EXPECT_EQ(ui.questions, std::vector<std::string>{question});
        EXPECT_FALSE(caseWindow.isVisible());
        const std::string file = FirstFile();
        EXPECT_EQ(file.find("ZV2_2: Schlaf\r\n") != std::string::npos, c.Written);
        EXPECT_NE(file.find("ZV2_1: Angst\r\n"), std::string::npos);
        // What the plan table holds is what the file holds.
        EXPECT_EQ(TherapyPlan[2][2], c.Written ? "Schlaf" : "");
        EXPECT_EQ(TherapyPlan[2][0], c.Written ? "2" : "1");
        Windows().Close(TWindowId::CaseWindow);
    }
}

} // namespace
