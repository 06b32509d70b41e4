// The prognosis paragraph (the current risk estimate of every prognosis
// scale) and the paragraph on the course of the therapy (goals, working
// relationship, impressions of the appointments, relapse hints, critical
// situations, substance use, psychological problems and strengths).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "documentation/report_text.h"
#include "documentation/report_texts/report_course_texts.h"
#include "scoring/anamnesis_helpers.h"

namespace {

using report_texts::CourseTexts;
using report_texts::PrognosisTexts;

bool Present(double v) { return !IsMissing(v); }
bool Present(std::int32_t v) { return !IsMissing(v); }


double SB(const Befragung& r, int t, int i) { return r.ItemValuesSB[t][i][0]; }

// The footnote state after a scale of class c.
int Footnote(int f, std::int32_t c)
{
    // State 0 means no note, 1 that class 0 occurred, 2 that class 5 occurred, 3 that both did.
    // The caller passes the result back in for the next scale: class 0 and then class 5 lead from
    // 0 to 1 to 3, and 3 is final. Other classes leave the state as it is.
    if (f == 0 && c == 0) f = 1;
    if (f == 0 && c == 5) f = 2;
    if (f == 2 && c == 0) f = 3;
    if (f == 1 && c == 5) f = 3;
    return f;
}

// The three words of a change code: worse, unchanged, better.
int ChangeWord(std::int32_t code)
{
    // The result indexes the Changes texts. Index 0 is reserved for a missing code, which keeps it
    // apart from the three real outcomes; codes -1, 0 and 1 all count as unchanged.
    if (!Present(code)) return 0;
    if (code < -1) return 1;
    return code < 2 ? 2 : 3;
}

// A share of the relevant appointments in percent, as a whole number.
int PhaseShare(double a, double b, double all)
{
    // A missing part counts as 0, so one known phase is enough for a share: 3 and a missing value
    // out of 10 give 30. The caller must pass a total above zero.
    const double sum = (Present(a) ? a : 0) + (Present(b) ? b : 0);
    const std::int32_t share = ParseIntOrMissing(FormatNumber(0, sum * 100 / all));
    return IsMissing(share) ? 0 : share;
}

std::vector<std::string> FilledExtras(const Befragung& r, int t, int i)
{
    std::vector<std::string> entries;
    // The limit of 8 bounds the slot index whatever the catalogue says. Slots are counted from 1,
    // and empty ones are skipped without ending the search, so gaps between entries do no harm.
    const std::int32_t count = std::clamp<std::int32_t>(ExtraFieldCounts[t][i], 0, 8);
    for (int k = 1; k <= count; ++k)
        if (!r.ExtraFields[t][i][k].empty()) entries.push_back(r.ExtraFields[t][i][k]);
    return entries;
}

void EntryList(TReportContext& c, const std::string& heading, const std::vector<std::string>& entries)
{
    if (entries.empty()) return;
    c.Out.Line(heading);
    for (const std::string& entry : entries) c.Out.Line(CourseTexts.Entry + entry);
}

// --- the course, step by step ---------------------------------------------------------------

void GoalsAndRelationship(TReportContext& c)
{
    const auto& s = CourseTexts;
    const Befragung& r = c.Record;
    std::string& b = c.Out.Buffer;
    b.clear();
    if (!FacetTextWithValue(r, 15, 2).empty()) {
        const double reached = r.SynopsisValues[15][2];
        // From 75 upward the degree stays empty, so the sentence states the goals as reached
        // without a qualifier.
        const char* degree = reached < 15 ? s.NotYet : reached < 50 ? s.Partly : reached < 75 ? s.Mostly : "";
        b += s.Goals + std::string(degree) + s.Reached;
    }

    std::vector<std::string> qualities;
    // Items 9 to 12 map to Qualities 0 to 3, so the loop bounds and the order of that table must
    // change together. A rating of 1 or less does not name the quality.
    for (int i = 9; i <= 12; ++i)
        if (Present(SB(r, 20, i)) && SB(r, 20, i) > 1) qualities.emplace_back(s.Qualities[i - 9]);
    if (!qualities.empty())
        b += s.InTheEyes + c.G(s.OfClient) + c.T(s.TherapistSeemed) + JoinedList(qualities, s.And) +
             s.SentenceEnd;

    const bool benefits = Present(SB(r, 21, 7)) && SB(r, 21, 7) > 1;
    const bool open = Present(SB(r, 21, 8)) && SB(r, 21, 8) > 1;
    const bool therapistSpoke = benefits || open;
    if (therapistSpoke) {
        b += c.T(s.TherapistView);
        if (benefits) b += c.G(s.Benefits) + (open ? s.And : "");
        // When the benefit was named first, the second half continues that sentence with OpenToo;
        // otherwise Open has to carry the sentence alone.
        if (open) b += benefits ? std::string(s.OpenToo) : c.G(s.Open);
        b += s.SentenceEnd;
    }

    const double helpful = r.SynopsisValues[2][5];
    const double burden = r.SynopsisValues[2][6];
    // The variable started records that the helpful clause is already in the buffer, so the burden
    // clause can join it with a "but" wording. Without it, the burden clause opens its own
    // sentence. The variable appended makes sure the sentence end is written once, and only if one
    // of the clauses exists.
    bool started = false;
    if (Present(helpful) && helpful > 1) {
        b += c.G(therapistSpoke ? s.AlsoClient : s.Client) + s.Helpful;
        started = true;
    }
    bool appended = started;
    if (burden == 2) {
        b += started ? std::string(s.ButBurdening) : c.G(s.Client) + s.Burdening;
        appended = true;
    } else if (burden == 3) {
        b += started ? std::string(s.ButHeavy) : c.G(s.Client) + s.Heavy;
        appended = true;
    }
    if (appended) b += s.SentenceEnd;
    c.Out.WriteBuffer();

    const std::int32_t clientChange = r.ItemDiffCodesA[20][0][3];
    const std::int32_t therapistChange = r.ItemDiffCodesA[21][0][3];
    const int a = ChangeWord(clientChange), w = ChangeWord(therapistChange);
    // The sentence on the relationship relies on WriteBuffer having left the buffer empty: the
    // therapist part below tests b.empty() to learn whether the client part precedes it.
    if (Present(clientChange)) b = s.Relation + std::string(s.Changes[a]);
    if (Present(therapistChange)) {
        b += b.empty() ? s.RelationTherapist : s.AlsoTherapist;
        if (!Present(clientChange)) b += s.OverTime;
        // Same can only appear when both codes are present: a missing client code gives a = 0,
        // while a present therapist code gives w from 1 to 3.
        b += a == w ? std::string(s.Same) : s.However + std::string(s.Changes[w]);
    }
    if (!b.empty()) b += s.SentenceEnd;
    c.Out.WriteBuffer();
}

void AcuteImpressions(TReportContext& c)
{
    const auto& s = CourseTexts;
    const Befragung& r = c.Record;
    const auto& sv = r.SynopsisValues;
    const auto& st = r.SynopsisTexts;
    const double relevant = sv[18][1];
    // With three or fewer relevant appointments the whole paragraph is left out. This also keeps
    // the divisor of the phase shares above zero.
    if (!Present(relevant) || relevant <= 3) return;
    std::string& b = c.Out.Buffer;
    b.clear();
    // Collects the texts of the facets in the given range whose value passes the test. Missing
    // values are dropped before the test, so a condition such as "not 0" cannot pick up the
    // missing marker.
    auto facets = [&](int from, int to, auto test) {
        std::vector<std::string> items;
        for (int k = from; k <= to; ++k)
            if (Present(sv[17][k]) && test(sv[17][k])) items.push_back(st[17][k]);
        return items;
    };

    // The psychosocial state.
    const auto good = facets(1, 4, [](double v) { return v >= 10; });
    const auto bad = facets(1, 4, [](double v) { return v <= -10; });
    if (!good.empty() && !bad.empty())
        b += s.OnOneHand + c.G(s.ClientLower) + s.InTalks + JoinedList(good, s.AsWellAs) + s.Comma + s.OnTheOther +
             JoinedList(bad, s.AsWellAs) + s.SentenceEnd;
    else if (!good.empty() || !bad.empty())
        b += s.InTalksSeemed + c.G(s.ClientLower) + (good.empty() ? s.Sometimes : "") +
             JoinedList(good.empty() ? bad : good, s.AsWellAs) + s.SentenceEnd;

    // Endangerment and compliance.
    const auto zero = facets(5, 7, [](double v) { return v == 0; });
    // Together zero and other hold every present facet from 5 to 7 exactly once, so the sum of
    // their sizes decides between singular and plural.
    const auto other = facets(5, 7, [](double v) { return v != 0; });
    if (!zero.empty() || !other.empty()) {
        b += s.Noted + std::string(zero.size() + other.size() == 1 ? s.Was : s.Were);
        if (!zero.empty() && !other.empty()) b += JoinedList(zero, s.And) + s.AsWellAs + JoinedList(other, s.And);
        else b += JoinedList(zero.empty() ? other : zero, s.And);
        b += s.SentenceEnd;
    }

    // The patterns.
    const auto strong = facets(8, 17, [](double v) { return v >= 70; });
    // The ranges differ on purpose of the wording: facets 18 to 22 are named only when they are
    // low, while 8 to 17 can be named at either end.
    const auto weak = facets(8, 22, [](double v) { return v <= -20; });
    if (!strong.empty() || !weak.empty()) {
        b += s.Affective + std::string(strong.size() + weak.size() == 1 ? s.OneSeen : s.ManySeen) + s.At + c.Name +
             s.InContact;
        if (!strong.empty() && !weak.empty())
            b += s.OnOne + JoinedList(strong, s.And) + s.OnOther + JoinedList(weak, s.AsWellAs);
        else if (!strong.empty()) b += JoinedList(strong, s.And);
        else b += JoinedList(weak, s.AsWellAs);
        b += s.Observed;
    }

    // The phases.
    const int crisis = PhaseShare(sv[18][6], sv[18][5], relevant);
    const int stable = PhaseShare(sv[18][10], sv[18][9], relevant);
    // The period spans the interview year and the year before it, so 2020 is written as 2019/2020.
    // Interview number 0 gets a general wording without years.
    if (r.InterviewNumber != 0)
        b += s.InPeriod + std::to_string(static_cast<int>(r.InterviewYear) - 1) + "/" + std::to_string(r.InterviewYear) + " ";
    else
        b += s.InObservation;
    // One side must lead by more than 10 points: 41 against 30 is a clear result, 40 against 30 is
    // still Mixed. NoCrises depends on the rounded share being 0.
    if (crisis > stable + 10) b += s.Crises;
    else if (stable > crisis + 10) b += s.Were + std::string(crisis == 0 ? s.NoCrises : s.MostlyStable);
    else b += s.Mixed;
    c.Out.WriteBuffer();
}

void RelapseHints(TReportContext& c)
{
    const auto& s = CourseTexts;
    const Befragung& r = c.Record;
    const double level = r.SynopsisValues[12][5];
    if (!Present(level)) return;
    std::string& b = c.Out.Buffer;
    b = r.InterviewNumberText == "0" ? s.HintsFirst : s.HintsLater;
    if (r.SynopsisFlags[2][12][5] != 0) {
        // The levels above 3 that the protocols give are named as the
        // strongest one.
        if (level >= 0) b += s.HintLevels[level >= 3 ? 3 : static_cast<int>(level)];
        b += s.HintsKnown;
        // The detail of the item the relapse hints came from: the follow-up's,
        // the termination's (T07), else the course's.
        const bool termination = r.TherapyForm == "z" || r.TherapyForm == "t";
        const int item = r.TherapyForm == "n" ? 25 : termination ? 24 : 21;
        const std::string& detail = item == 25 ? r.ExtraFields[25][2][1] : item == 24 ? r.ExtraFields[24][7][1]
                                                                                     : r.ExtraFields[21][16][1];
        // The detail is added only for a level other than 0; a hint level of 0 ends the sentence
        // even if a detail text was entered.
        b += level != 0 && !detail.empty() ? s.Colon + detail + s.SentenceEnd : std::string(s.SentenceEnd);
    } else {
        if (level == 0) b += s.NoConcrete;
        if (level > 0) b += s.Following;
        b += s.HintsRisk;
        const std::string& text = r.SynopsisTexts[12][5];
        b += level != 0 && !text.empty() ? s.Colon + text + s.SentenceEnd : std::string(s.SentenceEnd);
    }
    c.Out.WriteBuffer();
}

void CriticalSituations(TReportContext& c)
{
    const auto& s = CourseTexts;
    // Only interviews up to the current one are reported, and the clamp bounds the index into
    // Interviews.
    const int last = std::clamp<std::int32_t>(c.Record.InterviewNumber, 0, 26);
    // Joins the two note fields of an item, with a comma only when both are filled. An empty
    // result therefore means that neither field has text.
    auto notes = [](const Befragung& slot, int t, int i) {
        const std::string& a = slot.ExtraFields[t][i][1];
        const std::string& b = slot.ExtraFields[t][i][2];
        return a + (!a.empty() && !b.empty() ? ", " : "") + b;
    };
    bool any = false;
    // This first pass looks for at least one note in a loaded interview, so that the heading is
    // not written without any entry.
    for (int n = 0; n <= last; ++n)
        if (Interviews[n].Loaded && (!notes(Interviews[n], 20, 13).empty() || !notes(Interviews[n], 21, 6).empty()))
            any = true;
    if (!any) return;
    c.Out.Line(s.Critical);
    for (int n = 0; n <= last; ++n) {
        const Befragung& slot = Interviews[n];
        if (!slot.Loaded) continue;
        const std::string client = notes(slot, 20, 13), therapist = notes(slot, 21, 6);
        if (!client.empty()) c.Out.Line(s.CriticalOf + slot.InterviewDate + s.ClientSide + client);
        if (!therapist.empty()) c.Out.Line(s.CriticalOf + slot.InterviewDate + s.TherapistSide + therapist);
        c.Out.EmptyLine();
    }
}

void SubstancesAndProblems(TReportContext& c)
{
    const auto& s = CourseTexts;
    const Befragung& r = c.Record;
    const bool first = r.InterviewNumberText == "0";
    std::string& b = c.Out.Buffer;
    const double use = r.SynopsisValues[10][6];
    if (Present(use)) {
        b = first ? s.Biographic : s.Now;
        if (use != 0)
            b += c.G(s.AtClient) + (use >= 4 ? s.Critically : s.Concerning) + s.UseOf +
                 SubstanceWords(static_cast<std::int32_t>(std::trunc(std::clamp(use, -1e6, 1e6)))) + s.Stated;
        else
            b += s.Consumption + c.G(s.OfClient) + s.As + SubstanceWords(0) + s.Considered;
        c.Out.WriteBuffer();
    }
    const double problems = r.SynopsisValues[10][4];
    if (Present(problems)) {
        b = first ? s.AtFirst : s.There;
        if (problems == 0) b += s.No;
        else if (problems > 0 && problems < 3) b += s.Few;
        else if (problems > 2) b += s.Several;
        b += s.Signs;
        const std::string& signs = r.SynopsisTexts[10][4];
        b += problems != 0 && !signs.empty() ? s.OpenParen + signs + s.Close : std::string(s.SentenceEnd);
        c.Out.WriteBuffer();
    }
}

} // namespace

void WritePrognosisParagraph(TReportContext& c)
{
    const auto& s = PrognosisTexts;
    const Befragung& r = c.Record;
    const auto& p = r.PrognosisResults;
    const std::int32_t min = MinCompletenessForResults;
    TReportText& out = c.Out;
    out.Heading(s.Heading);

    // Scales 4 and 5 are reported only for the delict code "s"; both the check beforehand and the
    // output loop use this test.
    auto listed = [&r](int k) { return (k != 4 && k != 5) || r.Delict == "s"; };
    // The therapist's view gives a scale's line only where it gives a class:
    // a scale whose rated indicators are too few for a class (a scale whose
    // unrated indicators take the client's values is complete without any
    // rating) falls back to the self report like a scale without that view.
    auto therapistView = [&](int k) {
        return Present(p.PrognosisPresentFB[k]) && Present(p.PrognosisFlaggedCount[k]) && p.PrognosisFlaggedCount[k] >= 1 &&
               Present(p.PrognosisCompletenessFB[k]) && p.PrognosisCompletenessFB[k] > min &&
               !p.PrognosisClassWordFB[k].empty();
    };
    // So does the self report: a complete scale without a class (no
    // reference value to compare it with) gives no line that ends without
    // a word.
    auto selfReport = [&](int k) {
        return Present(p.PrognosisPresentSB[k]) && Present(p.PrognosisCompletenessSB[k]) && p.PrognosisCompletenessSB[k] > min &&
               !p.PrognosisClassWordSB[k].empty();
    };
    bool any = false;
    // This check must use the same conditions as the loop below, otherwise the lead could stand
    // without any scale line, or NotEnough could replace lines that exist.
    for (int k = 1; k <= 11; ++k) any = any || (listed(k) && (therapistView(k) || selfReport(k)));
    if (!any) {
        out.Line(s.NotEnough);
        return;
    }
    out.Line(s.Lead);
    // The state runs through all scales and takes only the class that was actually printed, so the
    // single footnote at the end matches the words shown above it.
    int f = 0;
    for (int k = 1; k <= 11; ++k) {
        if (!listed(k)) continue;
        const std::string lead = s.Item + PrognosisScaleAltNames[k] + s.NameEnd;
        // The therapist's view has priority. The self report is used only when that view gives no
        // line, and it is then marked as such in the text.
        if (therapistView(k)) {
            out.Line(lead + p.PrognosisClassWordFB[k]);
            f = Footnote(f, p.PrognosisClassFB[k]);
        } else if (selfReport(k)) {
            out.Line(lead + p.PrognosisClassWordSB[k] + s.SelfReport + c.G(s.OfClient) + s.SelfReportEnd);
            f = Footnote(f, p.PrognosisClassSB[k]);
        }
    }
    if (f != 0) {
        out.EmptyLine();
        out.Line(s.Footnotes[f]);
    }
}

void WriteCourseParagraph(TReportContext& c)
{
    const auto& s = CourseTexts;
    TReportText& out = c.Out;
    // The position is taken before the heading is written, because the last call needs it to find
    // the heading again if no content followed.
    const std::size_t start = out.Lines().size();
    out.Heading(s.Heading);
    // The steps share one output buffer, so each must write out its text before the next begins.
    // Their order here is the order of the finished paragraph.
    GoalsAndRelationship(c);
    AcuteImpressions(c);
    out.EmptyLine();
    RelapseHints(c);
    CriticalSituations(c);
    SubstancesAndProblems(c);
    out.EmptyLine();
    EntryList(c, s.Abilities + c.Name + ": ", FilledExtras(c.Record, 19, 30));
    EntryList(c, s.StrengthsLead + c.G(s.OfClient) + s.StrengthsEnd, FilledExtras(c.Record, 21, 46));
    out.DropHeadingWithoutContent(start);
}
