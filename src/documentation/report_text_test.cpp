/*
 * Checks the report letter and three of its block writers against exact German text. Each test
 * changes the case state set up by the fixture, such as the open record, the protocols, the
 * therapy plan and the report window's model, then either builds text in memory or runs
 * BuildReportText and looks at the file, the memo and the messages. Many tests walk through a
 * table of cases on the same record, so each row must set the fields it relies on. Option texts
 * are often taken from the catalogue instead of being typed out.
 */
#include "documentation/report_text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "documentation/report_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace report_text_test {

namespace fs = std::filesystem;
using reporttest::ReportTest;

// Short form of the missing value, which keeps the case tables below readable.
constexpr double M = MissingValueD;

class ReportTextTest : public ReportTest {
protected:
    ReportTextTest()
    {
        // Slot 0 is the one BuildReportLetter passes to the blocks as the first interview.
        Befragung& r = MakeInterview(0, "0042w0ebp.ani");
        // This facet text turns up in the opening sentence of the setting paragraph, which the
        // `lead` string further down expects word for word.
        r.SynopsisTexts[1][1] = "seit März 2024";
    }

    // One appointment: the letter of its place, the letter of its method and the participation
    // mark, as they stand in columns 2, 4 and 6 of the protocol table.
    struct TEntry {
        const char* Setting;
        const char* Method;
        const char* Participation;
    };
    // Fills the protocol table from row 1 on. Rows left from a longer earlier case are not
    // cleared; only the count keeps them out of the next paragraph.
    static void Protocols(const std::vector<TEntry>& entries)
    {
        AppointmentProtocolCount = static_cast<std::int32_t>(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const int e = static_cast<int>(k) + 1;
            AppointmentProtocols[2][e] = entries[k].Setting;
            AppointmentProtocols[4][e] = entries[k].Method;
            AppointmentProtocols[6][e] = entries[k].Participation;
        }
    }

    static std::string Letter(const TReportSelection& selection) { return BuildReportLetter(Open(), selection).FileText(); }
};

// --- the letter frame ----------------------------------------------------------------------------

TEST_F(ReportTextTest, LetterFrameWithoutBlocksIsWrittenLineByLineWithCrLf)
{
    Befragung& r = Open();
    // The answer is set and not the numeric value, because BuildReportText recomputes the record
    // before it builds the letter. ReportPlace reads the value that results from this answer.
    r.Answers[29][5] = "1";
    BerichtModel().SetChecked("RB_5", true);
    ASSERT_TRUE(BuildReportText(r));

    const std::string place = OptionTexts[29][5][1];
    // With an empty option text the comparison would still pass without showing that a place was
    // written.
    ASSERT_FALSE(place.empty());
    // With no block ticked, the blank line after the salutation and the one before the closing
    // meet, which gives three CR LF in a row.
    const std::string expected = "ZELVARION Bericht\r\n" + std::string(45, ' ') + place + ", den " + TodayText +
                                 "\r\n\r\nAn:\r\n<Adresse, Frau / Herr XY>\r\n\r\n"
                                 "Betrifft: Beispiel, Erika (geb. am: 03.04.1975)\r\n\r\n"
                                 "Sehr geehrte(r) Frau / Herr XY,\r\n\r\n\r\nMit freundlichen Grüßen,\r\nDr. A\r\n\r\n";
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / "Bericht.tmp"), expected);
    // The caption names the next report to be saved: no saved report yet, plus 1.
    EXPECT_EQ(ReportWindowCaption, "ZELVARION Bericht 1");
    // The title has 17 characters, so character 18 is the first line break. It shows that the memo
    // gets a plain line feed where the file has CR LF.
    EXPECT_EQ(BerichtModel()["Bericht_Anzeige"].Text.substr(0, 18), "ZELVARION Bericht\n");
    EXPECT_EQ(reportRedraws, 1);
}

TEST_F(ReportTextTest, AddressTemplateFollowsTheRadioNumber)
{
    const struct {
        std::int32_t Addressee;
        const char* Line;
    } cases[] = {{0, ""},
                 {1, "<JVA XY, Fachdienst XY>"},
                 {2, "<BWH XY, Frau / Herr XY>"},
                 {3, "<Gericht XY, Frau / Herr XY>"},
                 {4, "<Gericht XY, Frau / Herr XY>"},
                 {5, "<Adresse, Frau / Herr XY>"}};
    for (const auto& c : cases) {
        // The selection is filled by hand, so this test depends on the addressee number and not on
        // the window's radio buttons.
        TReportSelection selection;
        selection.Addressee = c.Addressee;
        const std::vector<std::string> lines = BuildReportLetter(Open(), selection).Lines();
        // Stops before the indexes below could reach past the end.
        ASSERT_GT(lines.size(), 5u);
        EXPECT_EQ(lines[3], "An:");
        EXPECT_EQ(lines[4], c.Line) << c.Addressee;
        EXPECT_EQ(lines[5], c.Addressee == 0 ? "Betrifft: Beispiel, Erika (geb. am: 03.04.1975)" : "") << c.Addressee;
    }
}

TEST_F(ReportTextTest, PlaceAndSubjectLine)
{
    Befragung& r = Open();
    // The values cover a missing one, a fraction that is cut to option 1, the lowest option 0, and
    // 12 and -1 on either side of the valid range. Sex and qualifier vary independently, and the
    // last row shows both additions in one bracket.
    const struct {
        double Value;
        const char* Sex;
        const char* Qualifier;
        std::string Place;
        const char* Subject;
    } cases[] = {
        {M, "w", "", "<Ort>", "Betrifft: Beispiel, Erika (geb. am: 03.04.1975)"},
        {1.7, "d", "", OptionTexts[29][5][1], "Betrifft: Beispiel, Erika (geb. am: 03.04.1975, divers)"},
        {0, "m", "n", OptionTexts[29][5][0], "Betrifft: Beispiel, Erika (geb. am: 03.04.1975, nonbinär)"},
        {12, "m", "t", "<Ort>", "Betrifft: Beispiel, Erika (geb. am: 03.04.1975, transsexuell)"},   // no option 12
        {-1, "d", "n", "<Ort>", "Betrifft: Beispiel, Erika (geb. am: 03.04.1975, divers, nonbinär)"},
    };
    for (const auto& c : cases) {
        // Written straight into the value field, which holds because BuildReportLetter does not
        // recompute the record.
        r.ItemValuesSB[29][5][0] = c.Value;
        r.ClientSex = c.Sex;
        r.ClientGenderQualifier = c.Qualifier;
        // The empty selection has addressee 0 and no blocks, so the subject is found at index 5.
        const std::vector<std::string> lines = BuildReportLetter(r, {}).Lines();
        EXPECT_EQ(lines[1], std::string(45, ' ') + c.Place + ", den " + TodayText) << c.Value;
        EXPECT_EQ(lines[5], c.Subject);
    }
}

TEST_F(ReportTextTest, GenderFragmentsTakeTheirLetterAndNothingForOthers)
{
    TReportText out;
    // Only the fragment choice is tested, so the same slot serves as first and latest interview
    // and `out` stays empty.
    TReportContext c(Open(), Interviews[0], Interviews[0], out);
    const struct {
        const char* Letter;
        const char* G;
        const char* T;
    } cases[] = {{"m", "er", "des Therapeuten"}, {"w", "sie", "der Therapeutin"}, {"d", "er/sie", "beide"}, {"x", "", ""},
                 {"", "", ""}};
    for (const auto& k : cases) {
        // Replaces the letters the constructor looked up, which makes the result independent of
        // the fixture's client and therapist.
        c.ClientLetter = c.TherapistLetter = k.Letter;
        EXPECT_EQ(c.G("er", "sie", "er/sie"), k.G) << k.Letter;
        // T takes the female form first and G the male one: "m" picks the first argument above but
        // the second here.
        EXPECT_EQ(c.T("der Therapeutin", "des Therapeuten", "beide"), k.T) << k.Letter;
    }
}

TEST_F(ReportTextTest, BlocksComeInTheirFixedOrder)
{
    TherapyPlan[2][0].clear();
    Open().ItemValuesSB[24][7][0] = 0;   // the termination block has a sentence
    TReportSelection selection;
    // Blocks is an array of flags and holds no order of its own, so the order found below can only
    // come from the builder.
    selection.Blocks[BlockTermination] = selection.Blocks[BlockPlan] = selection.Blocks[BlockSetting] = true;
    const std::vector<std::string> lines = BuildReportLetter(Open(), selection).Lines();
    std::vector<std::string> headings;
    // The setting paragraph has no "---" heading and is recognised by its opening words instead.
    // Both tests with rfind at position 0 ask for a prefix, and 24 characters are enough to tell
    // the three blocks apart.
    for (const std::string& l : lines)
        if (l.rfind("---", 0) == 0 || l.rfind("Erika Beispiel wird", 0) == 0) headings.push_back(l.substr(0, 24));
    EXPECT_EQ(headings, (std::vector<std::string>{"Erika Beispiel wird seit", "--- Zum aktuellen Therap",
                                                  "--- Zum Beginn der absch"}));
    // After the closing formula come the therapist's name and one blank line, so it stands third
    // from the end.
    EXPECT_EQ(lines[lines.size() - 3], "Mit freundlichen Grüßen,");
}

TEST_F(ReportTextTest, FileThatCannotBeWrittenKeepsTheMemoAndSaysSo)
{
    BerichtModel().SetChecked("RB_1", true);
    // A first successful run gives the memo a text that the failing run could wrongly replace.
    ASSERT_TRUE(BuildReportText(Open()));
    const std::string shown = BerichtModel()["Bericht_Anzeige"].Text;
    fs::remove(CurrentFolder / "Bericht.tmp");
    // BuildReportText removes only a regular file under this name, so the folder stays and the
    // write has to fail.
    fs::create_directory(CurrentFolder / "Bericht.tmp");   // a folder in its place
    // Another addressee would change the letter, so a memo updated by mistake would differ from
    // `shown`.
    BerichtModel().SetChecked("RB_2", true);
    // Drops earlier messages, so the count below belongs to the failing run alone.
    ui.Clear();

    EXPECT_FALSE(BuildReportText(Open()));
    EXPECT_EQ(BerichtModel()["Bericht_Anzeige"].Text, shown);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only the beginning is compared; the reason that follows the colon comes from the failed
    // write.
    EXPECT_EQ(ui.messages[0].rfind("Der Bericht konnte nicht in die Datei \"Bericht.tmp\" geschrieben werden: ", 0), 0u);
}

// --- the setting paragraph -------------------------------------------------------------------------

TEST_F(ReportTextTest, SettingParagraphByProtocols)
{
    // Name and start of treatment, the same in every case, so the table holds only what follows
    // them.
    const std::string lead = "Erika Beispiel wird seit März 2024 therapeutisch durch unsere Einrichtung betreut. ";
    const std::string five = TherapyFormNames[5];
    // An empty name would leave just "()" in the expected sentence and prove nothing about method
    // "t".
    ASSERT_FALSE(five.empty());
    // Each case pairs protocols with the count of unexcused absences. A missing count leaves
    // attendance unjudged, 0 adds "zuverlässig" and 2 adds the clause on missed appointments. The
    // methods appear in a fixed order, whatever the order of the entries, and a participation mark
    // must be exactly "1": "0", "-1" and " 1" with its leading blank count nothing.
    const struct {
        const char* Name;
        std::vector<TEntry> Entries;
        double Unexcused;
        std::string Expected;
    } cases[] = {
        {"none", {}, M, "Bisher hat sie insgesamt 0 Termine wahrgenommen. "},
        {"one", {{"", "e", "1"}}, 0,
         "Bisher hat sie insgesamt 1 Termin zuverlässig wahrgenommen. Die Behandlung erfolgte in Form von "
         "Einzelgesprächen. "},
        {"e f t, setting H sets no place",
         {{"H", "e", "1"}, {"H", "F", "1"}, {"H", "t", "1"}},
         0,
         "Bisher hat sie insgesamt 3 Termine zuverlässig wahrgenommen. Die Behandlung erfolgte in Form von "
         "Einzelgesprächen, Paar- und Familiengesprächen sowie weiteren Angeboten (" + five + "). "},
        {"both group stages only",
         {{"", "g", "1"}, {"", "a", "1"}, {"", "g", "1"}},
         M,
         "Bisher hat sie insgesamt 3 Termine wahrgenommen. Die Behandlung erfolgte in Form von Gruppentherapie (Grund- "
         "und Aufbaustufe). "},
        {"e g f",
         {{"", "e", "1"}, {"", "g", "1"}, {"", "f", "1"}},
         M,
         "Bisher hat sie insgesamt 3 Termine wahrgenommen. Die Behandlung erfolgte in Form von Einzelgesprächen, "
         "Gruppentherapie (Grundstufe) sowie Paar- und Familiengesprächen. "},
        {"participation other than 1 counts nothing",
         {{"b", "e", "0"}, {"b", "e", "-1"}, {"b", "e", " 1"}},
         2,
         "Bisher hat sie insgesamt 0 Termine wahrgenommen und 2.00 mal unentschuldigt gefehlt. "},
        {"conference and places",
         {{"b", "e", "1"}, {"a", "i", "1"}, {"h", "e", "1"}},
         M,
         "Bisher hat sie insgesamt 3 Termine wahrgenommen. Die Behandlung erfolgte in Form von Einzelgesprächen sowie "
         "Fallbesprechungen mit der Klientin (\"Runder Tisch\"). Die Termine fanden in der stationären Einrichtung, "
         "ambulanten Praxis sowie häuslichen Umgebung der Klientin statt. "},
        {"advanced group and ambulant place",
         {{"b", "a", "1"}, {"b", "e", "1"}},
         M,
         "Bisher hat sie insgesamt 2 Termine wahrgenommen. Die Behandlung erfolgte in Form von Einzelgesprächen und "
         "Gruppentherapie (Aufbaustufe). Die Termine fanden in der ambulanten Praxis statt. "},
    };
    for (const auto& c : cases) {
        Protocols(c.Entries);
        Open().SynopsisValues[1][3] = c.Unexcused;
        // The text is "2.00" even in the rows whose value is 0. Those rows still expect
        // "zuverlässig", so the choice of sentence must follow the value and not the text.
        Open().SynopsisTexts[1][3] = IsMissing(c.Unexcused) ? "" : "2.00";
        EXPECT_EQ(FirstLine(&WriteSettingParagraph), lead + c.Expected) << c.Name;
    }
}

TEST_F(ReportTextTest, SettingParagraphVisitsAndPhases)
{
    Befragung& r = Open();
    // Setting and protocol stay the same through the whole table, so the sentences differ only by
    // the two item values and the edition flag.
    r.Setting = "h";
    Protocols({{"b", "e", "1"}});
    const std::string places = "Die Termine fanden in der ambulanten Praxis statt. ";
    // Option 4 is open prison only in the offender edition; the general
    // edition's option 4 is an open residential group.
    const struct {
        // FB goes before SB: 4 with 1 gives the sentence of option 4, and 0 with 3 gives none,
        // although 3 alone with a missing FB does give one.
        double FB, SB;
        bool Offender;
        std::string Visits;
    } cases[] = {{M, M, false, ""},
                 {M, 3, false, "Die Besuche in der ambulanten Praxis erfolgten im Rahmen von unbegleiteten Ausgängen. "},
                 {4, 1, false, "Die Besuche in der ambulanten Praxis erfolgten im Rahmen des Aufenthalts in einer offenen "
                               "Wohngruppe. "},
                 {4, 1, true, "Die Besuche in der ambulanten Praxis erfolgten im Rahmen des Offenen Vollzuges. "},
                 {2, M, false, "Die Besuche in der ambulanten Praxis erfolgten im Rahmen von Ausführungen. "},
                 {0, 3, false, ""}};
    for (const auto& c : cases) {
        CriminalityOptionFlag = c.Offender;
        r.ItemValuesFB[11][9][0] = c.FB;
        r.ItemValuesSB[11][9][0] = c.SB;
        const std::string line = FirstLine(&WriteSettingParagraph);
        // Compared from the sentence on the places onward, as the part before it is covered by the
        // protocol cases.
        EXPECT_EQ(line.substr(line.find("Die Termine")), places + c.Visits) << c.FB << " " << c.SB << " " << c.Offender;
    }
    CriminalityOptionFlag = false;

    // The first interview's form and the latest interview's form.
    r.ItemValuesFB[11][9][0] = r.ItemValuesSB[11][9][0] = M;
    CriminalityOptionFlag = true;
    // With the offender edition and Setting "h", place "h" reads as the Justizvollzugsanstalt,
    // where the protocol cases above expect the home of the client.
    Protocols({{"h", "e", "1"}});
    Interviews[0].TherapyForm = "k";
    // A later interview in slot 3, so the open and the latest interview are different records. Its
    // date must appear in the sentence on the final phase.
    Befragung& latest = MakeInterview(3, "0042w3zbp.ani");
    latest.InterviewDate = "01.02.2026";
    // Keeps the first interview as the current one although a later one now exists.
    CurrentInterviewIndex = 0;
    std::string line = FirstLine(&WriteSettingParagraph);
    EXPECT_EQ(line.substr(line.find("Die Termine")),
              "Die Termine fanden in der Justizvollzugsanstalt statt. Momentan nimmt Erika Beispiel nicht aktiv an "
              "einer Therapie teil. Seit dem 01.02.2026 befindet sich Erika Beispiel in der Abschlußphase. ");
    // Form "n" in the latest interview replaces "Seit dem ..." by the sentence that names its date
    // as the last follow-up.
    latest.TherapyForm = "n";
    line = FirstLine(&WriteSettingParagraph);
    EXPECT_EQ(line.substr(line.find("Momentan")),
              "Momentan nimmt Erika Beispiel nicht aktiv an einer Therapie teil. Die Therapie mit Erika Beispiel "
              "befindet sich in der Abschlußphase; am 01.02.2026 fand die letzte Nachbefragung statt.");
}

// --- therapy plan and termination ----------------------------------------------------------------

TEST_F(ReportTextTest, PlanParagraph)
{
    // Before any plan is entered the block still keeps its heading and says that there is none,
    // unlike the termination block, which disappears.
    EXPECT_EQ(Lines(&WritePlanParagraph),
              (std::vector<std::string>{"", "--- Zum aktuellen Therapieplan ---", "", "Wurde noch nicht erstellt. "}));

    // Row 0 holds the data of the plan itself, such as the date named in the opening sentence; the
    // themes start at row 1.
    TherapyPlan[1][0] = "05.01.2026";
    TherapyPlan[2][0] = "3";
    // The second row has no theme and must be left out, while the third stays in spite of its
    // weight 0. The fourth column, the method, is not printed, so a line shows five of the six
    // values.
    const char* rows[3][6] = {{"05.01.2026", "Sucht", "80", "D - Defizitreduktion", "30", ""},
                              {"06.01.2026", "", "50", "R", "10", ""},
                              {"07.01.2026", "Arbeit", "0", "T", "99", "01.03.2026"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][r] = rows[r - 1][c - 1];
    // The table is indexed by column first and row second, both from 1, so the literal rows are
    // turned round here.
    TherapyPlanRowCount = 3;
    EXPECT_EQ(Lines(&WritePlanParagraph),
              (std::vector<std::string>{"", "--- Zum aktuellen Therapieplan ---", "",
                                        "Der Therapieplan für Erika Beispiel vom 05.01.2026 enthält folgende Themen: ", "",
                                        "Beginn $ Thema $ Gewichtung $ Bearbeitungsstand $ Beendet $ ",
                                        "05.01.2026 $ Sucht $ 80 $ 30 $  $ ",
                                        "07.01.2026 $ Arbeit $ 0 $ 99 $ 01.03.2026 $ ", "",
                                        "Abkürzungen: " + TherapyMethodLegend}));
}

TEST_F(ReportTextTest, TerminationParagraph)
{
    Befragung& r = Open();
    // Sets value and answer together, because an item with several choices needs both: the value
    // holds a single option, and the answer text lists them all, as "13" does for options 1 and 3.
    auto set = [&r](int item, double value, const char* answer) {
        r.ItemValuesSB[24][item][0] = value;
        r.Answers[24][item] = answer;
    };
    // Catalogue texts of topic 24, so that o[5][1] is option 1 of item 5.
    auto& o = OptionTexts[24];
    // Before any termination the block stays out, its heading too.
    EXPECT_TRUE(Lines(&WriteTerminationParagraph).empty());

    // Covers the sentences on orientation and on additional offers. Option 4 reads "integrativ" in
    // the letter, and two or more choices are joined with "sowie" before the last.
    const struct {
        const char* Name;
        double Orientation;
        const char* OrientationAnswer;
        double Offers;
        const char* OffersAnswer;
        std::string Expected;
    } first[] = {
        {"13", 1, "13", M, "", "Die Therapie war vorwiegend " + o[5][1] + " sowie " + o[5][3] + " ausgerichtet. "},
        {"4", 4, "4", M, "", "Die Therapie war vorwiegend integrativ ausgerichtet. "},
        // "No orientation in particular" beside others is not named; alone
        // it is said in a sentence of its own.
        {"0124", 1, "0124", M, "",
         "Die Therapie war vorwiegend " + o[5][1] + ", " + o[5][2] + " sowie integrativ ausgerichtet. "},
        {"0", 0, "0", M, "", "Die Therapie folgte keiner bestimmten Therapierichtung. "},
        {"offers 25", M, "", 2, "25", "Ergänzend wurden " + o[6][2] + " sowie " + o[6][5] + " eingesetzt. "},
        {"offers 0", M, "", 0, "0", "Ergänzend wurde kein weiteres Therapieangebot eingesetzt. "},
    };
    for (const auto& c : first) {
        set(5, c.Orientation, c.OrientationAnswer);
        set(6, c.Offers, c.OffersAnswer);
        // The whole result is compared, so an additional line or a lost blank line fails as well.
        EXPECT_EQ(Lines(&WriteTerminationParagraph),
                  (std::vector<std::string>{"", "--- Zum Beginn der abschließenden Beendigungs- und Erprobungsphase der "
                                                "Therapie ---", "", c.Expected}))
            << c.Name;
    }

    set(5, M, "");
    set(6, M, "");
    // The detail fills the brackets after a suspicion or event, "ohne nähere Angaben" stands in
    // for an empty one, and without a relapse it is ignored. Factors follow reason 4, where blank
    // ones are skipped, but not reason 3, although that row supplies three.
    const struct {
        const char* Name;
        double Relapse;
        const char* Detail;
        double Reason;
        std::vector<const char*> Factors;
        std::string Expected;
    } second[] = {
        {"no relapse", 0, "x", M, {}, "Im Laufe der Therapie wurden keine Anzeichen für einen Rückfall bekannt. "},
        // The general edition's options: a breach of rules, a crisis.
        {"suspicion", 1, "Alkohol", M, {}, "Im Laufe der Therapie trat der Verdacht auf einen Rückfall bzw. "
                                          "Regelverstoß auf (Alkohol). "},
        {"suspicion without detail", 1, "", M, {}, "Im Laufe der Therapie trat der Verdacht auf einen Rückfall bzw. "
                                                   "Regelverstoß auf (ohne nähere Angaben). "},
        {"event", 3, "Anzeige", M, {}, "Im Laufe der Therapie war eine akute Krisenintervention erforderlich (Anzeige). "},

        {"reason 4 with factors", M, "", 4, {"A", "", "B"},
         "Die Therapie befindet sich aus folgendem Grund in der Beendigungsphase: " + o[8][4] +
             ". Dafür spielte eine Rolle: A sowie B. "},
        {"reason 3 lists none", M, "", 3, {"A", "B", "C"},
         "Die Therapie befindet sich aus folgendem Grund in der Beendigungsphase: " + o[8][3] + ". "},
    };
    for (const auto& c : second) {
        r.ItemValuesSB[24][7][0] = c.Relapse;
        r.ExtraFields[24][7][1] = c.Detail;
        r.ItemValuesSB[24][8][0] = c.Reason;
        // Fields beyond the given factors are emptied, or those of an earlier row would show up in
        // the next.
        for (int k = 1; k <= 3; ++k) r.ExtraFields[24][8][k] = k <= static_cast<int>(c.Factors.size()) ? c.Factors[k - 1] : "";
        const std::vector<std::string> lines = Lines(&WriteTerminationParagraph);
        // Blank line, heading, blank line and one sentence line; the check also protects the
        // access to index 3.
        ASSERT_EQ(lines.size(), 4u) << c.Name;
        EXPECT_EQ(lines[3], c.Expected) << c.Name;
    }
    // A value that is no option of the item names no event.
    r.ItemValuesSB[24][7][0] = 14;
    // The reason must be missing too, because a valid one would bring the block back.
    r.ItemValuesSB[24][8][0] = M;
    EXPECT_TRUE(Lines(&WriteTerminationParagraph).empty());

    // Relapse and reason form one line; a first interview of form "k"
    // speaks of the contact.
    Interviews[0].TherapyForm = "k";
    r.ItemValuesSB[24][7][0] = 0;
    r.ItemValuesSB[24][8][0] = 1;
    // Only the sentence on the reason changes from "Die Therapie" to "Der Kontakt"; the relapse
    // sentence before it keeps its wording. Reading index 3 alone also shows that both share one
    // line.
    EXPECT_EQ(Lines(&WriteTerminationParagraph)[3],
              "Im Laufe der Therapie wurden keine Anzeichen für einen Rückfall bekannt. Der Kontakt befindet sich aus "
              "folgendem Grund in der Beendigungsphase: Beendigung entsprechend Behandlungsplan / Auftrag. ");
}

} // namespace report_text_test
