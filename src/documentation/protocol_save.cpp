#include "documentation/protocol_save.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casewindow/case_window.h"
#include "casewindow/first_interview.h"
#include "forms/window_registry.h"
#include "scoring/impression_indices.h"

namespace {

constexpr int kColumns = 44;
constexpr int kNumberColumn = 0;

} // namespace

void SortProtocolEntries()
{
    const std::int32_t count = AppointmentProtocolCount;
    if (count <= 1 || CurrentProtocolEntry >= count || count > ProtocolCapacity) return;

    // The moves are played on entry numbers (at[pos] is the entry standing
    // at position pos), each date read once into its day of the calendar,
    // which orders the dates across a year's end too.  The dated
    // entries before i are in order, so entry i moves only when an earlier
    // dated entry has a later day, and then in front of the first of them;
    // after that move the comparisons of the round find nothing more to
    // move.
    const auto size = static_cast<std::size_t>(count) + 1;
    std::vector<std::int32_t> at(size);
    std::vector<std::int64_t> day(size);
    std::vector<char> dated(size);
    for (std::int32_t e = 1; e <= count; ++e) {
        const std::string& date = AppointmentProtocols[ProtocolDateColumn][e];
        at[static_cast<std::size_t>(e)] = e;
        dated[static_cast<std::size_t>(e)] = !date.empty();
        day[static_cast<std::size_t>(e)] = DayNumber(DateNumbersOrMissing(date));
    }
    bool anyDated = dated[1] != 0;
    std::int64_t latest = anyDated ? day[1] : 0;   // the latest day of the dated entries so far
    bool moved = false;
    for (std::int32_t i = 2; i <= count; ++i) {
        const std::int32_t e = at[static_cast<std::size_t>(i)];
        if (!dated[static_cast<std::size_t>(e)]) continue;
        const std::int64_t d = day[static_cast<std::size_t>(e)];
        if (!anyDated || d >= latest) {
            anyDated = true;
            latest = d;
            continue;
        }
        std::int32_t j = 1;
        while (!dated[static_cast<std::size_t>(at[static_cast<std::size_t>(j)])] ||
               day[static_cast<std::size_t>(at[static_cast<std::size_t>(j)])] <= d)
            ++j;
        std::copy_backward(at.begin() + j, at.begin() + i, at.begin() + i + 1);
        at[static_cast<std::size_t>(j)] = e;
        moved = true;
    }
    if (!moved) return;

    // The shown entry is followed to its new place.
    const std::int32_t shown = CurrentProtocolEntry;
    for (std::int32_t pos = 1; pos <= count; ++pos)
        if (at[static_cast<std::size_t>(pos)] == shown) CurrentProtocolEntry = pos;

    // Each column is moved once into its new order.
    std::vector<std::string> column(size);
    for (int c = 0; c < kColumns; ++c) {
        for (std::int32_t pos = 1; pos <= count; ++pos)
            column[static_cast<std::size_t>(pos)] =
                std::move(AppointmentProtocols[c][at[static_cast<std::size_t>(pos)]]);
        for (std::int32_t pos = 1; pos <= count; ++pos)
            AppointmentProtocols[c][pos] = std::move(column[static_cast<std::size_t>(pos)]);
    }
}

void NumberProtocolEntriesByPlace()
{
    for (std::int32_t e = 1; e <= AppointmentProtocolCount && e <= ProtocolCapacity; ++e)
        AppointmentProtocols[kNumberColumn][e] = std::to_string(e);
}

bool SaveProtocols(std::int32_t* placeBeforeSort, bool* firstWritten)
{
    if (firstWritten != nullptr) *firstWritten = false;
    // 1. The open interview, when it is a later one.
    bool written = true;
    if (ClientIsOpen() && CurrentInterviewIndex != 0) written = WriteInterviewFile(Interviews[CurrentInterviewIndex]);

    // 2.-3. The first interview in slot 0.
    if (!FirstInterviewReadyForSave("Terminprotokolle")) return false;

    // 4.
    if (placeBeforeSort != nullptr) *placeBeforeSort = CurrentProtocolEntry;
    SortProtocolEntries();
    NumberProtocolEntriesByPlace();
    if (!WriteInterviewFile(Interviews[0])) return false;
    if (firstWritten != nullptr) *firstWritten = true;
    // The case window's status, its relapse light among it, follows the
    // protocols as they are saved now.
    if (ClientIsOpen()) {
        RefreshCaseStatus(Interviews[CurrentInterviewIndex]);
        Windows().Sync(TWindowId::CaseWindow);
    }
    return written;
}
