/*
 * Drives the real dialog through a modal hook: each test prepares the choice, opens the form, and
 * the hook clicks or inspects widgets in place of a user. Fake interview and test services record
 * what OK has started. Together the tests cover the path from widget to model to global selection
 * and back, the fit of the captions, and the handling of focus and Return.
 */
#include "shell/topic_choice_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "forms/caption_fit_qt.h"
#include "interview/interview_form_links.h"
#include "platform/qt_services_qt.h"
#include "shell/form_links.h"
#include "shell/shell_test_fixture.h"
#include "shell/topic_choice.h"

namespace {

// The form is a member and is therefore built before the constructor body resets the models. That
// works because the reset refills the same model object the widgets are connected to. The
// destructor removes the hooks, whose lambdas refer to locals of the finished test.
class TopicChoiceFormTest : public shelltest::ShellTest {
protected:
    TopicChoiceFormTest()
    {
        ResetTopicChoiceModels();
        InterviewFormServices() = {};
        TestChoiceServices() = {};
        FactCheckModeFlag = false;
        ShortFormFlag = false;
    }
    ~TopicChoiceFormTest() override
    {
        InterviewFormServices() = {};
        TestChoiceServices() = {};
        zv::SetModalHook(nullptr);
        CurrentInterviewIndex = MissingValue;
    }
    TThemenauswahl form;
};

TEST_F(TopicChoiceFormTest, OkStartsTheInterviewOrTheTests)
{
    TThemenauswahl* choice = &form;
    std::vector<std::pair<int, int>> shown;
    // A static pointer lets the lambda below reach the local vector without a capture. It is set
    // anew on each run of the test.
    static std::vector<std::pair<int, int>>* record = nullptr;
    record = &shown;
    InterviewFormServices().ShowInterviewItem = [](std::int32_t t, std::int32_t i) { record->emplace_back(t, i); };
    static int tests = 0;
    tests = 0;
    TestChoiceServices().PrepareTestChoice = [](std::int32_t) { ++tests; };
    MultilingualCountryFlag = true;
    LanguageItemFlag = true;
    CurrentInterviewIndex = 0;
    OpenInterviewNumberText = "0";
    CurrentInterviewNumberText = "0";
    // With every item selected, the first item of the first chosen topic is the one expected to
    // open.
    FillAll(ItemSelected, Byte{1});

    int modalRuns = 0;
    // Runs while ShowModal is active, and its return value becomes the dialog result.
    zv::SetModalHook([&](QDialog& d) {
        ++modalRuns;
        EXPECT_EQ(&d, choice);
        EXPECT_TRUE(choice->findChild<QCheckBox*>("Thema_H")->isChecked());
        EXPECT_FALSE(choice->findChild<QCheckBox*>("Thema_U")->isChecked());
        // Clicking the widget exercises the whole round trip: the handler clears the model, and
        // the refresh unticks the check box.
        choice->findChild<QPushButton*>("Zuruecksetzen")->click();
        EXPECT_FALSE(choice->findChild<QCheckBox*>("Thema_H")->isChecked());
        choice->findChild<QCheckBox*>("Thema_H")->click();
        choice->findChild<QPushButton*>("Button_OK")->click();
        return int(QDialog::Rejected);
    });
    PrepareTopicChoice(Interviews[0]);
    choice->ShowModal();
    EXPECT_EQ(modalRuns, 1);
    ASSERT_EQ(shown.size(), 1u);
    // Only topic 1 was ticked again after the reset, so the interview opens at topic 1, item 1.
    EXPECT_EQ(shown[0], std::make_pair(1, 1));
    EXPECT_EQ(TopicSelected[1], 1);
    EXPECT_EQ(TopicSelected[2], 0);

    shown.clear();
    zv::SetModalHook([&](QDialog&) {
        // The reset in the first pass left this box unticked and the preparation does not change
        // it, so one click switches it on.
        choice->findChild<QCheckBox*>("Tests_und_Checks")->click();
        choice->findChild<QPushButton*>("Button_OK")->click();
        return int(QDialog::Rejected);
    });
    PrepareTopicChoice(Interviews[0]);
    choice->ShowModal();
    EXPECT_EQ(tests, 1);
    // The topics are ticked again by the preparation, yet no item may open, because the test
    // branch replaces the direct start.
    EXPECT_TRUE(shown.empty());
}

// The form shows the record's completeness beside the topics and in its
// heading, every caption whole with the program's caption fitting.
TEST_F(TopicChoiceFormTest, TheCompletenessShowsBesideTheTopicsWithTheirCaptionsWhole)
{
    const zv::ScopedCaptionFitting fitting;
    // Makes the three criminality boxes visible, so that their captions are measured as well.
    CriminalityOptionFlag = true;
    CurrentInterviewIndex = 0;
    Befragung& record = Interviews[0];
    // 100 is the longest percentage, with three digits, and so gives the widest captions.
    FillAll(record.TopicCompleteness, 100);
    record.ClientCompleteness = 100;
    // Starts with a dummy entry so that the final comparison fails if the hook did not run. An
    // empty start value would pass without anything measured.
    std::vector<std::string> narrow{"not shown"};
    zv::SetModalHook([&](QDialog& dialog) {
        // Widths are final only after the window is laid out and exposed, so the hook shows the
        // dialog and processes pending events before measuring.
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
        EXPECT_EQ(form.findChild<QCheckBox*>("Thema_H")->text(), QStringLiteral("H Kindheit und Herkunftsfamilie (100%)"));
        EXPECT_EQ(form.findChild<QLabel*>("Label_Themenwahl")->text(),
                  QStringLiteral("Ausgewählte Themen für die Anamnese (100%):"));
        narrow = zv::NarrowCaptions(dialog);
        return int(QDialog::Rejected);
    });
    PrepareTopicChoice(record);
    form.ShowModal();
    // The option is global, so it is switched back for the tests that follow.
    CriminalityOptionFlag = false;
    EXPECT_EQ(narrow, std::vector<std::string>{});
}

// Opens the dialog twice. The first pass moves the focus away without pressing OK, and the second
// checks that it has returned and then presses Return on the check box.
TEST_F(TopicChoiceFormTest, TheFirstTopicHasTheFocusAndReturnPressesOk)
{
    TThemenauswahl* choice = &form;
    static int shownItems = 0;
    shownItems = 0;
    InterviewFormServices().ShowInterviewItem = [](std::int32_t, std::int32_t) { ++shownItems; };
    CurrentInterviewIndex = 0;
    OpenInterviewNumberText = "0";
    CurrentInterviewNumberText = "0";
    FillAll(ItemSelected, Byte{1});
    int runs = 0;
    zv::SetModalHook([&](QDialog& d) {
        ++runs;
        d.show();
        auto* first = choice->findChild<QCheckBox*>("Thema_H");
        // Asks the dialog for its own focus widget, which does not depend on the window being the
        // active one.
        EXPECT_EQ(d.focusWidget(), first);
        EXPECT_TRUE(choice->findChild<QPushButton*>("Button_OK")->isDefault());
        if (runs == 1) {
            // The focus stays on a pressed button; the next opening puts it
            // back on the first topic.
            choice->findChild<QPushButton*>("Zuruecksetzen")->setFocus();
            d.hide();
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(first->isChecked());
        // The check box does not use Return itself, so the key passes on to the dialog and its
        // default button.
        QTest::keyClick(first, Qt::Key_Return);
        d.hide();
        return int(QDialog::Rejected);
    });
    PrepareTopicChoice(Interviews[0]);
    choice->ShowModal();
    PrepareTopicChoice(Interviews[0]);
    choice->ShowModal();
    EXPECT_EQ(runs, 2);
    // The first pass started nothing, so the single item comes from the Return key alone.
    EXPECT_EQ(shownItems, 1);
    EXPECT_EQ(TopicSelected[1], 1);
}

} // namespace
