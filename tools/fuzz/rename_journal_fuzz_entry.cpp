#include "rename_journal_fuzz_entry.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "casedata/casefile/rename_journal.h"

namespace {

bool Same(const TRenameJournal& a, const TRenameJournal& b)
{
    if (a.Kind != b.Kind || a.Renames.size() != b.Renames.size()) return false;
    for (std::size_t k = 0; k < a.Renames.size(); ++k) {
        const TJournalRename& x = a.Renames[k];
        const TJournalRename& y = b.Renames[k];
        if (x.Group != y.Group || x.From != y.From || x.To != y.To) return false;
    }
    return true;
}

} // namespace

void ExerciseRenameJournal(const std::uint8_t* data, std::size_t size)
{
    TRenameJournal journal;
    const TRenameJournalRead read =
        ParseRenameJournal(std::string_view(reinterpret_cast<const char*>(data), size), journal);
    if (read != TRenameJournalRead::Read) {
        if (!journal.Renames.empty()) std::abort();
        return;
    }
    for (const TJournalRename& r : journal.Renames) {
        if (r.Group < 0 || !IsJournalCaseFileName(r.From) || !IsJournalCaseFileName(r.To)) std::abort();
        for (const std::string* name : {&r.From, &r.To})
            if (name->find_first_of("/\\:") != std::string::npos || name->find("..") != std::string::npos)
                std::abort();
    }
    TRenameJournal again;
    if (ParseRenameJournal(RenameJournalText(journal), again) != TRenameJournalRead::Read || !Same(journal, again))
        std::abort();
}
