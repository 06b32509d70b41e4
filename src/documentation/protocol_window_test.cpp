#include "documentation/protocol_window.h"

#include <algorithm>
#include <filesystem>

#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "documentation/protocol_save.h"
#include "documentation/protocol_test_fixture.h"
#include "casedata/model/helpers.h"
#include "help/help_table.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary.h"

namespace {

namespace fs = std::filesystem;
using protocoltest::TCells;

class ProtocolWindowTest : public protocoltest::ProtocolTest {
protected:
    static bool FileHas(const std::string& file, const std::string& line)
    {
        return file.find("\r\n" + line + "\r\n") != std::string::npos;
    }
    // Entries dated 01.01.2024, 02.01.2024, ... with their positions in
    // column 0.
    static std::vector<TCells> DatedEntries(int count)
    {
        std::vector<TCells> entries;
        for (int k = 1; k <= count; ++k) {
            TCells cells = CompleteEntry(DateText(k, 1, 2024), "Thema " + std::to_string(k));
            cells[0] = std::to_string(k);
            entries.push_back(cells);
        }
        return entries;
    }
    static void ShowEntry(int n)
    {
        CurrentProtocolEntry = n;
        ShowProtocolEntry();
    }
};

TEST_F(ProtocolWindowTest, ACaseWithoutProtocolsGetsItsFirstEntry)
{
    WriteClient({});
    OpenProtocols();
    terminprotokoll::ZurueckClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Erster Eintrag erreicht!"});

    // An incomplete entry is not accepted and nothing is written.
    ui.Clear();
    const std::string before = FirstFile();
    terminprotokoll::WeiterClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Zuerst den aktuellen Eintrag vervollständigen!"});
    EXPECT_EQ(AppointmentProtocolCount, 0);
    EXPECT_EQ(CurrentProtocolEntry, 1);
    EXPECT_EQ(FirstFile(), before);
    EXPECT_EQ(Control("L_Form").Color, FormColorRed);

    // The complete entry is counted, saved, and the next new entry shows.
    ui.Clear();
    FillCompleteEntry();
    terminprotokoll::WeiterClick();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(AppointmentProtocolCount, 1);
    EXPECT_TRUE(FileHas(FirstFile(), "TERM0_1: 1"));
    EXPECT_TRUE(FileHas(FirstFile(), "TERM1_1: 15.01.2024"));
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 2. Termin (von 1)");
    EXPECT_EQ(Control("Weiter").Text, "Neuer Eintrag");
    EXPECT_TRUE(Control("Zurueck").Enabled);

    // Back to entry 1, whose values show again.
    FillCompleteEntry("16.01.2024");
    terminprotokoll::ZurueckClick();
    EXPECT_EQ(AppointmentProtocolCount, 2);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 1. Termin (von 2)");
    EXPECT_EQ(Control("Weiter").Text, "Weiter");
    EXPECT_EQ(Control("Datum").Text, "15.01.2024");
    EXPECT_TRUE(Ticked("RB_Einzel"));
}

TEST_F(ProtocolWindowTest, SavingSortsByDateWhileAnEarlierEntryIsShown)
{
    std::vector<TCells> entries = DatedEntries(3);
    entries[0][1] = "20.02.2024";
    entries[1].erase(1);
    entries[2][1] = "10.01.2024";
    WriteClient(entries);
    OpenProtocols();
    ShowEntry(1);
    terminprotokoll::WeiterClick();
    EXPECT_TRUE(ui.messages.empty());
    const std::string file = FirstFile();
    // The entries move whole and take their new places as numbers.
    EXPECT_TRUE(FileHas(file, "TERM0_1: 1"));
    EXPECT_TRUE(FileHas(file, "TERM1_1: 10.01.2024"));
    EXPECT_TRUE(FileHas(file, "TERM11_1: Thema 3"));
    EXPECT_TRUE(FileHas(file, "TERM0_2: 2"));
    EXPECT_TRUE(FileHas(file, "TERM1_2: 20.02.2024"));
    EXPECT_TRUE(FileHas(file, "TERM11_2: Thema 1"));
    EXPECT_TRUE(FileHas(file, "TERM0_3: 3"));
    EXPECT_TRUE(FileHas(file, "TERM11_3: Thema 2"));
    EXPECT_EQ(file.find("TERM1_3:"), std::string::npos);
    EXPECT_EQ(CurrentProtocolEntry, 2);
}

TEST_F(ProtocolWindowTest, TheCursorStaysWhereItWasWhenItsEntryMoves)
{
    WriteClient(DatedEntries(5));
    OpenProtocols();
    ShowEntry(2);
    Type("Datum", "15.12.2023");
    terminprotokoll::WeiterClick();
    EXPECT_EQ(AppointmentProtocols[1][1], "15.12.2023");
    EXPECT_EQ(AppointmentProtocols[11][1], "Thema 2");
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 3. Termin (von 5)");
    EXPECT_EQ(Control("Datum").Text, "03.01.2024");
    EXPECT_TRUE(FileHas(FirstFile(), "TERM1_1: 15.12.2023"));

    // A new entry dated before all others, ended with "Beenden", stays last.
    ShowEntry(6);
    FillCompleteEntry("01.06.2020", "Neu");
    terminprotokoll::SpeichernClick();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(AppointmentProtocolCount, 6);
    EXPECT_TRUE(FileHas(FirstFile(), "TERM1_6: 01.06.2020"));
    EXPECT_TRUE(FileHas(FirstFile(), "TERM11_6: Neu"));
}

// The save after a delete may sort the entry shown next to another place:
// the form follows it there, and what it stores then goes to that entry.
TEST_F(ProtocolWindowTest, AfterADeleteTheFormFollowsTheShownEntryThroughTheSort)
{
    std::vector<TCells> entries = DatedEntries(5);
    entries.push_back(CompleteEntry("10.12.2023", "Früher"));   // saved last by "Beenden"
    WriteClient(entries);
    OpenProtocols();
    ShowEntry(2);
    terminprotokoll::Loeschen_jaClick();
    ASSERT_EQ(AppointmentProtocolCount, 5);
    EXPECT_EQ(CurrentProtocolEntry, 3);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 3. Termin (von 5)");
    EXPECT_EQ(Control("Themen1").Text, "Thema 3");
    EXPECT_EQ(AppointmentProtocols[11][3], "Thema 3");

    Type("Themen2", "Arbeit");
    terminprotokoll::SpeichernClick();
    EXPECT_TRUE(ui.messages.empty());
    const std::string file = FirstFile();
    const char* themes[] = {"Früher", "Thema 1", "Thema 3", "Thema 4", "Thema 5"};
    for (int e = 1; e <= 5; ++e)
        EXPECT_TRUE(FileHas(file, "TERM11_" + std::to_string(e) + ": " + themes[e - 1])) << e;
    EXPECT_TRUE(FileHas(file, "TERM12_3: Arbeit"));
    EXPECT_EQ(file.find("TERM12_2:"), std::string::npos);
    EXPECT_EQ(file.find("TERM0_6:"), std::string::npos);
}

// After the date sort and after a delete every entry's number is its
// place, in the file and in the export.
TEST_F(ProtocolWindowTest, EveryEntryIsNumberedByItsPlaceAfterASortAndADelete)
{
    WriteClient({});
    OpenProtocols();
    for (int day = 14; day <= 18; ++day) {
        FillCompleteEntry(DateText(day, 12, 2025), "Thema " + std::to_string(day));
        terminprotokoll::WeiterClick();
    }
    // The sixth, dated before the others, ended with "Beenden": saved last.
    FillCompleteEntry("10.12.2025", "Thema 10");
    terminprotokoll::SpeichernClick();
    ASSERT_EQ(AppointmentProtocolCount, 6);
    ASSERT_TRUE(ui.messages.empty());

    // Opened again, two steps back: the save sorts it in front.
    OpenProtocols();
    terminprotokoll::ZurueckClick();
    terminprotokoll::ZurueckClick();
    ASSERT_TRUE(ui.messages.empty());
    const auto numbersInFile = [this](int count) {
        const std::string file = FirstFile();
        for (int e = 1; e <= count; ++e)
            EXPECT_TRUE(FileHas(file, "TERM0_" + std::to_string(e) + ": " + std::to_string(e))) << e;
        EXPECT_EQ(file.find("TERM0_" + std::to_string(count + 1) + ":"), std::string::npos);
    };
    EXPECT_TRUE(FileHas(FirstFile(), "TERM1_1: 10.12.2025"));
    numbersInFile(6);
    for (int e = 1; e <= 6; ++e) EXPECT_EQ(AppointmentProtocols[0][e], std::to_string(e)) << e;

    terminprotokoll::ExportClick();
    const std::string exported = folder.ReadFile("Termine/ZV_0042w_Terminprotokolle.doc");
    for (const char* line : {"\r\n1$10.12.2025$", "\r\n2$14.12.2025$", "\r\n6$18.12.2025$"})
        EXPECT_NE(exported.find(line), std::string::npos) << line;

    // Deleting the second entry: the four after it move down and take
    // their new places as numbers.
    ShowEntry(2);
    terminprotokoll::Loeschen_jaClick();
    ASSERT_EQ(AppointmentProtocolCount, 5);
    EXPECT_TRUE(FileHas(FirstFile(), "TERM1_2: 15.12.2025"));
    numbersInFile(5);
}

// Everything the form shows, control by control, and its size and panel.
std::vector<std::string> ShownForm()
{
    const TProtocolForm& form = TerminprotokollModel();
    std::vector<std::string> lines{form.Caption, std::to_string(form.Width) + "x" + std::to_string(form.Height),
                                   "panel at " + std::to_string(form.AcutePanelLeft)};
    for (const std::string& name : form.Controls.Names()) {
        const TControlState& c = form.Controls[name];
        lines.push_back(name + " \"" + c.Text + "\"" + (c.Checked ? " ticked" : "") + (c.Enabled ? "" : " disabled") +
                        (c.Visible ? "" : " hidden") + " colour " + std::to_string(c.Color) + "/" +
                        std::to_string(c.TextColor));
    }
    return lines;
}

// The lines of the form shown that differ from those expected, with the
// expected line beside each.
std::vector<std::string> Differences(const std::vector<std::string>& shown, const std::vector<std::string>& expected)
{
    std::vector<std::string> differing;
    for (std::size_t k = 0; k < std::max(shown.size(), expected.size()); ++k) {
        const std::string a = k < shown.size() ? shown[k] : "";
        const std::string b = k < expected.size() ? expected[k] : "";
        if (a != b) differing.push_back(a + " instead of " + b);
    }
    return differing;
}

// Showing an entry starts from the design of the form: what the rules, the
// check and the user did to the entry shown before (of this client or of
// another) leaves no trace.
TEST_F(ProtocolWindowTest, EveryEntryStartsFromTheDesignOfTheForm)
{
    SetOptions(false, true);
    TCells inpatient = CompleteEntry("02.01.2024", "Klinik");
    inpatient[2] = "h";
    inpatient[3] = "Klinik Süd";
    const std::vector<TCells> entries = {CompleteEntry("01.01.2024"), inpatient};
    const auto shownOnAFreshForm = [&](const std::vector<TCells>& client, int n) {
        WriteClient(client);
        OpenProtocols();
        ResetProtocolFormModel();
        ShowEntry(n);
        return ShownForm();
    };
    const auto leaveTraces = [] {
        // The check of an empty new entry, a case conference, an ambulant
        // setting, the panel laid over the entry and the delete question.
        ShowEntry(AppointmentProtocolCount + 1);
        terminprotokoll::WeiterClick();
        Click("RB_Teilnahme_Klient_ja");
        Click("RB_Art2");
        Click("RB_ambulant");
        Click("CB_sonstige");
        Click("L_Eindruck_vorn");
        terminprotokoll::LoeschClick();
        ASSERT_EQ(Control("L_Interventionen").Text, "Quintessenz:");
        ASSERT_EQ(Control("L_Kontaktart").Color, FormColorRed);
        ASSERT_FALSE(Control("RB_Ort_2").Enabled);
        ASSERT_EQ(Form().AcutePanelLeft, AcutePanelOverLeft);
    };

    const std::vector<std::string> second = shownOnAFreshForm(entries, 2);
    OpenProtocols();
    leaveTraces();
    ShowEntry(2);
    EXPECT_EQ(Differences(ShownForm(), second), std::vector<std::string>{});

    // Another client's protocol after this one.
    const std::vector<TCells> other = {CompleteEntry("05.05.2024", "Wohnen")};
    const std::vector<std::string> othersFirst = shownOnAFreshForm(other, 1);
    WriteClient(entries);
    OpenProtocols();
    leaveTraces();
    terminprotokoll::FormClose();
    WriteClient(other);
    OpenProtocols();
    EXPECT_EQ(Differences(ShownForm(), othersFirst), std::vector<std::string>{});
}

// The case window's relapse light follows the protocol as soon as it is
// saved, not only when the case is opened again.
TEST_F(ProtocolWindowTest, TheCaseWindowsRelapseLightFollowsEachSave)
{
    // The case summary and the relapse hints of the protocols in the
    // recompute, for this test alone.
    struct SummaryInRecompute {
        SummaryInRecompute()
        {
            InstallCaseSummaryTexts();
            InstallAppointmentProtocolFigures();
        }
        ~SummaryInRecompute()
        {
            ScoringServices().BuildCaseSummaryTexts = nullptr;
            RelapseHintSource() = nullptr;
            ProtocolFigureSource() = nullptr;
        }
    } summary;
    SetOptions(true, false);
    WriteClient({CompleteEntry("01.01.2024")});
    OpenProtocols();
    RefreshCaseStatus(Interviews[CurrentInterviewIndex]);   // as the opened case window shows it
    // No life event reported yet: no relapse-hint level, the light is off.
    const TControlState& light = Anam_bearbeitenModel()["Farbampel_1"];
    ASSERT_FALSE(light.Visible);
    const int redrawsBefore = redraws;

    // A new entry with a suspected relapse.
    ShowEntry(2);
    FillCompleteEntry("02.01.2024");
    Click("CB_Ereignis_0", false);
    Click(EventBox(10));
    terminprotokoll::WeiterClick();
    ASSERT_TRUE(ui.messages.empty());
    EXPECT_TRUE(light.Visible);
    EXPECT_EQ(light.Color, TrafficLightColours[1]);
    EXPECT_GT(redraws, redrawsBefore);

    // Deleting it puts the light out again.
    ShowEntry(2);
    terminprotokoll::Loeschen_jaClick();
    EXPECT_FALSE(light.Visible);
}

TEST_F(ProtocolWindowTest, DeletingMovesTheLaterEntriesDown)
{
    WriteClient(DatedEntries(3));
    OpenProtocols();
    ShowEntry(1);
    terminprotokoll::LoeschClick();
    EXPECT_EQ(Form().Height, 666);
    EXPECT_TRUE(Control("Panel_loeschen").Visible);
    terminprotokoll::Loeschen_neinClick();
    EXPECT_EQ(Form().Height, 625);
    EXPECT_FALSE(Control("Panel_loeschen").Visible);
    EXPECT_EQ(AppointmentProtocolCount, 3);

    terminprotokoll::LoeschClick();
    terminprotokoll::Loeschen_jaClick();
    EXPECT_EQ(AppointmentProtocolCount, 2);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 1. Termin (von 2)");
    EXPECT_EQ(Control("Datum").Text, "02.01.2024");
    EXPECT_FALSE(Control("Panel_loeschen").Visible);
    EXPECT_EQ(Form().Height, 625);
    const std::string file = FirstFile();
    EXPECT_TRUE(FileHas(file, "TERM1_1: 02.01.2024"));
    EXPECT_TRUE(FileHas(file, "TERM1_2: 03.01.2024"));
    EXPECT_EQ(file.find("TERM0_3:"), std::string::npos);
    EXPECT_EQ(AppointmentProtocols[0][3], "");

    // The last entry: the one before it shows.
    ShowEntry(2);
    terminprotokoll::Loeschen_jaClick();
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 1. Termin (von 1)");

    // The only entry: the new first entry shows, never an entry 0.
    terminprotokoll::Loeschen_jaClick();
    EXPECT_EQ(AppointmentProtocolCount, 0);
    EXPECT_EQ(CurrentProtocolEntry, 1);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 1. Termin (von 0)");
    EXPECT_EQ(FirstFile().find("TERM0_1:"), std::string::npos);
}

TEST_F(ProtocolWindowTest, DeletingTheNewEntryDiscardsOnlyItsInputs)
{
    WriteClient(DatedEntries(2));
    OpenProtocols();
    ShowEntry(3);
    FillCompleteEntry("20.01.2024", "Entwurf");
    CheckProtocolEntry(3);
    const std::string before = FirstFile();
    terminprotokoll::LoeschClick();
    terminprotokoll::Loeschen_jaClick();
    EXPECT_EQ(AppointmentProtocolCount, 2);
    EXPECT_EQ(AppointmentProtocols[1][2], "02.01.2024");
    EXPECT_EQ(AppointmentProtocols[11][3], "");
    EXPECT_EQ(FirstFile(), before);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 3. Termin (von 2)");
    EXPECT_EQ(Control("Themen1").Text, "");
    EXPECT_EQ(Control("Datum").Text, "07.03.2026");
    EXPECT_EQ(Form().Height, 625);

    // With no entry at all the count never goes below 0.
    WriteClient({});
    OpenProtocols();
    terminprotokoll::Loeschen_jaClick();
    EXPECT_EQ(AppointmentProtocolCount, 0);
    EXPECT_EQ(CurrentProtocolEntry, 1);
}

TEST_F(ProtocolWindowTest, NoEntryBeyondTheThousandth)
{
    std::vector<TCells> entries(999, CompleteEntry("01.02.2024"));
    WriteClient(entries);
    OpenProtocols();
    ShowEntry(1000);
    FillCompleteEntry("02.02.2024");
    terminprotokoll::WeiterClick();
    EXPECT_EQ(AppointmentProtocolCount, 1000);
    EXPECT_EQ(CurrentProtocolEntry, 1000);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Letzter Eintrag erreicht: Es können höchstens 1000 Termine protokolliert werden!"});
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 1000. Termin (von 1000)");
    EXPECT_TRUE(FileHas(FirstFile(), "TERM1_1000: 02.02.2024"));
}

TEST_F(ProtocolWindowTest, LeavingTheWindowOnAnIncompleteEntrySavesAndTransfersNothing)
{
    WriteClient({});
    OpenProtocols();
    TherapyPlan[2][0] = "0";
    Click("RB_Therapieplan_ja");
    EXPECT_TRUE(UpdateTherapyPlanFlag);
    Type("Themen1", "Schlaf");
    const std::string before = FirstFile();
    terminprotokoll::FormClose();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Eintrag ist unvollständig und wurde nicht gespeichert!"});
    EXPECT_EQ(FirstFile(), before);
    EXPECT_EQ(TherapyPlan[2][1], "");
    EXPECT_EQ(AppointmentProtocolCount, 0);
    EXPECT_FALSE(Anam_bearbeitenModel()["P_Therapieplan"].Visible);

    // "Beenden" on an incomplete entry stays, with its red marks, and says
    // why.
    ui.Clear();
    terminprotokoll::SpeichernClick();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Zuerst den aktuellen Eintrag vervollständigen!"});
    EXPECT_EQ(Control("L_Form").Color, FormColorRed);
}

TEST_F(ProtocolWindowTest, AStoredEntryLeftIncompleteKeepsWhatWasStored)
{
    WriteClient({CompleteEntry("10.01.2024", "Schlaf")});
    OpenProtocols();
    Type("Themen1", "");
    Enter("profis_wieviele", "4");
    terminprotokoll::FormClose();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Eintrag ist unvollständig und wurde nicht gespeichert!"});
    EXPECT_EQ(AppointmentProtocols[11][1], "Schlaf");
    EXPECT_EQ(AppointmentProtocols[8][1], "1");
    // A later save of the case writes the stored entry, not the edit.
    CurrentProtocolEntry = 2;
    EXPECT_TRUE(SaveProtocols());
    EXPECT_TRUE(FileHas(FirstFile(), "TERM11_1: Schlaf"));
}

TEST_F(ProtocolWindowTest, AnEntryThatSaysNeinGoesNotIntoThePlan)
{
    WriteClient({});
    OpenProtocols();
    TherapyPlan[2][0] = "0";
    FillCompleteEntry("15.01.2024", "Schlaf");
    Type("Interventionen1", "Gespräch");
    Click("RB_Therapieplan_ja");
    terminprotokoll::WeiterClick();
    // The next entry does not ask for the plan; the first one's answer
    // stays behind in the flag.
    FillCompleteEntry("16.01.2024", "Arbeit");
    EXPECT_FALSE(Ticked("RB_Therapieplan_ja"));
    EXPECT_TRUE(UpdateTherapyPlanFlag);
    terminprotokoll::FormClose();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(TherapyPlan[2][1], "");
}

TEST_F(ProtocolWindowTest, EndingWithThePlanUpdateTransfersTheEntryOnce)
{
    WriteClient({});
    OpenProtocols();
    TherapyPlan[2][0] = "2";
    TherapyPlan[2][1] = "Sucht";
    TherapyPlan[2][2] = "Familie";
    FillCompleteEntry("15.01.2024", "Schlaf");
    Type("Themen2", "Arbeit");
    Type("Interventionen1", "Protokoll");
    Type("Interventionen2", "Rollenspiel");
    Click("RB_Therapieplan_ja");
    terminprotokoll::SpeichernClick();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Themen und Interventionen wurden in den Therapieplan übernommen - "
                                                    "bitte aktualisieren Sie Gewichtung und Bearbeitungsstand!"});
    EXPECT_EQ(TherapyPlan[2][0], "4");
    EXPECT_EQ(TherapyPlanRowCount, 4);
    const std::vector<std::string> row3 = {TherapyPlan[1][3], TherapyPlan[2][3], TherapyPlan[3][3],
                                           TherapyPlan[4][3], TherapyPlan[5][3], TherapyPlan[6][3]};
    EXPECT_EQ(row3, (std::vector<std::string>{"07.03.2026", "Schlaf", "50", "Protokoll", "50", ""}));
    EXPECT_EQ(TherapyPlan[2][4], "Arbeit");
    EXPECT_EQ(TherapyPlan[4][4], "Rollenspiel");
    EXPECT_EQ(TherapyPlan[1][0], "07.03.2026");
    EXPECT_TRUE(Anam_bearbeitenModel()["P_Therapieplan"].Visible);
    EXPECT_EQ(protocoltest::planReloads, 3);
    // The protocol save wrote the first interview with the plan in it.
    EXPECT_TRUE(FileHas(FirstFile(), "ZV2_4: Arbeit"));

    // Closing by the close box transfers too, once.
    ui.Clear();
    OpenAppointmentProtocols();
    ShowEntry(1);
    Type("Themen1", "Wohnen");
    Type("Themen2", "");
    Type("Interventionen2", "");
    terminprotokoll::FormClose();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Themen und Interventionen wurden in den Therapieplan übernommen - "
                                                    "bitte aktualisieren Sie Gewichtung und Bearbeitungsstand!"});
    EXPECT_EQ(TherapyPlan[2][5], "Wohnen");
    EXPECT_EQ(TherapyPlan[2][0], "5");
}

TEST_F(ProtocolWindowTest, TheCloseBoxTransfersTheShownEntryBeforeTheSortMovesIt)
{
    WriteClient(DatedEntries(3));
    OpenProtocols();
    TherapyPlan[2][0] = "0";
    ShowEntry(2);
    Type("Datum", "01.12.2023");
    Type("Themen1", "Verlegt");
    Type("Interventionen1", "Gespräch");
    Click("RB_Therapieplan_ja");
    terminprotokoll::FormClose();
    EXPECT_EQ(TherapyPlan[2][1], "Verlegt");
    EXPECT_EQ(AppointmentProtocols[11][1], "Verlegt");
}

TEST_F(ProtocolWindowTest, SavingWithoutAFirstInterviewStillWritesTheOpenOne)
{
    WriteClient({}, true, false);
    OpenProtocols(kLater);
    fs::remove(folder / "Aktuell" / kLater);
    FillCompleteEntry();
    ui.QueueYesNo(true);   // the file deleted since it was read is written again
    terminprotokoll::WeiterClick();
    EXPECT_EQ(ui.questions.size(), 1u);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Erstbefragung fehlt: Terminprotokolle kann nicht gespeichert werden -> Kopieren Sie "
                              "zunächst die Erstbefragung ins Verzeichnis oder legen Sie die Erstbefragung neu an!");
    EXPECT_TRUE(fs::exists(folder / "Aktuell" / kLater));
    EXPECT_EQ(AppointmentProtocolCount, 1);
    EXPECT_EQ(CurrentProtocolEntry, 2);
}

TEST_F(ProtocolWindowTest, AFirstInterviewThatAppearsLaterKeepsTheEntriesMadeMeanwhile)
{
    WriteClient(DatedEntries(2), true);
    const std::string first = FirstFile();
    fs::remove(folder / "Aktuell" / kFirst);
    OpenProtocols(kLater);
    EXPECT_EQ(AppointmentProtocolCount, 0);
    FillCompleteEntry("20.02.2024", "Hier 1");
    terminprotokoll::WeiterClick();
    EXPECT_EQ(ui.messages.size(), 1u);

    folder.WriteFile(std::string("Aktuell/") + kFirst, first);
    ui.Clear();
    FillCompleteEntry("21.02.2024", "Hier 2");
    terminprotokoll::WeiterClick();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(AppointmentProtocolCount, 4);
    EXPECT_EQ(CurrentProtocolEntry, 5);
    const std::string file = FirstFile();
    EXPECT_TRUE(FileHas(file, "TERM11_1: Thema 1"));
    EXPECT_TRUE(FileHas(file, "TERM11_2: Thema 2"));
    EXPECT_TRUE(FileHas(file, "TERM11_3: Hier 1"));
    EXPECT_TRUE(FileHas(file, "TERM11_4: Hier 2"));
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 5. Termin (von 4)");
}

TEST_F(ProtocolWindowTest, TheDateAndCountInputs)
{
    WriteClient({CompleteEntry("10.01.2024")});
    OpenProtocols();
    // Entering the date of a stored entry keeps it.
    ProtocolFormEntered("Datum");
    EXPECT_EQ(Control("Datum").Text, "10.01.2024");
    EXPECT_EQ(Control("Datum").Color, FormColorWhite);
    ProtocolFormEditingDone("Datum");
    EXPECT_EQ(AppointmentProtocols[1][1], "10.01.2024");

    // A date that is no calendar day is refused with a message; the field
    // keeps it, red, for the correction, also as the keys come back to it.
    ui.Clear();
    Enter("Datum", "32.01.2024");
    EXPECT_EQ(Control("Datum").Color, FormColorRed);
    EXPECT_EQ(Control("Datum").Text, "32.01.2024");
    EXPECT_EQ(AppointmentProtocols[1][1], "");
    EXPECT_TRUE(NotACaseFileFlag);
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Geben Sie ein Datum ab dem 01.01.2000 in der Form TT.MM.JJJJ ein!"});
    ui.Clear();
    ProtocolFormEntered("Datum");
    EXPECT_EQ(Control("Datum").Text, "32.01.2024");
    EXPECT_EQ(Control("Datum").Color, FormColorRed);
    Enter("Datum", "15.03.2024");
    EXPECT_EQ(AppointmentProtocols[1][1], "15.03.2024");
    EXPECT_EQ(Control("L_Eindruck_1").Text, "Akutmodus am 15.03.2024");
    EXPECT_EQ(Control("Datum").Color, FormColorWhite);
    EXPECT_FALSE(NotACaseFileFlag);

    Enter("Klienten_wieviele", "x");
    EXPECT_EQ(Control("Klienten_wieviele").Color, FormColorRed);
    EXPECT_EQ(AppointmentProtocols[5][1], "1");
    Enter("profis_wieviele", "3");
    EXPECT_EQ(Control("profis_wieviele").Color, ProtocolEntryColour);
    EXPECT_EQ(AppointmentProtocols[8][1], "3");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ProtocolWindowTest, TheAcutePanelCountsTheTickedBoxes)
{
    SetOptions(true, true);
    WriteClient({});
    OpenProtocols();
    for (int box : {1, 3, 5}) Click(ImpressionBox(box));
    Click(ImpressionBox(8));
    EXPECT_EQ(Control("L_Eindruck_3").Text, "RDQ: 150");
    EXPECT_EQ(Control("L_Eindruck_4").Text, "");
    EXPECT_TRUE(Control("Farbampel").Visible);
    EXPECT_EQ(Control("Farbampel").Color, 0x27D3D8);
    EXPECT_FALSE(Control("L_Achtung").Visible);
    // Nothing is stored by the panel.
    EXPECT_EQ(AppointmentProtocols[18][1], "");

    for (int box : {1, 3, 5, 8}) Click(ImpressionBox(box), false);
    Click(ImpressionBox(12));
    EXPECT_EQ(Control("L_Eindruck_3").Text, "RDQ: 0");
    EXPECT_EQ(Control("L_Eindruck_4").Text, "> Akutmaßnahmen ergreifen");
    EXPECT_TRUE(Control("L_Achtung").Visible);
    Click(ImpressionBox(11));
    EXPECT_EQ(Control("L_Eindruck_3").Text, "RDQ: 9");

    Click(ImpressionBox(11), false);
    Click(ImpressionBox(12), false);
    EXPECT_FALSE(Control("Farbampel").Visible);
    EXPECT_EQ(Control("L_Eindruck_3").Text, "");
    EXPECT_EQ(Control("L_Eindruck_4").Text, "");
    EXPECT_FALSE(Control("L_Achtung").Visible);

    // The slide button puts the panel over the entry and back.
    Click("L_Eindruck_vorn");
    EXPECT_EQ(Form().AcutePanelLeft, 24);
    EXPECT_EQ(Form().Width, 840);
    EXPECT_EQ(Control("L_Eindruck_vorn").Text, ">>>");
    Click("L_Eindruck_vorn");
    EXPECT_EQ(Form().AcutePanelLeft, 800);
    EXPECT_EQ(Form().Width, 1620);
    EXPECT_EQ(Control("L_Eindruck_vorn").Text, "<<<");
}

TEST_F(ProtocolWindowTest, HelpAndPopups)
{
    WriteClient({});
    OpenProtocols();
    Click("Hilfe");
    EXPECT_EQ(protocoltest::helpTopics, std::vector<int>{10});
    Click("L_Datum");
    const struct {
        const char* Control;
        std::string Text;
    } popups[] = {
        {"L_Setting", HelpTable[10][3]},  {"L_Ort", HelpTable[10][3]},   {"L_Form", HelpTable[10][4]},
        {"L_Klienten", HelpTable[10][4]}, {"L_Profis", HelpTable[10][5]}, {"L_Kontaktart", HelpTable[10][6]},
        {"L_Ereignis", HelpTable[10][7]}, {"L_Eindruck_1", HelpTable[10][8]}, {"L_Themen", HelpTable[10][9]},
        {"L_Interventionen", HelpTable[10][9]}, {"L_Therapieplan_aufrufen", HelpTable[10][9]},
        {"L_Plus", "positive Lebensereignisse"}, {"L_Minus", "kritische Lebensereignisse"},
        {"L_Minus1", "Hinweise zur Rückfälligkeit"}, {"P_Akutmodus", AcutePanelHelpText},
    };
    std::vector<std::string> expected = {HelpTable[10][2]};
    for (const auto& p : popups) {
        EXPECT_FALSE(p.Text.empty()) << p.Control;
        ProtocolFormContextPopup(p.Control);
        expected.push_back(p.Text);
    }
    EXPECT_EQ(ui.messages, expected);
    EXPECT_NE(HelpTable[10][2].find("Datum"), std::string::npos);
}

TEST_F(ProtocolWindowTest, RefreshRunsOnlyForTheBoundControls)
{
    WriteClient({});
    OpenProtocols();
    Click("RB_ambulant");
    // A change of place 10 runs the rules, whatever changed it; the other
    // places run nothing.
    Control("RB_Ort_2").Enabled = true;
    Click("RB_Ort_1");
    EXPECT_TRUE(Control("RB_Ort_2").Enabled);
    Click("RB_Ort_10");
    EXPECT_FALSE(Control("RB_Ort_2").Enabled);
    Control("RB_Ort_2").Enabled = true;
    Click("RB_Ort_1");
    EXPECT_FALSE(Ticked("RB_Ort_10"));
    EXPECT_FALSE(Control("RB_Ort_2").Enabled);
    // Every event box runs them ("kein" then clears the others).
    for (int k = 0; k <= 15; ++k) {
        Control("CB_Ereignis_0").Checked = true;
        Click(EventBox(k));
        EXPECT_FALSE(Ticked(EventBox(15))) << k;
        EXPECT_EQ(Ticked(EventBox(k)), k == 0) << k;
    }
}

} // namespace
