#include "interview/interview_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "casedata/casefile/case_service.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_form_test_fixture.h"
#include "interview/interview_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "zvtest/real_ui.h"

#include "casedata/casefile/casefile_reader.h"
#include "casedata/model/clearing.h"

namespace interviewtest {
namespace {

class InterviewFormTest : public InterviewTest {
protected:
    InterviewFormTest()
    {
        for (const TestItem& d : TestItems()) DisabledItems.insert({d.Topic, d.Item});
        DisabledItems.erase({2, 1});
        DisabledItems.erase({2, 4});
        InitCatalogue();
    }
    ~InterviewFormTest() override { zv::SetModalHook(nullptr); }

    InterviewFormWindow window;

    static std::string FocusName(QDialog& form)
    {
        QWidget* w = form.focusWidget();
        return w ? w->objectName().toStdString() : std::string();
    }
};

TEST_F(InterviewFormTest, FewItemsAnsweredThroughTheForm)
{
    int shown = 0;
    zv::SetModalHook([&](QDialog& form) {
        ++shown;
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.windowTitle().toStdString(), "ZELVARION Anamnese: " + TopicNames[2]);
        auto* option = Child<QRadioButton>(form, "Einfach_1");
        EXPECT_TRUE(option->isVisibleTo(&form));
        EXPECT_EQ(option->text(), "ja");
        Tick(option);
        EXPECT_TRUE(option->isChecked());
        EXPECT_TRUE(Anam_EingabeModel().Einfach[1].Checked);
        auto* age = Child<QLineEdit>(form, "Zusatz1");
        Type(age, "121");
        EXPECT_EQ(age->property("zvColor").toInt(), ColorRed);
        Type(age, "12.5");
        EXPECT_EQ(age->text(), "12,5");
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);

        EXPECT_EQ(CurrentItem, 4);
        Tick(Child<QCheckBox>(form, "Mehrfach_1"));
        Tick(Child<QCheckBox>(form, "Mehrfach_3"));
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);   // not adjacent
        EXPECT_EQ(CurrentItem, 4);
        Tick(Child<QCheckBox>(form, "Mehrfach_3"));
        Tick(Child<QCheckBox>(form, "Mehrfach_2"));
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        return 1;
    });
    Open(2, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
    EXPECT_EQ(Record0().Answers[2][1], "1");
    EXPECT_EQ(Record0().ExtraFields[2][1][1], "12,5");
    EXPECT_EQ(Record0().Answers[2][4], " 1 2");
    const std::vector<std::string> expected = {
        "Zahl zwischen 0 und 120!",
        "Bei dieser Frage können Sie 1 Antwortfeld oder 2 benachbarte Antwortfelder markieren!",
        "Vielen Dank für Ihre Angaben!"};
    EXPECT_EQ(ui.messages, expected);
    EXPECT_EQ(recorder.writes, 3);
}

// Enter presses "Weiter" unless the edit it ends refused its entry, and
// every item starts with the focus on its first answer control, so that
// the interview runs from the keyboard alone.
TEST_F(InterviewFormTest, EnterPressesWeiterAndEachItemStartsOnItsFirstAnswer)
{
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(FocusName(form), "Einfach_0");
        Tick(Child<QRadioButton>(form, "Einfach_1"));
        auto* age = Child<QLineEdit>(form, "Zusatz1");
        age->setFocus();
        QTest::keyClicks(age, "121");
        QTest::keyClick(age, Qt::Key_Return);   // refused: stays for the correction
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(recorder.writes, 0);
        EXPECT_EQ(FocusName(form), "Zusatz1");
        age->selectAll();
        QTest::keyClicks(age, "30");
        QTest::keyClick(age, Qt::Key_Return);
        EXPECT_EQ(CurrentItem, 4);
        EXPECT_EQ(FocusName(form), "Mehrfach_0");
        QTest::keyClick(form.focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(Anam_EingabeModel().Mehrfach[0].Checked);
        QTest::keyClick(form.focusWidget(), Qt::Key_Enter);
        EXPECT_FALSE(form.isVisible());
        return 1;
    });
    Open(2, 1);
    EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
    EXPECT_EQ(Record0().Answers[2][1], "1");
    EXPECT_EQ(Record0().ExtraFields[2][1][1], "30");
    EXPECT_EQ(Record0().Answers[2][4], " 0");
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Zahl zwischen 0 und 120!", "Vielen Dank für Ihre Angaben!"}));
    EXPECT_EQ(recorder.writes, 3);   // two steps and the end
}

// A focused button takes Enter itself; Enter on an answer option presses
// "Weiter".
TEST_F(InterviewFormTest, EnterOnAFocusedButtonPressesThatButton)
{
    Record0().Answers[2][1] = "1";
    Record0().ExtraFields[2][1][1] = "30";
    Record0().Answers[2][4] = " 1";
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(FocusName(form), "Einfach_1");   // the checked option
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(CurrentItem, 4);
        auto* back = Child<QPushButton>(form, "Zurueck");
        back->setFocus();
        QTest::keyClick(back, Qt::Key_Return);
        EXPECT_EQ(CurrentItem, 1);
        auto* cancel = Child<QPushButton>(form, "Abbrechen");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        EXPECT_FALSE(form.isVisible());
        return 0;
    });
    Open(2, 1);
    EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
    EXPECT_EQ(recorder.writes, 2);   // "Weiter" and "Zurück"; "Abbrechen" writes nothing
}

TEST_F(InterviewFormTest, TabRunsThroughTheAnswersThenTheButtonsFromTheLeft)
{
    std::vector<std::string> order;
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (int n = 0; n < 8 && form.focusWidget(); ++n) {
            order.push_back(FocusName(form));
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        }
        form.hide();
        return 0;
    });
    Anam_EingabeModel().Zurueck.Enabled = true;
    Open(2, 1);
    const std::vector<std::string> expected = {"Einfach_0", "Zusatz1", "Abbrechen", "B_Hilfe", "Zurueck", "OK"};
    ASSERT_GE(order.size(), expected.size());
    order.resize(expected.size());
    EXPECT_EQ(order, expected);
}

// A message box takes the focus from the edit, which then reports the end
// of editing a second time while the first report is still being handled.
class FocusStealingUi final : public zv::UiServices {
public:
    explicit FocusStealingUi(QLineEdit*& watched) : edit(watched) { previous = zv::SetUi(this); }
    ~FocusStealingUi() override { zv::SetUi(previous); }
    void ShowMessage(const std::string& text) override
    {
        messages.push_back(text);
        if (edit) emit edit->editingFinished();
    }
    bool AskYesNo(const std::string&, const std::string&, zv::TAnswer) override { return false; }
    std::string AskPassword(const std::string&, const std::string&) override { return {}; }
    std::string AskText(const std::string&, const std::string&, const std::string& d) override { return d; }
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}
    std::vector<std::string> messages;

private:
    QLineEdit*& edit;
    zv::UiServices* previous = nullptr;
};

TEST_F(InterviewFormTest, SecondEndOfEditingDuringTheMessageIsIgnored)
{
    QLineEdit* edit = nullptr;
    FocusStealingUi stealing(edit);
    CurrentTopic = 2;
    CurrentItem = 1;
    ShowInterviewItem(2, 1);
    TAnam_Eingabe& form = *Anam_EingabeWindow();
    form.SyncFromModel();
    edit = form.findChild<QLineEdit*>("Zusatz1");
    ASSERT_NE(edit, nullptr);
    edit->setText("200");
    Anam_EingabeModel().Zusatz[1].Text = "200";
    emit edit->editingFinished();
    EXPECT_EQ(stealing.messages, std::vector<std::string>{"Zahl zwischen 0 und 120!"});
}

// The interview through the form with the real case-file writer: a
// rejected step leaves the file as it was, every accepted step and the end
// write it, and the reader finds exactly the answers given.
TEST_F(InterviewFormTest, CaseFileHoldsExactlyTheAnswersGiven)
{
    const RealCaseFiles files;
    const zvtest::TempStartFolder& folder = files.folder;
    Befragung& r = Record0();
    r.FileName = "0012m0ebp.ani";
    r.Surname = "Muster";
    r.FirstName = "Max";
    r.BirthDate = "03.02.1980";
    r.InterviewDate = "16.12.2026";
    const std::string name = "Aktuell/0012m0ebp.ani";

    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        Tick(Child<QRadioButton>(form, "Einfach_2"));
        Type(Child<QLineEdit>(form, "Zusatz1"), "7");
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        const std::string afterFirst = folder.ReadFile(name);
        EXPECT_FALSE(afterFirst.empty());

        Tick(Child<QCheckBox>(form, "Mehrfach_0"));
        Tick(Child<QCheckBox>(form, "Mehrfach_3"));
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);   // refused
        EXPECT_EQ(folder.ReadFile(name), afterFirst);
        Tick(Child<QCheckBox>(form, "Mehrfach_3"));
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        return 1;
    });
    Open(2, 1);
    EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
    EXPECT_EQ(ui.messages.back(), "Vielen Dank für Ihre Angaben!");

    ClearCaseRecord(Interviews[1]);
    ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", Interviews[1]));
    const Befragung& back = Interviews[1];
    EXPECT_EQ(back.Answers[2][1], "2");
    EXPECT_EQ(back.ExtraFields[2][1][1], "7");
    EXPECT_EQ(back.Answers[2][4], " 0");
    // No other test item gained an answer (the reader fills some items
    // of its own from the master data).
    for (const TestItem& d : TestItems()) {
        if (d.Topic == 2 && (d.Item == 1 || d.Item == 4)) continue;
        EXPECT_TRUE(back.Answers[d.Topic][d.Item].empty()) << d.Topic << "." << d.Item;
    }
    ClearCaseRecord(Interviews[1]);
}

// "Abbrechen" closes at the first click, with the cursor in an empty
// number field too: cancelling runs no check of the field it leaves.
TEST_F(InterviewFormTest, AbbrechenClosesWithoutCheckingTheFieldItLeaves)
{
    for (const bool factCheck : {false, true}) {
        SCOPED_TRACE(factCheck ? "fact check" : "interview");
        ui.Clear();
        recorder.writes = 0;
        FactCheckModeFlag = factCheck;
        InspectionModeFlag = factCheck;
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            auto* age = Child<QLineEdit>(form, "Zusatz1");
            EXPECT_TRUE(age->isVisible());
            age->setFocus();
            EXPECT_TRUE(age->hasFocus());
            QTest::mouseClick(Child<QPushButton>(form, "Abbrechen"), Qt::LeftButton);
            EXPECT_FALSE(form.isVisible());
            EXPECT_NE(age->property("zvColor").toInt(), ColorRed);
            return 0;
        });
        Open(2, 1);
        EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        EXPECT_EQ(recorder.writes, 0);
    }
    FactCheckModeFlag = InspectionModeFlag = false;
}

// A leisure item with the completeness check on and only its frequency
// chosen: the step is refused, every missing supplement is red, the
// activity's as well, and the keys are in the first of them once the
// program's own message box has closed, whether Enter on the choice or a
// click on "Weiter" made the step.
TEST_F(InterviewFormTest, ARefusedLeisureItemMarksEveryMissingSupplementAndGivesTheFirstTheKeys)
{
    // The catalogue as the program builds it, without the test items, for a
    // client of 40.
    CatalogueServices().LoadUserOptions = nullptr;
    InstallInterviewFormEntries();
    CurrentAgeYears = 40;
    InitCatalogue();
    TopicSelected[4] = 1;
    zvtest::RealUi real;
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* perDay = Child<QRadioButton>(form, "Einfach_3");
        EXPECT_EQ(perDay->text().toStdString(), "pro Tag");
        Tick(perDay);
        for (const bool byEnter : {true, false}) {
            SCOPED_TRACE(byEnter ? "Enter" : "Weiter");
            real.boxes.clear();
            if (byEnter) {
                perDay->setFocus(Qt::TabFocusReason);
                QTest::keyClick(perDay, Qt::Key_Return);
            } else {
                QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            EXPECT_EQ(real.boxes, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
            EXPECT_EQ(CurrentItem, 1);
            EXPECT_TRUE(perDay->isChecked());
            for (const char* name : {"Zusatz1", "Zusatz2", "Zusatz3"})
                EXPECT_EQ(Child<QLineEdit>(form, name)->property("zvColor").toInt(), ColorRed) << name;
            EXPECT_TRUE(Child<QLineEdit>(form, "Zusatz1")->hasFocus()) << FocusName(form);
        }
        form.hide();
        return 0;
    });
    Open(4, 1);
    EXPECT_EQ(recorder.writes, 0);
    CurrentAgeYears = 0;
}

// Escape after a refused entry closes the form at once, like "Abbrechen":
// the program's own message box gives the keyboard back to the form, so
// the key reaches it and is not lost to no window.
TEST_F(InterviewFormTest, OneEscapeAfterARefusedEntryClosesTheForm)
{
    zvtest::RealUi real;
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        Tick(Child<QRadioButton>(form, "Einfach_1"));
        auto* age = Child<QLineEdit>(form, "Zusatz1");
        age->setFocus();
        QTest::keyClicks(age, "121");
        QTest::keyClick(age, Qt::Key_Return);
        EXPECT_EQ(real.boxes, std::vector<std::string>{"Zahl zwischen 0 und 120!"});
        // The key goes where the desktop sends it, after the events before
        // it: to the window with the keyboard.
        QApplication::processEvents();
        QWindow* keyboard = QGuiApplication::focusWindow();
        EXPECT_EQ(keyboard, form.windowHandle());
        if (keyboard) QTest::keyClick(keyboard, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
        form.hide();
        return 0;
    });
    Open(2, 1);
    EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
    EXPECT_EQ(real.boxes.size(), 1u);
    EXPECT_EQ(recorder.writes, 0);
}

// In the fact check, a verdict acts at the first click with the cursor in
// the empty, untouched number field of an item the client left open: "ja"
// and "weiß nicht" take the client's answer, "nein" asks for the right
// one; none checks the field first.
TEST_F(InterviewFormTest, AVerdictActsAtTheFirstClickFromAnEmptyNumberField)
{
    DisabledItems.erase({6, 2});
    FactCheckModeFlag = InspectionModeFlag = true;
    InitCatalogue();
    struct Case {
        const char* verdict;
        bool takesAnswer;
    };
    for (const Case& c : {Case{"Fakt_unsicher", true}, Case{"Fakt_ja", true}, Case{"Fakt_nein", false}}) {
        SCOPED_TRACE(c.verdict);
        ui.Clear();
        ResetInterviewFormState();
        Befragung& r = Record0();
        r.Answers[6][2].clear();
        r.ExtraFields[6][2][1] = "300";
        r.FactValues[6][2].clear();
        r.FactExtraFields[6][2][1].clear();
        r.FactRatings[6][2] = 0;
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            auto* number = Child<QLineEdit>(form, "Antwort_offen");
            EXPECT_TRUE(number->isVisible());
            EXPECT_TRUE(number->text().isEmpty());
            EXPECT_EQ(FocusName(form), "Antwort_offen");
            auto* verdict = Child<QRadioButton>(form, c.verdict);
            Tick(verdict);
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
            EXPECT_TRUE(verdict->isChecked());
            if (c.takesAnswer) {
                EXPECT_EQ(r.FactExtraFields[6][2][1], "300");
            } else {
                EXPECT_EQ(Child<QLabel>(form, "L_Legende")->text(),
                          QStringLiteral("Bitte geben Sie die richtige Antwort ein!"));
            }
            form.hide();
            return 0;
        });
        Open(6, 2);
    }
    FactCheckModeFlag = InspectionModeFlag = false;
}

// The inspection shows the client's answers without changing them: the
// answer controls take no click and no typing, and "Weiter" stores, checks
// and writes nothing, to the end of the interview.
TEST_F(InterviewFormTest, InspectionShowsTheAnswersAndChangesNothing)
{
    Befragung& r = Record0();
    r.Answers[2][1] = "2";
    r.ExtraFields[2][1][1] = "7";
    r.Answers[2][4] = " 1 2";
    const auto answers = r.Answers;
    const auto extras = r.ExtraFields;
    InspectionModeFlag = true;
    AnswerInspectionFlag = true;
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* shown = Child<QRadioButton>(form, "Einfach_2");
        auto* other = Child<QRadioButton>(form, "Einfach_1");
        EXPECT_TRUE(shown->isChecked());
        EXPECT_FALSE(other->isEnabled());
        Tick(other);
        EXPECT_FALSE(other->isChecked());
        EXPECT_TRUE(shown->isChecked());
        auto* age = Child<QLineEdit>(form, "Zusatz1");
        EXPECT_EQ(age->text(), "7");
        EXPECT_FALSE(age->isEnabled());
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        EXPECT_EQ(CurrentItem, 4);
        EXPECT_TRUE(Child<QCheckBox>(form, "Mehrfach_1")->isChecked());
        Tick(Child<QCheckBox>(form, "Mehrfach_3"));
        EXPECT_FALSE(Child<QCheckBox>(form, "Mehrfach_3")->isChecked());
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        return 1;
    });
    Open(2, 1);
    EXPECT_TRUE(Anam_EingabeModel().CloseRequested);
    EXPECT_TRUE(r.Answers == answers);
    EXPECT_TRUE(r.ExtraFields == extras);
    EXPECT_EQ(recorder.writes, 0);
    EXPECT_TRUE(ui.messages.empty());
    InspectionModeFlag = AnswerInspectionFlag = false;
}

// A free-text answer keeps every character the client typed, those beyond
// the basic plane too, whether a key or an input method delivered them.
TEST_F(InterviewFormTest, FreeTextReachesTheCaseFileAsTyped)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const std::string typed = "Sonne \xF0\x9F\x98\x80 & \xC3\xA4\xE2\x82\xAC";
    for (const bool inputMethod : {false, true}) {
        SCOPED_TRACE(inputMethod ? "input method" : "key");
        const RealCaseFiles files;
        DisabledItems.insert({2, 1});
        DisabledItems.insert({2, 4});
        Befragung& r = Record0();
        r.FileName = "0012m0ebp.ani";
        r.Surname = "Muster";
        r.FirstName = "Max";
        r.BirthDate = "03.02.1980";
        r.InterviewDate = "16.12.2026";
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            auto* edit = Child<QLineEdit>(form, "Zusatz1");
            edit->setFocus();
            QTest::keyClicks(edit, "Sonne ");
            if (inputMethod) {
                QInputMethodEvent commit;
                commit.setCommitString(emoji);
                QApplication::sendEvent(edit, &commit);
            } else {
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
                QApplication::sendEvent(edit, &press);
            }
            QKeyEvent rest(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(" & \xC3\xA4\xE2\x82\xAC"));
            QApplication::sendEvent(edit, &rest);
            QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
            return 1;
        });
        Open(1, 7);
        EXPECT_TRUE(ui.messages.empty() || ui.messages.back() == "Vielen Dank für Ihre Angaben!");
        EXPECT_EQ(Record0().ExtraFields[1][7][1], typed);
        ClearCaseRecord(Interviews[1]);
        ASSERT_TRUE(ReadInterviewFile("0012m0ebp.ani", Interviews[1]));
        EXPECT_EQ(Interviews[1].ExtraFields[1][7][1], typed);
        ClearCaseRecord(Interviews[1]);
        ClearCaseRecord(Record0());
        ui.messages.clear();
    }
}

} // namespace
} // namespace interviewtest
