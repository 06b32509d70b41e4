// Case file names and interview codes.
//
// A case file name carries the key data of an interview: client number (3 or
// 4 digits), client sex, interview code, therapy form, setting and place
// code, then ".ani" ("0012m0ebp.ani").  Interview numbers 0..9 are coded as
// the digits, 10..30 as the letters "a".."u"; only 0..25 are valid in names.
#pragma once

#include <cstdint>
#include <string>

// Highest interview number a case file name may carry.
inline constexpr std::int32_t HighestValidInterviewNumber = 25;

// Client number, its length and the sex letter from the start of a bare
// file name into CurrentClientNumber, CurrentClientNumberLength and
// CurrentClientSex.  No message.
void ParseClientNumberAndGender(const std::string& name);

// Validates a case file name (bare or with folders, "/" or "\") and splits
// it into the current-case fields.  Every failed check shows its message and
// the remaining checks still run; fields a failed check does not set keep
// their values.  True when every check passed (no message shown): every
// field is then set from the name alone, whatever it held before, but for
// CurrentDelict, which only an empty one takes from the name.
bool ParseCaseFileName(const std::string& path);

// "0".."9", "a".."u" for 0..30; the empty text for any other number.
std::string InterviewCodeFromNumber(std::int32_t number);
// 0..30 for a text equal to one of the 31 codes; -1 otherwise.
std::int32_t InterviewNumberFromCode(const std::string& code);
// The interview number as decimal text ("a" gives "10"; "10".."30" stay);
// the empty text for anything else.
std::string InterviewNumberTextFromCode(const std::string& code);
