#include "interview/item_view_support.h"

#include <string>

#include "casedata/catalogue.h"
#include "casedata/helpers.h"
#include "casedata/stammdaten.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"

namespace {

bool Bounded_(std::int32_t t, std::int32_t i, std::int32_t k)
{
    return !IsMissing(ExtraMin[t][i][k]) || !IsMissing(ExtraMax[t][i][k]);
}

std::int32_t CountFilled(const Bounded<std::string, 1, 8>& fields)
{
    std::int32_t n = 0;
    for (const std::string& s : fields)
        if (!s.empty()) ++n;
    return n;
}

// The colour of a class vector: menu colour without a value in component 0,
// else by the sign of the sum of the present components.
int MarkColor(const Bounded<std::int32_t, 0, 8>& classes)
{
    if (IsMissing(classes[0])) return ColorMenu;
    std::int64_t sum = 0;
    for (std::int32_t c : classes)
        if (!IsMissing(c)) sum += c;
    if (sum < 0) return ColorRed;
    if (sum > 0) return ColorGreen;
    return ColorYellow;
}

} // namespace

std::int32_t TopicLabelIndex(std::int32_t topic)
{
    if (topic >= 1 && topic <= 27) return topic;
    if (topic == 29) return 28;
    return 0;
}

std::string ShownSingleChoiceText()
{
    std::string answer;
    for (std::int32_t k = 0; k <= 9; ++k)
        if (AnamEingabe.Einfach[k].Checked) answer = std::string(1, static_cast<char>('0' + k));
    return answer;
}

std::string ShownMultipleChoiceText()
{
    std::string answer;
    for (std::int32_t k = 0; k <= 9; ++k)
        if (AnamEingabe.Mehrfach[k].Checked) answer += " " + std::string(1, static_cast<char>('0' + k));
    return answer;
}

void ShowTopicLabels()
{
    for (std::int32_t k = 1; k <= 28; ++k) {
        TLabelState& label = AnamEingabe.Thema[k];
        label.Caption = TopicCodes[k == 28 ? 29 : k];
        label.FontColor = ColorBlack;
    }
    for (std::int32_t k : {21, 22, 24, 25, 27, 28}) AnamEingabe.Thema[k].Visible = InspectionModeFlag;
}

void MarkTopicLabel(std::int32_t topic)
{
    const std::int32_t k = TopicLabelIndex(topic);
    if (k != 0) AnamEingabe.Thema[k].FontColor = ColorGreen;
}

void ReadShownAnswer(std::int32_t t, std::int32_t i)
{
    const TAnamEingabeState& f = AnamEingabe;
    InitCatalogue();
    std::string& answer = WorkingAnswers[t][i];
    auto& extras = WorkingExtraFields[t][i];
    answer.clear();
    for (std::string& s : extras) s.clear();
    if (!FollowUpQuestions[t][i].empty())
        for (std::int32_t k = 1; k <= 8; ++k) extras[k] = f.Zusatz[k].Text;

    const std::int32_t type = ItemTypes[t][i];
    switch (type) {
    case ItemTypeSingleChoice:
    case ItemTypeChoiceNumber:
        answer = ShownSingleChoiceText();
        break;
    case ItemTypeMultipleChoice:
        answer = ShownMultipleChoiceText();
        break;
    case ItemTypeNumber:
        if (!f.Antwort_offen.Text.empty()) answer = FormatNumber(2, ParseFloatOrMissing(f.Antwort_offen.Text));
        break;
    default:
        break;
    }

    if (type != ItemTypeOpen && ZeroFillsExtraFields[t][i]) {
        const std::string key = ItemKey(t, i);
        if (answer == "0") {
            for (std::int32_t k = 1; k <= 8; ++k)
                if (Bounded_(t, i, k)) extras[k] = "0";
            if (key == "B09" || key == "N05" || key == "E03" || key == "E09" || key == "E15" || key == "E21" ||
                key == "E27") {
                extras[1] = f.Zusatz[1].Text == "0" ? std::string() : f.Zusatz[1].Text;
                extras[2] = f.Zusatz[2].Text;
            }
        } else {
            if (type != ItemTypeNumber)
                for (std::int32_t k = 1; k <= 8; ++k)
                    if (Bounded_(t, i, k) && extras[k] == "0" && !(key == "KA04" && k == 2)) extras[k].clear();
            if (key == "P01" && extras[1] == "0") extras[1].clear();
        }
    }
    if (type == ItemTypeOpen) answer = std::to_string(CountFilled(extras));
}

void ReadShownFactCheck(std::int32_t t, std::int32_t i)
{
    const TAnamEingabeState& f = AnamEingabe;
    InitCatalogue();
    std::string& value = WorkingFactValues[t][i];
    auto& extras = WorkingFactExtraFields[t][i];
    value.clear();
    for (std::string& s : extras) s.clear();

    std::int32_t& rating = WorkingFactRatings[t][i];
    if (f.Fakt_ja.Checked) rating = 1;
    else if (f.Fakt_nein.Checked) rating = -1;
    else if (f.Fakt_unsicher.Checked) rating = 2;
    if (rating == 1) ReadShownAnswer(t, i);
    if (rating != 1 && rating != -1) return;

    if (!FollowUpQuestions[t][i].empty())
        for (std::int32_t k = 1; k <= ExtraFieldCounts[t][i] && k <= 8; ++k) extras[k] = f.Zusatz[k].Text;

    const std::int32_t type = ItemTypes[t][i];
    switch (type) {
    case ItemTypeSingleChoice:
    case ItemTypeChoiceNumber:
        value = ShownSingleChoiceText();
        break;
    case ItemTypeMultipleChoice:
        value = ShownMultipleChoiceText();
        break;
    case ItemTypeNumber:
        value = FormatNumber(2, ParseFloatOrMissing(f.Antwort_offen.Text));
        break;
    default:
        break;
    }

    if (type != ItemTypeOpen && ZeroFillsExtraFields[t][i]) {
        const std::string key = ItemKey(t, i);
        if (value == "0") {
            for (std::int32_t k = 1; k <= 8; ++k)
                if (Bounded_(t, i, k)) extras[k] = "0";
            if (key == "B09") {
                extras[1] = f.Zusatz[1].Text == "0" ? std::string() : f.Zusatz[1].Text;
                extras[2] = f.Zusatz[2].Text;
            }
        } else if (key == "P01" && extras[1] == "0") {
            extras[1].clear();
        }
    }
    if (type == ItemTypeOpen) value = std::to_string(CountFilled(extras));
}

void ShowBaselineMark(std::int32_t t, std::int32_t i)
{
    TMarkState& mark = AnamEingabe.Farbampel_0;
    if (!InspectionModeFlag) {
        mark.Visible = false;
        return;
    }
    mark.Color = ColorMenu;
    const Befragung& first = Interviews[0];
    const auto& sb = first.ItemClassesSB[t][i];
    const auto& facts = first.ItemClassesFacts[t][i];
    if (IsMissing(sb[0]) && IsMissing(facts[0])) return;
    mark.Color = MarkColor(FactCheckModeFlag ? facts : sb);
}

void RefreshItemMarks(std::int32_t t, std::int32_t i)
{
    TAnamEingabeState& f = AnamEingabe;
    if (!InspectionModeFlag || !ClientIsOpen()) {
        f.Farbampel.Visible = false;
        f.Farbampel_0.Visible = false;
        return;
    }
    const bool factMode = (FactCheckModeFlag || GlmRatingModeFlag) && t <= 19;
    if (CurrentInterviewNumberText == "0") {
        f.Farbampel_0.Visible = false;
    } else {
        f.Farbampel_0.Visible = true;
        ShowBaselineMark(t, i);
    }
    f.Farbampel.Visible = true;
    f.Farbampel.Color = ColorMenu;

    Befragung& record = OpenRecord();
    CallBuildItemHints(record);
    CallCopyAnswersToWorkingTable(record);
    if (factMode) ReadShownFactCheck(t, i);
    else ReadShownAnswer(t, i);

    WorkingItemClasses[t][i].Fill(MissingValue);
    WorkingItemClassesFacts[t][i].Fill(MissingValue);
    CallEvaluateWorkingItem(t, i);

    const auto& answerClasses = WorkingItemClasses[t][i];
    const auto& factClasses = WorkingItemClassesFacts[t][i];
    if (IsMissing(answerClasses[0]) && IsMissing(factClasses[0])) return;
    f.Farbampel.Color = MarkColor(factMode ? factClasses : answerClasses);
}
