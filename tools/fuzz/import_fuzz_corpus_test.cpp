// Replays the import corpus: its seeds and the inputs that once changed the
// fixed person's case or made the import fail.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import_fuzz_entry.h"
#include "zvtest/temp_start_folder.h"

namespace import_fuzz_corpus_test {

TEST(FuzzCorpus, EveryStoredImportInputLeavesTheFixedPersonsCaseAlone)
{
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(zvtest::SourceDir() / "tools/fuzz/import_corpus")) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = zvtest::ReadWholeFile(entry.path());
        EXPECT_TRUE(ExerciseDorakImport(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace import_fuzz_corpus_test
