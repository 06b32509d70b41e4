/*
 * Sorts T-values into six classes with a word for each, and picks the norm cell an interview is
 * compared with. ComputeTValues derives group and time point from the record's own fields and
 * passes both to ComputeTValueRecord. Its result lives in one static record, so a caller who needs
 * two interviews side by side must copy the first.
 */
#include "scoring/t_value_classes.h"

#include <array>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "groupstats/t_values.h"

namespace {

constexpr std::array<const char*, 6> kClassWords = {
    "marginal", "unterdurchschnittlich", "unterer Durchschnitt", "oberer Durchschnitt", "überdurchschnittlich",
    "extrem hoch",
};

} // namespace

std::string TClassWord(TTValueClass klass)
{
    // The missing marker 56789 also ends here, before it could index the array.
    if (klass < 0 || klass > 5) return {};
    return kClassWords[static_cast<std::size_t>(klass)];
}

TTValueClass TValueClassOf(double t)
{
    if (IsMissing(t)) return MissingValue;
    TTValueClass klass = 5;
    // Each bound above t costs one class: 55 lies below 70 and 60, so 5 becomes 3.
    for (double bound : {70.0, 60.0, 50.0, 40.0, 30.0})
        if (t < bound) --klass;
    return klass;
}

Byte AutomaticComparisonGroup(const std::string& delict, const std::string& clientSex)
{
    if (delict == "g") return 5;
    if (delict == "s") return 6;
    if (delict == "o") return 7;
    if (delict == "n") {
        if (clientSex == "m") return 2;
        if (clientSex == "w" || clientSex == "d") return 3;
        return 1;
    }
    return 4;
}

Byte AutomaticReferenceTimePoint(const std::string& setting, const std::string& interviewNumberText)
{
    const bool first = interviewNumberText == "0";
    if (setting == "h") return first ? 1 : 3;
    return first ? 4 : 6;
}

const TNormRecord& ComputeTValues(const Befragung& record)
{
    static TNormRecord& result = *new TNormRecord();
    ComputeTValueRecord(AutomaticComparisonGroup(record.Delict, record.ClientSex),
                        AutomaticReferenceTimePoint(record.Setting, record.InterviewNumberText), record, result);
    return result;
}
