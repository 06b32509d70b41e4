// libFuzzer target of the paired-matching list's reader.
#include <cstddef>
#include <cstdint>

#include "pm_list_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExercisePairedMatchingList(data, size);
    return 0;
}
