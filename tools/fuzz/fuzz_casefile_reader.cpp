// libFuzzer target of the case-file readers and the name parser.
#include <cstddef>
#include <cstdint>

#include "casefile_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExerciseCaseFileReaders(data, size);
    return 0;
}
