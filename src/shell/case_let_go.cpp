/*
 * Notes the open case by slot index and file names, and can rebuild it from those files after the
 * case data was cleared. NoteCaseLetGo reads the slots, so it has to run before the clearing;
 * ForgetCaseLetGo or TakeBackCaseLetGo then empties the note. The files are the only source, so
 * the case comes back as they hold it.
 */
#include "shell/case_let_go.h"

#include <optional>
#include <string>
#include <utility>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "shell/form_links.h"

namespace {

struct TCaseLetGo {
    std::int32_t Index = MissingValue;
    std::string File;
    std::string FirstFile;
};

std::optional<TCaseLetGo>& CaseLetGo()
{
    static std::optional<TCaseLetGo> letGo;
    return letGo;
}

} // namespace

void NoteCaseLetGo()
{
    // An older note goes even when no case is in hand, so it cannot be taken back later.
    CaseLetGo().reset();
    if (!CaseIsInHand()) return;
    TCaseLetGo before;
    before.Index = CurrentInterviewIndex;
    before.File = std::as_const(Interviews)[CurrentInterviewIndex].FileName;
    if (CurrentInterviewIndex != 0 && std::as_const(Interviews)[0].Loaded)
        before.FirstFile = std::as_const(Interviews)[0].FileName;
    CaseLetGo() = std::move(before);
}

void ForgetCaseLetGo() { CaseLetGo().reset(); }

void TakeBackCaseLetGo()
{
    std::optional<TCaseLetGo> before = std::exchange(CaseLetGo(), std::nullopt);
    if (!before) return;
    ClearAllCaseData();
    const auto read = [](std::int32_t index, const std::string& file) {
        ParseCaseFileName(file);
        return ReadInterviewFile(file, Interviews[index]);
    };
    bool back = TInterviewSlots::InRange(before->Index) && !before->File.empty();
    if (back && !before->FirstFile.empty()) back = read(0, before->FirstFile);
    if (back) back = read(before->Index, before->File);
    if (back) {
        Befragung& record = Interviews[before->Index];
        CurrentInterviewIndex = before->Index;
        OpenInterviewNumberText = record.InterviewNumberText;
        BuildClientFilePrefix();
        LoadRecordIntoCurrentCase(record);
        return;
    }
    // The first interview may already be read in when the second read fails, so the slots are
    // cleared again.
    ClearAllCaseData();
    NoteCaseInHand();
}
