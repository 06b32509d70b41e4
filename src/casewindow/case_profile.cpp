/*
 * Joins a title, an optional offence part and the synopsis facets of an interview into one string.
 * CaseProfileText fixes the order of the parts, and the Append helpers all add to the same string
 * and write their own line ends, so moving one changes the blank lines around its neighbours. The
 * offence part reads the first interview, the later parts the open one. ShowCaseProfile recomputes
 * the open record before the text is built from it.
 */
#include "casewindow/case_profile.h"

#include "casedata/catalogue/label_tables.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casedata/model/types.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"

namespace {

constexpr const char* CRLF = "\r\n";
constexpr int TopicOffence = 8;
constexpr int TopicIntimacy = 15;
constexpr int TopicCaseData = 29;

// Zero counts as present; only the marker 56789 does not.
bool Present(double v) { return v != MissingValue; }

// The therapist's fact-checked extra field first, else the client's own.
const std::string& CheckedFirst(const Befragung& r, int topic, int item, int field)
{
    const std::string& checked = r.FactExtraFields[topic][item][field];
    // Both choices are strings inside r, so the returned reference is valid only as long as the
    // record is.
    return checked.empty() ? r.ExtraFields[topic][item][field] : checked;
}

// Pairs a record's facet texts with the shared label table. It keeps a reference, so it must not
// outlive the record. Facet does not test for an empty text; callers check S first.
class TProfile {
public:
    explicit TProfile(const Befragung& r) : rec(r) {}
    const std::string& S(int row, int facet) const { return rec.SynopsisTexts[row][facet]; }
    static const std::string& L(int row, int facet) { return SynopsisLabels[row][facet]; }
    std::string Facet(int row, int facet) const { return L(row, facet) + ": " + S(row, facet); }

private:
    const Befragung& rec;
};

void AppendOffence(const Befragung& r0, std::string& t)
{
    const TProfile p(r0);
    if (!p.S(11, 1).empty()) t += "Anlaßdelikt(e): " + p.S(11, 1);
    const std::string& act = CheckedFirst(r0, TopicOffence, 2, 1);
    if (!act.empty()) t += std::string(CRLF) + "- konkrete Tat: " + act;

    const auto& fb = r0.ItemValuesFB[TopicIntimacy];
    const auto& sb = r0.ItemValuesSB[TopicIntimacy];
    // The fact-checked rating decides the branch. Once it is present the self-report is ignored,
    // even if only the self-report has hours.
    if (Present(fb[13][0])) {
        // Ratings are stored from 0 and printed from 1, so a stored 4 prints as 5.
        t += ", COPINE-Wert (FB) = " + FormatNumber(0, fb[13][0] + 1);
        // Dividing by 52 gives the weekly figure: 130 / 52 prints as 2.5 here, with one decimal,
        // and as 2 in the self-report branch, which asks for none.
        if (Present(fb[14][0])) t += ", Häufigkeit: " + FormatNumber(1, fb[14][0] / 52) + " Stunden/Woche";
    } else if (Present(sb[13][0])) {
        t += ", COPINE-Wert (SB) = " + FormatNumber(0, sb[13][0] + 1);
        if (Present(sb[14][0])) t += ", Häufigkeit: " + FormatNumber(0, sb[14][0] / 52) + " Stunden/Woche";
    }

    const std::string& motives = CheckedFirst(r0, TopicOffence, 2, 2);
    if (!motives.empty()) t += std::string(CRLF) + "- Beweggründe: " + motives;
    const std::string& disclosure = CheckedFirst(r0, TopicOffence, 2, 3);
    if (!disclosure.empty()) t += std::string(CRLF) + "- Aufdeckung: " + disclosure;

    for (int f = 2; f <= 6; ++f) {
        if (p.S(11, f).empty()) continue;
        t += std::string(CRLF) + p.Facet(11, f);
        // This text has no line of its own; it appears only behind a filled facet 3.
        if (f == 3 && !p.S(13, 2).empty()) t += ", " + p.S(13, 2);
    }
}

// Facets first..last of a row, each followed by ", " unless it is the last.
void AppendRun(const TProfile& p, int row, int last, std::string& t)
{
    for (int f = 1; f <= last; ++f) {
        if (p.S(row, f).empty()) continue;
        t += p.Facet(row, f);
        // The comma depends on the facet number, not on what follows: if only facet 1 of 3 is
        // filled, the run still ends in ", ".
        if (f < last) t += ", ";
    }
}

// The line ends between the rows are written even for empty rows, so a row without texts leaves an
// empty line.
void AppendSituation(const Befragung& rc, std::string& t)
{
    const TProfile p(rc);
    AppendRun(p, 3, 5, t);
    t += CRLF;
    AppendRun(p, 7, 4, t);
    t += CRLF;
    AppendRun(p, 9, 3, t);
    t += CRLF;
    AppendRun(p, 6, 3, t);
    t += CRLF;
    for (int f = 2; f <= 3; ++f) {
        if (!p.S(4, f).empty()) t += p.Facet(4, f);
        // Written whether or not facet 2 has a text, so a lone facet 3 starts with ", ".
        if (f == 2) t += ", ";
    }
    if (!p.S(5, 1).empty()) t += ", " + p.Facet(5, 1);
    t += CRLF;
    // Facets 2 and 3 of this row are not shown. Facet 1 stands without a dash, the others as list
    // entries below it.
    for (int f : {1, 4, 5, 6, 7}) {
        if (p.S(10, f).empty()) continue;
        t += CRLF;
        if (f > 1) t += "- ";
        t += p.Facet(10, f);
    }
}

struct TPatternGroup {
    const char* Label;
    int First, Last;
};
constexpr TPatternGroup PatternGroups[] = {
    {"- Psychosoziale Verfassung: ", 1, 5}, {"- Gefährdung & Compliance: ", 6, 7}, {"- Frühe Muster: ", 8, 12},
    {"- Bewältigungsmuster: ", 13, 17},     {"- Kompensationsmuster: ", 18, 22},
};

void AppendPatterns(const Befragung& rc, std::string& t)
{
    for (const TPatternGroup& g : PatternGroups) {
        // Entries are collected first so that a group with nothing but empty or "k.A." texts
        // leaves no label behind.
        std::string entries;
        for (int f = g.First; f <= g.Last; ++f) {
            const std::string& s = rc.SynopsisTexts[17][f];
            if (s.empty() || s == "k.A.") continue;
            if (!entries.empty()) entries += ", ";
            entries += s;
            const double v = rc.SynopsisValues[17][f];
            // The range is half open: 10 and 49.5 get the mark, 9.9 and 50 do not. The missing
            // marker 56789 lies above it and gets none.
            if (v >= 10 && v < 50) entries += " (teilweise)";
        }
        if (!entries.empty()) t += std::string(CRLF) + g.Label + entries;
    }
}

void AppendCoping(const Befragung& rc, std::string& t)
{
    const TProfile p(rc);
    t += std::string(CRLF) + CRLF;
    for (int f = 1; f <= 5; ++f) {
        if (p.S(12, f).empty()) continue;
        t += p.Facet(12, f);
        // With all five filled, facet 1 has its own line, 2 to 4 share the next and 5 ends the
        // block.
        if (f == 1 || f == 4) t += CRLF;
        else if (f == 2 || f == 3) t += ", ";
    }
}

void AppendDangerousness(const Befragung& rc, std::string& t)
{
    const std::string& answer = rc.Answers[TopicCaseData][10];
    // Without an answer the whole section is dropped, including any dates and reasons in the extra
    // fields.
    if (answer.empty()) return;
    static const char* const words[] = {"keine Gefahr", "latente Selbst- oder Fremdgefährdung",
                                        "allgemein rückfallgefährdet", "akut (auch für Therapeuten)"};
    t += std::string(CRLF) + CRLF + "Subjektive Gefährlichkeit: ";
    // The check keeps the index inside the four words; an answer such as "7" leaves the heading
    // without a word.
    if (answer.size() == 1 && answer[0] >= '0' && answer[0] <= '3') t += words[answer[0] - '0'];
    static const char* const lines[] = {"- festgelegt am ", "- Gründe: ", "- aufgehoben am ", "- Gründe: "};
    // Extra fields count from 1 and the line starts from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) {
        const std::string& field = rc.ExtraFields[TopicCaseData][10][k];
        if (!field.empty()) t += std::string(CRLF) + lines[k - 1] + field;
    }
}

} // namespace

std::string CaseProfileText(const Befragung& first, const Befragung& open, bool openIsFirst, bool criminality)
{
    std::string t = "ZELVARION Steckbrief ";
    t += openIsFirst ? "zur Erstbefragung vom " + first.InterviewDate : "zur Befragung vom " + open.InterviewDate;
    t += std::string(CRLF) + CRLF;
    if (criminality) AppendOffence(first, t);
    // Written with or without the offence part, so without it four line ends follow the title.
    t += std::string(CRLF) + CRLF;
    AppendSituation(open, t);
    AppendPatterns(open, t);
    AppendCoping(open, t);
    AppendDangerousness(open, t);
    return t;
}

void ShowCaseProfile()
{
    LeaveClientMode();
    // The flag is read again because client mode can stay on after the call. ClientIsOpen must
    // come before the index is used, which holds 56789 while no client is open.
    if (ClientModeFlag || !ClientIsOpen()) return;
    Befragung& open = Interviews[CurrentInterviewIndex];
    RecomputeInterviewScores(open);
    zv::ShowMessage(CaseProfileText(Interviews[0], open, CurrentInterviewIndex == 0, CriminalityOptionFlag));
}
