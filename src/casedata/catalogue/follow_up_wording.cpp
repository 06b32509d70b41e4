// The wording of a later interview: it asks about the time since the last
// interview.  The next InitCatalogue restores the reference wording.
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_steps.h"
#include "casedata/model/run_state.h"

namespace {

// Topic numbers, used as the first subscript of the catalogue arrays. They have to agree with the
// order of topics there: kKA is the 8 whose name is replaced through TopicNames[8] below.
constexpr std::int32_t kB = 3, kS = 5, kY = 7, kKA = 8, kKH = 11, kP = 14, kI = 15, kE = 16, kA = 18;

// One row overrides parts of one item. Option0 reaches option 0 alone, so the item's other options
// keep their reference text. Because 0 means "unchanged", a row cannot take away all extra fields
// of an item.
struct FollowUpText {
    std::int32_t Topic, Item;
    const char* Question;       // nullptr: unchanged
    const char* Option0;        // nullptr: unchanged
    const char* FollowUp;       // nullptr: unchanged
    std::int32_t ExtraFields;   // 0: unchanged
};

const char* const kNotAtAll = "überhaupt nicht";
const char* const kYFollowUp12 = "Wie oft ungefähr in der angegebenen Zeitspanne? Wie lange? Warum?";
const char* const kYFollowUp34 = "Wie oft? Wie lange? Warum?";

// Each topic and item pair has one row. A second row for the same pair would split the two readers
// of this table: FollowUpExtraFieldCount stops at the first match, while in ApplyFollowUpWording
// the later row overwrites the earlier one.
const FollowUpText kTexts[] = {
    {kB, 11, nullptr, nullptr, "Welchen Beruf üben Sie jetzt aus?", 0},
    {kS, 1, "S01 Wieviel Bier trinken Sie in letzter Zeit?", kNotAtAll, nullptr, 1},
    {kS, 2, "S02 Wieviel Wein trinken Sie in letzter Zeit?", kNotAtAll, nullptr, 1},
    {kS, 3, "S03 Wieviel Spirituosen trinken Sie in letzter Zeit?", kNotAtAll, nullptr, 1},
    {kS, 4, "S04 Wie oft rauchen Sie in letzter Zeit?", kNotAtAll, nullptr, 1},
    {kS, 5, "S05 Wieviel Kaffee trinken Sie in letzter Zeit?", kNotAtAll, nullptr, 1},
    {kS, 6, "S06 Welche Medikamente nehmen Sie in letzter Zeit?", kNotAtAll, nullptr, 2},
    {kS, 7, "S07 Welche illegalen Drogen konsumieren Sie in letzter Zeit?", kNotAtAll, nullptr, 2},
    {kY, 1, "Y01 Wie oft haben Sie in letzter Zeit psychologische Beratung in Anspruch genommen?", kNotAtAll,
     kYFollowUp12, 3},
    {kY, 2,
     "Y02 Wie oft haben Sie in letzter Zeit ambulante Psychotherapie oder Psychiater in Anspruch genommen?",
     kNotAtAll, kYFollowUp12, 3},
    {kY, 3, "Y03 Wie oft haben Sie in letzter Zeit eine Tagesklinik in Anspruch genommen?", kNotAtAll,
     kYFollowUp34, 3},
    {kY, 4,
     "Y04 Wie oft haben Sie in letzter Zeit stationäre Therapie (Psychiatrie, Suchtklinik) in Anspruch "
     "genommen?",
     kNotAtAll, kYFollowUp34, 3},
    {kKA, 1, "KA01 Gibt es einen neuen Tatvorwurf (Anzeige/Anklage) gegen Sie?",
     "Es liegt keine neue Anklage gegen mich vor.", nullptr, 0},
    {kKA, 8, nullptr, nullptr, "Was möchten Sie zum Thema \"Heikle Situationen\" oder \"Neue Tatvorwürfe\" ergänzen?",
     0},
    {kKH, 2, "KH02 Sind nahe Verwandte von Ihnen (Großeltern, Eltern, Geschwister, Kinder) in Haft?", nullptr,
     nullptr, 0},
    {kP, 1, "P01 Wieviele Partnerschaften / Beziehungen / Affären hatten Sie in der letzten Zeit?", nullptr,
     nullptr, 0},
    {kE, 34, "E34 Wieviele Schwangerschaftsabbrüche hatten Sie (bzw. Ihre jeweilige Partnerin) in letzter Zeit?",
     nullptr, nullptr, 0},
    {kE, 35, "E35 War und verlief die Schwangerschaften geplant?", nullptr, "Wie verhielt es sich im einzelnen?",
     0},
    {kE, 37, "Die Geburt und das erste Lebensjahr empfanden / empfinden Sie...", nullptr,
     "Wie verhält / verhielt es sich im einzelnen?", 0},
    {kE, 47, "E47 Haben Sie Schwierigkeiten mit der Wahrnehmung Ihres Umgangs- oder Sorgerechts?", nullptr,
     nullptr, 0},
};

// Items that describe the life before the first interview and are not
// asked again.
const struct {
    // First and Last are both included, so {kB, 10, 10} stands for the single item 10 and {kI, 1,
    // 4} for four items.
    std::int32_t Topic, First, Last;
} kConstantItems[] = {{kB, 2, 7}, {kB, 10, 10}, {kKH, 5, 5}, {kI, 1, 4}, {kA, 1, 2}};

} // namespace

// Looks only at the table, not at ExtraFieldCounts, so the answer is the same before and after
// ApplyFollowUpWording. A result of 0 covers two cases: the item has no row, or its row leaves the
// count alone. Topic 5, item 6 gives 2; topic 8, item 1 gives 0.
std::int32_t zv::catalogue::FollowUpExtraFieldCount(std::int32_t topic, std::int32_t item)
{
    for (const FollowUpText& f : kTexts)
        if (f.Topic == topic && f.Item == item) return f.ExtraFields;
    return 0;
}

// Changes the shared catalogue arrays in place and keeps no copy of the old values, so it has to
// run after InitCatalogue, which would otherwise overwrite the new wording.
void ApplyFollowUpWording()
{
    MarkCatalogueChanged();

    // With the flag set, the selection of these items stays as it was; the new wording below is
    // applied in both modes.
    if (!FactCheckModeFlag)
        for (const auto& run : kConstantItems)
            for (std::int32_t i = run.First; i <= run.Last; ++i) ItemSelected[run.Topic][i] = 0;

    TopicNames[8] = "Neues Delikt";

    for (const FollowUpText& f : kTexts) {
        if (f.Question != nullptr) QuestionTexts[f.Topic][f.Item] = f.Question;
        if (f.Option0 != nullptr) OptionTexts[f.Topic][f.Item][0] = f.Option0;
        if (f.FollowUp != nullptr) FollowUpQuestions[f.Topic][f.Item] = f.FollowUp;
        if (f.ExtraFields != 0) ExtraFieldCounts[f.Topic][f.Item] = f.ExtraFields;
    }

    // The lifetime bounds ("since / until the age of", age at first use) no
    // longer apply.
    const Single unbounded = static_cast<Single>(MissingValue);
    // The fields cleared here start right after the follow-up count in kTexts: S01 to S05 have
    // count 1 and lose the bounds of fields 2 and 3, S06 and S07 have count 2 and lose those of 3
    // and 4, the Y items have count 3 and lose those of 4.
    for (std::int32_t i = 1; i <= 5; ++i)
        for (std::int32_t field = 2; field <= 3; ++field)
            ExtraMin[kS][i][field] = ExtraMax[kS][i][field] = unbounded;
    for (std::int32_t i = 6; i <= 7; ++i)
        for (std::int32_t field = 3; field <= 4; ++field)
            ExtraMin[kS][i][field] = ExtraMax[kS][i][field] = unbounded;
    for (std::int32_t i = 1; i <= 4; ++i) ExtraMin[kY][i][4] = ExtraMax[kY][i][4] = unbounded;
    // Unlike the items above, P01 keeps its field count, since its row has 0 there; only the
    // limits of field 1 are dropped.
    ExtraMin[kP][1][1] = ExtraMax[kP][1][1] = unbounded;
}
