/*
 * Assembles the report letter from the open case and hands it to the disk and the report window.
 * BuildReportText drives the work: PrepareReportData refreshes the scores and the latest
 * interview, BuildReportLetter lets the chosen block writers add lines to one TReportText through
 * a shared TReportContext, and the result goes to the temporary file first and to the memo only
 * after that write succeeded. The case is read from globals such as Interviews, InterviewCount and
 * OptionTexts, so the preparation has to run before the letter is built. The small text helpers
 * are shared with the block writers.
 */
#include "documentation/report_text.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "documentation/report_texts/report_frame_texts.h"
#include "documentation/report_window.h"
#include "forms/window_registry.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "scoring/interview_comparison.h"
#include "scoring/t_value_classes.h"

namespace {

using report_texts::FrameTexts;

constexpr int kPlaceTopic = 29;   // FS05, the practice responsible now
constexpr int kPlaceItem = 5;

std::string LowerCase(std::string text)
{
    // std::tolower is undefined for negative values, which bytes above 127 become where char is
    // signed, hence the detour over unsigned char.
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Falls back to the record itself when InterviewCount is no slot index, so the context's Latest
// reference is bound to an interview in either case.
const Befragung& LatestSlot(const Befragung& record)
{
    return TInterviewSlots::InRange(InterviewCount) ? Interviews[InterviewCount] : record;
}

std::string JoinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text += '\n';
        text += lines[k];
    }
    return text;
}

} // namespace

// --- the text and its context -----------------------------------------------------------------

void TReportText::WriteBuffer()
{
    // An empty buffer adds no line, so a block without a sentence leaves no gap; blank lines come
    // from EmptyLine alone.
    if (!Buffer.empty()) lines_.push_back(Buffer);
    Buffer.clear();
}

void TReportText::DropHeadingWithoutContent(std::size_t start)
{
    for (std::size_t k = start + 2; k < lines_.size(); ++k)
        if (!lines_[k].empty()) return;
    // Without this check resize would add blank lines when `start` lies beyond the end.
    if (start < lines_.size()) lines_.resize(start);
}

std::string TReportText::FileText() const
{
    std::string text;
    for (const std::string& line : lines_) text += line + "\r\n";
    return text;
}

// The context keeps references, so the interviews and the text must outlive it. The gender letters
// are looked up by CurrentInterviewIndex and not taken from `record`, so both must mean the same
// interview.
TReportContext::TReportContext(const Befragung& record, const Befragung& first, const Befragung& latest,
                               TReportText& out)
    : Record(record), First(first), Latest(latest), Out(out), Name(record.FirstName + " " + record.Surname)
{
    ClientGenderLetter(CurrentInterviewIndex, ClientLetter);
    TherapistGenderLetter(CurrentInterviewIndex, TherapistLetter);
}

std::string TReportContext::G(const char* male, const char* female, const char* diverse) const
{
    std::string text;
    if (ClientLetter == "m") text += male;
    if (ClientLetter == "w") text += female;
    if (ClientLetter == "d") text += diverse;
    return text;
}

std::string TReportContext::T(const char* female, const char* male, const char* diverse) const
{
    std::string text;
    if (TherapistLetter == "w") text += female;
    if (TherapistLetter == "m") text += male;
    if (TherapistLetter == "d") text += diverse;
    return text;
}

// --- the letter ---------------------------------------------------------------------------------

std::string JoinedList(const std::vector<std::string>& items, const std::string& lastJoiner)
{
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        // Items a, b, c with the joiner " sowie " give "a, b sowie c"; two items get the joiner
        // alone, a single one gets neither.
        if (k > 0) text += k + 1 < items.size() ? ", " : lastJoiner;
        text += items[k];
    }
    return text;
}

std::string OptionTextOfValue(std::int32_t topic, std::int32_t item, double value)
{
    // Infinity and NaN must be out before the cast to int, which is undefined for them. Truncation
    // then makes 1.7 option 1, while 12 yields the empty text.
    if (IsMissing(value) || !std::isfinite(value)) return {};
    const double option = std::trunc(value);
    if (option < 0 || option > 9) return {};
    return OptionTexts[topic][item][static_cast<int>(option)];
}

const std::string& FacetTextWithValue(const Befragung& record, int row, int facet)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    return IsMissing(record.SynopsisValues[row][facet]) ? none : record.SynopsisTexts[row][facet];
}

std::string CountedNoun(std::int32_t count, const char* singular, const char* plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

std::string ReportAddressTemplate(std::int32_t addressee)
{
    return addressee >= 1 && addressee <= 5 ? FrameTexts.Addresses[addressee] : "";
}

std::string ReportPlace(const Befragung& record)
{
    const double value = record.ItemValuesSB[kPlaceTopic][kPlaceItem][0];
    // A value that is not finite becomes -1 and so takes the same branch as one outside 0..9.
    const double option = std::isfinite(value) ? std::trunc(value) : -1;
    if (IsMissing(value) || option < 0 || option > 9) return FrameTexts.PlaceMissing;
    return OptionTexts[kPlaceTopic][kPlaceItem][static_cast<int>(option)];
}

TReportText BuildReportLetter(const Befragung& record, const TReportSelection& selection)
{
    TReportText out;
    TReportContext c(record, Interviews[0], LatestSlot(record), out);

    // The letterhead.
    out.Line(FrameTexts.Title);
    out.Line(std::string(45, ' ') + ReportPlace(record) + FrameTexts.DateLead + TodayText);
    out.EmptyLine();
    out.Line(FrameTexts.To);
    // Without an addressee no line is written here, and the subject moves up by one.
    if (const std::string address = ReportAddressTemplate(selection.Addressee); !address.empty()) out.Line(address);
    out.EmptyLine();
    // The bracket opened before the birth date stays open until the closing ")" is added, so sex
    // and qualifier can both follow the date, as in ", divers, nonbinär)".
    std::string subject = FrameTexts.Subject + record.Surname + ", " + record.FirstName + FrameTexts.Born + record.BirthDate;
    if (record.ClientSex == "d") subject += FrameTexts.Diverse;
    if (record.ClientGenderQualifier == "n") subject += FrameTexts.Nonbinary;
    if (record.ClientGenderQualifier == "t") subject += FrameTexts.Transsexual;
    out.Line(subject + ")");
    out.EmptyLine();
    out.Line(FrameTexts.Salutation);
    out.EmptyLine();

    // The blocks in their fixed order.
    const auto& on = selection.Blocks;
    if (on[BlockSetting]) WriteSettingParagraph(c);
    if (on[BlockAnamnesis]) WriteAnamnesisParagraph(c);
    // The T-values are computed only when the tests block is ticked.
    if (on[BlockTests]) WriteTestsParagraph(c, ComputeTValues(record));
    if (on[BlockOffence]) WriteOffenceParagraph(c);
    if (on[BlockPrognosis]) WritePrognosisParagraph(c);
    if (on[BlockCourse]) WriteCourseParagraph(c);
    if (on[BlockPlan]) WritePlanParagraph(c);
    if (on[BlockTermination]) WriteTerminationParagraph(c);

    // The closing.
    out.EmptyLine();
    out.Line(FrameTexts.Closing);
    out.Line(record.Therapist);
    out.EmptyLine();
    return out;
}

std::int32_t SavedReportCount()
{
    const std::int32_t total = ReportCounters[0];
    return IsMissing(total) ? 0 : total;
}

std::string ReportWindowCaptionText()
{
    return FrameTexts.CaptionLead + std::to_string(SavedReportCount() + 1);
}

void PrepareReportData(Befragung& record)
{
    // The text decides here: anything but "0", an empty text included, takes the comparison.
    if (record.InterviewNumberText != "0") CompareAllInterviewsWithBaseline(record);
    else RecomputeInterviewScores(record);

    if (!TInterviewSlots::InRange(InterviewCount)) return;
    Befragung& latest = Interviews[InterviewCount];
    // A slot already loaded is kept as it is and not read over from its file.
    if (latest.Loaded) return;
    const std::filesystem::path file = FileOfInterview(ClientFilePrefix, InterviewCount);
    if (!file.empty()) ReadInterviewFile(LowerCase(file.filename().string()), latest);
}

bool BuildReportText(Befragung& record)
{
    const std::string caption = ReportWindowCaptionText();
    PrepareReportData(record);
    const TReportText text = BuildReportLetter(record, ReportSelectionOfWindow());

    // Written as a new file, owner-only (0600) whatever a file left under
    // the name allowed.
    const std::filesystem::path file = ReportTemporaryPath();
    std::error_code ec;
    // symlink_status looks at the entry itself, so links and folders are not removed here. An
    // error is ignored at this point because the write below reports its own failure.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) std::filesystem::remove(file, ec);
    const zv::WriteResult written = zv::WriteFileAtomically(file, text.FileText());
    if (!written) {
        zv::ShowMessage(FrameTexts.WriteFailed + zv::WriteFailureReason(written) + FrameTexts.WriteFailedEnd);
        return false;
    }
    // Caption and memo change only after the write succeeded, so they still match each other after
    // a failure.
    ReportWindowCaption = caption;
    // Filled from the lines in memory with plain line feeds, not read back from the CR LF file.
    BerichtModel()["Bericht_Anzeige"].Text = JoinedLines(text.Lines());
    Windows().Sync(TWindowId::Report);
    return true;
}
