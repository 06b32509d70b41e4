// The Good-Lives-Model block: the seven Good-Lives-Model scales of a side
// in row 14 of the synopsis tables and in item W31, and the GLM indicators
// (scale 9).
//
// The sixteen need items are rated 0 ("überhaupt nicht") to 3 ("äußerst
// wichtig").  One pass over them gathers the counts of every scale; the
// scales 2 to 7 are computed only when enough of the items are rated.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "scoring/prognosis_indicators.h"
#include "scoring/prognosis_rules.h"
#include "scoring/test_scoring_steps.h"

namespace {

using zv::scoring::ItemKey;
using zv::scoring::ItemRef;
using zv::scoring::Known;
using zv::scoring::RoundHalfEven;
using zv::scoring::RuleSide;

// The scale index of these indicators in the prognosis tables, where they occupy positions 1 to
// 24.
constexpr int kGlm = 9;
constexpr int kSynopsisRow = 14;   // the Good-Lives-Model scales in the synopsis tables
// Two flag tables of the synopsis. In the first a scale starts at 1 and drops to 0 once its result
// counts; in the second the therapist columns hold 1 unless the completeness is too low, and the
// self-report columns hold 0.
constexpr int kFirstFlags = 1, kSecondFlags = 2;

// The scales, numbered as in their labels; the side's column is the scale
// number on the self-report side and seven more on the therapist side.
enum Scale { kRdq = 1, kMm, kBl, kEx, kPr, kHh, kGm };

// The first GLM indicator of a scale's group of four.
constexpr int GroupStart(int scale)
{
    // The groups do not follow the scale numbers: scale 2 (kMm) owns 9 to 12, while scale 3 (kBl)
    // owns 1 to 4. kRdq has no group and would land in the default branch, so it must not be
    // passed.
    switch (scale) {
    case kBl: return 1;
    case kEx: return 5;
    case kMm: return 9;
    case kPr: return 13;
    case kHh: return 17;
    default: return 21;   // kGm
    }
}

constexpr const char* kBlNote =
    " (mit * gekennzeichnet: Reserve 1 = Bedeutung des Grundbedürfnisses wird ansatzweise erkannt)";
constexpr const char* kExNote =
    " (mit ** gekennzeichnet: Reserve 2 = Zuviel des Guten, Bedeutung des Grundbedürfnisses wird teilweise übertrieben)";
constexpr const char* kPrNoteSB = " (zu wenige Angaben in der Anamnese eingetragen!)";
constexpr const char* kPrNoteFB = " (zu wenige Angaben in die Anamnese eingetragen!)";
constexpr const char* kHhNote = " (zu wenige Angaben zum Handlungsbedarf eingetragen!)";
constexpr const char* kGmNote = " (zu wenige Angaben zum Gefährdungsmuster eingetragen!)";

// A need item and the "Handlungsbedarf" items of topic W behind it.
struct Need {
    const char* key;
    // Unused places stay null and are skipped when the keys are resolved.
    std::array<const char*, 4> actionKeys;
};

// The pass takes its items from GlmItem; this table adds the action items and the pattern mark to
// them. A need added here must therefore also be marked there, and the fixed 16 in Conclude must
// follow. P20 and I12 share W06, so one answer there serves both needs.
constexpr Need kNeeds[] = {
    {"H20", {"W08"}},
    {"F21", {"W09"}},
    {"F22", {"W18", "W19", "W20"}},
    {"B14", {"W10", "W11", "W12", "W13"}},
    {"Z14", {"W23"}},
    {"S09", {"W02", "W04", "W29"}},
    {"G12", {"W14", "W15", "W16", "W17"}},
    {"Y07", {"W03"}},
    {"KA08", {"W26", "W27", "W28"}},
    {"M08", {"W22"}},
    {"P20", {"W06"}},
    {"I12", {"W06"}},
    {"E49", {"W07"}},
    {"R08", {"W25"}},
    {"A08", {"W05"}},
    {"W31", {"W01"}},
};
constexpr std::size_t kNeedCount = std::size(kNeeds);

// The risk-pattern items.
constexpr const char* kPatternKeys[] = {"W31", "Y07", "F21", "P20", "I12"};
// The housing items whose classes stand for the resources of F22.
constexpr const char* kHousingKeys[] = {"F18", "F19", "F20", "F22"};

struct ResolvedNeed {
    ItemRef item;
    std::array<ItemRef, 4> action{};
    int actionCount = 0;
    bool pattern = false;
};

// The keys above, resolved against the catalogue once.
struct GlmItems {
    std::array<ResolvedNeed, kNeedCount> needs{};
    std::array<ItemRef, 4> housing{};
    ItemRef w31, f21, f22, ka08;
};

const GlmItems& GlmKeys()
{
    static GlmItems items;
    // W31 stands for the whole table: it is resolved last, and while its topic is 0 the next call
    // resolves everything again, as happens when the catalogue is not yet set up.
    if (items.w31.topic == 0) {
        for (std::size_t n = 0; n < kNeedCount; ++n) {
            ResolvedNeed& need = items.needs[n];
            need.item = ItemKey(kNeeds[n].key);
            // A repeated resolve must start from 0, or the count would run past the four places.
            need.actionCount = 0;
            for (const char* key : kNeeds[n].actionKeys)
                if (key != nullptr) need.action[static_cast<std::size_t>(need.actionCount++)] = ItemKey(key);
            // Wrapping the key in a string_view compares the texts; two plain pointers would be
            // compared by address.
            need.pattern = std::find_if(std::begin(kPatternKeys), std::end(kPatternKeys), [&](const char* key) {
                               return std::string_view(key) == kNeeds[n].key;
                           }) != std::end(kPatternKeys);
        }
        for (std::size_t i = 0; i < items.housing.size(); ++i) items.housing[i] = ItemKey(kHousingKeys[i]);
        items.f21 = ItemKey("F21");
        items.f22 = ItemKey("F22");
        items.ka08 = ItemKey("KA08");
        items.w31 = ItemKey("W31");
    }
    return items;
}

// Null for an item that GlmItem marks but kNeeds lacks; the caller then leaves out its action
// items and risk pattern.
const ResolvedNeed* NeedOf(const GlmItems& items, int topic, int item)
{
    for (const ResolvedNeed& need : items.needs)
        if (need.item.topic == topic && need.item.item == item) return &need;
    return nullptr;
}

// The need's name in an item label: from character 20 on when the key has
// three characters ('H20 Bedeutung von "Wohnen"'), else from character 21,
// without the closing character; empty for a label too short for that.
std::string_view NeedName(const std::string& label)
{
    // In 'H20 Bedeutung von "Wohnen"' the opening quote is at index 18, so the name starts at 19
    // and has 26 - 19 - 1 = 6 characters. A four-character key shifts this by one. The result is a
    // view into the label, which must outlive it.
    const std::size_t from = label.size() > 3 && label[3] == ' ' ? 19 : 20;
    if (label.size() <= from) return {};
    return std::string_view(label).substr(from, label.size() - from - 1);
}

void AddToList(std::string& list, std::string_view name, std::string_view mark = {})
{
    if (!list.empty()) list += ", ";
    list += name;
    list += mark;
}

// What the pass over the need items counts.
struct Tally {
    int missing = 0;                   // Mi
    int resources = 0, deficits = 0;   // R, D
    int moderate = 0;                  // MMcount
    // Fractions, because a need can count as a half.
    double blockades = 0, extremes = 0;
    bool blockadeMark = false, extremeMark = false;
    int important = 0;                 // I
    int resourceSources = 0, lackingResources = 0;    // PReval, PRcount
    int actionSources = 0, highAction = 0;            // HHeval, HHcount
    int patternSources = 0, patterns = 0;             // GMeval, GMcount
};

// Computes the seven scales and the 24 indicators of one side in a single run. Both sides share
// this code and differ in the column offset, the tables read and a few thresholds; the results go
// straight into the record, so an object is needed for one call of Derive only.
class GoodLivesSide {
public:
    // The record is also passed as the first interview, because no rule of this block reads the
    // first interview.
    GoodLivesSide(Befragung& record, bool therapistView)
        : r_(record), s_(record, record, therapistView), fb_(therapistView), offset_(therapistView ? 7 : 0),
          items_(GlmKeys())
    {
    }

    void Derive()
    {
        // The order is fixed: the pass appends to the texts that Start empties, so a second
        // derivation does not double the lists, and Conclude needs the finished counts.
        Start();
        Tally t;
        Pass(t);
        Conclude(t);
    }

private:
    int Column(int scale) const { return scale + offset_; }
    std::string& Text(int scale) const { return r_.SynopsisTexts[kSynopsisRow][Column(scale)]; }
    Byte& Flag(int table, int scale) const { return r_.SynopsisFlags[table][kSynopsisRow][Column(scale)]; }
    std::int32_t& Code(int scale) const { return r_.SynopsisCodes[kSynopsisRow][Column(scale)]; }
    void SetValue(int scale, double value) const
    {
        // W31 is a need item itself: component 0 holds its rating, which the pass reads, and the
        // scales use components 1 to 7. If W31 does not resolve, the synopsis row still gets the
        // value.
        if (items_.w31.topic != 0) (fb_ ? r_.ItemValuesFB : r_.ItemValuesSB)[items_.w31.topic][items_.w31.item][scale] = value;
        r_.SynopsisValues[kSynopsisRow][Column(scale)] = value;
    }
    // The class table of the resource check: the self-report classes, or
    // the classes after the fact check.
    std::int32_t ResourceClass(ItemRef x, int component = 0) const
    {
        // On the therapist side this is a different table from the one behind s_.c, which supplies
        // the resources and deficits of the RDQ.
        return fb_ ? s_.cF(x, component) : s_.cS(x, component);
    }

    void Start() const
    {
        if (fb_)
            zv::scoring::StartIndicatorsFB(r_, kGlm);
        else
            zv::scoring::StartIndicatorsSB(r_, kGlm);
        // Until Conclude decides otherwise, a scale has no value, no text and coverage 0. A scale
        // that is later left out simply keeps this state.
        for (int scale = kRdq; scale <= kGm; ++scale) {
            SetValue(scale, MissingValueD);
            Text(scale).clear();
            Flag(kFirstFlags, scale) = 1;
            Flag(kSecondFlags, scale) = fb_ ? 1 : 0;
            Code(scale) = 0;
        }
        // Column 0 belongs to neither side's seven columns; the self-report run resets it and the
        // therapist run leaves it alone.
        if (!fb_) r_.SynopsisCodes[kSynopsisRow][0] = 0;
    }

    void Pass(Tally& t) const
    {
        // The ascending order of topics and items fixes the order of the names in the texts.
        for (int topic = 1; topic <= 30; ++topic)
            for (int item = 1; item <= 60; ++item)
                if (GlmItem[topic][item]) CountNeed(t, {topic, item});
    }

    void CountNeed(Tally& t, ItemRef x) const
    {
        const double v = s_.v(x);
        // An unrated need lowers the completeness and has no other effect, even if its class is
        // known.
        if (!Known(v)) {
            ++t.missing;
            return;
        }
        const std::int32_t c = s_.c(x);
        if (c == 1) ++t.resources;
        if (c == -1) ++t.deficits;
        const std::string_view name = NeedName(ItemLabels[x.topic][x.item]);

        // The bands overlap on purpose of the half weights: 1.25 is moderate and half a blockade,
        // 2.25 is moderate and half an extreme, while 2 is moderate alone.
        if (v > 1 && v < 2.5) {
            ++t.moderate;
            AddToList(Text(kMm), name);
        }
        if (v < 1.5) {
            // Up to 0.5 a need is fully blocked, above that and below 1.5 half; the half is
            // starred and calls for the explaining note later.
            const double weight = v <= 0.5 ? 1 : 0.5;
            t.blockades += weight;
            AddToList(Text(kBl), name, weight == 0.5 ? "*" : "");
            if (weight == 0.5) t.blockadeMark = true;
        }
        if (v > 2) {
            // The sides differ between 2.5 and 3: a rating of 2.75 weighs 1 in the self-report and
            // 0.5 in the therapist view.
            const double weight = (fb_ ? v == 3 : v > 2.5) ? 1 : 0.5;
            t.extremes += weight;
            AddToList(Text(kEx), name, weight == 0.5 ? "**" : "");
            if (weight == 0.5) t.extremeMark = true;
        }

        const ResolvedNeed* need = NeedOf(items_, x.topic, x.item);
        if (v > 1) {
            ++t.important;
            // The check also counts the resource source, so it must run once per important need.
            if (LacksResources(t, x)) {
                ++t.lackingResources;
                AddToList(Text(kPr), name);
            }
            if (need != nullptr) {
                bool anyKnown = false, anyHigh = false;
                for (int i = 0; i < need->actionCount; ++i) {
                    const double w = s_.v(need->action[static_cast<std::size_t>(i)]);
                    // One known action item makes the need a source, and one above 1 makes it a
                    // need for action. With W18 unknown and W19 at 3, F22 counts as both.
                    if (!Known(w)) continue;
                    anyKnown = true;
                    anyHigh = anyHigh || w > 1;
                }
                if (anyKnown) ++t.actionSources;
                if (anyHigh) {
                    ++t.highAction;
                    AddToList(Text(kHh), name);
                }
            }
        }
        // This stands outside the importance test: a pattern item rated 0 is still a source,
        // though no pattern.
        if (need != nullptr && need->pattern) {
            ++t.patternSources;
            if (v > 1.5) {
                ++t.patterns;
                AddToList(Text(kGm), name);
            }
        }
    }

    // The resource check of an important need; counts the need's resource
    // source when it has one.
    bool LacksResources(Tally& t, ItemRef x) const
    {
        // F22 must be handled before the topic test below, which would otherwise catch it through
        // the topic it shares with F21.
        if (x.topic == items_.f22.topic && x.item == items_.f22.item) {
            int known = 0, sum = 0;
            for (const ItemRef& h : items_.housing) {
                const std::int32_t c = ResourceClass(h);
                if (!Known(c)) continue;
                ++known;
                sum += c;
            }
            // A single housing class is too little to judge by, so the need is then no source.
            if (known <= 1) return false;
            ++t.resourceSources;
            // Lacking means an average class of at most 0.5: classes 1, 1, 0, 0 sum to 2 and lack
            // resources, 1, 1, 1, 0 sum to 3 and do not.
            return sum <= known * 0.5;
        }
        if (x.topic == items_.f21.topic || x.topic == items_.ka08.topic) return false;   // no resource check
        // Item 0 of a topic carries the topic's RDQ in component 3 of the class table; 104 counts
        // as lacking, 105 does not.
        const std::int32_t rdq = ResourceClass({x.topic, 0}, 3);
        if (!Known(rdq)) return false;
        ++t.resourceSources;
        return rdq < 105;
    }

    // The four indicators of a scale's group, by how far the value is
    // below 200.
    void SetGroup(int scale, double value) const
    {
        // The bounds are exclusive and cumulative: a value of 80 gives d = 120 and sets the first
        // two indicators, 0 gives 200 and sets all four. Nothing is reset here, so the indicators
        // must be 0 beforehand.
        const double d = 200 - std::trunc(value);
        constexpr double kBounds[] = {20, 60, 120, 160};
        for (int i = 0; i < 4; ++i)
            if (d > kBounds[i]) s_.Indicator(kGlm, GroupStart(scale) + i) = 1;
    }

    void SetGroupMissing(int scale) const
    {
        for (int i = 0; i < 4; ++i) {
            s_.Indicator(kGlm, GroupStart(scale) + i) = MissingValue;
            if (fb_) s_.RatedFlag(kGlm, GroupStart(scale) + i) = 0;
        }
    }

    // A value of a group that needs its own coverage of at least 50.
    void SetCoveredGroup(int scale, double value, const char* note) const
    {
        SetValue(scale, value);
        // Reads the coverage, which Conclude must have stored by now. Below 50 the value stays
        // visible, but the note is added, the indicators become missing and the first flag keeps
        // its 1.
        if (Code(scale) >= 50) {
            SetGroup(scale, value);
            Flag(kFirstFlags, scale) = 0;
        } else {
            Text(scale) += note;
            SetGroupMissing(scale);
        }
    }

    // With no source the share is 0 rather than a division by zero; the coverage is then 0 too, so
    // no indicator is derived from it.
    static double Share(int part, int whole) { return whole == 0 ? 0 : RoundHalfEven(part * 200.0 / whole); }

    void Conclude(Tally& t) const
    {
        // Four or more important needs with fewer than three sources cost one missing need,
        // separately for resources and actions. With all sixteen rated and neither source, n is
        // 14.
        if (t.important > 3 && t.resourceSources < 3) ++t.missing;
        if (t.important > 3 && t.actionSources < 3) ++t.missing;
        const int n = 16 - t.missing;
        // The factor 0.0625 is 1/16, so this is the percentage of the sixteen needs: 14 gives
        // 87.5, rounded to the even 88.
        const double completeness = RoundHalfEven(n * 100 * 0.0625);
        const auto code = static_cast<std::int32_t>(completeness);
        for (int scale = kRdq; scale <= kEx; ++scale) Code(scale) = code;
        const auto coverage = [&](int sources) {
            // Percentage of the important needs that have a source, capped by the completeness: 13
            // of 16 give 81. Without an important need it is 0.
            return t.important > 0
                       ? std::min(static_cast<std::int32_t>(RoundHalfEven(sources * 100.0 / t.important)), code)
                       : 0;
        };
        Code(kPr) = coverage(t.resourceSources);
        Code(kHh) = coverage(t.actionSources);
        // Measured against the five pattern items and not capped: two rated ones give 40.
        Code(kGm) = static_cast<std::int32_t>(RoundHalfEven(t.patternSources * 100.0 / 5));

        const int rated = t.resources + t.deficits;
        if (rated > 2) {
            // Runs from 0 (deficits alone) to 200 (resources alone): one resource and three
            // deficits give -50 + 100 = 50.
            const double rdq = RoundHalfEven((t.resources - t.deficits) * 100.0 / rated) + 100;
            SetValue(kRdq, rdq);
            Text(kRdq) = FormatNumber(0, rdq);
            Flag(kFirstFlags, kRdq) = 0;
        } else if (fb_) {
            s_.RatedFlag(kGlm, 1) = 0;
        }

        // Eight rated needs give exactly 50, which is enough for the therapist view but not for
        // the self-report. Passing also guarantees n >= 8 for the divisions below.
        const bool passed = fb_ ? code >= 50 : code > 50;
        if (!passed) {
            // The pass has already filled these lists. The RDQ text stays, because that scale does
            // not depend on the completeness.
            for (int scale = kMm; scale <= kGm; ++scale) Text(scale).clear();
            if (!fb_) return;
            for (int j = 1; j <= 24; ++j) {
                s_.Indicator(kGlm, j) = MissingValue;
                s_.RatedFlag(kGlm, j) = 0;
            }
            for (int scale = kRdq; scale <= kGm; ++scale) Flag(kSecondFlags, scale) = 0;
            return;
        }

        // SetGroup writes ones only, so the zeros come first; a group with too little coverage is
        // set to missing afterwards.
        for (int j = 1; j <= 24; ++j) s_.Indicator(kGlm, j) = 0;
        for (int scale = fb_ ? kRdq : kMm; scale <= kEx; ++scale) Flag(kFirstFlags, scale) = 0;

        // Can exceed 200, since n may be reduced for absent sources: 16 moderate needs with n = 15
        // give 213. The distance to 200 is then negative and sets no indicator.
        const double mm = RoundHalfEven(t.moderate * 200.0 / n);
        SetValue(kMm, mm);
        SetGroup(kMm, mm);
        // One half blockade among sixteen needs gives 15.5 * 200 / 16 = 193.75, rounded to 194.
        const double bl = RoundHalfEven((n - t.blockades) * 200 / n);
        SetValue(kBl, bl);
        SetGroup(kBl, bl);
        if (t.blockadeMark) Text(kBl) += kBlNote;
        const double ex = RoundHalfEven((n - t.extremes) * 200 / n);
        SetValue(kEx, ex);
        SetGroup(kEx, ex);
        if (t.extremeMark) Text(kEx) += kExNote;
        SetCoveredGroup(kPr, Share(t.resourceSources - t.lackingResources, t.resourceSources),
                        fb_ ? kPrNoteFB : kPrNoteSB);
        SetCoveredGroup(kHh, Share(t.actionSources - t.highAction, t.actionSources), kHhNote);
        // The self-report divides by all five patterns, so an unrated one counts as harmless; the
        // therapist view divides by the rated ones. Two patterns among two rated items give 120
        // and 0.
        SetCoveredGroup(kGm, fb_ ? Share(t.patternSources - t.patterns, t.patternSources) : Share(5 - t.patterns, 5),
                        kGmNote);
    }

    Befragung& r_;
    // RuleSide returns writable references from const methods, which is why the const methods here
    // can still change the record.
    const RuleSide s_;
    const bool fb_;
    const int offset_;
    const GlmItems& items_;
};

} // namespace

// The two sides write separate columns and indicator tables, so neither needs the other's result.
void DeriveGoodLivesIndicatorsSB(Befragung& r) { GoodLivesSide(r, false).Derive(); }
void DeriveGoodLivesIndicatorsFB(Befragung& r) { GoodLivesSide(r, true).Derive(); }

namespace zv::scoring {

// SetValue writes both places, so the synopsis row holds what W31 held.
void PutGoodLivesScalesBackOnW31(Befragung& record)
{
    const ItemRef w31 = GlmKeys().w31;
    if (w31.topic == 0) return;
    // Components 1 to 7 of W31 are overwritten on both sides, so both derivations must have filled
    // the row before; the rating in component 0 is untouched.
    for (int scale = kRdq; scale <= kGm; ++scale) {
        record.ItemValuesSB[w31.topic][w31.item][scale] = record.SynopsisValues[kSynopsisRow][scale];
        record.ItemValuesFB[w31.topic][w31.item][scale] = record.SynopsisValues[kSynopsisRow][scale + 7];
    }
}

} // namespace zv::scoring
