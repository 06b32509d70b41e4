// The group-statistics window offscreen: created and registered as the
// program does, arranged by the set-ups of the four modes, the
// paired-matching rule, and a run that keeps its buttons to itself.
#include "research/groupstat_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "casedata/catalogue/label_tables.h"
#include "platform/qt_services_qt.h"
#include "research/groupstat_window.h"
#include "research/research_test_fixture.h"

namespace groupstat_form_test {

class GroupstatFormTest : public researchtest::ResearchTest {
protected:
    // Runs in the constructor body because the member parent, declared further down, must exist
    // before its address is used for the window.
    GroupstatFormTest() { form = &CreateRegisteredWindow<TGroupstat>(TWindowId::Groupstat, &parent); }
    ~GroupstatFormTest() override
    {
        form->hide();
        // The registry is emptied while parent still exists, since members are destroyed only
        // after this body.
        Windows().Clear();
    }

    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns a pointer. A missing widget is therefore recorded as a failure and
    // null is still returned.
    template <class W = QWidget>
    W* Find(const char* name) const
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // isHidden reports the widget's own state. isVisible would also be false for each child as
    // long as the window itself is not shown.
    bool Shown(const char* name) const { return !Find(name)->isHidden(); }
    // The label is looked up without Find, since not being a label is no failure here; push
    // buttons and check boxes are then read through their common base class.
    std::string Text(const char* name) const
    {
        if (auto* label = form->findChild<QLabel*>(QString::fromUtf8(name))) return zv::FromQt(label->text());
        return zv::FromQt(Find<QAbstractButton>(name)->text());
    }
    // Sends a real press and release to the widget, so the signal connections are tested too,
    // unlike a direct call of GroupstatClick.
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    std::vector<int> ShownBoxes() const
    {
        std::vector<int> shown;
        for (int k = 1; k <= 10; ++k)
            if (Shown(("Krit_" + std::to_string(k)).c_str())) shown.push_back(k);
        return shown;
    }

    QWidget parent;
    TGroupstat* form = nullptr;
};

TEST_F(GroupstatFormTest, TheDesignOfTheWindow)
{
    ASSERT_EQ(GroupstatWindow(), form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Gruppenstatistik"));
    // The width of 701 shows that the criteria row with its margin fits the designed width. The
    // height is the model's value before a mode is opened; the modes below set 300 or 214.
    EXPECT_EQ(form->size(), QSize(701, 301));
    EXPECT_EQ(Find("ProgressBar_MEA")->geometry(), QRect(191, 24, 169, 20));
    EXPECT_EQ(Find<QProgressBar>("ProgressBar_DEV")->maximum(), 100);
    EXPECT_EQ(Find("Ergebnisse")->geometry(), QRect(376, 24, 307, 170));
    EXPECT_TRUE(Find<QPlainTextEdit>("Ergebnisse")->isReadOnly());
    EXPECT_EQ(Find("Ergebnisse")->font().pixelSize(), 12);
    EXPECT_TRUE(Find("Ergebnisse")->font().fixedPitch());
    EXPECT_EQ(Find("Info")->font().pixelSize(), 15);
    EXPECT_EQ(Find("Krit_10")->geometry(), QRect(550, 262, 39, 21));
    // Krit_10 has no font of its own, so this checks the 13 pixels inherited from the window,
    // against the 15 set on labels and Start buttons.
    EXPECT_EQ(Find("Krit_10")->font().pixelSize(), 13);
    EXPECT_EQ(Find("Start_Korrelationen")->geometry(), QRect(256, 168, 104, 26));
    EXPECT_EQ(Find("Start_Korrelationen")->font().pixelSize(), 15);
    EXPECT_EQ(Find("Abbrechen")->font().pixelSize(), 13);
    EXPECT_EQ(Text("L_BZ"), "Befragungszeitpunkte");
}

TEST_F(GroupstatFormTest, AnEmptyFolderShowsTheWindowForNoMode)
{
    // The four functions have the same signature, so one loop can check that each returns without
    // showing the window or raising a message.
    for (auto setUp : {&OpenNormStatisticsDialog, &OpenEvaluationDialog, &OpenEffectSizeDialog, &OpenCorrelationDialog}) {
        setUp();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(FolderCaseFileCount, 0);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GroupstatFormTest, TheModesArrangeTheWindowAndKeepTheTicks)
{
    Edition(false);
    WriteInterview("0012m0ebp.ani", "n");
    WriteInterview("0013w0ebp.ani", "n");
    folder.WriteFile("Aktuell/pm_list.txt", "Liste\r\n0012m\r\n0013w\r\n");
    // Both ticks are set before a mode is opened: Pairedmatch has to survive the opening, while
    // Kurzform must be gone once the means mode is reached.
    GroupstatModel()["Pairedmatch"].Checked = true;
    GroupstatModel()["Kurzform"].Checked = true;

    OpenEvaluationDialog();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Evaluation: Kriterienerfüllung, Verteilung und Signifikanz"));
    // 300 leaves room for the criteria boxes at 237 and 262; 214 ends above them, so the height
    // tells whether the row is in use.
    EXPECT_EQ(form->height(), 300);
    EXPECT_EQ(Text("Info"), "2 Befragungen auszuwerten...");
    EXPECT_EQ(Text("Fortschritt_MEA"), "Summen:");
    EXPECT_FALSE(Shown("ProgressBar_DEV"));
    EXPECT_TRUE(Shown("pm_list"));
    EXPECT_TRUE(Shown("Start_Summen"));
    EXPECT_FALSE(Shown("Start"));
    EXPECT_FALSE(Shown("Hilfe"));
    EXPECT_FALSE(Shown("Kurzform"));
    EXPECT_EQ(Text("L_BK"), "Kriterien für paired matching (Alter und Geschlecht werden immer geprüft)");
    EXPECT_EQ(ShownBoxes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Text("Krit_1"), "Herkunftsfamilie");
    EXPECT_EQ(Text("Krit_8"), "Therapiemotivation");

    // Using the stored list makes the criteria needless and folds the row away; the second click
    // brings it back.
    Click("pm_list");
    EXPECT_EQ(form->height(), 214);
    Click("pm_list");
    EXPECT_EQ(form->height(), 300);
    // Unticking Pairedmatch folds the row as well and also hides the list box, which has no
    // meaning without pairing.
    Click("Pairedmatch");
    EXPECT_EQ(form->height(), 214);
    EXPECT_FALSE(Shown("pm_list"));
    EXPECT_FALSE(Shown("L_BK"));
    EXPECT_TRUE(ShownBoxes().empty());

    OpenNormStatisticsDialog();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Gruppenauswertung: Mittelwerte und Standardabweichungen"));
    EXPECT_EQ(form->height(), 214);
    EXPECT_TRUE(Shown("Hilfe"));
    EXPECT_TRUE(Shown("ZV_Code"));
    EXPECT_FALSE(Shown("Kurzform"));
    EXPECT_FALSE(GroupstatModel()["Kurzform"].Checked);
    EXPECT_FALSE(Shown("L_BK"));
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(Text("Fortschritt_DEV"), "Streuungen:");
    EXPECT_TRUE(Shown("Start"));

    // Ticked before the mode is opened, so the last check of this test proves that opening it
    // keeps a criterion's tick.
    GroupstatModel()["Krit_2"].Checked = true;
    OpenCorrelationDialog();
    EXPECT_EQ(form->height(), 300);
    // The correlation mode leaves out Krit_4, so the second column shows only its upper box,
    // Krit_3.
    EXPECT_EQ(ShownBoxes(), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Text("Krit_9"), "Katam");
    EXPECT_EQ(Text("L_BK"), "Bezugskriterien");
    EXPECT_EQ(Text("Fortschritt_DEV"), "Kovariationen:");
    EXPECT_TRUE(Shown("L_BZ"));
    EXPECT_TRUE(Find<QCheckBox>("Krit_2")->isChecked());
}

// Without a stored list the box to use one is hidden and unticked, and the
// criteria row stays in sight.
TEST_F(GroupstatFormTest, WithoutAStoredListTheCriteriaStayInSight)
{
    Edition(true);
    WriteInterview("0012m0ebp.ani", "g");
    GroupstatModel()["Pairedmatch"].Checked = true;
    // No list file is written in this test, so opening the mode has to clear this tick. Left set,
    // it would fold the criteria row as in the test above.
    GroupstatModel()["pm_list"].Checked = true;
    OpenEffectSizeDialog();
    EXPECT_EQ(form->height(), 300);
    EXPECT_FALSE(Shown("pm_list"));
    EXPECT_FALSE(GroupstatModel()["pm_list"].Checked);
    EXPECT_EQ(ShownBoxes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Text("Krit_10"), "Deliktschwere");
    // Off and on again: the row returns to 300, and the list box must not reappear with the
    // pairing.
    Click("Pairedmatch");
    Click("Pairedmatch");
    EXPECT_EQ(form->height(), 300);
    EXPECT_FALSE(Shown("pm_list"));
}

TEST_F(GroupstatFormTest, HelpShowsTheTextOfTheMeansMode)
{
    // One interview is needed because the window does not open for an empty folder.
    WriteInterview("0012m0ebp.ani", "n");
    OpenNormStatisticsDialog();
    Click("Hilfe");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], GroupstatHelpText);
}

// While the run goes on, its pending events may not start another run, nor
// clear the case data, nor close the window.
class BusyProbe final : public zv::ForwardingUiServices {
public:
    explicit BusyProbe(GroupstatFormTest* owner, std::function<void()> probe) : act(std::move(probe)) { (void)owner; }
    // Raising the counter before the call matters: if the probe itself leads to more pending
    // events, the nested call sees 2 and does not start the probe again.
    void ProcessPendingEvents() override
    {
        ++runs;
        if (runs == 1) act();
    }
    std::function<void()> act;
    int runs = 0;
};

TEST_F(GroupstatFormTest, ARunKeepsItsButtonsAndTheWindowToItself)
{
    WriteInterview("0012m0ebp.ani", "n", {Income(10)});
    WriteInterview("0012m1ebp.ani", "n", {Income(20)});
    OpenNormStatisticsDialog();
    ASSERT_TRUE(form->isVisible());
    bool disabled = false;
    // The lambda captures local variables by reference, which holds because it is called only
    // while Click("Start") below is still running.
    BusyProbe probe(this, [&] {
        disabled = !Find("Start")->isEnabled() && !Find("Abbrechen")->isEnabled();
        // Calls the rules directly and so bypasses the disabled buttons; the refusal must come
        // from the rules themselves.
        GroupstatClick("Start");                               // a second run
        GroupstatClick("Abbrechen");                           // clearing the case data
        // Escape and close try the window's own ways out, which do not depend on an enabled button
        // either.
        QTest::keyClick(form, Qt::Key_Escape);
        form->close();
        OpenEvaluationDialog();                                // another mode
    });
    // Returns only when the run has ended, so the checks can follow without waiting.
    Click("Start");
    EXPECT_TRUE(disabled);
    // More than one call shows that the run went on after the probe's attempts to disturb it.
    EXPECT_GT(probe.runs, 1);
    EXPECT_TRUE(form->isVisible());
    // The title would be that of the evaluation if the probe had managed to switch the mode.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Gruppenauswertung: Mittelwerte und Standardabweichungen"));
    EXPECT_TRUE(Find("Start")->isEnabled());
    EXPECT_EQ(Text("Abbrechen"), "Beenden");
    EXPECT_EQ(Find<QProgressBar>("ProgressBar_DEV")->value(), 100);
    EXPECT_EQ(zv::FromQt(Find<QPlainTextEdit>("Ergebnisse")->toPlainText()), "ZV Mittelwerte und Streuungen");
    EXPECT_EQ(StatCounts[1][4].Anam_Items[TopicG][2][0], 1);   // one run, not two

    // The button that was refused during the run now closes the window and unloads the interviews.
    Click("Abbrechen");
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Interviews[0].Loaded);
    EXPECT_EQ(StatCounts[1][4].Anam_Items[TopicG][2][0], 1);   // the results stay
}

// The evaluation from the window: the paired-matching choices taken from
// the ticks, the pairing, the counts and the report, then the closing
// captions; a report that cannot be written leaves them as they were.
TEST_F(GroupstatFormTest, TheEvaluationRunsFromTheWindow)
{
    Edition(true);
    // The three interviews give the same field the values 3, 5 and 7. Only the second file name
    // has a k where the others have an e, and the pairing joins the first two clients.
    WriteInterview("0001m0ebp.ani", "g", {{2, 18, "3"}});
    WriteInterview("0002m0kbp.ani", "g", {{2, 18, "5"}});
    WriteInterview("0003m0ebp.ani", "g", {{2, 18, "7"}});
    OpenEvaluationDialog();
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Evaluation: Kriterienerfüllung, Verteilung und Signifikanz"));
    Click("Pairedmatch");
    Click("Krit_4");
    Click("Start_Summen");
    EXPECT_TRUE(PairedMatchingFlag);
    EXPECT_FALSE(UsePairedMatchingListFlag);
    // The index is the number in the control's name: the click on Krit_4 sets flag 4, and flag 1
    // stands for a box left alone.
    EXPECT_TRUE(PairedMatchingCriterionFlags[4]);
    EXPECT_FALSE(PairedMatchingCriterionFlags[1]);
    EXPECT_EQ(Text("Info"), "Ergebnisse im Ordner \"Statistiken\" gespeichert");
    EXPECT_EQ(Text("Abbrechen"), "Beenden");
    EXPECT_EQ(Find<QProgressBar>("ProgressBar_MEA")->value(), 100);
    // Two lines of five characters plus CR and LF make 14, so only the end of the file is
    // compared. With a shorter file the subtraction would wrap and substr would throw.
    EXPECT_EQ(folder.ReadFile("Aktuell/pm_list.txt").substr(folder.ReadFile("Aktuell/pm_list.txt").size() - 14),
              "0001m\r\n0002m\r\n");
    const std::string report = folder.ReadFile("Statistiken/ZV_Evaluation.doc");
    // The two paired clients at EZ 3, the third left out.
    EXPECT_NE(report.find("\r\n $ 3 $ 2 $ 1 $ 1 $ 0 $ 1 $ 0 $ 1 $ "), std::string::npos);

    // A directory under the report's name makes writing that file fail without depending on access
    // rights.
    std::filesystem::create_directories(folder / "Statistiken/ZV_Evaluation_Archiv.doc");
    ArchiveModeFlag = true;
    OpenEvaluationDialog();
    Click("Start_Summen");
    // Reset before the checks, because a failing ASSERT leaves the test at once and would carry
    // the global flag into later tests.
    ArchiveModeFlag = false;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_Evaluation_Archiv.doc"), std::string::npos);
    // The first run had left "Beenden" here, so this also shows that the caption was set back and
    // that the failed run did not set it again.
    EXPECT_EQ(Text("Abbrechen"), "Abbrechen");
    EXPECT_NE(Text("Info"), "Ergebnisse im Ordner \"Statistiken\" gespeichert");
}

} // namespace groupstat_form_test
