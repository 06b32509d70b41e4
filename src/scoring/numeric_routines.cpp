/*
 * Rounds and formats real numbers, measures the time between interviews, and clears the fields
 * that hold differences between interviews. The text formatter builds on the rounding routine, so
 * texts and rounded numbers agree. The other routines work on the global Interviews table: slot 0
 * is the reference date for the year count, and the full reset runs the single-record reset on a
 * slot before it clears that slot's history blocks.
 */
#include "scoring/numeric_routines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "casedata/model/bounded.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/types.h"

double RoundTo3Decimals(double x)
{
    // nearbyint follows the current rounding mode, by default half to even: 0.0625 gives 62.5,
    // then 62, then 0.062.
    const long double scaled = static_cast<long double>(x) * 1000.0L;
    return static_cast<double>(std::nearbyint(scaled) / 1000.0L);
}

std::string FormatRealWithComma(double x)
{
    // + 0.0 turns a negative zero (-0.0004 rounded) into "0", not "-0".
    const double rounded = RoundTo3Decimals(x) + 0.0;
    char buffer[64];
    // to_chars ignores the locale and writes a point, which the replace below relies on. It adds
    // no terminator, so the text is built from the pointer range.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

double YearsBetween(const Befragung& record)
{
    // Returns before slot 0 is read, so the first interview needs no date.
    if (record.InterviewNumber <= 0) return 0.0;
    const Befragung& first = Interviews[0];
    if (IsMissing(record.InterviewYear) || IsMissing(record.InterviewMonth) || IsMissing(first.InterviewYear) ||
        IsMissing(first.InterviewMonth))
        return 0.0;
    return MonthsBetween(record.InterviewYear, record.InterviewMonth, first.InterviewYear, first.InterviewMonth) /
           12.0;
}

void ResetDifferenceArrays(Befragung& record)
{
    // Flags and counts restart at false or 0, but differences restart at the missing marker,
    // because 0 would read as "compared, no change".
    FillAll(record.ComparisonInfo.TestTrendFlags, false);
    FillAll(record.ComparisonInfo.ComparedTopicCompleteness, 0);
    FillAll(record.ComparisonInfo.ComparedCheckedCounts, 0);
    FillAll(record.ComparisonInfo.TopicFlags, Byte{0});
    for (int block = 0; block <= 3; ++block) FillAll(record.TestScoreDifferences[block], MissingValueD);
    FillAll(record.ItemValueDiffs, MissingValueD);
    FillAll(record.ItemClassDiffs, MissingValueD);
    FillAll(record.ItemClassDiffsChecked, MissingValueD);
    FillAll(record.PrognosisDiffs.PrognosisComparedCompletenessSB, 0);
    FillAll(record.PrognosisDiffs.PrognosisComparedCompletenessFB, 0);
    FillAll(record.PrognosisDiffs.PrognosisDiffsSB, MissingValue);
    FillAll(record.PrognosisDiffs.PrognosisDiffsFB, MissingValue);
    FillAll(record.PrognosisResults.PrognosisClassDiffSB, MissingValue);
    FillAll(record.PrognosisResults.PrognosisClassDiffFB, MissingValue);
    FillAll(record.PrognosisResults.PrognosisDiffShareSB, MissingValueD);
    FillAll(record.PrognosisResults.PrognosisDiffShareFB, MissingValueD);
    FillAll(record.SynopsisCodesCompared, 0);
    FillAll(record.SynopsisDiffs, MissingValueD);
}

void ResetAllDifferenceArrays()
{
    for (int slot = 0; slot <= 25; ++slot) {
        Befragung& record = Interviews[slot];
        ResetDifferenceArrays(record);
        for (int block = 4; block <= 6; ++block) FillAll(record.TestScoreDifferences[block], MissingValueD);
        FillAll(record.ItemDiffCodesA, MissingValue);
        FillAll(record.ItemDiffCodesB, MissingValue);
        FillAll(record.PrognosisDiffs.PrognosisTrendSB, MissingValue);
        FillAll(record.PrognosisDiffs.PrognosisTrendFB, MissingValue);
        FillAll(record.SynopsisDiffCodes, MissingValue);
    }
}
