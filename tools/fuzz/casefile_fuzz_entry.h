// Runs the case-file readers and the name parser on arbitrary bytes: the
// first line is taken as a file name, the whole input as the file's text.
#pragma once

#include <cstddef>
#include <cstdint>

void ExerciseCaseFileReaders(const std::uint8_t* data, std::size_t size);
