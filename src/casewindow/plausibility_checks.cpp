/*
 * Looks for contradictions in a client's answers and words them as one numbered German text. One
 * check compares a follow-up slot with the first interview in slot 0. The other runs a fixed
 * series of rules on the open interview and its master data. Those rules get their items through
 * callbacks, so they do not depend on the case file; CheckCaseConsistency supplies callbacks that
 * read the current file on demand. All findings go through a TNoteList, so the order of the checks
 * decides their numbers.
 */
#include "casewindow/plausibility_checks.h"

#include "casedata/casefile/case_file_pass.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/types.h"

// Numbers each note as it arrives: adding "a" and then "b" gives "1) a; 2) b".
void TNoteList::Add(const std::string& note)
{
    ++count;
    if (count > 1) notes += "; ";
    notes += std::to_string(count) + ") " + note;
}

namespace {

bool Present(double v) { return v != MissingValue; }
// The missing marker is itself a number, so it is ruled out before the comparison; otherwise it
// could pass as a real value.
bool PresentAbove(double v, double limit) { return Present(v) && v > limit; }

// --- follow-up against the first interview --------------------------------------

struct TSubstance {
    int Item;          // of topic 5
    int Component;     // the amount compared
    int Onset;         // the age at the start
    const char* Name;
};
// The drinks compare component 1 and take the onset from component 3, while item 7 uses 2 and 4.
// The names go into the note in table order.
constexpr TSubstance Substances[] = {
    {1, 1, 3, "Bierkonsum"},
    {2, 1, 3, "Weinkonsum"},
    {3, 1, 3, "Spirituosenkonsum"},
    {7, 2, 4, "Drogenkonsum"},
};
constexpr int TopicSubstances = 5;
constexpr int TopicPartnership = 14;

} // namespace

std::string CheckFollowUpTotals(std::int32_t slot)
{
    // Slot 0 is refused because it would be compared with itself.
    if (slot <= 0 || !TInterviewSlots::InRange(slot)) return {};
    const Befragung& f = Interviews[slot];
    const Befragung& first = Interviews[0];
    TNoteList notes;

    const double partnerships = f.ItemValuesSB[TopicPartnership][1][0];
    // Values of 0 or 1 raise no note; from 2 on, an answer equal to the first interview's is
    // reported.
    if (f.Answers[TopicPartnership][1] == first.Answers[TopicPartnership][1] && PresentAbove(partnerships, 1))
        notes.Add("Zahl der Partnerschaften in letzter Zeit stimmt mit Gesamtzahl der Partnerschaften laut "
                  "Erstbefragung überein");

    std::string substances;
    // A substance is listed only if it passes all four tests. For item 1 with equal answers, an
    // equal amount of 500, onset 16 at age 30 in the first interview and a follow-up value of 3,
    // "Bierkonsum" is added. All hits share one note.
    for (const TSubstance& s : Substances) {
        const int t = TopicSubstances;
        if (f.Answers[t][s.Item] != first.Answers[t][s.Item]) continue;
        if (f.ItemValuesSB[t][s.Item][s.Component] != first.ItemValuesSB[t][s.Item][s.Component]) continue;
        // An onset at the age of the first interview or later is left out, since only an earlier
        // start gives the lifetime total a longer span than the recent one.
        if (!(first.ItemValuesSB[t][s.Item][s.Onset] < static_cast<double>(first.AgeYears))) continue;
        if (!PresentAbove(f.ItemValuesSB[t][s.Item][0], 0)) continue;
        if (!substances.empty()) substances += ", ";
        substances += s.Name;
    }
    if (!substances.empty())
        notes.Add(substances + " in letzter Zeit stimmt mit Gesamtkonsum im Lebensverlauf laut Erstbefragung überein");

    return notes.Text("Weiterer Klärungsbedarf: ");
}

// --- the open interview against itself and the master data --------------------------

namespace {

// Item keys used below: topic, item.
constexpr int F18[] = {2, 18};
constexpr int G02[] = {6, 2};
constexpr int KA01[] = {8, 1};
constexpr int KH01[] = {11, 1};
constexpr int KH07[] = {11, 7};
constexpr int KE01[] = {12, 1};
constexpr int KE04[] = {12, 4};
constexpr int KE05[] = {12, 5};
constexpr int VF16[] = {21, 16};
constexpr int T07[] = {24, 7};

using TItemSource = std::function<TCheckedItem(int, int)>;

// The parameter type accepts only arrays of exactly two numbers, so a key of another length does
// not compile.
TCheckedItem Read(const TItemSource& item, const int (&key)[2]) { return item(key[0], key[1]); }

// Compares the release item KE01 with the setting in the master data, and only when KH01 is above
// 0 in the self-report (SB) or the error check (FB). The sign of KE01 decides: above 0 means
// released before this interview, below 0 released after it, and 0 raises no note.
void CheckRelease(const TConsistencyCase& c, const TItemSource& item, TNoteList& notes)
{
    const TCheckedItem kh01 = Read(item, KH01);
    if (!PresentAbove(kh01.SB, 0) && !PresentAbove(kh01.FB, 0)) return;
    const TCheckedItem ke01 = Read(item, KE01);
    if (!Present(ke01.FB)) {
        // "Eintrag und " is put in front when the self-report is missing as well.
        notes.Add(std::string(Present(ke01.SB) ? "" : "Eintrag und ") + "Fehlercheck zum Entlassungsdatum (KE01) fehlt");
    } else if (c.Setting == "h" && ke01.FB > 0) {
        // The error check alone triggers the note; the self-report only changes the wording. With
        // setting "h", FB 5 and SB missing, the note starts with "Laut Fehlercheck (KE01)".
        notes.Add(std::string(PresentAbove(ke01.SB, 0) ? "Laut Selbstbild und Fehlercheck (KE01)" : "Laut Fehlercheck (KE01)") +
                  " erfolgte die Entlassung bereits vor dieser Befragung," + " die in den Stammdaten aber noch als" +
                  (c.Criminality ? " in Haft" : " stationär") + " geführt wird");
    } else if (c.Setting != "h" && ke01.FB < 0) {
        notes.Add(std::string(Present(ke01.SB) && ke01.SB < 0 ? "Laut Selbstbild und Fehlercheck (KE01)"
                                                               : "Laut Fehlercheck (KE01)") +
                  " erfolgt die Entlassung erst nach dieser Befragung," + " die in den Stammdaten bereits als" +
                  " ambulant" + " geführt wird");
    }
}

// Gathers up to three remarks into one note for setting "b" with the criminality option on. With
// KE04 at 0, F18 at 2 and G02 at 120 the text reads "im Fehlercheck stationäre Unterbringung
// bestätigt (F18) sowie im Fehlercheck geringes Einkommen (<=150 Euro) bestätigt (G02)".
void CheckAmbulantCare(const TConsistencyCase& c, const TItemSource& item, TNoteList& notes)
{
    if (c.Setting != "b" || !c.Criminality) return;
    const double ke04 = Read(item, KE04).FB;
    const double ke05 = Read(item, KE05).FB;
    std::string text;
    // The branches exclude each other. A missing KE05 counts by itself only when KE04 is above 0,
    // so KE04 at 0 leaves the text empty.
    if (!Present(ke04) && !Present(ke05))
        text = "Fehlercheck zum gerichtlichen Status (KE04) und zu Auflagen (KE05) fehlt";
    else if (!Present(ke04))
        text = "Fehlercheck zum gerichtlichen Status (KE04) fehlt";
    else if (ke04 > 0 && !Present(ke05))
        text = "Fehlercheck zu Auflagen fehlt (KE05) fehlt";

    // The joint is written only when text already stands before it, so the note never starts with
    // a comma or "sowie".
    const auto append = [&text](const std::string& joint, const std::string& part) {
        if (part.empty()) return;
        text += text.empty() ? part : joint + part;
    };
    const double f18 = Read(item, F18).FB;
    append(", ", !Present(f18) ? "Fehlercheck zur Unterbringung/Wohnform fehlt (F18)"
                 : f18 == 2    ? "im Fehlercheck stationäre Unterbringung bestätigt (F18)"
                               : "");
    // Missing is tested before the limit so that the marker is not compared as an income. 150
    // still counts as low.
    const double g02 = Read(item, G02).FB;
    append(" sowie ", !Present(g02) ? "Fehlercheck zum Einkommen fehlt (G02)"
                      : g02 <= 150  ? "im Fehlercheck geringes Einkommen (<=150 Euro) bestätigt (G02)"
                                    : "");
    if (!text.empty()) notes.Add("Ambulante Betreuung, aber " + text);
}

// Reports a relapse that some sources state and others do not. The text first lists the sources in
// favour, then those against; if either list is empty, there is no note. With KA01 at SB 1 and FB
// 0, setting "b" and therapy form "n", it gives "Rückfall laut Selbstbild (KA01), aber nicht laut
// Fehlercheck (KA01)".
void CheckRelapse(const TConsistencyCase& c, const TItemSource& item, TNoteList& notes)
{
    if (c.InterviewNumberText == "0") return;
    const TCheckedItem ka01 = Read(item, KA01);
    if (!ka01.HasAnswerOrFact) return;
    const bool stationary = c.Setting == "h";
    const bool withCourse = c.TherapyForm != "n";
    const bool termination = c.TherapyForm == "z";
    // Items that do not apply to this case are not read at all. Each later use tests the same flag
    // first, so the values of the default item never count.
    const TCheckedItem kh07 = stationary ? Read(item, KH07) : TCheckedItem{};
    const TCheckedItem vf16 = withCourse ? Read(item, VF16) : TCheckedItem{};
    const TCheckedItem t07 = termination ? Read(item, T07) : TCheckedItem{};

    // The signs, in the order of the text.
    struct TSign {
        bool On;
        const char* Alone;
        const char* Joined;
    };
    // T07 speaks for a relapse only in interview "1", whereas below it can speak against one in
    // later interviews too.
    const TSign signs[] = {
        {PresentAbove(ka01.SB, 0), "Selbstbild (KA01)", "Selbstbild (KA01)"},
        {PresentAbove(ka01.FB, 0), "Fehlercheck (KA01)", " und Fehlercheck (KA01)"},
        {stationary && kh07.SB == 3, "Selbstbild (KH07)", " und Selbstbild (KH07)"},
        {stationary && kh07.FB == 3, "Fehlercheck (KH07)", " und Fehlercheck (KH07)"},
        {withCourse && PresentAbove(vf16.SB, 1), "Behandlungsverlauf (VF16)", " sowie Behandlungsverlauf (VF16)"},
        {termination && c.InterviewNumberText == "1" && PresentAbove(t07.SB, 1), "Rückfall laut Beendigung (T07)",
         " und Rückfall laut Beendigung (T07)"},
    };
    std::string text;
    // The first sign found takes its standalone wording and later ones bring their own
    // conjunction, so the order of the table is part of the grammar.
    for (const TSign& s : signs)
        if (s.On) text += text.empty() ? s.Alone : s.Joined;
    if (text.empty()) return;

    const auto missingOrBelow = [](double v, double limit) { return !Present(v) || v < limit; };
    // A missing value counts as not reporting a relapse. KH07 has no row here, so it can support a
    // relapse but not contradict one.
    const TSign counters[] = {
        {!Present(ka01.SB) || ka01.SB == 0, ", aber nicht laut Selbstbild (KA01)", " und Selbstbild (KA01)"},
        {!Present(ka01.FB) || ka01.FB == 0, ", aber nicht laut Fehlercheck (KA01)", " und Fehlercheck (KA01)"},
        {withCourse && missingOrBelow(vf16.SB, 2), ", aber nicht laut Behandlungsverlauf (VF16)",
         " sowie Behandlungsverlauf (VF16)"},
        {termination && missingOrBelow(t07.SB, 2), ", aber nicht laut Beendigung (T07)", " sowie Beendigung (T07)"},
    };
    // A separate counter is needed because the text already holds the signs, so it cannot show
    // which counter comes first.
    int counted = 0;
    for (const TSign& s : counters) {
        if (!s.On) continue;
        text += counted == 0 ? s.Alone : s.Joined;
        ++counted;
    }
    if (counted > 0) notes.Add("Rückfall laut " + text);
}

} // namespace

std::string CaseConsistencyText(const TConsistencyCase& c, const TItemSource& item,
                                const std::function<std::int32_t()>& terminationCompleteness)
{
    TNoteList notes;
    CheckRelease(c, item, notes);
    CheckAmbulantCare(c, item, notes);
    CheckRelapse(c, item, notes);
    // The completeness callback runs only for therapy form "z", which spares other cases that
    // reading of the file.
    if (c.TherapyForm == "z" && terminationCompleteness() < 100) notes.Add("Angaben zur Beendigung unvollständig");
    return notes.Text("Klärungsbedarf: ");
}

std::string CheckCaseConsistency()
{
    // Within a pass over the folder the catalogue is set up once and the
    // file comes from the pass's reading when it holds it.
    PrepareCatalogueForReading();
    // Both callbacks below read from the leased file while the rules run, so the lease has to live
    // until the text is built.
    CaseFileLease lease;
    // A file that cannot be opened gives the empty text and no message from here.
    if (!lease.Open(CurrentFileName)) return {};
    CaseTextFile& file = lease.File();
    TConsistencyCase c;
    c.Setting = CurrentSetting;
    c.TherapyForm = CurrentTherapyForm;
    c.InterviewNumberText = CurrentInterviewNumberText;
    c.Criminality = CriminalityOptionFlag;
    // Reading an item fills the shared working tables, so its values are copied into the result at
    // once, before another item is read. An item that cannot be read comes back with its default
    // values.
    const auto item = [&file](int t, int i) {
        TCheckedItem read;
        if (!ReadItemFromText(file, t, i)) return read;
        read.SB = WorkingItemValuesSB[t][i][0];
        read.FB = WorkingItemValuesFB[t][i][0];
        read.HasAnswerOrFact = !WorkingAnswers[t][i].empty() || !WorkingFactValues[t][i].empty();
        return read;
    };
    const auto completeness = [&file] {
        ReadCompletenessFromText(file);
        // Topic 24 is also the topic of T07, the termination item used in the relapse check.
        return WorkingTopicCompleteness[24];
    };
    return CaseConsistencyText(c, item, completeness);
}
