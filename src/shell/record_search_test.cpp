/*
 * Case files are written into a temporary start folder, ticks and texts are set in the form's
 * controls, and a search or click handler runs. The outcome is then read from the global hit
 * lists, the controls, the recorded messages and the files on disk. Hit lists, case slots, mode
 * flags and service hooks are global, so a step builds on what the steps before it left, and the
 * loops clear messages or reset the model between cases. Hits count from 1 and come in file name
 * order, digits before letters.
 */
#include "shell/record_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/model/case_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "shell/record_search_test_fixture.h"
#include "zvtest/recording_window.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using recordsearchtest::RecordSearchTest;
using recordsearchtest::TCaseSpec;
using Names = std::vector<std::string>;

// Topic numbers, used as the first index of the answer tables and as the first value of an item in
// a case specification.
constexpr int TopicKA = 8, TopicKH = 11, TopicKE = 12, TopicFS = 29;

// Compared as a whole string, so the wording here must stay letter for letter that of the search.
const char* const kNoHit = "Kein passender Datensatz im Verzeichnis! Ändern Sie die Suchmaske!";

// Tells only whether the text was shown at all. Tests that care about order, repetition or
// additional boxes compare ui.messages itself.
bool Shown(const std::vector<std::string>& messages, const std::string& text)
{
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}

// --- name and number search ---------------------------------------------------

class NameAndNumberSearch : public RecordSearchTest {
protected:
    // The eleven files overlap on purpose: a three-digit number 123 beside 1230 and 1239, "Tom" as
    // first name, as part of a first name and as part of a surname, and the letter "a" in three
    // different places of the file name.
    NameAndNumberSearch()
    {
        WriteCase("0011w0ebp.ani", "Müller", "Tomas");
        WriteCase("0011w1ebp.ani", "Müller", "Tomas");
        WriteCase("0012m0gbp.ani", "Schneider", "Tom");
        WriteCase("0015m0ahs.ani", "Toman", "Andrew");
        WriteCase("0018wagbp.ani", "Adler", "Ada");
        WriteCase("0019m0ebp.ani", "Ärger", "Uwe");
        WriteCase("123m0ebp.ani", "Alt", "Anna");
        WriteCase("1230w0ebp.ani", "Berg", "Bea");
        WriteCase("1239d0ebp.ani", "Stein", "Sam");
        WriteCase("1240m0ebp.ani", "Kurz", "Karl");
        WriteCase("0016w0eba.ani", "Lang", "Lisa");
    }
};

TEST_F(NameAndNumberSearch, FindsByPartOfTheNameOrByTheLeadingDigitsOfTheNumber)
{
    // The text is looked for in "surname, first name": "er, t" runs across the comma and so finds
    // "Müller, Tomas" and "Schneider, Tom" but not "Toman, Andrew". Three digits are enough for a
    // number search and find 123, 1230 and 1239; two are not, so "12" finds nothing although 1230
    // and 1240 begin with it. "123m" comes last of its three because "m" sorts after the digits.
    const struct {
        const char* Text;
        Names Expected;
    } cases[] = {
        {"tom", {"0011w0ebp.ani", "0011w1ebp.ani", "0012m0gbp.ani", "0015m0ahs.ani"}},
        {"TOM", {"0011w0ebp.ani", "0011w1ebp.ani", "0012m0gbp.ani", "0015m0ahs.ani"}},
        {"er, t", {"0011w0ebp.ani", "0011w1ebp.ani", "0012m0gbp.ani"}},
        {"123", {"1230w0ebp.ani", "1239d0ebp.ani", "123m0ebp.ani"}},
        {"0011", {"0011w0ebp.ani", "0011w1ebp.ani"}},
        {"12", {}},
        {"Ärg", {"0019m0ebp.ani"}},
        {"ärg", {}},   // only A to Z are compared without regard to case
        {"xyz", {}},
    };
    for (const auto& c : cases) {
        // Without this the no-hit message of one case would still be there for the next and
        // falsify the check on it.
        ui.Clear();
        EXPECT_EQ(Search(c.Text), c.Expected) << c.Text;
        EXPECT_EQ(Shown(ui.messages, kNoHit), c.Expected.empty()) << c.Text;
        EXPECT_EQ(Control("Oeffnen").Enabled, !c.Expected.empty()) << c.Text;
        EXPECT_EQ(Control("Panel_Dateianzeige").Visible, !c.Expected.empty()) << c.Text;
        // Searching reads headers but opens nothing, so no file may be left as the current one.
        EXPECT_TRUE(CurrentFileName.empty());
    }
    // An empty text leaves nothing out: these are all the files of the fixture.
    EXPECT_EQ(Search("").size(), 11u);
}

TEST_F(NameAndNumberSearch, AFileThatIsNoInterviewIsListedOnlyWithoutSearchText)
{
    // The name fits the scheme of the interviews, but the content has no header to read.
    folder.WriteFile("Aktuell/0099w0ebp.ani", "irgendein Text\r\nzweite Zeile\r\n");
    // The eleven files of the fixture and this one.
    EXPECT_EQ(Search("").size(), 12u);
    EXPECT_TRUE(Shown(ui.messages, "0099w0ebp.ani ist keine Zelvarion-Befragung!"));
    EXPECT_EQ(Search("xx, yy"), Names());   // the name a header without one gets
    // The leading digits fit, yet a number search wants a readable interview behind the name as
    // well.
    EXPECT_EQ(Search("0099"), Names());
}

// However many readers of the search try a file that cannot be read (its
// header, its items, the case of a later interview), each search tells of
// it once.
TEST_F(NameAndNumberSearch, AFileThatCannotBeReadGivesOneBoxPerSearch)
{
    // Comes back empty on a system that offers no such file; the test is then skipped, not failed.
    const fs::path failing = zvtest::FileWhoseReadFails();
    if (failing.empty()) GTEST_SKIP() << "no file whose reading fails";
    // A later interview of the same client, so that the unreadable first interview is also needed
    // when this file's turn comes.
    WriteCase("0004m1ebp.ani", "Vier", "Veit");
    // The link gives the unreadable file a valid interview name, so the search takes it for an
    // ordinary case file.
    fs::create_symlink(failing, folder.Path() / "Aktuell" / "0004m0ebp.ani");
    const std::string box = "0004m0ebp.ani: Die Datei kann nicht gelesen werden!";
    // Two number searches of different length and the listing of everything, since they try the
    // file with different readers. The messages are cleared each time because the limit of one box
    // holds per search.
    for (const char* text : {"000", "0004", ""}) {
        ui.Clear();
        Search(text);
        EXPECT_EQ(std::count(ui.messages.begin(), ui.messages.end(), box), 1) << text;
    }
}

TEST_F(NameAndNumberSearch, HitRowsCarryNumberSexCodeNameAndDates)
{
    Search("123");
    // Stops the test here on a wrong count, as the rows read below would otherwise be empty or
    // belong to other files.
    ASSERT_EQ(SearchHitCount, 3);
    // The order is 1230w0ebp, 1239d0ebp, 123m0ebp. The first name is cut into number "1230", sex
    // "w" and code "0ebp".
    EXPECT_EQ(HitClientNumbers[1], "1230");
    EXPECT_EQ(HitClientSexes[1], "w");
    EXPECT_EQ(HitCodes[1], "0ebp");
    EXPECT_EQ(HitSurnames[1], "Berg, Bea");
    EXPECT_EQ(HitBirthDates[1], "15.03.1980");
    EXPECT_EQ(HitInterviewDates[1], "10.06.2020");
    // A number of three digits moves the cut one place forward: "123", "m", "0ebp".
    EXPECT_EQ(HitClientNumbers[3], "123");
    EXPECT_EQ(HitClientSexes[3], "m");
    EXPECT_EQ(HitCodes[3], "0ebp");
    // The controls are numbered by their row on the page, which equals the hit number only on page
    // 1.
    EXPECT_EQ(Control("Num_Liste_3").Text, "123");
    EXPECT_EQ(Control("Name_Liste_1").Text, "Berg, Bea");
    EXPECT_EQ(Control("Kennzeichen_Liste_2").Text, "0ebp");
}

TEST_F(NameAndNumberSearch, LetterFiltersLookAtTheirOwnPlaceInTheName)
{
    // "a" is also the interview code 10 (0018wagbp) and a place code
    // (0016w0eba); only the therapy form counts.
    Tick("Auswahl_Aufbau");
    // The mask alone would let through 0015m0ahs, 0016w0eba and 0018wagbp. It is only a coarse
    // first choice; the check of the letter's place then leaves the first of them.
    EXPECT_EQ(BuildSearchMask(), "*a*.ani");
    EXPECT_EQ(Search(""), Names({"0015m0ahs.ani"}));
    // Filters add up, so the "a" has to go before another pair is tried.
    Tick("Auswahl_Aufbau", false);
    Tick("Auswahl_mann");
    Tick("Auswahl_ambulant");
    // Each ticked letter adds its own "*x*", which gives the doubled star. 0015m0ahs has the "m"
    // but no "b" and falls out.
    EXPECT_EQ(BuildSearchMask(), "*m**b*.ani");
    EXPECT_EQ(Search(""), Names({"0012m0gbp.ani", "0019m0ebp.ani", "123m0ebp.ani", "1240m0ebp.ani"}));
}

// --- filters ----------------------------------------------------------------------

class FilterSearch : public RecordSearchTest {
protected:
    // Seven files of four clients, spread so that the filters of one kind find different files.
    // The expected lists of the tests below depend on these values, so a changed or added file has
    // to be followed up there.
    FilterSearch()
    {
        TCaseSpec c;
        c.FileName = "0021w0ebp.ani";
        c.Delict = "s";
        c.CaseConferences = 2;
        c.InYearStatistics = true;
        // Item 10 with "0" makes the case green, item 6 with "12" keeps it out of the two filters
        // for missing documents, and item 1 with "0" makes it voluntary.
        c.Items = {{TopicFS, 10, "0"}, {TopicFS, 6, "12"}, {TopicFS, 1, "0"}, {TopicKE, 4, "0"}};
        WriteCase(c);
        c = {};
        c.FileName = "0021w1ebp.ani";
        c.Delict = "s";
        // An explicit 0 differs from a count not given: only this file is found as having no case
        // conference.
        c.CaseConferences = 0;
        // The fourth value is the fact value of the item. Here the answer "0" and the fact "1"
        // differ, so the file is found both without obligation and under "Auswahl_BWH".
        c.Items = {{TopicFS, 10, "3"}, {TopicFS, 6, "3"}, {TopicKE, 4, "0", "1"}};
        WriteCase(c);
        c = {};
        c.FileName = "0022m0ehs.ani";
        c.Items = {{TopicFS, 1, "4"}, {TopicFS, 3, "3"}, {TopicFS, 10, "2"}};
        WriteCase(c);
        // The specification is not reset, so the values of the file before carry over except for
        // the items emptied in the next line.
        c.FileName = "0022m1zhs.ani";
        c.Items = {};
        WriteCase(c);
        c.FileName = "0022m2nbp.ani";
        WriteCase(c);
        c = {};
        c.FileName = "0023d0tbp.ani";
        c.Delict = "n";
        // One of three ways into the filter "Auswahl_SV": here by the fact value "5", in 0022m0ehs
        // by item 3 of TopicFS, in 0024w0ebm by the answer "6" in TopicKA.
        c.Items = {{TopicKH, 4, "1", "5"}};
        WriteCase(c);
        c = {};
        c.FileName = "0024w0ebm.ani";
        c.Delict = "o";
        c.Items = {{TopicKA, 4, "6"}};
        WriteCase(c);
    }
};

TEST_F(FilterSearch, EachKindOfFilterFindsExactlyItsFiles)
{
    // In file name order, as the search lists them; the comparison is sensitive to order.
    const Names all = {"0021w0ebp.ani", "0021w1ebp.ani", "0022m0ehs.ani", "0022m1zhs.ani",
                       "0022m2nbp.ani", "0023d0tbp.ani", "0024w0ebm.ani"};
    // For filters that find everything but one file; the order of the full list is kept.
    const auto allBut = [&](const std::string& name) {
        Names rest;
        for (const auto& n : all)
            if (n != name) rest.push_back(n);
        return rest;
    };
    // Ticked filters must all apply: two sexes together or two colours together find nothing,
    // while sex and setting together narrow the list. "Auswahl_letzte" takes the highest interview
    // number of each client, so 0022m2nbp stands for 0022m and a client with a single file is
    // found by that one.
    const struct {
        std::vector<const char*> Ticks;
        Names Expected;
    } cases[] = {
        {{}, all},
        {{"Auswahl_mann"}, {"0022m0ehs.ani", "0022m1zhs.ani", "0022m2nbp.ani"}},   // not the place "m"
        {{"Auswahl_weib"}, {"0021w0ebp.ani", "0021w1ebp.ani", "0024w0ebm.ani"}},
        {{"Auswahl_div"}, {"0023d0tbp.ani"}},
        {{"Auswahl_Ende"}, {"0022m1zhs.ani"}},
        {{"Auswahl_Katam"}, {"0022m2nbp.ani"}},
        {{"Auswahl_kunst"}, {"0023d0tbp.ani"}},
        {{"Auswahl_Einzel"}, {"0021w0ebp.ani", "0021w1ebp.ani", "0022m0ehs.ani", "0024w0ebm.ani"}},
        {{"Auswahl_ambulant"}, {"0021w0ebp.ani", "0021w1ebp.ani", "0022m2nbp.ani", "0023d0tbp.ani", "0024w0ebm.ani"}},
        {{"Auswahl_intra"}, {"0022m0ehs.ani", "0022m1zhs.ani"}},
        {{"Auswahl_weib", "Auswahl_ambulant"}, {"0021w0ebp.ani", "0021w1ebp.ani", "0024w0ebm.ani"}},
        {{"Auswahl_mann", "Auswahl_weib"}, {}},
        {{"Auswahl_erst"}, {"0021w0ebp.ani", "0022m0ehs.ani", "0023d0tbp.ani", "0024w0ebm.ani"}},
        {{"Auswahl_erst", "Auswahl_Ende"}, {}},
        {{"Auswahl_letzte"}, {"0021w1ebp.ani", "0022m2nbp.ani", "0023d0tbp.ani", "0024w0ebm.ani"}},
        {{"Auswahl_aktiv"}, {"0021w0ebp.ani"}},
        {{"Auswahl_Gewalt"}, {"0022m0ehs.ani", "0022m1zhs.ani", "0022m2nbp.ani"}},
        {{"Auswahl_Sexual"}, {"0021w0ebp.ani", "0021w1ebp.ani"}},
        {{"Auswahl_Allgemein"}, {"0024w0ebm.ani"}},
        {{"Auswahl_non"}, {"0023d0tbp.ani"}},
        {{"Auswahl_mitFK"}, {"0021w0ebp.ani"}},
        {{"Auswahl_ohneFK"}, {"0021w1ebp.ani"}},   // a missing count is not "without"
        {{"Auswahl_gruen"}, {"0021w0ebp.ani"}},
        {{"Auswahl_orange"}, {"0022m0ehs.ani"}},
        {{"Auswahl_rot"}, {"0021w1ebp.ani"}},
        {{"Auswahl_gelb"}, {}},
        {{"Auswahl_gruen", "Auswahl_rot"}, {}},
        {{"Auswahl_AB"}, allBut("0021w0ebp.ani")},   // no FS06 answer: the document is missing
        {{"Auswahl_TV"}, allBut("0021w0ebp.ani")},
        {{"Auswahl_Unterlagen"}, allBut("0021w1ebp.ani")},
        {{"Auswahl_freiwillig"}, {"0021w0ebp.ani"}},
        {{"Auswahl_ohne_Auflage"}, {"0021w0ebp.ani", "0021w1ebp.ani"}},
        {{"Auswahl_BWH"}, {"0021w1ebp.ani"}},   // the fact value
        {{"Auswahl_FA"}, {"0022m0ehs.ani"}},    // court order in FS01
        {{"Auswahl_SV"}, {"0022m0ehs.ani", "0023d0tbp.ani", "0024w0ebm.ani"}},
    };
    for (const auto& c : cases) {
        // A tick left from the case before would narrow this one too.
        ResetRecordSearchModel();
        std::string label;
        for (const char* t : c.Ticks) {
            Tick(t);
            label += std::string(t) + " ";
        }
        ui.Clear();
        EXPECT_EQ(Search(""), c.Expected) << label;
        EXPECT_EQ(Shown(ui.messages, kNoHit), c.Expected.empty()) << label;
    }
}

TEST_F(FilterSearch, NumberFilterTakesTheInterviewNumberAndMarksBadInput)
{
    // The numbers 0 and 25 are accepted, 25 merely without a hit. Numbers outside the range,
    // fractions, words and an empty field are refused alike: no hits, a red field and the message.
    const struct {
        const char* Text;
        Names Expected;
        bool Red;
    } cases[] = {
        {"1", {"0021w1ebp.ani", "0022m1zhs.ani"}, false},
        {"0", {"0021w0ebp.ani", "0022m0ehs.ani", "0023d0tbp.ani", "0024w0ebm.ani"}, false},
        {"25", {}, false},
        {"31", {}, true},
        {"-1", {}, true},
        {"abc", {}, true},   // no integer: the same as a number out of range
        {"1,5", {}, true},
        {"", {}, true},
    };
    for (const auto& c : cases) {
        ResetRecordSearchModel();
        Tick("Auswahl_nach");
        Control("Auswahl_nach_num").Text = c.Text;
        ui.Clear();
        EXPECT_EQ(Search(""), c.Expected) << c.Text;
        // White for "25" as well: the red marks bad input and not an empty result.
        EXPECT_EQ(Control("Auswahl_nach_num").Color, c.Red ? FormColorRed : FormColorWhite) << c.Text;
        EXPECT_EQ(Shown(ui.messages, "Zahl zwischen 1 und 25 eingeben!"), c.Red) << c.Text;
    }
}

TEST_F(FilterSearch, RiskFiltersListFirstInterviewsOfCasesWithAHighRiskLoad)
{
    // Takes down the keys in the order in which the search asks for them.
    std::vector<std::string> asked;
    RecordSearchServices().ComputeCaseRiskLoad = [&](const std::string& key, std::int32_t& sb, std::int32_t& fb) {
        asked.push_back(key);
        // Starts from "no class", which is what 0024w keeps, since none of the lines below names
        // it.
        sb = MissingValue;
        fb = MissingValue;
        // The key is client number and sex without the interview. The values lie around the
        // limits: 3 and 4 count as dangerous, 2 does not, and only 4 is highly dangerous. One of
        // them stands in the second value, so both must be looked at.
        if (key == "0021w") sb = 3;
        if (key == "0022m") fb = 4;
        if (key == "0023d") sb = 2;
    };
    Tick("Auswahl_Gefahr");
    EXPECT_EQ(Search(""), Names({"0021w0ebp.ani", "0022m0ehs.ani"}));
    // Four questions for seven files: the load belongs to the case, and asking again for a later
    // interview would repeat the work.
    EXPECT_EQ(asked, Names({"0021w", "0022m", "0023d", "0024w"}));   // first interviews only
    // The first tick stays on, so both filters apply; 0021w with its 3 drops out.
    Tick("Auswahl_Hochgefahr");
    EXPECT_EQ(Search(""), Names({"0022m0ehs.ani"}));
    // Also lets go of the function above, which refers to the local list of this test.
    RecordSearchServices() = {};
    EXPECT_EQ(Search(""), Names());   // without the scoring engine no class is known
}

TEST_F(FilterSearch, RelapseFilterLooksAtLaterInterviewsOnly)
{
    // Both files of 0026m get the same answer "2", as only the file name changes between the two
    // writings. What keeps the first interview out of the result is therefore its number, not its
    // answer.
    TCaseSpec c;
    c.FileName = "0026m0ebp.ani";
    c.Items = {{TopicKA, 1, "2"}};
    WriteCase(c);
    c.FileName = "0026m1ebp.ani";
    WriteCase(c);
    c.FileName = "0027m1ebp.ani";
    // A later interview with the answer "0": the interview number alone does not make a relapse.
    c.Items = {{TopicKA, 1, "0"}};
    WriteCase(c);
    const auto previous = ScoringServices().EvaluateWorkingItem;
    // Takes the answer itself as the item value: "2" becomes 2.0 in the first table, while the
    // second stays missing.
    ScoringServices().EvaluateWorkingItem = [](std::int32_t t, std::int32_t i) {
        const std::int32_t v = ParseIntOrMissing(WorkingAnswers[t][i]);
        // The missing marker of the whole numbers must be turned into that of the floating-point
        // table; copied as it is, it would count as an ordinary value.
        WorkingItemValuesSB[t][i][0] = IsMissing(v) ? MissingValueD : v;
        WorkingItemValuesFB[t][i][0] = MissingValueD;
    };
    Tick("Auswahl_Rueckfall");
    EXPECT_EQ(Search(""), Names({"0026m1ebp.ani"}));
    ScoringServices().EvaluateWorkingItem = previous;
}

// --- paging and the hit rows ------------------------------------------------------

class PagedSearch : public RecordSearchTest {
protected:
    // Clients 1001, 1002, ... with one first interview each (copies of one
    // written file).
    void WriteClients(int from, int to)
    {
        // The first file is written through the fixture only once, so a second call with a higher
        // range reuses it as its pattern.
        if (!fs::exists(folder / "Aktuell" / "1001w0ebp.ani")) WriteCase("1001w0ebp.ani", "Seiler", "Sina");
        const std::string text = zvtest::ReadWholeFile(folder / "Aktuell" / "1001w0ebp.ani");
        // Only the file names differ; the text inside stays that of client 1001. The numbers shown
        // in the list therefore have to come from the file name.
        for (int k = from; k <= to; ++k) folder.WriteFile("Aktuell/" + std::to_string(1000 + k) + "w0ebp.ani", text);
    }
    // The row is counted on the page, from 1 to 10, not through the whole hit list.
    static bool RowShown(int k) { return Control("Panel_Liste_" + std::to_string(k)).Visible; }
};

TEST_F(PagedSearch, ThirtyFiveHitsMakeFourPages)
{
    // Three full pages of ten and a last one of five.
    WriteClients(1, 35);
    Search("seil");
    ASSERT_EQ(SearchHitCount, 35);
    EXPECT_EQ(HitPageCount, 4);
    // The bracket holds the number of the last hit on the page and the total: 10, 20, 30 and then
    // 35, not 40.
    EXPECT_EQ(Control("Label_Seite").Text, "Seite 1 (10/35)");
    EXPECT_FALSE(Control("Label_Zurueck").Visible);
    EXPECT_TRUE(Control("Label_Vor").Visible);

    Choose(3);
    EXPECT_EQ(SelectedHitFile(), "1003w0ebp.ani");
    Label_VorClick();
    EXPECT_EQ(Control("Label_Seite").Text, "Seite 2 (20/35)");
    EXPECT_EQ(SelectedHitFile(), "");   // paging drops the choice
    Choose(3);
    // Row 3 of page 2 is hit 10 + 3, thus client 1013.
    EXPECT_EQ(SelectedHitFile(), "1013w0ebp.ani");
    Label_VorClick();
    Label_VorClick();
    EXPECT_EQ(CurrentHitPage, 4);
    EXPECT_EQ(Control("Label_Seite").Text, "Seite 4 (35/35)");
    EXPECT_TRUE(Control("Label_Zurueck").Visible);
    EXPECT_FALSE(Control("Label_Vor").Visible);
    // Page 4 holds the hits 31 to 35, so the rows 6 to 10 have to be hidden.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(RowShown(k), k <= 5) << k;
    EXPECT_EQ(Control("Num_Liste_5").Text, "1035");
    Label_VorClick();   // no page 5
    EXPECT_EQ(CurrentHitPage, 4);
    Label_ZurueckClick();
    EXPECT_EQ(Control("Label_Seite").Text, "Seite 3 (30/35)");
    // The rows hidden on the short last page must come back on a full one.
    for (int k = 1; k <= 10; ++k) EXPECT_TRUE(RowShown(k)) << k;
}

TEST_F(PagedSearch, TenHitsShowNoPagingAndTheHundredAndFirstEndsTheSearch)
{
    // Exactly one full page; an eleventh hit would bring the forward label.
    WriteClients(1, 10);
    Search("");
    EXPECT_EQ(Control("Label_Seite").Text, "Seite 1 (10/10)");
    EXPECT_FALSE(Control("Label_Zurueck").Visible);
    EXPECT_FALSE(Control("Label_Vor").Visible);

    // Adds 91 files to the ten, which makes 101, one above the limit.
    WriteClients(11, 101);
    Search("");
    // The whole list is compared: neither the search before nor this one may show anything else.
    EXPECT_EQ(ui.messages, Names({"Zuviele Datensätze! Bitte spezifizieren Sie die Suchvorgabe!"}));
    // The hits found up to then are thrown away; the list does not stop at the first hundred.
    EXPECT_EQ(SearchHitCount, 0);
    EXPECT_FALSE(Control("Panel_Dateianzeige").Visible);
    EXPECT_FALSE(Control("Oeffnen").Enabled);
}

// Sets the percent of one topic in the text of a case file, in the line that starts with the
// topic's name, an opening bracket and the number. The text is taken by value and returned
// changed, so calls can be nested.
std::string WithTopicPercent(std::string text, int topic, int percent)
{
    const std::string head = TopicNames[topic] + " (";
    // The line break in front ties the name to the start of a line, so the same words inside an
    // answer are not hit.
    const std::size_t at = text.find("\n" + head);
    EXPECT_NE(at, std::string::npos) << topic;
    const std::size_t end = text.find('%', at);
    // The position found is that of the line break, hence the 1 in both sums. For a head of 5
    // characters found at 0 and the "%" at 7, the number starts at 6 and is 7 - 0 - 1 - 5 = 1
    // character long.
    return text.replace(at + 1 + head.size(), end - at - 1 - head.size(), std::to_string(percent));
}

TEST_F(PagedSearch, HitRowHoldsTheCompletenessSummaryAndTheRiskColour)
{
    // The first interview holds 5 therapy goals and 3 appointment protocols.
    ClearAllCaseData();
    // Row 0 holds the number of goals as text; the goals themselves count from 1.
    TherapyPlan[2][0] = "5";
    for (int r = 1; r <= 5; ++r) TherapyPlan[2][r] = "Ziel";
    AppointmentProtocolCount = 3;
    for (int n = 1; n <= 3; ++n) AppointmentProtocols[0][n] = "0" + std::to_string(n) + ".02.2021";
    {
        Befragung& r = Interviews[0];
        ParseCaseFileName("0041w0ebp.ani");
        r.FileName = "0041w0ebp.ani";
        r.ClientNumber = "0041";
        r.ClientSex = "w";
        r.InterviewNumberText = "0";
        r.InterviewNumber = 0;
        r.TherapyForm = "e";
        r.Setting = "b";
        r.PlaceCode = "p";
        r.Surname = "Kern";
        r.FirstName = "Katja";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        // The answer that gives this interview its yellow circle. The later one has none and stays
        // without a colour.
        r.Answers[TopicFS][10] = "1";
        BuildRecordHeaderLines(r);
        ASSERT_TRUE(WriteInterviewFile(r));
        // Empties plan and protocols in memory, so that the rows below can get them only by
        // reading the first interview's file.
        ClearAllCaseData();
    }
    // The later interview: all self-rating tests of a sexual offender (2 to
    // 11) answered, and one of the three other-rating tests (12).
    TCaseSpec later;
    later.FileName = "0041w1ebp.ani";
    later.Surname = "Kern";
    later.FirstName = "Katja";
    later.Delict = "s";
    later.AnsweredTests = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    WriteCase(later);
    // Topic percents as a later writer may have left them.
    const fs::path laterFile = folder / "Aktuell" / "0041w1ebp.ani";
    std::string text = zvtest::ReadWholeFile(laterFile);
    // All these topics get the same percent, so their average is 87 however they are weighted.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 26})
        text = WithTopicPercent(text, t, 87);
    // Three different values, which show in the summary which topic stands in which place.
    text = WithTopicPercent(WithTopicPercent(WithTopicPercent(text, 29, 100), 21, 0), 28, 50);
    folder.WriteFile("Aktuell/0041w1ebp.ani", text);

    Search("kern");
    ASSERT_EQ(Hits(), Names({"0041w0ebp.ani", "0041w1ebp.ani"}));
    // Read from the left: 3 protocols, 87 percent for the topics set alike, 100 for the ten
    // self-rating tests, then 5 therapy goals, topic 29 with 100, topic 21 with 0, topic 28 with
    // 50, and one of three other-rating tests, which is 33. The 3 and the 5 come from the first
    // interview, although this is the row of the later one.
    EXPECT_EQ(HitCompletenessTexts[2], "03, 087, 100 / 05, 100, 000, 050, 033");
    EXPECT_EQ(HitCompletenessTexts[1].substr(0, 4), "03, ");
    // "03, " takes 4 characters, the next percent with its comma 5 and the last one 3, which puts
    // the slash group at 12. Only this frame is checked for the first interview, not its percents.
    EXPECT_EQ(HitCompletenessTexts[1].find(" / 05, "), 12u);
    EXPECT_EQ(HitRiskColours[1], "1");
    EXPECT_EQ(HitRiskColours[2], "");
    EXPECT_EQ(Control("Circle_1").Color, RiskColourYellow);
    EXPECT_EQ(Control("Circle_2").Color, FormColorMenu);
    EXPECT_EQ(Control("voll_Liste_2").Text, "03, 087, 100 / 05, 100, 000, 050, 033");
}

// --- opening and new interviews -----------------------------------------------------

class OpenCase : public RecordSearchTest {
protected:
    OpenCase()
    {
        // Interviews 0 to 5 of one client, the last with the letter "z" of a termination.
        for (const char* name : {"0051w0ebp.ani", "0051w1ebp.ani", "0051w2ebp.ani", "0051w3ebp.ani",
                                 "0051w4ebp.ani", "0051w5zbp.ani"})
            WriteCase(name, "Ostner", "Olga");
        caseWindow.OnShowModal = [this] { windowOpenedAt.push_back(CurrentInterviewIndex); };
    }
    // Declared before the window, so it is destroyed after it and the window's callback does not
    // write into a list already gone.
    std::vector<std::int32_t> windowOpenedAt;
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
};

TEST_F(OpenCase, OpeningLoadsTheFirstInterviewOnceAndTheChosenOneIntoItsSlot)
{
    Search("ostner");
    ChooseFile("0051w2ebp.ani");
    ASSERT_EQ(OeffnenClick(), TRecordOpenResult::Opened);
    EXPECT_EQ(CurrentInterviewIndex, 2);
    EXPECT_EQ(OpenInterviewNumberText, "2");
    EXPECT_EQ(ClientFilePrefix, "0051w");
    EXPECT_TRUE(Interviews[0].Loaded);
    EXPECT_TRUE(Interviews[2].Loaded);
    // The slot follows the interview number, and interviews that are neither the first nor the
    // chosen one are not loaded.
    EXPECT_FALSE(Interviews[1].Loaded);
    EXPECT_EQ(Interviews[2].FileName, "0051w2ebp.ani");
    EXPECT_EQ(CurrentFileName, "0051w2ebp.ani");
    EXPECT_EQ(CurrentSurname, "Ostner");
    EXPECT_EQ(windowOpenedAt, std::vector<std::int32_t>({2}));
    EXPECT_FALSE(ReloadClientFlag);

    // Another interview of the same client from the same list: the first
    // interview is not read again (its file changed meanwhile).
    fs::remove(folder / "Aktuell" / "0051w0ebp.ani");
    // The other surname is the proof: if the first interview were read again, the check on its
    // slot below would find "Neuname".
    WriteCase("0051w0ebp.ani", "Neuname", "Olga");
    // No new search in between; the list stays usable after a case was opened from it.
    ChooseFile("0051w4ebp.ani");
    ASSERT_EQ(OeffnenClick(), TRecordOpenResult::Opened);
    EXPECT_EQ(CurrentInterviewIndex, 4);
    EXPECT_EQ(Interviews[0].Surname, "Ostner");
    // The interview opened before keeps its slot beside the new one.
    EXPECT_TRUE(Interviews[2].Loaded);
    EXPECT_EQ(windowOpenedAt, std::vector<std::int32_t>({2, 4}));
}

TEST_F(OpenCase, ClientModeMustBeLeftBeforeAnyAction)
{
    Search("ostner");
    ChooseFile("0051w1ebp.ani");
    ClientModeFlag = true;
    // A text that fits nobody: should "Suchen" get past the lock, the count of six hits checked
    // below would change.
    Control("Such_Name_Eingabe").Text = "xyz";
    for (int action = 0; action < 5; ++action) {
        // One wrong entry per round, because each of the five actions asks for the code.
        ui.QueuePassword("falsch");
        ui.Clear();
        switch (action) {
        case 0: SuchenClick(); break;
        case 1: EXPECT_EQ(OeffnenClick(), TRecordOpenResult::NotStarted); break;
        case 2: EXPECT_EQ(Neu_AnlegenClick(), TRecordOpenResult::NotStarted); break;
        case 3: LoeschenClick(); break;
        case 4: ArchivierenClick(); break;
        }
        EXPECT_EQ(ui.messages, Names({"Falsches Passwort!"})) << action;
        EXPECT_EQ(SearchHitCount, 6) << action;
        // While client mode is on, the list shows nobody and nothing is chosen.
        EXPECT_FALSE(Control("Panel_Dateianzeige").Visible) << action;
        EXPECT_EQ(SelectedHitFile(), "") << action;
    }
    EXPECT_FALSE(Control("Panel_loeschen").Visible);
    EXPECT_TRUE(windowOpenedAt.empty());
    // The archiving click did not get through either, since the file is still in its folder.
    EXPECT_TRUE(InFolder("Aktuell", "0051w1ebp.ani"));
    // The code brings the list back with the choice made before.
    ui.QueuePassword("3917");
    EXPECT_EQ(OeffnenClick(), TRecordOpenResult::Opened);
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_EQ(CurrentFileName, "0051w1ebp.ani");
}

// Client mode switched on elsewhere (the case window opened from the search
// stays above it) empties the hit list: no other client's name, birth date
// or status can be read; leaving client mode with the code shows the page
// again.
TEST_F(OpenCase, ClientModeEmptiesTheHitListUntilItIsLeftWithTheCode)
{
    Search("ostner");
    ChooseFile("0051w1ebp.ani");
    ASSERT_TRUE(Control("Panel_Dateianzeige").Visible);
    // Kept to compare with the row after client mode is left.
    const std::string name = Control("Name_Liste_1").Text;
    ASSERT_FALSE(name.empty());
    ClientModeFlag = true;
    ApplyClientModeLock();
    EXPECT_FALSE(Control("Panel_Dateianzeige").Visible);
    for (int k = 1; k <= HitsPerPage; ++k) {
        // The texts themselves must be empty. Hiding the panel alone would leave the names in the
        // controls.
        for (const char* stem : {"Num_Liste_", "Name_Liste_", "Geb_Liste_", "Datum_Liste_", "voll_Liste_"})
            EXPECT_EQ(Control(stem + std::to_string(k)).Text, "") << stem << k;
    }
    EXPECT_EQ(Control("Label_Seite").Text, "");
    EXPECT_FALSE(Control("Oeffnen").Enabled);

    // "Suchen" asks the code; a wrong one shows nothing either.
    ui.QueuePassword("falsch");
    SuchenClick();
    EXPECT_FALSE(Control("Panel_Dateianzeige").Visible);
    EXPECT_EQ(Control("Name_Liste_1").Text, "");

    ui.QueuePassword("3917");
    // Called directly and not through "Suchen", as the page and the choice from before are to come
    // back, not a fresh list.
    LeaveClientMode();
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_TRUE(Control("Panel_Dateianzeige").Visible);
    EXPECT_EQ(Control("Name_Liste_1").Text, name);
    EXPECT_EQ(SelectedHitFile(), "0051w1ebp.ani");
    EXPECT_TRUE(Control("Oeffnen").Enabled);
}

TEST_F(OpenCase, NothingChosenAsksForAChoice)
{
    Search("ostner");
    EXPECT_EQ(OeffnenClick(), TRecordOpenResult::NotStarted);
    EXPECT_EQ(Neu_AnlegenClick(), TRecordOpenResult::NotStarted);
    // Two equal entries, one for each of the two clicks.
    EXPECT_EQ(ui.messages, Names(2, "Wählen Sie eine Befragung aus!"));
    EXPECT_TRUE(windowOpenedAt.empty());
}

TEST_F(OpenCase, NewInterviewTakesTheChosenOneAsReferenceAndProposesTheNextNumber)
{
    Search("ostner");
    ChooseFile("0051w3ebp.ani");
    int shown = 0;
    zvtest::StandInWindow masterData{TWindowId::MasterData};
    // Counts the showing of the master data window, which takes the place of the case window for a
    // new interview.
    masterData.OnShow = [&] { ++shown; };
    ASSERT_EQ(Neu_AnlegenClick(), TRecordOpenResult::Opened);
    EXPECT_EQ(PreviousInterviewIndex, 3);
    EXPECT_EQ(CurrentInterviewIndex, 3);
    EXPECT_TRUE(NewInterviewFlag);
    EXPECT_FALSE(NewClientFlag);
    // The highest interview number of the case. The proposal is one above it, 6, and not one above
    // the chosen 3.
    EXPECT_EQ(InterviewCount, 5);
    EXPECT_EQ(StammDataModel()["Num_Befr"].Text, "6");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(windowOpenedAt.empty());
}

TEST_F(OpenCase, ContradictionNotesAppearOnlyWhenTheOptionIsOn)
{
    RecordSearchServices().CheckCaseConsistency = [] { return std::string("Klärungsbedarf: 1) a"); };
    // Answers with a note only for later interviews; for slot 0 it has nothing to say.
    RecordSearchServices().CheckFollowUpTotals = [](std::int32_t slot) {
        return slot > 0 ? std::string("Weiterer Klärungsbedarf: 1) b") : std::string();
    };
    Search("ostner");
    ChooseFile("0051w1ebp.ani");
    ui.Clear();
    OeffnenClick();
    EXPECT_TRUE(ui.messages.empty());
    ShowContradictionsFlag = true;
    ChooseFile("0051w1ebp.ani");
    OeffnenClick();
    // One box for both notes, joined by a space.
    EXPECT_EQ(ui.messages, Names({"Klärungsbedarf: 1) a Weiterer Klärungsbedarf: 1) b"}));
    // With this check silent and slot 0 chosen next, both notes are empty. The option is still on,
    // but an empty box must not appear.
    RecordSearchServices().CheckCaseConsistency = [] { return std::string(); };
    ChooseFile("0051w0ebp.ani");
    ui.Clear();
    OeffnenClick();
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OpenCase, TwoTerminationsGiveAWarningButTheCaseOpens)
{
    // The fixture already has the termination 0051w5zbp, so this is the second. It has its own
    // interview number, which is why the case is not refused as one with duplicates.
    WriteCase("0051w6zbp.ani", "Ostner", "Olga");
    Search("ostner");
    ChooseFile("0051w1ebp.ani");
    ui.Clear();
    EXPECT_EQ(OeffnenClick(), TRecordOpenResult::Opened);
    EXPECT_TRUE(Shown(ui.messages, "Für diesen Klienten wurden mehr als eine Beendigung angelegt - bitte korrigieren!"));
}

TEST_F(RecordSearchTest, InconsistentCasesAreRefusedWithEveryMessage)
{
    const std::string duplicate =
        "Bei diesem Fall wurden Befragungsnummern mehrfach vergeben, er kann daher nicht geöffnet werden - bitte "
        "prüfen Sie, welche der Befragungen gültig ist und löschen Sie die veralteten Datensätze! Oder ordnen Sie die "
        "Befragungen in der richtigen Reihenfolge mit je einer Befragungsnummer!";
    const std::string inArchive =
        "Dieser Fall ist im Archiv bereits vorhanden und kann nicht geöffnet werden - bitte prüfen Sie, welche der "
        "Befragungen gültig ist und löschen Sie die veralteten Datensätze, um Doppelungen zu vermeiden!";
    const std::string noFirst = "Erstbefragung fehlt im Verzeichnis - bitte korrigieren!";
    // Client 0061 has interview 1 twice, 0062 is split between the two folders, 0063 has no
    // interview 0, and 0064 has all three faults at once. For 0062 the interviews in the two
    // folders differ: it is the client that may not stand in both.
    WriteCase("0061w0ebp.ani", "Doppel");
    WriteCase("0061w1ebp.ani", "Doppel");
    WriteCase("0061w1gbp.ani", "Doppel");
    WriteCase("0062w0ebp.ani", "Geteilt");
    WriteCase(TCaseSpec{"0062w1ebp.ani", "Geteilt"}, "Archiv");
    WriteCase("0063w2ebp.ani", "Ohneerst");
    WriteCase("0064w1ebp.ani", "Allesfalsch");
    WriteCase("0064w1gbp.ani", "Allesfalsch");
    WriteCase(TCaseSpec{"0064w0ebp.ani", "Allesfalsch"}, "Archiv");

    // The last case fixes the order of the messages and shows that the checks go on after the
    // first fault.
    const struct {
        const char* Name;
        const char* File;
        Names Messages;
    } cases[] = {
        {"doppel", "0061w1ebp.ani", {duplicate}},
        {"geteilt", "0062w0ebp.ani", {inArchive}},
        {"ohneerst", "0063w2ebp.ani", {noFirst}},
        {"allesfalsch", "0064w1gbp.ani", {duplicate, inArchive, noFirst}},
    };
    for (const auto& c : cases) {
        // A new interview builds on the loaded case just as opening does, so both must refuse with
        // the same messages.
        for (bool opening : {true, false}) {
            // Searched again in each round because a refusal drops the choice.
            Search(c.Name);
            ChooseFile(c.File);
            ASSERT_EQ(SelectedHitFile(), c.File);
            ui.Clear();
            EXPECT_EQ(opening ? OeffnenClick() : Neu_AnlegenClick(), TRecordOpenResult::Refused) << c.File;
            EXPECT_EQ(RecordSearchProgress, 0) << c.File;   // the loading's bar does not stay
            EXPECT_EQ(ui.messages, c.Messages) << c.File << (opening ? " öffnen" : " neu");
            EXPECT_EQ(SelectedHitFile(), "") << c.File;
            EXPECT_FALSE(ClientIsOpen());
        }
    }
}

TEST_F(RecordSearchTest, FilesWithAnInterviewCodeAboveTwentyFiveAreListedButNotOpened)
{
    WriteCase("0071w0ebp.ani", "Hochzahl");
    // Letters continue the digits: "a" is 10, "p" is 25, and "q" would be 26. The "!" of the next
    // file is no interview code at all. Both take over a readable text, so the search by name
    // still finds them.
    folder.WriteFile("Aktuell/0071wqebp.ani", zvtest::ReadWholeFile(folder / "Aktuell" / "0071w0ebp.ani"));
    folder.WriteFile("Aktuell/0071w!ebp.ani", zvtest::ReadWholeFile(folder / "Aktuell" / "0071w0ebp.ani"));
    int windows = 0;
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
    caseWindow.OnShowModal = [&] { ++windows; };
    Search("hochzahl");
    // The "!" sorts before the digits and the "q" after them.
    ASSERT_EQ(Hits(), Names({"0071w!ebp.ani", "0071w0ebp.ani", "0071wqebp.ani"}));
    EXPECT_TRUE(Shown(ui.messages, "0071wqebp.ani: Fehlerhafte Befragungsnummer!"));
    for (const char* file : {"0071wqebp.ani", "0071w!ebp.ani"}) {
        for (bool opening : {true, false}) {
            ChooseFile(file);
            ui.Clear();
            EXPECT_EQ(opening ? OeffnenClick() : Neu_AnlegenClick(), TRecordOpenResult::Refused) << file;
            EXPECT_TRUE(Shown(ui.messages, std::string("Der Dateiname ") + file +
                                               " entspricht nicht dem Namensschema der Befragungen (ZELVARION-Nr., "
                                               "Geschlecht und Befragungsnummer 0 bis 25), die Befragung kann daher "
                                               "nicht geöffnet werden - bitte korrigieren Sie den Dateinamen!"))
                << file;
            EXPECT_FALSE(ClientIsOpen());
        }
    }
    // None of the four attempts may reach the case window.
    EXPECT_EQ(windows, 0);
}

// --- deleting and archiving ---------------------------------------------------------

class CaseFiles : public RecordSearchTest {
protected:
    // The text "fuchs" finds all three clients, and their numbers resemble one another. Deleting
    // or archiving one of them can thus be seen to leave the others alone.
    CaseFiles()
    {
        for (const char* name : {"0081m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani"}) WriteCase(name, "Fuchs", "Fred");
        WriteCase("0082m0ebp.ani", "Fuchsberger", "Felix");
        WriteCase("0008m0ebp.ani", "Fuchsia", "Flora");
    }
};

TEST_F(CaseFiles, DeletingRemovesExactlyTheChosenFile)
{
    Search("fuchs");
    ChooseFile("0081m0ebp.ani");
    LoeschenClick();
    EXPECT_TRUE(Control("Panel_loeschen").Visible);
    // The form grows to make room for the question and shrinks again with "Nein".
    EXPECT_EQ(RecordSearchFormHeight, 600);
    Button_loeschen_neinClick();
    EXPECT_FALSE(Control("Panel_loeschen").Visible);
    EXPECT_EQ(RecordSearchFormHeight, 580);
    EXPECT_TRUE(InFolder("Aktuell", "0081m0ebp.ani"));

    ChooseFile("0081m0ebp.ani");
    LoeschenClick();
    Button_loeschen_jaClick();
    EXPECT_FALSE(InFolder("Aktuell", "0081m0ebp.ani"));
    for (const char* kept : {"0081m1ebp.ani", "0081m2ebp.ani", "0082m0ebp.ani", "0008m0ebp.ani"})
        EXPECT_TRUE(InFolder("Aktuell", kept)) << kept;
    // No search is called here: the deletion itself renews the list.
    EXPECT_EQ(Hits(), Names({"0008m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani", "0082m0ebp.ani"}));
    EXPECT_FALSE(Control("Panel_loeschen").Visible);

    ui.Clear();
    LoeschenClick();   // nothing ticked after the new search
    EXPECT_EQ(ui.messages, Names({"Wählen Sie eine Befragung aus!"}));
    EXPECT_FALSE(Control("Panel_loeschen").Visible);
    EXPECT_EQ(RecordSearchFormHeight, 600);
}

// The therapy plan and the appointment protocols of a case stand in its
// first interview's file: the question before that file goes names those it
// holds.  A later interview, and a first one without either, is asked
// about plainly.  "Nein" deletes nothing.
TEST_F(CaseFiles, TheQuestionBeforeAFirstInterviewNamesThePlanAndTheProtocolsThatGoWithIt)
{
    struct Case {
        const char* File;
        int PlanRows;
        int Protocols;
        const char* Question;
    };
    // Covers plan and protocols together, each alone and neither, with "1 Terminprotokoll" for the
    // singular. The last case holds the same plan and count as the first but belongs to a later
    // interview, so the question stays plain.
    const Case cases[] = {
        {"0081m0ebp.ani", 2, 40, "Erstbefragung mit dem Therapieplan und 40 Terminprotokollen löschen?"},
        {"0081m0ebp.ani", 0, 1, "Erstbefragung mit 1 Terminprotokoll löschen?"},
        {"0081m0ebp.ani", 3, 0, "Erstbefragung mit dem Therapieplan löschen?"},
        {"0081m0ebp.ani", 0, 0, "Befragung löschen?"},
        {"0081m2ebp.ani", 2, 40, "Befragung löschen?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Question);
        ClearAllCaseData();
        // The row count stands in row 0 as text and decides how many rows the plan has.
        TherapyPlan[2][0] = std::to_string(c.PlanRows);
        for (int r = 1; r <= c.PlanRows; ++r) {
            const std::string row[6] = {"01.02.2024", "Thema " + std::to_string(r), "50", "", "50", ""};
            for (int k = 1; k <= 6; ++k) TherapyPlan[k][r] = row[k - 1];
        }
        AppointmentProtocolCount = c.Protocols;
        for (int e = 1; e <= c.Protocols; ++e) {
            AppointmentProtocols[0][e] = std::to_string(e);
            // The remainder keeps the day between 1 and 28, which March has in any case: entry 27
            // gives day 28, entry 28 day 1 and entry 40 day 13.
            AppointmentProtocols[1][e] = DateText(1 + e % 28, 3, 2024);
        }
        WriteCase(c.File, "Fuchs", "Fred");
        // With the memory emptied, the question can know of plan and protocols only from the file.
        ClearAllCaseData();

        Search("fuchs");
        ChooseFile(c.File);
        LoeschenClick();
        EXPECT_TRUE(Control("Panel_loeschen").Visible);
        EXPECT_EQ(Control("Label3").Text, c.Question);
        Button_loeschen_neinClick();
        EXPECT_TRUE(InFolder("Aktuell", c.File));
    }
}

TEST_F(CaseFiles, AFailedDeleteIsReportedAndTheListShowsTheDisk)
{
    Search("fuchs");
    ChooseFile("0082m0ebp.ani");
    LoeschenClick();
    // Removed between the question and the answer, so the deletion finds nothing to delete.
    fs::remove(folder / "Aktuell" / "0082m0ebp.ani");   // gone meanwhile
    ui.Clear();
    Button_loeschen_jaClick();
    EXPECT_TRUE(Shown(ui.messages, "Die Befragung 0082m0ebp.ani konnte nicht gelöscht werden!"));
    // The list is renewed after a failure too, and the vanished file is no longer in it.
    EXPECT_EQ(Hits(), Names({"0008m0ebp.ani", "0081m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani"}));
}

TEST_F(CaseFiles, ArchivingMovesEveryFileOfTheCaseAndReactivatingBringsThemBack)
{
    Search("fuchs");
    ChooseFile("0081m1ebp.ani");
    // There is no "Archiv" folder yet; the click has to create it. One chosen interview stands for
    // the whole case.
    ArchivierenClick();
    for (const char* moved : {"0081m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani"}) {
        EXPECT_TRUE(InFolder("Archiv", moved)) << moved;
        EXPECT_FALSE(InFolder("Aktuell", moved)) << moved;
    }
    EXPECT_TRUE(InFolder("Aktuell", "0082m0ebp.ani"));
    EXPECT_TRUE(InFolder("Aktuell", "0008m0ebp.ani"));
    EXPECT_EQ(Hits(), Names({"0008m0ebp.ani", "0082m0ebp.ani"}));

    // In archive mode, with "Aktuell" gone, the case comes back.
    fs::rename(folder / "Aktuell", folder / "Alt");
    ArchiveModeFlag = true;
    CurrentFolder = folder / "Archiv";
    // Called after flag and folder are set, because the caption of the button depends on the mode.
    PrepareRecordSearch();
    EXPECT_EQ(Control("Archivieren").Text, "Fall reaktivieren");
    Search("fuchs");
    ChooseFile("0081m2ebp.ani");
    ArchivierenClick();
    for (const char* moved : {"0081m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani"}) {
        EXPECT_TRUE(InFolder("Aktuell", moved)) << moved;
        EXPECT_FALSE(InFolder("Archiv", moved)) << moved;
    }
    // The case was the only one in the archive, so the renewed list there is empty.
    EXPECT_EQ(SearchHitCount, 0);
}

TEST_F(CaseFiles, ArchivingKeepsAFileWhoseInterviewIsAlreadyInTheArchive)
{
    // Its setting letters differ from those of 0081m1ebp. The clash is recognised by number, sex
    // and interview number, not by an equal file name.
    WriteCase(TCaseSpec{"0081m1gbp.ani", "Fuchs", "Alt"}, "Archiv");
    const std::string archived = zvtest::ReadWholeFile(folder / "Archiv" / "0081m1gbp.ani");
    Search("fuchs");
    ChooseFile("0081m0ebp.ani");
    ui.Clear();
    ArchivierenClick();
    EXPECT_TRUE(Shown(ui.messages,
                      "Befragung 0081m1 ist im Archiv bereits vorhanden und kann nicht archiviert werden - bitte "
                      "prüfen Sie, welche der Befragungen gültig ist und löschen Sie den veralteten Datensatz, um "
                      "Doppelungen zu vermeiden! Führen Sie die Archivierung danach noch einmal durch!"));
    EXPECT_TRUE(InFolder("Archiv", "0081m0ebp.ani"));
    EXPECT_TRUE(InFolder("Archiv", "0081m2ebp.ani"));
    // Only the clashing interview stays behind; the others have moved, so the case is split until
    // somebody decides.
    EXPECT_TRUE(InFolder("Aktuell", "0081m1ebp.ani"));
    EXPECT_EQ(zvtest::ReadWholeFile(folder / "Archiv" / "0081m1gbp.ani"), archived);
    EXPECT_EQ(Hits(), Names({"0008m0ebp.ani", "0081m1ebp.ani", "0082m0ebp.ani"}));

    // The split case is refused until the surplus file is gone.
    ChooseFile("0081m1ebp.ani");
    ui.Clear();
    EXPECT_EQ(OeffnenClick(), TRecordOpenResult::Refused);
}

// A name that turns up in the archive after the check (here a link to
// nowhere, which no listing shows) makes the move of that file fail: the
// files moved before it come back, none is replaced, and the case stays
// whole in "Aktuell".
TEST_F(CaseFiles, AFailingMoveLeavesEveryFileWhereItWas)
{
    // Contents, not just names, so that a file brought back damaged or mixed up with another would
    // be noticed.
    const std::string before[] = {zvtest::ReadWholeFile(folder / "Aktuell" / "0081m0ebp.ani"),
                                  zvtest::ReadWholeFile(folder / "Aktuell" / "0081m1ebp.ani"),
                                  zvtest::ReadWholeFile(folder / "Aktuell" / "0081m2ebp.ani")};
    fs::create_directories(folder / "Archiv");
    fs::create_symlink(folder / "nirgends", folder / "Archiv" / "0081m1ebp.ani");
    Search("fuchs");
    ChooseFile("0081m0ebp.ani");
    ui.Clear();
    ArchivierenClick();
    EXPECT_TRUE(Shown(ui.messages, "Die Befragung 0081m1ebp.ani konnte nicht ins Archiv verschoben werden (dort "
                                   "ist eine Datei dieses Namens bereits vorhanden)! Der Fall wurde nicht "
                                   "archiviert."));
    const char* const names[] = {"0081m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(zvtest::ReadWholeFile(folder / "Aktuell" / names[k]), before[k]) << names[k];
        // Under the middle name the archive still holds the link itself, which is checked
        // separately below.
        if (k != 1) {
            // Asks about the name itself without following links; a plain existence check would
            // report a link to nowhere as absent.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Archiv" / names[k]))) << names[k];
        }
    }
    EXPECT_TRUE(fs::is_symlink(folder / "Archiv" / "0081m1ebp.ani"));
    EXPECT_EQ(Hits(), Names({"0008m0ebp.ani", "0081m0ebp.ani", "0081m1ebp.ani", "0081m2ebp.ani", "0082m0ebp.ani"}));
}

TEST_F(CaseFiles, ArchivingWithoutAChoiceDoesNothing)
{
    Search("fuchs");
    ui.Clear();
    ArchivierenClick();
    // Unlike opening and deleting, this click gives no hint when nothing is chosen.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(fs::exists(folder / "Archiv"));
}

TEST_F(RecordSearchTest, CancelSetsTheMainCaptionAndAsksTheDialogToClose)
{
    std::string caption;
    zvtest::StandInWindow mainWindow{TWindowId::MainWindow};
    mainWindow.OnCaption = [&](const std::string& c) { caption = c; };
    AbbruchClick();
    EXPECT_EQ(caption, "ZELVARION Aktuell: Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung");
    EXPECT_TRUE(RecordSearchCloseRequested);
    // The caption is formed from this flag at the moment of the click, so the same handler now
    // names the archive.
    ArchiveModeFlag = true;
    AbbruchClick();
    EXPECT_EQ(caption, "ZELVARION Archiv: Katamnese und Auswertung beendeter Fälle");
}

TEST_F(RecordSearchTest, FilterCaptionsFollowTheEditionAndUntickingClearsTheFilters)
{
    CriminalityOptionFlag = false;
    TherapyFormNames[5] = "Kunst";
    Control("CB_Filter").Checked = true;
    // Also shows or hides the filter panel, according to the tick set just before.
    ApplySearchFilterCaptions();
    EXPECT_TRUE(Control("P_Filter").Visible);
    EXPECT_EQ(Control("Auswahl_kunst").Text, "Kunst");
    EXPECT_FALSE(Control("Auswahl_SV").Visible);
    EXPECT_FALSE(Control("Auswahl_Hochgefahr").Visible);
    EXPECT_EQ(Control("Auswahl_BWH").Text, "in Erprobung");
    EXPECT_EQ(Control("Auswahl_FA").Text, "unter Aufsicht");
    CriminalityOptionFlag = true;
    DelictGroupNames[1] = "Gewalt";
    // The names are read afresh at each call, so a changed edition or name table takes effect only
    // after calling it again.
    ApplySearchFilterCaptions();
    EXPECT_TRUE(Control("Auswahl_SV").Visible);
    EXPECT_EQ(Control("Auswahl_Gewalt").Text, "Gewalt");
    EXPECT_EQ(Control("Auswahl_BWH").Text, "BWH");

    Tick("Auswahl_rot");
    Tick("Auswahl_nach");
    Control("Auswahl_nach_num").Text = "3";
    Control("CB_Filter").Checked = false;
    // Setting the tick in the model does not run the handler, so the test calls it. The filters
    // must be cleared along with the panel, or hidden ones would go on narrowing the search.
    CB_FilterChange();
    EXPECT_FALSE(Control("P_Filter").Visible);
    EXPECT_FALSE(Control("Auswahl_rot").Checked);
    EXPECT_FALSE(Control("Auswahl_nach").Checked);
    EXPECT_EQ(Control("Auswahl_nach_num").Text, "");
}

} // namespace
