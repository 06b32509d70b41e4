/*
 * Resets the result texts and the included flags, and counts the flags set.
 */
#include "lists/statistics_state.h"

void ResetCaseStatisticsResults()
{
    for (auto& column : CaseStatisticsResults)
        for (std::string& cell : column) cell = NotCountedText;
}

void ClearCaseIncludedFlags() { CaseIncludedFlags.Fill(false); }

std::int32_t IncludedCaseCount()
{
    std::int32_t count = 0;
    // Flags beyond CaseCount would count too; index 0 would not.
    for (std::int32_t k = 1; k <= MaxCases; ++k)
        if (CaseIncludedFlags[k]) ++count;
    return count;
}
