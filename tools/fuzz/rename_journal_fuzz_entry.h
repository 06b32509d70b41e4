// Runs the reader of the rename journal "ZV_Umbenennung.txt" on arbitrary
// bytes (the whole input is the file's text) and aborts when it takes a
// journal that names anything but a case file of its own folder, or one
// whose text does not read back as the same journal.
#pragma once

#include <cstddef>
#include <cstdint>

void ExerciseRenameJournal(const std::uint8_t* data, std::size_t size);
