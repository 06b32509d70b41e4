/*
 * Turns an answer text into an offence class, and the S01 to S07 items of topic 5 into a
 * substance-use category held as four bits, 0 to 15. The stored variants compare amounts with
 * catalogue cut-offs. The working variants call EvaluateWorkingItem first and then read the signs
 * of the classes in global tables. The rating and the words work on finished categories, and a
 * missing input is kept apart from category 0 throughout.
 */
#include "scoring/anamnesis_helpers.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_evaluation.h"

namespace {

constexpr int kSubstanceTopic = 5;

// The digits of the text as a set in AnswerOptionDigits' form.
constexpr std::uint32_t DigitSet(const char* digits)
{
    // Digit d sets bit d, so "12" gives binary 110, which is 6. The text may hold digits only.
    std::uint32_t set = 0;
    for (const char* d = digits; *d; ++d) set |= 1u << (*d - '0');
    return set;
}

// The bit of substance item S01..S07.
std::int32_t SubstanceBit(int item)
{
    // Expects 1 to 7. Several items share a bit, so callers combine with OR and a repeated group
    // counts once.
    if (item <= 3) return 4;
    if (item <= 5) return 1;
    if (item == 6) return 2;
    return 8;
}

template <class Table>
std::int32_t SubstanceUseClassOf(const Table& values)
{
    // S07 alone decides whether there is a category; a gap in S01 to S06 merely leaves its bit
    // unset.
    if (IsMissing(values[kSubstanceTopic][7][0])) return MissingValue;
    std::int32_t bits = 0;
    for (int k = 1; k <= 7; ++k) {
        const double v = values[kSubstanceTopic][k][0];
        if (IsMissing(v)) continue;
        // The comparison is strict: an amount equal to the cut-off sets no bit.
        if (v > DeficitArea2Weights[kSubstanceTopic][k][0]) bits |= SubstanceBit(k);
    }
    return bits;
}

std::int32_t WorkingSubstanceUseClassOf(const TItemClassTable& marking)
{
    int unclassed = 0;
    std::int32_t bits = 0;
    for (int k = 1; k <= 7; ++k) {
        // The item must be evaluated before its classes are read in the same pass.
        EvaluateWorkingItem(kSubstanceTopic, k);
        // Gaps are counted in the self-report classes even when marking is the fact table. Three
        // gaps discard the bits collected.
        if (IsMissing(WorkingItemClasses[kSubstanceTopic][k][0])) ++unclassed;
        const std::int32_t cls = marking[kSubstanceTopic][k][0];
        if (!IsMissing(cls) && cls < 0) bits |= SubstanceBit(k);
    }
    return unclassed > 2 ? MissingValue : bits;
}

template <class TableSB, class TableFB>
std::int32_t SubstanceProblemRatingOf(const TableSB& sb, const TableFB& fb)
{
    const double a = sb[kSubstanceTopic][8][2];
    const double b = fb[kSubstanceTopic][8][2];
    if (IsMissing(a) && IsMissing(b)) return MissingValue;
    // Missing values are ruled out before each cast. The result is the larger number, not a union
    // of bits: 3 and 4 give 4, not 7.
    if (IsMissing(b)) return static_cast<std::int32_t>(a);
    const auto truncatedB = static_cast<std::int32_t>(b);
    if (IsMissing(a)) return truncatedB;
    const auto truncatedA = static_cast<std::int32_t>(a);
    return truncatedB > truncatedA ? truncatedB : truncatedA;
}

// The words of the substance-use category, indexed by its bits.
constexpr const char* kSubstanceWords[16] = {
    "unbedenklich",
    "Genußmittel",
    "Medikamente",
    "Genußmittel- und Medikamente",
    "Alkohol",
    "Alkohol und Genußmittel",
    "Alkohol und Medikamente",
    "Alkohol, Genußmittel und Medikamente",
    "illegale Drogen",
    "illegale Drogen und Genußmittel",
    "illegale Drogen und Medikamente",
    "illegale Drogen, Genußmittel und Medikamente`",
    "Alkohol und illegale Drogen",
    "Alkohol, illegale Drogen und Genußmittel",
    "Alkohol, illegale Drogen und Medikamente",
    "Alkohol, illegale Drogen, Genußmittel und Medikamente",
};

} // namespace

std::int32_t ClassifyAnswerCodes(const std::string& answer)
{
    if (answer.empty() || answer == " ") return MissingValue;
    // The options the answer holds, taken once.
    const std::uint32_t held = AnswerOptionDigits(answer);
    // True when at least one of the digits is held, so a negated call means none of them is.
    const auto holds = [held](const char* digits) { return (held & DigitSet(digits)) != 0; };
    std::int32_t cls = 0;
    // Later rules overwrite earlier ones, so their order counts: "47" becomes 3, then 4, then 5,
    // and "8" alone becomes 3, then 4.
    if (holds("12") || (holds("3") && !holds("456789"))) cls = 1;
    if (holds("45") || (holds("8") && !holds("679"))) cls = 3;
    if (holds("67") || (holds("8") && !holds("459"))) cls = 4;
    if (holds("458") && holds("67") && !holds("9")) cls = 5;
    if (holds("9") && !holds("678")) cls = 6;
    if (holds("9") && holds("678")) cls = 7;
    return cls;
}

std::int32_t SubstanceUseClassSB(const Befragung& record) { return SubstanceUseClassOf(record.ItemValuesSB); }
std::int32_t SubstanceUseClassFB(const Befragung& record) { return SubstanceUseClassOf(record.ItemValuesFB); }

std::int32_t WorkingSubstanceUseClassSB() { return WorkingSubstanceUseClassOf(WorkingItemClasses); }
std::int32_t WorkingSubstanceUseClassFB() { return WorkingSubstanceUseClassOf(WorkingItemClassesFacts); }

std::int32_t SubstanceProblemRating(const Befragung& record)
{
    return SubstanceProblemRatingOf(record.ItemValuesSB, record.ItemValuesFB);
}

std::int32_t WorkingSubstanceProblemRating()
{
    return SubstanceProblemRatingOf(WorkingItemValuesSB, WorkingItemValuesFB);
}

std::string SubstanceWords(std::int32_t bits)
{
    // Tested before the range so that a missing category reads "k.A." and not as empty text.
    if (IsMissing(bits)) return "k.A.";
    if (bits < 0 || bits > 15) return {};
    return kSubstanceWords[bits];
}
