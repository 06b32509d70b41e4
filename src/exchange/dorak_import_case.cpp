#include "exchange/dorak_import_case.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "interview/answer_validators.h"
#include "interview/item_view_support.h"

// Items of a list joined as German lists them ("a, b und c").
std::string ListText(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k)
        text += (k == 0 ? "" : k + 1 == items.size() ? " und " : ", ") + items[k];
    return text;
}

namespace {


std::string& FieldOf(const TField& f)
{
    return f.Extra == 0 ? WorkingAnswers[f.Topic][f.Item] : WorkingExtraFields[f.Topic][f.Item][f.Extra];
}

// The field's key as the case file names it ("P04", "P04_Zusatz_1").
std::string KeyOf(const TField& f)
{
    return ItemKey(f.Topic, f.Item) + (f.Extra == 0 ? std::string() : "_Zusatz_" + std::to_string(f.Extra));
}

// Every answer and extra field of the catalogue's items, in the order of the
// tables.
template <class F>
void ForEachField(F f)
{
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= std::min<std::int32_t>(TopicItemCounts[t], 60); ++i)
            for (std::int32_t k = 0; k <= 8; ++k) f(TField{t, i, k});
}

// The working tables of the current case (answers, extra fields, fact-check
// verdicts, corrected answers and corrected extra fields) kept by their
// filled entries, which are few beside the tables' empty texts.
class TTablesSnapshot {
public:
    TTablesSnapshot()
    {
        for (std::int32_t t = 1; t <= 30; ++t)
            for (std::int32_t i = 1; i <= 60; ++i) {
                if (WorkingFactRatings[t][i] != 0) ratings.push_back({t, i, WorkingFactRatings[t][i]});
                for (std::int32_t k = 0; k <= 8; ++k) {
                    const std::string& answer = k == 0 ? WorkingAnswers[t][i] : WorkingExtraFields[t][i][k];
                    if (!answer.empty()) texts.push_back({t, i, k, answer});
                    const std::string& fact = k == 0 ? WorkingFactValues[t][i] : WorkingFactExtraFields[t][i][k];
                    if (!fact.empty()) factTexts.push_back({t, i, k, fact});
                }
            }
    }

    // The current case's tables as they were when the snapshot was taken.
    void Restore() const
    {
        FillAll(WorkingAnswers, std::string());
        FillAll(WorkingExtraFields, std::string());
        FillAll(WorkingFactValues, std::string());
        FillAll(WorkingFactExtraFields, std::string());
        FillAll(WorkingFactRatings, std::int32_t{0});
        for (const TText& e : texts)
            (e.Extra == 0 ? WorkingAnswers[e.Topic][e.Item] : WorkingExtraFields[e.Topic][e.Item][e.Extra]) = e.Value;
        for (const TText& e : factTexts)
            (e.Extra == 0 ? WorkingFactValues[e.Topic][e.Item] : WorkingFactExtraFields[e.Topic][e.Item][e.Extra]) =
                e.Value;
        for (const TRating& r : ratings) WorkingFactRatings[r.Topic][r.Item] = r.Value;
    }

private:
    struct TText {
        std::int32_t Topic, Item, Extra;
        std::string Value;
    };
    struct TRating {
        std::int32_t Topic, Item, Value;
    };
    std::vector<TText> texts, factTexts;
    std::vector<TRating> ratings;
};


// A value the import adds to an answer, as the interview stores it and
// holding only what the case's interview lets the client choose: a single
// choice one of its option digits, a multiple choice its option digits each
// once in the interview's encoding (" 0 1 7 8").  A value with anything
// else is left out whole (never split into its characters): false then.
bool KeepOfferedValue(const TField& f, std::string& value)
{
    const std::int32_t type = ItemTypes[f.Topic][f.Item];
    const auto offered = [&](char c) { return CaseOffersOption(f.Topic, f.Item, c); };
    if (type == ItemTypeSingleChoice) {
        if (value.size() == 1 && offered(value[0])) return true;
        value.clear();
        return false;
    }
    if (type == ItemTypeMultipleChoice) {
        std::array<bool, 10> ticked{};
        for (const char c : value) {
            if (c == ' ') continue;
            if (!offered(c)) {
                value.clear();
                return false;
            }
            ticked[static_cast<std::size_t>(c - '0')] = true;
        }
        value = MultipleChoiceText(ticked);
    }
    return true;
}

// Whether the field holds a number: the answer of a number item, an extra
// field with bounds.
bool IsNumberField(const TField& f)
{
    return f.Extra == 0 ? ItemTypes[f.Topic][f.Item] == ItemTypeNumber : ExtraFieldIsBounded(f.Topic, f.Item, f.Extra);
}

// Whether the interview takes the text for the number field: a number
// within the bounds in force, which its store keeps as that number (it
// writes fifteen digits, so a longer number would come out as another);
// or the "0" that an answer "0" puts into the numbers of its item.  A text
// with blanks beside its digits ("3  ") is no number as the import reads
// the file's values, for a number field as for a code.
bool NumberTheInterviewTakes(const TField& f, const std::string& text)
{
    if (f.Extra != 0 && text == "0" && ItemTypes[f.Topic][f.Item] != ItemTypeOpen &&
        ZeroFillsExtraFields[f.Topic][f.Item] && WorkingAnswers[f.Topic][f.Item] == "0")
        return true;
    if (text.find(' ') != std::string::npos) return false;
    const Single min = f.Extra == 0 ? OpenMin[f.Topic][f.Item] : ExtraMin[f.Topic][f.Item][f.Extra];
    const Single max = f.Extra == 0 ? OpenMax[f.Topic][f.Item] : ExtraMax[f.Topic][f.Item][f.Extra];
    double value = 0.0;
    if (!NumberWithinBounds(text, min, max, value)) return false;
    // Up to fifteen digits the store keeps every number.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) <= 15) return true;
    return ParseFloatOrMissing(GeneralNumberText(value)) == value;
}

// Whether the field holds a free text: an extra field without bounds, which
// the interview takes only without the characters the case file keeps for
// itself (FreeTextAllowed).
bool IsFreeTextField(const TField& f) { return f.Extra != 0 && !ExtraFieldIsBounded(f.Topic, f.Item, f.Extra); }

// An extra field whose answer the current case does not hold; an open item
// is answered in its extra fields alone.
bool LacksItsAnswer(const TField& f)
{
    return f.Extra != 0 && ItemTypes[f.Topic][f.Item] != ItemTypeOpen && FieldOf({f.Topic, f.Item, 0}).empty();
}

} // namespace

// The rule of TKeptCase with all it keeps between its steps.
struct TKeptCase::TState {
    TState(bool holds, std::function<void()> rulesOverCase, std::function<void()> completeCase)
        : rules(std::move(rulesOverCase)), complete(std::move(completeCase))
    {
        if (!holds) return;
        ForEachField([&](const TField& f) {
            if (const std::string& v = FieldOf(f); !v.empty()) held.emplace_back(f, v);
        });
        heldTables = std::make_unique<TTablesSnapshot>();
    }

    bool LeaveOutEveryAddition()
    {
        if (!heldTables) return false;
        bool leftOut = false;
        ForEachField([&](const TField& f) {
            if (FieldOf(f).empty() || Held(f) != nullptr) return;
            reasons[f] = TLeftOutReason::OwnExport;
            leftOut = true;
        });
        if (leftOut) heldTables->Restore();
        return leftOut;
    }

    // The derived fields of the additions left out, left out with them.
    // True when that left anything out.
    bool LeaveOutDerived()
    {
        bool leftOut = false;
        for (const auto& d : derivations) {
            const TField source{d.SourceTopic, d.SourceItem, d.SourceField};
            const TField derived{d.Topic, d.Item, d.Field};
            if (reasons.count(source) == 0 || reasons.count(derived) != 0) continue;
            if (std::none_of(additions.begin(), additions.end(), [&](const auto& a) { return a.first == derived; }))
                continue;
            FieldOf(derived).clear();
            reasons[derived] = TLeftOutReason::SourceLeftOut;
            leftOut = true;
        }
        return leftOut;
    }

    void Settle()
    {
        // One pass over the fields: a held field gets back what it held
        // (whatever a conversion wrote), an addition is stored as the
        // interview stores it; an answer left out takes its extra fields.
        // A number outside the catalogue's bounds is left out here; one
        // outside the bounds the rules derive from the answers, after them,
        // and so is an extra field whose item the rules leave unanswered.
        additions.clear();
        clashing.clear();
        reasons.clear();
        auto h = held.begin();
        TField answerLeftOut{0, 0, 0};
        ForEachField([&](const TField& f) {
            std::string& value = FieldOf(f);
            if (h != held.end() && h->first == f) {
                if (value != h->second) value = h->second;
                ++h;
                return;
            }
            if (value.empty()) return;
            if (f.Extra != 0 && f.Topic == answerLeftOut.Topic && f.Item == answerLeftOut.Item) {
                value.clear();
                reasons[f] = TLeftOutReason::NoAnswer;
                return;
            }
            if (f.Extra == 0 && !KeepOfferedValue(f, value)) reasons[f] = TLeftOutReason::NotOffered;
            if (!value.empty() && IsNumberField(f) && !NumberTheInterviewTakes(f, value)) {
                reasons[f] = TLeftOutReason::NumberRefused;
                value.clear();
            }
            if (!value.empty() && IsFreeTextField(f) && !FreeTextAllowed(value)) {
                reasons[f] = TLeftOutReason::TextRefused;
                value.clear();
            }
            if (value.empty() && f.Extra == 0) answerLeftOut = f;
            if (!value.empty()) additions.emplace_back(f, value);
        });
        LeaveOutDerived();
        AnswerOpenItems();
        if (held.empty()) {
            rules();
            complete();
        } else {
            const TTablesSnapshot candidate;
            rules();
            if (const std::vector<TField> changed = HeldChanged(); !changed.empty()) {
                // The additions the rules left standing: a clash is what makes
                // the rules change a held field, and the rules leave it standing.
                std::vector<bool> standing;
                for (const auto& [f, v] : additions) standing.push_back(FieldOf(f) == v);
                LeaveOutClashes(candidate, standing, changed);
            }
            complete();
            PutBackHeld();
        }
        if (LeaveOutWhatTheRulesDoNotTake()) {
            rules();
            complete();
            PutBackHeld();
        }
    }

    const std::string* Held(const TField& f) const
    {
        const auto it = std::lower_bound(held.begin(), held.end(), f,
                                         [](const auto& h, const TField& key) { return h.first < key; });
        return it != held.end() && it->first == f ? &it->second : nullptr;
    }

    std::optional<TLeftOutReason> Reason(const TField& f) const
    {
        const auto it = reasons.find(f);
        if (it == reasons.end()) return std::nullopt;
        return it->second;
    }

    // An open item to which extra fields were added takes the answer the
    // interview stores with them, the number of them filled; where the case
    // holds another number, the extra fields added would change it, and
    // they are left out.
    void AnswerOpenItems()
    {
        for (std::size_t k = 0; k < additions.size(); ++k) {
            const TField f = additions[k].first;
            if (f.Extra == 0 || ItemTypes[f.Topic][f.Item] != ItemTypeOpen) continue;
            const TField answer{f.Topic, f.Item, 0};
            const bool answerAdded = k > 0 && additions[k - 1].first == answer;
            const TField before = k > 0 ? additions[k - 1].first : TField{0, 0, 0};
            if (!answerAdded && before.Topic == f.Topic && before.Item == f.Item)
                continue;   // not the item's first extra field added
            const std::string count = OpenItemAnswer(WorkingExtraFields[f.Topic][f.Item]);
            if (const std::string* was = Held(answer)) {
                if (*was == count) continue;
                for (std::size_t e = k; e < additions.size() && additions[e].first.Topic == f.Topic &&
                                        additions[e].first.Item == f.Item;
                     ++e) {
                    FieldOf(additions[e].first).clear();
                    reasons[additions[e].first] = TLeftOutReason::Clash;
                }
                continue;
            }
            FieldOf(answer) = count;
            if (answerAdded) {
                additions[k - 1].second = count;
            } else {
                additions.insert(additions.begin() + static_cast<std::ptrdiff_t>(k), {answer, count});
                ++k;
            }
        }
        std::erase_if(additions, [&](const auto& a) { return reasons.count(a.first) != 0; });
    }

    void PutBackHeld() const
    {
        for (const auto& [f, v] : held) FieldOf(f) = v;
    }

    // The held fields whose value the current case no longer holds.
    std::vector<TField> HeldChanged() const
    {
        std::vector<TField> changed;
        for (const auto& [f, v] : held)
            if (FieldOf(f) != v) changed.push_back(f);
        return changed;
    }

    static std::vector<TField> Without(std::vector<TField> fields, const std::vector<TField>& out)
    {
        std::erase_if(fields, [&](const TField& f) { return std::find(out.begin(), out.end(), f) != out.end(); });
        return fields;
    }

    static bool Holds(const std::vector<TField>& fields, const TField& f)
    {
        return std::find(fields.begin(), fields.end(), f) != fields.end();
    }

    // The additions of extra fields to the item of the answer (in the order
    // of the fields, as every addition).
    template <class F>
    void ForEachExtraAdded(const TField& answer, F f) const
    {
        auto it = std::lower_bound(additions.begin(), additions.end(), TField{answer.Topic, answer.Item, 1},
                                   [](const auto& a, const TField& key) { return a.first < key; });
        for (; it != additions.end() && it->first.Topic == answer.Topic && it->first.Item == answer.Item; ++it)
            f(it->first);
    }

    // Leaves the addition out of the current case; an answer takes the
    // extra fields added to its item with it.
    void LeaveOut(const TField& f) const
    {
        FieldOf(f).clear();
        if (f.Extra == 0) ForEachExtraAdded(f, [](const TField& extra) { FieldOf(extra).clear(); });
    }

    // Whether the addition is left out as a clash, itself or with its answer.
    bool Clashed(const TField& f) const
    {
        return Holds(clashing, f) || (f.Extra != 0 && Holds(clashing, TField{f.Topic, f.Item, 0}));
    }

    // The candidate without the fields `out`, under the rules: the held
    // fields they then change.
    std::vector<TField> ChangedWithout(const TTablesSnapshot& candidate, const std::vector<TField>& out) const
    {
        candidate.Restore();
        for (const TField& f : out) LeaveOut(f);
        rules();
        return HeldChanged();
    }

    std::vector<TField> FieldsOfAdditions() const
    {
        std::vector<TField> fields;
        for (const auto& a : additions) fields.push_back(a.first);
        return fields;
    }

    // The additions in the order the search takes them: first those the
    // rules left standing, of a changed field's item, then of its topic
    // (the answer that hides the items after it is the usual clash), then
    // the others; last those the rules changed themselves.  Within each,
    // answers before extra fields.  `near`: how many are of a changed
    // field's item or topic.
    std::vector<TField> InQuestion(const std::vector<bool>& standing, const std::vector<TField>& changed,
                                   std::size_t& near) const
    {
        const auto group = [&](std::size_t k) {
            const TField& f = additions[k].first;
            if (!standing[k]) return 6;
            const auto close = [&](bool item) {
                return std::any_of(changed.begin(), changed.end(), [&](const TField& c) {
                    return c.Topic == f.Topic && (!item || c.Item == f.Item);
                });
            };
            return (close(true) ? 0 : close(false) ? 2 : 4) + (f.Extra == 0 ? 0 : 1);
        };
        std::vector<TField> ordered;
        near = 0;
        for (const int g : {0, 1, 2, 3, 4, 5, 6})
            for (std::size_t k = 0; k < additions.size(); ++k)
                if (group(k) == g) {
                    ordered.push_back(additions[k].first);
                    if (g < 4) ++near;
                }
        return ordered;
    }

    // Leaves out the additions that clash with the held fields `changed`
    // and keeps them with their reason; the current case is then the candidate
    // without them, under the rules.  The additions in question are searched for
    // the shortest run from their front whose leaving out ends the clash:
    // its last one clashes and goes, and the search goes on until the
    // clashing ones alone are left out and nothing clashes.  The held fields
    // the rules change over the held case alone are none of the additions'
    // doing: when leaving out every addition does not end the clash, those
    // are known and the search starts again without them.
    void LeaveOutClashes(const TTablesSnapshot& candidate, const std::vector<bool>& standing,
                         std::vector<TField> changed)
    {
        std::vector<TField> own;   // what the rules change over the held case alone
        bool ownKnown = false;
        std::size_t near = 0;
        std::vector<TField> inQuestion = InQuestion(standing, changed, near);
        std::vector<TField> lastOut;   // what the run whose result the current case holds left out
        const auto clashesWithout = [&](const std::vector<TField>& out) {
            lastOut = out;
            return !Without(ChangedWithout(candidate, out), own).empty();
        };
        const auto clashes = [&](std::size_t front) {
            std::vector<TField> out = clashing;
            out.insert(out.end(), inQuestion.begin(), inQuestion.begin() + static_cast<std::ptrdiff_t>(front));
            return clashesWithout(out);
        };
        // A clash close to what it changes is the common case: the first
        // few of those are left out one at a time, each beside the clashes
        // found before it.  One whose leaving out ends some of the changes
        // and starts none clashes, and stays out; so one close clash in
        // each of several topics is found in as many runs as their places.
        std::vector<TField> left = changed;   // the changes no clash found so far explains
        std::vector<std::size_t> found;
        for (std::size_t k = 0; k < near && k < 6 && !left.empty(); ++k) {
            std::vector<TField> out = clashing;
            out.push_back(inQuestion[k]);
            lastOut = out;
            const std::vector<TField> now = ChangedWithout(candidate, out);
            const bool fewer = now.size() < left.size() &&
                               std::all_of(now.begin(), now.end(), [&](const TField& f) { return Holds(left, f); });
            if (!fewer) continue;
            clashing = std::move(out);
            found.push_back(k);
            left = now;
        }
        if (left.empty()) inQuestion.clear();
        else
            for (auto k = found.rbegin(); k != found.rend(); ++k)
                inQuestion.erase(inQuestion.begin() + static_cast<std::ptrdiff_t>(*k));
        while (!inQuestion.empty()) {
            std::size_t low = 0, high = inQuestion.size(), step = 1;
            while (step < high && clashes(step)) {
                low = step;
                step *= 2;
            }
            if (step < high) {
                high = step;
            } else if (!ownKnown) {
                // Nothing short of leaving out every addition ends the clash
                // so far: what the rules change without any is their own.
                ownKnown = true;
                own = ChangedWithout(candidate, FieldsOfAdditions());
                lastOut = FieldsOfAdditions();
                if (!own.empty()) {
                    changed = Without(changed, own);
                    clashing.clear();
                    if (changed.empty()) break;
                    inQuestion = InQuestion(standing, changed, near);
                    continue;
                }
            }
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                if (clashes(middle)) low = middle;
                else high = middle;
            }
            if (high == 0) break;   // nothing left in question
            clashing.push_back(inQuestion[high - 1]);
            inQuestion.erase(inQuestion.begin() + static_cast<std::ptrdiff_t>(high - 1));
            if (high == 1 && lastOut == clashing) break;   // the run just made left out these alone
            if (!clashes(0)) break;
        }
        if (lastOut != clashing) ChangedWithout(candidate, clashing);
        // An extra field that went with its answer lacks it.
        for (const auto& [f, v] : additions)
            if (Holds(clashing, f)) reasons[f] = TLeftOutReason::Clash;
            else if (f.Extra != 0 && Holds(clashing, TField{f.Topic, f.Item, 0})) reasons[f] = TLeftOutReason::NoAnswer;
    }

    // What the rules left of the additions that were not left out as
    // clashes: a number the interview refuses under the bounds the rules
    // gave is left out, and so is an extra field whose answer the case no
    // longer holds; an addition the rules emptied or replaced is not in the
    // case.  Each is kept with its reason.  True when that left anything out
    // of the case (the rules then run again).
    bool LeaveOutWhatTheRulesDoNotTake()
    {
        bool leftOut = LeaveOutDerived();
        for (const auto& [f, v] : additions) {
            if (Clashed(f)) continue;
            if (const auto r = reasons.find(f); r != reasons.end() && r->second == TLeftOutReason::SourceLeftOut)
                continue;
            std::string& now = FieldOf(f);
            if (!now.empty() && LacksItsAnswer(f)) {
                now.clear();
                reasons[f] = TLeftOutReason::NoAnswer;
                leftOut = true;
            } else if (now == v) {
                if (!IsNumberField(f) || NumberTheInterviewTakes(f, v)) continue;
                reasons[f] = TLeftOutReason::NumberRefused;
                now.clear();
                leftOut = true;
            } else {
                reasons[f] = now.empty() ? TLeftOutReason::RulesEmptied : TLeftOutReason::RulesReplaced;
            }
        }
        return LeaveOutDerived() || leftOut;
    }

    std::function<void()> rules, complete;
    std::vector<TItmConversionNotes::TDerivation> derivations;
    std::vector<std::pair<TField, std::string>> held;        // in the order of ForEachField
    std::vector<std::pair<TField, std::string>> additions;   // the same
    std::vector<TField> clashing;                            // the additions left out as clashes
    std::map<TField, TLeftOutReason> reasons;                // the additions left out, and why
    std::unique_ptr<TTablesSnapshot> heldTables;             // the held case's tables
};

TKeptCase::TKeptCase(bool holds, std::function<void()> rulesOverCase, std::function<void()> completeCase)
    : state(std::make_unique<TState>(holds, std::move(rulesOverCase), std::move(completeCase)))
{
}

TKeptCase::~TKeptCase() = default;

void TKeptCase::Settle(const std::vector<TItmConversionNotes::TDerivation>& derivations)
{
    state->derivations = derivations;
    state->Settle();
}

bool TKeptCase::LeaveOutEveryAddition() { return state->LeaveOutEveryAddition(); }

const std::string* TKeptCase::Held(const TField& f) const { return state->Held(f); }

std::optional<TLeftOutReason> TKeptCase::Reason(const TField& f) const { return state->Reason(f); }

namespace {

// Why the log names a value of the file, in the order its notes stand.
enum class TNoteKind {
    NotOffered,      // no option offers it, or no code of its rule maps it
    Unknown,         // a personal value of no index the programs share
    Repeated,        // a later line of its index gives another value
    NoBlank,         // a questionnaire line whose value no blank bounds
    Clash,
    NumberRefused,
    TextRefused,
    RulesEmptied,
    RulesReplaced,
    Default,         // a rule's default, which no value of the file gives
    OwnExport,       // the file is the program's own export of the interview
    NoAnswer,        // an extra field without its item's answer
    Holds,           // the case holds another value there
    DerivedAdded,    // what a rule derived from a value not taken and the case took
    Unread,          // "Z" lines no rule reads
};

TNoteKind NoteKindOf(TLeftOutReason r)
{
    switch (r) {
    case TLeftOutReason::NotOffered: return TNoteKind::NotOffered;
    case TLeftOutReason::NumberRefused: return TNoteKind::NumberRefused;
    case TLeftOutReason::TextRefused: return TNoteKind::TextRefused;
    case TLeftOutReason::Clash: return TNoteKind::Clash;
    case TLeftOutReason::RulesEmptied: return TNoteKind::RulesEmptied;
    case TLeftOutReason::RulesReplaced: return TNoteKind::RulesReplaced;
    case TLeftOutReason::OwnExport: return TNoteKind::OwnExport;
    case TLeftOutReason::NoAnswer:
    case TLeftOutReason::SourceLeftOut: break;
    }
    return TNoteKind::NoAnswer;
}

// A value as the notes show it: a multiple choice by its option digits.
std::string Shown(const TField& f, std::string value)
{
    if (f.Extra == 0 && ItemTypes[f.Topic][f.Item] == ItemTypeMultipleChoice) std::erase(value, ' ');
    return value;
}

std::string Quoted(const std::string& value) { return "\"" + value + "\""; }

// The option digits of a multiple choice, each once, in order.
std::string OptionDigits(const std::string& text)
{
    std::string digits;
    for (char c = '0'; c <= '9'; ++c)
        if (text.find(c) != std::string::npos) digits += c;
    return digits;
}

// Whether the case holds what the rule makes of the value for the field:
// the options it is to hold, the same choice, the same number, the same text.
bool InCase(const TItmIntent& intent)
{
    const TField f{intent.Topic, intent.Item, intent.Field};
    const std::string& now = FieldOf(f);
    if (!intent.Excluded.empty())
        return !now.empty() && std::none_of(intent.Excluded.begin(), intent.Excluded.end(),
                                            [&](char c) { return now.find(c) != std::string::npos; });
    if (intent.Options)
        return std::all_of(intent.Value.begin(), intent.Value.end(),
                           [&](char c) { return c == ' ' || now.find(c) != std::string::npos; });
    if (f.Extra == 0 && ItemTypes[f.Topic][f.Item] == ItemTypeMultipleChoice)
        return !now.empty() && OptionDigits(now) == OptionDigits(intent.Value);
    if (IsNumberField(f)) {
        const double a = ParseFloatOrMissing(now), b = ParseFloatOrMissing(intent.Value);
        if (!IsMissing(a) && !IsMissing(b)) return a == b;
    }
    return now == intent.Value;
}

// Why what the rule makes of the value is not in the case, as the case
// stands: an extra field without its answer, a value the item refuses, the
// reason the import left the addition out, another value the case holds.
TNoteKind WhyNotInCase(const TItmIntent& intent, const TKeptCase& kept)
{
    const TField f{intent.Topic, intent.Item, intent.Field};
    const std::int32_t type = ItemTypes[f.Topic][f.Item];
    if (kept.Reason(f) == TLeftOutReason::OwnExport) return TNoteKind::OwnExport;
    if (LacksItsAnswer(f)) return TNoteKind::NoAnswer;
    if (!intent.Excluded.empty()) return TNoteKind::Holds;
    if (f.Extra == 0 && (type == ItemTypeSingleChoice || type == ItemTypeMultipleChoice)) {
        std::string value = intent.Value;
        if (!KeepOfferedValue(f, value)) return TNoteKind::NotOffered;
    }
    // Beside what the case holds there, the value is refused for that: the
    // held value is named, not the bounds it gives the field's neighbours.
    if (kept.Held(f) != nullptr && !FieldOf(f).empty()) return TNoteKind::Holds;
    if (IsNumberField(f) && !NumberTheInterviewTakes(f, intent.Value)) return TNoteKind::NumberRefused;
    if (IsFreeTextField(f) && !FreeTextAllowed(intent.Value)) return TNoteKind::TextRefused;
    if (const auto reason = kept.Reason(f); reason && *reason != TLeftOutReason::NoAnswer) return NoteKindOf(*reason);
    if (!FieldOf(f).empty()) return TNoteKind::Holds;
    return TNoteKind::RulesEmptied;
}

// The reason a note gives, for one value and for several, by the kind of
// note (NotOffered, NoAnswer and Holds say it their own way).
struct TReasonText {
    const char* One;
    const char* Several;
};
constexpr TReasonText ReasonTexts[] = {
    {"", ""},
    {"die Befragung keine solche Angabe kennt", "die Befragung keine solchen Angaben kennt"},
    {"eine spätere Zeile der Datei es ersetzt", "spätere Zeilen der Datei sie ersetzen"},
    {"in der Zeile kein Leerzeichen den Wert abgrenzt", "in ihren Zeilen kein Leerzeichen die Werte abgrenzt"},
    {"es vorhandene Angaben der Befragung ändern würde", "sie vorhandene Angaben der Befragung ändern würden"},
    {"die Befragung diese Zahl nicht annimmt", "die Befragung diese Zahlen nicht annimmt"},
    {"die Befragung diesen Text nicht annimmt", "die Befragung diese Texte nicht annimmt"},
    {"die Regeln der Befragung es leeren", "die Regeln der Befragung sie leeren"},
    {"die Regeln der Befragung es ersetzen", "die Regeln der Befragung sie ersetzen"},
    {"es keine Antwort der Datei ist, nur eine Voreinstellung", "sie keine Antworten der Datei sind, nur Voreinstellungen"},
    {"die Datei aus dieser Befragung exportiert wurde", "die Datei aus dieser Befragung exportiert wurde"},
};
static_assert(std::size(ReasonTexts) == static_cast<std::size_t>(TNoteKind::NoAnswer));

// Keys of fields as a list: three or more answers of one topic in a row as
// "Z01 bis Z10".
std::vector<std::string> KeysOf(const std::vector<TField>& fields)
{
    std::vector<std::string> keys;
    for (std::size_t k = 0; k < fields.size();) {
        std::size_t end = k + 1;
        while (end < fields.size() && fields[end].Extra == 0 && fields[k].Extra == 0 &&
               fields[end].Topic == fields[k].Topic && fields[end].Item == fields[end - 1].Item + 1)
            ++end;
        if (end - k >= 3) {
            keys.push_back(KeyOf(fields[k]) + " bis " + KeyOf(fields[end - 1]));
            k = end;
        } else {
            keys.push_back(KeyOf(fields[k]));
            ++k;
        }
    }
    return keys;
}

// One value of the file the log names, with the reason of its note.
struct TNamedValue {
    TNoteKind Kind;
    TItmValueId From;                 // none for a line the reader did not keep
    std::vector<std::string> Items;   // the value as the note names it, one item or one per field
    std::string Besides;              // what the case holds there, or the answers it lacks
    bool SeveralBesides = false;
};

// The value as the note names it: a personal value under its field where
// the field takes it as the file wrote it ("B01: "12""), else by its line,
// with what its rule makes of it in the fields that do not take it
// ("$$2: "2" (als H01: "3")", "Z12: "2" (als F04: "2")").
std::vector<std::string> ItemsOf(const std::string& label, const TItmValueId& from, const std::string& raw,
                                 const std::vector<const TItmIntent*>& intents)
{
    const bool asWritten = from.Kind == 'P' && std::all_of(intents.begin(), intents.end(), [&](const TItmIntent* i) {
                               return !i->Turned && !i->Options && i->Value == raw;
                           });
    std::vector<std::string> items;
    if (asWritten) {
        for (const TItmIntent* i : intents)
            items.push_back(KeyOf(TField{i->Topic, i->Item, i->Field}) + ": " + Quoted(raw));
        return items;
    }
    // The fields by what they would have taken, in their order.
    std::vector<std::pair<std::string, std::vector<TField>>> byValue;
    for (const TItmIntent* i : intents) {
        const TField f{i->Topic, i->Item, i->Field};
        std::string value = Quoted(i->Options ? i->Value : Shown(f, i->Value));
        if (!i->Excluded.empty()) {
            std::vector<std::string> digits;
            for (const char c : i->Excluded) digits.push_back(Quoted(std::string(1, c)));
            value = "ohne " + ListText(digits);
        }
        if (byValue.empty() || byValue.back().first != value) byValue.push_back({value, {}});
        byValue.back().second.push_back(f);
    }
    std::vector<std::string> parts;
    for (const auto& [value, fields] : byValue) parts.push_back(ListText(KeysOf(fields)) + ": " + value);
    std::string joined;
    for (std::size_t k = 0; k < parts.size(); ++k) joined += (k == 0 ? "" : ", ") + parts[k];
    return {label + ": " + Quoted(raw) + " (als " + joined + ")"};
}

// Numbers as the note on unread lines lists them: three or more in a row,
// with no number read by a rule between them, as "Z5 bis Z185".
std::vector<std::string> LineRanges(const std::vector<std::int32_t>& numbers)
{
    std::vector<std::string> ranges;
    for (std::size_t k = 0; k < numbers.size();) {
        std::size_t end = k + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) ++end;
        if (end - k >= 3) {
            ranges.push_back("Z" + std::to_string(numbers[k]) + " bis Z" + std::to_string(numbers[end - 1]));
        } else {
            for (std::size_t n = k; n < end; ++n) ranges.push_back("Z" + std::to_string(numbers[n]));
        }
        k = end;
    }
    return ranges;
}

} // namespace

bool IntentInCase(const TItmIntent& intent) { return InCase(intent); }

std::vector<std::string> NotesOnFileValues(const TItmConversionNotes& conversion, const TDorakPersonal& personal,
                                           const TDorakExtras& extras, const std::vector<TItmValueNotKept>& notKept,
                                           const TKeptCase& kept, const std::vector<std::int32_t>& unread)
{
    const auto line = [&](const TItmValueId& id) -> const TItmConversionNotes::TLine* {
        for (const auto& l : conversion.Lines)
            if (l.Id == id) return &l;
        return nullptr;
    };
    const auto raw = [&](const TItmValueId& id) -> std::string {
        if (id.Kind == 'X') return line(id) ? line(id)->Value : std::string();
        return id.Kind == 'P' ? personal[id.Index] : extras[id.Index];
    };
    const auto label = [&](const TItmValueId& id) -> std::string {
        if (id.Kind == 'X') return line(id) ? line(id)->Label : std::string();
        return ItmValueLabel(id);
    };
    std::vector<TNamedValue> named;
    for (const auto& u : conversion.Unmapped) {
        const std::string about = u.About.empty() || u.From.Kind != 'P' ? label(u.From) : u.About;
        named.push_back({TNoteKind::NotOffered, u.From, {about + ": " + Quoted(raw(u.From))}, {}, false});
    }
    for (const TItmValueNotKept& n : notKept) {
        const TNoteKind kind = n.Why == TItmValueNotKept::TWhy::Repeated  ? TNoteKind::Repeated
                               : n.Why == TItmValueNotKept::TWhy::NoBlank ? TNoteKind::NoBlank
                                                                          : TNoteKind::Unknown;
        named.push_back({kind, {}, {n.Label + ": " + Quoted(n.Value)}, {}, false});
    }
    for (const auto& d : conversion.Defaults) {
        const std::string field = ItemKey(d.Topic, d.Item) + ": " + Quoted(d.Value);
        named.push_back({TNoteKind::Default, d.From,
                         {d.From.Kind == 0 ? field : label(d.From) + ": " + Quoted(raw(d.From)) + " (als " + field + ")"},
                         {},
                         false});
    }

    // What the rules make of each value that the case does not hold, each
    // field once, by the value and the reason; an extra field whose answer
    // goes as well is named with it.  A field derived from an addition
    // left out went with it: the value is named by that addition.
    struct TMissing {
        TItmValueId From;
        TNoteKind Kind;
        const TItmIntent* Intent;
    };
    std::vector<TMissing> missing;
    for (const TItmIntent& i : conversion.Intents) {
        if (InCase(i)) continue;
        if (const auto r = kept.Reason(TField{i.Topic, i.Item, i.Field}); r == TLeftOutReason::SourceLeftOut)
            continue;
        const bool again = std::any_of(missing.begin(), missing.end(), [&](const TMissing& m) {
            return m.From == i.From && m.Intent->Topic == i.Topic && m.Intent->Item == i.Item &&
                   m.Intent->Field == i.Field;
        });
        if (!again) missing.push_back({i.From, WhyNotInCase(i, kept), &i});
    }
    std::erase_if(missing, [&](const TMissing& e) {
        return e.Intent->Field != 0 && std::any_of(missing.begin(), missing.end(), [&](const TMissing& m) {
                   return m.From == e.From && m.Intent->Field == 0 && m.Intent->Topic == e.Intent->Topic &&
                          m.Intent->Item == e.Intent->Item;
               });
    });
    std::stable_sort(missing.begin(), missing.end(), [](const TMissing& a, const TMissing& b) {
        return std::pair{a.From, a.Kind} < std::pair{b.From, b.Kind};
    });
    for (std::size_t k = 0; k < missing.size();) {
        const TItmValueId from = missing[k].From;
        const TNoteKind kind = missing[k].Kind;
        std::vector<const TItmIntent*> list;
        for (; k < missing.size() && missing[k].From == from && missing[k].Kind == kind; ++k)
            list.push_back(missing[k].Intent);
        TNamedValue value{kind, from, ItemsOf(label(from), from, raw(from), list), {}, false};
        if (kind == TNoteKind::Holds) {
            std::vector<std::string> besides;
            for (const TItmIntent* i : list) {
                const TField f{i->Topic, i->Item, i->Field};
                besides.push_back((list.size() == 1 ? std::string() : KeyOf(f) + ": ") + Quoted(Shown(f, FieldOf(f))));
            }
            value.Besides = ListText(besides);
        }
        if (kind == TNoteKind::NoAnswer) {
            std::vector<TField> answers;
            for (const TItmIntent* i : list) {
                const TField answer{i->Topic, i->Item, 0};
                if (std::find(answers.begin(), answers.end(), answer) == answers.end()) answers.push_back(answer);
            }
            value.Besides = ListText(KeysOf(answers));
            value.SeveralBesides = answers.size() > 1;
        }
        named.push_back(std::move(value));
    }

    // What a rule derived from a value that the case took nowhere else (no
    // field of its own holds it) and the case holds all the same: named as
    // coming from that value.
    std::vector<TItmValueId> values;
    for (const TItmIntent& i : conversion.Intents)
        if (std::find(values.begin(), values.end(), i.From) == values.end()) values.push_back(i.From);
    for (const TItmValueId& from : values) {
        bool ownTaken = false, ownNamed = false;
        std::vector<const TItmIntent*> derived;
        for (const TItmIntent& i : conversion.Intents) {
            if (i.From != from) continue;
            if (i.Derived && InCase(i)) derived.push_back(&i);
            if (!i.Derived && InCase(i)) ownTaken = true;
            if (!i.Derived && !InCase(i)) ownNamed = true;
        }
        ownNamed = ownNamed || std::any_of(conversion.Unmapped.begin(), conversion.Unmapped.end(),
                                           [&](const auto& u) { return u.From == from; });
        if (ownTaken || !ownNamed || derived.empty()) continue;
        std::vector<std::string> fields;
        for (const TItmIntent* i : derived) {
            const TField f{i->Topic, i->Item, i->Field};
            fields.push_back(KeyOf(f) + ": " + Quoted(Shown(f, FieldOf(f))));
        }
        named.push_back({TNoteKind::DerivedAdded, from,
                         {"aus " + label(from) + ": " + Quoted(raw(from)) + " übernommen: " + ListText(fields)}, {},
                         false});
    }
    if (!unread.empty()) named.push_back({TNoteKind::Unread, {}, {ListText(LineRanges(unread))}, {}, false});
    std::stable_sort(named.begin(), named.end(), [](const TNamedValue& a, const TNamedValue& b) {
        return std::pair{a.Kind, a.From} < std::pair{b.Kind, b.From};
    });

    // One note for each reason; for the value beside which the case holds
    // another, for extra fields without their answer and for what a value
    // not taken gave, one for each value.
    const auto reason = [](const TNamedValue& v, bool several) -> std::string {
        const std::string taken = several ? " wurden nicht übernommen, weil " : " wurde nicht übernommen, weil ";
        if (v.Kind == TNoteKind::NotOffered)
            return several ? " sind keine Antwortmöglichkeiten und wurden nicht übernommen"
                           : " ist keine Antwortmöglichkeit und wurde nicht übernommen";
        if (v.Kind == TNoteKind::NoAnswer)
            return taken + v.Besides + (v.SeveralBesides ? " keine Antwort haben" : " keine Antwort hat");
        if (v.Kind == TNoteKind::Holds) return taken + "die Befragung dort schon " + v.Besides + " enthält";
        if (v.Kind == TNoteKind::DerivedAdded) return "";
        if (v.Kind == TNoteKind::Unread) return ": von keiner Regel gelesen";
        const TReasonText& text = ReasonTexts[static_cast<std::size_t>(v.Kind)];
        return taken + (several ? text.Several : text.One);
    };
    std::vector<std::string> notes;
    for (std::size_t k = 0; k < named.size();) {
        const bool each = named[k].Kind == TNoteKind::Holds || named[k].Kind == TNoteKind::NoAnswer ||
                          named[k].Kind == TNoteKind::DerivedAdded;
        std::size_t end = k + 1;
        while (!each && end < named.size() && named[end].Kind == named[k].Kind) ++end;
        std::vector<std::string> items;
        for (std::size_t n = k; n < end; ++n) items.insert(items.end(), named[n].Items.begin(), named[n].Items.end());
        notes.push_back(" (" + ListText(items) + reason(named[k], items.size() > 1) + ")");
        k = end;
    }
    return notes;
}
