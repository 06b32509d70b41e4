#include "documentation/synopsis_longitudinal.h"

#include <algorithm>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "documentation/synopsis_views.h"
#include "documentation/synopsis_window.h"
#include "evaluation/evaluation_explanations.h"

namespace {

constexpr int LastCriterionTopic = 24;
constexpr int TopicCounts = 2, TopicMoney = 6, TopicTherapies = 7;
constexpr int TopicCourse = 21, TopicEnding = 24;

// The two criteria followed by a detail row.
bool HasDetailRow(int t, int i) { return (t == TopicCourse && i == 16) || (t == TopicEnding && i == 7); }

template <class Visit>
void ForEachCriterion(Visit visit)
{
    for (int t = 1; t <= LastCriterionTopic; ++t)
        for (int i = 1; i <= TopicItemCounts[t] && i <= 60; ++i)
            if (SynopsisItem[t][i]) visit(t, i);
}

// Empties the working answers and fact-check data of every criterion, so
// that a column shows nothing of the interview read before it.
void ClearCriteria()
{
    for (int t = 1; t <= LastCriterionTopic; ++t)
        for (int i = 1; i <= 60; ++i)
            if (SynopsisItem[t][i]) ClearWorkingItemAnswers(t, i);
}

// The flagged items of topics 1..last, the ones LoadFlaggedItemsOfInterview
// copies for an interview of that therapy form.
const TItemBytes& FlaggedUpTo(int last)
{
    static TItemBytes marks{};
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i) marks[t][i] = t <= last ? SynopsisItem[t][i] : Byte{0};
    return marks;
}

// A value of a criterion from one source (the fact-checked or the client's
// answer with its supplements).
std::string FacetValue(int t, int i, const std::string& value, const Bounded<std::string, 1, 8>& supplements)
{
    if (value.empty() || ItemTypes[t][i] == ItemTypeOpen) return {};
    const std::string base = SynopsisAnswerText(t, i, value, supplements, 0.0);
    if (base.empty()) return {};
    std::string text = base;
    if (t == TopicCounts && base != OptionTexts[t][i][0] && base != OptionTexts[t][i][4]) {
        const int count = std::clamp<std::int32_t>(ExtraFieldCounts[t][i], 0, 8);
        for (int k = 1; k <= count; ++k) {
            const bool bounded = !IsMissing(ExtraMin[t][i][k]) || !IsMissing(ExtraMax[t][i][k]);
            if (bounded && !supplements[k].empty()) text += ": " + supplements[k] + "x";
        }
    }
    if (t == TopicTherapies && !supplements[2].empty() && base != OptionTexts[t][i][0])
        text += ": " + supplements[2] + (supplements[2] == "1" ? " Jahr" : " Jahre");
    return text;
}

// Columns 1 .. InterviewCount + 1, one interview each; the number of
// criterion cells that count as filled.
long FillInterviewColumns(TGridModel& grid)
{
    // The view reads the client's files and writes none: one listing of the
    // folder serves every lookup.
    const CaseFolderSnapshot snapshot(CurrentFolder);
    long filled = 0;
    std::int32_t followUps = 0;
    for (std::int32_t k = 0; k <= InterviewCount; ++k) {
        ClearCriteria();
        const auto file = FileOfInterview(ClientFilePrefix, k);
        if (file.empty()) {
            grid.SetCell(k + 1, 0, k == 0 ? std::string("Erstbefragung fehlt") : std::to_string(k) + ". Nachbefragung fehlt");
            continue;
        }
        LoadSynopsisItemsOfInterview(file.filename().string(), k);
        if (k > 0 && CurrentTherapyForm == "n") ++followUps;
        grid.SetCell(k + 1, 0, LongitudinalColumnHeader(k, followUps));
        filled += FormatSynopsisFacet(grid, k + 1);
    }
    return filled;
}

} // namespace

bool LoadSynopsisItemsOfInterview(const std::string& fileName, std::int32_t slot)
{
    // The criteria not read below stay empty: the working data are cleared
    // before the header, which the header reader itself no longer does.
    if (TInterviewSlots::InRange(slot) && Interviews[slot].Loaded) {
        ClearCurrentCaseData();
        if (!ReadCaseHeader(fileName)) return false;
        return LoadFlaggedItemsOfInterview(fileName, slot);
    }
    // One opening for the header and every flagged item, in the order the
    // header reader and the item reader would take them.
    CaseTextFile file;
    if (!OpenCaseFile(fileName, file)) {
        ClearCurrentCaseData();
        NotACaseFileFlag = true;
        ClearMarkedItems(FlaggedUpTo(LastCriterionTopic));
        return false;
    }
    ClearCurrentCaseData();
    ReadCaseHeaderFromText(fileName, file);
    InitCatalogue();
    ReadMarkedItemsFromText(file, FlaggedUpTo(CurrentTherapyForm == "z" ? TopicEnding : TopicCourse));
    return true;
}

std::string LongitudinalColumnHeader(std::int32_t k, std::int32_t followUpNumber)
{
    const std::string parts =
        CurrentTherapyForm + CurrentSetting + CurrentPlaceCode + " vom " + CurrentInterviewDate;
    if (k == 0) return "Erstbefragung: " + parts;
    if (CurrentTherapyForm == "z") return "Beendigung: " + parts;
    if (CurrentTherapyForm == "n") return std::to_string(followUpNumber) + ". Katamnese: " + parts;
    return std::to_string(k) + ". Zwischenbilanz: " + parts;
}

std::int32_t FormatSynopsisFacet(TGridModel& grid, std::int32_t c)
{
    const bool termination = CurrentTherapyForm == "z";
    int row = 0;
    std::int32_t filled = 0;
    ForEachCriterion([&](int t, int i) {
        ++row;
        std::string text = FacetValue(t, i, WorkingFactValues[t][i], WorkingFactExtraFields[t][i]);
        if (text.empty()) text = FacetValue(t, i, WorkingAnswers[t][i], WorkingExtraFields[t][i]);
        if (t == TopicMoney && !text.empty()) text += " Euro";
        if (!text.empty() || (t == TopicEnding && !termination)) ++filled;
        grid.SetCell(c, row, std::move(text));
        if (HasDetailRow(t, i)) {
            ++row;
            const std::string& checked = WorkingFactExtraFields[t][i][1];
            grid.SetCell(c, row, checked.empty() ? WorkingExtraFields[t][i][1] : checked);
        }
    });
    return filled;
}

void FillLongitudinalView(const Befragung& open, TGridModel& grid)
{
    SynopsisViewName = "Vergleich_Katamnese";
    StartSynopsisGrid(grid, InterviewCount + 2);
    grid.SetCell(0, 0, "Kriterium");
    grid.SetCell(1, 0, "Erstbefragung: ");
    ForEachCriterion([&](int t, int i) {
        const char* title = t == TopicCourse ? "Rückfälligkeit im Abschnitt"
                            : t == TopicEnding ? "Rückfälligkeit in Therapie insg."
                                               : nullptr;
        grid.SetCell(0, AddSynopsisRow(grid), title ? std::string(title) : ItemLabelWithoutKey(ItemLabels[t][i]));
        if (HasDetailRow(t, i)) grid.SetCell(0, AddSynopsisRow(grid), " > " + FollowUpQuestions[t][i]);
    });

    const long filled = FillInterviewColumns(grid);
    const long rows = grid.RowCount() - 1;
    const long divisor = (static_cast<long>(InterviewCount) + 1) * (rows - 1);
    if (divisor > 0) SynopsisCompletenessPercent = SynopsisPercent(filled, divisor);

    // The rest of the program takes the header and the working tables for
    // those of the open interview.
    LoadRecordIntoCurrentCase(open);
    CopyAnswersToWorkingTable(open);
}
