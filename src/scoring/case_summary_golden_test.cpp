// The whole synopsis grid of one generated first interview with protocols
// and a therapy plan, read through the case service (so the summary runs as
// the last step of the recompute), against a listing kept beside the test.
// Set ZV_UPDATE_GOLDEN=1 to write the listing anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;

std::string Listing(const Befragung& r)
{
    std::ostringstream out;
    out << "overall " << r.SynopsisCodes[0][0] << "\n";
    for (int row = 1; row <= 20; ++row) {
        if (row == 14) continue;
        out << "row " << row << " \"" << SynopsisLabels[row][0] << "\" " << r.SynopsisCodes[row][0] << "%\n";
        for (int c = 1; c <= 30; ++c) {
            const double v = r.SynopsisValues[row][c];
            if (SynopsisLabels[row][c].empty() && v == MissingValueD && r.SynopsisTexts[row][c].empty()) continue;
            out << "  [" << row << "][" << c << "] \"" << SynopsisLabels[row][c] << "\" ";
            if (v == MissingValueD) out << "-";
            else out << FormatNumber(4, v);
            out << " \"" << r.SynopsisTexts[row][c] << "\" missing=" << int{r.SynopsisFlags[1][row][c]}
                << " verified=" << int{r.SynopsisFlags[2][row][c]} << " " << r.SynopsisCodes[row][c] << "\n";
        }
    }
    return out.str();
}

TEST(CaseSummaryGolden, FullFirstInterviewWithProtocolsAndPlan)
{
    zvtest::ScriptedUi ui;
    zvtest::TempStartFolder start;
    CurrentFolder = start.Path();
    Places[1] = "meine Praxis";
    PlaceCodes[1] = "p";
    PlaceAmbulantFlags[1] = true;
    Places[2] = "meine Station";
    PlaceCodes[2] = "s";
    InstallAnamnesisEvaluation();
    InstallCaseSummaryTexts();
    InstallAppointmentProtocolFigures();
    InitCatalogue();
    // A fresh slot: the clearing keeps the prognosis indicators that an
    // earlier test derived, and this test derives none.
    CopyInterviewRecord(Interviews[0], *std::make_unique<Befragung>());
    casegen::Options options;
    options.Seed = 11;
    options.Interviews = 1;
    options.AllAnswered = true;
    options.ProtocolEntries = 30;
    options.PlanRows = 6;
    const std::string name = casegen::WriteClient(1, options);
    OpenInterviewNumberText = "0";   // the first interview is the open one
    CurrentInterviewIndex = 0;
    ASSERT_TRUE(ReadInterviewFile(name, Interviews[0]));
    const std::string listing = Listing(Interviews[0]);

    const fs::path golden = zvtest::SourceDir() / "src/scoring/testdata/case_summary.golden";
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << listing;
    EXPECT_EQ(listing, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;

    ScoringServices().BuildCaseSummaryTexts = nullptr;
    ScoringServices().EvaluateAnamnesisItems = nullptr;
    RelapseHintSource() = nullptr;
    ProtocolFigureSource() = nullptr;
    CurrentInterviewIndex = MissingValue;
    ClearAllCaseData();
    MarkCatalogueChanged();
    InitCatalogue();
}

} // namespace
