// The paragraphs on the current therapy plan and on the beginning of the
// closing phase of the therapy.
#include <algorithm>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casewindow/therapy_plan.h"
#include "documentation/report_text.h"
#include "documentation/report_texts/report_frame_texts.h"

namespace {

using report_texts::PlanTexts;
using report_texts::TerminationTexts;

constexpr int kTopic = 24;           // the termination topic
constexpr int kOrientation = 5;      // therapy orientation, options 0..4
constexpr int kOffers = 6;           // supplementary offers, options 0..5
constexpr int kRelapse = 7;          // relapse events during the therapy
constexpr int kReason = 8;           // reason of the termination

// The plan columns a report shows: all but "Methode, Kommentar".
constexpr int kShownColumns[] = {PlanSince, PlanTopic, PlanWeight, PlanProgress, PlanEnded};

std::string PlanLine(const TPlanGridRow& cells)
{
    std::string line;
    for (int column : kShownColumns) line += cells[static_cast<std::size_t>(column)] + PlanTexts.Cell;
    return line;
}

// The options 0..last the answer holds, in ascending order.
std::vector<int> ChosenOptions(const std::string& answer, int last)
{
    std::vector<int> chosen;
    for (int o = 0; o <= last; ++o)
        if (AnswerHasOption(answer, static_cast<char>('0' + o))) chosen.push_back(o);
    return chosen;
}

double SB(const Befragung& r, int item) { return r.ItemValuesSB[kTopic][item][0]; }

std::string TrimmedRight(std::string text)
{
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The text of an option of a termination item, without the blanks some
// option texts end in.
std::string OptionText(int item, int option) { return TrimmedRight(OptionTexts[kTopic][item][option]); }

// What happened by the relapse item's value above 0, up to the opening
// parenthesis of its detail.  The offender edition names the charge or
// the placement of its options; the general edition's options 2 to 4 name
// a danger, a crisis intervention and a placement, and the sentence says
// what they say.
std::string RelapseEvent(double v)
{
    const auto& s = TerminationTexts;
    if (v == 0) return s.NoRelapse;
    if (v == 1) return CriminalityOptionFlag ? s.Suspicion : s.SuspicionGeneral;
    if (v < 1) return {};
    const int option = static_cast<int>(std::min(v, 9.0));
    if (!CriminalityOptionFlag && option >= 2 && option <= 4) return s.GeneralEvents[option];
    const std::string event = TrimmedRight(OptionTextOfValue(kTopic, kRelapse, v));
    return event.empty() ? std::string() : s.EventLead + event + s.EventOpen;
}

} // namespace

void WritePlanParagraph(TReportContext& c)
{
    TReportText& out = c.Out;
    out.Heading(PlanTexts.Heading);
    // A plan saved without a topic (its row count "0") is no plan yet.
    std::vector<TPlanGridRow> rows;
    if (!TherapyPlan[2][0].empty())
        for (const TPlanGridRow& row : TherapyPlanGridRows(TherapyPlanRowCount))
            if (!row[PlanTopic].empty()) rows.push_back(row);
    if (rows.empty()) {
        out.Line(PlanTexts.NoPlan);
        return;
    }
    out.Line(PlanTexts.Lead + c.Name + PlanTexts.Of + TherapyPlan[1][0] + PlanTexts.Topics);
    out.EmptyLine();
    TPlanGridRow titles;
    for (int column = 1; column <= 6; ++column) titles[static_cast<std::size_t>(column - 1)] = TherapyPlanColumnTitles[column];
    out.Line(PlanLine(titles));
    for (const TPlanGridRow& row : rows) out.Line(PlanLine(row));
    out.EmptyLine();
    out.Line(PlanTexts.Legend + TherapyMethodLegend);
}

void WriteTerminationParagraph(TReportContext& c)
{
    const auto& s = TerminationTexts;
    const Befragung& r = c.Record;

    // The orientation of the therapy: "none in particular" beside a named
    // orientation is not named; alone it says so in a sentence of its own.
    std::string offers;
    if (!IsMissing(SB(r, kOrientation))) {
        std::vector<int> chosen = ChosenOptions(r.Answers[kTopic][kOrientation], 4);
        if (chosen.size() > 1 && chosen.front() == 0) chosen.erase(chosen.begin());
        std::vector<std::string> names;
        for (int o : chosen) names.push_back(o == 4 ? std::string(s.Integrative) : OptionText(kOrientation, o));
        if (chosen == std::vector<int>{0}) offers += s.NoOrientation;
        else if (!names.empty()) offers += s.Orientation + JoinedList(names, s.AsWellAs) + s.Oriented;
    }
    // The supplementary offers, "none" only when no offer was chosen beside
    // it; the verb agrees with the number of offers named.
    if (!IsMissing(SB(r, kOffers))) {
        std::vector<int> chosen = ChosenOptions(r.Answers[kTopic][kOffers], 5);
        if (chosen.size() > 1 && chosen.front() == 0) chosen.erase(chosen.begin());
        std::vector<std::string> names;
        for (int o : chosen) names.push_back(o == 0 ? std::string(s.NoOffer) : OptionText(kOffers, o));
        if (!names.empty())
            offers += s.Additionally + std::string(names.size() == 1 ? s.WasOne : s.WereMany) + JoinedList(names, s.AsWellAs) +
                      s.Used;
    }

    // Relapse events and the reason of the termination.
    std::string events;
    const double v = SB(r, kRelapse);
    if (const std::string event = IsMissing(v) ? std::string() : RelapseEvent(v); !event.empty()) {
        events = s.RelapseLead + event;
        if (v > 0) {
            const std::string& detail = r.ExtraFields[kTopic][kRelapse][1];
            events += detail.empty() ? std::string(s.NoDetail) : detail + s.DetailEnd;
        }
    }
    const double w = SB(r, kReason);
    if (!IsMissing(w)) {
        events += std::string(c.First.TherapyForm != "k" ? s.Therapy : s.Contact) + s.Reason + s.ReasonPhase +
                  TrimmedRight(OptionTextOfValue(kTopic, kReason, w)) + s.SentenceEnd;
        std::vector<std::string> factors;
        const std::int32_t count = std::min<std::int32_t>(ExtraFieldCounts[kTopic][kReason], 8);
        for (int k = 1; k <= count; ++k)
            if (!r.ExtraFields[kTopic][kReason][k].empty()) factors.push_back(r.ExtraFields[kTopic][kReason][k]);
        if (w > 3 && !factors.empty()) events += s.Factors + JoinedList(factors, s.AsWellAs) + s.SentenceEnd;
    }

    // Before any termination nothing of the closing phase is known: the
    // block then stays out of the letter, its heading too.
    if (offers.empty() && events.empty()) return;
    TReportText& out = c.Out;
    out.Heading(s.Heading);
    out.Buffer = offers;
    out.WriteBuffer();
    out.Buffer = events;
    out.WriteBuffer();
}
