/*
 * Puts the steps around reading and writing case files into their required order. A reading fills
 * a record or the working tables, then the interview count is set, and for a record the derived
 * values are recomputed. Completing the current case works on the shared Current and Working
 * globals and returns a view of the first interview's protocols. Carrying master data over reads
 * the later interviews through the same reading function, copies the fields from slot 0 and writes
 * the files back.
 */
#include "casedata/casefile/case_service.h"

#include <algorithm>

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "platform/ui_services.h"

namespace {

// First index of the extra fields under which the interview count is stored as text, at [2][1], in
// records and working tables alike.
constexpr int TopicVF = 21;

} // namespace

namespace {

// Form, setting and number come from the record itself, so it must have been read before this
// runs.
void CountInterviewsOfForm(Befragung& r)
{
    r.ExtraFields[TopicVF][2][1] = std::to_string(CountInterviewsUpTo(r.TherapyForm, r.Setting, r.InterviewNumber));
}

} // namespace

bool ReadInterviewFile(const std::string& path, Befragung& r, TReadingEnd end)
{
    // A record loaded already is kept and recomputed: that is no reading
    // into cleared data, so its derived values are cleared as usual.
    const bool kept = r.Loaded;
    if (!ReadInterviewRecord(path, r)) return false;
    CountInterviewsOfForm(r);
    if (kept) {
        const TClearingAsUsual asUsual;
        RecomputeInterviewScores(r, end);
    } else {
        RecomputeInterviewScores(r, end);
    }
    return true;
}

bool ReadInterviewFile(const std::string& path, CaseTextFile* text, Befragung& r, TReadingEnd end)
{
    // A loaded record ignores the text handed in and takes the path version, which knows how to
    // treat a kept record.
    if (text == nullptr || r.Loaded) return ReadInterviewFile(path, r, end);
    ReadInterviewRecordFromText(path, *text, r);
    CountInterviewsOfForm(r);
    RecomputeInterviewScores(r, end);
    return true;
}

namespace {

// The same count for the import, which leaves its form, setting and number in the Current globals
// instead of a record.
void CountInterviewsOfCurrentCase()
{
    WorkingExtraFields[TopicVF][2][1] =
        std::to_string(CountInterviewsUpTo(CurrentTherapyForm, CurrentSetting, CurrentInterviewNumber));
}

} // namespace

bool ReadInterviewFileForImport(const std::string& path)
{
    if (!ReadImportRecord(path)) return false;
    CountInterviewsOfCurrentCase();
    return true;
}

void ReadInterviewFileForImport(CaseTextFile& file)
{
    ReadImportRecordFromText(file);
    CountInterviewsOfCurrentCase();
}

// Changes the working tables and CurrentCaseConferences in place. The protocols returned are
// borrowed: they point to the scanned table or to a table of this thread that a later completion
// may overwrite, so use them before completing another case.
TFirstInterviewProtocols CompleteCurrentCaseForWriting(const std::string& target, TFirstInterviewEntriesRead* read)
{
    // In the order of a reading: the reader gives the defaults, the
    // evaluation then carries the follow-up answers over them (F18 takes N04
    // even where that is empty).
    ApplyRecordDefaults(CurrentSetting, CurrentTherapyForm, CurrentInterviewNumberText, WorkingAnswers);
    MoveWordsOutOfOffenceAge(WorkingExtraFields, WorkingFactExtraFields);
    DeriveDefaultAnswers(CurrentTherapyForm, CurrentDelict, {WorkingAnswers, WorkingExtraFields, WorkingFactRatings});
    // Runs after the defaults are derived, so that the facts are compared with the final answers;
    // topics and items count from 1.
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= 60; ++i)
            TakeOverConsistentFact(t, i, WorkingAnswers, WorkingExtraFields, WorkingFactRatings, WorkingFactValues,
                                   WorkingFactExtraFields);
    // Number and sex letter form the client's key, for example "0012" and "m" give "0012m".
    const std::string prefix = CurrentClientNumber + CurrentClientSex;
    WorkingExtraFields[TopicVF][2][1] = std::to_string(
        CountInterviewsOfClientUpTo(prefix, CurrentTherapyForm, CurrentSetting, CurrentInterviewNumber, target));

    // The conferences are counted in the protocols of the client's first
    // interview: those the file gets when it is the first, else those of
    // the first interview's file.
    const std::int32_t year = DateNumbersOrMissing(CurrentInterviewDate).Year;
    if (CurrentInterviewNumberText == "0") {
        CurrentCaseConferences = CountCaseConferences(ScannedAppointmentProtocols, ScannedProtocolCount, year).Held;
        return {{}, &ScannedAppointmentProtocols, ScannedProtocolCount};
    }
    // One table holds the entries last read; `readings` counts its
    // readings, so that a kept reading is known to be the one it holds.
    thread_local TAppointmentProtocolTable firstProtocols;
    // Starts at 1 because 0 in the caller's record means no reading yet. If one case's reading
    // raises it to 2 and another's to 3, the first case's stored 2 no longer matches and its file
    // is read again.
    thread_local std::uint64_t readings = 1;
    TFirstInterviewProtocols first{FileOfInterview(prefix, 0), nullptr, 0};
    if (read && read->Reading != 0 && read->Reading == readings && read->File == first.File) {
        if (read->Opened) first.Protocols = &firstProtocols;
        first.Count = read->Count;
    } else {
        CaseFileLease lease;
        if (!first.File.empty() && lease.OpenFound(first.File)) {
            first.Count = ReadProtocolEntries(lease.File(), firstProtocols);
            first.Protocols = &firstProtocols;
            ++readings;
        }
        // A failed opening is remembered too: the next completion then gets no protocols and a
        // count of 0 without trying the file again, as long as no other reading came between.
        if (read) *read = {first.File, first.Protocols != nullptr, first.Count, readings};
    }
    // Without an opened file the count is 0, so entries left in the table from an earlier reading
    // are outside the counted range.
    CurrentCaseConferences = CountCaseConferences(firstProtocols, first.Count, year).Held;
    return first;
}

bool PropagateMasterData(std::vector<std::string>* failedFiles)
{
    // Notes the name and returns false, so that one assignment records the failure and clears the
    // overall result while the loop goes on.
    const auto failed = [&](const std::string& name) {
        if (failedFiles) failedFiles->push_back(name);
        return false;
    };
    if (InterviewCount <= 0 || !Interviews[0].Loaded) return true;
    bool allWritten = true;
    // Keeps k within the valid interview numbers even when the scan counted more.
    const std::int32_t last = std::min(InterviewCount, HighestValidInterviewNumber);
    const Befragung& first = Interviews[0];
    for (std::int32_t k = 1; k <= last; ++k) {
        zv::Ui().SetProgress(k * 100 / InterviewCount, 100);
        Befragung& slot = Interviews[k];
        // A loaded slot is not read again: what it holds in memory is what gets written.
        if (!slot.Loaded) {
            const auto file = FileOfInterview(ClientFilePrefix, k);
            // A gap in the interview numbers is skipped and does not count as a failure.
            if (file.empty()) continue;
            ParseCaseFileName(file.filename().string());
            if (!ReadInterviewFile(file.filename().string(), slot)) {
                allWritten = failed(file.filename().string());
                continue;
            }
        }
        if (auto show = CaseReaderServices().ShowMasterDataOfRecord) show(slot);
        // Each assignment sets the Current global along with the slot, so both hold the first
        // interview's values when the header lines are built and the file is written.
        slot.Surname = CurrentSurname = first.Surname;
        slot.FirstName = CurrentFirstName = first.FirstName;
        slot.BirthDate = CurrentBirthDate = first.BirthDate;
        slot.BirthPlace = CurrentBirthPlace = first.BirthPlace;
        slot.DeathText = CurrentDeathText = first.DeathText;
        slot.ClientSex = CurrentClientSex = first.ClientSex;
        slot.Delict = CurrentDelict = first.Delict;
        slot.PreliminaryTalksText = CurrentPreliminaryTalksText = first.PreliminaryTalksText;
        slot.PreliminaryTalks = CurrentPreliminaryTalks = first.PreliminaryTalks;
        slot.InYearStatistics = CurrentInYearStatistics = first.InYearStatistics;
        // Must follow the copying and precede the writing, or the header lines would be built from
        // the old master data.
        BuildRecordHeaderLines(slot);
        if (!WriteInterviewFile(slot)) allWritten = failed(slot.FileName);
    }
    // Reached after failures as well, since the loop has no early return.
    zv::Ui().SetProgress(0, 100);
    return allWritten;
}
