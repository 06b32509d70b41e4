// Runs the readers of the DORAK interview file and the conversions of its
// values on arbitrary bytes: the input up to its first NUL byte is the itm
// file, the rest its companion "….pers.dat", read behind it as the import
// reads them.
#pragma once

#include <cstddef>
#include <cstdint>

void ExerciseItmReader(const std::uint8_t* data, std::size_t size);
