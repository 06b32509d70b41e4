// The offence paragraph: the offence that led to the treatment with its
// victims, previous convictions and circumstances (from the first
// interview), the transition management when the release is near, and a
// suspected relapse with new proceedings (from the open interview).
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "documentation/report_text.h"
#include "documentation/report_texts/report_offence_texts.h"

namespace {

using report_texts::OffenceTexts;

constexpr int kTransitionTopic = 23;
constexpr int kOffenceClass = 5;   // the component of KA02 that holds its offence class

bool Present(double v) { return !IsMissing(v); }

double SB(const Befragung& r, int t, int i, int c = 0) { return r.ItemValuesSB[t][i][c]; }
double FB(const Befragung& r, int t, int i, int c = 0) { return r.ItemValuesFB[t][i][c]; }

// The therapist's value when there is one, else the client's.
double FBElseSB(const Befragung& r, int t, int i, int c = 0)
{
    return Present(FB(r, t, i, c)) ? FB(r, t, i, c) : SB(r, t, i, c);
}

// The whole number of a present value (truncated), 0 for a missing one.
int Truncated(double v)
{
    if (!Present(v) || !std::isfinite(v) || std::fabs(v) > 1e6) return 0;
    return static_cast<int>(std::trunc(v));
}

// The fragment of a code 1..count - 1, the empty text for any other.
template <std::size_t N>
const char* Fragment(const char* const (&fragments)[N], int code)
{
    return code >= 1 && code < static_cast<int>(N) ? fragments[code] : "";
}

bool AtLeastTwo(double v) { return Present(v) && v >= 2; }

bool IsSet(const std::string& extra) { return !extra.empty() && extra != "0"; }

// A number as the case summary writes it (".33", "-1.5") the German way
// ("0,33", "-1,5").
std::string GermanDecimal(std::string number)
{
    if (number.starts_with('.')) number.insert(0, "0");
    else if (number.starts_with("-.")) number.insert(1, "0");
    for (char& ch : number)
        if (ch == '.') ch = ',';
    return number;
}

// The circumstances of an offence in one interview, after an empty line and
// the heading, when at least one applies.
void CircumstanceList(TReportContext& c, const Befragung& r, const char* heading)
{
    const auto& s = OffenceTexts;
    std::vector<const char*> lines;
    if (AtLeastTwo(SB(r, 10, 2))) lines.push_back(s.Partner);
    if (AtLeastTwo(SB(r, 10, 13))) lines.push_back(s.Others);
    if (AtLeastTwo(SB(r, 10, 5))) lines.push_back(s.Criminal);
    if (Present(SB(r, 10, 7)) && SB(r, 10, 7) < 2) lines.push_back(s.Work);
    if (AtLeastTwo(FB(r, 10, 9)) || AtLeastTwo(SB(r, 10, 9))) lines.push_back(s.Money);
    if (AtLeastTwo(FB(r, 10, 10)) || AtLeastTwo(SB(r, 10, 10))) lines.push_back(s.Health);
    if (AtLeastTwo(FB(r, 10, 11)) || AtLeastTwo(SB(r, 10, 11))) lines.push_back(s.Substances);
    if (AtLeastTwo(FB(r, 10, 15)) || AtLeastTwo(SB(r, 10, 15))) lines.push_back(s.Victim);
    if (lines.empty()) return;
    c.Out.EmptyLine();
    c.Out.Line(heading);
    for (const char* line : lines) c.Out.Line(line);
}

// The sentence on the victims of one interview's offence (empty when
// nothing is known).
std::string VictimsSentence(const Befragung& r)
{
    const auto& s = OffenceTexts;
    std::string text;
    text = Fragment(s.VictimSex, Truncated(FBElseSB(r, 8, 6)));
    // The ages, from the therapist's values and, when they name neither
    // minors nor older victims, from the client's.
    auto ages = [&text, &s](double youngest, double youngestToo, double oldest, double oldestToo) {
        bool any = false;
        if ((Present(youngest) && youngest < 14) || (Present(youngestToo) && youngestToo < 14)) {
            text += text.empty() ? s.VictimsWere : s.AsWellAs;
            text += s.Minor;
            any = true;
        }
        if ((Present(oldest) && oldest > 60) || (Present(oldestToo) && oldestToo > 60)) {
            if (text.empty()) text = s.VictimsWere;
            else text += text.back() == 'g' ? s.And : s.AsWellAs;
            text += s.Older;
            any = true;
        }
        return any;
    };
    if (!ages(FB(r, 8, 7, 1), FB(r, 9, 4), FB(r, 8, 7, 2), FB(r, 9, 5)))
        ages(SB(r, 8, 7, 1), SB(r, 9, 4), SB(r, 8, 7, 2), SB(r, 9, 5));
    if (!text.empty()) text += s.SentenceEnd;
    return text;
}

void OffencePart(TReportContext& c)
{
    const auto& s = OffenceTexts;
    const Befragung& first = c.First;
    const std::string& delict = c.Record.Delict;
    TReportText& out = c.Out;
    const std::size_t start = out.Lines().size();
    out.Heading(s.Heading);
    std::string& b = out.Buffer;
    b.clear();
    if (delict == "g" || delict == "s") b = s.KindLead + std::string(delict == "g" ? s.Violent : s.Sexual) + s.KindEnd;
    const int state = Truncated(FBElseSB(first, 8, 1));
    b += Fragment(s.States, state);
    const double attitude = SB(first, 8, 5);
    if (state > 1 && Present(attitude)) {
        b += c.Name + " ";
        if (attitude == 0) b += s.Accepts;
        if (attitude == 1) b += s.TooMild;
        if (attitude == -1) b += s.HardToAccept;
    }
    out.WriteBuffer();

    if (delict == "s" || delict == "g") {
        b = VictimsSentence(first);
        // The image rating and the hours are named only where the client's
        // rating is there.
        const std::string& copine = FacetTextWithValue(first, 11, 7);
        const std::string& hours = FacetTextWithValue(first, 11, 8);
        if (!copine.empty())
            b += s.Copine + copine + s.CopineEnd + (hours.empty() ? "" : s.Hours + GermanDecimal(hours) + s.HoursEnd) +
                 s.SentenceEnd;
        out.WriteBuffer();
    }

    // Previous convictions: the fact-checked number when there is one,
    // else the client's own.
    if (Present(FB(first, 9, 8))) {
        if (FB(first, 9, 8) > 0) {
            b = c.Name + s.Is + first.FactValues[9][8] + s.Convicted;
            if (IsSet(first.FactExtraFields[9][8][1])) b += s.BeforeEighteen;
            if (IsSet(first.FactExtraFields[9][8][2])) b += s.Revoked;
        }
    } else if (Present(SB(first, 9, 8)) && SB(first, 9, 8) > 0) {
        b = c.Name + s.Is + first.Answers[9][8] + s.Convicted;
        if (IsSet(first.ExtraFields[9][8][1])) b += s.BeforeEighteen;
        if (IsSet(first.ExtraFields[9][8][2])) b += s.Revoked;
    }
    if (!b.empty()) b += s.SentenceEnd;
    out.WriteBuffer();

    CircumstanceList(c, first, s.CircumstancesFirst);
    // The heading stands only over something known of the offence.
    out.DropHeadingWithoutContent(start);
}

// The question of a transition item without its key ("U01 " or "UE01 "),
// a run of blanks in its label read as one.
std::string QuestionText(int item)
{
    const std::string& label = ItemLabels[kTransitionTopic][item];
    const std::size_t start = label.size() > 3 && label[3] == ' ' ? 4 : 5;
    std::string text;
    for (std::size_t k = start; k < label.size(); ++k)
        if (label[k] != ' ' || text.empty() || text.back() != ' ') text += label[k];
    return text;
}

void TransitionPart(TReportContext& c)
{
    const auto& s = OffenceTexts;
    const Befragung& r = c.Record;
    int year = 0, month = 0;
    for (const auto* values : {&r.ItemValuesFB, &r.ItemValuesSB}) {
        const double y = (*values)[12][1][3];
        if (!Present(y)) continue;
        year = Truncated(y);
        const double m = (*values)[12][1][2];
        month = Truncated(m);
        break;
    }
    if (year == 0 || std::abs(MonthsBetween(TodayYear, TodayMonth, year, month)) >= 12) return;

    std::vector<std::string> clarified, open;
    const int items = std::min<std::int32_t>(TopicItemCounts[kTransitionTopic], 60);
    for (int i = 1; i <= items; ++i) {
        const double v = SB(r, kTransitionTopic, i);
        if (v == 1) clarified.push_back(s.Item + QuestionText(i));
        if (v == 2) open.push_back(s.Item + QuestionText(i));
    }
    TReportText& out = c.Out;
    if (clarified.size() > 1) {
        out.Heading(s.TransitionHeading);
        if (c.Latest.Setting == "b") out.Line(s.ClarifiedAmbulant);
        if (c.Latest.Setting == "h") out.Line(s.ClarifiedInpatient);
        for (const std::string& line : clarified) out.Line(line);
    }
    if (open.size() > 1) {
        out.EmptyLine();
        out.Line(s.Open);
        for (const std::string& line : open) out.Line(line);
    }
}

void RelapsePart(TReportContext& c)
{
    const auto& s = OffenceTexts;
    const Befragung& r = c.Record;
    if (OpenInterviewNumberText == "0") return;
    double proceedings = FB(r, 8, 1);
    if (!Present(proceedings)) proceedings = SB(r, 8, 1);
    if (!Present(proceedings) || proceedings <= 0) return;

    TReportText& out = c.Out;
    out.Heading(s.RelapseHeading);
    std::string& b = out.Buffer;
    b = s.RelapseLead + c.Name + s.RelapseProceedings;
    const int state = Truncated(proceedings);
    b += Fragment(s.RelapseStates, state);
    const double attitude = SB(r, 8, 5);
    if (state > 1 && Present(attitude)) {
        b += s.AttitudeSeparator + c.Name + " ";
        if (attitude == 0) b += s.RelapseAccepts;
        if (attitude == 1) b += s.RelapseTooMild;
        if (attitude == -1) b += s.RelapseHard;
    }
    b += s.SentenceEnd;
    out.WriteBuffer();

    // The new charge by its offence class 0..7 (component 5 of the offence
    // list, as the evaluation classified the chosen offences).
    const double kind = FBElseSB(r, 8, 2, kOffenceClass);
    if (Present(kind)) {
        const int w = Truncated(kind);
        const std::string ending = Fragment(s.NewOffences, w < 2 ? 1 : w);
        if (!ending.empty()) out.Line(s.NewOffence + ending);
        if (w > 2) {
            b = VictimsSentence(r);
            out.WriteBuffer();
        }
    }
    CircumstanceList(c, r, s.CircumstancesNew);
}

} // namespace

void WriteOffenceParagraph(TReportContext& c)
{
    OffencePart(c);
    TransitionPart(c);
    RelapsePart(c);
}
