/*
 * Runs the real dialogs of the test choice and the test run on top of a main window, from saving a
 * client to reading the answers back from its file. The fixture builds the windows and fills the
 * service entries that connect them; a modal hook then plays the user, receiving each dialog that
 * is opened modally and clicking or typing in it. Rules change the models and SyncFromModel
 * carries them into the widgets, so tests that change a model directly call it before looking.
 * Models, flags, service entries and the hook are global, and the destructor puts them back.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "help/help_table.h"
#include "interview/interview_form.h"
#include "interview/interview_form_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "shell/access_control.h"
#include "shell/main_menu_form.h"
#include "shell/master_data_form.h"
#include "shell/new_client_test_fixture.h"
#include "shell/shell_windows_test_fixture.h"
#include "shell/topic_choice_form.h"
#include "tests/test_choice.h"
#include "tests/test_choice_form.h"
#include "tests/test_run.h"
#include "tests/test_run_form.h"
#include "tests/test_run_model.h"

namespace {

// The main window is a member and the two test dialogs are its children, so they live exactly as
// long as the fixture and are never deleted by hand.
class TestFormsTest : public newclienttest::NewClientTest {
protected:
    TestFormsTest()
    {
        // The flags are global and steer both the choice and the run, so each test starts from
        // fixed values, whatever an earlier one left behind.
        CriminalityOptionFlag = true;
        AnamnesisAfterTestsFlag = false;
        OtherRatingRunFlag = false;
        MultilingualCountryFlag = true;
        LanguageItemFlag = true;
        // The models are cleared before the dialogs that mirror them are created, so no form can
        // start out with values from an earlier test.
        ResetTestChoiceModel();
        ResetTestdarbietung();
        shelltest::CreateNewClientWindows(window);
        CreateRegisteredWindow<TAnam_Eingabe>(TWindowId::Interview, &window);
        interviewtest::InstallInterviewFormEntries();
        InstallTestChoiceEntries();
        choice = &CreateRegisteredWindow<Ttestauswahl>(TWindowId::TestChoice, &window);
        run = &CreateRegisteredWindow<Ttestdarbietung>(TWindowId::TestRun, &window);
    }
    ~TestFormsTest() override
    {
        // The hooks set by the tests capture local variables by reference. Those are gone by now,
        // so the hook must not survive the test.
        zv::SetModalHook(nullptr);
        InterviewFormServices() = {};
        TestChoiceServices() = {};
        // Takes the number that AddClientModeLockTarget returned; without this the lock would
        // still be applied to the test choice after the fixture is gone.
        RemoveClientModeLockTarget(lockTarget);
        AnamnesisAfterTestsFlag = false;
        ResetTestChoiceModel();
        ResetTestdarbietung();
    }

    // The test choice's entries as the program fills them.
    void InstallTestChoiceEntries()
    {
        TTestChoiceHooks& hooks = TestChoiceServices();
        hooks.PrepareTestChoice = &PrepareTestChoice;
        hooks.PrepareTestSelection = [](std::int32_t slot) {
            // The entries get a bare slot number, which must be in range before it can index
            // Interviews. A slot outside the range does nothing.
            if (TInterviewSlots::InRange(slot)) PrepareTestSelection(Interviews[slot]);
        };
        hooks.UpdateTestChoiceButtons = [](std::int32_t slot) {
            if (TInterviewSlots::InRange(slot)) UpdateTestChoiceButtons(Interviews[slot]);
        };
        hooks.SetScreeningTicked = [](bool ticked) { ShowTestChoiceBox("Screening", ticked); };
        hooks.SetClientModeTicked = [](bool ticked) { ShowTestChoiceBox("Einstellung_Klientenmodus", ticked); };
        lockTarget = AddClientModeLockTarget(&ApplyTestChoiceClientModeLock);
    }
    // Reports a missing widget with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The name is the widget's object name, and the search covers nested children
    // too.
    template <class W>
    static W* Find(QWidget& parent, const char* name)
    {
        W* widget = parent.findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Enter(const char* name, const char* text)
    {
        QLineEdit* edit = Find<QLineEdit>(window, name);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        // Typed keys alone do not finish an edit; Qt emits this signal on Enter or loss of focus.
        // Neither happens here, so it is sent by hand to make the form take the value over.
        emit edit->editingFinished();
    }
    // Looks for QAbstractButton so that it fits radio buttons as well as push buttons. Qt ignores
    // click() on a disabled button, so a press then has no effect.
    void Press(const char* name) { Find<QAbstractButton>(window, name)->click(); }

    // A new man saved through the master-data dialog: 0011m0ebp.ani.
    void SaveNewClient()
    {
        // The menu action starts a new client, which the fields below then fill, so it must come
        // first.
        window.MenuDateiNeu->trigger();
        Enter("Name_Proband", "Muster");
        Enter("Vorname", "Max");
        Enter("Geburtstag", "15.03.1980");
        Enter("Geburtsort", "Hamm");
        Press("Prob_m");
        Enter("Proband_nr", "0011");
        Enter("Adresse_Proband", "Lindenweg 4, Hamm");
        Enter("Tel_Proband", "02381 12345");
        Enter("eMail_Proband", "max@example.org");
        Enter("Num_Vorgespraeche", "2");
        Press("RB_ambulant");
        Press("RB_Ort_1");
        Press("RB_Einzel");
        Enter("Bearbeiter", "Dr. Brenner");
        Press("Ther_w");
        Enter("Datum", "10.06.2020");
        Press("Stammdaten_OK");
        // Inside a helper, ASSERT leaves only the helper: the failure is recorded but the calling
        // test goes on.
        ASSERT_TRUE(InAktuell("0011m0ebp.ani"));
    }

    THauptM window;
    Ttestauswahl* choice = nullptr;   // children of the main window
    Ttestdarbietung* run = nullptr;
    int lockTarget = 0;
};

TEST_F(TestFormsTest, TestChoiceHasItsControlsAndRoutesClicksThroughTheRules)
{
    EXPECT_EQ(TestauswahlWindow(), choice);
    EXPECT_EQ(choice->windowTitle(), QStringLiteral("ZELVARION Testauswahl"));
    const std::pair<const char*, const char*> captions[] = {
        {"Bat_S_M", "Sexualtäter, Mißhandler mit Kind oder Kindern"},
        {"Bat_zurueck", "Auswahl zurücksetzen"},
        {"SUCHT", "SUCHT: Suchtprobleme (Alkohol, Drogen)"},
        {"KV_Fam_5", "E"},
        {"KV_SAS_F_2", "G"},
        {"Neu_Anlegen", "Neu Anlegen"},
        {"Label2", "- Testbatterien:"},
    };
    for (const auto& [name, caption] : captions) {
        QWidget* widget = Find<QWidget>(*choice, name);
        ASSERT_NE(widget, nullptr);
        // A caption sits either on a button of some kind or on a label. The table above may
        // therefore name only these two, since anything else would make the second cast null.
        const QString text = qobject_cast<QAbstractButton*>(widget) ? qobject_cast<QAbstractButton*>(widget)->text()
                                                                    : qobject_cast<QLabel*>(widget)->text();
        EXPECT_EQ(text, QString::fromUtf8(caption)) << name;
    }
    // Model and form are matched by name, so each control in the model needs a widget with the
    // same object name.
    for (const std::string& name : TestauswahlModel().Names())
        EXPECT_NE(choice->findChild<QWidget*>(zv::ToQt(name)), nullptr) << name;

    SaveNewClient();
    PrepareTestChoice(CurrentInterviewIndex);
    // PrepareTestChoice changes only the model; without this call the radio button checked next
    // would still show its old state.
    choice->SyncFromModel();
    ASSERT_TRUE(Find<QRadioButton>(*choice, "Bat_A_O")->isChecked());
    // From here on the real widgets are clicked and no sync is called, so the form itself has to
    // pass the click to the rules and show the result.
    Find<QRadioButton>(*choice, "Bat_S_M")->click();
    EXPECT_TRUE(Find<QCheckBox>(*choice, "KV_SAS")->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(*choice, "Bat_A_O")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*choice, "KV_Fam_3")->isChecked());
    // Unticking the parent box must take its sub-boxes with it, here KV_Fam_3, which the battery
    // had just ticked.
    Find<QCheckBox>(*choice, "KV_FAM")->click();
    EXPECT_FALSE(Find<QCheckBox>(*choice, "KV_Fam_3")->isChecked());
    EXPECT_TRUE(Find<QPushButton>(*choice, "Neu_Anlegen")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(*choice, "Fortsetzen")->isEnabled());

    ui.Clear();
    // Sends the signal a right click would cause. The help text arrives as a message, which ui
    // collects.
    emit Find<QLabel>(*choice, "L_all")->customContextMenuRequested(QPoint());
    EXPECT_EQ(ui.messages, std::vector<std::string>{HelpTable[4][1]});
}

TEST_F(TestFormsTest, TopicChoiceToTestChoiceToARunAnsweredWithTheKeys)
{
    SaveNewClient();
    // Copied before the run, because the record is read back from this file at the end.
    const std::string file = Interviews[CurrentInterviewIndex].FileName;
    std::vector<std::string> dialogs;
    std::vector<std::int32_t> pressed;
    // One hook serves all dialogs and tells them apart by pointer. The names collected in order
    // prove the path from topic choice to test choice to run.
    zv::SetModalHook([&](QDialog& d) {
        dialogs.push_back(zv::FromQt(d.objectName()));
        if (&d == ThemenauswahlWindow()) {
            Find<QCheckBox>(d, "Tests_und_Checks")->click();
            Find<QPushButton>(d, "Button_OK")->click();
        } else if (&d == choice) {
            // The hook shows the dialog itself, so that the check for invisibility after
            // Neu_Anlegen means it was closed and not that it was never open.
            d.show();
            // Clears the preset battery first, so the tick on SOC leaves test 8 as the only one
            // chosen.
            Find<QRadioButton>(d, "Bat_zurueck")->click();
            Find<QCheckBox>(d, "SOC")->click();
            Find<QPushButton>(d, "Neu_Anlegen")->click();
            EXPECT_FALSE(d.isVisible());
        } else if (&d == run) {
            d.show();
            EXPECT_EQ(Find<QLabel>(d, "Numm")->text(), QStringLiteral("SOC"));
            EXPECT_TRUE(Find<QWidget>(d, "Panel_Zahlen")->isVisible());
            EXPECT_FALSE(Find<QPushButton>(d, "Weiter")->isVisible());
            EXPECT_EQ(Find<QLabel>(d, "Label_Reaktion")->text(), zv::ToQt(TestItemTexts[8][1][1]));
            EXPECT_EQ(Find<QLabel>(d, "Label_Situation")->font().pointSize(), 14);
            // Twelve keys are three scales of four items. The visibility check stops the loop if
            // the form closes early, and the size check on pressed then fails.
            for (int k = 0; k < 12 && d.isVisible(); ++k) {
                // Steps through the keys as 1, 4, 3, 2 and then again from 1, so neighbouring
                // items get different answers and a swapped or skipped item shows up. Key '1'
                // stands for answer 0, so '4' is stored as 3.
                const char key = static_cast<char>('1' + (k * 3) % 4);
                pressed.push_back(key - '1');
                QTest::keyClick(&d, key);
            }
            EXPECT_FALSE(d.isVisible());
        }
        return 0;
    });
    PrepareTopicChoice(Interviews[CurrentInterviewIndex]);
    // Drops messages from saving the client, so the list compared below holds only those of the
    // run.
    ui.Clear();
    ThemenauswahlWindow()->ShowModal();

    EXPECT_EQ(dialogs, (std::vector<std::string>{"Themenauswahl", "testauswahl", "testdarbietung"}));
    ASSERT_EQ(pressed.size(), 12u);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Sie haben das Ende der ausgewählten Tests erreicht - vielen Dank!"});

    // A fresh record filled from the file proves that the answers reached the disk, not just the
    // interview in memory.
    auto back = std::make_unique<Befragung>();
    ASSERT_TRUE(ReadInterviewFile(file, *back));
    std::vector<std::int32_t> stored;
    // Items are asked scale by scale, so reading the scales in the outer loop gives the same order
    // as the keys pressed.
    for (std::int32_t sc = 1; sc <= 3; ++sc)
        for (std::int32_t i = 1; i <= 4; ++i) stored.push_back(back->TestAnswers[8][1][sc][i]);
    EXPECT_EQ(stored, pressed);
    EXPECT_FALSE(RecordHasTestAnswers(1, *back));
    EXPECT_EQ(TestCompletionPercent(8, *back), 100);
}

TEST_F(TestFormsTest, EndOfTheRunOpensTheInterviewAtTheFirstChosenTopic)
{
    SaveNewClient();
    AnamnesisAfterTestsFlag = true;
    std::vector<std::string> dialogs;
    std::int32_t topicShown = 0;
    zv::SetModalHook([&](QDialog& d) {
        dialogs.push_back(zv::FromQt(d.objectName()));
        if (&d == choice) {
            Find<QRadioButton>(d, "Bat_zurueck")->click();
            Find<QCheckBox>(d, "PSY")->click();
            Find<QPushButton>(d, "Neu_Anlegen")->click();
        } else if (&d == run) {
            d.show();
            // PSY has seven scales of two items, hence at most 14 clicks on the same button.
            for (int k = 0; k < 14 && d.isVisible(); ++k) Find<QPushButton>(d, "Antwort_2")->click();
        } else if (d.objectName() == QStringLiteral("Anam_Eingabe")) {
            // Read while the interview dialog is up, since this is the moment the user would see
            // the topic.
            topicShown = CurrentTopic;
        }
        return 0;
    });
    PrepareTopicChoice(Interviews[CurrentInterviewIndex]);
    // With these two unticked, the interview must skip them and open at topic 3, the first one
    // still chosen.
    for (const char* topic : {"Thema_H", "Thema_F"}) ThemenauswahlModel()[topic].Checked = false;
    ThemenauswahlModel()["Tests_und_Checks"].Checked = true;
    ui.Clear();
    // The click handler is called directly, so the topic choice never opens and is absent from the
    // expected dialog names.
    Button_OKClick();

    EXPECT_EQ(dialogs, (std::vector<std::string>{"testauswahl", "testdarbietung", "Anam_Eingabe"}));
    EXPECT_EQ(topicShown, 3);
    // Only the last message matters here, because it shows that the run hands over to the
    // interview instead of saying goodbye.
    EXPECT_EQ(ui.messages.back(),
              "Sie haben das Ende der ausgewählten Tests erreicht - weiter geht es mit Angaben zu Ihren Lebensumständen!");
    EXPECT_EQ(TestCompletionPercent(7, Interviews[CurrentInterviewIndex]), 100);
}

TEST_F(TestFormsTest, PresentationFormShowsItsModel)
{
    SaveNewClient();
    EXPECT_EQ(TestdarbietungWindow(), run);
    TTestdarbietungState& f = TestdarbietungModel();
    f.Antwort[2].Underlined = true;
    f.Label_Reaktion.RightToLeft = true;
    f.Label_Reaktion.FontName = "Zapf Humanist 601";
    f.Label_Reaktion.FontSize = 14;
    f.Weiter.Visible = false;
    f.L_Sprache_DEU.FontColor = RunColorOlive;
    // Qt reports a child as visible only while its window is shown. Without this the check that
    // Weiter is hidden would pass for any model.
    run->show();
    run->SyncFromModel();
    EXPECT_TRUE(Find<QPushButton>(*run, "Antwort_2")->font().underline());
    // The neighbouring button shows that the style is set for one answer and not for all of them.
    EXPECT_FALSE(Find<QPushButton>(*run, "Antwort_1")->font().underline());
    EXPECT_EQ(Find<QLabel>(*run, "Label_Reaktion")->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Find<QLabel>(*run, "Label_Reaktion")->font().family(), QStringLiteral("Zapf Humanist 601"));
    EXPECT_EQ(Find<QLabel>(*run, "Label_Reaktion")->font().pointSize(), 14);
    EXPECT_FALSE(Find<QPushButton>(*run, "Weiter")->isVisible());
    EXPECT_EQ(Find<QLabel>(*run, "L_Sprache_DEU")->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(Find<QLabel>(*run, "Label_1")->text(), QStringLiteral("[1]"));
    EXPECT_EQ(Find<QLabel>(*run, "Label3")->text(), QStringLiteral("geb. am: "));
    EXPECT_EQ(Find<QPushButton>(*run, "Antwort_3")->text(), QStringLiteral("(fast) immer"));
    EXPECT_FALSE(Find<QWidget>(*run, "Sprachauswahl")->isVisible());

    ui.Clear();
    // This label has a signal of its own for the right click, unlike the plain labels of the test
    // choice. Only the number of messages is compared, so the help text may change freely.
    emit Find<TClickLabel>(*run, "L_Sprache_EN")->contextRequested();
    EXPECT_EQ(ui.messages.size(), 1u);
    run->hide();
}

} // namespace

namespace {

TEST_F(TestFormsTest, ChoiceShowsTheCaptionsOfACountMadeByItsCaller)
{
    SaveNewClient();
    Befragung& record = Interviews[CurrentInterviewIndex];
    // Seven scales of two items make 14 answers, which is all of test 7 and therefore 100%.
    for (std::int32_t sc = 1; sc <= 7; ++sc)
        for (std::int32_t i = 1; i <= 2; ++i) record.TestAnswers[7][1][sc][i] = 1;
    ShowTestCompletionLabels(record);   // as the case window counts before it shows the choice
    QString shown;
    zv::SetModalHook([&](QDialog& d) {
        shown = Find<QCheckBox>(d, "PSY")->text();
        return 0;
    });
    // No sync is called by the test, so ShowModal itself must bring the counted caption into the
    // widget before the hook reads it.
    choice->ShowModal();
    EXPECT_EQ(shown, zv::ToQt(TestTitles[7] + " (100%)"));
}

TEST_F(TestFormsTest, PresentationFormShowsTheChosenLanguageAsWritten)
{
    SaveNewClient();
    run->show();
    QLabel* situation = Find<QLabel>(*run, "Label_Situation");
    QLabel* reaction = Find<QLabel>(*run, "Label_Reaktion");
    // Repeats one step for each language: choose the index, show the same first item, copy the
    // model to the form. The index follows the order of DisplayLanguageTable, so 0 is German and 8
    // is Arabic.
    auto show = [&](int language) {
        TestdarbietungModel().SprachauswahlIndex = language;
        ShowTestItem(1, 1, 1, 1);
        run->SyncFromModel();
    };

    show(8);
    EXPECT_EQ(reaction->text(), QString::fromUtf8("أشعر بأنني مجروح"));
    EXPECT_EQ(reaction->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(situation->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(reaction->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(reaction->font().pointSize(), 18);

    // Going back from Arabic is the hard case: direction, font and size 18 must all be undone,
    // since the German table sets none of them.
    show(0);
    EXPECT_EQ(reaction->text(), QString::fromUtf8("bin ich gekränkt"));
    // The casts give the list one common element type, which mixed label and button pointers would
    // not allow.
    for (QWidget* w : {static_cast<QWidget*>(situation), static_cast<QWidget*>(reaction),
                       static_cast<QWidget*>(Find<QPushButton>(*run, "Antwort_0")),
                       static_cast<QWidget*>(Find<QPushButton>(*run, "Hilfe"))}) {
        EXPECT_EQ(w->layoutDirection(), Qt::LeftToRight) << zv::FromQt(w->objectName());
        EXPECT_EQ(w->font().family(), QStringLiteral("Zapf Humanist 601")) << zv::FromQt(w->objectName());
    }
    EXPECT_EQ(reaction->font().pointSize(), 14);

    // Scripts beyond Latin reach the labels as the tables hold them.
    struct Case {
        int language;
        const char* situationText;
        const char* itemText;
    };
    const Case cases[] = {
        {5, "Когда кто-то оставляет меня одного (одну) с проблемами", "мне обидно"},
        {8, "عندما يتركني أحد وحدي مع المشاكل", "أشعر بأنني مجروح"},
        {9, "وقتی کسی مرا با مشکلات تنها می‌گذارد", "می‌رنجم"},
        {10, "Khi ai đó để tôi một mình với các vấn đề", "tôi thấy bị tổn thương"},
    };
    for (const Case& c : cases) {
        show(c.language);
        EXPECT_EQ(situation->text(), QString::fromUtf8(c.situationText)) << c.language;
        EXPECT_EQ(reaction->text(), QString::fromUtf8(c.itemText)) << c.language;
        // Converting back to UTF-8 must return the same bytes, so no character was lost or
        // replaced on the way to the label.
        EXPECT_EQ(zv::FromQt(reaction->text()), c.itemText) << c.language;
    }
    run->hide();
}

} // namespace
