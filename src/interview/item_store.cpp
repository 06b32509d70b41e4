/*
 * Moves the shown item from the form into the open interview record and judges it before a step
 * goes on. The store functions take the position as arguments, while the checks work on
 * CurrentTopic and CurrentItem, so both must name the same item. Storing comes first: it sets the
 * flag and the copy of the supplements that the checks rely on. The checks return true when
 * something is missing or implausible, and they also change the record, filling in or emptying
 * entries by item rules, so their order matters.
 */
#include "interview/item_store.h"

#include <algorithm>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_texts.h"
#include "interview/item_view_support.h"
#include "platform/ui_services.h"

namespace {

using TSupplements = Bounded<std::string, 1, 8>;

// Z01 .. Z10, L01 .. L35: topic code and item number range.
bool KeyInRange(std::int32_t t, std::int32_t i, const char* code, std::int32_t last)
{
    return TopicCodes[t] == code && i >= 1 && i <= last;
}

// The bounded supplements' edits: red where the store emptied a text that
// was no number, else their normal background.
void MarkBoundedSupplements(std::int32_t t, std::int32_t i, const TShownItemRead& read)
{
    // Fields without bounds are left alone here and keep whatever colour they have.
    for (std::int32_t k = 1; k <= 8; ++k)
        if (ExtraFieldIsBounded(t, i, k))
            Anam_EingabeModel().Zusatz[k].Color = read.BadSupplement[k] ? ColorRed : ColorExtraField;
}

// A single blank counts as empty; a longer run of blanks does not.
bool IsEmptyOrBlank(const std::string& s) { return s.empty() || s == " "; }

// The supplement's edit is on the screen.  The completeness checks demand
// only what the screen shows: a supplement the item keeps hidden (no
// follow-up question, or a rule of the wording that hides it) is never
// refused, since the client could not fill it in.
bool SupplementShown(std::int32_t k)
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    // Both flags are needed, since a field can be marked visible while its whole panel is hidden.
    return f.Vorgabe_Zusatz.Visible && f.Zusatz[k].Visible;
}

// The supplements of the item as the client store took them from the
// screen, before the rules of the wording ran over the stored answer.
struct TTakenSupplements {
    // Topics start at 1, so Topic 0 matches no item and means that no copy is held.
    std::int32_t Topic = 0, Item = 0;
    TSupplements Extras;
};
TTakenSupplements& TakenByClientStore()
{
    // One instance shared by the store functions and the checks; each client store overwrites it.
    static TTakenSupplements taken;
    return taken;
}

// What the checks judge a supplement by: a field that showed a value the
// store kept is never called missing, even where the record no longer holds
// it (a rule lets an entry go because something else of it is missing), so
// that the red marks, and with them the keys, go to the fields that are
// really missing.  Outside a client step of the item: the record's entry.
const std::string& SupplementAsTaken(std::int32_t t, std::int32_t i, std::int32_t k, const TSupplements& extras)
{
    const TTakenSupplements& taken = TakenByClientStore();
    // Topic and item must both match, so a copy left over from another item is ignored. The result
    // refers to the shared copy or to the caller's fields, so it must not be kept beyond the next
    // store.
    return taken.Topic == t && taken.Item == i ? taken.Extras[k] : extras[k];
}

const char* const kGlmMessage =
    "Bei dieser Frage können Sie 1 Antwortfeld oder 2 benachbarte Antwortfelder markieren!";

double SumOfFilled(const TSupplements& fields)
{
    // Empty fields are skipped, so an item with no entries gives 0.
    double sum = 0.0;
    for (const std::string& s : fields)
        if (!s.empty()) sum += ParseFloatOrMissing(s);
    return sum;
}

} // namespace

bool GlmAnswerPlausible(const std::string& answer)
{
    // One box takes two characters, such as " 2", so anything shorter than three is one box or
    // none and passes.
    if (answer.size() < 3) return true;
    // Accepts " 0 1", " 1 2" and " 2 3". A pair with a gap such as " 0 2", or three boxes, matches
    // none of them.
    for (int k = 0; k <= 2; ++k)
        if (answer == " " + FormatNumber(0, k) + " " + FormatNumber(0, k + 1)) return true;
    return false;
}

void StoreClientAnswer(std::int32_t t, std::int32_t i)
{
    Befragung& record = OpenRecord();
    // The answer and supplements are handed over as the record's own fields, and the reader works
    // on them directly.
    const TShownItemRead read = ReadShownClientItem(t, i, record.Answers[t][i], record.ExtraFields[t][i]);
    MarkBoundedSupplements(t, i, read);
    FirstChoiceFlag = Anam_EingabeModel().Entscheidung_0.Checked;
    // Copied after the read and before the checks, because their rules may empty entries the
    // client did fill in.
    TakenByClientStore() = {t, i, record.ExtraFields[t][i]};
}

void StoreFactCheckAnswer(std::int32_t t, std::int32_t i)
{
    Befragung& record = OpenRecord();
    // Drops the client copy, so that a later check judges the record's entries and not those of an
    // earlier client step.
    TakenByClientStore().Topic = 0;
    const TShownItemRead read =
        ReadShownFactItem(t, i, record.FactRatings[t][i], record.FactValues[t][i], record.FactExtraFields[t][i]);
    // The edit is recoloured only if a number was read from it; for other items its colour stays
    // as it is.
    if (read.NumberRead) Anam_EingabeModel().Antwort_offen.Color = read.BadNumber ? ColorRed : ColorWhite;
    MarkBoundedSupplements(t, i, read);
}

// Returns true when the answer or a visible bounded supplement is missing. The item rules run
// first, so the checks below judge the answer as the rules leave it.
bool CheckItemCompleteness(Befragung& record)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    std::string& answer = record.Answers[t][i];
    TSupplements& extras = record.ExtraFields[t][i];
    const std::string key = ItemKey(t, i);

    // Item rules.
    if (KeyInRange(t, i, "Z", 10)) {
        // A "0" from an earlier pass is dropped first and set again only if the first supplement
        // is blank and the first choice is checked. Once an amount is entered, the old "0" cannot
        // stand in for an answer.
        if (answer == "0") answer.clear();
        if (IsEmptyOrBlank(extras[1]) && FirstChoiceFlag) {
            answer = "0";
            extras[1].clear();
            extras[2] = "0";
            extras[3] = "0";
            f.Zusatz[1].Color = ColorExtraField;
        }
    } else if (key == "G04" || key == "G05") {
        // Answer 4 is accepted only while item 3 of topic 6 is answered "0"; otherwise it is
        // emptied and reported as missing below.
        if (record.Answers[6][3] != "0" && answer == "4") answer.clear();
    } else if (key == "KA07") {
        if (!answer.empty()) {
            // One answer serves for both fields: with answer "5" and both empty, each becomes "5".
            // A field already filled keeps its entry.
            if (extras[1].empty()) extras[1] = answer;
            if (extras[2].empty()) extras[2] = answer;
        }
    } else if (key == "N05") {
        if (answer == "0" && extras[1] == "0") extras[1].clear();
    } else if (KeyInRange(t, i, "L", 35)) {
        // Zero does not count as an answer here; emptied, it turns the question red below.
        if (answer == "0") answer.clear();
    }

    // The checks proper.
    bool incomplete = false;
    if (answer.empty()) {
        f.L_Frage.Color = ColorRed;
        incomplete = true;
    } else {
        f.L_Frage.Color = ColorMenu;
    }
    if (!IsMissingText(answer)) {
        const std::int32_t count = ExtraFieldCounts[t][i];
        // The cap at 8 keeps the index inside the fields whatever count the catalogue holds.
        for (std::int32_t k = 1; k <= count && k <= 8; ++k) {
            if (!ExtraFieldIsBounded(t, i, k) || !SupplementShown(k)) continue;
            // Refused only if both the record's entry and the copy taken at the store are
            // unusable. If a rule emptied a field in which the client had entered 12, the field
            // keeps its normal colour.
            if (NumberMissingOrInvalid(extras[k]) && NumberMissingOrInvalid(SupplementAsTaken(t, i, k, extras))) {
                f.Zusatz[k].Color = ColorRed;
                incomplete = true;
            } else {
                f.Zusatz[k].Color = ColorExtraField;
            }
        }
    }
    return incomplete;
}

// Adds the rules for first supplements that the general check does not cover. It reads the answer
// as CheckItemCompleteness left it, so it has to run after that.
bool CheckSupplementRules(Befragung& record)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    const std::string key = ItemKey(t, i);
    TSupplements& extras = record.ExtraFields[t][i];
    bool incomplete = false;
    // Sets the colour both ways, so an earlier red disappears once the field is filled. A hidden
    // field is not reported.
    auto markFirst = [&](bool empty) {
        const bool missing = empty && SupplementShown(1);
        f.Zusatz[1].Color = missing ? ColorRed : ColorExtraField;
        if (missing) incomplete = true;
    };
    if (KeyInRange(t, i, "Z", 10)) {
        // The "0" that the completeness rule stores for a checked first choice excuses the blank
        // field here.
        markFirst(record.Answers[t][i] != "0" && IsEmptyOrBlank(extras[1]) &&
                  IsEmptyOrBlank(SupplementAsTaken(t, i, 1, extras)));
    } else if (key == "M05" || key == "P13") {
        // Reads the option from the form, not the stored answer: with option 0 checked, the
        // supplement may stay empty.
        markFirst(!f.Einfach[0].Checked && extras[1].empty());
    } else if (key == "KA07") {
        const std::string& value = record.FactValues[t][i];
        if (!value.empty()) {
            // Same filling as for the client's answer, but in the corrected entries. It reports
            // nothing as missing.
            TSupplements& facts = record.FactExtraFields[t][i];
            if (facts[1].empty()) facts[1] = value;
            if (facts[2].empty()) facts[2] = value;
        }
    }
    return incomplete;
}

// Returns true when the step must be refused, after telling the user why. Outside the rating view
// it judges the client's answer; in it, the therapist's verdict and the corrected values.
bool CheckItemPlausibility(Befragung& record)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    const bool rating = InRatingView(t);
    const std::string key = ItemKey(t, i);
    bool implausible = false;

    // 1. One box or two neighbouring boxes of a Good-Lives-Model item.
    if (!rating && GlmItem[t][i] && !GlmAnswerPlausible(record.Answers[t][i])) {
        zv::ShowMessage(kGlmMessage);
        implausible = true;
    }

    // 2. The income sources of G02 must add up to the total.
    if (!implausible && key == "G02") {
        if (!rating) {
            const std::string& answer = record.Answers[t][i];
            // For the client the sum is checked only while completeness checking is on; the rating
            // view checks it regardless.
            if (CompletenessCheckFlag) {
                const double sum = SumOfFilled(record.ExtraFields[t][i]);
                // Sources of 900 and 400 give 1300 and are refused against a total of 1500. An
                // equal or higher sum passes.
                if (!answer.empty() && sum < ParseFloatOrMissing(answer)) {
                    implausible = true;
                    zv::ShowMessage("Die Summe Ihrer Einkommensquellen beträgt nur " + GeneralNumberText(sum) +
                                    " Euro und ist geringer als Ihr monatliches Gesamteinkommen von " + answer +
                                    "! Bitte korrigieren Sie die Angaben!");
                }
            }
        } else {
            TSupplements& facts = record.FactExtraFields[t][i];
            // Sources the therapist left empty take the client's entries, in the record too,
            // before the sum is formed. With 900 and 400 from the client and a corrected first
            // source of 700, the sum is 1100.
            for (std::int32_t k = 1; k <= 8; ++k)
                if (facts[k].empty()) facts[k] = record.ExtraFields[t][i][k];
            const double sum = SumOfFilled(facts);
            const std::string& value = record.FactValues[t][i];
            if (!value.empty() && sum < ParseFloatOrMissing(value)) {
                implausible = true;
                zv::ShowMessage("Die Summe Ihrer Einkommensquellen beträgt nur " + GeneralNumberText(sum) +
                                " Euro und ist geringer als das monatliche Gesamteinkommen von " + value +
                                "! Bitte korrigieren Sie die Angaben!");
            }
        }
    }

    // 3. The therapist's verdict.
    if (rating) {
        const std::int32_t verdict = record.FactRatings[t][i];
        if (verdict == 0) {
            f.Fakten_Bewertung.Color = ColorRed;
            zv::ShowMessage("Bitte bewerten Sie die Plausibilität der Antwort!");
            implausible = true;
        } else {
            f.Fakten_Bewertung.Color = ColorOlive;
        }
        // Verdict 2, "weiß nicht", skips this part, since it asks for no corrected value.
        if (verdict == 1 || verdict == -1) {
            const std::string& value = record.FactValues[t][i];
            const TSupplements& facts = record.FactExtraFields[t][i];
            // Blanks are removed first, because a multiple-choice value contains them between its
            // box numbers.
            if (NumberMissingOrInvalid(WithoutBlanks(value))) implausible = true;
            const std::int32_t count = ExtraFieldCounts[t][i];
            // A missing count becomes 0, so the item is compared by its answer alone further down.
            const std::int32_t shownCount = IsMissing(count) ? 0 : count;
            for (std::int32_t k = 1; k <= shownCount && k <= 8; ++k)
                if (ExtraFieldIsBounded(t, i, k) && NumberMissingOrInvalid(facts[k])) implausible = true;

            std::int32_t unchanged = 0;
            if (verdict == -1) {
                const bool sameAnswer = WithoutBlanks(value) == WithoutBlanks(record.Answers[t][i]);
                if (shownCount == 0) {
                    if (sameAnswer) {
                        unchanged = 1;
                        implausible = true;
                    }
                } else {
                    // A "nein" must differ somewhere. With two supplements and the same answer,
                    // two equal fields give 2 of 2 and are refused; one changed field gives 1 and
                    // passes. A different answer leaves the count at 0.
                    for (std::int32_t k = 1; k <= shownCount && k <= 8; ++k)
                        if (sameAnswer && WithoutBlanks(facts[k]) == WithoutBlanks(record.ExtraFields[t][i][k]))
                            ++unchanged;
                    if (unchanged == std::min<std::int32_t>(shownCount, 8)) implausible = true;
                }
            }
            if (implausible) {
                f.Fakten_Bewertung.Color = ColorRed;
                zv::ShowMessage(unchanged == 0
                                    ? "Bitte tragen Sie die korrekte Antwort ein!"
                                    : "Kein Unterschied zur Antwort des Klienten! Bitte tragen Sie die korrekte Antwort ein!");
            } else {
                f.Fakten_Bewertung.Color = ColorOlive;
            }
            // The corrected value follows the same box rule as the client's answer, for "ja" as
            // well as "nein".
            if (GlmItem[t][i] && !GlmAnswerPlausible(value)) {
                zv::ShowMessage(kGlmMessage);
                implausible = true;
            }
        }
    }
    return implausible;
}
