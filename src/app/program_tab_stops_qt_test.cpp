// The keyboard through every window of the program, in the states its
// rules put it in: a window opens with the focus in its first field and
// the focus frame shown, and Tab and Backtab stop only at controls the
// user sees, the whole way round.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "forms/caption_fit_qt.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "interview/interview_form.h"
#include "interview/interview_model.h"
#include "interview/item_display.h"
#include "lists/batch_tools.h"
#include "lists/rename_anonymise.h"
#include "lists/task_planner.h"
#include "research/groupstat_window.h"
#include "shell/options_form.h"
#include "shell/user_options.h"
#include "zvtest/temp_start_folder.h"

namespace programtest {
namespace {

using TNames = std::vector<std::string>;

std::string NameOf(const QWidget* widget)
{
    if (widget == nullptr) return "(keiner)";
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

// A control the user sees: shown and enabled, and the point of the window
// at its middle belongs to it (not cut off by the window's edge or a
// panel's, nor covered by another control).
bool OnScreen(const QWidget& control)
{
    if (!control.isVisible() || !control.isEnabled()) return false;
    QWidget* window = control.window();
    const QPoint middle = control.mapTo(window, control.rect().center());
    if (!window->rect().contains(middle)) return false;
    const QWidget* hit = window->childAt(middle);
    return hit == &control || control.isAncestorOf(hit);
}

// A text without the frame of the focus over it: a stop where the user sees
// no focus (a text that is only read shows no text cursor).
bool ShowsNoFocus(const QWidget& control)
{
    if (qobject_cast<const QPlainTextEdit*>(&control) == nullptr && qobject_cast<const QTextEdit*>(&control) == nullptr)
        return false;
    const QWidget* parent = control.parentWidget();
    if (parent == nullptr) return true;
    for (const QWidget* mark :
         parent->findChildren<QWidget*>(QStringLiteral("qt_zv_focus_mark"), Qt::FindDirectChildrenOnly))
        if (mark->isVisible() && mark->geometry() == control.geometry()) return false;
    return true;
}

// The keyboard in the window as it stands: where the focus is, whether the
// frame shows it, the Tab stops from there round to it, what of those (and
// of Backtab's) the user does not see, and whether Backtab goes the same
// way back.
struct TWalk {
    std::string focus;
    bool frame = false;
    TNames stops;
    TNames unseen;
    bool backTheSameWay = false;
};

TWalk WalkTheKeys(QDialog& window)
{
    QApplication::processEvents();   // the window's queued steps
    TWalk walk;
    QWidget* first = window.focusWidget();
    walk.focus = NameOf(first);
    walk.frame = window.testAttribute(Qt::WA_KeyboardFocusChange);
    if (first == nullptr) return walk;
    const auto note = [&walk](const QWidget* at, const char* how) {
        if (!OnScreen(*at)) walk.unseen.push_back(std::string(how) + NameOf(at));
        else if (ShowsNoFocus(*at)) walk.unseen.push_back(std::string(how) + NameOf(at) + " (ohne Rahmen)");
    };
    note(first, "Fokus: ");
    // A field whose check refuses what it holds as the keys leave it keeps
    // them (its message shown); the next key goes on.
    const auto press = [&window](QWidget* at, Qt::Key key) {
        QTest::keyClick(at, key);
        if (window.focusWidget() == at) QTest::keyClick(at, key);
        return window.focusWidget();
    };
    for (QWidget* at = first; walk.stops.size() < 400;) {
        walk.stops.push_back(NameOf(at));
        at = press(at, Qt::Key_Tab);
        if (at == nullptr || at == first) break;
        note(at, "Tab: ");
    }
    TNames back;
    for (QWidget* at = first; back.size() < 400;) {
        back.push_back(NameOf(at));
        at = press(at, Qt::Key_Backtab);
        if (at == nullptr || at == first) break;
        note(at, "Backtab: ");
    }
    if (!back.empty()) std::reverse(back.begin() + 1, back.end());
    walk.backTheSameWay = back == walk.stops;
    return walk;
}

// A window in one of its states: how the program opens it there, the
// steps of the user after it, where the focus is then, and (where the
// order matters here) the whole round of Tab stops.
struct TState {
    const char* name;
    std::function<void()> open;   // opens the window (modally or not)
    const char* window;           // its object name
    std::function<void(QDialog&)> steps;
    const char* focus;            // nullptr: anywhere the user sees
    TNames stops;                 // empty: not looked at
};

void Click(QDialog& window, const char* name)
{
    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
    else QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The first item of the anamnesis with this response type.
void ShowFirstItemOfType(std::int32_t type)
{
    for (std::int32_t t = 1; t <= 29; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i)
            if (ItemTypes[t][i] == type && !QuestionTexts[t][i].empty()) {
                CurrentTopic = t;
                CurrentItem = i;
                ShowInterviewItem(t, i);
                return;
            }
}

void ShowInterviewWithItem(std::int32_t type)
{
    OpenEmptyFirstInterview();
    ShowFirstItemOfType(type);
    Windows().Show(TWindowId::Interview);
}

// The case window of the first client (its "Termine" opens the protocol
// window).
void OpenTheCase() { EXPECT_TRUE(OpenPlannerCase("0012m")); }

// What is wrong with the keyboard in the window in this state.
void ExpectTheKeysRight(const TWalk& walk, const TState& state)
{
    EXPECT_TRUE(walk.frame);
    if (state.focus != nullptr) {
        EXPECT_EQ(walk.focus, state.focus);
    }
    EXPECT_EQ(walk.unseen, TNames{});
    EXPECT_TRUE(walk.backTheSameWay);
    if (!state.stops.empty()) {
        EXPECT_EQ(walk.stops, state.stops);
    }
}

// Shows the window as the user gets it, takes the user's steps and walks
// the keys.
TWalk ShownAndWalked(QDialog& window, const std::function<void(QDialog&)>& steps)
{
    if (!window.isVisible()) window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
    if (steps) steps(window);
    return WalkTheKeys(window);
}

QDialog* ShownWindow(const QWidget& mainWindow, const char* name)
{
    for (QDialog* dialog : mainWindow.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (dialog->objectName() == QLatin1String(name) && dialog->isVisible()) return dialog;
    return nullptr;
}

// The windows in the states their rules put them in, as the program opens
// them over its main window.
std::vector<TState> WindowStates(THauptM& main)
{
    const auto clicking = [](const char* control) {
        return [control](QDialog& window) { Click(window, control); };
    };
    // Every client found, the first one chosen.
    const auto allFound = [](QDialog& search) {
        QTest::keyClick(search.findChild<QLineEdit*>(QStringLiteral("Such_Name_Eingabe")), Qt::Key_Return);
        QTest::mouseClick(search.findChild<QLabel*>(QStringLiteral("Name_Liste_1")), Qt::LeftButton);
    };
    // The acute panel beside the entry: the client met in person.
    const auto inPerson = [](QDialog& window) {
        for (const char* name : {"RB_Einzel", "RB_Teilnahme_Klient_ja", "RB_Art2"}) Click(window, name);
    };
    return std::vector<TState>{
        {"Optionen", [] { WindowAs<TOptionen>(TWindowId::Options)->OpenOptionsDialog(); Windows().ShowModal(TWindowId::Options); },
         "Optionen", nullptr, "Benutzer_PW", {}},
        {"Neuer Klient", [&main] { main.MenuDateiNeu->trigger(); }, "StammData", nullptr, "Name_Proband", {}},
        {"Befragungen öffnen", [&main] { main.MenuAnamOffnen->trigger(); }, "Datensatz_suchen", nullptr,
         "Such_Name_Eingabe", {}},
        {"Befragungen öffnen: alle gefunden", [&main] { main.MenuAnamOffnen->trigger(); }, "Datensatz_suchen",
         allFound, nullptr, {}},
        {"Befragungen öffnen: Wirklich löschen?", [&main] { main.MenuAnamOffnen->trigger(); }, "Datensatz_suchen",
         [allFound](QDialog& search) {
             allFound(search);
             Click(search, "Loeschen");
         },
         "Button_loeschen_nein", {}},
        // The button of the open interview (the client's latest).
        {"Fall", &OpenTheCase, "Anam_bearbeiten", nullptr, "Befrag_1", {}},
        {"Fall mit Therapieplan", &OpenTheCase, "Anam_bearbeiten", clicking("Therapieplan"),
         nullptr, {}},
        // The acute panel waits outside the window until the client was met.
        {"Termine, Akutmodus", &OpenTheCase, "Terminprotokoll", nullptr, "RB_Therapieplan_ja", {}},
        {"Termine, Akutmodus neben dem Eintrag", &OpenTheCase, "Terminprotokoll", inPerson, nullptr, {}},
        {"Termine, Akutmodus über dem Eintrag", &OpenTheCase, "Terminprotokoll",
         [inPerson](QDialog& window) {
             inPerson(window);
             Click(window, "L_Eindruck_vorn");
         },
         nullptr, {}},
        // The comparison with a norm group: the time points below the
        // options.
        {"Auswertung", &OpenTheCase, "Einzelfallauswertung", nullptr, nullptr, {}},
        {"Auswertung mit T-Werten", &OpenTheCase, "Einzelfallauswertung", clicking("CB_T_Werte"), nullptr, {}},
        {"Termine, Wirklich löschen?", &OpenTheCase, "Terminprotokoll", clicking("Loesch"), "Loeschen_nein",
         {}},
        {"Termine, nicht gelöscht", &OpenTheCase, "Terminprotokoll",
         [](QDialog& window) {
             Click(window, "Loesch");
             Click(window, "Loeschen_nein");
         },
         "Loesch", {}},
        {"Anamnese, Einfachwahl", [] { ShowInterviewWithItem(ItemTypeSingleChoice); }, "Anam_Eingabe", nullptr,
         nullptr, {}},
        {"Anamnese, Mehrfachwahl", [] { ShowInterviewWithItem(ItemTypeMultipleChoice); }, "Anam_Eingabe", nullptr,
         nullptr, {}},
        {"Anamnese, Zahl", [] { ShowInterviewWithItem(ItemTypeNumber); }, "Anam_Eingabe", nullptr, nullptr, {}},
        {"Anamnese, offen", [] { ShowInterviewWithItem(ItemTypeOpen); }, "Anam_Eingabe", nullptr, nullptr, {}},
        {"Anamnese, Wahl und Zahl", [] { ShowInterviewWithItem(ItemTypeChoiceNumber); }, "Anam_Eingabe", nullptr,
         nullptr, {}},
        {"Vollständigkeit prüfen",
         [] {
             ResetBatchToolLayout();
             SetupCompletenessMode();
             ShowBatchTool();
         },
         "Vollstaendigkeitpruefen", nullptr, nullptr, {}},
        {"Fallzuordnung prüfen",
         [] {
             ResetBatchToolLayout();
             SetupCaseAssignmentMode();
             ShowBatchTool();
         },
         "Vollstaendigkeitpruefen", nullptr, nullptr, {}},
        {"Katamneseliste",
         [] {
             ResetBatchToolLayout();
             SetupFollowUpListMode();
             ShowBatchTool();
         },
         "Vollstaendigkeitpruefen", nullptr, nullptr, {}},
        {"Anonymisieren",
         [] {
             ResetBatchToolLayout();
             OpenAnonymiseTool();
         },
         "Vollstaendigkeitpruefen", nullptr, nullptr, {}},
        // Reading order: the two inputs, the row of buttons, the results.
        {"Umbenennen",
         [] {
             ResetBatchToolLayout();
             OpenRenameTool();
         },
         "Vollstaendigkeitpruefen", nullptr, "Startzeichen",
         {"Startzeichen", "Startzahl", "Abbrechen", "B_Hilfe", "Start_Umbenennen", "Ergebnisse"}},
        // The box above the buttons, the buttons, the results.
        {"Normwertetabelle erstellen", &OpenNormStatisticsDialog, "Groupstat", nullptr, "ZV_Code",
         {"ZV_Code", "Abbrechen", "Hilfe", "Start", "Ergebnisse"}},
        {"Evaluation", &OpenEvaluationDialog, "Groupstat", nullptr, nullptr, {}},
        {"Evaluation mit paired matching", &OpenEvaluationDialog, "Groupstat", clicking("Pairedmatch"), nullptr,
         {}},
        {"Differenzen und Effektstärken", &OpenEffectSizeDialog, "Groupstat", nullptr, nullptr, {}},
        {"Korrelationen", &OpenCorrelationDialog, "Groupstat", nullptr, nullptr, {}},
        {"Terminplaner", [] { PlannerTasksModeFlag = true; OpenTaskPlanner(); }, "Terminplaner", nullptr, nullptr, {}},
        {"Klientenübersicht", [] { OpenClientOverview(); }, "Terminplaner", nullptr, nullptr, {}},
        {"Risikobelastung", [] { OpenRiskLoadList(); }, "Terminplaner", nullptr, nullptr, {}},
    };
}

// Shows every window as the start-up leaves it, then each state, and checks
// it there (with the keyboard frame of a window the user has just opened).
void CheckEveryWindowState(THauptM& main, const std::function<void(QDialog&, const TState&)>& check)
{
    const TKeyboardFolder folder;
    for (QDialog* dialog : main.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        check(*dialog, TState{});
        dialog->hide();
    }
    for (const TState& state : WindowStates(main)) {
        SCOPED_TRACE(state.name);
        bool walked = false;
        const auto walkHere = [&](QDialog& window) {
            check(window, state);
            walked = true;
        };
        // The windows the case window opens: its button for each.
        const std::string window = state.window;
        const char* const fromCase = window == "Terminprotokoll"        ? "Terminprotokoll_anlegen"
                                     : window == "Einzelfallauswertung" ? "Auswertung_starten"
                                                                        : nullptr;
        zv::SetModalHook([&](QDialog& dialog) {
            if (dialog.objectName() == QLatin1String(state.window) && !walked) {
                walkHere(dialog);
            } else if (fromCase != nullptr && dialog.objectName() == QLatin1String("Anam_bearbeiten")) {
                dialog.show();
                Click(dialog, fromCase);
            }
            dialog.hide();
            return int(QDialog::Rejected);
        });
        state.open();
        if (QDialog* shown = ShownWindow(main, state.window); shown != nullptr) {
            if (!walked) walkHere(*shown);
            shown->hide();
        }
        zv::SetModalHook(nullptr);
        EXPECT_TRUE(walked);
    }
    PlannerTasksModeFlag = PlannerClientListModeFlag = PlannerRiskListModeFlag = false;
    AnonymiseModeFlag = FollowUpListModeFlag = false;
}

TEST_F(ProgramFormsTest, EveryWindowOpensInItsFirstFieldAndTabStopsOnlyAtWhatTheUserSees)
{
    CheckEveryWindowState(*mainWindow, [](QDialog& window, const TState& state) {
        ExpectTheKeysRight(ShownAndWalked(window, state.steps), state);
    });
}

// Whether the whole control lies inside every panel that holds it and
// inside its window: no edge of it cut off, none scrolled out of sight.  A
// control larger than a part that scrolls it counts as whole where it fills
// that part.  (Buttons stacked in one place for the modes of a window count
// as in sight.)
bool InsideItsWindow(const QWidget& control)
{
    QRect place = control.rect();
    for (const QWidget* at = &control; !at->isWindow(); at = at->parentWidget()) {
        place.translate(at->pos());
        const QRect holder = at->parentWidget()->rect();
        const bool larger = place.width() > holder.width() || place.height() > holder.height();
        if (larger ? !place.contains(holder) : !holder.contains(place)) return false;
    }
    return true;
}

// What of the window the user cannot reach where the window stands: its
// frame beyond the free area of its screen, a button or the control with
// the keys not whole in sight, a scroll bar that the window's edge cuts.
TNames OutOfReach(const QDialog& window)
{
    TNames out;
    if (const QWidget* focus = window.focusWidget(); focus != nullptr && focus != &window && !InsideItsWindow(*focus))
        out.push_back("Fokus angeschnitten: " + NameOf(focus));
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (!area.contains(frame))
        out.push_back("Rahmen " + std::to_string(frame.width()) + " x " + std::to_string(frame.height()) + " bei " +
                      std::to_string(frame.x()) + ", " + std::to_string(frame.y()));
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && !InsideItsWindow(*button)) out.push_back(NameOf(button));
    for (const QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        if (!bar->isVisible()) continue;
        const QRect place(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        if (window.rect().intersects(place) && !window.rect().contains(place))
            out.push_back("Bildlaufleiste angeschnitten: " + NameOf(bar->parentWidget()->parentWidget()));
    }
    return out;
}

// Every window lies on its screen, and its buttons stay in sight wherever
// Tab takes the focus (a part that scrolls to show the focus leaves the
// buttons where they are).
TEST_F(ProgramFormsTest, EveryWindowLiesOnItsScreenWithItsButtonsInReachWhereverTheFocusGoes)
{
    CheckEveryWindowState(*mainWindow, [](QDialog& window, const TState& state) {
        if (!window.isVisible()) window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
        if (state.steps) state.steps(window);
        QApplication::processEvents();
        EXPECT_EQ(OutOfReach(window), TNames{});
        // No caption that the window's edge or a panel's cuts.
        TNames cut;
        for (const std::string& caption : zv::CaptionsNotWhole(window))
            if (caption.find(" (cut by ") != std::string::npos) cut.push_back(caption);
        EXPECT_EQ(cut, TNames{});
        QWidget* first = window.focusWidget();
        int steps = 0;
        for (QWidget* at = first; at != nullptr && steps < 400; ++steps) {
            QTest::keyClick(at, Qt::Key_Tab);
            at = window.focusWidget();
            if (at == first) break;
            EXPECT_EQ(OutOfReach(window), TNames{}) << "Tab auf " << NameOf(at);
        }
    });
}

// The acute panel beside the entry and over it: every impression the
// edition shows is whole in view without scrolling the panel, and the
// entry's "Zurück" and "Termin löschen" stay in reach.
TEST_F(ProgramFormsTest, TheAcutePanelShowsEveryImpressionWithoutScrolling)
{
    int panels = 0;
    CheckEveryWindowState(*mainWindow, [&](QDialog& window, const TState& state) {
        if (state.name == nullptr || std::string(state.name).find("Akutmodus ") == std::string::npos) return;
        ++panels;
        if (!window.isVisible()) window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        if (state.steps) state.steps(window);
        QApplication::processEvents();
        const QWidget* panel = window.findChild<QWidget*>(QStringLiteral("P_Akutmodus_Tafel"));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        TNames cut;
        for (const QWidget* box : panel->findChildren<QCheckBox*>())
            if (box->isVisible() && !InsideItsWindow(*box)) cut.push_back(NameOf(box));
        EXPECT_EQ(cut, TNames{});
        for (const char* name : {"Zurueck", "Loesch"}) {
            const QWidget* button = window.findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_TRUE(button->isVisible() && InsideItsWindow(*button)) << name;
        }
    });
    EXPECT_EQ(panels, 2);
}

// The acute panel beside the entry of a client met in person, in the
// offender edition and in the general one (which shows 20 of the 22 pairs):
// its columns fit the screen, so that it scrolls not sideways; every caption
// of the window is whole; Tab runs down a column, each pair's two poles in
// turn, and on to the next column.
void CheckTheAcutePanel(QDialog& dialog, bool offender)
{
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QApplication::processEvents();
    for (const char* name : {"RB_Einzel", "RB_Teilnahme_Klient_ja", "RB_Art2"}) Click(dialog, name);
    QApplication::processEvents();

    const auto* panel = dialog.findChild<QScrollArea*>(QStringLiteral("P_Akutmodus"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->horizontalScrollBar()->isVisible())
        << "Tafel " << panel->width() << ", Inhalt " << panel->widget()->width();
    EXPECT_EQ(zv::CaptionsNotWhole(dialog), TNames{});
    TNames cut;
    std::vector<int> shown;
    for (int k = 1; k <= 44; ++k) {
        const QWidget* box = dialog.findChild<QCheckBox*>(QStringLiteral("CB_Eindruck_%1").arg(k));
        if (box->isHidden()) continue;
        shown.push_back(k);
        if (!InsideItsWindow(*box)) cut.push_back(NameOf(box));
    }
    EXPECT_EQ(cut, TNames{});
    EXPECT_EQ(shown.size(), offender ? 44u : 40u);

    // Tab from the first pole of the first pair through the panel.
    TNames expected, tabbed;
    for (const int k : shown) expected.push_back("CB_Eindruck_" + std::to_string(k));
    QWidget* at = dialog.findChild<QCheckBox*>(QStringLiteral("CB_Eindruck_1"));
    at->setFocus(Qt::TabFocusReason);
    for (std::size_t n = 0; n < expected.size() && at != nullptr; ++n) {
        tabbed.push_back(NameOf(at));
        QTest::keyClick(at, Qt::Key_Tab);
        at = dialog.focusWidget();
    }
    EXPECT_EQ(tabbed, expected);
}

TEST_F(ProgramFormsTest, TheAcutePanelFitsTheScreenInBothEditionsWithTabDownEachColumn)
{
    for (const bool offender : {true, false}) {
        SCOPED_TRACE(offender ? "Kriminalität an" : "Kriminalität aus");
        const TKeyboardFolder folder(offender);
        ASSERT_EQ(CriminalityOptionFlag, offender);
        bool looked = false;
        zv::SetModalHook([&](QDialog& dialog) {
            if (dialog.objectName() == QLatin1String("Anam_bearbeiten")) {
                dialog.show();
                Click(dialog, "Terminprotokoll_anlegen");
            } else if (dialog.objectName() == QLatin1String("Terminprotokoll") && !looked) {
                looked = true;
                CheckTheAcutePanel(dialog, offender);
            }
            dialog.hide();
            return int(QDialog::Rejected);
        });
        OpenTheCase();
        zv::SetModalHook(nullptr);
        EXPECT_TRUE(looked);
    }
}

} // namespace
} // namespace programtest
