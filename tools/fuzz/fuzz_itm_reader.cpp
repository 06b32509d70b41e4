// libFuzzer target of the DORAK interview file's readers and conversions.
#include <cstddef>
#include <cstdint>

#include "itm_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExerciseItmReader(data, size);
    return 0;
}
