// The client-adapted wording on the real interview form: a female client
// in custody answers items of the family and the offence topics.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <vector>

#include "casedata/casefile/case_service.h"
#include "interview/fact_check_wording.h"
#include "interview/interview_flow.h"
#include "interview/interview_form.h"
#include "interview/interview_form_test_fixture.h"
#include "interview/item_display.h"
#include "interview/wording_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "zvtest/temp_start_folder.h"

namespace wordingtest {
namespace {

using interviewtest::Child;
using interviewtest::Open;
using interviewtest::Tick;

// Drives the real form through a modal hook: each test stores its clicks and checks in the hook
// and then calls Open, which runs them on the dialog.
class WordingFormTest : public WordingTest {
protected:
    WordingFormTest()
    {
        interviewtest::InstallInterviewFormEntries();
        // The hooks are saved after the form's entries are installed, so the destructor brings
        // back that set and drops whatever a test installs on top.
        savedHooks = InterviewServices();
        InterviewServices().WriteInterviewFile = nullptr;
        InterviewServices().RefreshCaseStatus = [](Befragung&) {};
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        Befragung& r = Record();
        // WeiterWritesTheDerivedAnswers reads the case back under this name, so the two must
        // match.
        r.FileName = "0031w0ehp.ani";
        r.Surname = "Muster";
        r.FirstName = "Erika";
        r.BirthDate = "03.02.1984";
        r.InterviewDate = "07.03.2024";
        r.ClientSex = "w";
        SetState("h", 0);
        // Only H and KA start chosen; a test of another topic has to choose it before Open.
        FillAll(TopicSelected, Byte{0});
        TopicSelected[kH] = 1;
        TopicSelected[kKA] = 1;
    }
    ~WordingFormTest() override
    {
        // The hooks capture locals of the test by reference, so none may stay installed after the
        // test has ended.
        zv::SetModalHook(nullptr);
        InterviewServices() = savedHooks;
        ClearCaseRecord(Interviews[1]);
        StartFolder.clear();
        CurrentFolder.clear();
    }


    // Members are destroyed in reverse order, so the window is gone before the temporary folder
    // is.
    zvtest::TempStartFolder folder;
    InterviewHooks savedHooks;
    interviewtest::InterviewFormWindow window;
};

TEST_F(WordingFormTest, PenaltyOptionShowsTheYearsOfTheTerm)
{
    zv::SetModalHook([&](QDialog& form) {
        // A widget counts as visible only when its window is shown, so the form must be on screen
        // before the checks.
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* years = Child<QLineEdit>(form, "Zusatz1");
        Tick(Child<QRadioButton>(form, "Einfach_1"));
        EXPECT_FALSE(Child<QFrame>(form, "Vorgabe_Zusatz")->isVisible());
        // An option without a supplement leaves "-1" in the hidden field. Choosing option 3 has to
        // empty it again, or the client would find "-1" in the years.
        EXPECT_EQ(years->text().toStdString(), "-1");
        Tick(Child<QRadioButton>(form, "Einfach_3"));
        EXPECT_TRUE(Child<QFrame>(form, "Vorgabe_Zusatz")->isVisible());
        EXPECT_TRUE(years->isVisible());
        EXPECT_TRUE(Child<QLabel>(form, "L_Zusatztext1")->isVisible());
        EXPECT_EQ(years->text().toStdString(), "");
        EXPECT_EQ(Child<QLabel>(form, "L_Zusatzfrage")->text().toStdString(),
                  "Wieviel Jahre Freiheitsstrafe haben Sie erwartet?");
        form.hide();
        return 0;
    });
    Open(kKA, 3);
}

// "nie" hides the helps of the youth office; a later "selten" shows them
// again, as it does when it is stored.
TEST_F(WordingFormTest, AnOptionClickedAfterNeverShowsItsSupplementsAgain)
{
    TopicSelected[kE] = 1;
    Record().Answers[kE][1] = "1";
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* block = Child<QFrame>(form, "Vorgabe_Zusatz");
        // The block is visible before any option is chosen, so hiding it is the work of option 0
        // alone.
        EXPECT_TRUE(block->isVisible());
        Tick(Child<QRadioButton>(form, "Einfach_0"));
        EXPECT_FALSE(block->isVisible());
        Tick(Child<QRadioButton>(form, "Einfach_1"));
        EXPECT_TRUE(block->isVisible());
        for (const char* name : {"Zusatz1", "Zusatz2"}) EXPECT_TRUE(Child<QLineEdit>(form, name)->isVisible()) << name;
        form.hide();
        return 0;
    });
    Open(kE, 48);
}

TEST_F(WordingFormTest, WeiterWritesTheDerivedAnswers)
{
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* block = Child<QFrame>(form, "Vorgabe_Zusatz");
        // Option 1 comes first so that the block is seen open before option 0 closes it and is
        // stored.
        Tick(Child<QRadioButton>(form, "Einfach_1"));
        EXPECT_TRUE(block->isVisible());
        Tick(Child<QRadioButton>(form, "Einfach_0"));
        EXPECT_FALSE(block->isVisible());
        QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
        EXPECT_EQ(CurrentItem, 10);
        form.hide();
        return 0;
    });
    Open(kH, 9);
    EXPECT_EQ(Record().Answers[kH][9], "0");

    // The record is emptied before reading, so the values compared below can come only from the
    // file.
    ClearCaseRecord(Interviews[1]);
    ASSERT_TRUE(ReadInterviewFile("0031w0ehp.ani", Interviews[1]));
    EXPECT_EQ(Interviews[1].Answers[kH][9], "0");
    // No click in the hook touches KH03, yet the file must hold its value: saving H09 stores more
    // than the item on screen.
    EXPECT_EQ(Interviews[1].Answers[kKH][3], "1");
}

TEST_F(WordingFormTest, AChildsNameIsShownAsTyped)
{
    TopicSelected[kE] = 1;
    Record().Answers[kE][1] = "1";
    // The name carries markup on purpose. A QLabel with automatic text format could render it in
    // bold and swallow the tags, so the test asks for the literal text and for the plain format.
    Record().ExtraFields[kE][3][1] = "<b>Max</b>";
    // Field 4 tells whether the child is alive; "1" goes with the present tense expected in E04.
    Record().ExtraFields[kE][3][4] = "1";
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* question = Child<QLabel>(form, "L_Frage");
        EXPECT_EQ(question->text().toStdString(), "E04 <b>Max</b> ist:");
        EXPECT_EQ(question->textFormat(), Qt::PlainText);
        for (const char* name : {"L_Zusatzfrage", "L_Legende", "L_Zusatztext1", "L_Zusatztext8"})
            EXPECT_EQ(Child<QLabel>(form, name)->textFormat(), Qt::PlainText) << name;
        form.hide();
        return 0;
    });
    Open(kE, 4);
}

// In the fact check the therapist's number of convictions decides which
// conviction items follow KV08: "Weiter" after a corrected "2" goes to KV09
// and KV10, and after KV10 the check of the topic is over.
TEST_F(WordingFormTest, FactCheckStepsFromTheConvictionCountToItsConvictions)
{
    InstallFactCheckWording();
    FactCheckModeFlag = true;
    FillAll(TopicSelected, Byte{0});
    TopicSelected[kKV] = 1;
    // Every checkable KV item starts selected, so KV11 to KV19 can be missing at the end only
    // because the corrected number removed them.
    for (std::int32_t i = 1; i <= 60; ++i) ItemSelected[kKV][i] = FactCheckable[kKV][i];
    Record().Answers[kKV][8] = "4";
    std::vector<std::int32_t> shown;
    bool closedAfterKv10 = false;
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The client said four; the therapist finds two and corrects it.
        Tick(Child<QRadioButton>(form, "Fakt_nein"));
        auto* answer = Child<QLineEdit>(form, "Antwort_offen");
        // Typed keys are added to what the field holds, so a "4" left in it could turn the "2"
        // into another number.
        answer->clear();
        QTest::keyClicks(answer, "2");
        for (const char* name : {"Zusatz1", "Zusatz2"}) {
            auto* extra = Child<QLineEdit>(form, name);
            extra->clear();
            QTest::keyClicks(extra, "0");
        }
        auto* ok = Child<QPushButton>(form, "OK");
        QTest::mouseClick(ok, Qt::LeftButton);
        // The click has already moved the form on, so CurrentItem is the item after KV08.
        shown.push_back(CurrentItem);
        // The first round answers KV09 and records 10. The second answers KV10, which asks the
        // form to close, so nothing is recorded and CurrentItem stays 10. The limit of two rounds
        // ends the loop even if the form never asks to close.
        for (int step = 0; step < 2 && !Anam_EingabeModel().CloseRequested; ++step) {
            Tick(Child<QRadioButton>(form, "Fakt_unsicher"));
            QTest::mouseClick(ok, Qt::LeftButton);
            if (!Anam_EingabeModel().CloseRequested) shown.push_back(CurrentItem);
            else closedAfterKv10 = CurrentItem == 10;
        }
        form.hide();
        return 0;
    });
    Open(kKV, 8);
    // This class's destructor does not reset the flag, so it is cleared here, before the checks.
    FactCheckModeFlag = false;
    EXPECT_EQ(Record().FactValues[kKV][8], "2");
    EXPECT_EQ(shown, (std::vector<std::int32_t>{9, 10}));
    EXPECT_TRUE(closedAfterKv10);
    // With two convictions the last item kept is KV10 (8 + 2), so everything from KV11 on must be
    // deselected.
    for (std::int32_t i = 11; i <= 19; ++i) EXPECT_EQ(ItemSelected[kKV][i], 0) << "KV" << i;
    // Comparing the whole list also proves that no other message appeared on the way, such as one
    // about the number of sentences.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Vielen Dank für Ihre Angaben!"}));
}

} // namespace
} // namespace wordingtest
