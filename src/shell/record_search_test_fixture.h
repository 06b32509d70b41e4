// Fixture of the record search: the new-client fixture, a fresh search
// model, no hooks, and small case files written with the system's writer
// into "Aktuell" or "Archiv".
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casedata/catalogue/test_catalogue.h"
#include "shell/main_menu_targets.h"
#include "shell/new_client_test_fixture.h"
#include "shell/record_search.h"

namespace recordsearchtest {

// One answer for WriteCase to store; Topic and Item are used unchanged as indexes into the
// record's arrays.
struct TItemAnswer {
    int Topic;
    int Item;
    std::string Answer;
    // Left empty, neither the fact rating nor the fact value of the item is touched.
    std::string FactValue = {};
    std::vector<std::string> Extras = {};   // supplements 1, 2, ...
};

// What WriteCase puts into one interview file. The defaults let a test name just the fields its
// search depends on.
struct TCaseSpec {
    std::string FileName;
    std::string Surname = "Muster";
    std::string FirstName = "Erika";
    std::string Delict = "g";
    std::string BirthDate = "15.03.1980";
    std::string InterviewDate = "10.06.2020";
    std::int32_t CaseConferences = MissingValue;
    bool InYearStatistics = false;
    std::vector<TItemAnswer> Items = {};
    std::vector<int> AnsweredTests = {};   // every cell of these tests answered
};

class RecordSearchTest : public newclienttest::NewClientTest {
protected:
    // The search model, hooks, menu targets and contradictions flag are globals that outlive a
    // test, so each test starts by resetting them.
    RecordSearchTest()
    {
        ResetRecordSearchModel();
        RecordSearchServices() = {};
        MainMenuTargets() = {};
        ShowContradictionsFlag = false;
    }
    // Hooks a test installed are dropped here, before the base fixture is torn down, so they
    // cannot be called in a later test.
    ~RecordSearchTest() override
    {
        RecordSearchServices() = {};
        MainMenuTargets() = {};
        ResetRecordSearchModel();
    }

    // Writes one interview file into the folder ("Aktuell" unless given).
    void WriteCase(const TCaseSpec& spec, const std::string& subFolder = "Aktuell")
    {
        // The target folder is passed to the writer through the global CurrentFolder, so it is
        // switched here and put back afterwards. EXPECT_TRUE does not leave the function, so a
        // failed write still reaches that restore.
        const std::filesystem::path remembered = CurrentFolder;
        CurrentFolder = folder.Path() / subFolder;
        std::filesystem::create_directories(CurrentFolder);
        EXPECT_TRUE(WriteMadeUpInterview(spec.FileName, [&spec](Befragung& r) {
            r.Surname = spec.Surname;
            r.FirstName = spec.FirstName;
            r.BirthDate = spec.BirthDate;
            r.InterviewDate = spec.InterviewDate;
            r.Delict = spec.Delict;
            r.CaseConferences = spec.CaseConferences;
            r.InYearStatistics = spec.InYearStatistics;
            r.Therapist = "Dr. Brenner";
            for (const TItemAnswer& a : spec.Items) {
                r.Answers[a.Topic][a.Item] = a.Answer;
                // Extras count from 0 but the record's supplements from 1: Extras[0] goes to
                // supplement 1, Extras[1] to supplement 2.
                for (std::size_t k = 0; k < a.Extras.size(); ++k)
                    r.ExtraFields[a.Topic][a.Item][static_cast<int>(k) + 1] = a.Extras[k];
                if (!a.FactValue.empty()) {
                    r.FactRatings[a.Topic][a.Item] = -1;
                    r.FactValues[a.Topic][a.Item] = a.FactValue;
                }
            }
            // All indexes start at 1. A test with 2 situations, 3 scales and 4 items gets 24 cells
            // set to 1.
            for (int test : spec.AnsweredTests)
                for (int sit = 1; sit <= TestSituationCounts[test]; ++sit)
                    for (int scale = 1; scale <= TestScaleCounts[test]; ++scale)
                        for (int item = 1; item <= TestItemCounts[test]; ++item)
                            r.TestAnswers[test][sit][scale][item] = 1;
        })) << spec.FileName;
        CurrentFolder = remembered;
        // Discards what the writing left in ui, so later checks see only what the test itself
        // causes.
        ui.Clear();
    }
    void WriteCase(const std::string& name, const std::string& surname = "Muster", const std::string& first = "Erika")
    {
        TCaseSpec spec;
        spec.FileName = name;
        spec.Surname = surname;
        spec.FirstName = first;
        WriteCase(spec);
    }

    // Sets the state in the model directly; no click handler is called.
    static void Tick(const std::string& name, bool on = true) { Datensatz_suchenModel()[name].Checked = on; }
    static TControlState& Control(const std::string& name) { return Datensatz_suchenModel()[name]; }

    // The file names of the hits of the last search, in list order.
    static std::vector<std::string> Hits()
    {
        std::vector<std::string> hits;
        // Hits are numbered from 1, so slot 0 is not read, and a count of 0 gives an empty list.
        for (std::int32_t n = 1; n <= SearchHitCount; ++n) hits.push_back(HitFileNames[n]);
        return hits;
    }
    static std::vector<std::string> Search(const std::string& text)
    {
        SearchInterviews(text);
        return Hits();
    }
    // Ticks the row of the hit on the page on show (1..10).
    static void Choose(std::int32_t row) { Panel_ListeClick(row); }
    // Ticks the row that shows the file (on page 1).
    static void ChooseFile(const std::string& name)
    {
        // Row and hit number agree only on page 1, hence the second bound: with ten rows, hit 11
        // would be row 1 of page 2. A file that is not listed ticks nothing, without an error.
        for (std::int32_t k = 1; k <= SearchHitCount && k <= HitsPerPage; ++k)
            if (HitFileNames[k] == name) Choose(k);
    }

    // Looks at the disk, not at the hit list.
    bool InFolder(const std::string& sub, const std::string& name) const
    {
        return std::filesystem::exists(folder.Path() / sub / name);
    }
};

} // namespace recordsearchtest
