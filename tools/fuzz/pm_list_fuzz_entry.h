// Runs the reader of the paired-matching list "pm_list.txt" on arbitrary
// bytes (the whole input is the file's text) and aborts when the list it
// fills is not one that reads back as itself.
#pragma once

#include <cstddef>
#include <cstdint>

void ExercisePairedMatchingList(const std::uint8_t* data, std::size_t size);
