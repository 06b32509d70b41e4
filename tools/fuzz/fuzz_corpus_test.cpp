// Replays the corpus of every fuzz target: the inputs that once made it fail
// and its seeds, so the ordinary test run keeps them fixed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casefile_fuzz_entry.h"
#include "import_fuzz_entry.h"
#include "itm_fuzz_entry.h"
#include "pm_list_fuzz_entry.h"
#include "rename_journal_fuzz_entry.h"
#include "research/paired_matching.h"
#include "zvtest/temp_start_folder.h"

namespace fuzz_corpus_test {

// Every file of the corpus folder (relative to the source tree), in its
// bytes, handed to `exercise`.
template <class F>
void ReplayCorpus(const char* folder, F exercise)
{
    const auto corpus = zvtest::SourceDir() / folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = zvtest::ReadWholeFile(file);
        exercise(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

TEST(FuzzCorpus, EveryStoredInputReadsWithoutFault)
{
    ReplayCorpus("tools/fuzz/corpus", [](const std::uint8_t* data, std::size_t size) {
        ExerciseCaseFileReaders(data, size);
        InitCatalogue();
        EXPECT_EQ(TestScaleCounts[4], 10);
        EXPECT_EQ(TestItemCounts[4], 6);
    });
}

// The itm corpus: the golden itm files as seeds and the inputs that once
// made the itm target fail.
TEST(FuzzCorpus, EveryStoredItmInputReadsWithoutFault)
{
    ReplayCorpus("tools/fuzz/itm_corpus", [](const std::uint8_t* data, std::size_t size) {
        ExerciseItmReader(data, size);
        EXPECT_EQ(TopicCodes[27], "X");
    });
}

TEST(FuzzCorpus, EveryStoredPairedMatchingListReadsBackAsItself)
{
    ReplayCorpus("tools/fuzz/pm_list_corpus", &ExercisePairedMatchingList);
    PairingList.Clear();
}

TEST(FuzzCorpus, EveryStoredRenameJournalNamesOnlyCaseFilesOfItsFolder)
{
    ReplayCorpus("tools/fuzz/rename_journal_corpus", &ExerciseRenameJournal);
}

// The import corpus: its seeds and the inputs that once changed the fixed
// person's case or made the import fail.
TEST(FuzzCorpus, EveryStoredImportInputLeavesTheFixedPersonsCaseAlone)
{
    ReplayCorpus("tools/fuzz/import_corpus", [](const std::uint8_t* data, std::size_t size) {
        EXPECT_TRUE(ExerciseDorakImport(data, size));
    });
}

} // namespace fuzz_corpus_test
