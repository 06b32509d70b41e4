// libFuzzer target of the DORAK import as a whole; a fixed person's case
// that the fuzzed file changed is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "import_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ExerciseDorakImport(data, size)) {
        std::fprintf(stderr, "The fixed person's case differs from the one imported alone.\n");
        std::abort();
    }
    return 0;
}
