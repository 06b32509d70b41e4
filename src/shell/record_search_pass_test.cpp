// The record search reads the folder in one pass (each file read once, the
// header reader clearing only the header, the items of the file before
// cleared item by item).  These tests hold its results to those of the same
// search over a case cleared whole before every file, with every reader
// reading its file from disk: over a generated folder, with name and number
// searches, header, item and risk filters and the archive, the hit lists
// must agree entry for entry, and so must the messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casegen/case_generator.h"
#include "reference/t_msn.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/case_risk_load.h"
#include "shell/record_search_test_fixture.h"

namespace record_search_pass_test {
namespace {

namespace fs = std::filesystem;
using recordsearchtest::RecordSearchTest;

// Everything a search leaves for the therapist to see.
struct TSearchResult {
    std::int32_t Hits = 0;
    std::vector<std::vector<std::string>> Rows;   // per hit: the nine hit texts
    std::vector<std::string> Messages;
};

std::vector<std::string> HitRow(std::int32_t n)
{
    return {HitFileNames[n], HitClientNumbers[n], HitClientSexes[n],     HitCodes[n],      HitSurnames[n],
            HitBirthDates[n], HitInterviewDates[n], HitCompletenessTexts[n], HitRiskColours[n]};
}

struct TSearchCase {
    const char* Name;
    const char* Text;
    std::vector<const char*> Filters;
    bool Archive = false;
    const char* Number = "";       // the "Nr." field
};

class SearchPassTest : public RecordSearchTest {
protected:
    SearchPassTest()
    {
        InstallReferenceValues();       // the reference cells of the risk-load classes
        MarkNormTablesChanged();
        InstallAnamnesisEvaluation();   // the item evaluation of the readers
        RecordSearchServices().ComputeCaseRiskLoad = [](const std::string& key, std::int32_t& sb, std::int32_t& fb) {
            ComputeCaseRiskLoad(key);
            sb = RiskLoadSB[0];
            fb = RiskLoadFB[0];
        };
        InitCatalogue();
        WriteFolder("Aktuell", 1, 14);
        WriteFolder("Archiv", 40, 4);
        ClearAllCaseData();
        ui.Clear();
    }

    // Clients first..first+count-1 into the sub-folder: most of three
    // interviews, some with the first interview alone, some with six; one
    // client with a birth year the header reader reports, and a file that is
    // no interview at all.
    void WriteFolder(const std::string& sub, int first, int count)
    {
        CurrentFolder = folder.Path() / sub;
        fs::create_directories(CurrentFolder);
        casegen::Options options;
        options.Seed = 7;
        for (int c = first; c < first + count; ++c) {
            options.Interviews = c % 5 == 0 ? 1 : c % 7 == 0 ? 6 : 3;
            options.ProtocolEntries = c % 3 == 0 ? 0 : 12;
            options.AnswerShare = c % 4 == 0 ? 0.5 : 0.9;
            casegen::WriteClient(c, options);
            if (c == first + 2) {
                Befragung& r = Interviews[0];
                r.Surname = "Quastenberg";
                r.BirthDate = "03.04.1915";
                BuildRecordHeaderLines(r);
                EXPECT_TRUE(WriteInterviewFile(r));
            }
        }
        std::ofstream(CurrentFolder / "0777m0ebp.ani", std::ios::binary) << "Notizen zum Fall\r\nkeine\r\n";
        CurrentFolder = folder.Path() / "Aktuell";
    }

    static void Apply(const TSearchCase& c)
    {
        ResetRecordSearchModel();
        for (const char* filter : c.Filters) Datensatz_suchenModel()[filter].Checked = true;
        Datensatz_suchenModel()["Auswahl_nach_num"].Text = c.Number;
        ArchiveModeFlag = c.Archive;
        CurrentFolder = StartFolder / (c.Archive ? "Archiv" : "Aktuell");
    }

    TSearchResult Collect()
    {
        TSearchResult result;
        result.Hits = SearchHitCount;
        for (std::int32_t n = 1; n <= SearchHitCount; ++n) result.Rows.push_back(HitRow(n));
        result.Messages = ui.messages;
        ui.Clear();
        return result;
    }

    // The search as the program runs it.
    TSearchResult Search(const TSearchCase& c)
    {
        Apply(c);
        SearchInterviews(c.Text);
        return Collect();
    }

    // The same search over a case cleared whole before every file, without
    // a pass: every reader reads its file and sets up the catalogue itself.
    TSearchResult SearchClearingEveryFile(const TSearchCase& c)
    {
        Apply(c);
        ClearAllCaseData();
        SearchHitCount = 0;
        for (THitTexts* list : {&HitFileNames, &HitClientNumbers, &HitClientSexes, &HitCodes, &HitSurnames,
                                &HitBirthDates, &HitInterviewDates, &HitCompletenessTexts, &HitRiskColours})
            for (std::string& text : *list) text.clear();
        const TSearchRequest request = PrepareSearchRequest(c.Text);
        for (const fs::path& file : FindCaseFiles(BuildSearchMask())) {
            ClearCurrentCaseData();
            if (!SearchFileIsHit(file, request)) continue;
            if (++SearchHitCount > MaxSearchHits) {
                zv::ShowMessage("Zuviele Datensätze! Bitte spezifizieren Sie die Suchvorgabe!");
                SearchHitCount = 0;
                break;
            }
            if (request.NumberSearch) ReadCaseHeader(file.filename().string());
            FillHitRow(SearchHitCount);
        }
        if (SearchHitCount == 0) zv::ShowMessage("Kein passender Datensatz im Verzeichnis! Ändern Sie die Suchmaske!");
        return Collect();
    }
};

TEST_F(SearchPassTest, HitListsAndMessagesAgreeWithASearchThatClearsTheCaseForEveryFile)
{
    const TSearchCase cases[] = {
        {"every file", "", {}},
        {"a name", "quasten", {}},
        {"part of a generated name", "er", {}},
        {"a name nobody has", "zzzyx", {}},
        {"a number", "000", {}},
        {"a client number", "0007", {}},
        {"letters and header", "", {"Auswahl_weib", "Auswahl_ambulant", "Auswahl_erst"}},
        {"latest interviews and offence groups", "", {"Auswahl_letzte", "Auswahl_Gewalt"}},
        {"interview number", "", {"Auswahl_nach"}, false, "1"},
        {"case conferences and year statistics", "", {"Auswahl_ohneFK", "Auswahl_aktiv"}},
        {"preventive detention", "", {"Auswahl_SV"}},
        {"relapse", "", {"Auswahl_Rueckfall"}},
        {"documents missing", "", {"Auswahl_AB", "Auswahl_TV"}},
        {"documents", "", {"Auswahl_Unterlagen"}},
        {"green", "", {"Auswahl_gruen"}},
        {"red with a name", "er", {"Auswahl_rot"}},
        {"obligations", "", {"Auswahl_FA"}},
        {"voluntary or probation", "", {"Auswahl_freiwillig"}},
        {"without obligation", "", {"Auswahl_ohne_Auflage", "Auswahl_BWH"}},
        {"dangerous", "", {"Auswahl_Gefahr"}},
        {"highly dangerous", "", {"Auswahl_Hochgefahr"}},
        {"dangerous and documents", "", {"Auswahl_Gefahr", "Auswahl_Unterlagen", "Auswahl_rot"}},
        {"dangerous by name", "er", {"Auswahl_Gefahr"}},
        {"archive: every file", "", {}, true},
        {"archive: dangerous", "", {"Auswahl_Gefahr"}, true},
        {"archive: a number", "004", {}, true},
    };
    int withHits = 0, withRiskHits = 0;
    for (const TSearchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSearchResult expected = SearchClearingEveryFile(c);
        const TSearchResult got = Search(c);
        EXPECT_EQ(got.Hits, expected.Hits);
        ASSERT_EQ(got.Rows.size(), expected.Rows.size());
        for (std::size_t n = 0; n < got.Rows.size(); ++n) EXPECT_EQ(got.Rows[n], expected.Rows[n]) << "hit " << n + 1;
        EXPECT_EQ(got.Messages, expected.Messages);
        if (expected.Hits > 0) ++withHits;
        const bool risk = !c.Filters.empty() && std::string(c.Filters[0]).find("efahr") != std::string::npos;
        if (risk && expected.Hits > 0) ++withRiskHits;
    }
    // The folder gives most searches something to find, the risk filters too.
    EXPECT_GE(withHits, 20);
    EXPECT_GE(withRiskHits, 2);
}

} // namespace
} // namespace record_search_pass_test
