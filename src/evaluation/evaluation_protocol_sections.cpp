// The interpretation hints after the case data and the closing sections of
// the evaluation protocol: anamnesis, sexuality, acute course, prognosis.
#include <cstdlib>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/options_data.h"
#include "evaluation/acute_chart.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/evaluation_protocol_parts.h"
#include "evaluation/tests_table.h"
#include "scoring/score_tables.h"
#include "scoring/sexual_preference.h"

namespace protocol {
namespace {

// Missing values are stored as the number 56789 and not as a NaN. Unchecked, such a value would
// pass tests like "> 0" or ">= 60", which is why the threshold rules below ask Present first.
bool Present(double v) { return !IsMissing(v); }
// Carries the integer marker over to the double marker, so that helpers taking a double, such as
// TrendWord and Nsp, still see a missing value as missing.
double AsDouble(std::int32_t v) { return IsMissing(v) ? MissingValueD : v; }

// Picks the label that fits a positive deviation. The pole name is used when the test carries the
// negate flag or the item signs of the scale sum to 0 or more, otherwise the short name. DepthName
// is the counterpart for negative deviations.
std::string PeakName(int t, int d)
{
    return TestNegateDeficitFlags[t] || SumScaleItemSigns(t, d) >= 0 ? TestScalePoles[t][d] : TestScaleShortNames[t][d];
}
// For a test without the negate flag the sign test is the reverse of the one in PeakName. With the
// flag set, the sign plays no part: peaks take the pole name and depths the short name.
std::string DepthName(int t, int d)
{
    return TestNegateDeficitFlags[t] || SumScaleItemSigns(t, d) < 0 ? TestScaleShortNames[t][d] : TestScalePoles[t][d];
}
// With the negate flag DepthName already switches to the other label, so no word is needed.
// Without it the list reads "wenig A, B": NameList puts the lead before the first name only, and
// it stands for the whole list. Both leads start with a space because the caller's text ends in a
// colon.
std::string DepthLead(int t) { return TestNegateDeficitFlags[t] ? " " : " wenig "; }

// The first name after its lead, every further one after ", ".
std::string NameList(const std::vector<std::string>& names, const std::string& lead = " ")
{
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) text += (k == 0 ? lead : ", ") + names[k];
    return text;
}
// NameList without a lead, for callers whose text already ends in a space. An empty list gives an
// empty string.
std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) text += (k == 0 ? "" : ", ") + names[k];
    return text;
}

// The rule shared by loaded situations and complementary hints: the SSV cell
// above 0, or the own SSW T-value at 60 or above, or the own T-value at 60 or
// above with a low answer level, or without own T-value the score at the
// threshold or above with a low answer level.
bool Applies(double ssv, double ownSsw, double ownT, double score, double threshold, double an)
{
    // The four rules are alternatives and the first that holds decides. A negative or zero SSV
    // cell does not rule the hint out; it only passes the question on to the next rule.
    if (Present(ssv) && ssv > 0) return true;
    if (Present(ownSsw) && ownSsw >= 60) return true;
    // A missing answer level is 56789 and so fails "an < 2", which leaves only the first two rules
    // open. Example: no SSV, own SSW 55, own T 63 and an answer level of 1.4 apply; with an answer
    // level of 2.0 they do not.
    if (Present(ownT) && ownT >= 60 && an < 2) return true;
    // The raw score counts only where there is no own T-value. An own T of 58 therefore gives
    // false even when the score lies above the threshold.
    return !Present(ownT) && Present(score) && score >= threshold && an < 2;
}

struct ComplementaryItem {
    int column;
    const char* text;
};
// The wording and score columns of one family of tests. The uncertainty item is looked up in row S
// + 3 with threshold 40, the resources in row 0 with threshold 80. noResources starts with a space
// because it is appended straight to the uncertainty text. The order of the resources is the order
// in which they are printed.
struct ComplementaryHints {
    ComplementaryItem uncertainty;
    std::vector<ComplementaryItem> resources;
    const char* noResources;
};

const ComplementaryHints ConflictTestHints{
    {7, "Selbstverunsicherung erkennbar"},
    {{17, "Selbstkontrolle"}, {14, "Empathie"}, {11, "Problemlösebereitschaft"}},
    " und keine kompensatorischen Ressourcen"};
const ComplementaryHints FamilyTestHints{
    {2, "Selbstverunsicherung erkennbar"},
    {{1, "Selbstsicherheit"}, {3, "emotionale Verbundenheit"}, {7, "Empathie"}, {5, "Kommunikationsbereitschaft"}},
    " aber keine kompensatorischen Ressourcen"};

// Builds one sentence from two findings, uncertainty (u) and the number of resources found (n).
// Examples: u with two resources gives "Selbstverunsicherung erkennbar, aber auch Selbstkontrolle
// und Empathie"; no u with three gives "A, B und C sind erkennbar". One line is added in every
// case, also when nothing was found.
void WriteComplementary(Context& c, int t, const ComplementaryHints& h)
{
    const Befragung& r = c.r;
    const int S = TestSituationCounts[t];
    // The answer level is in row S + 1, column 1, behind the S situation rows. It goes into
    // Applies as the limit on its last two rules.
    const double an = TestCell(r.TestScores[0], t, S + 1, 1);
    auto applies = [&](int row, int col, double threshold) {
        return Applies(TestCell(r.TestScores[3], t, 0, col), TestCell(c.own.Test_SSW, t, row, col),
                       TestCell(c.own.Test_Res, t, row, col), TestCell(r.TestScores[0], t, row, col), threshold, an);
    };
    const bool u = applies(S + 3, h.uncertainty.column, 40);
    std::vector<std::string> found;
    for (const ComplementaryItem& item : h.resources)
        if (applies(0, item.column, 80)) found.push_back(item.text);
    const std::size_t n = found.size();
    std::string text = u ? h.uncertainty.text : "";
    for (std::size_t k = 0; k < n; ++k) {
        // The first name has no joiner of its own, only the bridge from the uncertainty text when
        // there is one. The last of several names takes " und ", those between take a comma.
        if (k == 0) text += u ? ", aber auch " : "";
        else text += k + 1 == n ? " und " : ", ";
        text += found[k];
    }
    // The singular heading is used only when a single statement follows: no uncertainty and at
    // most one resource. The verb endings below need the same distinction, so the conditions have
    // to be changed together.
    std::string line = (!u && n <= 1 ? "   * ergänzender Hinweis: " : "   * ergänzende Hinweise: ") + text;
    if (n == 0) line += u ? h.noResources : "keine kompensatorischen Ressourcen erkennbar";
    if (!u && n == 1) line += " ist erkennbar";
    if (!u && n > 1) line += " sind erkennbar";
    c.Add(line);
}

// Called by TestHints for tests that have a severity share. Each list is written only when it has
// entries, so the heading can stand with few or no lines under it.
void PersonalityHints(Context& c, int t)
{
    const Befragung& r = c.r;
    const int S = TestSituationCounts[t];
    const double an = TestCell(r.TestScores[0], t, S + 1, 1);
    c.Add("- " + TestDisplayCodes[t] + " - Hinweise auf Persönlichkeitsstörung nach ICD-11 / DSM-5 AM" +
          (t <= 3 || t == 15 ? ": " : " aus Modellrechnung: "));
    // A missing severity writes neither sentence. Exactly 0 gives the inconspicuous wording, and
    // any other value names the class through PersonalityClassText.
    const double severity = TestCell(r.TestScores[0], t, S + 2, 8);
    if (Present(severity))
        c.Add(severity == 0 ? "   * Summe der Defizite ist unauffällig (o.B. bzw. übliche Persönlichkeitsakzente)"
                            : "   * das Muster der Defizite spricht für eine " + PersonalityClassText(r, t, 0));
    // With a single situation there is nothing to compare, so the situation lists are left out.
    if (S > 1) {
        std::vector<std::string> loaded, lighter;
        for (int s = 1; s <= S; ++s) {
            const double ssv = TestCell(r.TestScores[3], t, s, 0);
            const double ssw = TestCell(c.own.Test_SSW, t, s, 0);
            if (Applies(ssv, ssw, TestCell(c.own.Test_Res, t, s, 0), TestCell(r.TestScores[0], t, s, 0), 40, an))
                loaded.push_back(TestSituationLabels[t][s]);
            // Tested apart from the loaded rule and not as its else branch. A situation with an
            // SSV above 0 and an own SSW T-value of 38 appears in both lists.
            if ((Present(ssv) && ssv < 0) || (Present(ssw) && ssw <= 40)) lighter.push_back(TestSituationLabels[t][s]);
        }
        if (!loaded.empty()) c.Add("   * stärker belastete Situationen: " + Joined(loaded));
        if (!lighter.empty()) c.Add("   * weniger belastete Situationen: " + Joined(lighter));
    }
    std::vector<std::string> stronger, weaker;
    for (int k = 1; k <= 7; ++k) {
        const double ssv = TestCell(r.TestScores[3], t, S + 2, k);
        const double ssw = TestCell(c.own.Test_SSW, t, S + 2, k);
        // The seven traits are judged by SSV and SSW alone; the own T-value, the raw score and the
        // answer level that Applies uses play no part here. The bounds are inclusive: 60 counts as
        // stronger, 40 as weaker, and 41 to 59 as neither.
        if ((Present(ssv) && ssv > 0) || (Present(ssw) && ssw >= 60)) stronger.push_back(PersonalityClassText(r, t, k));
        if ((Present(ssv) && ssv < 0) || (Present(ssw) && ssw <= 40)) weaker.push_back(PersonalityClassText(r, t, k));
    }
    if (!stronger.empty()) c.Add("   * stärker ausgeprägte Merkmale: " + Joined(stronger));
    if (!weaker.empty()) c.Add("   * geringer ausgeprägte Merkmale: " + Joined(weaker));
    if (t <= 3) WriteComplementary(c, t, ConflictTestHints);
}

// Writes the hints of one test from its score tables. The number of situations S decides which
// blocks appear: the personality and situation shares and the situation-dependent peaks need more
// than 2, the comorbidity block more than 3. The closing blank line separates the tests.
void TestHints(Context& c, int t, bool anySeverity)
{
    const Befragung& r = c.r;
    const int S = TestSituationCounts[t], D = TestScaleCounts[t];
    const std::string lead = "- " + TestDisplayCodes[t] + " - ";
    // Fn turns a missing value into "k.A.", so the percent sign is added only to a real number.
    auto share = [&](int col) {
        const double v = TestCell(r.TestScores[0], t, S + 1, col);
        return Fn(0, v) + (IsMissing(v) ? "" : "%");
    };
    c.Add(lead + "Ressourcenanteil (REA):  " + share(5));
    c.Add(lead + "Defizitanteil (DEA):     " + share(6));
    if (S > 2) {
        c.Add(lead + "Persönlichkeitsanteil:   " + share(8));
        c.Add(lead + "Situationsanteil:        " + share(9));
    }
    // The low and high scorer lines rest on the interview's own T-values, not on the group chosen
    // in the window. Values between 40 and 60 give no line.
    const double anT = TestCell(c.own.Test_Res, t, S + 1, 1);
    if (Present(anT) && anT <= 40) c.Add(lead + "Lowscorer (T-Wert Antwortniveau: " + Fn(0, anT) + ")");
    if (Present(anT) && anT >= 60) c.Add(lead + "Highscorer (T-Wert Antwortniveau: " + Fn(0, anT) + ")");

    // Ipsative peaks (sign +1) and depths (sign -1).
    for (int sign : {1, -1}) {
        std::vector<std::string> names;
        for (int d = 1; d <= D; ++d) {
            int count = 0;
            for (int s = 1; s <= S; ++s) {
                const double v = TestCell(r.TestScores[3], t, s, d);
                if (Present(v) && v * sign > 0) ++count;
            }
            const double whole = TestCell(r.TestScores[3], t, 0, d);
            // A scale is named when at least half of the situations deviate in the direction of
            // the sign, or when its cell in row 0 does. With S = 5 this takes 3 situations (3 >=
            // 2.5), with S = 4 it takes 2. For S of 2 or less only row 0 counts, as a single
            // situation would already make up half.
            if ((S > 2 && count >= S * 0.5) || (Present(whole) && whole * sign > 0))
                names.push_back(sign > 0 ? PeakName(t, d) : DepthName(t, d));
        }
        if (!names.empty())
            c.Add(lead + (sign > 0 ? "ipsative Spitzen:" + NameList(names) : "ipsative Tiefen:" + NameList(names, DepthLead(t))));
    }
    if (S > 2) {
        for (int sign : {1, -1}) {
            bool titled = false;
            for (int s = 1; s <= S; ++s) {
                std::vector<std::string> names;
                for (int d = 1; d <= D; ++d) {
                    const double v = TestCell(r.TestScores[5], t, s, d);
                    if (Present(v) && v * sign > 0) names.push_back(sign > 0 ? PeakName(t, d) : DepthName(t, d));
                }
                if (names.empty()) continue;
                // The title waits until the first situation with names, so that a test without
                // situation-dependent deviations leaves no bare heading.
                if (!titled) c.Add(lead + (sign > 0 ? "situationsabhängige Spitzen:" : "situationsabhängige Tiefen:"));
                titled = true;
                c.Add("   * " + TestSituationTexts[t][s] + ":" + NameList(names, sign > 0 ? " " : DepthLead(t)));
            }
        }
    }
    if (S > 3) {
        bool titled = false;
        for (int d1 = 1; d1 <= D; ++d1) {
            std::vector<std::string> partners;
            // Starting at d1 + 1 visits each pair of scales once and skips the pairing of a scale
            // with itself. A pair is therefore printed under the scale with the lower number.
            for (int d2 = d1 + 1; d2 <= D; ++d2) {
                const double k = TestCell(r.TestScores[7], t, d1, d2);
                // Here "wenig " belongs to the single partner, because positive and negative links
                // can stand in the same list. That is why NameList is called with its plain lead.
                if (Present(k) && k != 0) partners.push_back((k < 0 ? "wenig " : "") + PeakName(t, d2));
            }
            if (partners.empty()) continue;
            if (!titled) c.Add(lead + "Komorbidität:");
            titled = true;
            c.Add("   * Wenn " + PeakName(t, d1) + ", dann auch" + NameList(partners));
        }
    }
    if (anySeverity && HasSeverityShare(r, t)) PersonalityHints(c, t);
    // The family hints depend on a severity share in some test, not in test 5 itself, which is why
    // the flag for the whole interview is passed in.
    if (t == 5 && anySeverity) WriteComplementary(c, t, FamilyTestHints);
    c.Add("");
}

// ---- closing sections ----------------------------------------------------

void AnamnesisResults(Context& c)
{
    const Befragung& r = c.r;
    c.Add("");
    c.Add(Separator);
    c.Add("");
    c.Add("Ergebnisse der Anamnese: ");
    c.Add("");
    c.Add("Vollständigkeit Anamnese insgesamt: " + Int(r.TopicCompleteness[0]) + "% (" + Int(r.TopicAnswered[0]) +
          " von " + Int(r.TopicApplicable[0]) + "),  Tests & Checks: " + Int(r.TestCompletionMean) + "%");
    c.Add("- SB: " + Int(r.ClientCompleteness) + "%, Tests & Checks: " + Int(r.SelfRatingCompleteness) + "%");
    c.Add("- FB: " + Int(r.TherapistCompleteness) + "%, Fremdbilder: " + Int(r.OtherRatingCompleteness) + "%");
    c.Add("");
    TDocumentLines facts;
    AppendFactCheckSummary(facts, r.FactCheckStats);
    for (const std::string& line : facts) c.Add(line);
    c.Add("");
    c.Add("Ressourcen-Defizite-Quotient der Anamnese-Themen:");
    c.Add("");
    c.Add("- Gesamtwert:");
    c.Add("");
}

// Gives an empty string when the T-value columns are off or the value is missing, so callers can
// append it without a check. The count n is then ignored, which lets them pass 0 when there are no
// reference counts.
std::string TValuePart(const Context& c, double t, double n)
{
    if (!c.tValues || !Present(t)) return {};
    return ", T-Wert:" + Nsp(3, t) + " (N=" + Nsp(3, n) + ")";
}

std::string DifferencePart(const Context& c, double diff, double t, double n)
{
    if (!c.diff || !Present(diff)) return {};
    static const char* const labels[3] = {", Differenz zur Erstbefragung: ", ", Differenz zur vorherigen Befragung: ",
                                          ", Differenz Selbstbild (SB) vs. Fremdbild (FB): "};
    std::string text;
    for (int b : c.TickedBoxes()) text += labels[b] + Nsp(3, diff);
    return text + TValuePart(c, t, n);
}

// Has two layouts. Without checked facts (rated == 0) a single line shows the self-rating; with
// them, separate lines follow for client, facts and effect, and then the comparison of both views.
// Lines whose value is missing are left out.
void OverallRdq(Context& c)
{
    const Befragung& r = c.r;
    const std::int32_t sb = r.ItemClassesSB[0][0][3], fb = r.ItemClassesFB[0][0][3];
    const std::int32_t rated = r.FactCheckStats.FactCheckedCount[0];
    const double nSb = c.n ? c.n->Anam_RDQ[0] : 0, nFb = c.n ? c.n->Anam_RDQ_korr[0] : 0;
    auto sbLine = [&](const std::string& start, const char* basisLead) {
        const std::int32_t trend = r.ItemDiffCodesA[0][0][3];
        std::string line = start + Nsp(3, sb) + TValuePart(c, CaseTValueRecord.Anam_RDQ[0], nSb);
        // The data basis has to match the figure beside it. Once a trend is shown, the share of
        // compared topics replaces the completeness of this interview alone.
        std::int32_t basis = r.TopicCompleteness[0];
        if (!IsMissing(trend)) {
            line += ", Trend: " + TrendWord(trend);
            basis = r.ComparisonInfo.ComparedTopicCompleteness[0];
        }
        line += basisLead + IntUnit(basis, "%") + ")";
        line += DifferencePart(c, r.ItemClassDiffs[0][0][3], c.tv.Anam_Diff_RDQ[0], c.n ? c.n->Anam_Diff_RDQ[0] : 0);
        c.Add(line);
    };
    if (!IsMissing(sb) && rated == 0) sbLine("  * Selbstbild des Klienten: ", " (Datenbasis: ");
    if (rated > 0) {
        if (!IsMissing(sb)) sbLine("  * Klient:  ", "  (Datenbasis: ");
        if (!IsMissing(r.ItemClassesFacts[0][0][3])) c.Add("  * Fakten:  " + Nsp(3, r.ItemClassesFacts[0][0][3]));
        if (!IsMissing(fb)) {
            const std::int32_t trend = r.ItemDiffCodesB[0][0][3];
            std::string line = "  * Effekt:  " + Nsp(3, fb) + TValuePart(c, c.tv.Anam_RDQ_korr[0], nFb);
            if (!IsMissing(trend)) line += ", Trend: " + TrendWord(trend);
            line += "  (Datenbasis: ";
            line += !IsMissing(trend) ? IntUnit(r.ComparisonInfo.ComparedCheckedCounts[0], " Fakten") + ")"
                                      : Int(r.TopicCompleteness[0]) + "%)";
            line += DifferencePart(c, r.ItemClassDiffsChecked[0][0][3], c.tv.Anam_Diff_RDQ_korr[0],
                                   c.n ? c.n->Anam_Diff_RDQ_korr[0] : 0);
            c.Add(line);
        }
        if (!IsMissing(sb) && !IsMissing(fb)) {
            // Adds up how far both views differ in classes 2 and 1. With 12 against 9 in class 2
            // (SB, FB) and 7 against 5 in class 1 (FB, SB) the balance is 3 + 2 = 5, printed as
            // "Bagatellisierung: bei 5 Items". A negative balance is printed without its sign. The
            // cast comes before the subtraction so that the sum is formed in 64 bits.
            const std::int64_t balance =
                (static_cast<std::int64_t>(r.ItemClassesSB[0][0][2]) - r.ItemClassesFB[0][0][2]) +
                (static_cast<std::int64_t>(r.ItemClassesFB[0][0][1]) - r.ItemClassesSB[0][0][1]);
            if (balance > 1) c.Add("    > Bagatellisierung: bei " + std::to_string(balance) + " Items");
            else if (balance == 1) c.Add("    > Bagatellisierung: bei 1 Item");
            else if (balance < -1) c.Add("    > Selbstkritische Darstellung: bei " + std::to_string(-balance) + " Items");
            else if (balance == -1) c.Add("    > Selbstkritische Darstellung: bei 1 Item");
            else c.Add("");
        }
    }
    c.Add("");
}

// Writes one row per topic. The text of the optional header cells is built once and used for both
// the SB and the FB half, so a column added there must be added to both halves of the row as well.
void TopicTable(Context& c)
{
    const Befragung& r = c.r;
    c.Add("- Einzelthemen:");
    c.Add("");
    std::string optional;
    if (c.tValues) optional += "T-Wert $ N $ ";
    if (c.trend) optional += "Trend $ ";
    optional += "Datenbasis $ ";
    if (c.diff) {
        optional += c.BoxLabels(" DIFF Base $ ", " DIFF Last $ ", " DIFF SB-FB $ ");
        if (c.tValues) optional += "T-Wert (DIFF) $ N $ ";
    }
    c.Add("Thema $ RDQ SB $ " + optional + "Hinweis $ RDQ FB $ " + optional + "Kommentar");
    // A column that is switched off gives no cell at all, while a missing value gives two empty
    // cells. The difference matters because the separators keep the later columns in place.
    auto tCells = [&](double t, double n) {
        if (!c.tValues) return std::string();
        return Present(t) ? Nsp(3, t) + " $ " + Nsp(3, n) + " $ " : std::string(" $ $ ");
    };
    auto diffCells = [&](double d, double t, double n) {
        if (!c.diff) return std::string();
        return (Present(d) ? Nsp(3, d) + " $ " : std::string(" $ ")) + tCells(t, n);
    };
    // The arguments of tCells are evaluated before it tests the T-value switch, so the null check
    // for the reference counts has to be made here.
    auto count = [&](const TTopicRdqValues TNormRecord::*field, int k) { return c.n ? (c.n->*field)[k] : 0.0; };
    for (int k = 1; k <= 25; ++k) {
        const std::int32_t sb = r.ItemClassesSB[k][0][3], fb = r.ItemClassesFB[k][0][3];
        const std::int32_t rated = r.FactCheckStats.FactCheckedCount[k];
        std::string line = TopicNames[k] + " $ " + Nsp(3, sb) + " $ ";
        line += tCells(c.tv.Anam_RDQ[k], count(&TNormRecord::Anam_RDQ, k));
        line += c.trend ? TrendWord(AsDouble(r.ItemDiffCodesA[k][0][3])) + " $ " +
                              IntUnit(r.ComparisonInfo.ComparedTopicCompleteness[k], "%") + " $ "
                        : Int(r.TopicCompleteness[k]) + "% $ ";
        line += diffCells(r.ItemClassDiffs[k][0][3], c.tv.Anam_Diff_RDQ[k], count(&TNormRecord::Anam_Diff_RDQ, k));
        line += fb < sb ? "!! $ " : sb < fb ? "?? $ " : "== $ ";
        // The FB half is left out when no fact was checked, when FB is missing, or when it equals
        // SB and neither T-value nor difference columns are on. The row then ends after the hint
        // cell.
        if (rated > 0 && !IsMissing(fb) && (c.tValues || c.diff || fb != sb)) {
            line += Nsp(3, fb) + " $ ";
            line += tCells(c.tv.Anam_RDQ_korr[k], count(&TNormRecord::Anam_RDQ_korr, k));
            line += c.trend ? TrendWord(AsDouble(r.ItemDiffCodesB[k][0][3])) + " $ " +
                                  IntUnit(r.ComparisonInfo.ComparedCheckedCounts[k], " Fakten") + " $ "
                            : Int(rated) + " Fakten $ ";
            line += diffCells(r.ItemClassDiffsChecked[k][0][3], c.tv.Anam_Diff_RDQ_korr[k],
                              count(&TNormRecord::Anam_Diff_RDQ_korr, k));
        }
        c.Add(line);
    }
    c.Add(std::string("Hinweis: == Selbstbild (SB) und Fremdbild (FB) stimmen überein, !! Klient stellt sich besser dar, "
                      "?? Klient sieht sich selbst kritischer als ") +
          (r.TherapistSex == "m" ? "Therapeut" : "Therapeutin"));
}

// Two independent blocks. The SPO table appears when there is preference data; the MSI table also
// needs the criminality option and a rating for topic 22. The return between them ends the
// function for the second block only, after the first has been written.
void Sexuality(Context& c)
{
    const Befragung& r = c.r;
    c.Add("");
    if (HasSexualPreferenceData(r)) {
        const int columns = CriminalityOptionFlag ? 5 : 4;
        c.Add("- Sexuelle Orientierung und Präferenzen (SPO): ");
        c.Add("");
        std::string header = "                   $ ";
        for (int k = 1; k <= columns; ++k) header += ScoreSourceCodes[k] + "$ ";
        c.Add(header);
        for (int j = 1; j <= 18; ++j) {
            bool any = false;
            // An orientation without a value from any of the shown sources gets no row. The fifth
            // source counts only with the criminality option, so a value found there alone does
            // not bring up a row without it.
            for (int k = 1; k <= columns; ++k) any = any || !IsMissing(r.SexualPreferenceTable[k][j]);
            if (!any) continue;
            std::string line = "- " + PadRight(SexualOrientationLabels[j], 16) + " $ ";
            for (int k = 1; k <= columns; ++k) {
                const std::int32_t v = r.SexualPreferenceTable[k][j];
                line += v == 1 ? "  ja  $ " : v == 0 ? " nein $ " : " ---- $ ";
            }
            c.Add(line);
        }
        c.Add("");
    }
    if (IsMissing(r.ItemClassesSB[22][0][3]) || !CriminalityOptionFlag) return;
    c.Add("- Multiphasic Sex Inventory (MSI): ");
    c.Add("");
    std::string header = "Skale $ Testwert $ RD-Bewertung $ ";
    if (c.tValues) header += "T-Wert $ N $ ";
    if (c.trend) header += "Trend $ ";
    if (c.diff) header += c.BoxLabels(" DIFF Base $ ", " DIFF Last $ ", " DIFF SB-FB $ ");
    c.Add(header + "Kommentar");
    for (int s = 1; s <= 8; ++s)
        for (int j = 0; j <= 8; ++j) {
            // Field 0 is the scale itself and takes its label from the item; fields 1 to 8 are its
            // sub-fields, marked "> ", or "MSI " under scale 8. Fields without a value are
            // skipped, so a sub-field can appear without its scale row.
            const double v = r.ItemValuesSB[22][s][j];
            if (!Present(v)) continue;
            std::string line = j == 0 ? ItemLabels[22][s] + " $ "
                                      : std::string(s < 8 ? "> " : "MSI ") + ExtraFieldLabels[22][s][j] + " $ ";
            line += Nsp(3, v) + " $ ";
            const std::int32_t cls = r.ItemClassesSB[22][s][j];
            // The missing marker is a large positive number and would otherwise be shown as "R";
            // here it leads to the empty cell, as class 0 does.
            line += cls > 0 && !IsMissing(cls) ? "R $ " : cls < 0 ? "D $" : "  $";
            if (c.tValues) {
                // The reference counts may be read without a null check only inside this branch,
                // since they are null when the T-value columns are off.
                const double t = c.tv.MSI[s][j];
                line += Present(t) ? Nsp(3, t) + " $ " + Nsp(3, c.n->MSI[s][j]) + " $ " : std::string(" $ $ ");
            }
            if (c.trend) line += TrendSymbol(AsDouble(r.ItemDiffCodesA[22][s][j])) + " $ ";
            if (c.diff) {
                const double d = r.ItemValueDiffs[22][s][j];
                line += Present(d) ? Nsp(3, d) + " $ " : std::string(" $ ");
            }
            c.Add(line);
        }
    c.Add("RD-Bewertung: R = Ressource, D = Defizit");
}

// Collects the matching appointments first and writes afterwards, so that without a match not even
// the separator appears. Entries after number 1000 are not looked at.
void AcuteCourse(Context& c, const TEvaluationWindow& w)
{
    const double start = ParseFloatOrMissing(w.Controls["Eingabe_Start"].Text);
    const double end = ParseFloatOrMissing(w.Controls["Eingabe_Ende"].Text);
    const auto& index = EvaluationProtocolServices().ImpressionIndex;
    struct Entry {
        std::string date;
        double index;
    };
    std::vector<Entry> relevant;
    // The starting values are the opposite ends of the index range 0..200, so the first value
    // found replaces them or equals them. An index with a wider range would need other starting
    // values.
    double sum = 0, minimum = 200, maximum = 0;
    const std::int32_t last = std::min<std::int32_t>(AppointmentProtocolCount, 1000);
    for (std::int32_t e = 1; e <= last; ++e) {
        const std::string& date = AppointmentProtocols[1][e];
        const double p = AppointmentTimePosition(date);
        // The period includes its start and excludes its end: from 1.00 to 2.00, an appointment at
        // 1.00 counts and one at 2.00 does not. The check for an unset service must come before
        // the call below, because calling an empty std::function throws.
        if (!Present(p) || !(start <= p && p < end) || AppointmentProtocols[6][e] != "1" || !index) continue;
        const double v = index(e);
        if (!Present(v)) continue;
        relevant.push_back({date, v});
        sum += v;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
    }
    // Also keeps the mean below from dividing by zero.
    if (relevant.empty()) return;
    const double mean = sum / static_cast<double>(relevant.size());
    c.Add("");
    c.Add("");
    c.Add(Separator);
    c.Add("");
    c.Add("Therapieverlauf: RDQ AKUT");
    c.Add("");
    c.Add("Zeitraum: " + Fn(2, start) + " - " + Fn(2, end));
    c.Add("Anzahl der relevanten Termine: " + Fn(0, static_cast<double>(relevant.size())));
    c.Add("RDQ Mittelwert: " + Fn(2, mean));
    c.Add("Minimum: " + Fn(0, minimum));
    c.Add("Maximum: " + Fn(0, maximum));
    c.Add("");
    c.Add("Nr. $ Datum $ RDQ $ ipsativ (Differenz zum Mittelwert)");
    // The numbering runs over the relevant appointments and is not the entry number in the
    // appointment protocol. The difference uses the unrounded mean: for 90, 100 and 111 the mean
    // is 100.33..., so the first row formats -10.33...
    for (std::size_t k = 0; k < relevant.size(); ++k)
        c.Add(Fn(0, static_cast<double>(k + 1)) + " $ " + relevant[k].date + " $ " + Fn(0, relevant[k].index) + " $ " +
              Fn(0, relevant[k].index - mean));
}

// Writes one row per prognosis scale, with the client's side, a hint and the therapist's side.
// Both sides come from the same lambda, so their cells follow the same order.
void Prognosis(Context& c)
{
    const Befragung& r = c.r;
    const TPrognosisResults& p = r.PrognosisResults;
    const TPrognosisDiffs& d = r.PrognosisDiffs;
    c.Add("");
    c.Add("");
    c.Add(Separator);
    c.Add("");
    c.Add("Prognoseschätzungen in Anlehnung an:");
    c.Add("");
    std::string h1 = "$Selbsteinschätzung Klient $ $ $ ";
    if (c.tValues) h1 += "$ $ ";
    if (c.trend) h1 += "$ ";
    if (c.diff) h1 += std::string("$ $ ") + (c.tValues ? "$ $" : "");
    c.Add(h1 + " $" + "Therapeutensicht $");
    std::string optional;
    if (c.tValues) optional += "T-Wert $ N $";
    if (c.trend) optional += "Trend $ ";
    if (c.diff) {
        optional += c.BoxLabels("DIFF Base Kriterien $ DIFF Base Risiko $", "DIFF Last Kriterien $ DIFF Last Risiko $",
                                "DIFF SB-FB Kriterien $ DIFF SB-FB Risiko $");
        if (c.tValues) optional += "T-Wert $ N $";
    }
    c.Add("Verfahren $ erfüllte Kriterien (%) $ Risiko $ Datenbasis $ " + optional + "Hinweis $ " +
          "erfüllte Kriterien (%) $ Risiko $ Datenbasis $ " + optional + "Kommentar");

    auto side = [&](int k, bool fb) {
        const std::int32_t risk = fb ? p.PrognosisPresentFB[k] : p.PrognosisPresentSB[k];
        // The therapist's side also needs at least one flagged criterion; a stored risk value
        // alone is not enough.
        const bool shown = !IsMissing(risk) && (!fb || p.PrognosisFlaggedCount[k] >= 1);
        std::string s;
        // The empty side must have as many separators as the filled one, or the hint and the
        // therapist's columns would shift. With all switches on both have 3 + 2 + 1 + 4 = 10. A
        // new cell below needs its "$" here too.
        if (!shown) {
            s = " $ $ $";
            if (c.tValues) s += " $ $";
            if (c.trend) s += " $";
            if (c.diff) s += c.tValues ? " $ $ $ $" : " $ $";
            return s;
        }
        const std::int32_t completeness = fb ? p.PrognosisCompletenessFB[k] : p.PrognosisCompletenessSB[k];
        s = Fn(2, fb ? p.PrognosisShareFB[k] : p.PrognosisShareSB[k]) + " $ " +
            (fb ? p.PrognosisClassWordFB[k] : p.PrognosisClassWordSB[k]) + " $ " + Nsp(3, AsDouble(completeness)) +
            (IsMissing(completeness) ? "" : "%") + " $ ";
        auto tCells = [&](double t, double n) {
            return Present(t) ? Nsp(3, t) + " $ " + Nsp(3, n) + " $ " : std::string(" $ $ ");
        };
        if (c.tValues)
            s += tCells(fb ? c.tv.prognose_vergleich_f[k] : c.tv.prognose_vergleich_s[k],
                        fb ? c.n->prognose_vergleich_f[k] : c.n->prognose_vergleich_s[k]);
        if (c.trend) {
            const std::int32_t trend = fb ? d.PrognosisTrendFB[k][0] : d.PrognosisTrendSB[k][0];
            s += IsMissing(trend) ? std::string(" $ ") : TrendWord(trend) + " $ ";
        }
        if (c.diff) {
            const double share = fb ? p.PrognosisDiffShareFB[k] : p.PrognosisDiffShareSB[k];
            const std::int32_t cls = fb ? p.PrognosisClassDiffFB[k] : p.PrognosisClassDiffSB[k];
            s += Present(share) ? Fn(2, share) + " $ " : std::string(" $ ");
            s += IsMissing(cls) ? std::string(" $ ") : Int(cls) + " $ ";
            if (c.tValues)
                s += tCells(fb ? c.tv.diff_prognose_vergleich_f[k] : c.tv.diff_prognose_vergleich_s[k],
                            fb ? c.n->diff_prognose_vergleich_f[k] : c.n->diff_prognose_vergleich_s[k]);
        }
        return s;
    };
    for (int k = 1; k <= 11; ++k) {
        const std::int32_t sb = p.PrognosisPresentSB[k], fb = p.PrognosisPresentFB[k];
        if (PrognosisScaleNames[k].empty()) continue;
        // Keeps the row when either side has something to show. The therapist's part repeats the
        // condition under which side() fills its cells, so the two must stay in step.
        if (IsMissing(sb) && (IsMissing(fb) || p.PrognosisFlaggedCount[k] <= 0)) continue;
        std::string hint = IsMissing(sb) || IsMissing(fb) ? " $ " : fb < sb ? " ?? $ " : sb < fb ? " !! $ " : " == $ ";
        c.Add(PrognosisScaleNames[k] + " $ " + side(k, false) + hint + side(k, true));
    }
    c.Add("");
}

} // namespace

// The severity flag is worked out once over the whole interview before the loop, because a test's
// hints can depend on the results of another test.
void WriteHints(Context& c)
{
    const bool anySeverity = AnySeverityShare(c.r);
    for (int t = 1; t <= 20; ++t)
        if (TestHasResults(c.r, t)) TestHints(c, t, anySeverity);
}

// The order matters: AnamnesisResults ends with the heading "- Gesamtwert:", which OverallRdq
// fills, and TopicTable continues the same list.
void WriteClosingSections(Context& c)
{
    AnamnesisResults(c);
    OverallRdq(c);
    TopicTable(c);
    if (c.o.Anam == TAnamView::MSI || c.o.Anam == TAnamView::SPO) Sexuality(c);
    // The window pointer is null by default and is dereferenced here, so a context with the Akut
    // option on must carry its window.
    if (c.o.Akut) AcuteCourse(c, *c.window);
    Prognosis(c);
}

} // namespace protocol
