// The anamnesis paragraph: how fully the client took part, how credible the
// statements were after the fact check, the overall impression, the change
// since the start of the therapy, and the lists of resource topics, topics
// that need further talk and topics in which problems are denied.
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "documentation/report_text.h"
#include "documentation/report_texts/report_findings_texts.h"

namespace {

using report_texts::AnamnesisTexts;

// The topics the lists consider, in ascending order.
constexpr int kListTopics[] = {1, 2, 3, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18};

bool Present(std::int32_t v) { return !IsMissing(v); }

// Component 1 deficits, 2 resources, 3 the topic's RDQ.
constexpr int kDeficits = 1;
constexpr int kResources = 2;
constexpr int kRdq = 3;


// An empty list writes nothing, so neither the blank line nor the heading appears without topics
// below it. The bool of each pair decides whether the topic's line gets the Vehement suffix.
void TopicList(TReportContext& c, const std::string& heading, const std::vector<std::pair<int, bool>>& topics)
{
    if (topics.empty()) return;
    c.Out.EmptyLine();
    c.Out.Line(heading);
    for (const auto& [topic, vehement] : topics)
        c.Out.Line(AnamnesisTexts.Item + TopicNames[topic] + (vehement ? AnamnesisTexts.Vehement : ""));
}

} // namespace

void WriteAnamnesisParagraph(TReportContext& c)
{
    const auto& s = AnamnesisTexts;
    const Befragung& r = c.Record;
    TReportText& out = c.Out;
    const std::int32_t min = MinCompletenessForResults;
    out.Heading(s.Heading);

    std::string& b = out.Buffer;
    b = s.Lead + c.Name;
    const std::int32_t completeness = r.TopicCompleteness[0];
    // The bounds are exclusive: exactly 60 no longer counts as Full and exactly min gives Little.
    // A missing value leaves only the lead and the name.
    if (Present(completeness)) b += completeness > 60 ? s.Full : completeness > min ? s.Active : s.Little;

    const std::int32_t checked = r.TopicFactCheckedPercent[0];
    const auto& sb = r.ItemClassesSB[0][0];
    const auto& fb = r.ItemClassesFB[0][0];
    if (Present(completeness) && completeness > min && Present(checked) && checked > min) {
        const std::int32_t consistent = r.FactCheckStats.FactConsistentCount[0];
        const std::int32_t inconsistent = r.FactCheckStats.FactInconsistentCount[0];
        // The sum must be above zero because it is the divisor below; without any counted fact the
        // Unchecked wording is used instead.
        if (consistent + inconsistent > 0) {
            // The factor 100.0 forces floating-point division. With 3 inconsistent and 9
            // consistent facts the share is 25.0, which is not above 25 and so gives Largely; 10
            // or less adds no degree word.
            const double share = inconsistent * 100.0 / (consistent + inconsistent);
            const char* degree = share > 40 ? s.Hardly : share > 25 ? s.Partly : share > 10 ? s.Largely : "";
            b += s.Credible + c.G(s.His) + s.Statements + degree + s.CredibleEnd;
        } else {
            b += s.Unchecked + c.G(s.His) + s.UncheckedEnd;
        }
        if (Present(sb[kRdq]) && Present(fb[kRdq])) {
            // Both brackets grow when the self report shows more resources or fewer deficits than
            // the checked view. Resources 60 against 50 and deficits 40 against 38 give 10 - 2 =
            // 8, hence Denial; from -5 to 5 no sentence is added.
            const std::int32_t d = (sb[kResources] - fb[kResources]) + (fb[kDeficits] - sb[kDeficits]);
            if (d > 5) b += s.Tended + c.G(s.He) + s.Denial;
            if (d < -5) b += s.Tended + c.G(s.He) + s.SelfCritical;
        }
    }

    const std::int32_t rdq = fb[kRdq];
    if (Present(r.ItemClassesFacts[0][0][kRdq]) && Present(rdq)) {
        const char* word = rdq >= 155 ? s.Strong : rdq > 105 ? s.Balanced : s.Treatable;
        b += s.Overall + c.Name + s.InAnamnesis + r.InterviewDate + s.A + word + s.Impression;
        // This addition needs a checked value below 135, so it can follow Balanced or Treatable
        // but never Strong, which starts at 155.
        if (Present(sb[kRdq]) && sb[kRdq] >= 185 && rdq < 135) b += s.Found + c.G(s.He) + s.Denies;
    }

    const std::int32_t change = r.ItemDiffCodesB[0][0][kRdq];
    // Interview number 0 has no earlier state to compare with, so it gets no sentence on change.
    // Codes from -1 to 1 count as not developed.
    if (r.InterviewNumber > 0 && Present(change)) {
        b += c.First.TherapyForm != "k" ? s.SinceStart : s.SinceContact;
        if (change > 1) b += s.Could + c.G(s.HeHis) + s.Resources + s.Developed;
        else if (change >= -1) b += s.Could + c.G(s.HeHis) + s.Resources + s.NotDeveloped;
        else b += s.BurdenLead + c.G(s.Him) + s.Burden;
    }
    out.WriteBuffer();

    std::vector<std::pair<int, bool>> resources, talk, denied;
    for (int t : kListTopics) {
        const std::int32_t self = r.ItemClassesSB[t][0][kRdq];
        const std::int32_t checkedRdq = r.ItemClassesFB[t][0][kRdq];
        if (!Present(checkedRdq)) continue;
        if (checkedRdq >= 155 && checkedRdq < 185) resources.emplace_back(t, false);
        if (checkedRdq < 105) talk.emplace_back(t, false);
        // A topic can be in two lists: a self value of 190 with a checked value of 100 puts it in
        // talk and, marked vehement, in denied. With a checked value of 120 it is only in denied,
        // unmarked.
        if (Present(self) && self >= 185 && checkedRdq < 135) denied.emplace_back(t, checkedRdq < 105);
    }
    TopicList(c, s.ResourceHeading + c.G(s.OfClient) + s.ResourceHeadingEnd, resources);
    TopicList(c, s.TalkHeading + c.G(s.WithClient) + s.TalkHeadingEnd, talk);
    TopicList(c, s.DenialHeading + c.G(s.Client) + s.DenialHeadingEnd, denied);
}
