/*
 * Tests the plausibility checks from the inside out: the numbered note list, the follow-up
 * comparison on two slots of the global Interviews array, the consistency rules on items given by
 * hand, and last the same rules on case files and through the record search. The rule tests go
 * through Check, which feeds a map of items to CaseConsistencyText and so needs no file. The file
 * tests set the global current-case variables first, because CheckCaseConsistency takes no
 * arguments.
 */
#include "casewindow/plausibility_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casewindow/case_window_test_fixture.h"
#include "casewindow/therapist_view.h"
#include "casegen/case_generator.h"
#include "scoring/anamnesis_evaluation.h"
#include "shell/main_menu_targets.h"
#include "shell/record_search.h"
#include "zvtest/recording_window.h"

namespace {

constexpr double Missing = MissingValue;

// --- the note list ------------------------------------------------------------

TEST(NoteList, NumbersNotesAndWritesTheHeadingOnlyWithANote)
{
    TNoteList notes;
    EXPECT_EQ(notes.Text("Klärungsbedarf: "), "");
    notes.Add("a");
    EXPECT_EQ(notes.Text("Klärungsbedarf: "), "Klärungsbedarf: 1) a");
    notes.Add("b");
    notes.Add("c");
    EXPECT_EQ(notes.Text("H: "), "H: 1) a; 2) b; 3) c");
}

// --- the follow-up against the first interview ------------------------------------

class FollowUpTotals : public ::testing::Test {
protected:
    // Interviews is global, so both slots are cleared before and after each test; leftovers would
    // enter the next comparison. The age of 40 in slot 0 is the limit for the substance cases: a
    // start at 16 counts, one at 45 does not.
    FollowUpTotals()
    {
        for (int s : {0, 3}) ClearCaseRecord(Interviews[s]);
        Interviews[0].AgeYears = 40;
    }
    ~FollowUpTotals() override
    {
        for (int s : {0, 3}) ClearCaseRecord(Interviews[s]);
    }
    // The same answer and values in both slots; the follow-up's value v.
    static void Both(int t, int i, const std::string& answer, double v, std::initializer_list<std::pair<int, double>> parts = {})
    {
        // Answer and parts go into both slots and so match; only the follow-up gets a value at
        // index 0. Nothing is cleared here, so several calls in one test add up.
        for (int s : {0, 3}) {
            Interviews[s].Answers[t][i] = answer;
            for (const auto& [j, value] : parts) Interviews[s].ItemValuesSB[t][i][j] = value;
        }
        Interviews[3].ItemValuesSB[t][i][0] = v;
    }
};

const char* const PartnershipNote =
    "Zahl der Partnerschaften in letzter Zeit stimmt mit Gesamtzahl der Partnerschaften laut Erstbefragung überein";
const char* const ConsumptionTail = " in letzter Zeit stimmt mit Gesamtkonsum im Lebensverlauf laut Erstbefragung überein";

TEST_F(FollowUpTotals, PartnershipsCountOnlyAboveOne)
{
    struct Case {
        double value;
        std::string expected;
    };
    // The answers stay equal in all three cases and only the evaluated value changes. The missing
    // marker needs its own case, because as a plain number it is far above one.
    const Case cases[] = {
        {3, std::string("Weiterer Klärungsbedarf: 1) ") + PartnershipNote},
        {1, ""},
        {Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Both(14, 1, "3", c.value);
        EXPECT_EQ(CheckFollowUpTotals(3), c.expected);
    }
    // The loop ended on the missing value, so 3 is put back; the note now fails only because "4"
    // differs from "3".
    Both(14, 1, "3", 3);
    Interviews[0].Answers[14][1] = "4";
    EXPECT_EQ(CheckFollowUpTotals(3), "");
}

TEST_F(FollowUpTotals, CountedSubstancesFormOneSecondNote)
{
    Both(14, 1, "3", 3);
    Both(5, 1, "2", 2, {{1, 5}, {3, 16}});          // beer: counted
    Both(5, 2, "2", 2, {{1, 5}, {3, 45}});          // wine: started after the age of the first interview
    Both(5, 3, "1", 1, {{1, 2}, {3, 18}});          // spirits: counted
    Both(5, 7, "1", 0, {{2, 1}, {4, 20}});          // drugs: no recent use
    EXPECT_EQ(CheckFollowUpTotals(3), std::string("Weiterer Klärungsbedarf: 1) ") + PartnershipNote +
                                          "; 2) Bierkonsum, Spirituosenkonsum" + ConsumptionTail);
    // The compared amount differs: beer drops out.
    Interviews[3].ItemValuesSB[5][1][1] = 6;
    Both(5, 7, "1", 1, {{2, 1}, {4, 20}});
    // "x" against the follow-up's "3" removes the partnership note, so the consumption note moves
    // up to number 1.
    Interviews[0].Answers[14][1] = "x";
    EXPECT_EQ(CheckFollowUpTotals(3), std::string("Weiterer Klärungsbedarf: 1) Spirituosenkonsum, Drogenkonsum") +
                                          ConsumptionTail);
}

TEST_F(FollowUpTotals, TheFirstInterviewAndSlotsOutOfRangeGiveNothing)
{
    Both(14, 1, "3", 3);
    // Slot 0 now holds the value 3 as well, so comparing it with itself would give the partnership
    // note; the empty text must come from the check of the slot number.
    Interviews[0].ItemValuesSB[14][1][0] = 3;
    for (int slot : {0, -1, 1000}) EXPECT_EQ(CheckFollowUpTotals(slot), "") << slot;
}

// --- the consistency rules on given items ------------------------------------------

struct TItems {
    std::map<std::pair<int, int>, TCheckedItem> values;
    // Each read is logged in order as "topic.item", repeats included, so a test can prove which
    // items the rules asked for.
    std::vector<std::string> read;
    TCheckedItem operator()(int t, int i)
    {
        read.push_back(std::to_string(t) + "." + std::to_string(i));
        const auto it = values.find({t, i});
        return it == values.end() ? TCheckedItem{} : it->second;
    }
};

TCheckedItem Sb(double v) { return {v, Missing, true}; }
TCheckedItem Fb(double v) { return {Missing, v, true}; }
TCheckedItem SbFb(double sb, double fb) { return {sb, fb, true}; }

// The completeness defaults to 100, which keeps the termination rule silent, so relapse cases with
// form "z" expect their own note alone.
std::string Check(const TConsistencyCase& c, std::map<std::pair<int, int>, TCheckedItem> values, std::int32_t completeness = 100)
{
    TItems items{std::move(values), {}};
    return CaseConsistencyText(
        c, [&items](int t, int i) { return items(t, i); }, [completeness] { return completeness; });
}

// Topic and item number behind each code in the note texts: KH01 is topic 11, item 1, logged as
// "11.1".
const std::pair<int, int> KA01{8, 1}, KH01{11, 1}, KH07{11, 7}, KE01{12, 1}, KE04{12, 4}, KE05{12, 5}, F18{2, 18},
    G02{6, 2}, VF16{21, 16}, T07{24, 7};

TEST(CaseConsistency, ReleaseFromCustody)
{
    const TConsistencyCase inpatient{"h", "e", "0", true};
    const TConsistencyCase inpatientNoOption{"h", "e", "0", false};
    const TConsistencyCase outpatient{"a", "e", "0", false};
    struct Case {
        const char* name;
        TConsistencyCase c;
        std::map<std::pair<int, int>, TCheckedItem> items;
        std::string expected;
    };
    // A KH01 value above 0 on either side opens the rule. KE01 is then read by its sign: positive
    // means released before the interview, negative means still ahead. Positive clashes with "h",
    // negative with "a", and only the sources that show the clash are named: 4 and -3 in an
    // ambulant case name just the fact check.
    const Case cases[] = {
        {"no custody", inpatient, {{KH01, SbFb(0, 0)}}, ""},
        {"KE01 missing on both sides", outpatient, {{KH01, Fb(1)}},
         "Klärungsbedarf: 1) Eintrag und Fehlercheck zum Entlassungsdatum (KE01) fehlt"},
        {"KE01 fact check missing", outpatient, {{KH01, Sb(2)}, {KE01, Sb(3)}},
         "Klärungsbedarf: 1) Fehlercheck zum Entlassungsdatum (KE01) fehlt"},
        {"released, still in custody", inpatient, {{KH01, Sb(1)}, {KE01, Fb(5)}},
         "Klärungsbedarf: 1) Laut Fehlercheck (KE01) erfolgte die Entlassung bereits vor dieser Befragung, die in den "
         "Stammdaten aber noch als in Haft geführt wird"},
        {"released, still inpatient", inpatientNoOption, {{KH01, Fb(1)}, {KE01, SbFb(2, 5)}},
         "Klärungsbedarf: 1) Laut Selbstbild und Fehlercheck (KE01) erfolgte die Entlassung bereits vor dieser "
         "Befragung, die in den Stammdaten aber noch als stationär geführt wird"},
        {"release still ahead", outpatient, {{KH01, Fb(1)}, {KE01, SbFb(-2, -3)}},
         "Klärungsbedarf: 1) Laut Selbstbild und Fehlercheck (KE01) erfolgt die Entlassung erst nach dieser Befragung, "
         "die in den Stammdaten bereits als ambulant geführt wird"},
        {"release ahead by the fact check only", outpatient, {{KH01, Fb(1)}, {KE01, SbFb(4, -3)}},
         "Klärungsbedarf: 1) Laut Fehlercheck (KE01) erfolgt die Entlassung erst nach dieser Befragung, die in den "
         "Stammdaten bereits als ambulant geführt wird"},
        {"inpatient with a release ahead", inpatient, {{KH01, Fb(1)}, {KE01, Fb(-3)}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.c, c.items), c.expected);
    }
}

TEST(CaseConsistency, AmbulantOffenderCare)
{
    const TConsistencyCase care{"b", "e", "0", true};
    // A base on which the rule finds nothing. Each case lays its changes over a copy of it, so a
    // note can come only from a changed item; {} makes an item missing on both sides.
    const std::map<std::pair<int, int>, TCheckedItem> settled{{KE04, Fb(1)}, {KE05, Fb(1)}, {F18, Fb(1)}, {G02, Fb(900)}};
    struct Case {
        const char* name;
        std::map<std::pair<int, int>, TCheckedItem> changes;
        std::string note;   // after "Klärungsbedarf: 1) Ambulante Betreuung, aber "
    };
    // Missing and telling fact values give different notes: F18 missing asks for the fact check,
    // F18 = 2 reports stationary housing. An income of 150 still counts as low, since the limit is
    // inclusive; 900 does not.
    const Case cases[] = {
        {"nothing open", {}, ""},
        {"court and conditions missing", {{KE04, {}}, {KE05, {}}},
         "Fehlercheck zum gerichtlichen Status (KE04) und zu Auflagen (KE05) fehlt"},
        {"court missing", {{KE04, {}}}, "Fehlercheck zum gerichtlichen Status (KE04) fehlt"},
        {"conditions missing", {{KE05, {}}}, "Fehlercheck zu Auflagen fehlt (KE05) fehlt"},
        {"housing alone", {{F18, Fb(2)}}, "im Fehlercheck stationäre Unterbringung bestätigt (F18)"},
        {"all three",
         {{KE04, {}}, {F18, {}}, {G02, Fb(150)}},
         "Fehlercheck zum gerichtlichen Status (KE04) fehlt, Fehlercheck zur Unterbringung/Wohnform fehlt (F18) sowie "
         "im Fehlercheck geringes Einkommen (<=150 Euro) bestätigt (G02)"},
        {"income alone", {{G02, {}}}, "Fehlercheck zum Einkommen fehlt (G02)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = settled;
        for (const auto& [key, value] : c.changes) items[key] = value;
        EXPECT_EQ(Check(care, items), c.note.empty() ? "" : "Klärungsbedarf: 1) Ambulante Betreuung, aber " + c.note);
    }
    // Only in ambulant offender care with the offender version.
    EXPECT_EQ(Check({"b", "e", "0", false}, {}), "");
    // With no items given, the rule would report the missing fact checks if it ran, so the empty
    // text shows that it did not.
    EXPECT_EQ(Check({"a", "e", "0", true}, {}), "");
}

TEST(CaseConsistency, Relapse)
{
    struct Case {
        const char* name;
        TConsistencyCase c;
        std::map<std::pair<int, int>, TCheckedItem> items;
        std::string expected;
    };
    // A note needs a sign and a counter-sign at once. For KA01, 1 is a sign and 0 a counter-sign,
    // and a missing fact value also counts against a relapse, as the stationary case shows. VF16
    // speaks against it at 0 and 1 and for it at 3; T07 against at 0 and for it at 2. KH07 is
    // heard only in setting "h". Interview number "0", or a KA01 without answer and fact, ends the
    // rule.
    const Case cases[] = {
        {"the example", {"a", "e", "1", false}, {{KA01, SbFb(1, 0)}, {VF16, Sb(0)}},
         "Klärungsbedarf: 1) Rückfall laut Selbstbild (KA01), aber nicht laut Fehlercheck (KA01) sowie "
         "Behandlungsverlauf (VF16)"},
        {"signs without a counter-sign", {"a", "e", "1", false}, {{KA01, SbFb(1, 2)}, {VF16, Sb(3)}}, ""},
        {"first interview", {"a", "e", "0", false}, {{KA01, SbFb(1, 0)}, {VF16, Sb(0)}}, ""},
        {"KA01 without answer or fact", {"a", "e", "1", false}, {{KA01, {1, 0, false}}, {VF16, Sb(0)}}, ""},
        {"no sign", {"a", "e", "1", false}, {{KA01, SbFb(0, 0)}, {VF16, Sb(0)}}, ""},
        {"stationary signs", {"h", "n", "2", false}, {{KA01, SbFb(1, Missing)}, {KH07, SbFb(3, 3)}},
         "Klärungsbedarf: 1) Rückfall laut Selbstbild (KA01) und Selbstbild (KH07) und Fehlercheck (KH07), aber nicht "
         "laut Fehlercheck (KA01)"},
        {"KH07 outside the stationary setting", {"a", "n", "2", false}, {{KA01, SbFb(0, 1)}, {KH07, SbFb(3, 3)}},
         "Klärungsbedarf: 1) Rückfall laut Fehlercheck (KA01), aber nicht laut Selbstbild (KA01)"},
        {"termination", {"a", "z", "1", false}, {{KA01, SbFb(0, 0)}, {VF16, Sb(1)}, {T07, Sb(2)}},
         "Klärungsbedarf: 1) Rückfall laut Rückfall laut Beendigung (T07), aber nicht laut Selbstbild (KA01) und "
         "Fehlercheck (KA01) sowie Behandlungsverlauf (VF16)"},
        {"termination later", {"a", "z", "2", false}, {{KA01, SbFb(1, 1)}, {VF16, Sb(3)}, {T07, Sb(0)}},
         "Klärungsbedarf: 1) Rückfall laut Selbstbild (KA01) und Fehlercheck (KA01) sowie Behandlungsverlauf (VF16), "
         "aber nicht laut Beendigung (T07)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check(c.c, c.items), c.expected);
    }
}

TEST(CaseConsistency, TerminationCompletenessAndNumbering)
{
    const TConsistencyCase termination{"a", "z", "0", false};
    EXPECT_EQ(Check(termination, {}, 100), "");
    EXPECT_EQ(Check(termination, {}, 99), "Klärungsbedarf: 1) Angaben zur Beendigung unvollständig");
    EXPECT_EQ(Check({"a", "e", "0", false}, {}, 0), "");
    // Two rules speak, so the numbering runs on: KH01 = 1 without KE01 gives the first note, the
    // completeness of 50 the second. The ambulant care rule stays quiet although KE05 is missing,
    // because KE04 is 0 here; with KE04 = 1 the missing KE05 is reported.
    EXPECT_EQ(Check({"b", "z", "0", true}, {{KH01, Fb(1)}, {KE04, Fb(0)}, {F18, Fb(1)}, {G02, Fb(900)}}, 50),
              "Klärungsbedarf: 1) Eintrag und Fehlercheck zum Entlassungsdatum (KE01) fehlt; 2) Angaben zur Beendigung "
              "unvollständig");
}

TEST(CaseConsistency, ReadsOnlyTheItemsItsRulesNeed)
{
    TItems items{{{KH01, Sb(0)}, {KA01, {Missing, Missing, false}}}, {}};
    // The lambda must capture by reference: std::function would copy a TItems passed directly, and
    // the log in items would stay empty. KH01 = 0 ends the release rule before KE01, and KA01
    // without answer or fact ends the relapse rule before KH07.
    CaseConsistencyText({"h", "n", "1", true}, [&items](int t, int i) { return items(t, i); }, [] { return 0; });
    EXPECT_EQ(items.read, (std::vector<std::string>{"11.1", "8.1"}));
}

// --- the check on the current case's file -------------------------------------------

// A stand-in evaluation of single items: the answer and the fact value as
// numbers.
void EvaluateAsNumbers(std::int32_t t, std::int32_t i)
{
    WorkingItemValuesSB[t][i][0] = ParseFloatOrMissing(WorkingAnswers[t][i]);
    WorkingItemValuesFB[t][i][0] = ParseFloatOrMissing(WorkingFactValues[t][i]);
}
void EvaluateRecordAsNumbers(Befragung& r)
{
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i) r.ItemValuesSB[t][i][0] = ParseFloatOrMissing(r.Answers[t][i]);
}

class CaseFileCheck : public casewindowtest::CaseWindowTest {
protected:
    CaseFileCheck()
    {
        ScoringServices().EvaluateWorkingItem = &EvaluateAsNumbers;
        ScoringServices().EvaluateAnamnesisItems = &EvaluateRecordAsNumbers;
    }
    ~CaseFileCheck() override { ScoringServices() = saved; }
    ScoringHooks saved = ScoringServices();
};

TEST_F(CaseFileCheck, ReadsTheItemsOfTheCurrentFile)
{
    recordsearchtest::TCaseSpec spec;
    spec.FileName = "0071w1ebp.ani";
    // KH01 gets the answer 0 and the fact value 1, so the fact check alone opens the release rule;
    // KE01 is not in the file and is missing on both sides.
    spec.Items = {{11, 1, "0", "1"}};
    WriteCase(spec);
    ParseCaseFileName(spec.FileName);
    CurrentFileName = spec.FileName;
    EXPECT_EQ(CheckCaseConsistency(), "Klärungsbedarf: 1) Eintrag und Fehlercheck zum Entlassungsdatum (KE01) fehlt");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CaseFileCheck, AFileThatCannotBeReadGivesOneMessageAndNoNotes)
{
    // No file of this name is written. "b" with the offender flag would bring notes on missing
    // fact checks if the unread file were taken for an empty one.
    CurrentFileName = "0072w1ebp.ani";
    CurrentSetting = "b";
    CurrentTherapyForm = "z";
    CurrentInterviewNumberText = "1";
    CriminalityOptionFlag = true;
    EXPECT_EQ(CheckCaseConsistency(), "");
    EXPECT_EQ(ui.messages.size(), 1u);
    CriminalityOptionFlag = false;
}

// A batch tool checks every file of the folder in one pass: each file gets
// the notes of a check of that file alone (the catalogue set up once, the
// items of the file before cleared by the pass, the file read once).
TEST_F(CaseFileCheck, InOnePassOverTheFolderEveryFileGetsTheNotesOfItsOwnCheck)
{
    InstallAnamnesisEvaluation();
    CriminalityOptionFlag = true;
    casegen::Options options;
    // The fixed seed keeps the cases repeatable. Clients 4, 8 and 12 get six interviews, the
    // others three; every third client has the low answer share, so client 12 combines both.
    options.Seed = 5;
    for (int client = 1; client <= 12; ++client) {
        options.Interviews = client % 4 == 0 ? 6 : 3;
        options.AnswerShare = client % 3 == 0 ? 0.4 : 0.9;
        casegen::WriteClient(client, options);
    }
    ClearAllCaseData();
    const auto check = [](const std::filesystem::path& path) {
        const std::string name = path.filename().string();
        ParseCaseFileName(name);
        CurrentFileName = name;
        return CheckCaseConsistency();
    };
    std::vector<std::string> alone, inPass;
    // The reference run: all case data is cleared before each file, so nothing carries over.
    for (const auto& path : FindCaseFiles("*.ani")) {
        ClearAllCaseData();
        alone.push_back(check(path));
    }
    ClearAllCaseData();
    {
        // The same files without that clearing; only BeginFile separates one from the next.
        // Results are compared by position, so both listings must have the same order.
        CaseFilePass pass(CurrentFolder);
        for (const auto& path : pass.Files("*.ani")) {
            pass.BeginFile();
            // Another reader of the same tool before the check.
            ReadItemFromFile(path.filename().string(), 21, 16);
            inPass.push_back(check(path));
        }
    }
    EXPECT_EQ(inPass, alone);
    const std::set<std::string> texts(alone.begin(), alone.end());
    EXPECT_GE(texts.size(), 3u) << "too few different notes to show anything";
    EXPECT_TRUE(ui.messages.empty());
    CriminalityOptionFlag = false;
}

// The opening from the record search with "Widersprüche anzeigen".
class OpeningWithContradictions : public CaseFileCheck {
protected:
    OpeningWithContradictions()
    {
        InstallTherapistView();
        caseWindow.OnShowModal = [this] { ++windowsOpened; };
    }
    zvtest::StandInWindow caseWindow{TWindowId::CaseWindow};
    // Opens the interview twice: the first opening reads the options (which
    // leave the switch off), the second runs with "Widersprüche anzeigen".
    void Open(const std::string& name)
    {
        Search("ostner");
        ChooseFile(name);
        // The check is taken out for the first opening and put back for the second. It is saved,
        // not installed again by name, because a test may have set its own: the one that deletes
        // the file would otherwise run an opening too early.
        const auto check = RecordSearchServices().CheckCaseConsistency;
        RecordSearchServices().CheckCaseConsistency = nullptr;
        OeffnenClick();
        RecordSearchServices().CheckCaseConsistency = check;
        ShowContradictionsFlag = true;
        ChooseFile(name);
        ui.Clear();
        windowsOpened = 0;
        EXPECT_EQ(OeffnenClick(), TRecordOpenResult::Opened);
    }
    int windowsOpened = 0;
};

TEST_F(OpeningWithContradictions, ShowsBothTextsJoinedInOneMessage)
{
    recordsearchtest::TCaseSpec first{"0081w0ebp.ani", "Ostner", "Olga"};
    first.Items = {{14, 1, "3"}};
    WriteCase(first);
    recordsearchtest::TCaseSpec later{"0081w1ebp.ani", "Ostner", "Olga"};
    // "3" for 14.1 in both interviews gives the follow-up note, and KH01 = 1 without KE01 the
    // consistency note; the message puts consistency first, then a space.
    later.Items = {{14, 1, "3"}, {11, 1, "1"}};
    WriteCase(later);
    Open("0081w1ebp.ani");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], std::string("Klärungsbedarf: 1) Eintrag und Fehlercheck zum Entlassungsdatum (KE01) "
                                          "fehlt Weiterer Klärungsbedarf: 1) ") + PartnershipNote);
    EXPECT_EQ(windowsOpened, 1);
}

TEST_F(OpeningWithContradictions, NothingToNoteShowsNoMessage)
{
    WriteCase("0082w0ebp.ani", "Ostner", "Olga");
    WriteCase("0082w1ebp.ani", "Ostner", "Olga");
    Open("0082w1ebp.ani");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(windowsOpened, 1);
}

TEST_F(OpeningWithContradictions, AFileGoneMeanwhileEndsInOneMessageAndTheOpeningGoesOn)
{
    WriteCase("0083w0ebp.ani", "Ostner", "Olga");
    WriteCase("0083w1ebp.ani", "Ostner", "Olga");
    const std::filesystem::path file = folder.Path() / "Aktuell" / "0083w1ebp.ani";
    // The file is there when the opening starts and vanishes just before the real check reads it.
    RecordSearchServices().CheckCaseConsistency = [file] {
        std::filesystem::remove(file);
        return CheckCaseConsistency();
    };
    Open("0083w1ebp.ani");
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(windowsOpened, 1);
}

} // namespace
