/*
 * Renames the files of one client to a new key as a single change, taken back as far as the disk
 * allows when one rename fails. ClientKeyMoves lists the renames, MoveClientFiles journals them
 * and makes them in that order, and RenameLoadedSlots applies the same list to the interviews in
 * memory. ReversedMoves gives the list for moving back, and KeyTheSaveGoesOnFrom tells which key a
 * save started with.
 */
#include "shell/client_key_change.h"

#include <system_error>
#include <utility>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"
#include "shell/master_data.h"

namespace fs = std::filesystem;

namespace {

// The one group of the journal: the renames of one client.
constexpr std::int32_t ClientGroup = 1;

// The hook gets the number after the increment, so the first call reports 1. An exception from it
// is not caught here or in MoveClientFiles, which leaves the journal and the files as they stand
// at that step.
void Step(int& step)
{
    ++step;
    if (ClientKeyHooks().AfterStep) ClientKeyHooks().AfterStep(step);
}

// The journal's mark of the group with the end of the run, once the moves
// are on the disk.
void MarkEnded(const fs::path& folder, TGroupEnd end)
{
    std::error_code ec;
    // If the mark reached the disk before the renames, a crash could leave a journal that says
    // ended beside files still under their old names.
    zv::SyncFolder(folder, ec);
    MarkRenameJournal(folder, RenameJournalMark(ClientGroup, end) + RenameJournalEndMark());
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

} // namespace

TClientKeyHooks& ClientKeyHooks()
{
    static TClientKeyHooks hooks;
    return hooks;
}

std::string ClientKeyOfFileName(const std::string& name)
{
    if (!IsSchemeCaseFileName(name)) return {};
    // The interview code, therapy form, setting, place and ".ani" follow the key.
    return LowerAscii(name.substr(0, name.size() - 8));
}

std::vector<TClientFileMove> ClientKeyMoves(const fs::path& folder, const std::string& oldKey,
                                            const std::string& newKey, const std::string& own,
                                            const std::string& ownNewName)
{
    std::vector<TClientFileMove> moves;
    const std::string key = LowerAscii(oldKey);
    for (const fs::path& file : FindMatchingFiles(folder, LiteralMask(oldKey) + "*.ani")) {
        const std::string name = file.filename().string();
        // The saved interview gets its whole new name, as more than the key may change, and stands
        // first whatever the listing order.
        if (LowerAscii(name) == LowerAscii(own)) moves.insert(moves.begin(), {name, ownNewName});
        else if (ClientKeyOfFileName(name) == key) moves.push_back({name, newKey + name.substr(key.size())});
    }
    return moves;
}

const char* const KeyOfFirstInterviewMessage =
    "Die ZV-Nr. und das Geschlecht gehören zu den Stammdaten der Erstbefragung und stehen in den Namen aller "
    "Befragungen des Klienten. Bitte ändern Sie sie in den Stammdaten der Erstbefragung; dann erhalten alle "
    "Befragungen des Klienten die neue ZV-Nr. bzw. das neue Geschlecht. Es wurde nichts gespeichert.";

std::string KeyTheSaveGoesOnFrom(const std::string& source)
{
    if (NewClientFlag) return {};
    if (NewInterviewFlag) {
        if (!TInterviewSlots::InRange(PreviousInterviewIndex)) return {};
        return ClientKeyOfFileName(std::as_const(Interviews)[PreviousInterviewIndex].FileName);
    }
    return ClientKeyOfFileName(source);
}

void RenameLoadedSlots(const std::vector<TClientFileMove>& moves)
{
    for (std::int32_t k = 0; TInterviewSlots::InRange(k); ++k) {
        if (!std::as_const(Interviews)[k].Loaded) continue;
        Befragung& record = Interviews[k];
        for (const TClientFileMove& move : moves) {
            if (LowerAscii(record.FileName) != LowerAscii(move.From)) continue;
            record.FileName = move.To;
            const std::string key = ClientKeyOfFileName(move.To);
            if (!key.empty()) {
                record.ClientNumber = key.substr(0, key.size() - 1);
                record.ClientSex = key.substr(key.size() - 1);
            }
            // One move per slot: without the break, a later move whose old name equals the name
            // just given would rename the record again.
            break;
        }
    }
}

std::vector<TClientFileMove> ReversedMoves(const std::vector<TClientFileMove>& moves)
{
    std::vector<TClientFileMove> back;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) back.push_back({it->To, it->From});
    return back;
}

bool MoveClientFiles(const fs::path& folder, const std::vector<TClientFileMove>& moves, std::string& error)
{
    if (moves.empty()) return true;
    // A journal of another run holds what that run still has to set right;
    // it is never replaced.
    if (RenameJournalExists(folder)) {
        error = "Im Ordner " + Quoted(folder.string()) + " liegt die Datei " + Quoted(RenameJournalName) +
                " einer Umbenennung oder Konvertierung, die nicht abgeschlossen ist. Solange sie dort liegt, werden "
                "die Dateien eines Klienten nicht auf eine neue ZV-Nr. oder ein neues Geschlecht umbenannt. Es wurde "
                "nichts geändert.";
        return false;
    }
    TListedFolder disk(folder);
    // All names are checked before anything is written, so a refusal here leaves nothing to take
    // back. A name taken later is reported by disk.Move in the loop below.
    for (const TClientFileMove& move : moves) {
        if (disk.File(move.From).empty()) {
            error = "Die Datei " + Quoted(move.From) + " ist nicht mehr im Ordner " + Quoted(folder.string()) +
                    ". Es wurde nichts geändert.";
            return false;
        }
        if (!disk.File(move.To).empty()) {
            error = "Die Datei " + Quoted(move.To) + " ist im Ordner " + Quoted(folder.string()) +
                    " schon vorhanden. Damit keine Datei ersetzt wird, wurde nichts geändert.";
            return false;
        }
    }
    TRenameJournal journal;
    journal.Kind = TRenameJournalKind::Renaming;
    for (const TClientFileMove& move : moves) journal.Renames.push_back({ClientGroup, move.From, move.To, {}});
    if (!WriteRenameJournal(folder, journal, error, &disk)) {
        error += " Es wurde nichts geändert.";
        return false;
    }
    int step = 0;
    // Step 1 is the written journal; with three moves the renames are steps 2 to 4 and the settled
    // journal is step 5.
    Step(step);
    for (std::size_t k = 0; k < moves.size(); ++k) {
        std::string reason;
        if (disk.Move(moves[k].From, moves[k].To, reason)) {
            Step(step);
            continue;
        }
        // The moves made go back, the last first.
        std::vector<std::string> notBack;
        // Moves 0 to k - 1 were made. With k = 2 the loop takes j = 1, then 0; with k = 0 the body
        // is not entered. A file that cannot go back is noted and the others are still tried.
        for (std::size_t j = k; j-- > 0;) {
            std::string why;
            if (!disk.Move(moves[j].To, moves[j].From, why))
                notBack.push_back(Quoted(moves[j].To) + " (" + why + ")");
        }
        error = "Die Datei " + Quoted(moves[k].From) + " konnte nicht in " + Quoted(moves[k].To) +
                " umbenannt werden (" + reason + ").";
        if (notBack.empty()) {
            MarkEnded(folder, TGroupEnd::Undone);
            std::string removeError;
            if (!RemoveRenameJournal(folder, removeError)) error += " " + removeError;
            error += " Alle Dateien des Klienten behalten ihre bisherigen Namen; es wurde nichts geändert.";
        } else {
            // The journal is kept here, and while RenameJournalExists finds it, another key change
            // in this folder is refused.
            MarkEnded(folder, TGroupEnd::Left);
            error += " Nicht zurückbenannt werden konnten: " + ShortListText(notBack) +
                     ". Bitte prüfen Sie die Dateien des Klienten im Ordner " + Quoted(folder.string()) + ".";
        }
        return false;
    }
    MarkEnded(folder, TGroupEnd::Done);
    std::string removeError;
    // Every file has moved by now, so a journal that stays behind is shown as a message and does
    // not turn the result into a failure.
    if (!RemoveRenameJournal(folder, removeError)) zv::ShowMessage(removeError);
    Step(step);
    return true;
}
