// On the real interview form: a refused step and Escape leave the record
// and the case file as the last accepted step left them, the arrow keys
// through the options leave the typed years alone, and after a refusal the
// keys go to the field that is empty; "ja" or "weiß nicht" in the fact
// check left by Escape leaves the therapist's correction, and so does a
// number typed and accepted by its field before Escape.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "interview/interview_flow.h"
#include "interview/interview_form_test_fixture.h"
#include "interview/interview_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "zvtest/real_ui.h"

namespace interviewtest {
namespace {

constexpr std::int32_t kH = 1, kF = 2, kZ = 4, kKA = 8, kKL = 10;

class StepKeepsAnswersFormTest : public InterviewTest {
protected:
    StepKeepsAnswersFormTest()
    {
        // The catalogue as the program builds it, for a client of 40.
        CatalogueServices().LoadUserOptions = nullptr;
        InstallInterviewFormEntries();
        CurrentAgeYears = 40;
        Befragung& r = Record0();
        r.FileName = "0002m0ebp.ani";
        r.Surname = "Muster";
        r.FirstName = "Max";
        r.BirthDate = "03.02.1986";
        r.InterviewDate = "16.12.2026";
        r.Setting = "b";
        r.AgeYears = 40;
        InitCatalogue();
    }
    ~StepKeepsAnswersFormTest() override
    {
        zv::SetModalHook(nullptr);
        ClearCaseRecord(Interviews[1]);
        ClearCaseRecord(Interviews[2]);
        CurrentInterviewNumberText = "0";
        CurrentAgeYears = 0;
    }

    // The case file as written, read into slot 1.
    static Befragung& Written()
    {
        ClearCaseRecord(Interviews[1]);
        EXPECT_TRUE(ReadInterviewFile("0002m0ebp.ani", Interviews[1]));
        return Interviews[1];
    }

    // The run of a client who unticks the named boxes of item (t, i), is
    // refused on "Weiter" and leaves with Escape.
    void UntickRefuseAndEscape(std::int32_t t, std::int32_t i, std::initializer_list<const char*> boxes)
    {
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            for (const char* name : boxes) Tick(Child<QAbstractButton>(form, name));
            QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
            EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
            EXPECT_EQ(CurrentItem, i);
            QTest::keyClick(&form, Qt::Key_Escape);
            EXPECT_FALSE(form.isVisible());
            form.hide();
            return 0;
        });
        Open(t, i);
    }
    // A later run: one "Weiter" on item (t, i), which writes the record and
    // goes on to (nextTopic, nextItem).
    static void OneStep(std::int32_t t, std::int32_t i, std::int32_t nextTopic, std::int32_t nextItem)
    {
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
            EXPECT_EQ(CurrentTopic, nextTopic);
            EXPECT_EQ(CurrentItem, nextItem);
            form.hide();
            return 0;
        });
        Open(t, i);
    }

    RealCaseFiles files;
    InterviewFormWindow window;
};

TEST_F(StepKeepsAnswersFormTest, EscapeAfterARefusedStepKeepsWhatTheClientGave)
{
    TopicSelected[kH] = TopicSelected[kF] = 1;
    Befragung& r = Record0();
    r.Answers[kH][1] = "4";
    r.Answers[kH][2] = " 2 4 8";
    r.Answers[kH][17] = "7";
    r.Answers[kH][18] = "2";
    r.Answers[kH][19] = "0";
    UntickRefuseAndEscape(kH, 2, {"Mehrfach_2", "Mehrfach_4", "Mehrfach_8"});
    EXPECT_EQ(r.Answers[kH][2], " 2 4 8");

    // A later run: one "Weiter" on F01 writes the record.
    OneStep(kF, 1, kF, 2);
    const Befragung& file = Written();
    EXPECT_EQ(file.Answers[kH][2], " 2 4 8");
    EXPECT_EQ(file.Answers[kH][17], "7");
    EXPECT_EQ(file.Answers[kH][18], "2");
    EXPECT_EQ(file.Answers[kH][19], "0");
}

// The offender edition's follow-up: the feelings at the offence, KL12, are
// unticked and refused, the client leaves with Escape, and a later step on
// KL11 writes KL12 as it was stored.
TEST_F(StepKeepsAnswersFormTest, EscapeAfterARefusedFeelingsItemOfAFollowUpKeepsItsAnswer)
{
    TCriminalityOptionLoader offender(true);
    Befragung& first = Record0();
    first.Answers[kKA][1] = "1";
    Befragung& r = Interviews[1];
    r.FileName = "0002m1ebp.ani";
    r.Surname = first.Surname;
    r.FirstName = first.FirstName;
    r.BirthDate = first.BirthDate;
    r.ClientSex = first.ClientSex;
    r.Setting = first.Setting;
    r.AgeYears = first.AgeYears;
    r.InterviewNumber = 1;
    r.InterviewNumberText = "1";
    r.InterviewDate = "16.12.2026";
    CurrentInterviewIndex = 1;
    CurrentInterviewNumberText = "1";
    InitCatalogue();
    TopicSelected[kKL] = 1;
    r.Answers[kKL][11] = "0";
    r.Answers[kKL][12] = " 1 3";
    r.ExtraFields[kKL][12][1] = "beschämt";
    UntickRefuseAndEscape(kKL, 12, {"Mehrfach_1", "Mehrfach_3"});
    EXPECT_EQ(r.Answers[kKL][12], " 1 3");

    // A later run: one "Weiter" on KL11 writes the record.
    OneStep(kKL, 11, kKL, 12);
    Befragung& file = Interviews[2];
    ClearCaseRecord(file);
    ASSERT_TRUE(ReadInterviewFile("0002m1ebp.ani", file));
    EXPECT_EQ(file.Answers[kKL][12], " 1 3");
    EXPECT_EQ(file.ExtraFields[kKL][12][1], "beschämt");
}

// The fact check of a sentence of four years, corrected before to six years
// of preventive detention: "ja" or "weiß nicht" shows the client's four
// years, Escape leaves the form, and a later "Weiter" on KA01 writes the
// correction as it stood.
TEST_F(StepKeepsAnswersFormTest, EscapeAfterAVerdictInTheFactCheckKeepsTheCorrection)
{
    FactCheckModeFlag = true;
    CompletenessCheckFlag = false;
    InitCatalogue();
    TopicSelected[kKA] = 1;
    for (std::int32_t i = 1; i <= 60; ++i) ItemSelected[kKA][i] = FactCheckable[kKA][i];
    ItemSelected[kKA][1] = 1;
    std::int32_t afterFirst = 2;
    while (afterFirst < 60 && !ItemEnabled(kKA, afterFirst)) ++afterFirst;
    Befragung& r = Record0();
    for (const char* verdict : {"Fakt_ja", "Fakt_unsicher"}) {
        SCOPED_TRACE(verdict);
        r.Answers[kKA][1] = "5";
        r.FactRatings[kKA][1] = 1;
        r.FactValues[kKA][1] = "5";
        r.Answers[kKA][3] = "3";
        r.ExtraFields[kKA][3][1] = "4";
        r.FactRatings[kKA][3] = -1;
        r.FactValues[kKA][3] = "5";
        r.FactExtraFields[kKA][3][1] = "6";
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            auto* years = Child<QLineEdit>(form, "Zusatz1");
            EXPECT_TRUE(Child<QRadioButton>(form, "Einfach_5")->isChecked());
            EXPECT_EQ(years->text().toStdString(), "6");
            Tick(Child<QRadioButton>(form, verdict));
            EXPECT_TRUE(Child<QRadioButton>(form, "Einfach_3")->isChecked());
            EXPECT_EQ(years->text().toStdString(), "4");
            QTest::keyClick(&form, Qt::Key_Escape);
            EXPECT_FALSE(form.isVisible());
            form.hide();
            return 0;
        });
        Open(kKA, 3);
        EXPECT_EQ(r.FactRatings[kKA][3], -1);
        EXPECT_EQ(r.FactValues[kKA][3], "5");
        EXPECT_EQ(r.FactExtraFields[kKA][3][1], "6");

        OneStep(kKA, 1, kKA, afterFirst);
        const Befragung& file = Written();
        EXPECT_EQ(file.FactRatings[kKA][3], -1);
        EXPECT_EQ(file.FactValues[kKA][3], "5");
        EXPECT_EQ(file.FactExtraFields[kKA][3][1], "6");
        EXPECT_EQ(file.Answers[kKA][3], "3");
        EXPECT_EQ(file.ExtraFields[kKA][3][1], "4");
    }
}

// A number the field accepts when it is left is the item's only for the step
// that stores it: Escape after it, and a later "Weiter" on F01 writes the
// stored number.  The answer of H06 and the years of KA03.
TEST_F(StepKeepsAnswersFormTest, EscapeAfterANumberTheFieldAcceptedKeepsTheStoredOne)
{
    struct Case {
        std::int32_t topic, item;
        const char* edit;
        std::int32_t supplement;   // 0: the answer itself
        const char* stored;
        const char* typed;
    };
    TopicSelected[kF] = 1;
    Befragung& r = Record0();
    for (const Case& c : {Case{kH, 6, "Antwort_offen", 0, "3", "5"}, Case{kKA, 3, "Zusatz1", 1, "4", "7"}}) {
        SCOPED_TRACE(c.edit);
        ui.Clear();
        r.Answers[kH][6] = "3";
        r.Answers[kKA][1] = "5";
        r.Answers[kKA][3] = "3";
        r.ExtraFields[kKA][3][1] = "4";
        std::string& held = c.supplement == 0 ? r.Answers[c.topic][c.item] : r.ExtraFields[c.topic][c.item][c.supplement];
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            auto* edit = Child<QLineEdit>(form, c.edit);
            EXPECT_TRUE(edit->isVisible());
            EXPECT_EQ(edit->text().toStdString(), c.stored);
            Type(edit, c.typed);
            EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
            EXPECT_EQ(edit->property("zvColor").toInt(), c.supplement == 0 ? ColorWhite : ColorExtraField);
            QTest::keyClick(&form, Qt::Key_Escape);
            EXPECT_FALSE(form.isVisible());
            form.hide();
            return 0;
        });
        Open(c.topic, c.item);
        EXPECT_EQ(held, c.stored);

        OneStep(kF, 1, kF, 2);
        const Befragung& file = Written();
        EXPECT_EQ(file.Answers[kH][6], "3");
        EXPECT_EQ(file.Answers[kKA][3], "3");
        EXPECT_EQ(file.ExtraFields[kKA][3][1], "4");
    }
}

// Four years of a fixed term; the arrow key runs down past life to the
// preventive detention, and the four years are what the form shows and the
// file holds.
TEST_F(StepKeepsAnswersFormTest, ArrowKeysThroughTheOptionsKeepTheTypedYears)
{
    TopicSelected[kKA] = 1;
    Record0().Answers[kKA][1] = "5";
    Record0().Answers[kKA][3] = "3";
    Record0().ExtraFields[kKA][3][1] = "4";
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* years = Child<QLineEdit>(form, "Zusatz1");
        EXPECT_TRUE(Child<QRadioButton>(form, "Einfach_3")->hasFocus());
        QTest::keyClick(form.focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(Child<QRadioButton>(form, "Einfach_4")->isChecked());
        EXPECT_FALSE(years->isVisible());
        QTest::keyClick(form.focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(Child<QRadioButton>(form, "Einfach_5")->isChecked());
        EXPECT_TRUE(years->isVisible());
        EXPECT_EQ(years->text().toStdString(), "4");
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        EXPECT_EQ(CurrentItem, 4);
        form.hide();
        return 0;
    });
    Open(kKA, 3);
    const Befragung& file = Written();
    EXPECT_EQ(file.Answers[kKA][3], "5");
    EXPECT_EQ(file.ExtraFields[kKA][3][1], "4");
}

// A leisure item with its activity and age typed and its hours left empty:
// the refusal marks only the hours, and the keys go there.
TEST_F(StepKeepsAnswersFormTest, AfterARefusalTheKeysGoToTheEmptyField)
{
    TopicSelected[kZ] = 1;
    zvtest::RealUi real;
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        Tick(Child<QRadioButton>(form, "Einfach_2"));
        auto* ok = Child<QPushButton>(form, "OK");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_TRUE(Child<QLineEdit>(form, "Zusatz1")->hasFocus());
        QTest::keyClicks(form.focusWidget(), "Fußball");
        auto* age = Child<QLineEdit>(form, "Zusatz2");
        age->setFocus();
        QTest::keyClicks(age, "20");
        real.boxes.clear();
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(real.boxes, std::vector<std::string>{"Bitte ergänzen Sie fehlende Angaben!"});
        EXPECT_EQ(CurrentItem, 1);
        EXPECT_EQ(Child<QLineEdit>(form, "Zusatz1")->property("zvColor").toInt(), ColorExtraField);
        EXPECT_EQ(Child<QLineEdit>(form, "Zusatz2")->property("zvColor").toInt(), ColorExtraField);
        EXPECT_EQ(Child<QLineEdit>(form, "Zusatz3")->property("zvColor").toInt(), ColorRed);
        QWidget* keys = form.focusWidget();
        EXPECT_EQ(keys ? keys->objectName().toStdString() : std::string(), "Zusatz3");
        QTest::keyClicks(form.focusWidget(), "2");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(CurrentItem, 2);
        form.hide();
        return 0;
    });
    Open(kZ, 1);
    EXPECT_EQ(Record0().ExtraFields[kZ][1][3], "2");
}

} // namespace
} // namespace interviewtest
