// Runs the DORAK import as a whole over a case folder that holds a known
// client's case, an itm file made of arbitrary bytes with its companion
// "….pers.dat", and behind them the itm file of a fixed person.  The first
// byte of the input chooses the itm file's name and the test chosen in the
// dialog; the rest up to the first NUL byte is the itm file, what follows
// it the companion.  Returns whether the fixed person's case file and log
// line came out as when that person is imported without the fuzzed file
// (always true when the fuzzed file names the fixed person's surname and
// birth date, which may rightly lead the person into its case).
#pragma once

#include <cstddef>
#include <cstdint>

bool ExerciseDorakImport(const std::uint8_t* data, std::size_t size);
