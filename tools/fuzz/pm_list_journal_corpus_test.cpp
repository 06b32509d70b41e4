// Replays the corpora of the paired-matching list's and the rename
// journal's fuzz targets: their seeds and the inputs that once made them
// fail.
#include <gtest/gtest.h>

#include "corpus_replay.h"
#include "pm_list_fuzz_entry.h"
#include "rename_journal_fuzz_entry.h"
#include "research/paired_matching.h"

namespace pm_list_journal_corpus_test {

TEST(FuzzCorpus, EveryStoredPairedMatchingListReadsBackAsItself)
{
    fuzztest::ReplayCorpus("tools/fuzz/pm_list_corpus", &ExercisePairedMatchingList);
    PairingList.Clear();
}

TEST(FuzzCorpus, EveryStoredRenameJournalNamesOnlyCaseFilesOfItsFolder)
{
    fuzztest::ReplayCorpus("tools/fuzz/rename_journal_corpus", &ExerciseRenameJournal);
}

} // namespace pm_list_journal_corpus_test
