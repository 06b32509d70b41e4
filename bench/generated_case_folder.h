// A start folder of generated clients for the benchmarks of the case lists,
// the statistics and the planner: 667 clients of three interviews each from
// tools/casegen in "Aktuell", with an ambulant and a stationary place, the
// scoring engine installed and every message and progress call silenced.
// The folder is made once per program and removed at its end.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "casedata/casefile/case_folder.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "platform/ui_services.h"
#include "run_folder.h"
#include "scoring/prognosis_evaluation.h"
#include "scoring/scoring_engine.h"

namespace benchfolder {

inline constexpr int kClients = 667;

// Messages go nowhere; every question is answered "yes".
class QuietUi final : public zv::ForwardingUiServices {
public:
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&, zv::TAnswer) override { return true; }
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}
};

class GeneratedCaseFolder {
public:
    GeneratedCaseFolder(const std::string& name, bool criminality)
    {
        start = MakeRunFolder(name);
        std::filesystem::create_directories(start / "Aktuell");
        StartFolder = start;
        CurrentFolder = start / "Aktuell";
        CriminalityOptionFlag = criminality;
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        InstallScoringEngine();
        InstallPrognosisEvaluation();
        InitCatalogue();
        casegen::Options options;
        options.Seed = 5;
        options.Interviews = 3;
        casegen::WriteClients(kClients, options);
        ClearAllCaseData();
        FolderCaseFileCount = CountInterviewFiles();
    }
    ~GeneratedCaseFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(start, ec);
    }
    GeneratedCaseFolder(const GeneratedCaseFolder&) = delete;
    GeneratedCaseFolder& operator=(const GeneratedCaseFolder&) = delete;

private:
    std::filesystem::path start;
    QuietUi ui;
};

// The bytes of every case file of the working folder (the floor the runs
// over the folder build on).
inline std::size_t ReadEveryCaseFile()
{
    std::size_t bytes = 0;
    for (const auto& path : FindCaseFiles("*.ani")) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        bytes += out.str().size();
    }
    return bytes;
}

} // namespace benchfolder
