// Replays the inputs that once made a reader fuzz target fail, and a few
// seeds, so the ordinary test run keeps them fixed.
#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casefile_fuzz_entry.h"
#include "corpus_replay.h"
#include "itm_fuzz_entry.h"

namespace fuzz_corpus_test {

TEST(FuzzCorpus, EveryStoredInputReadsWithoutFault)
{
    fuzztest::ReplayCorpus("tools/fuzz/corpus", [](const std::uint8_t* data, std::size_t size) {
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
    fuzztest::ReplayCorpus("tools/fuzz/itm_corpus", [](const std::uint8_t* data, std::size_t size) {
        ExerciseItmReader(data, size);
        EXPECT_EQ(TopicCodes[27], "X");
    });
}

} // namespace fuzz_corpus_test
