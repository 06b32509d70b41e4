// Every landed window, as the program creates it, shows its captions whole
// in the fonts the program uses: no label, push button, check box or radio
// button is narrower than its text, cut by the edge of what holds it or
// covered by a control beside it, and no grid's title is out of sight.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_form.h"
#include "interview/interview_model.h"
#include "interview/item_display.h"

namespace programtest {
namespace {

// Shows the window as it is, lets the events run and names what does not fit.
// Two windows hold the controls of all their modes at once until a mode
// opens them (the group statistics stack the start buttons of its four
// modes, the appointment protocol keeps its acute panel outside the
// window): of those only the widths of the captions count here, the
// states of their modes are looked at where they open.
std::vector<std::string> NarrowOnScreen(QWidget& window)
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const bool allModes = window.objectName() == QStringLiteral("Groupstat") ||
                          window.objectName() == QStringLiteral("Terminprotokoll");
    std::vector<std::string> narrow = allModes ? zv::NarrowCaptions(window) : zv::CaptionsNotWhole(window);
    window.hide();
    return narrow;
}

TEST_F(ProgramFormsTest, EveryWindowShowsItsCaptionsWhole)
{
    ExpectNoneInAnyWindow(&NarrowOnScreen);
}

// Every item of the catalogue on the interview form: the question, the
// options, the supplement captions, the alternatives and (in the fact
// check) the rating bar.
TEST_F(ProgramFormsTest, TheInterviewFormShowsEveryItemsCaptionsWhole)
{
    TAnam_Eingabe& form = *Anam_EingabeWindow();
    InitCatalogue();
    OpenEmptyFirstInterview();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (const bool factCheck : {false, true}) {
        FactCheckModeFlag = factCheck;
        for (std::int32_t t = 1; t <= 29; ++t)
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                if (QuestionTexts[t][i].empty()) continue;
                SCOPED_TRACE(ItemKey(t, i) + (factCheck ? " (Faktencheck)" : ""));
                CurrentTopic = t;
                CurrentItem = i;
                ShowInterviewItem(t, i);
                form.SyncFromModel();
                QApplication::processEvents();
                EXPECT_EQ(zv::CaptionsNotWhole(form), std::vector<std::string>{});
                // A supplement's caption ends before its edit begins.
                for (int k = 1; k <= 8; ++k) {
                    const auto* caption = form.findChild<QLabel*>(QStringLiteral("L_Zusatztext%1").arg(k));
                    const auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Zusatz%1").arg(k));
                    if (caption->isVisibleTo(&form) && !caption->text().isEmpty() && edit->isVisibleTo(&form)) {
                        EXPECT_LT(caption->geometry().right(), edit->x()) << k;
                    }
                }
            }
    }
    FactCheckModeFlag = false;
    form.hide();
    ClearAllCaseData();
    CurrentInterviewIndex = MissingValue;
}

} // namespace
} // namespace programtest
