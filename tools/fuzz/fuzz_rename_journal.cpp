// libFuzzer target of the rename journal's reader.
#include <cstddef>
#include <cstdint>

#include "rename_journal_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExerciseRenameJournal(data, size);
    return 0;
}
