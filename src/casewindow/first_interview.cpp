/*
 * Brings the first interview's file into slot 0 without losing the protocols and plan rows made
 * while that slot was empty. The load lifts both tables out of the globals, lets the reader fill
 * the globals from the file, and then appends what was lifted behind the file's rows. Lifting has
 * to come before the read, because the read replaces both tables. The save check answers a missing
 * client or file with a message and otherwise hands over to the load.
 */
#include "casewindow/first_interview.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casewindow/therapy_plan.h"
#include "platform/ui_services.h"

namespace {

constexpr int kProtocolColumns = 44;
// The refusal message in AppendProtocols spells this limit out in digits, so a change here needs
// that text changed too.
constexpr std::int32_t kProtocolEntries = 1000;
constexpr int kPlanColumnTopic = 2;

using TEntryCells = std::array<std::string, kProtocolColumns>;
using TPlanRowCells = std::array<std::string, 6>;

// The protocol entries held in memory, and the shown new entry's cells when
// the form shows one (its inputs were stored there by the last check).
struct TProtocolsInMemory {
    std::vector<TEntryCells> Entries;
    bool HasDraft = false;
    TEntryCells Draft;
    std::int32_t Shown = 0;   // CurrentProtocolEntry
};

// Moves the strings out, so the global cells hold unspecified text until they are filled again or
// cleared.
TEntryCells TakeEntry(std::int32_t e)
{
    TEntryCells cells;
    for (int c = 0; c < kProtocolColumns; ++c) cells[static_cast<std::size_t>(c)] = std::move(AppointmentProtocols[c][e]);
    return cells;
}

void PutEntry(std::int32_t e, TEntryCells& cells)
{
    for (int c = 0; c < kProtocolColumns; ++c) AppointmentProtocols[c][e] = std::move(cells[static_cast<std::size_t>(c)]);
}

TProtocolsInMemory TakeProtocols()
{
    TProtocolsInMemory memory;
    const std::int32_t count = std::clamp(AppointmentProtocolCount, 0, kProtocolEntries);
    for (std::int32_t e = 1; e <= count; ++e) memory.Entries.push_back(TakeEntry(e));
    memory.Shown = CurrentProtocolEntry;
    // A shown entry directly behind the counted ones is the draft: with 2 counted and entry 3
    // shown, entry 3 is taken as well. It is kept apart because it must not raise the count.
    if (memory.Shown == count + 1 && memory.Shown <= kProtocolEntries) {
        memory.HasDraft = true;
        memory.Draft = TakeEntry(memory.Shown);
    }
    return memory;
}

// The file's entries stay 1..f; the entries of memory follow.
void AppendProtocols(TProtocolsInMemory& memory)
{
    const std::int32_t stored = AppointmentProtocolCount;
    const std::int32_t made = static_cast<std::int32_t>(memory.Entries.size());
    // With 999 entries from the file and 3 in memory, 1 is taken and the last 2 are refused.
    const std::int32_t taken = std::min(made, kProtocolEntries - stored);
    for (std::int32_t k = 0; k < taken; ++k) PutEntry(stored + 1 + k, memory.Entries[static_cast<std::size_t>(k)]);
    AppointmentProtocolCount = stored + taken;
    std::int32_t used = AppointmentProtocolCount;
    // The draft gets a place only when all the entries before it fitted, and it stays outside the
    // count.
    if (memory.HasDraft && taken == made && used < kProtocolEntries) PutEntry(++used, memory.Draft);
    // The reader leaves cells behind its last entry as they were.
    for (int c = 0; c < kProtocolColumns; ++c)
        for (std::int32_t e = used + 1; e <= kProtocolEntries; ++e) AppointmentProtocols[c][e].clear();

    // The shown number moves by the file's count, so 3 becomes 5 behind 2 stored entries. The
    // upper bound covers a shown entry that was refused.
    if (memory.Shown >= 1 && memory.Shown <= made + 1)
        CurrentProtocolEntry = std::min(memory.Shown + stored, used < 1 ? 1 : used);
    if (taken < made) {
        zv::ShowMessage("Die Erstbefragung enthält bereits " + std::to_string(stored) + " Terminprotokolle: " +
                        std::to_string(made - taken) +
                        " noch nicht gespeicherte Terminprotokolle finden darin keinen Platz mehr (höchstens "
                        "1000) und werden nicht übernommen!");
    }
}

// Rows without a topic are dropped, which closes gaps. The rows are copied, unlike the protocols,
// so a failed read leaves no plan rows to put back.
std::vector<TPlanRowCells> TakePlanRows()
{
    std::vector<TPlanRowCells> rows;
    const std::int32_t count = PlanRowCountOf(TherapyPlan);
    for (std::int32_t r = 1; r <= count; ++r) {
        if (TherapyPlan[kPlanColumnTopic][r].empty()) continue;
        TPlanRowCells& row = rows.emplace_back();
        for (int c = 1; c <= 6; ++c) row[static_cast<std::size_t>(c - 1)] = TherapyPlan[c][r];
    }
    return rows;
}

void AppendPlanRows(const std::vector<TPlanRowCells>& rows, const std::string& planDate)
{
    // With nothing to add, the file's plan keeps its own date; otherwise a date from memory
    // replaces it.
    if (rows.empty()) return;
    std::int32_t count = PlanRowCountOf(TherapyPlan);
    std::size_t k = 0;
    for (; k < rows.size() && count < MaxTherapyPlanRows; ++k) {
        ++count;
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][count] = rows[k][static_cast<std::size_t>(c - 1)];
    }
    // Cell [2][0] carries the row count as text and has to agree with TherapyPlanRowCount.
    TherapyPlan[2][0] = std::to_string(count);
    TherapyPlanRowCount = count;
    if (!planDate.empty()) TherapyPlan[1][0] = planDate;
    if (k < rows.size()) {
        zv::ShowMessage("Der Therapieplan der Erstbefragung hat keinen Platz mehr (höchstens 200 Themen): " +
                        std::to_string(rows.size() - k) + " noch nicht gespeicherte Themen werden nicht übernommen!");
    }
}

} // namespace

bool LoadFirstInterviewKeepingCaseTables()
{
    Befragung& first = Interviews[0];
    if (first.Loaded) return true;
    const std::filesystem::path file = FileOfInterview(ClientFilePrefix, 0);
    if (file.empty()) return false;

    // Taken only after the file was found, because this empties the protocol cells.
    TProtocolsInMemory protocols = TakeProtocols();
    const std::vector<TPlanRowCells> planRows = TakePlanRows();
    const std::string planDate = TherapyPlan[1][0];
    if (!ReadInterviewFile(file.filename().string(), first)) {
        // Nothing was read: the entries go back to their places.
        AppointmentProtocolCount = 0;
        // With the count at 0 the append starts at entry 1, so entries and draft regain their old
        // numbers.
        AppendProtocols(protocols);
        return false;
    }
    AppendProtocols(protocols);
    AppendPlanRows(planRows, planDate);
    // Also true when some rows were refused with a message, since slot 0 has been read by then.
    return true;
}

bool FirstInterviewReadyForSave(const std::string& subject)
{
    if (Interviews[0].Loaded) return true;
    // Without a client in hand there is no first interview to look for.
    if (ClientFilePrefix.empty()) {
        zv::ShowMessage("Es ist kein Klient geöffnet: " + subject + " kann nicht gespeichert werden!");
        return false;
    }
    // Looked up here as well because the load reports a missing file only by returning false.
    if (FileOfInterview(ClientFilePrefix, 0).empty()) {
        zv::ShowMessage("Erstbefragung fehlt: " + subject +
                        " kann nicht gespeichert werden -> Kopieren Sie zunächst die Erstbefragung ins Verzeichnis "
                        "oder legen Sie die Erstbefragung neu an!");
        return false;
    }
    return LoadFirstInterviewKeepingCaseTables();
}
