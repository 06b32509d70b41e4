// The prognosis indicators and the score source that name anamnesis items:
// they are copied from the item catalogue as it stands when the test
// catalogue is restored (right after the German catalogue was built).
#include "casedata/catalogue/prognosis_catalogue.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

#include "casedata/catalogue/catalogue.h"

namespace {

constexpr long kMsiTopic = 22;
constexpr long kNeedTopic = 19;          // W: items 2..25 name the areas of need
constexpr long kSelfHelpTopic = 20;      // VS: items 15..21 name self-help skills

// Sources of indicators 1..52 of scale 8: item key and component of its
// derived-variable label (component 0 is the item label itself).
struct LabelSource {
    const char* key;
    long component;
};

constexpr LabelSource kScale8Sources[] = {
    {"H01", 0},  {"H02", 0},  {"H10", 0},  {"H20", 0},  {"F02", 1},  {"F02", 2},  {"F06", 0},  {"F17", 0},
    {"F21", 0},  {"F22", 0},  {"B03", 0},  {"B09", 0},  {"Z11", 0},  {"Z14", 0},  {"S03", 0},  {"S06", 0},
    {"S06", 1},  {"S07", 1},  {"S08", 1},  {"G03", 0},  {"G10", 0},  {"Y05", 1},  {"Y06", 0},  {"KA02", 4},
    {"KA02", 5}, {"KA03", 2}, {"KA04", 0}, {"KA08", 0}, {"KV02", 0}, {"KV03", 0}, {"KV07", 1}, {"KV08", 0},
    {"KV08", 2}, {"KV08", 3}, {"KL11", 0}, {"KH02", 0}, {"KH09", 0}, {"M03", 0},  {"M08", 0},  {"P01", 0},
    {"P02", 0},  {"I02", 0},  {"I05", 0},  {"I11", 0},  {"E01", 0},  {"E44", 0},  {"R01", 0},  {"A07", 0},
    {"A08", 0},  {"W01", 0},  {"W12", 0},  {"W13", 0},
};
static_assert(std::size(kScale8Sources) == 52);

// The label of an item key and component; empty when the key names no item.
const std::string& SourceLabel(const LabelSource& source)
{
    static const std::string none;
    const std::string_view key = source.key;
    std::size_t digits = 0;
    while (digits < key.size() && !std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
    const std::string_view code = key.substr(0, digits);
    long item = 0;
    std::from_chars(key.data() + digits, key.data() + key.size(), item);
    for (long t = 1; t <= 30; ++t)
        if (TopicCodes[t] == code) return DerivedVariableLabels[t][item][source.component];
    return none;
}

// The prefix and the label without its key (everything up to the first
// blank) and without a leading "Handlungsbedarf: ", written into the target.
void AssignWithoutKey(std::string& target, std::string_view prefix, const std::string& label)
{
    const auto blank = label.find(' ');
    std::string_view text = blank == std::string::npos ? std::string_view() : std::string_view(label).substr(blank + 1);
    constexpr std::string_view need = "Handlungsbedarf: ";
    if (text.starts_with(need)) text.remove_prefix(need.size());
    target.assign(prefix).append(text);
}

// A copied text replaces the built one only where the catalogue has it.
void CopyIfPresent(std::string& target, const std::string& text)
{
    if (!text.empty()) target = text;
}

} // namespace

namespace zv::detail {

void CollectLentLabels(std::vector<const std::string*>& texts)
{
    texts.clear();
    for (long j = 0; j < 7; ++j) texts.push_back(&ItemLabels[kSelfHelpTopic][15 + j]);
    for (long j = 0; j < 24; ++j) texts.push_back(&ItemLabels[kNeedTopic][2 + j]);
    for (long j = 0; j < 52; ++j) texts.push_back(&SourceLabel(kScale8Sources[j]));
    texts.push_back(&TopicNames[kMsiTopic]);
}

void CopyLabelsFromItemCatalogue(TPrognosisScaleCatalogue& scales, TEvaluationLabels& labels)
{
    thread_local std::vector<const std::string*> texts;
    CollectLentLabels(texts);
    const std::string* const* text = texts.data();
    auto& ind = scales.IndicatorLabels;
    for (long j = 0; j < 7; ++j, ++text)
        if (!(*text)->empty()) AssignWithoutKey(ind[6][9 + j], "Mangelhafte ", **text);
    for (long j = 0; j < 24; ++j, ++text)
        if (!(*text)->empty()) AssignWithoutKey(ind[7][1 + j], "", **text);
    for (long j = 0; j < 52; ++j, ++text) ind[8][1 + j] = **text;
    CopyIfPresent(labels.ScoreSourceNames[5], **text);
}

} // namespace zv::detail
