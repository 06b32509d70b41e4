/*
 * Runs the batch tool's two modes: giving clients new numbers, and writing copies without personal
 * data. In both, a set-up counts the case files and shows the window; a run then builds a
 * TBatchPlan, has it checked and applies it. A renaming that finds a journal in the folder resumes
 * that one and ignores the typed inputs; otherwise PlanRenaming turns the inputs into a plan. Both
 * modes write to the controls of one shared window model. Case files are read through the global
 * fields of the current case, so the copies depend on the order of clearing, reading and replacing
 * them.
 */
#include "lists/rename_anonymise.h"

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "platform/ui_services.h"

namespace {

constexpr const char* RenameCaption = "ZELVARION Umbenennen";
constexpr const char* StartNumberMessage = "Startzahl zwischen 001 und 10000";
constexpr const char* TooManyCasesMessage = "Mehr als 999 Fälle --> neues Startzeichen vergeben!";

// Plain ASCII ranges, so the result does not depend on the locale and the bytes of an umlaut are
// refused. The accepted characters end up in file names.
bool AsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Catches signs and other characters that a check of the width lets through: "-5" has the allowed
// width of two but is refused here. Empty text counts as no number.
bool AllDigits(const std::string& text)
{
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Applies a plan that has been checked and confirmed, for a new renaming as well as a resumed one.
// The plan is listed again after the run because the list shown before the question cannot yet
// carry the outcome of a rename, such as "- erledigt".
void ApplyRenamePlan(TBatchPlan& plan, const std::string& heading)
{
    const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Renaming, &SetBatchProgress);
    ShowBatchPlan(plan, heading);
    // A run that failed or changed nothing must not be reported as a success.
    if (result.Ok && result.Done > 0) {
        ShowBatchFilesDone(result.Files, "umbenannt");
        zv::ShowMessage("Dateien umbenannt!");
    }
}

// A renaming that stopped (see rename_journal.h) is finished with the
// numbers it had planned before a new one may start: every group that is
// not done, as long as each of its files is still the file the run was to
// move under its old name and its new name is free.  A group of which that
// is not true is not renamed and is named to the user.  While a client
// stands split across its old and its new number, nothing is renamed and
// the journal stays: the user gives its files one number first.
void ResumeInterruptedRenaming()
{
    const std::filesystem::path folder = BatchCaseFolder();
    TRenameJournal journal;
    TRenameJournalRead read = ReadRenameJournal(folder, journal);
    if (read == TRenameJournalRead::Read && !journal.Ended) {
        // Not yet set right by a start: that comes first.
        RecoverInterruptedRenames(folder);
        // The recovery works on the folder and its journal, so the journal is read afresh. Going
        // on with the first reading would plan from a state that may be gone.
        read = ReadRenameJournal(folder, journal);
    }
    // Nothing is left to resume. The run ends here all the same: RenameCaseFiles does not go on to
    // plan a new renaming from the typed inputs.
    if (read == TRenameJournalRead::Missing) return;
    if (read != TRenameJournalRead::Read) {
        zv::ShowMessage(UnusableRenameJournalMessage(folder, read));
        return;
    }
    // Renaming and conversion share one journal name, so the unfinished conversion has to be dealt
    // with before its record can make room for a renaming.
    if (journal.Kind == TRenameJournalKind::Conversion) {
        zv::ShowMessage("Im Verzeichnis liegt die Datei \"" + std::string(RenameJournalName) +
                        "\" einer Konvertierung, die nicht zu Ende geführt wurde. Bitte führen Sie zuerst die "
                        "Konvertierung erneut aus. Es wurde nichts umbenannt.");
        return;
    }
    // One listing serves the search for split clients and the state of the renames below, so both
    // judge the same folder.
    const TListedFolder disk(folder);
    const std::vector<std::string> split = SplitClientsOf(disk, journal);
    if (!split.empty()) {
        zv::ShowMessage(SplitClientsMessage(split) + " Es wurde nichts umbenannt.");
        return;
    }
    TBatchPlan plan;
    std::vector<std::string> changed;
    for (const TJournalGroup& group : JournalGroups(journal)) {
        const auto mark = journal.Ends.find(group.Group);
        // A group marked as done is skipped without a look at the disk, where its files may have
        // been changed or deleted since.
        if (mark != journal.Ends.end() && mark->second == TGroupEnd::Done) continue;
        // Both flags start true and each rename can only turn them off, so a group is open or done
        // only when all of its renames agree. With one rename done and the other not, both end
        // false and the group is listed as changed.
        bool open = true, done = true;
        for (const TJournalRename* r : group.Renames) {
            const TRenameState state = RenameStateOnDisk(disk, *r);
            open = open && state == TRenameState::NotDone;
            done = done && state == TRenameState::Done;
        }
        // A group whose renames are all found done, though its mark is missing, takes neither
        // branch: there is nothing left to rename and nothing to report.
        if (open) {
            plan.BeginGroup();
            for (const TJournalRename* r : group.Renames) plan.Rename(r->From, r->To);
        } else if (!done) {
            for (const TJournalRename* r : group.Renames) changed.push_back("\"" + r->From + "\" -> \"" + r->To + "\"");
        }
    }
    if (!changed.empty())
        zv::ShowMessage("Diese Umbenennungen der unterbrochenen Umbenennung werden nicht ausgeführt, weil die Dateien "
                        "nicht mehr die damals geplanten sind oder ihre neuen Namen vergeben sind: " +
                        ShortListText(changed) + ". Die Dateien dieser Klienten behalten ihre Namen.");
    // The remaining groups are done or given up, so the journal has to go: while it exists,
    // RenameCaseFiles resumes instead of planning anew. If it cannot be removed, the user sees
    // that error and not the message that all is finished.
    if (plan.Empty()) {
        std::string error;
        if (!RemoveRenameJournal(folder, error)) {
            zv::ShowMessage(error);
            return;
        }
        zv::ShowMessage("Die zuletzt unterbrochene Umbenennung ist abgeschlossen. Sie können jetzt neu umbenennen.");
        return;
    }
    const std::string heading = "Fortsetzung einer unterbrochenen Umbenennung:";
    ShowBatchPlan(plan, heading);
    // A failed check or a "no" to the question below leaves the journal in place, so the next run
    // offers the pending renames again.
    if (!CheckBatchPlan(plan)) return;
    const std::int32_t pending = plan.RenameCount();
    if (!zv::Ui().AskYesNo(RenameCaption, "Eine frühere Umbenennung wurde unterbrochen. " +
                                              std::string(pending == 1 ? "Soll die noch ausstehende Umbenennung"
                                                                       : "Sollen die noch ausstehenden " +
                                                                             std::to_string(pending) + " Umbenennungen") +
                                              " wie aufgelistet ausgeführt werden? Startzeichen und Startzahl bleiben "
                                              "dabei unberücksichtigt.",
                           zv::TAnswer::Yes))
        return;
    ApplyRenamePlan(plan, heading);
}

} // namespace

// Shows the window with the two inputs and their labels. A folder without case files ends the
// set-up before the window is touched. The count stored here is the one meant for RenameCaseFiles.
void OpenRenameTool()
{
    InitCatalogue();
    FolderCaseFileCount = CountInterviewFiles();
    if (FolderCaseFileCount == 0) return;
    // The run lists its renames in the memo before it asks: the window
    // shows it at full width whatever mode it was in before.
    ResetBatchToolLayout();
    StartBatchToolMode();
    TBatchToolModel& m = VollstaendigkeitpruefenModel();
    m.Caption = RenameCaption;
    m.Controls["Startzeichen"].Visible = true;
    m.Controls["Startzahl"].Visible = true;
    m.Controls["L_Info_1"].Text = "Startzeichen:";
    m.Controls["L_Info_2"].Text = "Startzahl:";
    SetBatchInfo(FilesText(FolderCaseFileCount) + " umzubenennen!");
    ShowOnlyStartButton("Start_Umbenennen");
    ShowBatchTool();
}

// Fills the plan from a listing of the folder and changes no file. On false the plan may already
// hold groups from before the numbers ran out, so the caller has to drop it.
bool PlanRenaming(const std::string& startCharacter, const std::string& startNumber, std::int32_t n,
                  TBatchPlan& plan, std::string* refusedInput)
{
    // Returns false so that a refusal is a single return statement; a caller that does not care
    // which input was wrong passes no pointer.
    const auto refuse = [refusedInput](const char* input) {
        if (refusedInput != nullptr) *refusedInput = input;
        return false;
    };
    // The width typed is also the width the numbers are padded to: "010" counts on in three
    // digits, "10" in two.
    const std::int32_t width = static_cast<std::int32_t>(startNumber.size());
    std::int32_t start = ParseIntOrMissing(startNumber);
    if (n > 10000 || width < 2 || width > 3 || IsMissing(start) || !AllDigits(startNumber)) {
        zv::ShowMessage(StartNumberMessage);
        return refuse("Startzahl");
    }
    // An empty start character is refused without a message; the caller learns of it only through
    // refusedInput.
    if (startCharacter.empty()) return refuse("Startzeichen");
    const auto length = static_cast<std::int32_t>(startCharacter.size());
    // Character and digits together must make three or four places: "k" with "10" gives k10, "kk"
    // with "100" would need five. Upper case passes this check, so RenameCaseFiles lowers the text
    // beforehand.
    bool valid = length <= 2 && length + width >= 3 && length + width <= 4;
    for (char c : startCharacter) valid = valid && AsciiLetterOrDigit(c);
    if (!valid) {
        zv::ShowMessage("Als Startzeichen sind ein oder zwei Buchstaben (a-z) oder Ziffern möglich, die zusammen mit "
                        "der Startzahl eine drei- oder vierstellige ZELVARION-Nummer ergeben. Es wurde nichts "
                        "umbenannt!");
        return refuse("Startzeichen");
    }

    // The loop counts up before it uses the number, so "10" starts from 9 and the first client
    // gets 10.
    --start;
    const TPlannedFolder folder;
    std::string lastNumber;
    for (const std::string& name : folder.Matching("*.ani")) {
        ParseClientNumberAndGender(LowerAscii(name));
        const std::string number = CurrentClientNumber;
        // Only the number before is compared, so this relies on the listing bringing the files of
        // a number one after the other. A file without a client number uses up no new number.
        if (number.empty() || number == lastNumber) continue;
        lastNumber = number;
        ++start;
        std::string numberText;
        NumberToStrZeroPad(width, numberText, start);
        const std::string newNumber = startCharacter + numberText;
        // Checked for every client, not just at the start: from "998" the third client would need
        // 1000 and the whole renaming is refused.
        if (start > 999 || newNumber.size() > 4) {
            zv::ShowMessage(TooManyCasesMessage);
            return refuse("Startzeichen");
        }
        // The "m" and "w" files of a number form one group and share the new number. A number with
        // neither, such as that of 0020d0ebp.ani, has used up its running number all the same and
        // keeps its files.
        plan.BeginGroup();
        for (const char* sex : {"m", "w"}) {
            for (const std::string& file : folder.Matching(LiteralMask(number + sex) + "*.ani")) {
                // The old number is cut off by its length and the rest kept in lower case:
                // 0012m0ebp.ani with k10 becomes k10m0ebp.ani.
                const std::string newName = newNumber + LowerAscii(file.substr(number.size()));
                // A file that has its new name already, or differs from it only in upper and lower
                // case, is left out of the plan.
                if (LowerAscii(file) != newName) plan.Rename(file, newName);
            }
        }
    }
    return true;
}

// Resumes or starts a renaming. Refused inputs leave the tool open for another try; every other
// way through, a "no" included, ends by hiding the inputs.
void RenameCaseFiles(std::int32_t n)
{
    TControlState& startCharacter = BatchControl("Startzeichen");
    startCharacter.Text = LowerAscii(startCharacter.Text);
    if (RenameJournalExists(BatchCaseFolder())) {
        ResumeInterruptedRenaming();
    } else {
        TBatchPlan plan;
        bool planned = false;
        std::string refused;
        {
            // The snapshot is held for the planning only and ends with this block, before the
            // check and the renames look at or change the folder.
            const CaseFolderSnapshot snapshot(CurrentFolder);
            planned = PlanRenaming(startCharacter.Text, BatchControl("Startzahl").Text, n, plan, &refused);
        }
        // Refused inputs stay for their correction, and "Start" takes them
        // again.
        if (!refused.empty()) {
            VollstaendigkeitpruefenModel().RefusedInput = refused;
            ShowBatchToolState();
            return;
        }
        if (planned && !plan.Empty()) {
            SetBatchInfo(FilesText(n) + " umzubenennen!");
            const std::string heading = "Geplante Umbenennungen (" + std::to_string(plan.RenameCount()) + "):";
            ShowBatchPlan(plan, heading);
            if (CheckBatchPlan(plan) &&
                zv::Ui().AskYesNo(RenameCaption, (plan.RenameCount() == 1 ? "Soll die " : "Sollen die ") +
                                                     FilesText(plan.RenameCount()) +
                                                     " wie aufgelistet umbenannt werden?",
                                  zv::TAnswer::Yes))
                ApplyRenamePlan(plan, heading);
        }
    }
    // The two labels served the inputs and get their other texts back once the inputs are hidden.
    BatchControl("Startzeichen").Visible = false;
    BatchControl("Startzahl").Visible = false;
    BatchControl("L_Info_1").Text = "Anamnese";
    BatchControl("L_Info_2").Text = "Tests";
    ShowBatchToolState();
}

void OpenAnonymiseTool()
{
    InitCatalogue();
    FolderCaseFileCount = CountInterviewFiles();
    if (FolderCaseFileCount == 0) return;
    StartBatchToolMode();
    TBatchToolModel& m = VollstaendigkeitpruefenModel();
    m.Caption = "ZELVARION Anonymisieren";
    SetBatchInfo(FilesText(FolderCaseFileCount) + " zu anonymisieren!");
    // Narrow layout without the memo. OpenRenameTool has to undo it, since both modes use the same
    // window model.
    m.Width = 396;
    for (const char* name : {"Ergebnisse", "Startzeichen", "Startzahl"}) m.Controls[name].Visible = false;
    m.Controls["L_Info_1"].Text = "Name und Vorname werden durch \"XY\" ersetzt,";
    m.Controls["L_Info_2"].Text = "das Geburtsdatum wird durch 00.MM.JJJJ ersetzt.";
    for (int r = 1; r <= 8; ++r) {
        m.Controls["L_Info_" + std::to_string(r)].Visible = r <= 2;
        m.Controls["L_Erg_" + std::to_string(r)].Visible = false;
    }
    ShowOnlyStartButton("Start_Anonymisieren");
    AnonymiseModeFlag = true;
    ShowBatchTool();
}

namespace {

// The anonymised copy of a case file: read in full, client "XY", birth day
// "00", no address, phone or e-mail.
bool BuildAnonymisedCopy(const std::string& name, std::string& content, std::string& reason)
{
    CurrentFileName = name;
    // The order matters here: clear, read the header, then read the rest, and replace the personal
    // fields only after that, as a later read would bring the real ones back.
    ClearCurrentCaseData();   // before the full read, as LoadCaseHeader clears
    ReadCaseHeader(name);
    SplitCurrentSurname();
    if (NotACaseFileFlag || !ReadInterviewFileForImport(name)) {
        reason = "die Datei kann nicht als Zelvarion-Befragung gelesen werden";
        return false;
    }
    CurrentSurname = "XY";
    CurrentFirstName = "XY";
    // Cuts off the day and its dot: "11.03.1975" leaves "03.1975" and becomes "00.03.1975". A date
    // of three characters or fewer becomes "00.", which also keeps substr within the text.
    CurrentBirthDate = "00." + (CurrentBirthDate.size() > 3 ? CurrentBirthDate.substr(3, 8) : std::string());
    CurrentAddress.clear();
    CurrentPhone.clear();
    CurrentEMail.clear();
    // Built after the replacements, so that the header is made from "XY" and not from the client's
    // name.
    BuildCaseHeaderLines();
    CurrentFileName += ".XY";
    content = BuildCaseFileText(&reason);
    return !content.empty();
}

} // namespace

void AnonymiseCaseFiles(std::int32_t n)
{
    // The copies are no case files: one snapshot of the case files serves
    // the check and every read.
    const CaseFolderSnapshot snapshot(CurrentFolder);
    const auto files = FindCaseFiles("*.ani");
    if (files.empty()) return;
    if (n > 0) SetBatchInfo(FilesText(n) + " zu anonymisieren!");

    TBatchPlan plan;
    for (const auto& path : files) {
        const std::string name = path.filename().string();
        plan.BeginGroup();
        if (!ReadCaseHeader(name) || NotACaseFileFlag) {
            // The loop goes on after a refusal, so one run finds all unreadable files. A single
            // refused file is enough to keep the whole plan from being applied.
            plan.Refuse(name + ": Die Datei ist keine lesbare Zelvarion-Befragung. Es wurden keine anonymisierten "
                               "Kopien geschrieben!");
            continue;
        }
        // The name is captured by value because the content is built after this pass of the loop,
        // when the local variable is gone.
        plan.Copy(name + ".XY", [name](std::string& content, std::string& reason) {
            return BuildAnonymisedCopy(name, content, reason);
        });
    }
    // The header checks above left the last file's data in the current case.
    ClearCurrentCaseData();
    if (CheckBatchPlan(plan)) {
        const TApplyResult result = ApplyBatchPlan(plan, TRenameJournalKind::Conversion, &SetBatchProgress);
        if (result.Ok) {
            ShowBatchFilesDone(result.Files, "anonymisiert");
            // The set-up hid this label along with the others from the third on, so it has to be
            // shown again.
            BatchControl("L_Info_4").Visible = true;
            BatchControl("L_Info_4").Text = "Anonymisierte Dateien als \"*.ani.XY\" gespeichert!";
        }
    }
    BatchControl("Abbrechen").Text = "Beenden";
    ShowBatchToolState();
}
