// Fixture of the group statistics: the record-search fixture (start folder,
// scripted UI, fixed clock, case files written with the system's writer),
// the scoring engine behind the recompute, a fresh window model, the run
// cache on, and helpers that write small case folders.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/statistics_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "groupstats/stat_record.h"
#include "research/groupstat_window.h"
#include "research/run_cache.h"
#include "research/run_walk.h"
#include "scoring/scoring_engine.h"
#include "shell/record_search_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace researchtest {

// The bits of every active element of the tables, groups 1 to `groups` and
// time points `first` to `last`, in order: two runs that give the same bits
// left the tables identical element for element.
inline std::vector<std::uint64_t> TableBits(std::initializer_list<const TStatTable*> tables, int groups, int first,
                                            int last)
{
    std::vector<std::uint64_t> bits;
    for (const TStatTable* table : tables)
        for (int g = 1; g <= groups; ++g)
            for (int t = first; t <= last; ++t)
                ForEachActiveRun(
                    [&](int n, const double* p) {
                        for (int i = 0; i < n; ++i) bits.push_back(std::bit_cast<std::uint64_t>(p[i]));
                    },
                    (*table)[g][t]);
    return bits;
}

class ResearchTest : public recordsearchtest::RecordSearchTest {
protected:
    ResearchTest()
    {
        InstallScoringEngine();
        ResetGroupstatModel();
        RunCacheEnabled = true;
        RunCacheMemoryBound = std::size_t{256} << 20;
        ReloadClientFlag = true;
        ClientFilePrefix.clear();
        FolderCaseFileCount = 0;
        PairedMatchingFlag = false;
        UsePairedMatchingListFlag = false;
        for (int k = 1; k <= 10; ++k) PairedMatchingCriterionFlags[k] = false;
    }
    ~ResearchTest() override
    {
        Windows().Clear();
        ResetGroupstatModel();
        RunCacheEnabled = true;
        RunCacheMemoryBound = std::size_t{256} << 20;
        ClearAllCaseData();
    }

    // The edition as the options file sets it, with the catalogue built
    // anew from it.
    void Edition(bool forensic)
    {
        folder.WriteFile("Essential/useropt.zv", std::string("x\r\n\r\n002: ") + (forensic ? "1" : "0") + "\r\n");
        InitCatalogue();
        ASSERT_EQ(CriminalityOptionFlag, forensic);
    }

    // One interview file with the offence letter and the answers given.
    void WriteInterview(const std::string& name, const std::string& delict,
                        const std::vector<recordsearchtest::TItemAnswer>& items = {},
                        const std::vector<int>& tests = {})
    {
        recordsearchtest::TCaseSpec written;
        written.FileName = name;
        written.Delict = delict;
        written.Items = items;
        written.AnsweredTests = tests;
        WriteCase(written);
    }

    // The monthly income G02 as an answer: a plain number that the
    // statistics record carries as it is (Anam_Items [6][2][0]).
    static recordsearchtest::TItemAnswer Income(int euro) { return {6, 2, std::to_string(euro)}; }
    static constexpr int TopicG = 6;
    static constexpr int TopicMsi = 22;

    // The small folder of the golden files, without the offender option:
    // twelve clients without offence (six men, six women), each with an
    // outpatient first interview, the income 2 or 3, MSI item 1 in ten of
    // them and MSI item 2 in nine, test 4 (two situations) in eleven; and a
    // termination interview of the first client.
    void WriteSmallFolder()
    {
        Edition(false);
        for (int c = 1; c <= 12; ++c) {
            const std::string number = "00" + std::to_string(30 + c);
            const std::string sex = c <= 6 ? "m" : "w";
            std::vector<recordsearchtest::TItemAnswer> items = {Income(c % 2 == 0 ? 3 : 2)};
            if (c <= 10) items.push_back({TopicMsi, 1, std::to_string(c % 5)});
            if (c <= 9) items.push_back({TopicMsi, 2, "7"});
            std::vector<int> tests;
            if (c <= 11) tests.push_back(4);
            WriteInterview(number + sex + "0ebp.ani", "n", items, tests);
        }
        WriteInterview("0031m1zbp.ani", "n", {Income(5)});
    }

    // The text against the golden file of the folder testdata; with
    // ZV_UPDATE_GOLDEN=1 the golden file is written anew instead (review
    // the difference).  A difference names its first line.
    static void ExpectGolden(const std::string& actual, const std::string& golden)
    {
        const std::filesystem::path path = zvtest::SourceDir() / "src/research/testdata" / golden;
        if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << actual;
            return;
        }
        const std::string expected = zvtest::ReadWholeFile(path);
        if (actual == expected) return;
        std::istringstream a(actual), e(expected);
        std::string la, le;
        int line = 0;
        while (true) {
            const bool moreA = static_cast<bool>(std::getline(a, la));
            const bool moreE = static_cast<bool>(std::getline(e, le));
            ++line;
            if (!moreA && !moreE) break;
            if (la != le || moreA != moreE) {
                ADD_FAILURE() << path << " differs in line " << line << ":\n  written: " << la << "\n  golden:  " << le;
                return;
            }
        }
        ADD_FAILURE() << path << " differs";
    }
};

} // namespace researchtest
