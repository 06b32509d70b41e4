/*
 * Drives the report window through its form model instead of a real form: a test sets the check
 * states, calls the click or popup handler, and then reads back the model, the text in
 * Aktuell/Bericht.tmp and the messages and calls that the base fixture records. The model is
 * shared by name through BerichtModel(), so the order of calls inside a test matters. A check
 * state has to be set before the click handler runs, because the handler is told only the
 * control's name.
 */
#include "documentation/report_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "documentation/report_test_fixture.h"
#include "help/help_table.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using reporttest::ReportTest;

class ReportWindowTest : public ReportTest {
protected:
    // GoogleTest constructs a new fixture for each test, so every test here starts with interview
    // 0 already made and Open() has a record to work on.
    ReportWindowTest() { MakeInterview(0, "0042w0ebp.ani"); }
    static int Top(const std::string& name) { return BerichtModel()[name].Top; }
    std::string Temporary() const { return folder.ReadFile("Aktuell/Bericht.tmp"); }
};

TEST_F(ReportWindowTest, FirstStateOfTheWindow)
{
    const TFormModel& m = BerichtModel();
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(m["RB_" + std::to_string(k)].Checked);
    for (const char* box : ReportBlockBoxes) EXPECT_FALSE(m[box].Checked) << box;
    EXPECT_EQ(m["L_Adressat"].Text, "Adressat");
    // Maroon type on the window's own background.
    EXPECT_EQ(m["L_Adressat"].TextColor, 128);
    EXPECT_EQ(m["L_Adressat"].Color, FormColorDefault);
    EXPECT_EQ(m["CB_Tests"].Text, "Tests und Checks");
    EXPECT_EQ(Top("RB_5"), 136);
    EXPECT_EQ(Top("Beenden"), 501);
    EXPECT_EQ(ReportWindowCaption, "Bericht");
}

TEST_F(ReportWindowTest, AddresseesAndBlockColumnByEdition)
{
    Edition(true);
    // Ticked before the first setup so that both halves can be checked: the offender edition keeps
    // the tick, the general one hides the box and also clears it.
    BerichtModel().SetChecked("CB_Deli", true);
    SetupReportAddressees();
    EXPECT_EQ(BerichtModel()["RB_1"].Text, "JVA (Fachdienst)");
    EXPECT_EQ(BerichtModel()["RB_4"].Text, "Staatsanwaltschaft");
    EXPECT_TRUE(BerichtModel()["CB_Deli"].Visible);
    EXPECT_TRUE(BerichtModel()["CB_Deli"].Checked);
    EXPECT_EQ((std::vector<int>{Top("CB_Prognose"), Top("CB_Verlauf"), Top("CB_ZV"), Top("CB_Ende")}),
              (std::vector<int>{300, 325, 350, 375}));

    Edition(false);
    SetupReportAddressees();
    EXPECT_EQ(BerichtModel()["RB_1"].Text, "stat. Einrichtung");
    EXPECT_EQ(BerichtModel()["RB_4"].Text, "Aufsichtsbehörde");
    EXPECT_FALSE(BerichtModel()["CB_Deli"].Visible);
    EXPECT_FALSE(BerichtModel()["CB_Deli"].Checked);
    // With CB_Deli hidden the four boxes below it close the gap by one row of 25, for example
    // CB_Ende from 375 to 350.
    EXPECT_EQ((std::vector<int>{Top("CB_Prognose"), Top("CB_Verlauf"), Top("CB_ZV"), Top("CB_Ende")}),
              (std::vector<int>{275, 300, 325, 350}));
}

TEST_F(ReportWindowTest, TickingAndUntickingGivesTheSameText)
{
    Open().Answers[24][7] = "0";   // the termination block has a sentence
    // The baseline has an addressee but no block. Each box is then ticked alone and unticked
    // again, so its text can be compared with the same baseline.
    BerichtModel().SetChecked("RB_2", true);
    ReportWindowClick("RB_2");
    const std::string before = Temporary();
    ASSERT_FALSE(before.empty());
    for (const char* box : {"CB_Setting", "CB_ZV", "CB_Ende"}) {
        BerichtModel().SetChecked(box, true);
        ReportWindowClick(box);
        EXPECT_NE(Temporary(), before) << box;
        BerichtModel().SetChecked(box, false);
        ReportWindowClick(box);
        EXPECT_EQ(Temporary(), before) << box;
    }
    // Text typed into the memo is replaced by the next build.
    BerichtModel()["Bericht_Anzeige"].Text = "eigener Text";
    // Clicking the addressee that is already selected changes no choice but still rebuilds the
    // text. The first 17 characters are exactly the length of the expected title.
    ReportWindowClick("RB_2");
    EXPECT_EQ(BerichtModel()["Bericht_Anzeige"].Text.substr(0, 17), "ZELVARION Bericht");
}

TEST_F(ReportWindowTest, BeendenDeletesTheTextSilently)
{
    // No box is ticked in this test, yet the click alone has to write the file.
    ReportWindowClick("CB_Setting");
    ASSERT_TRUE(fs::exists(CurrentFolder / "Bericht.tmp"));
    ReportWindowClick("Beenden");
    EXPECT_FALSE(fs::exists(CurrentFolder / "Bericht.tmp"));
    // The second click finds no file to delete. It must still close the window and raise no
    // message.
    ReportWindowClick("Beenden");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"Bericht schließen", "Bericht schließen"}));
}

TEST_F(ReportWindowTest, HelpButtonAndPopups)
{
    ReportWindowClick("B_Hilfe");
    EXPECT_EQ(calls, std::vector<std::string>{"topic 11"});
    // Four popups leave three messages, so at least one of these controls must stay silent. The
    // comparison also fixes the order of the help texts.
    for (const char* control : {"Bericht_Anzeige", "L_Adressat", "L_Bausteine", "RB_1"}) ReportWindowContextPopup(control);
    EXPECT_EQ(ui.messages, (std::vector<std::string>{HelpTable[11][1], HelpTable[11][2], HelpTable[11][3]}));
    EXPECT_NE(HelpTable[11][3].find("Textbausteine"), std::string::npos);
}

TEST_F(ReportWindowTest, CaseWindowCommandOpensTheWindowWithTheBuiltText)
{
    InstallReportsCommand();
    // Set beforehand so that the check after the click proves the command resets it.
    FactCheckModeFlag = true;
    CaseWindowClick("Berichte");
    EXPECT_FALSE(FactCheckModeFlag);
    EXPECT_EQ(calls, std::vector<std::string>{"Bericht"});
    EXPECT_EQ(BerichtModel()["RB_1"].Text, ReportAddressees[1]);
    // The text lay on disk while the window showed and goes with it.
    EXPECT_EQ(textWhileShown.rfind("ZELVARION Bericht", 0), 0u);
    EXPECT_FALSE(fs::exists(CurrentFolder / "Bericht.tmp"));
    EXPECT_EQ(ReportWindowCaption, "ZELVARION Bericht 1");

    // In client mode a wrong password keeps the window shut.
    calls.clear();
    // Makes the last check independent of the first half: a file found there could only come from
    // the refused command.
    fs::remove(CurrentFolder / "Bericht.tmp");
    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    CaseWindowClick("Berichte");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(fs::exists(CurrentFolder / "Bericht.tmp"));
}

} // namespace
