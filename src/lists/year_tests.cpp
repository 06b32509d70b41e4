/*
 * Looks through a case's files for interviews or appointment entries of a given year and gives the
 * mask or name of an interview's file. The interview tests load one header after the other into
 * the current-case globals and take the year from there, so a call can overwrite header values its
 * caller still needs. File names are put in lower case before they are read or returned.
 */
#include "lists/year_tests.h"

#include <algorithm>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "lists/case_headers.h"
#include "lists/case_table.h"

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The headers of the files of the mask, in folder order, until `hit` holds
// for the interview year of one of them.
template <class Hit>
bool AnyInterviewYear(const std::string& prefix, Hit hit)
{
    for (const auto& path : FindCaseFiles(LiteralMask(prefix) + "*.ani")) {
        ReadCaseHeaderOnce(Lower(path.filename().string()));
        const std::int32_t year = CurrentInterviewYear;
        if (!IsMissing(year) && hit(year)) return true;
    }
    return false;
}

} // namespace

std::int32_t DateTextYear(const std::string& date)
{
    // Characters 7..10, counted in UTF-8 characters.
    std::string digits;
    std::size_t index = 0;
    for (const char c : date) {
        // UTF-8 continuation bytes (10xxxxxx) do not advance the index, so an umlaut counts as one
        // character. In "15.12.2022" characters 7 to 10 are "2022".
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++index;
        if (index > 10) break;
        if (index >= 7) digits += c;
    }
    return ParseIntOrMissing(digits);
}

bool CaseHasInterviewBeforeYear(std::int32_t year, const std::string& prefix)
{
    // The missing value 56789 is larger than a real year, so each readable interview would count
    // as before it.
    if (IsMissing(year)) return false;
    return AnyInterviewYear(prefix, [year](std::int32_t y) { return y < year; });
}

bool CaseHasInterviewInYear(std::int32_t year, const std::string& prefix)
{
    if (IsMissing(year)) return false;
    return AnyInterviewYear(prefix, [year](std::int32_t y) { return y == year; });
}

bool CaseHasProtocolInYear(std::int32_t year, const std::string& key)
{
    const auto first = FindFirstCaseFile(CaseInterviewMask(key, 0));
    // An unreadable entry date gives the missing value too and would equal a missing `year`.
    if (first.empty() || IsMissing(year)) return false;
    if (!ReadAppointmentLines(Lower(first.filename().string()))) return false;
    bool found = false;
    for (std::int32_t e = 1; e <= ScannedProtocolCount; ++e)
        if (DateTextYear(ScannedAppointmentProtocols[1][e]) == year) found = true;
    return found;
}

std::string LastInterviewFileInYear(std::int32_t year, std::int32_t n, const std::string& key)
{
    // A negative n skips the loop and gives an empty text.
    for (std::int32_t m = std::min<std::int32_t>(n, 30); m >= 0; --m)
        if (CaseHasInterviewInYear(year, key + InterviewCodeFromNumber(m))) return CaseInterviewMask(key, m);
    return {};
}

std::string InterviewFileOfNumber(std::int32_t n, const std::string& key)
{
    if (InterviewCodeFromNumber(n).empty()) return {};
    const auto found = FindFirstCaseFile(CaseInterviewMask(key, n));
    return found.empty() ? std::string() : Lower(found.filename().string());
}
