/*
 * Turns the compact item definitions into the wide tables of a TItemCatalogue. BuildItemCatalogue
 * clears the tables, lets DefineItem expand each definition, then applies the item lists, the
 * short-form selection and the Good-Lives definition, which overwrite parts of what came before,
 * so the order of the steps matters. Small parsers read the notations inside the definitions:
 * ranges, extra fields, component labels and scoring keys. What depends on the client's case is
 * collected in the BuildResult for later. A malformed definition mostly ends in abort, since the
 * item tables are program data and not user input.
 */
#include "casedata/catalogue/catalogue_build.h"

#include <cctype>
#include <cstdlib>
#include <span>

#include "casedata/catalogue/catalogue_data/item_def.h"
#include "casedata/catalogue/catalogue_data/item_flags.h"
#include "casedata/model/run_state.h"

namespace zv::catalogue {

namespace {

struct TopicRow {
    const char* Name;
    const char* Code;
    // Items 1 to Count belong to the topic; the short-form selection by flags looks no further
    // than this.
    std::int32_t Count;
};

// Index 0 names the whole anamnesis (its 20 "items" are the statistics rows).
const TopicRow kTopics[31] = {
    {"Anamnese insgesamt", "SUM", 20},
    {"Herkunftsfamilie und Kindheit", "H", 20},
    {"Freunde und soziales Umfeld", "F", 22},
    {"Ausbildung und Beruf", "B", 14},
    {"Freizeitaktivitäten", "Z", 14},
    {"Genuß- und Suchtmittelkonsum", "S", 9},
    {"Geld und Finanzen", "G", 12},
    {"Inanspruchnahme psych. Unterstützung", "Y", 7},
    {"Anlaßdelikt", "KA", 8},
    {"Vorstrafen", "KV", 20},
    {"Lebenssituation zur Tatzeit", "KL", 18},
    {"Freiheitsentzug", "KH", 11},
    {"Entlassungssituation", "KE", 6},
    {"Behandlungsmotivation", "M", 8},
    {"Partnerschaft", "P", 20},
    {"Intimität", "I", 14},
    {"Elternschaft und Kinder", "E", 49},
    {"Lebenssinn, Spiritualität, Religion", "R", 8},
    {"Auslandserfahrungen, Migration", "A", 8},
    {"Wünsche, Ziele und Handlungsbedarf", "W", 31},
    {"Behandlungsverlauf (Klientensicht)", "VS", 22},
    {"Behandlungsverlauf (Therapeutensicht)", "VF", 47},
    {"Sexualdelinquenz (MSI)", "MSI", 8},
    {"Übergangsmanagement", "U", 31},
    {"Therapiebeendigung", "T", 10},
    {"Katamnese (Nachbefragung)", "N", 20},
    {"Therapeutischer Lebenslauf", "L", 36},
    {"Validierungstests (Übernahme aus Dorak)", "X", 39},
    {"Fehlercheck: Quellen", "FC", 1},
    {"Angaben zum Fall", "FS", 10},
    {"", "", 0},
};

using TopicItems = std::span<const ItemDef> (*)();
// Indexed by topic - 1, so the order must follow kTopics. The last entry is null because topic 30
// has no items; the loop that calls these functions stops at topic 29.
const TopicItems kTopicItems[30] = {
    TopicItemsH,  TopicItemsF,  TopicItemsB,   TopicItemsZ,  TopicItemsS,  TopicItemsG,
    TopicItemsY,  TopicItemsKA, TopicItemsKV,  TopicItemsKL, TopicItemsKH, TopicItemsKE,
    TopicItemsM,  TopicItemsP,  TopicItemsI,   TopicItemsE,  TopicItemsR,  TopicItemsA,
    TopicItemsW,  TopicItemsVS, TopicItemsVF,  TopicItemsMSI, TopicItemsU, TopicItemsT,
    TopicItemsN,  TopicItemsL,  TopicItemsX,   TopicItemsFC, TopicItemsFS, nullptr,
};

// Keeps empty parts, because callers number the parts by their place: "a||b" gives three parts
// with an empty second one, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Removes blanks at both ends but no tabs or line ends; a text of blanks alone becomes empty.
std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

struct Range {
    BoundExpr Min, Max;
};

// Reads "min..max", where each end is an expression for ParseBound: "0..age" gives the constant 0
// and one times the age. A text without ".." leaves both ends as default bounds, the same result
// as "*".
Range ParseRange(const std::string& text)
{
    Range r;
    const auto dots = text.find("..");
    if (dots == std::string::npos) return r;
    r.Min = ParseBound(Trim(text.substr(0, dots)));
    r.Max = ParseBound(Trim(text.substr(dots + 2)));
    return r;
}

// Field 0 is the item's own answer, 1 to 8 are its extra fields.
void SetBound(TItemCatalogue& c, BuildResult& result, std::int32_t t, std::int32_t i, std::int32_t field,
              bool isMax, const BoundExpr& e)
{
    // Age and year are not known while the catalogue is built, so a bound such as "age+5" is
    // stored as 5 for now.
    const Single value = e.Unbounded ? static_cast<Single>(MissingValue) : e.Evaluate(0, 0);
    if (field == 0)
        (isMax ? c.OpenMax : c.OpenMin)[t][i] = value;
    else
        (isMax ? c.ExtraMax : c.ExtraMin)[t][i][field] = value;
    // Remembers the whole expression with its place, so that the bound can be computed again for a
    // particular case.
    if (e.DependsOnCase()) result.CaseBounds.push_back({t, i, field, isMax, e});
}

// Writes sign and cut-off together, as one is meaningless without the other. A second call for the
// same area and component replaces the first, which is how explicit keys override the polarity
// rule.
void SetKeyArea(TItemCatalogue& c, std::int32_t t, std::int32_t i, std::int32_t comp, const std::string& area,
                std::int32_t sign, double cutoff)
{
    if (area == "D1") {
        c.DeficitArea1Signs[t][i][comp] = sign;
        c.DeficitArea1Weights[t][i][comp] = cutoff;
    } else if (area == "R") {
        c.ResourceAreaSigns[t][i][comp] = sign;
        c.ResourceAreaWeights[t][i][comp] = cutoff;
    } else if (area == "N") {
        c.FourthAreaSigns[t][i][comp] = sign;
        c.FourthAreaWeights[t][i][comp] = cutoff;
    } else if (area == "D2") {
        c.DeficitArea2Signs[t][i][comp] = sign;
        c.DeficitArea2Weights[t][i][comp] = cutoff;
    } else {
        std::abort();   // a typing error in an item table
    }
}

// The keys of the rule for the item's response type (see item_def.h).
void ApplyPolarityRule(TItemCatalogue& c, std::int32_t t, std::int32_t i, const ItemDef& d)
{
    // Polarity 0 means that the item has no automatic keys.
    if (d.pol == 0) return;
    // Options may have gaps: lo and hi are the lowest and highest digits offered, while offered
    // and sum count and add up just those with a text.
    std::int32_t lo = -1, hi = -1, offered = 0, sum = 0;
    for (std::int32_t k = 0; k <= 9; ++k) {
        if (d.options[k] == nullptr || d.options[k][0] == '\0') continue;
        if (lo < 0) lo = k;
        hi = k;
        ++offered;
        sum += k;
    }
    if (lo < 0) return;
    // The cut-off is the middle of the values the answer can reach. Options 0 to 3 give 1.5 for a
    // single choice. For multiple choice, counting the ticks gives 4 / 2 = 2, and the sum of ranks
    // gives 6 / 2 = 3; maximum and mean stay on the option scale and keep 1.5.
    double middle = (lo + hi) / 2.0;
    if (d.type == GM) {
        switch (d.gmScaling) {
        case GmScalingCount: middle = offered / 2.0; break;
        case GmScalingRankSum: middle = sum / 2.0; break;
        case GmScalingMaximum:
        case GmScalingMean: break;
        // A multiple-choice item without one of these scalings yields no number to compare, so it
        // gets no keys.
        default: return;
        }
    } else if (d.type != GE && d.type != GExDN) {
        return;
    }
    // Both areas share one cut-off but look to opposite sides of it. With positive polarity and
    // 1.5, answer 1 counts for D1 and answer 2 for R. With options 0 to 4 the middle is 2, and
    // answer 2 counts for neither.
    if (d.pol > 0) {
        SetKeyArea(c, t, i, 0, "D1", -1, middle);
        SetKeyArea(c, t, i, 0, "R", +1, middle);
    } else {
        SetKeyArea(c, t, i, 0, "D1", +1, middle);
        SetKeyArea(c, t, i, 0, "R", -1, middle);
    }
}

// Expects tables fresh from ResetCatalogue: bounds, extra-field texts, component labels and
// captions are written just where the definition has them, and otherwise keep their reset values.
// The text members must not be null, apart from the options, which are tested for it.
void DefineItem(TItemCatalogue& c, BuildResult& result, std::int32_t t, const ItemDef& d)
{
    const std::int32_t i = d.item;
    if (i < 1 || i > 60) std::abort();
    c.ItemLabels[t][i] = d.label;
    // An item without a question of its own is asked by its label.
    c.QuestionTexts[t][i] = d.question[0] != '\0' ? d.question : d.label;
    c.ItemTypes[t][i] = d.type;
    c.ItemHintTexts[t][i] = d.hint;
    if (d.type == GM && d.hint[0] == '\0') c.ItemHintTexts[t][i] = "[Mehrfachantworten möglich]";
    for (std::int32_t k = 0; k <= 9; ++k) c.OptionTexts[t][i][k] = d.options[k] != nullptr ? d.options[k] : "";
    c.FollowUpQuestions[t][i] = d.followUp;
    // The number of fields shown comes from the definition itself and not from the captions listed
    // in extras, so the two can differ.
    c.ExtraFieldCounts[t][i] = d.extraCount;
    c.GmScaling[t][i] = d.type == GM ? d.gmScaling : 0;

    if (d.range[0] != '\0') {
        const Range r = ParseRange(d.range);
        SetBound(c, result, t, i, 0, false, r.Min);
        SetBound(c, result, t, i, 0, true, r.Max);
    }
    // Fields are separated by '|', each written as caption~min..max#preset with the last two parts
    // optional. "Dauer~0..99#5" gives the caption "Dauer", the bounds 0 and 99 and the preset "5".
    // Parts beyond the eighth are ignored.
    if (d.extras[0] != '\0') {
        const auto fields = Split(d.extras, '|');
        for (std::size_t f = 0; f < fields.size() && f < 8; ++f) {
            const std::int32_t field = static_cast<std::int32_t>(f) + 1;
            std::string caption = fields[f];
            std::string preset;
            // The preset is cut off before the range is looked for; otherwise it would end up in
            // the upper bound, and a '~' inside it would be taken for the start of a range.
            if (const auto hash = caption.find('#'); hash != std::string::npos) {
                preset = caption.substr(hash + 1);
                caption.erase(hash);
            }
            if (const auto tilde = caption.find('~'); tilde != std::string::npos) {
                const Range r = ParseRange(caption.substr(tilde + 1));
                caption.erase(tilde);
                SetBound(c, result, t, i, field, false, r.Min);
                SetBound(c, result, t, i, field, true, r.Max);
            }
            c.ExtraFieldLabels[t][i][field] = caption;
            c.ExtraFieldDefaults[t][i][field] = preset;
        }
    }
    if (d.derived[0] != '\0') {
        for (const auto& part : Split(d.derived, '|')) {
            const auto colon = part.find(':');
            if (colon == std::string::npos) std::abort();
            // Text that is no number becomes 0 here and aborts below. Component 0 is refused
            // because BuildItemCatalogue fills it with the item label.
            const int comp = std::atoi(part.substr(0, colon).c_str());
            if (comp < 1 || comp > 8) std::abort();
            c.DerivedVariableLabels[t][i][comp] = part.substr(colon + 1);
        }
    }
    if (d.captions[0] != '\0') {
        const auto captions = Split(d.captions, '|');
        if (captions.size() != 2) std::abort();
        c.ItemChoiceCaptions[t][i][0] = captions[0];
        c.ItemChoiceCaptions[t][i][1] = captions[1];
    }
    // The rule comes first so that the written keys can replace its result; areas the keys don't
    // mention keep the rule's values.
    ApplyPolarityRule(c, t, i, d);
    if (d.keys[0] != '\0') ApplyKeyNotation(c, t, i, d.keys);
}

// Not every table starts at zero, so a value-initialised TItemCatalogue is no substitute for this
// call.
void ResetCatalogue(TItemCatalogue& c)
{
    for (std::int32_t t = 1; t <= 30; ++t) {
        for (std::int32_t i = 1; i <= 60; ++i) {
            c.QuestionTexts[t][i].clear();
            c.ItemHintTexts[t][i].clear();
            c.FollowUpQuestions[t][i].clear();
            c.OptionTexts[t][i].Fill(std::string());
            c.ItemChoiceCaptions[t][i].Fill(std::string());
            c.ExtraFieldLabels[t][i].Fill(std::string());
            c.ExtraFieldDefaults[t][i].Fill(std::string());
        }
    }
    FillAll(c.ItemLabels, std::string());
    // One extra field is the default, also for items that no definition touches.
    FillAll(c.ExtraFieldCounts, 1);
    FillAll(c.OpenMin, static_cast<Single>(MissingValue));
    FillAll(c.OpenMax, static_cast<Single>(MissingValue));
    FillAll(c.ExtraMin, static_cast<Single>(MissingValue));
    FillAll(c.ExtraMax, static_cast<Single>(MissingValue));
    FillAll(c.GmScaling, 0);
    // Unused signs need MissingValue because 0 is a real sign, "equal to the cut-off".
    for (auto* signs : {&c.DeficitArea1Signs, &c.ResourceAreaSigns, &c.FourthAreaSigns, &c.DeficitArea2Signs})
        FillAll(*signs, MissingValue);
    for (auto* cut : {&c.DeficitArea1Weights, &c.ResourceAreaWeights, &c.FourthAreaWeights,
                      &c.DeficitArea2Weights})
        FillAll(*cut, MissingValueD);
    for (auto* flags : {&c.FactCheckable, &c.GlmItem, &c.ShortFormItem, &c.SynopsisItem, &c.FlaggedItemsA,
                        &c.FlaggedItemsB})
        FillAll(*flags, Byte{0});
    // On by default; the list of exceptions in BuildItemCatalogue switches it off for single
    // items.
    FillAll(c.ZeroFillsExtraFields, Byte{1});
    FillAll(c.ItemTypes, 0);
    FillAll(c.DerivedVariableLabels, std::string());
}

// The common definition of the Good-Lives-Model rating items.
void ApplyGoodLivesDefinition(TItemCatalogue& c, std::int32_t t, std::int32_t i)
{
    static const char* const kImportance[4] = {"überhaupt nicht", "etwas", "sehr", "äußerst wichtig"};
    c.ItemTypes[t][i] = ItemTypeMultipleChoice;
    c.GmScaling[t][i] = GmScalingMean;
    c.FactCheckable[t][i] = 1;
    // Clears all ten options first, or those of the item's own definition from digit 4 on would
    // still be offered.
    c.OptionTexts[t][i].Fill(std::string());
    for (std::int32_t k = 0; k < 4; ++k) c.OptionTexts[t][i][k] = kImportance[k];
    c.ItemHintTexts[t][i] = "[Mehrfachantworten möglich]";
    c.ExtraFieldCounts[t][i] = 3;
    // Applied to the mean of the ticked options: 0.5 counts for D1, 1 for nothing, and 2.6 for R,
    // N and D2 together. This replaces component 0 of all four areas, whatever the item's
    // definition had set.
    ApplyKeyNotation(c, t, i, "D1<1 R>1 N>2 D2>2.5");
}

} // namespace

// With factors -1 for the age and +1 for the year, age 40 in the year 2000 gives 1960.
Single BoundExpr::Evaluate(std::int32_t age, std::int32_t year) const
{
    return static_cast<Single>(Constant + static_cast<double>(AgeFactor) * age +
                               static_cast<double>(YearFactor) * year);
}

// Adds up signed terms, each a number, "age" or "year". "year-age+1" ends with the year factor 1,
// the age factor -1 and the constant 1. Repeated terms accumulate.
BoundExpr ParseBound(const std::string& text)
{
    BoundExpr e;
    if (text.empty() || text == "*") return e;
    e.Unbounded = false;
    std::size_t pos = 0;
    int sign = +1;
    while (pos < text.size()) {
        const char ch = text[pos];
        if (ch == '+') { sign = +1; ++pos; continue; }
        if (ch == '-') { sign = -1; ++pos; continue; }
        // The sign returns to plus after each term, so a minus affects just the term that follows
        // it.
        if (text.compare(pos, 3, "age") == 0) { e.AgeFactor += sign; pos += 3; sign = +1; continue; }
        if (text.compare(pos, 4, "year") == 0) { e.YearFactor += sign; pos += 4; sign = +1; continue; }
        char* end = nullptr;
        const double v = std::strtod(text.c_str() + pos, &end);
        if (end == text.c_str() + pos) std::abort();   // a typing error in an item table
        e.Constant += sign * v;
        pos = static_cast<std::size_t>(end - text.c_str());
        sign = +1;
    }
    return e;
}

// Splits a key into topic code and a two-character item number: "KA08" gives topic 8, item 8,
// while "H1" is refused for its length. The item is checked against the table size of 60 and not
// against the topic's own count. The outputs are written once the code matches, so after false
// they may have changed.
bool ParseItemKey(const std::string& key, std::int32_t& topic, std::int32_t& item)
{
    std::size_t digits = 0;
    while (digits < key.size() && !std::isdigit(static_cast<unsigned char>(key[digits]))) ++digits;
    if (digits == 0 || digits + 2 != key.size()) return false;
    const std::string code = key.substr(0, digits);
    for (std::int32_t t = 1; t <= 29; ++t) {
        if (code == kTopics[t].Code) {
            topic = t;
            item = std::atoi(key.c_str() + digits);
            return item >= 1 && item <= 60;
        }
    }
    return false;
}

// Groups are separated by ';' and may begin with a component number and a colon; without one they
// mean component 0. "D1<1 R>1;2:N=3" sets D1 to sign -1 and R to +1, both with cut-off 1, and for
// component 2 sets N to sign 0 with cut-off 3. Places not named stay as they are.
void ApplyKeyNotation(TItemCatalogue& c, std::int32_t t, std::int32_t i, const std::string& keys)
{
    for (const auto& group : Split(keys, ';')) {
        std::string g = Trim(group);
        if (g.empty()) continue;
        std::int32_t comp = 0;
        if (const auto colon = g.find(':'); colon != std::string::npos) {
            comp = std::atoi(g.substr(0, colon).c_str());
            g = g.substr(colon + 1);
        }
        if (comp < 0 || comp > 8) std::abort();
        std::istringstream in(g);
        std::string token;
        while (in >> token) {
            const auto op = token.find_first_of("<=>");
            if (op == std::string::npos) std::abort();
            const std::int32_t sign = token[op] == '<' ? -1 : token[op] == '=' ? 0 : +1;
            SetKeyArea(c, t, i, comp, token.substr(0, op), sign, std::strtod(token.c_str() + op + 1, nullptr));
        }
    }
}

// Writes all 31 rows on every call, which also puts back a name replaced since, such as the one
// InitCatalogue gives topic 11 in the general wording.
void FillTopicTable()
{
    for (std::int32_t t = 0; t <= 30; ++t) {
        TopicNames[t] = kTopics[t].Name;
        TopicCodes[t] = kTopics[t].Code;
        TopicItemCounts[t] = kTopics[t].Count;
    }
}

void BuildItemCatalogue(TItemCatalogue& c, BuildResult& result)
{
    // Case bounds are appended while the items are defined, so a reused result would otherwise
    // keep those of the previous build.
    result = BuildResult{};
    ResetCatalogue(c);

    // Short-form items; those of topics 1..18 are also fact-checked.
    ForEachListedItem(kShortFormItems, [&](std::int32_t t, std::int32_t i) {
        // These flags can be set ahead of the definitions because DefineItem does not write them.
        c.ShortFormItem[t][i] = 1;
        if (t <= 18) c.FactCheckable[t][i] = 1;
    });

    for (std::int32_t t = 1; t <= 29; ++t)
        for (const ItemDef& d : kTopicItems[t - 1]()) DefineItem(c, result, t, d);

    ForEachListedItem(kFactCheckableItems, [&](std::int32_t t, std::int32_t i) { c.FactCheckable[t][i] = 1; });
    ForEachListedItem(kSynopsisItems, [&](std::int32_t t, std::int32_t i) { c.SynopsisItem[t][i] = 1; });
    // Takes back the default of 1 set by ResetCatalogue.
    ForEachListedItem(kNoZeroFillItems, [&](std::int32_t t, std::int32_t i) { c.ZeroFillsExtraFields[t][i] = 0; });
    ForEachListedItem(kGoodLivesItems, [&](std::int32_t t, std::int32_t i) { c.GlmItem[t][i] = 1; });

    // Component 0 of a derived-variable label is always the item label.
    for (std::int32_t t = 0; t <= 30; ++t)
        for (std::int32_t i = 1; i <= 60; ++i) c.DerivedVariableLabels[t][i][0] = c.ItemLabels[t][i];

    // The short-form selection.
    auto& sel = result.ShortFormSelection;
    // The selection starts empty and is then widened by the flags, the extra list and the whole
    // topics; no step takes an item out again.
    FillAll(sel, Byte{0});
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= kTopics[t].Count; ++i)
            if (c.FactCheckable[t][i] || c.GlmItem[t][i] || c.ShortFormItem[t][i]) sel[t][i] = 1;
    ForEachListedItem(kShortFormExtraSelection, [&](std::int32_t t, std::int32_t i) { sel[t][i] = 1; });
    {
        // Codes are separated by white space. A topic named here gets all 60 cells, including
        // those beyond its item count.
        std::istringstream in(kShortFormWholeTopics);
        std::string code;
        while (in >> code)
            for (std::int32_t t = 1; t <= 29; ++t)
                if (code == kTopics[t].Code) sel[t].Fill(Byte{1});
    }

    // Must follow the definitions, since it replaces the type, options, hint and keys that
    // DefineItem wrote for these items.
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= 60; ++i)
            if (c.GlmItem[t][i]) ApplyGoodLivesDefinition(c, t, i);

    ForEachListedItem(kFlaggedItemsA, [&](std::int32_t t, std::int32_t i) { c.FlaggedItemsA[t][i] = 1; });
    ForEachListedItem(kFlaggedItemsB, [&](std::int32_t t, std::int32_t i) { c.FlaggedItemsB[t][i] = 1; });

    // Taken after the Good-Lives step, so that its count of three fields is included.
    // SupplementsLeftOutByWording later compares the fields shown with this copy.
    result.DefinedExtraFieldCounts = c.ExtraFieldCounts;
    CaptureForensicWording(c, result);
}

} // namespace zv::catalogue
