// The keys at the windows' own questions and at refused entries, through
// the program's real windows: Escape at a question the window asks in
// itself answers it "Nein" and leaves the window as it was, and a field
// that a refusal gives the keys back to shows its text selected, so that
// the correction replaces it.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/types.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/item_display.h"
#include "help/help_form.h"
#include "forms/dialog_qt.h"
#include "forms/form_model.h"
#include "shell/master_data.h"
#include "shell/options_form.h"
#include "casewindow/therapy_plan.h"
#include "lists/batch_conversions.h"
#include "lists/batch_tools.h"
#include "lists/rename_anonymise.h"
#include "lists/task_planner.h"
#include "platform/atomic_file.h"
#include "zvtest/real_ui.h"
#include "zvtest/temp_start_folder.h"

namespace programtest {
namespace dialog_keys_test {

namespace fs = std::filesystem;

// The names of the case folder's files.
std::vector<std::string> FolderFiles()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CurrentFolder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

template <class T = QWidget>
T* Child(const QWidget& window, const char* name)
{
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Click(const QWidget& window, const char* name)
{
    QWidget* control = Child(window, name);
    if (control == nullptr) return;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
    else QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

std::string FocusName(const QWidget& window)
{
    const QWidget* focus = window.focusWidget();
    return focus == nullptr ? "(keiner)" : focus->objectName().toStdString();
}

void ShowAndActivate(QDialog& window)
{
    // The keyboard given back by a window closed before comes first.
    QApplication::processEvents();
    if (!window.isVisible()) window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();
}

// Every client found in the record search, the first one chosen.
void FindAllAndChooseTheFirst(QDialog& search)
{
    QTest::keyClick(Child<QLineEdit>(search, "Such_Name_Eingabe"), Qt::Key_Return);
    QTest::mouseClick(Child<QLabel>(search, "Name_Liste_1"), Qt::LeftButton);
}

// Opens the window by its command and runs the check on it once it shows
// (modally, through the modal hook, or without waiting); the appointment
// protocol opens through the case window's "Termine".
void WithWindow(const QWidget& mainWindow, const std::function<void()>& open, const char* name,
                const std::function<void(QDialog&)>& check)
{
    bool checked = false;
    zv::SetModalHook([&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String(name) && !checked) {
            checked = true;
            ShowAndActivate(dialog);
            check(dialog);
        } else if (dialog.objectName() == QLatin1String("Anam_bearbeiten")) {
            dialog.show();
            Click(dialog, "Terminprotokoll_anlegen");
        }
        dialog.hide();
        return int(QDialog::Rejected);
    });
    open();
    zv::SetModalHook(nullptr);
    for (QDialog* dialog : mainWindow.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (dialog->objectName() == QLatin1String(name) && dialog->isVisible() && !checked) {
            checked = true;
            ShowAndActivate(*dialog);
            check(*dialog);
            dialog->hide();
        }
    EXPECT_TRUE(checked) << name;
}

TEST_F(ProgramFormsTest, EscapeAtAWindowsQuestionAnswersNoAndLeavesTheWindowAsItWas)
{
    const TKeyboardFolder folder;
    struct TQuestion {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
        std::function<void(QDialog&)> Before;   // the state the question is asked in
        const char* Ask;
        const char* Panel;
        const char* No;
    };
    const TQuestion questions[] = {
        {"Befragungen öffnen", [] { mainWindow->MenuAnamOffnen->trigger(); }, "Datensatz_suchen",
         &FindAllAndChooseTheFirst, "Loeschen", "Panel_loeschen", "Button_loeschen_nein"},
        {"Termine", [] { EXPECT_TRUE(OpenPlannerCase("0012m")); }, "Terminprotokoll", nullptr, "Loesch",
         "Panel_loeschen", "Loeschen_nein"},
    };
    for (const TQuestion& q : questions) {
        SCOPED_TRACE(q.Name);
        ui.Clear();
        const std::vector<std::string> files = FolderFiles();
        WithWindow(*mainWindow, q.Open, q.Window, [&](QDialog& window) {
            if (q.Before) q.Before(window);
            ui.Clear();
            Click(window, q.Ask);
            ASSERT_TRUE(Child(window, q.Panel)->isVisible());
            ASSERT_EQ(FocusName(window), q.No);
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
            QApplication::processEvents();
            // "Nein": the question is gone, the window is as before it.
            EXPECT_TRUE(window.isVisible());
            EXPECT_FALSE(Child(window, q.Panel)->isVisible());
            EXPECT_EQ(FocusName(window), q.Ask);
            EXPECT_EQ(ui.messages, std::vector<std::string>{});
            EXPECT_EQ(FolderFiles(), files);
            // Without the question, Escape is the window's cancel again.
            QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(FolderFiles(), files);
    }
}

// The bytes of every file of the case folder, by name.
std::map<std::string, std::string> FolderBytes()
{
    std::map<std::string, std::string> bytes;
    for (const std::string& name : FolderFiles()) bytes[name] = zv::ReadFileBytes(CurrentFolder / name).value_or("");
    return bytes;
}

// The caption of the control that has the keys.
std::string FocusCaption(const QWidget& window)
{
    const auto* button = qobject_cast<const QAbstractButton*>(window.focusWidget());
    return button == nullptr ? FocusName(window) : zv::FromQt(button->text());
}

// Every question of the program starts on the answer that loses nothing:
// where "Ja" drops typed work, deletes or overwrites files, Return answers
// "Nein"; where "Ja" only keeps or saves the work, Return answers "Ja".
TEST_F(ProgramFormsTest, EveryQuestionStartsOnTheAnswerThatLosesNothing)
{
    const TKeyboardFolder folder;
    zvtest::RealUi real;
    std::vector<std::string> startedOn;   // the answer with the keys, per box
    real.OnBox = [&](QWidget& box) {
        if (const auto* question = qobject_cast<QMessageBox*>(&box); question && question->buttons().size() > 1)
            startedOn.push_back(FocusCaption(box));
    };

    // A new client typed and not saved.
    const auto typeNewClient = [] {
        mainWindow->show();
        mainWindow->MenuDateiNeu->trigger();
        QDialog* masterData = WindowAs<QDialog>(TWindowId::MasterData);
        QLineEdit* name = Child<QLineEdit>(*masterData, "Name_Proband");
        QTest::keyClicks(name, QStringLiteral("Neumann"));
        emit name->editingFinished();
    };
    const auto typedNewClientKept = [&real] {
        EXPECT_TRUE(mainWindow->isVisible());
        QDialog* masterData = WindowAs<QDialog>(TWindowId::MasterData);
        ASSERT_TRUE(masterData->isVisible());
        EXPECT_EQ(Child<QLineEdit>(*masterData, "Name_Proband")->text(), QStringLiteral("Neumann"));
        // "Eingaben verwerfen?" Ja: the typed person goes.
        real.QueueButton("Ja");
        Click(*masterData, "Abbrechen");
        EXPECT_FALSE(masterData->isVisible());
    };
    // The window's own question, answered by Return where it starts.
    const auto returnAtWindowQuestion = [&](std::function<void()> open, const char* window,
                                            std::function<void(QDialog&)> before, const char* ask,
                                            const char* panel) {
        return [=, &startedOn, &real] {
            WithWindow(*mainWindow, open, window, [&](QDialog& w) {
                if (before) before(w);
                Click(w, ask);
                ASSERT_TRUE(Child(w, panel)->isVisible());
                startedOn.push_back(FocusCaption(w));
                QTest::keyClick(w.focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_FALSE(Child(w, panel)->isVisible());
                EXPECT_TRUE(w.isVisible());
                real.returned.push_back(FocusName(w) == ask ? "Nein" : "(anderes)");
            });
        };
    };

    struct TQuestion {
        const char* Name;
        const char* Safe;                     // the answer it starts on
        std::function<void()> Before;         // the state it is asked in
        int Returns;                          // boxes answered by Return
        std::function<void()> Ask;            // asks it
        std::function<void()> NothingLost;    // after the Return
    };
    std::map<std::string, std::string> bytes;
    const TQuestion questions[] = {
        {"Ende über getippten Stammdaten (Schließfeld)", "Nein", typeNewClient, 1, [] { mainWindow->close(); },
         typedNewClientKept},
        {"Ende über getippten Stammdaten (Beenden)", "Nein", typeNewClient, 2,
         [] { mainWindow->MenuAnamBeenden->trigger(); }, typedNewClientKept},
        {"Befragung löschen?", "Nein", nullptr, 0,
         returnAtWindowQuestion([] { mainWindow->MenuAnamOffnen->trigger(); }, "Datensatz_suchen",
                                &FindAllAndChooseTheFirst, "Loeschen", "Panel_loeschen"),
         [&] { EXPECT_EQ(FolderBytes(), bytes); }},
        {"Terminprotokoll löschen?", "Nein", nullptr, 0,
         returnAtWindowQuestion([] { EXPECT_TRUE(OpenPlannerCase("0012m")); }, "Terminprotokoll", nullptr,
                                "Loesch", "Panel_loeschen"),
         [&] { EXPECT_EQ(FolderBytes(), bytes); }},
        {"Faktencheck ergänzen: Start!", "Nein",
         [] {
             // An interview whose open fact checks the conversion would
             // confirm.
             EXPECT_TRUE(WriteMadeUpInterview("0030m0ebp.ani", [](Befragung& r) {
                 r.Surname = "Probe";
                 r.FirstName = "Jan";
                 r.BirthDate = "15.03.1980";
                 r.InterviewDate = "10.06.2020";
                 for (int t = 1; t <= 29; ++t)
                     for (int i = 1; i <= TopicItemCounts[t]; ++i)
                         if (FactCheckable[t][i]) r.Answers[t][i] = "1";
             }));
             ResetBatchToolLayout();
         },
         1, [] { AddFactCheckToCaseFiles(1); }, [&] { EXPECT_EQ(FolderBytes(), bytes); }},
        {"Therapieplan geändert: speichern?", "Ja",
         [] {
             TherapyPlanModel().Rows = {NewPlanRow("Eigenes Thema", "50", "")};
             TherapyPlanModel().Modified = true;
         },
         1, [] { MayLeaveTherapyPlan(); },
         [] {
             ASSERT_EQ(TherapyPlanModel().Rows.size(), 1u);
             EXPECT_EQ(TherapyPlanModel().Rows[0][PlanTopic], "Eigenes Thema");
         }},
        {"Umbenennen: Dateien umbenennen?", "Ja",
         [] {
             ResetBatchToolLayout();
             OpenRenameTool();
             BatchControl("Startzeichen").Text = "K";
             BatchControl("Startzahl").Text = "10";
         },
         1, [] { RenameCaseFiles(FolderCaseFileCount); },
         [] { EXPECT_TRUE(fs::exists(CurrentFolder / "k10m0ebp.ani")); }},
    };
    for (const TQuestion& q : questions) {
        SCOPED_TRACE(q.Name);
        if (q.Before) q.Before();
        bytes = FolderBytes();
        startedOn.clear();
        real.returned.clear();
        real.boxes.clear();
        for (int k = 0; k < q.Returns; ++k) real.QueueReturn();
        q.Ask();
        QApplication::processEvents();
        ASSERT_FALSE(startedOn.empty());
        EXPECT_EQ(startedOn.back(), q.Safe) << (real.boxes.empty() ? "" : real.boxes.back());
        ASSERT_FALSE(real.returned.empty());
        EXPECT_EQ(real.returned.back(), q.Safe) << ::testing::PrintToString(real.boxes);
        q.NothingLost();
    }
    TherapyPlanModel() = {};
    AnonymiseModeFlag = FollowUpListModeFlag = false;
}

// The first item of the anamnesis that asks for a number within bounds
// below 99999.
void ShowANumberItem()
{
    OpenEmptyFirstInterview();
    for (std::int32_t t = 1; t <= 29; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i)
            if (ItemTypes[t][i] == ItemTypeNumber && !QuestionTexts[t][i].empty() && !IsMissing(OpenMin[t][i]) &&
                !IsMissing(OpenMax[t][i]) && OpenMax[t][i] < 99999) {
                CurrentTopic = t;
                CurrentItem = i;
                ShowInterviewItem(t, i);
                Windows().Show(TWindowId::Interview);
                return;
            }
    ADD_FAILURE() << "no number item";
}

// A cell's text set as the user's typing does (the grid's handlers run).
void SetCellText(QTableWidget& grid, int row, int column, const char* text)
{
    if (grid.item(row, column) == nullptr) grid.setItem(row, column, new QTableWidgetItem);
    grid.item(row, column)->setText(QString::fromUtf8(text));
}

// The therapy plan of the open case, with a topic typed as an own
// suggestion and its weight.
void OpenTherapyPlanWithOwnTopic(QDialog& caseWindow, const char* weight)
{
    Click(caseWindow, "Therapieplan");
    auto* own = Child<QTableWidget>(caseWindow, "Tabelle_2");
    SetCellText(*own, 0, 0, "Eigenes Thema");
    SetCellText(*own, 0, 1, weight);
}

TEST_F(ProgramFormsTest, AFieldARefusalGivesTheKeysBackToShowsItsTextSelected)
{
    const TKeyboardFolder folder;
    struct TField {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
        std::function<void(QDialog&)> Before;   // the field shown
        const char* Field;
        const char* Refused;
        std::function<void(QDialog&)> Refuse;   // the step the refusal follows
        const char* Message;                     // its first words
        const char* Correction;
        int Row = -1;                            // a cell of the grid named Field
        int Column = -1;
    };
    const auto enter = [](const char* field) {
        return [field](QDialog& window) { QTest::keyClick(Child(window, field), Qt::Key_Return); };
    };
    const auto tab = [](const char* field) {
        return [field](QDialog& window) { QTest::keyClick(Child(window, field), Qt::Key_Tab); };
    };
    const auto newClient = [] { mainWindow->MenuDateiNeu->trigger(); };
    const auto openCase = [] { EXPECT_TRUE(OpenPlannerCase("0012m")); };
    const TField fields[] = {
        {"Anamnese, Zahl", &ShowANumberItem, "Anam_Eingabe", nullptr, "Antwort_offen", "99999",
         enter("Antwort_offen"), "Zahl zwischen ", "3"},
        {"Neuer Klient, Klientennummer", newClient, "StammData", nullptr, "Proband_nr", "12a", enter("Proband_nr"),
         "Geben Sie eine Zahl zwischen 0001 und 9999 ein!", "0042"},
        {"Neuer Klient, Klientennummer, Tab", newClient, "StammData", nullptr, "Proband_nr", "12a",
         tab("Proband_nr"), "Geben Sie eine Zahl zwischen 0001 und 9999 ein!", "0042"},
        {"Neuer Klient, leere Klientennummer, Tab", newClient, "StammData", nullptr, "Proband_nr", "",
         tab("Proband_nr"), "Geben Sie eine Zahl zwischen 0001 und 9999 ein!", "0042"},
        {"Neuer Klient, Befragungsdatum vor dem Geburtsdatum, Tab", newClient, "StammData",
         [](QDialog& window) {
             auto* birth = Child<QLineEdit>(window, "Geburtstag");
             birth->setFocus(Qt::MouseFocusReason);
             birth->clear();
             QTest::keyClicks(birth, "01.06.2015");
             QTest::keyClick(birth, Qt::Key_Return);
         },
         "Datum", "01.01.2020", tab("Datum"), "Geburtsdatum und aktuelles Datum passen nicht zusammen!",
         "01.01.2030"},
        {"Befragungen öffnen, Befragungsnummer", [] { mainWindow->MenuAnamOffnen->trigger(); },
         "Datensatz_suchen",
         [](QDialog& window) {
             Click(window, "CB_Filter");
             Click(window, "Auswahl_nach");
         },
         "Auswahl_nach_num", "99", enter("Auswahl_nach_num"), "Zahl zwischen 1 und ", "2"},
        {"Umbenennen, Startzahl",
         [] {
             ResetBatchToolLayout();
             OpenRenameTool();
         },
         "Vollstaendigkeitpruefen",
         [](QDialog& window) {
             Child<QLineEdit>(window, "Startzeichen")->setFocus();
             QTest::keyClicks(window.focusWidget(), "k");
         },
         "Startzahl", "1", [](QDialog& window) { Click(window, "Start_Umbenennen"); },
         "Startzahl zwischen 001 und 10000", "10"},
        {"Therapieplan, eigener Vorschlag übernehmen", openCase, "Anam_bearbeiten",
         [](QDialog& window) { OpenTherapyPlanWithOwnTopic(window, "50"); }, "Tabelle_2", "5",
         [](QDialog& window) { Click(window, "B_Uebernehmen"); }, "Gewicht in Zeile 1 zwischen 10 und 99", "50", 0,
         1},
        {"Therapieplan, speichern", openCase, "Anam_bearbeiten",
         [](QDialog& window) {
             OpenTherapyPlanWithOwnTopic(window, "50");
             Click(window, "B_Uebernehmen");
         },
         "Tabelle_3", "5", [](QDialog& window) { Click(window, "Speichern"); },
         "Gewicht in Zeile 1 zwischen 10 und 99 oder 0!", "50", 0, 2},
        {"Therapieplan, exportieren", openCase, "Anam_bearbeiten",
         [](QDialog& window) {
             OpenTherapyPlanWithOwnTopic(window, "50");
             Click(window, "B_Uebernehmen");
             SetCellText(*Child<QTableWidget>(window, "Tabelle_3"), 0, 2, "50");
         },
         "Tabelle_3", "0", [](QDialog& window) { Click(window, "Exportieren"); },
         "Bearbeitungsstand in Zeile 1 zwischen 10 und 99", "20", 0, 4},
    };
    for (const TField& f : fields) {
        SCOPED_TRACE(f.Name);
        WithWindow(*mainWindow, f.Open, f.Window, [&](QDialog& window) {
            if (f.Before) f.Before(window);
            // The keys move only in the window that has them.
            if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
            ASSERT_EQ(QApplication::activeWindow(), &window);
            QLineEdit* field = nullptr;
            auto* grid = f.Row >= 0 ? Child<QTableWidget>(window, f.Field) : nullptr;
            if (grid != nullptr) {
                SetCellText(*grid, f.Row, f.Column, f.Refused);
            } else {
                field = Child<QLineEdit>(window, f.Field);
                ASSERT_NE(field, nullptr);
                field->setFocus(Qt::MouseFocusReason);
                field->clear();
                QTest::keyClicks(field, f.Refused);
                // An empty field: the user took out what was typed.
                if (*f.Refused == '\0') {
                    QTest::keyClicks(field, "0");
                    QTest::keyClick(field, Qt::Key_Backspace);
                }
            }
            ui.Clear();
            f.Refuse(window);
            QApplication::processEvents();
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages.front().rfind(f.Message, 0), 0u) << ui.messages.front();
            if (grid != nullptr) {
                // The keys are in the refused cell, open for editing.
                EXPECT_EQ(grid->currentRow(), f.Row);
                EXPECT_EQ(grid->currentColumn(), f.Column);
                field = qobject_cast<QLineEdit*>(window.focusWidget());
                ASSERT_NE(field, nullptr) << FocusName(window);
                EXPECT_TRUE(grid->isAncestorOf(field));
            } else {
                EXPECT_TRUE(field->isVisible());
                EXPECT_EQ(FocusName(window), f.Field);
            }
            EXPECT_EQ(field->selectedText().toStdString(), f.Refused);
            // One refusal: the control the keys had gone on to runs no
            // check of its own as they come back.
            EXPECT_EQ(std::count_if(ui.messages.begin(), ui.messages.end(),
                                    [&](const std::string& m) { return m.rfind(f.Message, 0) == 0; }),
                      1)
                << ::testing::PrintToString(ui.messages);
            QTest::keyClicks(window.focusWidget(), f.Correction);
            EXPECT_EQ(field->text().toStdString(), f.Correction);
            if (grid != nullptr) {
                QTest::keyClick(field, Qt::Key_Tab);
                EXPECT_EQ(grid->item(f.Row, f.Column)->text().toStdString(), f.Correction);
                return;
            }
            // The record search keeps its filters for the next search.
            field->clear();
            if (std::string(f.Window) == "Datensatz_suchen") {
                Click(window, "Auswahl_nach");
                Click(window, "CB_Filter");
            }
        });
    }
    TherapyPlanModel() = {};
    AnonymiseModeFlag = FollowUpListModeFlag = false;
}

// The window's pixels where the control stands.
QImage LookOf(QWidget& window, const QWidget& control)
{
    return window.grab(QRect(control.mapTo(&window, QPoint(0, 0)), control.size())).toImage();
}

// Tab through the window once round: the Tab stops whose look does not
// change when they get the focus.
std::vector<std::string> StopsShowingNoFocus(QDialog& window)
{
    QApplication::processEvents();
    // The keys are in the window (a window closed before may have given
    // them back elsewhere meanwhile).
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    if (QApplication::activeWindow() != &window) {
        // Shown again right after it was hidden, the window is the
        // platform's focus window still, and the application is not told
        // that it is active again.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    if (QApplication::activeWindow() != &window) return {"(Fenster nicht aktiv)"};
    std::vector<std::string> unseen;
    QWidget* first = window.focusWidget();
    if (first == nullptr) return {"(kein Fokus)"};
    for (QWidget* at = first; unseen.size() < 200;) {
        const QImage focused = LookOf(window, *at);
        at->clearFocus();
        const QImage unfocused = LookOf(window, *at);
        at->setFocus(Qt::TabFocusReason);
        if (focused == unfocused)
            unseen.push_back(at->objectName().isEmpty() ? at->metaObject()->className() : at->objectName().toStdString());
        QTest::keyClick(at, Qt::Key_Tab);
        // A field that refused to be left so (the new client's empty number)
        // keeps the keys once; the next Tab goes on.
        if (window.focusWidget() == at) QTest::keyClick(at, Qt::Key_Tab);
        at = window.focusWidget();
        if (at == nullptr || at == first) break;
    }
    return unseen;
}

TEST_F(ProgramFormsTest, EveryTabStopLooksDifferentWhileItHasTheFocus)
{
    const TKeyboardFolder folder;
    // Every window as the start-up leaves it (the grids and lists empty, the
    // planner before "Starten").
    for (QDialog* dialog : mainWindow->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        ShowAndActivate(*dialog);
        EXPECT_EQ(StopsShowingNoFocus(*dialog), std::vector<std::string>{});
        dialog->hide();
    }
    struct TState {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
    };
    const TState states[] = {
        {"Hilfe", [] { ShowHelpTopic(1); }, "Hilfe"},
        {"Risikobelastung", [] { OpenRiskLoadList(); }, "Terminplaner"},
        {"Klientenübersicht", [] { OpenClientOverview(); }, "Terminplaner"},
    };
    for (const TState& state : states) {
        SCOPED_TRACE(state.Name);
        WithWindow(*mainWindow, state.Open, state.Window,
                   [](QDialog& window) { EXPECT_EQ(StopsShowingNoFocus(window), std::vector<std::string>{}); });
    }
    PlannerTasksModeFlag = PlannerClientListModeFlag = PlannerRiskListModeFlag = false;
}

// The radio groups of the window whose buttons the user sees: for each, an
// arrow key from its Tab stop (its ticked button, or its first with none
// ticked), then another arrow key from the button that has the tick.  What
// is wrong: a group whose arrow keys move the focus without the tick, or
// move neither.
std::vector<std::string> GroupsWhoseArrowsDoNotTick(QDialog& window)
{
    std::vector<std::string> wrong;
    for (QButtonGroup* group : window.findChildren<QButtonGroup*>()) {
        const auto shown = [&window, group] {
            std::vector<QAbstractButton*> buttons;
            for (QAbstractButton* button : group->buttons())
                if (button->isVisible() && button->isEnabled() && button->window() == &window) buttons.push_back(button);
            return buttons;
        };
        if (!group->exclusive() || shown().size() < 2) continue;
        const std::string name = shown().front()->objectName().toStdString();
        for (int step = 0; step < 2 && window.isVisible(); ++step) {
            QAbstractButton* from = group->checkedButton();
            if (from == nullptr || !from->isVisible() || !from->isEnabled()) from = shown().front();
            from->setFocus(Qt::TabFocusReason);
            QWidget* moved = nullptr;
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
                QTest::keyClick(from, key);
                if (window.focusWidget() != from) {
                    moved = window.focusWidget();
                    break;
                }
            }
            auto* next = qobject_cast<QAbstractButton*>(moved);
            if (next == nullptr || next->group() != group) wrong.push_back(name + ": Pfeiltaste bleibt");
            else if (!next->isChecked() || from->isChecked()) wrong.push_back(name + ": Pfeiltaste ohne Haken");
            if (!wrong.empty() && wrong.back().rfind(name, 0) == 0) break;
        }
    }
    return wrong;
}

TEST_F(ProgramFormsTest, TheArrowKeysMoveTheTickWithTheFocusInEveryRadioGroup)
{
    const TKeyboardFolder folder;
    const auto check = [](QDialog& window) { EXPECT_EQ(GroupsWhoseArrowsDoNotTick(window), std::vector<std::string>{}); };
    // A new entry of the appointment protocol (no row ticked yet) and the
    // master data of a new client.
    WithWindow(*mainWindow, [] { EXPECT_TRUE(OpenPlannerCase("0012m")); }, "Terminprotokoll", check);
    WithWindow(*mainWindow, [] { mainWindow->MenuDateiNeu->trigger(); }, "StammData", check);
    // The master data as a new client finds it again.
    WithWindow(*mainWindow, [] { mainWindow->MenuDateiNeu->trigger(); }, "StammData", [](QDialog&) {});
}


// The position of an item by its key ("KV01").
std::pair<std::int32_t, std::int32_t> ItemByKey(const std::string& key)
{
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t] && i <= 60; ++i)
            if (ItemKey(t, i) == key) return {t, i};
    ADD_FAILURE() << key;
    return {1, 1};
}

// The item shown in the interview of the open case.
void ShowItem(const std::string& key)
{
    const auto [t, i] = ItemByKey(key);
    CurrentTopic = t;
    CurrentItem = i;
    ShowInterviewItem(t, i);
    Windows().Show(TWindowId::Interview);
}

// A click of the user's mouse on the control (the press and the release).
void MouseClick(const QWidget& window, const char* name)
{
    QWidget* control = Child(window, name);
    if (control != nullptr) QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    QApplication::processEvents();
}

// Types into a field the keys are in: what was there goes.
void TypeIn(const QWidget& window, const char* name, const char* text)
{
    auto* field = Child<QLineEdit>(window, name);
    if (field == nullptr) return;
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QString::fromUtf8(text));
}

void Key(const QWidget& window, Qt::Key key)
{
    QWidget* focus = window.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : const_cast<QWidget*>(&window), key);
    QApplication::processEvents();
}

// A new client's master data typed in whole but the number.
void TypeANewClientButTheNumber(QDialog& window)
{
    for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
             {"Name_Proband", "Neumann"}, {"Vorname", "Jan"}, {"Geburtstag", "15.03.1980"}, {"Geburtsort", "Hamm"},
             {"Adresse_Proband", "Weg 1"}, {"Tel_Proband", "0123"}, {"eMail_Proband", "jan@example.org"},
             {"Num_Vorgespraeche", "0"}, {"Bearbeiter", "Dr. Brenner"}}) {
        TypeIn(window, field, text);
        emit Child<QLineEdit>(window, field)->editingFinished();
    }
    for (const char* button : {"Prob_m", "RB_ambulant", "RB_Ort_1", "RB_Gewalt", "RB_Einzel", "Ther_w"})
        Click(window, button);
}

// After every refusal the keys are in the refused field, its text selected,
// whichever control had them and however the refused step ran (a key, a
// click of the mouse, the window's own leaving): what the user types next
// is the correction, and it lands there.
TEST_F(ProgramFormsTest, AfterEveryRefusalTheKeysAreInTheRefusedFieldItsTextSelected)
{
    const TKeyboardFolder folder;
    zvtest::RealUi real;
    const auto openCase = [] { EXPECT_TRUE(OpenPlannerCase("0012m")); };
    // An interview of a client of 40 years (the bounds of the ages asked
    // follow the age).
    const auto interview = [](const char* key) {
        return [key] {
            ClearAllCaseData();
            EXPECT_TRUE(ReadInterviewFile("0012m0ebp.ani", Interviews[0]));
            CurrentInterviewIndex = 0;
            CompletenessCheckFlag = true;
            ShowItem(key);
        };
    };
    struct TRefusal {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
        std::function<void(QDialog&)> Refuse;   // the user's steps up to the refusal
        const char* Message;                     // the first words of the last box
        const char* Field;                       // the refused field, or the grid of the cell
        const char* Selected;                    // its text, selected
        const char* Correction;
        int Row = -1;                            // the refused cell
        int Column = -1;
    };
    const TRefusal refusals[] = {
        {"Anamnese KV01: Weiter durch Return im gültigen Feld", interview("KV01"), "Anam_Eingabe",
         [](QDialog& w) {
             TypeIn(w, "Zusatz1", "abc");
             Key(w, Qt::Key_Tab);   // refused as the keys leave it
             Key(w, Qt::Key_Tab);   // nothing typed since: the keys go on
             TypeIn(w, "Zusatz2", "30");
             Key(w, Qt::Key_Return);
         },
         "Bitte ergänzen Sie fehlende Angaben!", "Zusatz1", "abc", "12"},
        {"Anamnese F03: leere Folgefrage", interview("F03"), "Anam_Eingabe",
         [](QDialog& w) {
             TypeIn(w, "Antwort_offen", "2");
             Key(w, Qt::Key_Return);
         },
         "Bitte ergänzen Sie fehlende Angaben!", "Zusatz1", "", "2"},
        {"Anamnese F01: zweite Ablehnung durch einen Klick auf Weiter", interview("F01"), "Anam_Eingabe",
         [](QDialog& w) {
             TypeIn(w, "Zusatz1", "a$b");
             Key(w, Qt::Key_Tab);
             Key(w, Qt::Key_Return);
             MouseClick(w, "OK");
         },
         "Das Zeichen \"$\"", "Zusatz1", "a$b", "Anna"},
        {"Terminprotokoll: Datum durch Tab verlassen", openCase, "Terminprotokoll",
         [](QDialog& w) {
             TypeIn(w, "Datum", "31.13.2026");
             Key(w, Qt::Key_Tab);
         },
         "Geben Sie ein Datum ab dem 01.01.2000", "Datum", "31.13.2026", "15.01.2024"},
        {"Terminprotokoll: Zuerst den aktuellen Eintrag vervollständigen", openCase, "Terminprotokoll",
         [](QDialog& w) {
             TypeIn(w, "Datum", "15.01.2024");
             Key(w, Qt::Key_Tab);
             for (const char* name :
                  {"RB_ambulant", "RB_Ort_1", "RB_Teilnahme_Klient_ja", "RB_Einzel", "CB_Bezugstherapeut"})
                 Click(w, name);
             TypeIn(w, "profis_wieviele", "1");
             Key(w, Qt::Key_Tab);
             Click(w, "RB_Art4");
             Click(w, "CB_Ereignis_0");
             MouseClick(w, "Weiter");
         },
         "Zuerst den aktuellen Eintrag vervollständigen!", "Themen1", "", "Schlaf"},
        {"Terminprotokoll: Beenden über einem abgelehnten Datum", openCase, "Terminprotokoll",
         [](QDialog& w) {
             TypeIn(w, "Datum", "31.13.2026");
             Key(w, Qt::Key_Tab);
             MouseClick(w, "Speichern");
         },
         "Zuerst den aktuellen Eintrag vervollständigen!", "Datum", "TT.MM.JJJJ", "15.01.2024"},
        {"Therapieplan: Änderungen speichern? Ja, beim Beenden des Fallfensters", openCase, "Anam_bearbeiten",
         [&real](QDialog& w) {
             OpenTherapyPlanWithOwnTopic(w, "50");
             Click(w, "B_Uebernehmen");
             SetCellText(*Child<QTableWidget>(w, "Tabelle_3"), 0, 2, "5");
             real.QueueButton("Ja");
             MouseClick(w, "Beenden");
         },
         "Gewicht in Zeile 1 zwischen 10 und 99 oder 0!", "Tabelle_3", "5", "50", 0, 2},
        {"Neuer Klient: leere Nummer durch Tab verlassen", [] { mainWindow->MenuDateiNeu->trigger(); }, "StammData",
         [](QDialog& w) {
             TypeANewClientButTheNumber(w);
             Child(w, "Proband_nr")->setFocus(Qt::TabFocusReason);
             Key(w, Qt::Key_Tab);
         },
         "Geben Sie eine Zahl zwischen 0001 und 9999 ein!", "Proband_nr", "", "0042"},
        {"Neuer Klient: Übernehmen ohne Nummer", [] { mainWindow->MenuDateiNeu->trigger(); }, "StammData",
         [](QDialog& w) {
             TypeANewClientButTheNumber(w);
             MouseClick(w, "Stammdaten_OK");
         },
         "Bitte ergänzen Sie fehlende Angaben!", "Proband_nr", "", "0042"},
    };
    for (const TRefusal& r : refusals) {
        SCOPED_TRACE(r.Name);
        const std::map<std::string, std::string> bytes = FolderBytes();
        WithWindow(*mainWindow, r.Open, r.Window, [&](QDialog& window) {
            if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
            ASSERT_EQ(QApplication::activeWindow(), &window);
            real.boxes.clear();
            r.Refuse(window);
            QApplication::processEvents();
            ASSERT_FALSE(real.boxes.empty());
            EXPECT_EQ(real.boxes.back().rfind(r.Message, 0), 0u) << ::testing::PrintToString(real.boxes);
            EXPECT_TRUE(window.isVisible());
            QLineEdit* field = nullptr;
            if (r.Row >= 0) {
                auto* grid = Child<QTableWidget>(window, r.Field);
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(grid->currentRow(), r.Row);
                EXPECT_EQ(grid->currentColumn(), r.Column);
                field = qobject_cast<QLineEdit*>(window.focusWidget());
                ASSERT_NE(field, nullptr) << FocusName(window);
                EXPECT_TRUE(grid->isAncestorOf(field));
            } else {
                EXPECT_EQ(FocusName(window), r.Field);
                field = qobject_cast<QLineEdit*>(window.focusWidget());
                ASSERT_NE(field, nullptr);
            }
            EXPECT_EQ(field->text().toStdString(), r.Selected);
            if (*r.Selected != '\0') {
                EXPECT_EQ(field->selectedText().toStdString(), r.Selected);
            }
            // The correction lands in the refused field.
            QTest::keyClicks(field, QString::fromUtf8(r.Correction));
            EXPECT_EQ(field->text().toStdString(), r.Correction);
            // Nothing written without a number; the save marks its label.
            EXPECT_EQ(FolderBytes(), bytes);
            if (std::string(r.Message) == "Bitte ergänzen Sie fehlende Angaben!" && std::string(r.Window) == "StammData") {
                EXPECT_EQ(StammDataModel()["Label_Probandnr"].Color, FormColorRed);
            }
            if (std::string(r.Window) == "Anam_Eingabe") Windows().Close(TWindowId::Interview);
        });
        EXPECT_EQ(FolderBytes(), bytes);
    }
    TherapyPlanModel() = {};
    CompletenessCheckFlag = true;
}

// With the completeness check off, a field whose entry was refused still
// holds the step: nothing past it is stored, and the file keeps what the
// item held before.
TEST_F(ProgramFormsTest, ARefusedFieldHoldsTheInterviewsStepWithTheCompletenessCheckOff)
{
    const TKeyboardFolder folder;
    zvtest::RealUi real;
    const auto [t, i] = ItemByKey("KV01");
    ClearAllCaseData();
    ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", Interviews[0]));
    CurrentInterviewIndex = 0;
    Interviews[0].Answers[t][i] = "1";
    Interviews[0].ExtraFields[t][i][1] = "10";
    ASSERT_TRUE(WriteInterviewFile(Interviews[0]));
    const std::string before = zv::ReadFileBytes(CurrentFolder / "0012m0ebp.ani").value_or("");
    ASSERT_NE(before.find("KV01_Zusatz_1: 10"), std::string::npos);
    CompletenessCheckFlag = false;
    ShowItem("KV01");
    auto* window = WindowAs<QDialog>(TWindowId::Interview);
    ShowAndActivate(*window);
    TypeIn(*window, "Zusatz1", "abc");
    Key(*window, Qt::Key_Tab);
    Key(*window, Qt::Key_Tab);
    TypeIn(*window, "Zusatz2", "25");
    real.boxes.clear();
    Key(*window, Qt::Key_Return);
    MouseClick(*window, "OK");
    // Leaving the refused field, "Weiter" by Return and by a click.
    ASSERT_EQ(real.boxes.size(), 3u) << ::testing::PrintToString(real.boxes);
    for (const std::string& box : real.boxes) EXPECT_EQ(box.rfind("Zahl ", 0), 0u) << box;
    EXPECT_EQ(ItemKey(CurrentTopic, CurrentItem), "KV01");
    EXPECT_EQ(FocusName(*window), "Zusatz1");
    EXPECT_EQ(zv::ReadFileBytes(CurrentFolder / "0012m0ebp.ani").value_or(""), before);
    Windows().Close(TWindowId::Interview);
    CompletenessCheckFlag = true;
}

// The user's ways to cancel a window: its "Abbrechen", Escape, the close box.
struct TCancel {
    const char* Name;
    std::function<void(QDialog&)> Cancel;
};
const std::vector<TCancel>& CancelWays()
{
    static const std::vector<TCancel> ways = {
        {"Abbrechen", [](QDialog& w) { MouseClick(w, "Abbrechen"); }},
        {"Escape", [](QDialog& w) { Key(w, Qt::Key_Escape); }},
        {"Schließfeld", [](QDialog& w) { w.close(); }},
    };
    return ways;
}

// "Abbrechen", Escape and the close box of a dialog that holds typed input
// ask first, starting on the answer that keeps it (Return keeps the typed
// person; "Ja" lets it go); over nothing typed the dialog closes at once.
TEST_F(ProgramFormsTest, CancellingOverTypedInputAsksFirstAndReturnKeepsIt)
{
    const TKeyboardFolder folder;
    zvtest::RealUi real;
    std::vector<std::string> startedOn;
    real.OnBox = [&](QWidget& box) { startedOn.push_back(FocusCaption(box)); };
    const std::vector<TCancel>& ways = CancelWays();
    // Every window that holds typed input: the master data, opened for a
    // new client.
    struct THolder {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
        const char* Field;
    };
    const THolder holders[] = {
        {"Neuer Klient", [] { mainWindow->MenuDateiNeu->trigger(); }, "StammData", "Name_Proband"},
    };
    for (const THolder& h : holders)
        for (const TCancel& way : ways) {
            SCOPED_TRACE(std::string(h.Name) + ", " + way.Name);
            WithWindow(*mainWindow, h.Open, h.Window, [&](QDialog& window) {
                // Nothing typed: it closes at once, without a question.
                real.boxes.clear();
                way.Cancel(window);
                EXPECT_FALSE(window.isVisible());
                EXPECT_EQ(real.boxes, std::vector<std::string>{});
                h.Open();
                ShowAndActivate(window);
                TypeIn(window, h.Field, "Neumann");
                emit Child<QLineEdit>(window, h.Field)->editingFinished();
                ASSERT_TRUE(WindowAs<TZvDialog>(TWindowId::MasterData)->HoldsTypedInput());
                // Return at the question keeps the typing.
                startedOn.clear();
                real.QueueReturn();
                way.Cancel(window);
                ASSERT_EQ(real.boxes.size(), 1u);
                EXPECT_NE(real.boxes[0].find("Eingaben verwerfen?"), std::string::npos) << real.boxes[0];
                EXPECT_EQ(startedOn, std::vector<std::string>{"Nein"});
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(Child<QLineEdit>(window, h.Field)->text(), QStringLiteral("Neumann"));
                // "Ja" lets it go.
                real.QueueButton("Ja");
                way.Cancel(window);
                EXPECT_FALSE(window.isVisible());
                EXPECT_EQ(real.boxes.size(), 2u);
            });
        }
    EXPECT_EQ(FolderFiles().size(), 3u);
}

// A client whose one appointment entry is stored: the protocol opens on it.
void WriteClientWithAStoredEntry(const std::string& name)
{
    EXPECT_TRUE(WriteMadeUpInterview(name, [](Befragung& r) {
        r.Surname = "Eintrag";
        r.FirstName = "Ole";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        r.Delict = "g";
        const std::pair<int, const char*> cells[] = {{0, "1"}, {1, "10.01.2024"}, {2, "b"},  {3, "Praxis Nord"},
                                                     {4, "e"}, {5, "1"},          {6, "1"},  {8, "1"},
                                                     {9, "0"}, {11, "Schlaf"},    {17, "0"}, {25, "0"},
                                                     {26, "2"}};
        for (const auto& [column, value] : cells) AppointmentProtocols[column][1] = value;
        AppointmentProtocolCount = 1;
    })) << name;
}

// The options and an appointment entry hold what the user typed as the
// master data does: "Abbrechen" (of the options), Escape and the close box
// ask "Eingaben verwerfen?" first, starting on "Nein", which keeps the
// typing with the keys back in the field; "Ja" lets it go and nothing is
// written.  Over nothing typed no such question comes.
TEST_F(ProgramFormsTest, TheOptionsAndAnAppointmentEntryAskBeforeTheirTypingGoes)
{
    const TKeyboardFolder folder;
    WriteClientWithAStoredEntry("0040m0ebp.ani");
    zvtest::RealUi real;
    std::vector<std::string> startedOn;
    real.OnBox = [&](QWidget& box) { startedOn.push_back(FocusCaption(box)); };
    const auto openOptions = [] {
        WindowAs<TOptionen>(TWindowId::Options)->OpenOptionsDialog();
        Windows().ShowModal(TWindowId::Options);
    };
    struct THolder {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
        const char* Field;
        const char* Typed;
    };
    const THolder holders[] = {
        {"Optionen, Ausführungsort", openOptions, "Optionen", "Ort_Name3", "Tagesklinik"},
        {"Termine, neuer Eintrag", [] { EXPECT_TRUE(OpenPlannerCase("0020w")); }, "Terminprotokoll", "Themen1",
         "Arbeit"},
        {"Termine, gespeicherter Eintrag", [] { EXPECT_TRUE(OpenPlannerCase("0040m")); }, "Terminprotokoll",
         "Themen2", "Familie"},
    };
    const auto questions = [&real] {
        return std::count(real.boxes.begin(), real.boxes.end(), std::string("Eingaben verwerfen?"));
    };
    for (const THolder& h : holders)
        for (const TCancel& way : CancelWays()) {
            // The protocol has no "Abbrechen" ("Beenden" saves).
            const bool abbrechen = std::string(way.Name) == "Abbrechen";
            if (abbrechen && std::string(h.Window) != "Optionen") continue;
            SCOPED_TRACE(std::string(h.Name) + ", " + way.Name);
            const std::map<std::string, std::string> bytes = FolderBytes();
            const auto optionsFile = [] { return zv::ReadFileBytes(StartFolder / "Essential/useropt.zv").value_or(""); };
            const std::string options = optionsFile();
            // Nothing typed: no question.
            real.boxes.clear();
            WithWindow(*mainWindow, h.Open, h.Window, [&](QDialog& window) {
                way.Cancel(window);
                EXPECT_FALSE(window.isVisible());
            });
            EXPECT_EQ(questions(), 0) << ::testing::PrintToString(real.boxes);
            EXPECT_EQ(FolderBytes(), bytes);
            // Typed: Return at the question keeps it, "Ja" lets it go.
            WithWindow(*mainWindow, h.Open, h.Window, [&](QDialog& window) {
                TypeIn(window, h.Field, h.Typed);
                ASSERT_TRUE(dynamic_cast<TZvDialog&>(window).HoldsTypedInput());
                real.boxes.clear();
                startedOn.clear();
                real.QueueReturn();
                way.Cancel(window);
                QApplication::processEvents();
                ASSERT_EQ(real.boxes, std::vector<std::string>{"Eingaben verwerfen?"});
                EXPECT_EQ(startedOn, std::vector<std::string>{"Nein"});
                EXPECT_TRUE(window.isVisible());
                auto* field = Child<QLineEdit>(window, h.Field);
                EXPECT_EQ(field->text(), QString::fromUtf8(h.Typed));
                if (!abbrechen) {
                    EXPECT_EQ(FocusName(window), h.Field);
                    EXPECT_EQ(field->selectedText(), QString::fromUtf8(h.Typed));
                }
                real.QueueButton("Ja");
                way.Cancel(window);
                EXPECT_FALSE(window.isVisible());
                EXPECT_EQ(real.boxes.size(), 2u) << ::testing::PrintToString(real.boxes);
            });
            EXPECT_EQ(FolderBytes(), bytes);
            EXPECT_EQ(optionsFile(), options);
        }
}

// Escape while a field whose check refuses what it holds as the keys leave
// it has the keys: only the question shows (the refusal does not come on
// top of it); after "Nein" the keys are back in the field with its text
// selected, and leaving it runs its check.
TEST_F(ProgramFormsTest, EscapeOverARefusedEntryShowsOneBoxAndTheKeysComeBackSelected)
{
    const TKeyboardFolder folder;
    zvtest::RealUi real;
    struct TField {
        const char* Name;
        std::function<void()> Open;
        const char* Window;
        const char* Field;
        const char* Typed;
        const char* Refusal;   // the first words of the check's box as the keys leave the field
    };
    const TField fields[] = {
        {"Stammdaten, Geburtsdatum", [] { mainWindow->MenuDateiNeu->trigger(); }, "StammData", "Geburtstag", "xyz",
         nullptr},
        {"Terminprotokoll, Datum", [] { EXPECT_TRUE(OpenPlannerCase("0012m")); }, "Terminprotokoll", "Datum", "qqq",
         "Geben Sie ein Datum ab dem 01.01.2000"},
    };
    for (const TField& f : fields) {
        SCOPED_TRACE(f.Name);
        const std::map<std::string, std::string> bytes = FolderBytes();
        WithWindow(*mainWindow, f.Open, f.Window, [&](QDialog& window) {
            TypeIn(window, f.Field, f.Typed);
            real.boxes.clear();
            real.QueueButton("Nein");
            Key(window, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(real.boxes, std::vector<std::string>{"Eingaben verwerfen?"});
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(FocusName(window), f.Field);
            auto* field = Child<QLineEdit>(window, f.Field);
            EXPECT_EQ(field->text(), QString::fromUtf8(f.Typed));
            EXPECT_EQ(field->selectedText(), QString::fromUtf8(f.Typed));
            // Leaving the field runs its check now.
            real.boxes.clear();
            Key(window, Qt::Key_Tab);
            QApplication::processEvents();
            if (f.Refusal != nullptr) {
                ASSERT_EQ(real.boxes.size(), 1u) << ::testing::PrintToString(real.boxes);
                EXPECT_EQ(real.boxes[0].rfind(f.Refusal, 0), 0u) << real.boxes[0];
                EXPECT_EQ(FocusName(window), f.Field);
            } else {
                EXPECT_EQ(real.boxes, std::vector<std::string>{});
                EXPECT_EQ(StammDataModel()[f.Field].Color, FormColorRed);
            }
            real.boxes.clear();
            real.QueueButton("Ja");
            Key(window, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_FALSE(window.isVisible());
            EXPECT_EQ(real.boxes, std::vector<std::string>{"Eingaben verwerfen?"});
        });
        EXPECT_EQ(FolderBytes(), bytes);
    }
}

// With the completeness check on, "Weiter" demands only the supplements the
// screen shows: MSI01 and MSI05 show none of their bounded supplements, so
// their totals move on (MSI05 keeps the sum of its parts); an empty
// supplement the screen shows (M05) is still refused.
TEST_F(ProgramFormsTest, TheCompletenessCheckDemandsOnlyWhatTheScreenShows)
{
    const TKeyboardFolder folder;
    struct TStep {
        const char* Item;
        std::function<void(QDialog&)> Answer;
        bool Refused;
        const char* Written;   // the line of the file once the step is taken
    };
    const auto number = [](const char* text) {
        return [text](QDialog& w) {
            TypeIn(w, "Antwort_offen", text);
            Key(w, Qt::Key_Return);
        };
    };
    const TStep steps[] = {
        {"MSI01", number("4"), false, "MSI01_Variable: 4"},
        {"MSI01", number("5"), false, "MSI01_Variable: 5"},
        {"MSI05", number("2"), false, "MSI05_Variable: "},
        {"MSI05", number("5"), false, "MSI05_Variable: "},
        {"M05",
         [](QDialog& w) {
             Click(w, "Einfach_1");
             MouseClick(w, "OK");
         },
         true, nullptr},
    };
    const std::string original = zv::ReadFileBytes(CurrentFolder / "0012m0ebp.ani").value_or("");
    ASSERT_EQ(original.find("MSI0"), std::string::npos);
    for (const TStep& step : steps) {
        SCOPED_TRACE(std::string(step.Item) + ", " + (step.Written ? step.Written : "refused"));
        ASSERT_TRUE(zv::WriteFileAtomically(CurrentFolder / "0012m0ebp.ani", original));
        ClearAllCaseData();
        ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", Interviews[0]));
        CurrentInterviewIndex = 0;
        CompletenessCheckFlag = true;
        ShowItem(step.Item);
        auto* window = WindowAs<QDialog>(TWindowId::Interview);
        ShowAndActivate(*window);
        const std::string before = zv::ReadFileBytes(CurrentFolder / "0012m0ebp.ani").value_or("");
        ui.Clear();
        step.Answer(*window);
        if (step.Refused) {
            EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
            EXPECT_TRUE(Child(*window, "Zusatz1")->isVisible());
            EXPECT_EQ(ItemKey(CurrentTopic, CurrentItem), step.Item);
            EXPECT_EQ(zv::ReadFileBytes(CurrentFolder / "0012m0ebp.ani").value_or(""), before);
        } else {
            EXPECT_EQ(std::count(ui.messages.begin(), ui.messages.end(),
                                 std::string("Bitte ergänzen Sie fehlende Angaben!")),
                      0)
                << ::testing::PrintToString(ui.messages);
            EXPECT_NE(zv::ReadFileBytes(CurrentFolder / "0012m0ebp.ani").value_or("").find(step.Written),
                      std::string::npos)
                << ::testing::PrintToString(ui.messages);
        }
        Windows().Close(TWindowId::Interview);
    }
}

// The percentage of a topic as the case file lists it ("Religion (53%)").
int FilePercent(const std::string& file, const std::string& caption)
{
    const std::size_t at = file.find("\n" + caption + " (");
    if (at == std::string::npos) return -1;
    return std::atoi(file.c_str() + at + caption.size() + 3);
}

// The percentage at the end of a caption ("R Religion ... (53%)").
int CaptionPercent(const QString& caption)
{
    const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
    return open < 0 ? -1 : caption.mid(open + 1).section(QLatin1Char('%'), 0, 0).toInt();
}

// After an interview the topic choice it was started from shows the
// percentages the interview's file holds, beside the topic and in the
// heading, not those it showed before the interview.
TEST_F(ProgramFormsTest, AfterAnInterviewTheTopicChoiceShowsTheFilesPercentages)
{
    const TKeyboardFolder folder;
    std::string caption, heading;
    zv::SetModalHook([&](QDialog& dialog) {
        dialog.show();
        const QString name = dialog.objectName();
        if (name == QLatin1String("Anam_bearbeiten")) {
            Click(dialog, "Themen_bearbeiten");
        } else if (name == QLatin1String("Themenauswahl")) {
            EXPECT_EQ(CaptionPercent(Child<QCheckBox>(dialog, "Thema_R")->text()), 0);
            Click(dialog, "Zuruecksetzen");
            Click(dialog, "Thema_R");
            if (Child<QCheckBox>(dialog, "Eingabe_Check")->isChecked()) Click(dialog, "Eingabe_Check");
            Click(dialog, "Button_OK");
            caption = zv::FromQt(Child<QCheckBox>(dialog, "Thema_R")->text());
            heading = zv::FromQt(Child<QLabel>(dialog, "Label_Themenwahl")->text());
        } else if (name == QLatin1String("Anam_Eingabe")) {
            // Every item of the topic answered with its first choice.
            for (int step = 0; step < 200 && dialog.isVisible(); ++step) {
                for (QRadioButton* choice : dialog.findChildren<QRadioButton*>(QRegularExpression("^Einfach_\\d$")))
                    if (choice->isVisibleTo(&dialog) && choice->isEnabled()) {
                        choice->click();
                        break;
                    }
                Click(dialog, "OK");
            }
            EXPECT_FALSE(dialog.isVisible());
        }
        dialog.hide();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(OpenPlannerCase("0012m"));
    zv::SetModalHook(nullptr);
    const std::string file = zv::ReadFileBytes(CurrentFolder / "0012m1ebp.ani").value_or("");
    const int topic = FilePercent(file, TopicNames[17]);
    EXPECT_GT(topic, 0) << file.substr(0, 2000);
    EXPECT_EQ(CaptionPercent(zv::ToQt(caption)), topic) << caption;
    const std::size_t client = file.find("- Klient: ");
    ASSERT_NE(client, std::string::npos);
    EXPECT_EQ(heading, "Ausgewählte Themen für die Anamnese (" + std::to_string(std::atoi(file.c_str() + client + 10)) +
                           "%):");
    CompletenessCheckFlag = true;
}

} // namespace dialog_keys_test
} // namespace programtest
