// Shared rules of the synopsis facets: the facet cells of one record, the
// checked-first and self-report readings of an item value, option texts and
// number texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"

namespace zv::summary {

inline bool Present(double v) { return v != MissingValueD; }

// Topic numbers of the items the facets read.
enum Topic : int {
    H = 1, F = 2, B = 3, Z = 4, G = 6, KA = 8, KV = 9, KH = 11, KE = 12, M = 13, P = 14, I = 15, E = 16,
    VS = 20, VF = 21, T = 24, N = 25, FS = 29
};

// The facet cells of one record.
class Facets {
public:
    explicit Facets(Befragung& record) : rec(record) {}

    double& Value(int r, int c) { return rec.SynopsisValues[r][c]; }
    std::string& Text(int r, int c) { return rec.SynopsisTexts[r][c]; }
    void MarkVerified(int r, int c) { rec.SynopsisFlags[2][r][c] = 1; }
    void ClearVerified(int r, int c) { rec.SynopsisFlags[2][r][c] = 0; }
    bool Verified(int r, int c) const { return rec.SynopsisFlags[2][r][c] != 0; }

    double SB(int t, int i, int j = 0) const { return rec.ItemValuesSB[t][i][j]; }
    double FB(int t, int i, int j = 0) const { return rec.ItemValuesFB[t][i][j]; }

    // The fact-checked value when present (with the verified mark of the
    // facet), else the self-report value; a present result becomes the facet
    // value.
    double CheckedFirst(int r, int c, int t, int i, int j = 0)
    {
        double v = FB(t, i, j);
        if (Present(v)) MarkVerified(r, c);
        else v = SB(t, i, j);
        if (Present(v)) Value(r, c) = v;
        return v;
    }
    // The self-report value; a present one becomes the facet value.
    double SelfReport(int r, int c, int t, int i, int j = 0)
    {
        const double v = SB(t, i, j);
        if (Present(v)) Value(r, c) = v;
        return v;
    }

    // The supplement k of an item, fact-checked or self-reported.
    const std::string& Supplement(bool factChecked, int t, int i, int k) const
    {
        return factChecked ? rec.FactExtraFields[t][i][k] : rec.ExtraFields[t][i][k];
    }

    Befragung& rec;
};

// The option text of value v of an item; empty for a missing value or one
// outside the options 0..9.
inline std::string OptionText(int t, int i, double v)
{
    if (!Present(v) || !std::isfinite(v)) return {};
    const double k = std::trunc(v);
    if (k < 0 || k > 9) return {};
    return OptionTexts[t][i][static_cast<int>(k)];
}

inline std::string Num(int decimals, double v) { return FormatNumber(decimals, v); }

// Joins fragments with ", ".
inline std::string JoinList(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ", ";
        out += p;
    }
    return out;
}

// Appends a piece after " - ", or sets it when the text is empty.
inline void AppendDashed(std::string& text, const std::string& piece)
{
    text = text.empty() ? piece : text + " - " + piece;
}

// Relabels a facet; the label table is the catalogue's, so the change is
// undone by the next catalogue initialisation.
inline void SetFacetLabel(int r, int c, const std::string& label) { SetLabelCell(SynopsisLabels[r][c], label); }

// Round to the nearest integer, halves to even.
inline std::int32_t RoundEven(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// True when part occurs in text at any start position (case-sensitive); a
// text shorter than part, or an empty part, gives false.
bool TextContains(const std::string& text, const std::string& part);

void BuildRowsOneToNine(Facets& f);
void BuildPersonalityRow(Facets& f);
void BuildDelinquencyRows(Facets& f);
void BuildTherapyCourseRows(Facets& f);

} // namespace zv::summary
