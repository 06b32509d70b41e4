// The generated case files are files the program itself writes: in the
// options they were generated for, opening one and saving it unchanged gives
// the same file, line by line; and a client's interviews follow each other
// far enough apart for the import to tell them by their dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "casewindow/therapy_plan.h"
#include "interview/german_wording.h"
#include "interview/interview_flow.h"
#include "interview/item_display.h"
#include "interview/item_store.h"
#include "interview/answer_validators.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_view_support.h"
#include "interview/fact_check_wording.h"
#include "interview/item_texts.h"
#include "research/evaluation_run.h"
#include "scoring/scoring_engine.h"
#include "shell/master_data.h"
#include "shell/shell_services.h"
#include "tests/test_choice.h"
#include "tests/test_run.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;

// A start folder whose options file the program reads (the shell's options
// loader installed), with an ambulant and a stationary place.
class CaseGeneratorTest : public ::testing::Test {
protected:
    CaseGeneratorTest()
    {
        savedHooks = CatalogueServices();
        InstallShellServices();
        InstallScoringEngine();
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        UseOptions(false);
    }
    ~CaseGeneratorTest() override
    {
        ClearAllCaseData();
        CatalogueServices() = savedHooks;
        InitCatalogue();
    }

    // The options file of the program that opens the files.
    void UseOptions(bool criminality)
    {
        folder.WriteFile("Essential/useropt.zv",
                         std::string("ZELVARION Optionale Einstellungen\r\n\r\n002: ") + (criminality ? "1" : "0") +
                             "\r\n006: Praxis Mitte\r\n007: p\r\n008: 1\r\n009: Klinik Nord\r\n010: s\r\n011: 0\r\n");
        InitCatalogue();
        ASSERT_EQ(CriminalityOptionFlag, criminality);
    }

    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(CurrentFolder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    zvtest::TempStartFolder folder;
    zvtest::ScriptedUi ui;
    CatalogueHooks savedHooks;
};

// The lines of a written and a saved case file that differ (by number, from
// 1), the personal fields decoded: the scrambler draws anew on every write,
// so the program itself never writes those bytes twice alike.
std::vector<std::string> DifferentLines(const std::string& written, const std::string& saved)
{
    return zvtest::DifferingLines(casegen::WithPersonalFieldsDecoded(written), casegen::WithPersonalFieldsDecoded(saved));
}

// --- the dates ---------------------------------------------------------------------

// The import takes a DORAK file for the interview whose date (the header's
// decimal year) lies within a tenth of a year of its test date (month / 12 +
// year, to two decimals), looking at the client's interviews in turn, and for
// the one before an interview dated after it.  So each interview's own file
// goes back into it only when every earlier interview lies before its test
// date by more than a tenth of a year.
TEST_F(CaseGeneratorTest, EachInterviewFollowsTheOneBeforeFarEnoughForTheImportToTellThem)
{
    for (const std::uint32_t seed : {1u, 23u})
        for (const int interviews : {3, 26}) {
            casegen::Options options;
            options.Seed = seed;
            options.Interviews = interviews;
            options.ProtocolEntries = 0;
            options.PlanRows = 0;
            for (int client = 1; client <= 4; ++client) {
                SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(interviews) +
                             " interviews, client " + std::to_string(client));
                casegen::WriteClient(client, options);
                std::vector<std::string> names, dates;
                for (int k = 0; k < interviews; ++k) names.push_back(Interviews[k].FileName);
                std::vector<double> decimal, testDate;
                for (const std::string& name : names) {
                    ASSERT_TRUE(ReadCaseHeader(name)) << name;
                    dates.push_back(CurrentInterviewDate);
                    decimal.push_back(CurrentInterviewDateDecimal);
                    testDate.push_back(std::round((CurrentInterviewMonth / 12.0 + CurrentInterviewYear) * 100) / 100);
                }
                for (int k = 0; k < interviews; ++k) {
                    const auto at = static_cast<std::size_t>(k);
                    EXPECT_LE(std::fabs(testDate[at] - decimal[at]), 0.1) << names[at] << " " << dates[at];
                    for (std::size_t j = 0; j < at; ++j)
                        EXPECT_GT(testDate[at] - decimal[j], 0.1)
                            << names[j] << " " << dates[j] << " before " << names[at] << " " << dates[at];
                }
            }
        }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

// --- the files are the program's ---------------------------------------------------

struct TOptionSet {
    const char* Name;
    bool ProgramCriminality;               // the options file of the program that opens the files
    std::optional<bool> Criminality;       // what the generator is told
    bool AllAnswered;
};

const TOptionSet kOptionSets[] = {
    {"default options", false, false, false},
    {"default options, every item answered", false, false, true},
    {"offender version", true, true, false},
    {"offender version, every item answered", true, true, true},
    {"the default options in force", false, std::nullopt, true},
    {"the offender version in force", true, std::nullopt, true},
};

TEST_F(CaseGeneratorTest, EveryFileIsWhatTheProgramWritesWhenItOpensAndSavesItInItsOptions)
{
    for (const TOptionSet& set : kOptionSets) {
        SCOPED_TRACE(set.Name);
        for (const std::string& name : Files()) fs::remove(CurrentFolder / name);
        // The files are generated in another program's options and opened in
        // the program's own.
        UseOptions(!set.ProgramCriminality);
        casegen::Options options;
        options.Seed = 11;
        options.Interviews = 3;
        options.ProtocolEntries = 20;
        options.ControlShare = 0.25;
        options.AllAnswered = set.AllAnswered;
        options.Criminality = set.Criminality;
        if (!set.Criminality) UseOptions(set.ProgramCriminality);
        casegen::WriteClients(6, options);
        UseOptions(set.ProgramCriminality);

        const std::vector<std::string> files = Files();
        ASSERT_EQ(files.size(), 18u);
        std::set<char> forms;
        int notes = 0;
        for (const std::string& name : files) {
            forms.insert(name[6]);
            const std::string written = zvtest::ReadWholeFile(CurrentFolder / name);
            for (const bool interviewRules : {false, true}) {
                SCOPED_TRACE(name + (interviewRules ? " with the interview's rules" : ""));
                // In the options of the generation, and in the program's own
                // as its options file gives them.
                const std::string saved = casegen::TextSavedUnchanged(name, options, interviewRules);
                ASSERT_FALSE(saved.empty());
                EXPECT_EQ(DifferentLines(written, saved), std::vector<std::string>{});
                const std::string savedAsRead = casegen::TextSavedUnchanged(name, interviewRules);
                EXPECT_EQ(DifferentLines(written, savedAsRead), std::vector<std::string>{});
            }
            // The wording is the program's.
            const std::vector<std::string> lines = zvtest::LinesOf(written);
            const std::string topic11 = set.ProgramCriminality ? "Freiheitsentzug (" : "Krankenhausaufenthalt/Unterbringung (";
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.rfind(topic11, 0) == 0; }),
                      1);
            for (const std::string& line : lines)
                if (line.rfind("FS06_Zusatz_2:", 0) == 0 || line.rfind("FS06_Zusatz_3:", 0) == 0) ++notes;
        }
        // The general wording shows one note of FS06, the offender version
        // three, which a folder with every item answered fills.
        if (!set.ProgramCriminality) {
            EXPECT_EQ(notes, 0);
        } else if (set.AllAnswered) {
            EXPECT_GE(notes, 18);
        }
        // The folder holds the forms with rules of their own: control clients,
        // terminations and follow-ups.
        for (const char form : {'k', 'z', 'n'}) EXPECT_EQ(forms.count(form), 1u) << form;
    }
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
}

// The check sees what a save would change: the wording of other options (the
// name of topic 11), and an age the program does not give for the two dates (born 09.04.1963,
// asked 17.03.2024: the month of the interview counts as begun, so the age
// is 61 years and 0 months).
TEST_F(CaseGeneratorTest, TheCheckSeesTheWordingOfOtherOptionsAndAnAgeTheProgramGivesOtherwise)
{
    casegen::Options offender;
    offender.Seed = 3;
    offender.Interviews = 1;
    offender.ProtocolEntries = 0;
    offender.AllAnswered = true;
    offender.Criminality = true;
    const std::string name = casegen::WriteClient(1, offender);
    casegen::Options general = offender;
    general.Criminality = false;
    const std::vector<std::string> wording =
        DifferentLines(zvtest::ReadWholeFile(CurrentFolder / name), casegen::TextSavedUnchanged(name, general));
    EXPECT_TRUE(std::any_of(wording.begin(), wording.end(), [](const std::string& line) {
        return line.find("\"Freiheitsentzug (") != std::string::npos &&
               line.find("\"Krankenhausaufenthalt/Unterbringung (") != std::string::npos;
    })) << testing::PrintToString(wording);

    // The interview with the dates of the example and another age, written
    // by the offender version.
    UseOptions(true);
    ClearAllCaseData();
    ASSERT_TRUE(ReadInterviewFile(name, Interviews[0]));
    Befragung& r = Interviews[0];
    r.BirthDate = "09.04.1963";
    r.InterviewDate = "17.03.2024";
    r.AgeText = "61;11";
    BuildRecordHeaderLines(r);
    ASSERT_TRUE(WriteInterviewFile(r));
    const std::string written = zvtest::ReadWholeFile(CurrentFolder / name);
    EXPECT_EQ(DifferentLines(written, casegen::TextSavedUnchanged(name, offender)),
              std::vector<std::string>{"2: \"Alter: 61;11\" / \"Alter: 61;0\""});
    // The save of a step keeps the header lines as read.
    EXPECT_EQ(DifferentLines(written, casegen::TextSavedUnchanged(name)), std::vector<std::string>{});
}

// --- the files through the program's saves ------------------------------------------

// The client of the file opened as the record search opens it: its first
// interview, then the interview itself.  The slot of the interview.
std::int32_t OpenAsTheRecordSearchDoes(const std::string& name)
{
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    const std::string code = name.substr(digits + 1, 1);
    const std::int32_t number = InterviewNumberFromCode(code);
    ClearAllCaseData();
    CurrentInterviewNumberText = "0";
    CurrentInterviewNumber = 0;
    OpenInterviewNumberText = "0";
    CurrentInterviewIndex = 0;
    const fs::path first = FileOfInterview(name.substr(0, digits + 1), 0);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_TRUE(ReadInterviewFile(first.filename().string(), Interviews[0])) << name;
    CurrentInterviewNumberText = code;
    OpenInterviewNumberText = code;
    CurrentInterviewNumber = number;
    CurrentInterviewIndex = number;
    if (!Interviews[number].Loaded) {
        EXPECT_TRUE(ReadInterviewFile(name, Interviews[number])) << name;
    }
    BuildClientFilePrefix();
    return number;
}

// The ways a therapist saves an interview without changing anything: the
// master data, a step of the interview (its rules over the answers), steps
// over the answered multiple choices and the answered items that show no
// supplement in the interview's wording (each shown and stored as "Weiter"
// stores it: the interview's encoding of a choice, no supplement the item
// does not show), a test run left by Escape, and the therapy plan of a first
// interview saved as it stands (on the day of its date).
enum class TSave { MasterData, InterviewStep, StepsOverEveryItem, TestRunLeftByEscape, TherapyPlan };

const char* SaveName(TSave save)
{
    switch (save) {
    case TSave::MasterData: return "the master data's \"Übernehmen\"";
    case TSave::InterviewStep: return "a step of the interview";
    case TSave::StepsOverEveryItem: return "steps over every item";
    case TSave::TestRunLeftByEscape: return "a test run left by Escape";
    case TSave::TherapyPlan: return "the therapy plan's save";
    }
    return "";
}

// The first test without parts to choose that the run would show an item
// of (a cell not answered), 0 for none.
std::int32_t TestWithAnOpenCell(const Befragung& r)
{
    for (const std::int32_t test : {2, 3, 6, 7, 8, 9, 10, 11, 13, 14, 15})
        for (int s = 1; s <= TestSituationCounts[test]; ++s)
            for (int c = 1; c <= TestScaleCounts[test]; ++c)
                for (int i = 1; i <= TestItemCounts[test]; ++i)
                    if (r.TestAnswers[test][s][c][i] > 3) return test;
    return 0;
}

// Opens the file and saves it unchanged the given way; false when that way
// saves nothing for it (a test run with no item to show).
bool SaveUnchanged(const std::string& name, TSave save)
{
    const std::int32_t slot = OpenAsTheRecordSearchDoes(name);
    Befragung& record = Interviews[slot];
    switch (save) {
    case TSave::MasterData:
        // The case window's "Stammdaten" for the open interview.
        ResetStammDataModel();
        NewClientFlag = false;
        NewInterviewFlag = false;
        PreviousInterviewIndex = MissingValue;
        MasterDataSourceFile.clear();
        ShowMasterDataOfRecord(record);
        NoteMasterDataOpening();
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved) << name;
        return true;
    case TSave::InterviewStep:
        ApplyInterviewRulesToRecord(record, slot);
        EXPECT_TRUE(WriteInterviewFile(record)) << name;
        return true;
    case TSave::StepsOverEveryItem:
        FillAll(TopicSelected, Byte{1});
        FillAll(ItemSelected, Byte{1});
        RebuildItemWording(false);
        for (std::int32_t t = 1; t <= 29; ++t)
            for (std::int32_t i = 1; i <= TopicItemCounts[t] && i <= 60; ++i) {
                const std::string& answer = record.Answers[t][i];
                if (answer.empty() || !ItemEnabled(t, i)) continue;
                // The multiple choices the client answered, and the items
                // that show no supplement, but those whose answer "0" fills
                // their numbers with zeros.  A choice that the program's own
                // presets filled in ("1" of VF05, T06) has no blank before its
                // digit; a step over it writes it anew, the generated file
                // holds what the presets write.
                const bool multiple = ItemTypes[t][i] == ItemTypeMultipleChoice;
                if (multiple && answer.front() != ' ') continue;
                const bool choice = multiple;
                const bool noSupplement =
                    FollowUpQuestions[t][i].empty() && !(answer == "0" && ZeroFillsExtraFields[t][i]);
                if (!choice && !noSupplement) continue;
                CurrentTopic = t;
                CurrentItem = i;
                ShowInterviewItem(t, i);
                StoreClientAnswer(t, i);
            }
        ApplyInterviewRulesToRecord(record, slot);
        EXPECT_TRUE(WriteInterviewFile(record)) << name;
        return true;
    case TSave::TherapyPlan:
        if (slot != 0) return false;
        TodayText = ::TherapyPlan[1][0];
        PlanSaveQuietFlag = true;
        EXPECT_TRUE(SaveTherapyPlan(TherapyPlanGridRows(PlanRowCountOf(::TherapyPlan)))) << name;
        return true;
    case TSave::TestRunLeftByEscape: {
        const std::int32_t test = TestWithAnOpenCell(record);
        if (test == 0) return false;
        ResetTestChoiceModel();
        FillAll(TestChosen, Byte{0});
        TestChosen[test] = 1;
        StartTestRun(record, false);
        EXPECT_FALSE(RunEndReached) << name;
        testrun::AbbrechenClick();
        return true;
    }
    }
    return false;
}

// A generated file is what the program,
// in the options it was generated for, writes when the therapist opens it and
// saves it unchanged through the master data, a step of the interview or a
// test run left by Escape; each save leaves every file of the folder as it
// was.  Clients of every offence letter, in both options, control clients,
// terminations and follow-ups among them.
TEST_F(CaseGeneratorTest, EveryFileStaysAsItIsThroughTheMasterDataAStepAndATestRun)
{
    for (const bool criminality : {false, true}) {
        SCOPED_TRACE(criminality ? "offender version" : "default options");
        for (const std::string& name : Files()) fs::remove(CurrentFolder / name);
        UseOptions(criminality);
        casegen::Options options;
        options.Seed = 17;
        options.Interviews = 3;
        options.ProtocolEntries = 30;
        options.ControlShare = 0.25;
        options.Criminality = criminality;
        casegen::WriteClients(8, options);
        std::set<std::string> delicts;
        int conferences = 0;   // files of an interview year with case conferences
        std::map<std::string, std::string> generated, bytes;
        for (const std::string& name : Files()) {
            bytes[name] = zvtest::ReadWholeFile(CurrentFolder / name);
            generated[name] = casegen::WithPersonalFieldsDecoded(bytes[name]);
            for (const std::string& line : zvtest::LinesOf(generated[name])) {
                if (line.rfind("Delikt: ", 0) == 0) delicts.insert(line.substr(8));
                conferences += line.rfind("Fallbesprechungen: ", 0) == 0 && line != "Fallbesprechungen: 0";
            }
        }
        EXPECT_EQ(delicts, (std::set<std::string>{"g", "n", "o", "s"}));
        EXPECT_GE(conferences, 3);
        int testRuns = 0;
        for (const TSave save : {TSave::MasterData, TSave::InterviewStep, TSave::StepsOverEveryItem,
                                 TSave::TestRunLeftByEscape, TSave::TherapyPlan})
            for (const auto& [name, text] : generated) {
                SCOPED_TRACE(name + " through " + SaveName(save));
                ui.Clear();
                testRuns += SaveUnchanged(name, save) && save == TSave::TestRunLeftByEscape;
                EXPECT_TRUE(ui.messages.empty() || save == TSave::TestRunLeftByEscape) << ui.messages.front();
                for (const auto& [other, before] : generated)
                    EXPECT_EQ(zvtest::DifferingLines(
                                  before, casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / other))),
                              std::vector<std::string>{})
                        << other;
                ClearAllCaseData();
                // The next save starts from the generated folder again.
                for (const auto& [other, written] : bytes) folder.WriteFile("Aktuell/" + other, written);
            }
        EXPECT_GE(testRuns, 12);
    }
}

// --- every answer passes the interview's checks -------------------------------------

// What the interview refuses of the items a file holds, each item shown as a
// client answering the interview sees it: the edits that hold a number left
// (the answer's and the bounded supplements' checks), then "Weiter" (the
// completeness, the supplement rules, one box or two neighbours of a
// Good-Lives-Model item).  Also every item that holds supplements but no
// answer, and every open item whose answer is not the one "Weiter" stores
// for its supplements.  Each refusal as "KEY: message".
std::vector<std::string> RefusedItems(const std::string& name, zvtest::ScriptedUi& ui)
{
    std::vector<std::string> refused;
    const std::int32_t slot = OpenAsTheRecordSearchDoes(name);
    Befragung& record = Interviews[slot];
    const TItemTexts answers = record.Answers;
    const TItemExtraTexts extras = record.ExtraFields;
    for (std::int32_t t = 1; t <= 29; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t] && i <= 60; ++i) {
            const std::string key = ItemKey(t, i);
            bool supplements = false;
            for (const std::string& s : extras[t][i]) supplements = supplements || !s.empty();
            if (answers[t][i].empty()) {
                // The reading gives every interview the first supplement of
                // VF02 (the count of interviews of its form and setting).
                const bool readingsOwn = key == "VF02" && extras[t][i][2].empty();
                if (supplements && !readingsOwn) refused.push_back(key + ": Zusätze ohne Antwort");
                continue;
            }
            // Each item from the file as it stands.
            record.Answers = answers;
            record.ExtraFields = extras;
            FillAll(TopicSelected, Byte{1});
            FillAll(ItemSelected, Byte{1});
            // The completeness check is an option of the topic choice.
            CompletenessCheckFlag = false;
            CurrentTopic = t;
            CurrentItem = i;
            ui.Clear();
            ShowInterviewItem(t, i);
            const TAnamEingabeState& f = Anam_EingabeModel();
            if (ItemTypes[t][i] == ItemTypeNumber) Antwort_offenEditingDone();
            if (f.Vorgabe_Zusatz.Visible)
                for (std::int32_t k = 1; k <= 8; ++k)
                    if (f.Zusatz[k].Visible && !f.Zusatz[k].Text.empty() && ExtraFieldIsBounded(t, i, k))
                        ZusatzEditingDone(k);
            OKClick();
            std::erase(ui.messages, std::string("Vielen Dank für Ihre Angaben!"));
            const bool finished = Anam_EingabeModel().CloseRequested;
            if (CurrentTopic == t && CurrentItem == i && ui.messages.empty() && !finished)
                ui.messages.push_back("Weiter bleibt");
            for (const std::string& message : ui.messages) refused.push_back(key + ": " + message);
            // An open item's answer is what "Weiter" stores for its supplements.
            if (ItemTypes[t][i] == ItemTypeOpen && record.Answers[t][i] != answers[t][i])
                refused.push_back(key + ": \"Weiter\" speichert " + record.Answers[t][i] + " statt " + answers[t][i]);
        }
    record.Answers = answers;
    record.ExtraFields = extras;
    return refused;
}

// What a look at the file's answers alone finds that the interview would
// refuse, with no item shown (the wording built once over them, for the
// client's age, gives the bounds), each as "KEY: what": supplements of an
// item without its answer; in an item the rules leave to the client, a
// choice with what the item does not offer (a multiple choice in the
// interview's encoding, a Good-Lives-Model item one box or two neighbouring
// ones), a number or a supplement the item shows outside its bounds, and
// the zeros that an answer "0" puts into the numbers of its item outside
// the catalogue's bounds; and an open item whose answer does not count its
// filled supplements.  The bounds that an item shown gives itself (KV01's
// "Bis" from its "Von") are left to the walk of RefusedItems.
std::vector<std::string> AnswersTheInterviewRefuses(const std::string& name)
{
    std::vector<std::string> refused;
    const std::int32_t slot = OpenAsTheRecordSearchDoes(name);
    Befragung& record = Interviews[slot];
    const TItemTexts answers = record.Answers;
    const TItemExtraTexts extras = record.ExtraFields;
    CurrentAgeYears = record.AgeYears;
    InitCatalogue();
    const auto catalogueMin = ExtraMin;
    const auto catalogueMax = ExtraMax;
    // The wording with every item chosen and none shown: what it disables
    // is the rules' to answer.
    FillAll(TopicSelected, Byte{1});
    FillAll(ItemSelected, Byte{1});
    CurrentInterviewIndex = slot;
    CurrentTopic = 0;
    CurrentItem = 0;
    AdaptGermanItemTexts(record);
    record.Answers = answers;
    record.ExtraFields = extras;
    const bool later = record.InterviewNumber > 0 || record.InterviewNumberText != "0";
    for (std::int32_t t = 1; t <= 29; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t] && i <= 60; ++i) {
            const std::string key = ItemKey(t, i);
            const std::string& answer = answers[t][i];
            const std::int32_t type = ItemTypes[t][i];
            const auto refuse = [&](const std::string& what) { refused.push_back(key + ": " + what); };
            int filled = 0;
            for (const std::string& s : extras[t][i]) filled += !s.empty();
            if (answer.empty()) {
                // The reading gives every interview the first supplement of
                // VF02 (the count of interviews of its form and setting).
                const bool readingsOwn = key == "VF02" && extras[t][i][2].empty();
                if (filled > 0 && !readingsOwn) refuse("Zusätze ohne Antwort");
                continue;
            }
            if (!ItemEnabled(t, i)) continue;   // an answer of the rules (G04 "4" without debts)
            const auto offered = [&](char c) { return ItemOffersOption(t, i, c); };
            double value = 0.0;
            if (type == ItemTypeSingleChoice && (answer.size() != 1 || !offered(answer[0])))
                refuse("\"" + answer + "\" ist keine Antwortmöglichkeit");
            if (type == ItemTypeMultipleChoice) {
                if (!std::all_of(answer.begin(), answer.end(), [&](char c) { return c == ' ' || offered(c); }))
                    refuse("\"" + answer + "\" ist keine Antwortmöglichkeit");
                if (GlmItem[t][i] && !GlmAnswerPlausible(answer)) refuse("\"" + answer + "\" nicht plausibel");
            }
            if (type == ItemTypeNumber && !NumberWithinBounds(answer, OpenMin[t][i], OpenMax[t][i], value))
                refuse(BoundsMessage(OpenMin[t][i], OpenMax[t][i]));
            if (type == ItemTypeOpen && answer != std::to_string(filled))
                refuse("\"Weiter\" speichert " + std::to_string(filled) + " statt " + answer);
            if (!ItemTakesExtraFields(t, i)) continue;
            // A count of none puts "0" into every number of its item.
            const bool zeros = type == ItemTypeNumber && answer == "0" && ZeroFillsExtraFields[t][i];
            const TSupplementRange unshown = SupplementsLeftOutByWording(t, i, later);
            for (std::int32_t k = 1; k <= std::min<std::int32_t>(ExtraFieldCounts[t][i], 8); ++k) {
                if (unshown.Holds(k) || !ExtraFieldIsBounded(t, i, k)) continue;
                const std::string& number = zeros ? std::string("0") : extras[t][i][k];
                const Single min = zeros ? catalogueMin[t][i][k] : ExtraMin[t][i][k];
                const Single max = zeros ? catalogueMax[t][i][k] : ExtraMax[t][i][k];
                if (!number.empty() && !NumberWithinBounds(number, min, max, value))
                    refuse("Zusatz " + std::to_string(k) + " \"" + number + "\": " + BoundsMessage(min, max));
            }
        }
    return refused;
}

// A suite of its own: it is the longest of the generator's tests, and ctest
// runs one process per suite, so it runs beside the others.
class CaseGeneratorCheckTest : public CaseGeneratorTest {
protected:
    // The folder of the seed in the edition (the criminality option on or
    // off) as the tool writes it: every third client a control client.
    void Generate(std::uint32_t seed, bool criminality, int clients, int interviews, int protocolEntries)
    {
        for (const std::string& name : Files()) fs::remove(CurrentFolder / name);
        UseOptions(criminality);
        casegen::Options options;
        options.Seed = seed;
        options.Interviews = interviews;
        options.ProtocolEntries = protocolEntries;
        options.ControlShare = casegen::ToolControlShare;
        options.Criminality = criminality;
        casegen::WriteClients(clients, options);
    }
};

// A generated folder passes the interview's checks: over two seeds and both
// editions, every item of every file shown and left as a client answering
// leaves it, each number within the bounds the wording gives it, each
// Good-Lives-Model item with one box or two neighbouring ones, and every
// item with supplements with its answer line.
TEST_F(CaseGeneratorCheckTest, EveryAnswerPassesTheChecksOfTheInterview)
{
    // The interview as the program wires it: the client's wording with its
    // bounds; the file itself stays as generated.
    const InterviewHooks savedServices = InterviewServices();
    InstallInterviewTextServices();
    InstallGermanWording();
    InstallFactCheckWording();
    InterviewServices().WriteInterviewFile = [](Befragung&) { return true; };
    std::map<std::string, int> refusals;
    int files = 0;
    for (const bool criminality : {false, true})
        for (const std::uint32_t seed : {3u, 8u}) {
            Generate(seed, criminality, 3, 4, 0);
            for (const std::string& name : Files()) {
                ++files;
                for (const std::string& refusal : RefusedItems(name, ui)) {
                    ADD_FAILURE() << (criminality ? "offender version, seed " : "default options, seed ") << seed
                                  << ": " << name << " " << refusal;
                    ++refusals[refusal.substr(0, refusal.find(':'))];
                }
            }
        }
    InterviewServices() = savedServices;
    EXPECT_EQ(files, 48);
    EXPECT_EQ(refusals, (std::map<std::string, int>{}));
}

// The same over the folders of ten seeds in both editions, each file
// looked at directly, which is cheap: folders as the tool writes them
// (three interviews a client, the first with its appointment protocols)
// and longer histories without protocols.
TEST_F(CaseGeneratorCheckTest, OverTenSeedsInBothEditionsNoAnswerBreaksARuleOfTheInterview)
{
    std::map<std::string, int> refusals;
    int files = 0;
    for (const bool criminality : {false, true})
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            const bool tool = seed % 2 == 1;
            Generate(seed, criminality, tool ? 9 : 3, tool ? 3 : 5, tool ? 40 : 0);
            for (const std::string& name : Files()) {
                ++files;
                for (const std::string& refusal : AnswersTheInterviewRefuses(name)) {
                    ADD_FAILURE() << (criminality ? "offender version, seed " : "default options, seed ") << seed
                                  << ": " << name << " " << refusal;
                    ++refusals[refusal.substr(0, refusal.find(':'))];
                }
            }
        }
    EXPECT_EQ(files, 2 * (5 * 27 + 5 * 15));
    EXPECT_EQ(refusals, (std::map<std::string, int>{}));
}

// A generated folder reaches the whole criteria evaluation: its interviews
// lie at every evaluation time point, and each criterion has interviews
// that fulfil it and interviews that do not, by the evaluation's own rules.
TEST_F(CaseGeneratorTest, AFolderSpreadsOverEveryTimePointAndEveryCriterionIsMetAndMissed)
{
    std::set<int> timePoints;
    std::map<int, std::set<bool>> judged;   // criterion -> fulfilled, not fulfilled
    for (const bool criminality : {false, true}) {
        for (const std::string& name : Files()) fs::remove(CurrentFolder / name);
        UseOptions(criminality);
        casegen::Options options;
        options.Seed = 5;
        options.Interviews = 5;
        options.ProtocolEntries = 0;
        options.PlanRows = 0;
        options.ControlShare = casegen::ToolControlShare;
        options.Criminality = criminality;
        casegen::WriteClients(20, options);
        std::map<std::string, std::vector<std::string>> clients;
        for (const std::string& name : Files()) clients[name.substr(0, 5)].push_back(name);
        for (const auto& [client, names] : clients) {
            ClearAllCaseData();
            std::int32_t firstAmbulant = MissingValue;
            for (std::size_t k = 0; k < names.size(); ++k) {
                ASSERT_TRUE(ReadInterviewFile(names[k], Interviews[static_cast<std::int32_t>(k)])) << names[k];
                if (Interviews[static_cast<std::int32_t>(k)].Setting == "b" && IsMissing(firstAmbulant))
                    firstAmbulant = static_cast<std::int32_t>(k);
            }
            for (std::size_t k = 0; k < names.size(); ++k) {
                TEvaluationInterview e;
                EvaluationInterviewOf(Interviews[static_cast<std::int32_t>(k)], e);
                timePoints.insert(EvaluationTimePointOf(e));
                for (const TCriterionJudgement& j : JudgeCriteria(e, firstAmbulant))
                    if (j.Applicable) judged[j.Criterion].insert(j.Fulfilled);
            }
        }
    }
    EXPECT_EQ(timePoints, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (int criterion = 1; criterion <= EvaluationCriterionCount; ++criterion)
        EXPECT_EQ(judged[criterion], (std::set<bool>{false, true})) << "criterion " << criterion;
}

} // namespace
