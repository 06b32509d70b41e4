// Shared fixture of the exchange tests: scripted messages, a fixed date, a
// fresh start folder whose "Aktuell" is the case folder, two places of
// treatment ("p" ambulant, "s" stationary), the scoring engine in the
// recompute, cleared case data and the export dialog as designed.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "exchange/export_dialog.h"
#include "platform/codepage.h"
#include "scoring/scoring_engine.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace exchangetest {

namespace fs = std::filesystem;

// The fields of a CSV line as the tables write them (quoted fields with
// their quotes taken off and doubled quotes made single).
inline std::vector<std::string> SplitCsv(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The lines of a file (CR LF taken off), decoded from code page 1252.
inline std::vector<std::string> LinesOf(const fs::path& file)
{
    const std::string bytes = zvtest::ReadWholeFile(file);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(zv::Cp1252ToUtf8(bytes.substr(start)));
            break;
        }
        lines.push_back(zv::Cp1252ToUtf8(bytes.substr(start, end - start)));
        start = end + 2;
    }
    return lines;
}

class ExchangeTest : public ::testing::Test {
protected:
    ExchangeTest()
    {
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        ArchiveModeFlag = false;
        for (int k = 1; k <= 15; ++k) {
            Places[k].clear();
            PlaceCodes[k].clear();
            PlaceAmbulantFlags[k] = true;
        }
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        PlaceAmbulantFlags[2] = false;
        InstallScoringEngine();
        InitCatalogue();
        ClearAllCaseData();
        ResetExportDialogModel();
        FillAll(ExportTopicChoice, Byte{0});
        ExportRelapseFlag = false;
        ReloadClientFlag = true;
    }
    ~ExchangeTest() override
    {
        ClearAllCaseData();
        ResetExportDialogModel();
        ArchiveModeFlag = false;
        CurrentFolder.clear();
        StartFolder.clear();
    }

    // Generates a client of `interviews` interviews (numbered 0 ..) with the
    // generator's seed; `change` may alter each record before it is
    // written again (its FileName included: the generated file is then
    // replaced by the one of the new name).  Returns the file names.
    std::vector<std::string> Client(int number, int interviews, std::uint32_t seed = 5,
                                    const std::function<void(Befragung&)>& change = {})
    {
        casegen::Options options;
        options.Seed = seed;
        options.Interviews = interviews;
        options.ProtocolEntries = 6;
        options.PlanRows = 2;
        casegen::WriteClient(number, options);
        std::vector<std::string> names;
        for (int k = 0; k < interviews; ++k) {
            Befragung& r = Interviews[k];
            if (change) {
                const std::string before = r.FileName;
                change(r);
                BuildRecordHeaderLines(r);
                EXPECT_TRUE(WriteInterviewFile(r)) << r.FileName;
                if (r.FileName != before) fs::remove(CurrentFolder / before);
            }
            names.push_back(r.FileName);
        }
        ClearAllCaseData();
        ReloadClientFlag = true;
        return names;
    }

    static TFormModel& Dialog() { return DatenexportModel().Controls; }
    static void Tick(std::initializer_list<const char*> names)
    {
        for (const char* name : names) Dialog().SetChecked(name, true);
    }
    static void Range(const std::string& low, const std::string& high)
    {
        Dialog()["Befr_min_str"].Text = low;
        Dialog()["Befr_max_str"].Text = high;
    }

    fs::path Export(const std::string& name) const { return folder / ("Export/" + name); }

    zvtest::ScriptedUi ui;
    zvtest::FixedClock clock{2024, 5, 15};
    zvtest::TempStartFolder folder;
};

} // namespace exchangetest
