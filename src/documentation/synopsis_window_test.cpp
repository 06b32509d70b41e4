/*
 * Runs the synopsis window's rules without a real window and checks the model they leave behind.
 * The fixture swaps the case window's help hooks for lambdas that write into the same list as the
 * recording window, so one ordered list shows both what was displayed and which help was
 * requested. Form, case data and mode flags are globals, so the fixture resets them before and
 * after a test. Tests enter either through RunSynopsisCommand, as from the case window, or through
 * a click on a view button inside the window.
 */
#include "documentation/synopsis_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "help/help_table.h"
#include "documentation/synopsis_test_fixture.h"
#include "shell/shell_test_fixture.h"

namespace {

// The window's rules with hooks that record what the window is asked to do.
class SynopsisWindowRules : public shelltest::ShellTest {
protected:
    SynopsisWindowRules()
    {
        ClearAllCaseData();
        ResetSynopsisWindowModel();
        SynopsisFromCaseWindowFlag = false;
        // A reference to the live hooks, so these assignments take effect at once. savedLinks
        // already holds the earlier hooks, because members are initialised before the constructor
        // body runs.
        TCaseWindowLinks& hooks = CaseWindowLinks();
        hooks.OpenHelpTopic = [this](std::int32_t topic) { calls.push_back("topic " + std::to_string(topic)); };
        hooks.OpenHelpEntry = [this](std::int32_t topic, std::int32_t entry) {
            calls.push_back("entry " + std::to_string(topic) + "," + std::to_string(entry));
        };
        // The first interview of a client, open.
        Befragung& r = Interviews[0];
        // These fields make slot 0 pass as an open client. Without them the command and the
        // buttons do nothing, as the last test shows.
        r.Loaded = true;
        r.FileName = "0042w0ebp.ani";
        r.InterviewNumberText = "0";
        r.InterviewNumber = 0;
        CurrentInterviewIndex = 0;
        ClientFilePrefix = "0042w";
    }
    ~SynopsisWindowRules() override
    {
        // The lambdas capture this fixture, so the earlier hooks must be back before it is
        // destroyed.
        CaseWindowLinks() = savedLinks;
        ResetSynopsisWindowModel();
        SynopsisFromCaseWindowFlag = false;
        ClientModeFlag = false;
        ClearAllCaseData();
    }

    static TFormModel& Controls() { return SynopseModel().Controls; }
    static bool Ticked(const std::string& name) { return Controls()[name].Checked; }
    static void Click(const std::string& button)
    {
        // The tick alone is not enough: the change handler is called by hand to read the ticked
        // button and rebuild the view.
        Controls().SetChecked(button, true);
        synopse::RB_ZusammenfassungChange();
    }

    const TCaseWindowLinks savedLinks = CaseWindowLinks();
    synopsistest::RecordingSynopsisWindow window;
    // The window's requests and the help it shows, in order.
    std::vector<std::string>& calls = window.calls;
};

TEST_F(SynopsisWindowRules, TheWindowAsCreated)
{
    const TFormModel& c = Controls();
    for (const TSynopsisViewButton& b : SynopsisViewButtons) {
        EXPECT_EQ(c[b.Name].Text, b.Caption);
        EXPECT_FALSE(c[b.Name].Checked) << b.Name;
    }
    EXPECT_EQ(c["L_Synopse_Info"].Text, "%");
    EXPECT_EQ(c["L_Synopse_Info"].TextColor, 128);
    EXPECT_EQ(c["L_Synopse_Info"].Color, FormColorDefault);
    EXPECT_EQ(c["Speichern"].Text, "Speichern");
}

TEST_F(SynopsisWindowRules, TheCaseWindowOpensOnTheCompactViewEvenAfterTheLongitudinalOne)
{
    // Leaves another view ticked first, so that the command has something to override.
    Click("RB_Katamnese");
    EXPECT_EQ(SynopsisViewName, "Vergleich_Katamnese");
    EXPECT_TRUE(calls.empty());   // a change inside the window shows nothing

    // Raised so that the check below can see the command lower it.
    FactCheckModeFlag = true;
    RunSynopsisCommand();

    EXPECT_FALSE(FactCheckModeFlag);
    EXPECT_TRUE(SynopsisFromCaseWindowFlag);
    EXPECT_TRUE(Ticked("RB_Zusammenfassung"));
    EXPECT_FALSE(Ticked("RB_Katamnese"));
    EXPECT_EQ(calls, (std::vector<std::string>{"modal kompakt"}));
    EXPECT_EQ(SynopseModel().Syn_Tabelle.Cell(1, 0), "Facette");

    // Another view inside the window clears the flag and rebuilds at once.
    calls.clear();
    Click("RB_Gesamtschau");
    EXPECT_FALSE(SynopsisFromCaseWindowFlag);
    EXPECT_EQ(SynopsisViewName, "Anamnese");
    EXPECT_EQ(SynopseModel().Syn_Tabelle.ColCount(), 6);
    EXPECT_TRUE(calls.empty());
}

// A wrong password leaves client mode on and gives a message but no window. The right one ends
// client mode and opens the window within the same command, without a second call.
TEST_F(SynopsisWindowRules, ClientModeStopsTheCommandUntilThePasswordIsRight)
{
    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    RunSynopsisCommand();
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(SynopsisFromCaseWindowFlag);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Falsches Passwort!"}));

    ui.QueuePassword(UserAccessCode);
    RunSynopsisCommand();
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_EQ(calls, (std::vector<std::string>{"modal kompakt"}));
}

TEST_F(SynopsisWindowRules, MsiOnlyInTheOffenderEdition)
{
    CriminalityOptionFlag = true;
    Click("RB_MSI");
    EXPECT_TRUE(Controls()["RB_MSI"].Visible);
    EXPECT_EQ(SynopsisViewName, "MSI");

    // The edition changes while its own view is ticked. The next run of the handler must hide the
    // button and also untick it, or a hidden button would still choose the view.
    CriminalityOptionFlag = false;
    synopse::RB_ZusammenfassungChange();
    EXPECT_FALSE(Controls()["RB_MSI"].Visible);
    EXPECT_FALSE(Ticked("RB_MSI"));
    // No view left ticked: the grid keeps what it held.
    EXPECT_EQ(SynopseModel().Syn_Tabelle.Cell(1, 0), "Skale");
    EXPECT_EQ(SynopsisViewName, "");

    // Opening from the case window ticks the compact view again, which ends the state without a
    // view.
    RunSynopsisCommand();
    EXPECT_FALSE(Controls()["RB_MSI"].Visible);
    EXPECT_TRUE(Ticked("RB_Zusammenfassung"));
}

TEST_F(SynopsisWindowRules, HelpButtonsAndClosing)
{
    // Entry 9 does not go through OpenHelpEntry but arrives as a message with the table's text, so
    // the expected list jumps from 8 to 10.
    for (const TSynopsisViewButton& b : SynopsisViewButtons) synopse::ViewButtonContextPopup(b.Name);
    synopse::ViewButtonContextPopup("Syn_Tabelle");
    synopse::B_HilfeClick();
    synopse::BeendenClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"entry 8,1", "entry 8,2", "entry 8,3", "entry 8,4", "entry 8,5",
                                               "entry 8,6", "entry 8,7", "entry 8,8", "entry 8,10", "topic 8",
                                               "close"}));
    // Stops the test if the table has no text here, since the comparison below would then prove
    // little.
    ASSERT_FALSE(HelpTable[8][9].empty());
    EXPECT_EQ(ui.messages, (std::vector<std::string>{HelpTable[8][9]}));
}

TEST_F(SynopsisWindowRules, NothingHappensWithoutAnOpenClient)
{
    // Takes away the client the fixture opened; the hooks and the recording window stay in place
    // to catch a stray request.
    ClearAllCaseData();
    RunSynopsisCommand();
    Click("RB_Zusammenfassung");
    synopse::SpeichernClick();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
