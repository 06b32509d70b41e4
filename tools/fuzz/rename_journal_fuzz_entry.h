// Runs the reader of the rename journal "ZV_Umbenennung.txt" on arbitrary
// bytes (the whole input is the file's text) and aborts when it takes a
// journal that names anything but a case file of its own folder, or one
// whose text does not read back as the same journal.  Then runs the start's
// recovery with the bytes as the journal of a small fixed case folder (made
// once, restored before each input) and aborts when it moves a file the
// journal does not rename back with that file's stamp (or, for a rename
// without a stamp, under exactly its new name), loses, copies or changes a
// file, reaches a folder, a link or a file outside, leaves a journal it read
// unmarked or no longer readable, or moves anything at a second start.
#pragma once

#include <cstddef>
#include <cstdint>

void ExerciseRenameJournal(const std::uint8_t* data, std::size_t size);
