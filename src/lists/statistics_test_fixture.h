// Fixture of the statistics' tests: the lists fixture with the options of a
// small practice (an ambulant and a stationary place, the criminality
// option), the anamnesis evaluation behind the item readers, and helpers
// that write interviews with answers and appointment protocols.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "lists/lists_test_fixture.h"
#include "lists/statistics_collector.h"
#include "lists/statistics_documents.h"
#include "lists/statistics_reading.h"
#include "lists/statistics_run.h"
#include "lists/statistics_state.h"
#include "scoring/anamnesis_evaluation.h"

namespace statisticstest {

namespace fs = std::filesystem;

// Topics of the items the rows read.
constexpr int KA = 8, KH = 11, KE = 12, VF = 21, T = 24, N = 25, FS = 29;

// One answer: the client's answer, and the therapist's checked value when
// given (rated inconsistent, so that it stands as given).
struct TAnswer {
    int Topic;
    int Item;
    std::string Answer;
    std::string Fact = {};
    std::map<int, std::string> Extras = {};
    std::map<int, std::string> FactExtras = {};
};

// One protocol entry by its columns.
using TEntry = std::map<int, std::string>;

// A usual attended single appointment at the ambulant place.
inline TEntry Session(const std::string& date, std::map<int, std::string> changes = {})
{
    TEntry e = {{1, date}, {2, "b"}, {3, "Praxis Mitte"}, {4, "e"}, {5, "1"}, {6, "1"},
                {8, "1"},  {9, "0"}, {26, "2"}};
    for (auto& [column, value] : changes) e[column] = value;
    return e;
}

class StatisticsTest : public liststest::ListsTest {
protected:
    StatisticsTest()
    {
        savedScoring = ScoringServices();
        InstallAnamnesisEvaluation();
        UseOptions(true);
        ResetCaseStatisticsResults();
        ClearCaseIncludedFlags();
        MissingDataCount = 0;
        MissingCheckCount = 0;
    }
    ~StatisticsTest() override
    {
        ScoringServices() = savedScoring;
        StatisticsItemByItemReading = false;
        PlannerClientListModeFlag = false;
        ClearClientListTable();
        MarkCatalogueChanged();
    }

    // The options file of the practice, and the catalogue built from it.
    void UseOptions(bool criminality)
    {
        folder.WriteFile("Essential/useropt.zv",
                         std::string("ZELVARION Optionale Einstellungen\r\n\r\n002: ") + (criminality ? "1" : "0") +
                             "\r\n005: Nordland\r\n006: Praxis Mitte\r\n007: p\r\n008: 1\r\n009: Klinik Nord\r\n"
                             "010: s\r\n011: 0\r\n051: Einzeltherapie\r\n052: Gruppe G\r\n053: Gruppe A\r\n"
                             "054: Familientherapie\r\n055: Sonstige\r\n056: Gewaltdelikte\r\n"
                             "057: Sexualdelikte\r\n058: Eigentumsdelikte\r\n");
        MarkCatalogueChanged();
        InitCatalogue();
    }

    // An interview file with answers and, for a first interview, protocols.
    static liststest::TFile Interview(const std::string& name, const std::string& date,
                                      std::vector<TAnswer> answers = {}, std::vector<TEntry> entries = {},
                                      const std::string& delict = "g")
    {
        liststest::TFile file;
        file.Name = name;
        file.Date = date;
        file.Fill = [answers = std::move(answers), entries = std::move(entries), delict](Befragung& r) {
            r.Delict = delict;
            for (const TAnswer& a : answers) {
                r.Answers[a.Topic][a.Item] = a.Answer;
                for (const auto& [k, v] : a.Extras) r.ExtraFields[a.Topic][a.Item][k] = v;
                if (!a.Fact.empty() || !a.FactExtras.empty()) {
                    r.FactValues[a.Topic][a.Item] = a.Fact;
                    r.FactRatings[a.Topic][a.Item] = -1;
                }
                for (const auto& [k, v] : a.FactExtras) r.FactExtraFields[a.Topic][a.Item][k] = v;
            }
            AppointmentProtocolCount = static_cast<std::int32_t>(entries.size());
            for (std::size_t e = 0; e < entries.size(); ++e) {
                const int n = static_cast<int>(e) + 1;
                AppointmentProtocols[0][n] = std::to_string(n);
                for (const auto& [column, value] : entries[e]) AppointmentProtocols[column][n] = value;
            }
        };
        return file;
    }

    // One "Auswerten" without the window: the column runs.
    void Run(bool all, bool active = false, bool year = false, std::int32_t referenceYear = 2026)
    {
        RunStatisticsColumns({all, active, year, referenceYear});
    }
    // The count and missing count of a row after the last collector call.
    static std::pair<std::int32_t, std::int32_t> Row(int r)
    {
        return {CaseStatisticsCounts[r], CaseStatisticsMissing[r]};
    }
    static const TListLines& Errors() { return StatisticsDocumentLines(TStatisticsDocument::ErrorProtocol); }
    static const TListLines& Appointments()
    {
        return StatisticsDocumentLines(TStatisticsDocument::AppointmentList);
    }
    static const TListLines& ClientList() { return StatisticsDocumentLines(TStatisticsDocument::ClientList); }
    // The error-protocol lines that begin with the text.
    static std::vector<std::string> ErrorsOf(const std::string& start)
    {
        std::vector<std::string> lines;
        for (const std::string& line : Errors())
            if (line.rfind(start, 0) == 0) lines.push_back(line);
        return lines;
    }

    ScoringHooks savedScoring;
};

} // namespace statisticstest
