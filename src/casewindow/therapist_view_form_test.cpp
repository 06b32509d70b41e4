/*
 * Tests the real Qt dialog together with the case window that opens it. The fixture installs the
 * view's hooks, then creates the case window and the registered dialog; the tests send the case
 * window's command and do their clicks and checks inside a modal hook, which receives the dialog.
 * Because those checks run only if the hook is called, each such test also compares a value after
 * the command that the hook alone can have set. Hooks, models and option flags are global and are
 * put back after use.
 */
#include "casewindow/therapist_view_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/options_data.h"
#include "casewindow/case_window_form.h"
#include "casewindow/case_window_form_test_fixture.h"
#include "casewindow/case_window_test_fixture.h"
#include "casewindow/therapist_view.h"
#include "forms/caption_fit_qt.h"
#include "interview/interview_form_links.h"
#include "platform/qt_services_qt.h"
#include "shell/main_menu_form.h"
#include "shell/topic_choice.h"

namespace {

class TherapistViewFormTest : public casewindowtest::CaseWindowTest {
protected:
    TherapistViewFormTest()
    {
        InstallTherapistView();
        casewindowtest::CreateLinkedCaseWindow(window);
        // The case window has to exist first, since it is passed on as the dialog's parent. The
        // fixture keeps only a plain pointer to the dialog.
        form = &CreateRegisteredWindow<TTherapeut>(TWindowId::TherapistView, &window);
        for (const char* name : {"0051w0ebp.ani", "0051w1ebp.ani"}) WriteCase(name, "Ostner", "Olga");
    }
    ~TherapistViewFormTest() override
    {
        // The tests' hooks capture their local variables by reference, so the hook must be gone
        // before another test opens a dialog.
        zv::SetModalHook(nullptr);
        InterviewFormServices() = {};
        ResetTopicChoiceModels();
        CriminalityOptionFlag = false;
    }
    template <class W>
    W* Find(const char* name) const
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        // EXPECT is used because GoogleTest's ASSERT macros cannot stand in a function that
        // returns a value. A missing widget is reported by name and comes back as nullptr.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    THauptM window;
    TTherapeut* form = nullptr;
};

TEST_F(TherapistViewFormTest, ControlsAtTheirPlacesWithTheirCaptions)
{
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Therapeutensicht"));
    EXPECT_EQ(form->size(), QSize(749, 361));
    struct Case {
        const char* name;
        QRect place;
        const char* caption;
    };
    // The places and captions are written out again instead of being taken from the form's table,
    // so that an unintended change there shows up as a difference.
    const Case cases[] = {
        {"L_Therapeutensicht1", {24, 24, 210, 20}, "Einschätzungen des Therapeuten:"},
        {"Thema_VF", {24, 64, 270, 24}, "VF Behandlungsverlauf (Zwischenbilanz)"},
        {"Katam_T", {24, 92, 258, 24}, "TA Beurteilung zum Therapieabschluß"},
        {"Katam_N", {24, 120, 259, 24}, "NB Katamnesebogen - Nachbefragung"},
        {"Thema_FS", {24, 162, 148, 24}, "FS Angaben zum Fall"},
        {"FC_All", {24, 200, 160, 24}, "Fehlercheck insgesamt"},
        {"FC_Krim", {24, 224, 171, 24}, "Fehlercheck Kriminalität"},
        {"FC_GLM", {24, 248, 250, 24}, "GLM Einschätzung Grundbedürfnisse"},
        {"L_Therapeutensicht2", {378, 24, 201, 20}, "Fremdbilder - Tests und Checks:"},
        {"KV_SAS_F", {378, 64, 171, 24}, "Soziales Sexualverhalten"},
        {"PSY_F", {378, 92, 143, 24}, "Psychische Stabilität"},
        {"EFA_F", {378, 120, 217, 24}, "Ebenen familiärer Beziehungen"},
        {"MSI", {378, 162, 277, 24}, "MSI Ergebnisse Multiphasic Sex Inventory"},
        {"Anam_Inspekt", {378, 224, 154, 24}, "Anamnese-Inspektion"},
        {"Eingabe_Check", {378, 248, 162, 24}, "Vollständigkeitsprüfung"},
        {"Button_Abbruch", {25, 304, 125, 34}, "Abbrechen"},
        {"B_Hilfe", {200, 304, 125, 34}, "Hilfe"},
        {"Zuruecksetzen", {378, 304, 125, 34}, "Zurücksetzen"},
        {"Button_OK", {560, 304, 125, 34}, "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = Find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.place);
        // Check boxes and push buttons share the base QAbstractButton, labels do not; these two
        // casts therefore reach the text of all 19 controls.
        const QString text = qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                                                            : qobject_cast<QAbstractButton*>(widget)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.caption));
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            EXPECT_EQ(box->isChecked(), std::string(c.name) == "Eingabe_Check");
        }
    }
}

TEST_F(TherapistViewFormTest, TheCommandOpensTheDialogPreparedForTheOpenInterview)
{
    OpenInterview("0051w1ebp.ani");
    // Gets one entry for each run of the hook. The final comparison with {false, true} thus proves
    // both the visibility and that the dialog opened exactly twice.
    std::vector<bool> shownWithOption;
    zv::SetModalHook([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, form);
        // The dialog is not shown yet, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the box would appear once the form is shown.
        shownWithOption.push_back(Find<QCheckBox>("FC_Krim")->isVisibleTo(form));
        dialog.show();
        // The criminality boxes follow the offender version.
        for (const char* name : {"FC_Krim", "FC_All", "MSI"}) {
            // From here the dialog is on the screen, and isVisible() gives the box's own state.
            EXPECT_EQ(Find<QCheckBox>(name)->isVisible(), CriminalityOptionFlag) << name;
            if (!CriminalityOptionFlag) {
                EXPECT_FALSE(Find<QCheckBox>(name)->isChecked()) << name;
            }
        }
        EXPECT_TRUE(Find<QLabel>("L_Therapeutensicht2")->text().startsWith(QStringLiteral("Fremdbilder - Tests und Checks (")));
        // Ticking the inspection locks the choices; "Zurücksetzen" frees them.
        QTest::mouseClick(Find<QCheckBox>("Anam_Inspekt"), Qt::LeftButton);
        EXPECT_FALSE(Find<QCheckBox>("Thema_VF")->isEnabled());
        // "Eingabe_Check" is not among the choice boxes, yet the inspection unticks it as well.
        EXPECT_FALSE(Find<QCheckBox>("Eingabe_Check")->isChecked());
        Find<QPushButton>("Zuruecksetzen")->click();
        EXPECT_TRUE(Find<QCheckBox>("Thema_VF")->isEnabled());
        EXPECT_FALSE(Find<QCheckBox>("Anam_Inspekt")->isChecked());
        Find<QPushButton>("Button_Abbruch")->click();
        EXPECT_FALSE(dialog.isVisible());
        return 0;
    });
    // The user's options decide the offender version whenever the catalogue
    // is set up.
    static bool offenderVersion = false;
    const auto savedLoad = CatalogueServices().LoadUserOptions;
    // offenderVersion is static, so the lambda can read it without a capture and each round only
    // has to change the variable.
    CatalogueServices().LoadUserOptions = [] { CriminalityOptionFlag = offenderVersion; };
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        offenderVersion = option;
        CaseWindowClick("Therapeutensicht_bearbeiten");
    }
    // The fixture's destructor does not touch this hook, so the test puts it back itself. It does
    // reset CriminalityOptionFlag, which the lambda has changed.
    CatalogueServices().LoadUserOptions = savedLoad;
    EXPECT_EQ(shownWithOption, (std::vector<bool>{false, true}));
}

// The dialog as the command opens it for an interview: the completeness of
// the therapist's topics beside them, and every caption whole with the
// program's caption fitting.
TEST_F(TherapistViewFormTest, TheOpenDialogShowsTheCompletenessAndItsCaptionsWhole)
{
    const zv::ScopedCaptionFitting fitting;
    OpenInterview("0051w1ebp.ani");
    // Starts with an entry that the hook overwrites. If the hook never ran, the comparison with an
    // empty list at the end would fail instead of passing unnoticed.
    std::vector<std::string> narrow{"not shown"};
    zv::SetModalHook([&](QDialog& dialog) {
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
        for (const char* name : {"L_Therapeutensicht1", "L_Therapeutensicht2"}) {
            EXPECT_TRUE(Find<QLabel>(name)->text().endsWith(QStringLiteral("%):"))) << name;
        }
        for (const char* name : {"Thema_VF", "Katam_T", "Katam_N", "Thema_FS", "MSI"}) {
            EXPECT_TRUE(Find<QCheckBox>(name)->text().endsWith(QStringLiteral("%)"))) << name;
        }
        // Taken while the dialog is exposed and the percentages are in the captions, which makes
        // them longer than the plain ones of the first test.
        narrow = zv::NarrowCaptions(dialog);
        Find<QPushButton>("Button_Abbruch")->click();
        return 0;
    });
    const auto savedLoad = CatalogueServices().LoadUserOptions;
    // "FC_All", "FC_Krim" and "MSI" are visible only in the offender version, so it is switched on
    // to have their captions on the screen too.
    CatalogueServices().LoadUserOptions = [] { CriminalityOptionFlag = true; };
    CaseWindowClick("Therapeutensicht_bearbeiten");
    CatalogueServices().LoadUserOptions = savedLoad;
    EXPECT_EQ(narrow, std::vector<std::string>{});
}

TEST_F(TherapistViewFormTest, OkStartsTheInterviewAndTheDialogStaysOpen)
{
    OpenInterview("0051w1ebp.ani");
    int interviewShown = 0;
    // Takes the interview form's place under its window id, so that showing the interview only
    // raises the counter.
    zvtest::StandInWindow interview{TWindowId::Interview};
    interview.OnShow = [&interviewShown] { ++interviewShown; };
    zv::SetModalHook([&](QDialog& dialog) {
        dialog.show();
        for (const char* name : TherapistViewChoiceBoxes) TherapeutModel()[name].Checked = true;
        // The ticks were set in the model directly, without a click, so the widgets have to be
        // brought up to date by hand.
        form->SyncFromModel();
        // This click clears all the ticks just set. "OK" therefore starts the inspection alone, at
        // topic 1, although every choice was ticked before.
        QTest::mouseClick(Find<QCheckBox>("Anam_Inspekt"), Qt::LeftButton);
        Find<QPushButton>("Button_OK")->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(interviewShown, 1);
        EXPECT_EQ(CurrentTopic, 1);
        EXPECT_FALSE(InterviewFormFace.SprachauswahlVisible);
        Find<QPushButton>("Button_Abbruch")->click();
        return 0;
    });
    CaseWindowClick("Therapeutensicht_bearbeiten");
    // Repeated outside the hook: a count of 0 would mean that the hook never ran, and 2 that
    // closing the dialog had shown the interview again.
    EXPECT_EQ(interviewShown, 1);
}

} // namespace
