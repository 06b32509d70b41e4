#include "pm_list_fuzz_entry.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/model/helpers.h"
#include "research/paired_matching.h"

void ExercisePairedMatchingList(const std::uint8_t* data, std::size_t size)
{
    ReadPairedMatchingListText(std::string_view(reinterpret_cast<const char*>(data), size));

    // The entries in use come first (as many as the count says), each of 1
    // to 5 characters and found by Contains.
    const std::int32_t used = PairingList.UsedCount();
    if (used < 0 || used > TPairingList::Size || PairingList.Contains("") != (used < TPairingList::Size)) std::abort();
    std::vector<std::string> entries;
    std::string written;
    for (std::int32_t k = 1; k <= used; ++k) {
        const std::string& entry = PairingList[k];
        const std::size_t length = CharacterCount(entry);
        if (length < 1 || length > 5 || !PairingList.Contains(entry)) std::abort();
        entries.push_back(entry);
        written += entry + "\r\n";
    }

    // The list as the pairing writes it reads back as the same list.
    ReadPairedMatchingListText(written);
    if (PairingList.UsedCount() != used) std::abort();
    for (std::int32_t k = 1; k <= used; ++k)
        if (PairingList[k] != entries[static_cast<std::size_t>(k - 1)]) std::abort();
}
