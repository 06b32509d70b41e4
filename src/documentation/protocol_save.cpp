#include "documentation/protocol_save.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casewindow/first_interview.h"
#include "scoring/impression_indices.h"

namespace {

constexpr int kColumns = 44;

} // namespace

void SortProtocolEntries()
{
    const std::int32_t count = AppointmentProtocolCount;
    if (count <= 1 || CurrentProtocolEntry >= count || count > ProtocolCapacity) return;

    // The moves are played on entry numbers: at[pos] is the entry that stands
    // at position pos, each date read once into a day key.
    std::vector<std::int32_t> at(static_cast<std::size_t>(count) + 1);
    std::vector<std::int32_t> day(static_cast<std::size_t>(count) + 1);
    std::vector<char> dated(static_cast<std::size_t>(count) + 1);
    for (std::int32_t e = 1; e <= count; ++e) {
        const std::string& date = AppointmentProtocols[ProtocolDateColumn][e];
        at[static_cast<std::size_t>(e)] = e;
        dated[static_cast<std::size_t>(e)] = !date.empty();
        day[static_cast<std::size_t>(e)] = DaysBetweenDateTexts(date, "00.00.0000");
    }
    bool moved = false;
    for (std::int32_t i = 2; i <= count; ++i) {
        for (std::int32_t j = 1; j < i; ++j) {
            const std::int32_t ei = at[static_cast<std::size_t>(i)];
            const std::int32_t ej = at[static_cast<std::size_t>(j)];
            if (!dated[static_cast<std::size_t>(ei)] || !dated[static_cast<std::size_t>(ej)]) continue;
            if (day[static_cast<std::size_t>(ei)] - day[static_cast<std::size_t>(ej)] >= 0) continue;
            // Entry i goes in front of entry j; j .. i - 1 move up by one.
            for (std::int32_t k = i; k > j; --k) at[static_cast<std::size_t>(k)] = at[static_cast<std::size_t>(k - 1)];
            at[static_cast<std::size_t>(j)] = ei;
            moved = true;
        }
    }
    if (!moved) return;

    // Each column is moved once into its new order.
    std::vector<std::string> column(static_cast<std::size_t>(count) + 1);
    for (int c = 0; c < kColumns; ++c) {
        for (std::int32_t pos = 1; pos <= count; ++pos)
            column[static_cast<std::size_t>(pos)] =
                std::move(AppointmentProtocols[c][at[static_cast<std::size_t>(pos)]]);
        for (std::int32_t pos = 1; pos <= count; ++pos)
            AppointmentProtocols[c][pos] = std::move(column[static_cast<std::size_t>(pos)]);
    }
}

bool SaveProtocols()
{
    // 1. The open interview, when it is a later one.
    bool written = true;
    if (ClientIsOpen() && CurrentInterviewIndex != 0) written = WriteInterviewFile(Interviews[CurrentInterviewIndex]);

    // 2.-3. The first interview in slot 0.
    if (!FirstInterviewReadyForSave("Terminprotokolle")) return false;

    // 4.
    SortProtocolEntries();
    return WriteInterviewFile(Interviews[0]) && written;
}
