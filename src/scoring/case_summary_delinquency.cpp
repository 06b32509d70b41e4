// Synopsis rows 11 to 13: offence and sentence, legal status and relapse
// hints, and the offence history of the risk-load index.
#include <string>
#include <vector>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/options_data.h"
#include "scoring/case_summary.h"
#include "scoring/case_summary_rules.h"

namespace zv::summary {
namespace {

// Turns offence, status and risk answers into facets of rows 11 to 13. Most facets first call
// CheckedFirst for the value and then ask Verified which view supplied it, so that the wording
// comes from the same view; that order has to be kept. The relapse hints merge questionnaire items
// with a protocol source in a small class that carries its state from step to step. Row 13 counts
// indicators in groups of three and is built only when CriminalityOptionFlag is set.
constexpr int kDrpScale = 8;
constexpr int kRbiScale = 10;

// A stored "0" counts as no answer, just like an empty text.
bool NotZeroOrEmpty(const std::string& s) { return !s.empty() && s != "0"; }

void BuildOffenceRow(Facets& f)
{
    Befragung& rec = f.rec;
    if (Present(f.CheckedFirst(11, 1, KA, 2, 5))) {
        // Verified is read after CheckedFirst, since the mark selects whether the checked or the
        // client's own answer string is searched for options.
        const std::string& answer = f.Verified(11, 1) ? rec.FactValues[KA][2] : rec.Answers[KA][2];
        std::vector<std::string> words;
        for (int k = 0; k <= 9; ++k)
            if (AnswerHasOption(answer, static_cast<char>('0' + k))) words.push_back(OptionTexts[KA][2][k]);
        f.Text(11, 1) = JoinList(words);
    }
    if (const double v = f.CheckedFirst(11, 2, KA, 1); Present(v)) f.Text(11, 2) = OptionText(KA, 1, v);

    if (const double v = f.CheckedFirst(11, 3, KV, 8); Present(v)) {
        std::string text = Num(0, v);
        // The additions to the text are read from the first interview, not from the record being
        // summarised.
        const Befragung& first = Interviews[0];
        if (Present(first.ItemValuesFB[KV][8][0])) {
            const bool checked = f.Verified(11, 3);
            const auto& sup = checked ? first.FactExtraFields[KV][8] : first.ExtraFields[KV][8];
            if (NotZeroOrEmpty(sup[1])) text += ", erstmals bereits vor dem 18. Lebensjahr";
            if (NotZeroOrEmpty(sup[2])) text += " und gewährte Bewährung mußte widerrufen werden";
        }
        f.Text(11, 3) = text;
    }
    if (const double v = f.CheckedFirst(11, 4, KH, 1); Present(v)) f.Text(11, 4) = Num(0, v);

    if (Present(f.CheckedFirst(11, 5, KA, 4, 1))) {
        const bool checked = f.Verified(11, 5);
        const double kind = checked ? f.FB(KA, 4) : f.SB(KA, 4);
        if (Present(kind)) {
            std::string text = OptionText(KA, 4, kind);
            // Kind 3 and the kinds above 4 carry a length in years in sub-value 1. Kinds 0, 1, 2
            // and 4 end after the option text.
            if (kind == 3 || kind > 4) text += ": " + Num(2, checked ? f.FB(KA, 4, 1) : f.SB(KA, 4, 1)) + " Jahre";
            f.Text(11, 5) = text;
        }
    }
    if (rec.Setting == "h") SetFacetLabel(11, 5, "aktuelles Urteil");

    if (const double v = f.CheckedFirst(11, 6, KH, 4); Present(v))
        f.Text(11, 6) = OptionText(KH, 4, v) + (rec.Setting == "b" ? " (letzte Haft)" : "");

    // The image rating and the hours of consumption come from one view.
    bool checked = false;
    double rating = f.FB(I, 13);
    if (Present(rating)) checked = true;
    else rating = f.SB(I, 13);
    double copine = MissingValueD, hours = MissingValueD;
    if (Present(rating)) {
        // Drops the fraction and moves the scale up by one, because the labels are indexed from 1:
        // a rating of 2.7 becomes 3.
        copine = std::trunc(rating) + 1;
        const double perYear = checked ? f.FB(I, 14) : f.SB(I, 14);
        // A yearly figure spread over 52 weeks: 104 becomes 2.
        if (Present(perYear)) hours = perYear / 52;
    }
    f.Value(11, 7) = copine;
    f.Value(11, 8) = hours;
    if (checked) {
        f.MarkVerified(11, 7);
        if (Present(hours)) f.MarkVerified(11, 8);
    }
    // Only 1 to 10 may index the labels; other values are shown as a number.
    f.Text(11, 7) = copine > 0 && copine < 11 ? ChildImageRatingLabels[static_cast<int>(copine)] : Num(0, copine);
    f.Text(11, 8) = Num(2, hours);
}

// The relapse hints of the self-report items and the appointment protocols.
class RelapseHints {
public:
    explicit RelapseHints(Facets& facets) : f(facets) {}

    // Asks the sources in turn: N02 for form "n", T07 for form "z", then VF16 and at last VS13. A
    // later source is asked only while x is still missing. The level, r and text of an earlier
    // step stay in the members and can take part in the next one.
    void Run()
    {
        const Befragung& rec = f.rec;
        if (rec.TherapyForm == "n") {
            x = f.SB(N, 2);
            if (Present(x)) {
                Mark("Rückfallhinweise (N02)", x);
                text = x == 0 ? std::string("keine Hinweise") : OptionText(N, 2, x);
                const std::string& sup = rec.ExtraFields[N][2][1];
                if (!sup.empty()) text += " - " + sup;
            }
        }
        if (rec.TherapyForm == "z") {
            x = f.SB(T, 7);
            // Collect has to run before ProtocolVariant, which works on the level and hint text it
            // stores.
            Collect(0);
            ProtocolVariant(T, 7, "Rückfallhinweise (T07, Terminprotokolle)");
        }
        bool protocolVariantRan = false;
        if (!Present(x)) {
            x = f.SB(VF, 16);
            Collect(rec.InterviewNumber);
            ProtocolVariant(VF, 16, "Rückfallhinweise (VF16, Terminprotokolle)");
            protocolVariantRan = true;
        }
        if (!Present(x)) {
            x = f.SB(VS, 13);
            if (Present(x) || Present(level)) {
                // A protocol level takes precedence over the item for the value, while the wording
                // below is chosen by the item.
                Mark("Rückfallhinweise (VS13, Terminprotokolle)", Present(level) ? r : x);
                if (x == 1) text = "geringes Fortbestehen der Anlaßproblematik";
                if (x == 2) text = "starkes Fortbestehen der Anlaßproblematik";
                if (x == 3) text = "äußerst starkes Fortbestehen der Anlaßproblematik";
                for (int k : {1, 2})
                    if (!rec.ExtraFields[VS][13][k].empty()) AppendDashed(text, rec.ExtraFields[VS][13][k]);
                // The hint text of the protocols stands in the text once.
                if (r > 0 && !(protocolVariantRan && hintAppended)) AppendDashed(text, hintText);
                if (x == 0 && r == 0) text = "keine Hinweise";
            }
        }
        // A facet without a value gets no text either.
        if (Present(f.Value(12, 5))) f.Text(12, 5) = text;
    }

private:
    // Value and label change together, so a later source that calls this again also replaces the
    // name of the earlier one.
    void Mark(const char* label, double value)
    {
        f.MarkVerified(12, 5);
        f.Value(12, 5) = value;
        SetFacetLabel(12, 5, label);
    }

    // Replaces the hints of an earlier collection. hintAppended is reset because the new text has
    // not been used yet. The integer missing marker is turned into the floating-point one so that
    // Present works on level.
    void Collect(std::int32_t interviewIndex)
    {
        TRelapseHints hints;
        if (RelapseHintSource()) hints = RelapseHintSource()(interviewIndex);
        level = hints.Level == MissingValue ? MissingValueD : hints.Level;
        hintText = hints.Text;
        hintAppended = false;
    }

    // The higher of item and protocol level becomes the value. Level 4 is folded to 3 and 5 to 4;
    // a missing level counts as 0. Item 2 with level 5 gives 4 without the option text; item 3
    // with level 2 gives 3, the option text and then the hint text. When both are missing nothing
    // is written.
    void ProtocolVariant(int t, int i, const char* label)
    {
        r = Present(level) ? level : 0;
        if (r == 4) r = 3;
        else if (r == 5) r = 4;
        if (!Present(x) && !Present(level)) return;
        const bool itemAbove = Present(x) && x > r;
        Mark(label, itemAbove ? x : r);
        if (itemAbove) text = OptionText(t, i, x);
        const std::string& sup = f.rec.ExtraFields[t][i][1];
        if (!sup.empty()) AppendDashed(text, sup);
        if (r > 0) {
            AppendDashed(text, hintText);
            hintAppended = true;
        }
        if (x == 0 && r == 0) text = "keine Hinweise";
    }

    Facets& f;
    // The value of the item asked last; while it is missing, Run goes on to the next source.
    double x = MissingValueD;
    double level = MissingValueD;
    // The folded protocol level; it stays 0 until ProtocolVariant has run.
    double r = 0;
    std::string hintText;
    // Tells Run whether the current hint text is already part of the text.
    bool hintAppended = false;
    std::string text;
};

void BuildStatusRow(Facets& f)
{
    Befragung& rec = f.rec;
    // Sub-value 4 supplies only value and mark. The text joins supplements 1 to 3 of the same view
    // with dots.
    if (Present(f.CheckedFirst(12, 1, KE, 1, 4))) {
        const bool checked = f.Verified(12, 1);
        f.Text(12, 1) = f.Supplement(checked, KE, 1, 1) + "." + f.Supplement(checked, KE, 1, 2) + "." +
                        f.Supplement(checked, KE, 1, 3);
    }
    if (const double v = f.CheckedFirst(12, 2, KE, 4); Present(v)) {
        // The flag changes only the wording, not the value. Every value above 1 shares one text.
        if (v == 0) f.Text(12, 2) = "keine";
        else if (v == 1) f.Text(12, 2) = CriminalityOptionFlag ? "Bewährung" : "Erprobung";
        else if (v > 1) f.Text(12, 2) = CriminalityOptionFlag ? "Führungsaufsicht" : "unter Aufsicht";
    }
    if (const double v = f.CheckedFirst(12, 3, KE, 4, 1); Present(v)) f.Text(12, 3) = Num(2, v) + " Jahre";
    if (const double v = f.CheckedFirst(12, 4, KE, 5); Present(v)) {
        std::string text = Num(0, v);
        // With 0 conditions the number stands alone; otherwise those of the eight supplements that
        // are filled in follow in brackets.
        if (v > 0) {
            const bool checked = f.Verified(12, 4);
            std::vector<std::string> conditions;
            for (int k = 1; k <= 8; ++k)
                if (const std::string& s = f.Supplement(checked, KE, 5, k); !s.empty()) conditions.push_back(s);
            if (!conditions.empty()) text += " (" + JoinList(conditions) + ")";
        }
        f.Text(12, 4) = text;
    }
    RelapseHints(f).Run();
    if (const double v = f.SelfReport(12, 6, FS, 10); Present(v)) {
        f.Text(12, 6) = OptionText(FS, 10, v);
        f.MarkVerified(12, 6);
    }
    const TPrognosisResults& p = rec.PrognosisResults;
    // The FB class wins and is marked as verified; the SB class is only a fallback and stays
    // unmarked. Class and word come from the same view.
    if (p.PrognosisClassFB[kDrpScale] != MissingValue) {
        f.Value(12, 7) = p.PrognosisClassFB[kDrpScale];
        f.Text(12, 7) = p.PrognosisClassWordFB[kDrpScale];
        f.MarkVerified(12, 7);
    } else if (p.PrognosisClassSB[kDrpScale] != MissingValue) {
        f.Value(12, 7) = p.PrognosisClassSB[kDrpScale];
        f.Text(12, 7) = p.PrognosisClassWordSB[kDrpScale];
    }
}

// Column k covers the indicators 3k - 2 to 3k, so k = 2 reads 4, 5 and 6, and its value is the
// number that apply. Columns 1 to 4 list their labels. Column 5 picks one label by the count: two
// indicators give label 12 + 2 = 14.
void BuildRiskLoadRow(Facets& f)
{
    const TPrognosisResults& p = f.rec.PrognosisResults;
    for (int k = 1; k <= 5; ++k) {
        int v = 0, n = 0, m = 0;
        std::vector<std::string> words;
        for (int i = 3 * k - 2; i <= 3 * k; ++i) {
            bool counted = false;
            // With the flag set, the FB indicator alone decides; a 1 in the SB table is then not
            // counted.
            if (p.PrognosisIndicatorFlags[kRbiScale][i] != 0) {
                if (p.PrognosisIndicatorsFB[kRbiScale][i] == 1) {
                    counted = true;
                    ++m;
                }
            } else if (p.PrognosisIndicatorsSB[kRbiScale][i] == 1) {
                counted = true;
            }
            if (!counted) continue;
            ++n;
            ++v;
            if (k <= 4) words.push_back(PrognosisIndicatorLabels[kRbiScale][i]);
        }
        f.Value(13, k) = v;
        if (k <= 4) f.Text(13, k) = JoinList(words);
        else if (n > 0) f.Text(13, k) = PrognosisIndicatorLabels[kRbiScale][12 + n];
        else {
            f.Text(13, k) = "kein Risiko";
            f.MarkVerified(13, k);
        }
        // Marked when at least two thirds of the counted indicators are checked: 2 of 3 gives 6 >=
        // 6 and passes, 1 of 2 gives 3 >= 4 and fails. Without the test of n, an empty group would
        // pass as 0 >= 0.
        if (n > 0 && 3 * m >= 2 * n) f.MarkVerified(13, k);
        // The third indicator decides whether the group was answered at all. If it is missing in
        // both views, value, text and mark are taken back, so this has to come last.
        if (p.PrognosisIndicatorsFB[kRbiScale][3 * k] == MissingValue &&
            p.PrognosisIndicatorsSB[kRbiScale][3 * k] == MissingValue) {
            f.Value(13, k) = MissingValueD;
            f.Text(13, k).clear();
            f.ClearVerified(13, k);
        }
    }
    if (p.PrognosisCompletenessFB[kRbiScale] >= MinCompletenessForResults) {
        f.Value(13, 6) = p.PrognosisClassFB[kRbiScale];
        f.Text(13, 6) = p.PrognosisClassWordFB[kRbiScale];
        f.MarkVerified(13, 6);
    } else if (p.PrognosisCompletenessSB[kRbiScale] >= MinCompletenessForResults) {
        f.Value(13, 6) = p.PrognosisClassSB[kRbiScale];
        f.Text(13, 6) = p.PrognosisClassWordSB[kRbiScale];
    }
}

} // namespace

void BuildDelinquencyRows(Facets& f)
{
    BuildOffenceRow(f);
    BuildStatusRow(f);
    if (CriminalityOptionFlag) BuildRiskLoadRow(f);
}

} // namespace zv::summary
