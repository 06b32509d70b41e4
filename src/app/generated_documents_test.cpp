// The documents the program writes, over generated clients of both
// clienteles: every interview of ten clients is read, recomputed and
// compared as the windows do it, and its case protocol, evaluation protocol
// (with the option sets a therapist uses) and case profile are built.  No
// document may show the missing marker as a number, and the padded columns
// of every document line up whatever umlauts their labels hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "casewindow/case_profile.h"
#include "casewindow/case_protocol.h"
#include "casewindow/case_window.h"
#include "evaluation/anamnesis_table.h"
#include "evaluation/evaluation_model.h"
#include "evaluation/evaluation_protocol.h"
#include "casedata/catalogue/norm_tables.h"
#include "reference/t_msn.h"
#include "scoring/interview_comparison.h"
#include "scoring/score_tables.h"
#include "scoring/scoring_engine.h"
#include "scoring/t_value_classes.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;

bool& OffenderClientele()
{
    static bool on = true;
    return on;
}

void ApplyClientele() { CriminalityOptionFlag = OffenderClientele(); }

// The option sets of the evaluation window a protocol is written with.
struct TOptionSet {
    const char* Name;
    std::vector<const char*> Ticked;
    bool TValues;
};

const TOptionSet kOptionSets[] = {
    {"plain", {}, false},
    {"T-values, dimensions, base", {"CB_T_Werte", "RB_DIM", "CB_Diff"}, true},
    {"tableau, last", {"RB_Tab", "CB_Diff_last"}, false},
    {"comorbidity, self and other", {"RB_KOM", "CB_Diff_SBFB", "CB_T_Werte"}, true},
    {"sexuality", {"RB_SPO"}, false},
    {"offence", {"RB_MSI", "CB_Diff"}, false},
};

class GeneratedDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        PlaceAmbulantFlags[1] = true;
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        PlaceAmbulantFlags[2] = false;
        savedHooks = CatalogueServices();
        CatalogueServices().LoadUserOptions = &ApplyClientele;
        InstallReferenceValues();
        InstallScoringEngine();
        CaseWindowLinks().CompareAllInterviewsWithBaseline = &CompareAllInterviewsWithBaseline;
        CaseProtocolServices().ComputeTValues = [](const Befragung& r) -> const TNormRecord* {
            return &ComputeTValues(r);
        };
        EvaluationProtocolServices().OwnTValues = [](const Befragung& r, TNormRecord& own) {
            CopyNormRecord(own, ComputeTValues(r));
        };
    }
    void TearDown() override
    {
        CaseWindowLinks() = {};
        CaseProtocolServices() = {};
        EvaluationProtocolServices() = {};
        CatalogueServices() = savedHooks;
        OffenderClientele() = true;
        ClearAllCaseData();
        InitCatalogue();
    }

    // Every document of every interview of the generated clients, by a name
    // that says which document of which interview it is.
    std::map<std::string, std::string> WriteAllDocuments(bool offender, std::uint32_t seed)
    {
        OffenderClientele() = offender;
        InitCatalogue();
        casegen::Options options;
        options.Seed = seed;
        options.Interviews = 8;
        casegen::WriteClients(10, options);
        std::map<std::string, std::string> documents;
        for (int client = 1; client <= 10; ++client) {
            ClearAllCaseData();
            for (int k = 0; k < options.Interviews; ++k) {
                const std::string prefix = ClientPrefixOf(client);
                const fs::path file = FileOfInterview(prefix, k);
                if (file.empty()) continue;
                const std::string name = file.filename().string();
                EXPECT_TRUE(ReadInterviewFile(name, Interviews[k])) << name;
                ClientFilePrefix = prefix;
                CurrentInterviewIndex = k;
                OpenInterviewNumberText = Interviews[k].InterviewNumberText;
                Befragung& r = Interviews[k];
                EXPECT_TRUE(WriteCaseProtocol(name, r)) << name;
                documents[name + " case protocol"] =
                    zvtest::ReadWholeFile(folder / "Auswertungen" / CaseProtocolName(name, r));
                documents[name + " case profile"] = CaseProfileText(Interviews[0], r, k == 0, offender);
                // The plain protocol and, in turn, one of the option sets.
                for (const TOptionSet* chosen : {&kOptionSets[0], &kOptionSets[1 + (client + k) % 5]}) {
                    const TOptionSet& set = *chosen;
                    auto w = std::make_unique<TEvaluationWindow>();
                    for (const char* box : set.Ticked) w->SetChecked(box, true);
                    if (set.TValues) {
                        w->SelectedComparisonGroup = 1;
                        w->SelectedReferenceTimePoint = 1;
                    }
                    if (w->Checked("CB_Diff_last")) CompareWithPreviousInterview(r);
                    else if (w->Checked("CB_Diff_SBFB")) CompareSelfWithOtherRating(r);
                    else CompareAllInterviewsWithBaseline(r);
                    documents[name + " evaluation protocol, " + set.Name] =
                        DocumentText(EvaluationProtocolLines(*w, r));
                }
            }
        }
        return documents;
    }

    // The prefix of a generated client ("0007m"): its files tell the sex.
    std::string ClientPrefixOf(int client) const
    {
        std::string number = std::to_string(client);
        number.insert(0, 4 - number.size(), '0');
        for (const auto& entry : fs::directory_iterator(CurrentFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(number, 0) == 0 && name.size() > 5) return name.substr(0, 5);
        }
        number.erase(0, 1);
        for (const auto& entry : fs::directory_iterator(CurrentFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(number, 0) == 0 && name.size() > 4) return name.substr(0, 4);
        }
        return number;
    }

    zvtest::TempStartFolder folder;
    zvtest::ScriptedUi ui;
    CatalogueHooks savedHooks;
};

using zvtest::LinesOf;

// A padded column: the label ends in its first ":" or "$", blanks fill it to
// the column's width and the value follows (more than the two blanks a cell
// of a "$" table has).  Within a block of such lines,
// a value never starts left of the values of the same length around it (a
// label longer than the width pushes its value right, which is no fault).
struct TPaddedValue {
    std::string Block;        // the indentation and first character of the line
    std::size_t ValueColumn;  // in characters
    std::size_t ValueLength;  // in characters, up to the next blank or punctuation
};

std::optional<TPaddedValue> PaddedValueOf(const std::string& line)
{
    const std::size_t separator = line.find_first_of(":$");
    if (separator == std::string::npos) return std::nullopt;
    std::size_t start = separator + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    if (start - separator - 1 < 2 || start == line.size() || line[start] == '$' || line[start] == '-')
        return std::nullopt;
    // In a row of a "$" table two blanks are the cell's own: the one after
    // its "$" and the one of a number right-aligned in its width.  Such a
    // row lines up as a table, not as a padded column.
    if (line[separator] == '$' && start - separator - 1 == 2) return std::nullopt;
    std::size_t end = line.find_first_of(" ,;)", start);
    if (end == std::string::npos) end = line.size();
    const std::size_t indent = line.find_first_not_of(' ');
    return TPaddedValue{line.substr(0, indent + 1), CharacterCount(std::string_view(line).substr(0, start)),
                        CharacterCount(std::string_view(line).substr(start, end - start))};
}

std::vector<std::string> MisalignedLines(const std::string& text)
{
    std::vector<std::string> misaligned;
    std::vector<std::pair<std::string, TPaddedValue>> block;
    auto check = [&] {
        std::map<std::size_t, std::map<std::size_t, int>> columns;   // by value length: column -> lines
        for (const auto& [line, v] : block) ++columns[v.ValueLength][v.ValueColumn];
        for (const auto& [line, v] : block) {
            const auto& counts = columns[v.ValueLength];
            auto most = counts.begin();
            for (auto it = counts.begin(); it != counts.end(); ++it)
                if (it->second > most->second) most = it;
            if (v.ValueColumn < most->first) misaligned.push_back(line);
        }
        block.clear();
    };
    for (const std::string& line : LinesOf(text)) {
        const auto value = PaddedValueOf(line);
        if (!value || (!block.empty() && block.front().second.Block != value->Block)) check();
        if (value) block.emplace_back(line, *value);
    }
    check();
    return misaligned;
}

TEST_F(GeneratedDocuments, NoMissingMarkerAsANumberAndEveryPaddedColumnLinesUp)
{
    for (bool offender : {true, false}) {
        SCOPED_TRACE(offender ? "offender clientele" : "general clientele");
        const auto documents = WriteAllDocuments(offender, offender ? 53 : 54);
        ASSERT_GE(documents.size(), 80u * 4);
        int shown = 0;
        for (const auto& [name, text] : documents) {
            ASSERT_FALSE(text.empty()) << name;
            for (const std::string& line : LinesOf(text)) {
                if (line.find("56789") == std::string::npos) continue;
                if (++shown <= 40) ADD_FAILURE() << name << ": " << line;
                if (std::getenv("ZV_SHOW_ALL")) std::printf("@@ %s: %s\n", name.c_str(), line.c_str());
            }
        }
        EXPECT_EQ(shown, 0);

        int misaligned = 0, umlautLines = 0;
        for (const auto& [name, text] : documents) {
            for (const std::string& line : LinesOf(text))
                if (PaddedValueOf(line) && CharacterCount(line) != line.size()) ++umlautLines;
            for (const std::string& line : MisalignedLines(text))
                if (++misaligned <= 20) ADD_FAILURE() << name << ": misaligned: " << line;
        }
        EXPECT_EQ(misaligned, 0);
        EXPECT_GT(umlautLines, 0);   // the documents do hold padded labels with umlauts
    }
}

// A client with master data only, and one who answered three topics (H, S
// and G): no topic that rests on nothing entered has a value, neither in the
// anamnesis grid nor in the case protocol nor in the evaluation protocol.
// The answers the master data preset (F18, KH03, VF02, VF03) are the only
// others with a value.
TEST_F(GeneratedDocuments, TopicsNobodyAnsweredShowNoValue)
{
    const std::set<int> presetTopics = {2, 11, 21};
    for (const std::set<int>& answered : {std::set<int>{}, std::set<int>{1, 5, 6}}) {
        SCOPED_TRACE(answered.empty() ? "master data only" : "H, S and G answered");
        ClearAllCaseData();
        Befragung& r = Interviews[0];
        r.ClientNumber = "0101";
        r.ClientNumberLength = 4;
        r.ClientSex = "w";
        r.InterviewNumberText = "0";
        r.InterviewNumber = 0;
        r.TherapyForm = "e";
        r.Setting = "b";
        r.Delict = "g";
        r.TherapistSex = "m";
        r.AgeYears = 30;
        r.InterviewYear = 2024;
        r.InterviewMonth = 5;
        r.InterviewDay = 3;
        r.InterviewDate = "03.05.2024";
        r.Answers[21][2] = "1";
        r.ExtraFields[21][2][1] = "1";
        ApplyRecordDefaults(r);
        for (int t : answered)
            for (int i = 1; i <= TopicItemCounts[t]; ++i) {
                r.Answers[t][i] = "1";
                for (int k = 1; k <= 8; ++k)
                    if (!IsMissing(ExtraMin[t][i][k]) || !IsMissing(ExtraMax[t][i][k])) r.ExtraFields[t][i][k] = "2";
            }
        ClientFilePrefix = "0101w";
        CurrentInterviewIndex = 0;
        RecomputeInterviewScores(r);

        auto rests = [&](int t) { return answered.count(t) == 0 && presetTopics.count(t) == 0; };
        for (int t = 1; t <= 25; ++t)
            if (rests(t)) {
                EXPECT_EQ(r.ItemClassesSB[t][0][3], MissingValue) << TopicNames[t];
            }

        auto w = std::make_unique<TEvaluationWindow>();
        FillAnamnesisTable(*w, r);
        for (int row = 1; row < w->Tabelle_Anam.RowCount(); ++row)
            for (int t = 1; t <= 25; ++t)
                if (rests(t)) {
                    EXPECT_NE(w->Tabelle_Anam.Cell(0, row), TopicCodes[t]) << "grid row " << row;
                }

        const TDocumentLines caseProtocol = CaseProtocolLines(r);
        const std::vector<std::string> evaluation = EvaluationProtocolLines(*w, r);
        for (int t = 1; t <= 25; ++t) {
            if (!rests(t)) continue;
            SCOPED_TRACE(TopicNames[t]);
            const std::string label = "  * " + TopicNames[t] + ": ";
            int listed = 0;
            for (const std::string& line : caseProtocol) {
                if (line.rfind(label, 0) != 0) continue;
                ++listed;
                EXPECT_TRUE(line.find("keine Angaben") != std::string::npos) << line;
            }
            EXPECT_EQ(listed, 1);
            for (const std::string& line : evaluation)
                if (line.rfind(TopicNames[t] + " $ ", 0) == 0) {
                    EXPECT_EQ(line.rfind(TopicNames[t] + " $ k.A. $ ", 0), 0u) << line;
                }
        }
    }
}

} // namespace
