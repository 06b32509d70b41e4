// Every landed window, as the program creates it, shows its captions whole
// in the fonts the program uses: no label, push button, check box or radio
// button is narrower than its text, cut by the edge of what holds it or
// covered by a control beside it, and no grid's title is out of sight.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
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
#include "casedata/model/options_data.h"
#include "shell/options_form.h"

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

// The options show the names of the offence groups when "Kriminalität" is
// ticked: the window grows with them as far as its screen has room, and
// only beyond that its options scroll, below the buttons.
TEST_F(ProgramFormsTest, TheOptionsGrowWithTheOffenceGroupsUpToTheirScreen)
{
    const bool criminality = CriminalityOptionFlag;
    CriminalityOptionFlag = false;
    auto* options = WindowAs<TOptionen>(TWindowId::Options);
    ASSERT_NE(options, nullptr);
    options->OpenOptionsDialog();
    options->resize(options->width(), 200);   // as large as it wants when it shows
    options->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    QApplication::processEvents();
    const QRect area = options->screen()->availableGeometry();
    const int before = options->height();
    auto* box = options->findChild<QAbstractButton*>(QStringLiteral("Opt_Krimi_Version"));
    ASSERT_FALSE(box->isChecked());
    box->click();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(options->findChild<QWidget*>(QStringLiteral("DG3"))->isVisible());
    EXPECT_TRUE(area.contains(options->frameGeometry()));
    if (options->frameGeometry().height() < area.height()) {
        EXPECT_GT(options->height(), before);
    }
    // Nothing behind a scroll bar while the window could grow.
    EXPECT_EQ(zv::CaptionsNotWhole(*options), std::vector<std::string>{});
    for (const char* name : {"Abbrechen", "Speichern"}) {
        const QWidget* button = options->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_TRUE(options->rect().contains(button->mapTo(options, button->rect().center()))) << name;
    }
    options->hide();

    // Opened again (the offence groups shown) after its options were
    // scrolled to their end, the window shows its first field, where the
    // focus is.
    for (QScrollBar* bar : options->findChildren<QScrollBar*>()) bar->setValue(bar->maximum());
    CriminalityOptionFlag = true;
    options->OpenOptionsDialog();
    options->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    QApplication::processEvents();
    const QWidget* first = options->findChild<QWidget*>(QStringLiteral("Benutzer_PW"));
    EXPECT_EQ(options->focusWidget(), first);

    const QWidget* part = first->parentWidget()->parentWidget();   // the viewport of the options' part
    EXPECT_TRUE(part->rect().contains(first->mapTo(part, first->rect().center())));
    options->hide();
    CriminalityOptionFlag = criminality;
}

} // namespace
} // namespace programtest
