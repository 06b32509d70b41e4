// The scrambler for personal fields of case files and for the stored access
// codes.  It keeps text from a casual reader; it is not encryption.
//
// A scrambled value is printable ASCII: a decoy character from the digit
// alphabet, the offset character (OffsetBase + r), ".", then for every byte
// c at position p (from 1) the number p * PositionStep + c + r written with
// the digit alphabet and closed by ".".  The constants are part of the file
// format: files written with them must stay readable, so they never change.
#pragma once

#include <string>

inline constexpr const char* ScrambleDigitAlphabet = "KqRvZbXmFt";   // digits 0..9
inline constexpr int ScramblePositionStep = 7;                       // K
inline constexpr int ScrambleOffsetBase = 64;                        // '@'
inline constexpr int ScrambleOffsetMin = 1;                          // r in 1..26: 'A'..'Z'
inline constexpr int ScrambleOffsetMax = 26;

std::string ScramblePersonalText(const std::string& text);
// The plain form; a text of three characters or fewer gives the empty text.
// Never fails: garbage in gives garbage bytes out.
std::string UnscramblePersonalText(const std::string& text);

// Decimal digits to alphabet characters and back; every other character
// passes through unchanged.
std::string EncodeScrambleDigits(const std::string& text);
std::string DecodeScrambleDigits(const std::string& text);
