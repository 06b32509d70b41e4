// The anamnesis, prognosis and orientation summaries of the case protocol,
// the therapy plan and the details of every topic with its answered items.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casewindow/case_protocol.h"
#include "scoring/sexual_preference.h"

using namespace protocol;

namespace {

// Topic 28 keeps the sources of the fact check in its extra fields. In the class tables, component
// 3 of a summary row is the quotient printed as RDQ, beside the total (0), the deficits (1) and
// the resources (2) that TopicRdqLine prints.
constexpr int kSourcesTopic = 28;
constexpr int kComponentRdq = 3;

// Item 0 of a topic is its summary row, not a question, and topic 0 stands for the whole
// anamnesis. Rdq(table, 0) is therefore the overall quotient and Rdq(table, 7) that of topic 7.
// The result can be the missing value, so callers test it with Present before printing.
std::int32_t Rdq(const TItemClassTable& table, int t) { return table[t][0][kComponentRdq]; }

// The lower completeness of the two compared interviews of topic t.
std::string ComparedBase(const Befragung& r, int t)
{
    const std::int32_t base = r.ComparisonInfo.ComparedTopicCompleteness[t];
    return Whole(base) + Unit(base, "%");
}

// (resources - deficits) of the client's view minus the same after the
// fact check.
std::int32_t Trivialisation(const Befragung& r, int t)
{
    // With 12 resources and 3 deficits in the client's view and 10 and 5 after the check, the
    // result is 9 - 5 = 4: the client put himself 4 items too high. A negative result means he
    // judged himself more harshly than the check does. Nothing is tested for missing here; both
    // callers first make sure that the RDQ of both views is present.
    const auto& sb = r.ItemClassesSB[t][0];
    const auto& fb = r.ItemClassesFB[t][0];
    return (sb[2] - sb[1]) - (fb[2] - fb[1]);
}

// Uses one of two layouts. Without a single checked fact only the client's own quotient is written
// and the method ends early; otherwise the client, the facts and the combined effect each get a
// line, followed by the comparison of client and effect.
void WholeAnamnesis(TDocumentLines& doc, const Befragung& r)
{
    const bool followUp = IsFollowUp(r);
    const std::int32_t examined = r.FactCheckStats.FactCheckedCount[0];
    const std::string firstBase = "(Datenbasis: " + Whole(r.TopicCompleteness[0]) + "%)";
    const std::int32_t sbRdq = Rdq(r.ItemClassesSB, 0);
    // Built at once, even when there is no difference to show. Its text reaches the document only
    // behind sbDiffPresent, so a missing difference is formatted here but not printed.
    const std::string sbDiff = [&] {
        std::string text = "    > Differenz zur Erstbefragung: " + Short(r.ItemClassDiffs[0][0][kComponentRdq]);
        if (Present(r.ItemDiffCodesA[0][0][kComponentRdq]))
            text += " (Trend: " + TrendText(r.ItemDiffCodesA[0][0][kComponentRdq]) + ")";
        return text;
    }();
    // Differences and trends exist in two sets: ItemClassDiffs with ItemDiffCodesA for the
    // client's view, ItemClassDiffsChecked with ItemDiffCodesB for the view after the fact check.
    // Keep the pairs together when adding lines.
    const bool sbDiffPresent = followUp && Present(r.ItemClassDiffs[0][0][kComponentRdq]);
    const std::string comparedBase = "(Datenbasis: " + ComparedBase(r, 0) + ")";
    if (examined == 0) {
        if (!Present(sbRdq)) return;
        doc.push_back("  * Selbstbild des Klienten: " + Whole(sbRdq));
        // The data base is named differently by kind of interview. A follow-up names the compared
        // completeness behind its difference, a first interview names its own completeness on a
        // separate line, and a follow-up without a difference names neither.
        if (sbDiffPresent) doc.push_back(sbDiff + " " + comparedBase);
        if (!followUp) doc.push_back(" " + firstBase);
        return;
    }
    if (Present(sbRdq)) {
        doc.push_back("  * Klient:  " + Whole(sbRdq));
        if (sbDiffPresent) doc.push_back(sbDiff + "  " + comparedBase);
        if (!followUp) doc.push_back("  " + firstBase);
    }
    if (Present(Rdq(r.ItemClassesFacts, 0))) doc.push_back("  * Fakten:  " + Whole(Rdq(r.ItemClassesFacts, 0)));
    const std::int32_t fbRdq = Rdq(r.ItemClassesFB, 0);
    if (Present(fbRdq)) {
        doc.push_back("  * Effekt:  " + Whole(fbRdq));
        if (followUp && Present(r.ItemClassDiffsChecked[0][0][kComponentRdq])) {
            std::string line = "    > RD-Differenz zur Erstbefragung: " + Short(r.ItemClassDiffsChecked[0][0][kComponentRdq]);
            if (Present(r.ItemDiffCodesB[0][0][kComponentRdq]))
                line += " (Trend: " + TrendText(r.ItemDiffCodesB[0][0][kComponentRdq]) + ")";
            line += "  (Datenbasis: " + Whole(r.ComparisonInfo.ComparedCheckedCounts[0]) + " Fakten)";
            doc.push_back(line);
        }
        if (!followUp) doc.push_back("  " + firstBase);
    }
    // Both views are needed, as the subtraction would otherwise run on missing values. A result of
    // 0 writes nothing here, whereas TopicBlock states the agreement in a line of its own.
    if (Present(sbRdq) && Present(fbRdq)) {
        const std::int32_t v = Trivialisation(r, 0);
        // The wording already carries the direction, so the count is printed without its sign: -3
        // becomes "Selbstkritische Darstellung: bei 3 Items". One item is handled apart for the
        // German singular.
        if (v > 1) doc.push_back("    > Bagatellisierung: bei " + Short(v) + " Items");
        else if (v == 1) doc.push_back("    > Bagatellisierung: bei 1 Item");
        else if (v < -1) doc.push_back("    > Selbstkritische Darstellung: bei " + Short(std::abs(v)) + " Items");
        else if (v == -1) doc.push_back("    > Selbstkritische Darstellung: bei 1 Item");
    }
}

void SingleTopics(TDocumentLines& doc, const Befragung& r)
{
    const bool followUp = IsFollowUp(r);
    // Each of these topics gets a line even when nothing was answered; it then reads "keine
    // Angaben". The blank line at the end of the round separates the topics.
    for (int t = 1; t <= 25; ++t) {
        const std::int32_t sb = Rdq(r.ItemClassesSB, t);
        std::string line = Label("  * " + TopicNames[t] + ": ", 48) + (Present(sb) ? Padded(sb) : "keine Angaben");
        if (followUp && Present(r.ItemDiffCodesA[t][0][kComponentRdq]))
            line += " (Trend: " + TrendText(r.ItemDiffCodesA[t][0][kComponentRdq]) + ", Datenbasis: " +
                    ComparedBase(r, t) + ")";
        doc.push_back(line);
        const std::int32_t fb = Rdq(r.ItemClassesFB, t);
        if (t <= 19 && r.FactCheckStats.FactCheckedCount[t] > 0 && Present(fb) && fb != sb) {
            std::string checked = Label(std::string(sb > fb ? "    > !!" : "    > ??") + " RDQ nach Fehlercheck: ", 48) +
                                  Padded(fb);
            if (followUp && Present(r.ItemDiffCodesB[t][0][kComponentRdq]))
                checked += " (Trend: " + TrendText(r.ItemDiffCodesB[t][0][kComponentRdq]) + ", Datenbasis: " +
                           Whole(r.ComparisonInfo.ComparedCheckedCounts[t]) + " Fakten)";
            doc.push_back(checked);
        }
        doc.emplace_back();
    }
}

// The optional parts of a summary prognosis line after "Kriterien erfüllt".
std::string SummaryParts(const Befragung& r, std::int32_t missing, std::int32_t completeness, const std::string& word,
                         std::int32_t carried)
{
    // The parts are independent of each other and keep this fixed order. With 3 missing criteria,
    // a completeness of 75, a risk word and 2 carried answers in a later interview, all four
    // appear; with nothing missing and no word the text stays empty. The 80 percent limit only
    // adds a warning and does not suppress the risk word.
    std::string text;
    if (missing > 0) text += " (Datenbasis: " + Whole(completeness) + Unit(completeness, "%") + ")";
    if (!word.empty()) text += " - Risiko: " + word;
    if (completeness < 80) text += " (zuwenige Angaben für die Prognoseschätzung!)";
    if (r.InterviewNumber > 0 && carried > 0) text += " (" + Whole(carried) + " Angaben aus Erstbefragung)";
    return text;
}

// The summary's difference line: only while the comparison base is above
// half the indicator count.
void SummaryDifference(TDocumentLines& doc, const Befragung& r, std::int32_t diff, std::int32_t trend,
                       std::int32_t base, std::int32_t indicators)
{
    if (!IsFollowUp(r) || !Present(diff) || !(base * 2 > indicators)) return;
    std::string line = "    > Differenz zur Erstbefragung: " + Whole(diff);
    // The comparison base is named only together with a trend, and only when it is below 100; a
    // full base needs no mention.
    if (Present(trend)) {
        line += " (Trend: " + TrendText(trend);
        if (base < 100) line += ", Datenbasis: " + Whole(base) + "%";
        line += ")";
    }
    doc.push_back(line);
}

// Writes up to two entries per scale, the client's view and the outside view, each followed by its
// own difference line. A scale for which neither view has a result is left out together with its
// heading.
void PrognosisSummary(TDocumentLines& doc, const Befragung& r)
{
    const TPrognosisResults& p = r.PrognosisResults;
    const TPrognosisDiffs& d = r.PrognosisDiffs;
    for (int k = 1; k <= 11; ++k) {
        const std::int32_t indicators = PrognosisIndicatorCounts[k];
        const bool sb = Present(p.PrognosisPresentSB[k]);
        // The outside view counts only if at least one of its criteria was flagged as coming from
        // a fact or an outside rating. A count of 0 drops the line even when PrognosisPresentFB
        // holds a value.
        const bool fb =
            Present(p.PrognosisPresentFB[k]) && Present(p.PrognosisFlaggedCount[k]) && p.PrognosisFlaggedCount[k] > 0;
        if (!sb && !fb) continue;
        doc.emplace_back();
        doc.push_back("- " + PrognosisScaleNames[k] + ": ");
        if (sb) {
            doc.push_back("  * Selbsteinschätzung: " + Whole(p.PrognosisPresentSB[k]) + " von " + Whole(indicators) +
                          " Kriterien erfüllt" +
                          SummaryParts(r, p.PrognosisMissingSB[k], p.PrognosisCompletenessSB[k],
                                       p.PrognosisClassWordSB[k], p.PrognosisCarriedOverCountSB[k]));
            SummaryDifference(doc, r, d.PrognosisDiffsSB[k][0], d.PrognosisTrendSB[k][0],
                              d.PrognosisComparedCompletenessSB[k], indicators);
        }
        if (fb) {
            doc.push_back("  * Fremdeinschätzung:  " + Whole(p.PrognosisPresentFB[k]) + " von " + Whole(indicators) +
                          " Kriterien erfüllt (davon " + Whole(p.PrognosisFlaggedCount[k]) + "x Fakt/Fremdbild)" +
                          SummaryParts(r, p.PrognosisMissingFB[k], p.PrognosisCompletenessFB[k],
                                       p.PrognosisClassWordFB[k], p.PrognosisCarriedOverCountFB[k]));
            SummaryDifference(doc, r, d.PrognosisDiffsFB[k][0], d.PrognosisTrendFB[k][0],
                              d.PrognosisComparedCompletenessFB[k], indicators);
        }
    }
}

void OrientationTable(TDocumentLines& doc, const Befragung& r)
{
    // Without any such data the heading must not appear either, so the test comes before the first
    // line is written.
    if (!HasSexualPreferenceData(r)) return;
    doc.insert(doc.end(), {"", "Sexuelle Orientierung und Präferenzen: ", ""});
    // The "$" signs separate the columns. The 19 blanks match the start of a row: two characters
    // for "- ", 16 for the label and one blank before the first "$".
    std::string header = std::string(19, ' ') + "$ ";
    for (int s = 1; s <= 5; ++s) header += ScoreSourceCodes[s] + "$ ";
    doc.push_back(header);
    for (int j = 1; j <= 18; ++j) {
        bool any = false;
        // A row is worth printing as soon as one of the five sources has a value; a row in which
        // all five are missing is skipped.
        for (int s = 1; s <= 5; ++s) any = any || Present(r.SexualPreferenceTable[s][j]);
        if (!any) continue;
        std::string line = "- " + Label(SexualOrientationLabels[j], 16) + " $ ";
        for (int s = 1; s <= 5; ++s) {
            const std::int32_t cell = r.SexualPreferenceTable[s][j];
            // The three cell texts are each six characters wide, so that the columns stay aligned;
            // a new text has to keep that width.
            if (cell == 1) line += "  ja  $ ";
            else if (cell == 0) line += " nein $ ";
            else if (cell == MissingValue) line += " ---- $ ";
        }
        doc.push_back(line);
    }
}

} // namespace

// Writes the sections in their fixed order: completeness, fact check with its sources, the
// quotients as a whole and by topic, the prognoses, and the orientation table. Index 0 of the
// topic and fact-check arrays is the total over the anamnesis. The record is only read, so its
// scores must have been computed before the call.
void AppendAnamnesisSummary(TDocumentLines& doc, const Befragung& r)
{
    const TFactCheckStats& f = r.FactCheckStats;
    doc.insert(doc.end(), {"", "Anamnese", ""});
    doc.push_back("- Vollständigkeit: " + Whole(r.TopicCompleteness[0]) + "% (" + Whole(r.TopicAnswered[0]) + " von " +
                  Whole(r.TopicApplicable[0]) + ")");
    doc.emplace_back();
    doc.push_back("- Fehlercheck: " + Whole(f.FactCheckedCount[0]) + " von " + Whole(f.FactCheckableCount[0]) +
                  " Fakten geprüft");
    // The breakdown and the sources make sense only after a check; with no fact checked, the line
    // above is all that is said.
    if (f.FactCheckedCount[0] > 0) {
        doc.push_back("  >" + Padded(f.FactConsistentCount[0]) + " Fakten konsistent");
        doc.push_back("  >" + Padded(f.FactInconsistentCount[0]) + " Fakten inkonsistent");
        doc.push_back("  >" + Padded(f.FactWithoutEvidenceCount[0]) + " Fakten ohne Beleg");
        doc.emplace_back();
        doc.push_back("- Quellen für den Fehlercheck:");
        for (int k = 1; k <= 7; ++k) {
            // Each of the seven source fields has its own label, and an empty field drops the
            // label along with it.
            const std::string& text = r.ExtraFields[kSourcesTopic][1][k];
            if (!text.empty()) doc.push_back("  * " + ExtraFieldLabels[kSourcesTopic][1][k] + text);
        }
    }
    doc.insert(doc.end(), {"", "Ressourcen-Defizite-Quotient der Anamnese-Themen:", "", "- Gesamtwert:", ""});
    WholeAnamnesis(doc, r);
    doc.insert(doc.end(), {"", "- Einzelthemen:", ""});
    SingleTopics(doc, r);
    doc.insert(doc.end(), {"", SeparatorLine(), "", "Kriminalprognosen in Anlehnung an: "});
    PrognosisSummary(doc, r);
    OrientationTable(doc, r);
    doc.insert(doc.end(), {"", SeparatorLine(), ""});
}

// --- the therapy plan and the topic details ------------------------------------------------

namespace {

// Takes the plan from the global tables and not from the interview passed to the protocol, so the
// plan loaded at the time of the call is printed. TherapyPlan is indexed by column and then row;
// row 0 holds the date (column 1) and the number of topics (column 2), and the entries begin at
// row 1.
void TherapyPlanBlock(TDocumentLines& doc)
{
    doc.push_back("Therapieplan vom " + TherapyPlan[1][0] + ":");
    doc.emplace_back();
    doc.push_back(TherapyPlan[2][0] + " Therapiethemen:");
    doc.emplace_back();
    std::string header;
    for (int c = 1; c <= 6; ++c) header += TherapyPlanColumnTitles[c] + " $ ";
    doc.push_back(header);
    // A row count that is no number of plan rows lists every row with a topic.
    const std::int32_t rows =
        TherapyPlanRowCount >= 0 && TherapyPlanRowCount <= 200 ? TherapyPlanRowCount : 200;
    for (int row = 1; row <= rows; ++row) {
        // Column 2 is the topic. A row without one counts as empty and is skipped, even in the
        // middle of the counted rows.
        if (TherapyPlan[2][row].empty()) continue;
        std::string line;
        for (int c = 1; c <= 6; ++c) line += TherapyPlan[c][row] + " $ ";
        doc.push_back(line);
    }
    doc.emplace_back();
    doc.push_back("Abkürzungen: " + TherapyMethodLegend);
}

// The answer (or fact value) x of an item in words, with its value v.
std::string AnswerText(int t, int i, const std::string& x, double v, bool isAnswer)
{
    // The item type decides where the text comes from: numbers are printed from v, choices are
    // looked up from the digits in x. An open item counts as a number as soon as v is present.
    // Other types, including an open item without a number, give an empty text.
    const std::int32_t type = ItemTypes[t][i];
    if (type == ItemTypeNumber || (type == ItemTypeOpen && Present(v))) {
        std::string text = Decimals(v, 2);
        // The hint text is added for the client's own answer only; TopicItem passes false for the
        // fact value, which is printed bare.
        if (isAnswer && Present(v) && !ItemHintTexts[t][i].empty()) text += " " + ItemHintTexts[t][i];
        return text;
    }
    // This test has to stay below the number branch, which works from v and does not need x.
    if (x.empty()) return {};
    if (type == ItemTypeSingleChoice || type == ItemTypeChoiceNumber) {
        const std::int32_t n = ParseIntOrMissing(x);
        // The answer is the number of the chosen option, so "3" gives OptionTexts[t][i][3]. The
        // range test keeps text that is no number from 0 to 9 away from the ten option texts.
        return n >= 0 && n <= 9 ? OptionTexts[t][i][n] : std::string();
    }
    if (type == ItemTypeMultipleChoice) {
        std::string text;
        for (int n = 0; n <= 9; ++n) {
            // A multiple answer holds one digit per ticked option. The search runs over the digits
            // and not over the answer, so "520" gives options 0, 2 and 5 in that order, and a
            // repeated digit is listed once.
            if (x.find(static_cast<char>('0' + n)) == std::string::npos) continue;
            if (!text.empty()) text += ", ";
            text += OptionTexts[t][i][n];
        }
        return text;
    }
    return {};
}

const char* SignText(std::int32_t sign)
{
    if (sign == -1) return "< ";
    if (sign == 0) return "= ";
    if (sign == 1) return "> ";
    // A null result means that the area has no criterion. ClassText relies on it to leave out the
    // sign and its weight.
    return nullptr;
}

// The class of component j in words, with the criteria that decided it.
std::string ClassText(int t, int i, int j, std::int32_t cls, double v, const char* criterion)
{
    // A deficit can be defined by two areas, for instance too low and too high. Signs -1 and 1
    // with weights 3 and 7 give "< 3, > 7" behind the basis value. The caller's criterion text
    // brings its own leading separator.
    if (cls == -1) {
        std::string text = "Defizit (Basis: " + Decimals(v, 2) + criterion;
        if (const char* s = SignText(DeficitArea1Signs[t][i][j])) text += s + Short(DeficitArea1Weights[t][i][j]);
        if (const char* s = SignText(DeficitArea2Signs[t][i][j]))
            text += std::string(", ") + s + Short(DeficitArea2Weights[t][i][j]);
        return text + ")";
    }
    if (cls == 1) {
        std::string text = "Ressource (Basis: " + Decimals(v, 2) + criterion;
        if (const char* s = SignText(ResourceAreaSigns[t][i][j])) text += s + Short(ResourceAreaWeights[t][i][j]) + ")";
        return text;
    }
    // The middle class has no criterion of its own, so only the value is named.
    if (cls == 0) return "Reserve (Basis: " + Short(v) + ")";
    return {};
}

const char* FactRatingWord(std::int32_t rating)
{
    // Only -1 has effects beyond this word: it makes TopicItem and ItemComponents print the fact
    // beside the answer. A rating outside the four known ones yields an empty word, not an error.
    switch (rating) {
    case 0: return "fehlt";
    case 2: return "keine Belege";
    case -1: return "Falsch";
    case 1: return "OK";
    default: return "";
    }
}

// Components 1 to 8 come in two kinds, told apart by their label: with a derived-variable label
// the component is a computed value with a class, without one it is a free text field.
void ItemComponents(TDocumentLines& doc, const Befragung& r, int t, int i, bool followUp)
{
    const bool wrong = r.FactRatings[t][i] == -1;
    for (int j = 1; j <= 8; ++j) {
        const std::string& label = DerivedVariableLabels[t][i][j];
        const std::string& extra = r.ExtraFields[t][i][j];
        const std::string& factExtra = r.FactExtraFields[t][i][j];
        if (label.empty()) {
            if (extra.empty() && factExtra.empty()) continue;
            const std::string& question = FollowUpQuestions[t][i];
            // The question introduces the text fields and is therefore written with the first one
            // only. A single blank in the catalogue counts as no question.
            if (j == 1 && !question.empty() && question != " ") doc.push_back("  > " + question);
            std::string line = "  * " + ExtraFieldLabels[t][i][j] + extra;
            // The fact is added only when the item was rated wrong and the checked text really
            // differs; otherwise the line would say the same thing twice.
            if (wrong && factExtra != extra) line += " - Fakt: " + factExtra;
            doc.push_back(line);
            continue;
        }
        const double sb = r.ItemValuesSB[t][i][j];
        const double fb = r.ItemValuesFB[t][i][j];
        if (!Present(sb) && !Present(fb)) continue;
        std::string line = label + ": ";
        if (Present(sb)) {
            line += Decimals(sb, 2);
            if (Present(r.ItemClassesSB[t][i][j]))
                line += " = " + ClassText(t, i, j, r.ItemClassesSB[t][i][j], sb, ", Kriterium: ");
        }
        // All four conditions are needed: the item is checkable, it was rated wrong, the checked
        // value exists, and it differs from the client's. The fact's class comes from
        // ItemClassesFacts, not from the client's table.
        if (FactCheckable[t][i] != 0 && wrong && Present(fb) && fb != sb) {
            line += " - Fakt: " + Decimals(fb, 2);
            if (Present(r.ItemClassesFacts[t][i][j]))
                line += " = " + ClassText(t, i, j, r.ItemClassesFacts[t][i][j], fb, " Kriterium: ");
        }
        doc.push_back(line);
        // The trend after the check decides whether this line is written at all; the trend of the
        // client's view is added only if it exists too.
        if (followUp && Present(r.ItemDiffCodesB[t][i][j])) {
            std::string diff = "  > RDQ-Diffbase: " + Short(r.ItemClassDiffs[t][i][j]);
            if (Present(r.ItemDiffCodesA[t][i][j])) diff += " RDQ-Trend: " + TrendText(r.ItemDiffCodesA[t][i][j]);
            diff += " RDQ-Trend nach Fehlercheck: " + TrendText(r.ItemDiffCodesB[t][i][j]);
            doc.push_back(diff);
        }
    }
}

void TopicItem(TDocumentLines& doc, const Befragung& r, int t, int i, bool followUp)
{
    const std::string& answer = r.Answers[t][i];
    const std::int32_t rating = r.FactRatings[t][i];
    // Unanswered items are left out, with one exception: a rating of -1 keeps the item, because
    // the fact found in the check still has to be shown.
    if ((answer.empty() || IsMissingText(answer)) && rating != -1) return;
    doc.emplace_back();
    std::string line = DerivedVariableLabels[t][i][0] + ": ";
    if (!answer.empty()) line += AnswerText(t, i, answer, r.ItemValuesSB[t][i][0], true);
    if (Present(r.ItemClassesSB[t][i][0]))
        line += " = " + ClassText(t, i, 0, r.ItemClassesSB[t][i][0], r.ItemValuesSB[t][i][0], " Kriterium: ");
    // The rating word is shown only once the topic has at least one checked fact; before that,
    // items would all carry a rating that nobody gave.
    if (FactCheckable[t][i] != 0 && r.FactCheckStats.FactCheckedCount[t] > 0)
        line += std::string(" - Fehlercheck: ") + FactRatingWord(rating);
    if (followUp && Present(r.ItemDiffCodesA[t][i][0]))
        line += "  RDQ-DiffBase: " + Short(r.ItemClassDiffs[t][i][0]) + " RDQ-Trend: " +
                TrendText(r.ItemDiffCodesA[t][i][0]);
    doc.push_back(line);
    const std::string& fact = r.FactValues[t][i];
    // The fact line repeats the layout of the answer line with the checked value and class. It is
    // dropped when the fact equals the answer.
    if (rating == -1 && fact != answer) {
        std::string factLine = "  > Fakt: " + AnswerText(t, i, fact, r.ItemValuesFB[t][i][0], false);
        if (Present(r.ItemClassesFacts[t][i][0]))
            factLine += " = " + ClassText(t, i, 0, r.ItemClassesFacts[t][i][0], r.ItemValuesFB[t][i][0], ", Kriterium: ");
        if (followUp && Present(r.ItemDiffCodesB[t][i][0]))
            factLine += ", RDQ-Trend nach Fehlercheck: " + TrendText(r.ItemDiffCodesB[t][i][0]);
        doc.push_back(factLine);
    }
    ItemComponents(doc, r, t, i, followUp);
    if (!r.ItemHints[t][i].empty()) doc.push_back(">>> " + r.ItemHints[t][i]);
}

// "* RDQ <name>: " with the four numbers of a topic's summary row.
std::string TopicRdqLine(const char* name, const TItemClassTable& table, int t, const char* unit)
{
    const auto& s = table[t][0];
    return std::string("* RDQ ") + name + ": " + Whole(s[3]) + " (R: " + Whole(s[2]) + " D: -" + Whole(s[1]) + " von " +
           Whole(s[0]) + unit;
}

void TopicBlock(TDocumentLines& doc, const Befragung& r, int t)
{
    doc.insert(doc.end(), {"", SeparatorLine(), ""});
    // The separator above is written even for a topic without items. The clamp keeps the item loop
    // within 1 to 60 whatever count the catalogue holds.
    const std::int32_t items = std::clamp(TopicItemCounts[t], 0, 60);
    if (items == 0) return;
    const bool followUp = IsFollowUp(r);
    const TFactCheckStats& f = r.FactCheckStats;
    const std::int32_t examined = f.FactCheckedCount[t];
    // Topics 13 and 21 to 30 have no fact check, so the count of checked facts and the comparison
    // with the client's view are left out for them.
    const bool checkedTopic = t <= 20 && t != 13;
    doc.push_back("Thema " + TopicCodes[t] + ": " + TopicNames[t] + " (" + Whole(r.TopicCompleteness[t]) + "%)");
    if (checkedTopic) {
        doc.push_back("Fehlercheck: " + Whole(examined) + " von " + Whole(f.FactCheckableCount[t]) + " Fakten geprüft" +
                      (examined > 0 ? ":" : "!"));
        if (examined > 0)
            doc.push_back(Whole(f.FactConsistentCount[t]) + " konsistent, " + Whole(f.FactInconsistentCount[t]) +
                          " inkonsistent, " + Whole(f.FactWithoutEvidenceCount[t]) + " ohne Beleg");
    }
    const std::int32_t sbRdq = Rdq(r.ItemClassesSB, t);
    if (Present(sbRdq)) doc.push_back(TopicRdqLine("Klient", r.ItemClassesSB, t, " Items)"));
    if (followUp && Present(r.ItemDiffCodesA[t][0][kComponentRdq]))
        doc.push_back("  > RD-Trend: " + TrendText(r.ItemDiffCodesA[t][0][kComponentRdq]) +
                      ", Differenz zur Erstbefragung: " + Short(r.ItemClassDiffs[t][0][kComponentRdq]) +
                      ", Datenbasis: " + ComparedBase(r, t) + ")");
    if (checkedTopic && examined > 0) {
        if (Present(Rdq(r.ItemClassesFacts, t))) doc.push_back(TopicRdqLine("Fakten", r.ItemClassesFacts, t, " Fakten)"));
        const std::int32_t fbRdq = Rdq(r.ItemClassesFB, t);
        if (Present(fbRdq)) doc.push_back(TopicRdqLine("Effekt", r.ItemClassesFB, t, " Items)"));
        if (Present(sbRdq) && Present(fbRdq)) {
            const std::int32_t v = Trivialisation(r, t);
            if (v > 1) doc.push_back("  > Bagatellisierung: bei " + Short(v) + " Items");
            else if (v == 1) doc.push_back("  > Bagatellisierung: bei 1 Item");
            else if (v < -1) doc.push_back("  > Selbstkritische Darstellung: bei " + Short(std::abs(v)) + " Items");
            else if (v == -1) doc.push_back("   > Selbstkritische Darstellung: bei 1 Item");
            else doc.push_back("  > Konsistenz von Selbstbild des Klienten und Fremdeinschätzung");
            // The trend after the check is worth a line only when the check moved the quotient; it
            // rests on the number of compared facts, not on a percentage.
            if (followUp && sbRdq != fbRdq && Present(r.ItemDiffCodesB[t][0][kComponentRdq]))
                doc.push_back("  > RD-Trend nach Fehlercheck: " + TrendText(r.ItemDiffCodesB[t][0][kComponentRdq]) +
                              ", Differenz zur Erstbefragung: " + Short(r.ItemClassDiffsChecked[t][0][kComponentRdq]) +
                              ", Datenbasis: " + Whole(r.ComparisonInfo.ComparedCheckedCounts[t]) + " Fakten)");
        }
    }
    for (int i = 1; i <= items; ++i) TopicItem(doc, r, t, i, followUp);
    if (!TopicNames[t].empty()) doc.emplace_back();
}

} // namespace

void AppendTherapyPlanAndTopics(TDocumentLines& doc, const Befragung& r)
{
    // The plan comes before the topics and does not depend on r. The catalogue tables with item
    // counts, names and labels must be filled by now, since TopicBlock takes its loop limits and
    // texts from them.
    TherapyPlanBlock(doc);
    for (int t = 1; t <= 30; ++t) TopicBlock(doc, r, t);
}
