// The setting paragraph: since when the client is cared for, the attended
// appointments, the forms and places of the treatment, and the closing
// phase of the latest interview.
#include <algorithm>
#include <cctype>

#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "documentation/report_text.h"
#include "documentation/report_texts/report_frame_texts.h"

namespace {

using report_texts::SettingTexts;

// Columns of an appointment protocol entry.
constexpr int kColumnSetting = 2;
constexpr int kColumnMethod = 4;
constexpr int kColumnParticipation = 6;

constexpr int kVisitsTopic = 11;   // the kind of leave from the inpatient stay
constexpr int kVisitsItem = 9;

// What the attended appointments cover.
struct TAttendance {
    // Counts attended entries, including those whose method or setting letter matches none of the
    // flags. Forms and Places count distinct kinds instead.
    int Count = 0;
    bool Individual = false, Group = false, Advanced = false, Family = false, TherapyForm5 = false, Conference = false;
    int Forms = 0;
    bool Inpatient = false, Ambulant = false, Home = false;
    int Places = 0;
};

// Counts a flag only when it is first set, so the count stays equal to the number of flags set.
// Three individual sessions and one group session give Forms = 2, the total the item list needs to
// place its last joiner.
void Mark(bool& flag, int& count)
{
    if (flag) return;
    flag = true;
    ++count;
}

TAttendance ScanProtocols()
{
    TAttendance a;
    // Entries are numbered from 1. The clamp keeps a negative or too large count from leading the
    // loop outside 1 to 1000.
    const int entries = std::clamp(AppointmentProtocolCount, 0, 1000);
    for (int e = 1; e <= entries; ++e) {
        // An entry without participation "1" is left out altogether, so its form and place are not
        // named either.
        if (AppointmentProtocols[kColumnParticipation][e] != "1") continue;
        ++a.Count;
        std::string method = AppointmentProtocols[kColumnMethod][e];
        // Upper and lower case method letters count alike. The cast to unsigned char is needed
        // because tolower is undefined for negative character values such as umlauts may have.
        for (char& ch : method) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (method == "e") Mark(a.Individual, a.Forms);
        if (method == "g") Mark(a.Group, a.Forms);
        if (method == "a") Mark(a.Advanced, a.Forms);
        if (method == "f") Mark(a.Family, a.Forms);
        if (method == "t") Mark(a.TherapyForm5, a.Forms);
        if (method == "i") Mark(a.Conference, a.Forms);
        const std::string& setting = AppointmentProtocols[kColumnSetting][e];
        if (setting == "h") Mark(a.Inpatient, a.Places);
        if (setting == "b") Mark(a.Ambulant, a.Places);
        if (setting == "a") Mark(a.Home, a.Places);
    }
    return a;
}

// Items joined by ", ", the last one by its own joiner: an item that brings
// the running count up to the total takes its joiner, any earlier one ", ".
class TItemList {
public:
    TItemList(std::string& buffer, int total) : buffer_(buffer), total_(total) {}
    void Add(int counts, const char* lastJoiner, const std::string& text)
    {
        n_ += counts;
        // With a total of 3, the first item gets no joiner, the second brings the count to 2 and
        // gets the comma, and the third reaches 3 and gets its own joiner. This only works if the
        // counts passed in add up to the total.
        if (written_) buffer_ += n_ < total_ ? SettingTexts.Comma : n_ == total_ ? lastJoiner : "";
        buffer_ += text;
        written_ = true;
    }

private:
    std::string& buffer_;
    int total_;
    int n_ = 0;
    bool written_ = false;
};

} // namespace

void WriteSettingParagraph(TReportContext& c)
{
    const auto& s = SettingTexts;
    const Befragung& r = c.Record;
    std::string& b = c.Out.Buffer;
    // Assigns rather than appends, so whatever the buffer held is dropped. Everything after this
    // adds to the same buffer, which is written once at the end as one paragraph.
    b = c.Name + s.Cared + r.SynopsisTexts[1][1] + s.CaredEnd;

    const TAttendance a = ScanProtocols();
    b += s.SoFar + c.G(s.He) + s.InAll + CountedNoun(a.Count, s.Appointment, s.Appointments) + " ";
    const double unexcused = r.SynopsisValues[1][3];
    // Exactly 0 gives the praise for reliability; a positive number adds the clause on unexcused
    // absences after the verb. A missing value must not add that clause, hence the separate test.
    if (unexcused == 0) b += s.Reliably;
    b += s.Attended;
    if (unexcused > 0 && !IsMissing(unexcused)) b += s.And + r.SynopsisTexts[1][3] + s.Unexcused;
    b += s.SentenceEnd;

    if (a.Forms > 0) {
        b += s.FormsLead;
        TItemList forms(b, a.Forms);
        // If present, this item is the first, so its joiner is never used.
        if (a.Individual) forms.Add(1, "", s.Individual);
        if (a.Group && !a.Advanced) forms.Add(1, s.And, s.GroupBasic);
        if (a.Advanced && !a.Group) forms.Add(1, s.And, s.GroupAdvanced);
        // One phrase stands for two flags, so it counts 2. With individual sessions the total is 3
        // and the count goes from 1 to 3, which picks the last joiner; counting 1 would put a
        // comma there.
        if (a.Group && a.Advanced) forms.Add(2, s.AsWellAs, s.GroupBoth);
        if (a.Family) forms.Add(1, s.AsWellAs, s.Family);
        if (a.TherapyForm5) forms.Add(1, s.AsWellAs, s.OtherForm + TherapyFormNames[5] + s.OtherFormEnd);
        if (a.Conference)
            forms.Add(1, s.AsWellAs,
                      s.Conferences + c.G(s.WithClient) + s.RoundTable);
        b += s.SentenceEnd;
    }

    if (a.Places > 0) {
        b += s.PlacesLead;
        TItemList places(b, a.Places);
        if (a.Inpatient) places.Add(1, "", CriminalityOptionFlag ? s.Prison : s.Inpatient);
        if (a.Ambulant) places.Add(1, s.And, s.Practice);
        if (a.Home) places.Add(1, s.AsWellAs, s.Home + c.G(s.OfClient));
        b += s.PlacesEnd;
        // Leave is only worth a sentence when the record's setting is "h" and at least one
        // attended appointment took place in setting "b" or "a".
        if (r.Setting == "h" && (a.Ambulant || a.Home)) {
            const double fb = r.ItemValuesFB[kVisitsTopic][kVisitsItem][0];
            // The FB value takes precedence; the SB value is used only when FB is missing.
            const double v = IsMissing(fb) ? r.ItemValuesSB[kVisitsTopic][kVisitsItem][0] : fb;
            // Option 4 is open prison in the offender edition and an open
            // residential group in the general one.
            const char* frame = v > 0 && v < 3 ? s.Escorted : v == 3 ? s.Unescorted
                                : v == 4 ? (CriminalityOptionFlag ? s.OpenPrison : s.OpenGroup) : nullptr;
            // Values above 0 and below 3 give the escorted wording, 3 the unescorted one and 4
            // that of the edition. Any other value leaves the pointer null, and building a string
            // from it would be undefined, so the sentence is dropped.
            if (!IsMissing(v) && frame) b += s.VisitsLead + std::string(frame) + s.SentenceEnd;
        }
    }

    if (c.First.TherapyForm == "k") b += s.NotActive + c.Name + s.NotActiveEnd;
    // This and the next sentence test the same field of the latest interview, so at most one of
    // them appears. The sentence before tests the first interview and can stand beside either.
    if (c.Latest.TherapyForm == "z") b += s.ClosingSince + c.Latest.InterviewDate + s.ClosingIs + c.Name + s.ClosingPhase;
    if (c.Latest.TherapyForm == "n") b += s.FollowUpLead + c.Name + s.FollowUpPhase + c.Latest.InterviewDate + s.FollowUpEnd;
    c.Out.WriteBuffer();
}
