/*
 * Builds a text document of correlations for one criterion, one section per reference variable,
 * with a line per listed variable and time point and three columns per comparison group. The
 * constructor reads the form's filters, picks the groups and writes the legend; each AppendSection
 * call adds one section to the same text, and Save writes out what has gathered. The AppendSection
 * overload without cells reads the global statistics tables, which must hold that reference's
 * results at the time of the call. The row order of TRowList is shared with whoever fills the
 * cells, since both sides address them by row number.
 */
#include "research/correlation_reports.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/test_score_layout.h"
#include "research/groupstat_window.h"
#include "research/statistics_files.h"

namespace {

// The filters of a family that depend on the time point and the ticks.
enum TFilter : unsigned {
    T = 1u << 0,   // Beginn: 1 and 4; Ende: 3 and 6; Katam: 7
    E = 1u << 1,   // the Ende and Katam parts of T
    B = 1u << 2,   // Beginn: none
    K = 1u << 3,   // Kurzform: none
};

// What sets the rows of one family apart in print: the time points it may appear at, and the fixed
// text that stands in for a group with too few values. That text covers all three columns and ends
// in a literal 0, so a group counting 7 values is printed with N 0, not 7.
struct TFamily {
    unsigned Filters;
    const char* SmallSample;   // the cells of a group with N of 9 or less
};

// Families 1..29 (index 0 unused).
constexpr TFamily Families[] = {
    {0, ""},
    {T, " $  $  0 $ "},       {T, " $  $  0 $ "},       {T, " $   $  0 $ "},     {B, " $   $  0 $ "},
    {B, " $  $  0 $ "},       {0, " $  $  0 $ "},       {K, " $  $  0 $ "},       {K, " $   $  0 $ "},
    {K, " $   $  0 $ "},      {0, " $   $  0 $ "},      {K, " $   $  0 $ "},      {K, " $   $  0 $ "},
    {B, " $  $  0 $ "},       {B | K, " $  $  0 $ "},   {B | K, " $   $  0 $ "},  {B | K, " $   $  0 $ "},
    {B | K, " $   $  0 $ "},  {T, " $   $  0 $ "},      {T, " $   $  0 $ "},      {T, " $   $  0 $ "},
    {B | E, " $  $  0 $ "},   {T, " $  $ 0 $ "},        {B | E, " $ $ 0 $ "},     {K | T, " $ $ 0 $ "},
    {K | B | E, " $  $ 0 $ "}, {K | T, " $   $  0 $ "}, {K | T, " $   $  0 $ "}, {K | B | E, " $   $  0 $ "},
    {K | B | E, " $   $  0 $ "},
};
// The array is indexed directly by family number, so 29 families plus the unused entry 0 must make
// 30; a new family needs its entry here.
static_assert(std::size(Families) == 30);

// These two families print a missing value as " $ ", one space shorter than the " $  " of the
// others.
bool ItemFamily(int family) { return family == 24 || family == 25; }

constexpr std::string_view Separator = " $ ";
// Families 24 to 29 write a row for a group with more than 9 values alone.
bool FlagByCount(int family) { return family >= 24; }

// Collects the rows in print order. A row's position here is also its number r in
// SectionCellIndex, so inserting or moving a row shifts the cells of the rows behind it.
class TRowList {
public:
    // Moves the list out at the end, so an object is good for one call; CorrelationRows makes a
    // fresh one each time.
    std::vector<TCorrelationRow> Build()
    {
        using R = TStatRecord;
        // Family 1 and family 3 read the same field and split it by topic: 0 to 18 are labelled
        // SB, 19 to 25 FB. Family 2 takes topics 0 to 18 again from the corrected field, also
        // labelled FB.
        for (int v = 0; v <= 18; ++v) Add(1, "Anam RDQ SB " + TopicCodes[v], TopicVariable(&R::Anam_RDQ, v));
        for (int v = 0; v <= 18; ++v) Add(2, "Anam RDQ FB " + TopicCodes[v], TopicVariable(&R::Anam_RDQ_korr, v));
        for (int v = 19; v <= 25; ++v) Add(3, "Anam RDQ FB " + TopicCodes[v], TopicVariable(&R::Anam_RDQ, v));
        for (int v = 0; v <= 25; ++v) Add(4, "DIFF Anam RDQ " + TopicCodes[v], TopicVariable(&R::Anam_Diff_RDQ, v));
        for (int v = 0; v <= 25; ++v)
            Add(5, "DIFF Anam RDQ korr " + TopicCodes[v], TopicVariable(&R::Anam_Diff_RDQ_korr, v));

        SituationRdqFamily(6, "Test ", " RDQ SIT ", &R::Test_RDQ);
        ScaleFamily(7, "Test ", &R::Test_Res);
        SituationFamily(8, "Test ", &R::Test_Res, false);
        ForEachCodedTest([&](int t, const std::string& code) {
            // The summary row after the situations holds the answer level,
            // the differentiation and the two shares.
            const int summary = SummaryRow(TestSituationCounts[t]);
            // These two rows are written for each coded test, while the shares below need more
            // than two situations: a test with 2 situations gets two rows here, one with 3 gets
            // four.
            Add(9, "Test AN " + code, TestVariable(&R::Test_Res, t, summary, SummaryAN));
            Add(9, "Test AD " + code, TestVariable(&R::Test_Res, t, summary, SummaryAD));
            if (TestSituationCounts[t] <= 2) return;
            Add(10, "Test PK-Anteil " + code, TestVariable(&R::Test_Res, t, summary, SummaryPK));
            Add(10, "Test SIT-Anteil " + code, TestVariable(&R::Test_Res, t, summary, SummarySIT));
        });
        ScaleFamily(11, "Test SSW ", &R::Test_SSW);
        // The one call that labels situations by their full label rather than by letter.
        SituationFamily(12, "Test SSW ", &R::Test_SSW, true);
        SituationRdqFamily(13, "DIFF Test ", " SIT ", &R::Diff_RDQ);
        ScaleFamily(14, "DIFF Test ", &R::Diff_Res);
        SituationFamily(15, "DIFF Test ", &R::Diff_Res, false);
        ScaleFamily(16, "DIFF Test SSW ", &R::Diff_SSW);
        SituationFamily(17, "DIFF Test SSW ", &R::Diff_SSW, false);

        const std::pair<const char*, TPerScaleDouble R::*> prognoses[] = {
            {"PROG SB ", &R::prognose_vergleich_s},
            {"PROG FB ", &R::prognose_vergleich_f},
            {"DIFF PROG SB ", &R::diff_prognose_vergleich_s},
            {"DIFF PROG FB ", &R::diff_prognose_vergleich_f},
        };
        // Counts up once per entry of the table above, so its four entries become families 18 to
        // 21 in that order. Reordering the table would change which filters and small-sample text
        // each prognosis gets.
        int family = 18;
        // Not a structured binding: a lambda may not capture one before clang 16.
        for (const auto& prognosis : prognoses) {
            const char* prefix = prognosis.first;
            TPerScaleDouble R::*field = prognosis.second;
            ForEachCodedPrognosisScale(
                [&](int k, const std::string& code) { Add(family, prefix + code, ScaleVariable(field, k)); });
            ++family;
        }

        SynopsisFamily(22, "SYN ", &R::Syn_Var);
        SynopsisFamily(23, "DIFF SYN ", &R::Syn_Diff);
        ForEachLabelledItemValue([&](int v, int i, int j, const std::string& label) {
            Add(24, "Anam VAR " + label, ItemVariable(&R::Anam_Items, v, i, j));
        });
        ForEachLabelledItemValue([&](int v, int i, int j, const std::string& label) {
            Add(25, "DIFF Anam VAR " + label, ItemVariable(&R::Anam_Diff_Items, v, i, j));
        });
        CellFamily(26, "Test ", &R::Test_Res);
        CellFamily(27, "Test SSW ", &R::Test_SSW);
        CellFamily(28, "DIFF Test ", &R::Diff_Res);
        CellFamily(29, "DIFF Test SSW ", &R::Diff_SSW);
        return std::move(rows);
    }

private:
    std::vector<TCorrelationRow> rows;

    // The family number is later used as an index into Families without a check, so it must lie in
    // 1 to 29.
    void Add(int family, std::string label, TStatVariable variable)
    {
        rows.push_back({family, std::move(label), variable});
    }

    // s = 0 the whole test, s > 0 the situations of tests with more than one.
    void SituationRdqFamily(int family, const std::string& prefix, const std::string& situationPart,
                            TTestScoreArray TStatRecord::*field)
    {
        // A test with one situation yields only the overall row, since s = 1 would stand alone; a
        // test with 3 situations yields four rows.
        ForEachCodedTest([&](int t, const std::string& code) {
            Add(family, prefix + code + " RDQ insgesamt", TestVariable(field, t, 0, 0));
            if (TestSituationCounts[t] < 2) return;
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                Add(family, prefix + code + situationPart + TestSituationLetters[t][s], TestVariable(field, t, s, 0));
        });
    }

    // One row per scale, taken from situation 0, the whole test; scale numbers start at 1 because
    // 0 is the value across scales.
    void ScaleFamily(int family, const std::string& prefix, TTestScoreArray TStatRecord::*field)
    {
        ForEachCodedTest([&](int t, const std::string& code) {
            for (int d = 1; d <= TestScaleCounts[t]; ++d)
                Add(family, prefix + code + " DIM " + TestScaleCodes[t][d], TestVariable(field, t, 0, d));
        });
    }

    // byLabel: the situation's label instead of its letter.
    void SituationFamily(int family, const std::string& prefix, TTestScoreArray TStatRecord::*field, bool byLabel)
    {
        // Unlike the other situation rows, these have no lower bound of two: a test with a single
        // situation still gets its SBW row.
        ForEachCodedTest([&](int t, const std::string& code) {
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                Add(family,
                    prefix + code + " SBW " + (byLabel ? TestSituationLabels[t][s] : TestSituationLetters[t][s]),
                    TestVariable(field, t, s, 0));
        });
    }

    // Only synopsis row 15's first facet.
    void SynopsisFamily(int family, const std::string& prefix, TSynopsisValues TStatRecord::*field)
    {
        ForEachLabelledSynopsisCell([&](int v, int w, const std::string& label) {
            if (v == 15 && w != 1) return;
            Add(family, prefix + label, SynopsisVariable(field, v, w));
        });
    }

    // Situation by scale, of tests with more than one situation.
    void CellFamily(int family, const std::string& prefix, TTestScoreArray TStatRecord::*field)
    {
        // The rows are the product of both counts: 3 situations and 4 scales give 12 rows, with
        // the scales running fastest.
        ForEachCodedTest([&](int t, const std::string& code) {
            if (TestSituationCounts[t] < 2) return;
            for (int s = 1; s <= TestSituationCounts[t]; ++s)
                for (int d = 1; d <= TestScaleCounts[t]; ++d)
                    Add(family, prefix + code + " " + TestSituationLetters[t][s] + " " + TestScaleCodes[t][d],
                        TestVariable(field, t, s, d));
        });
    }
};

} // namespace

namespace {

// Writes a section's lines into a text that grows ahead of what is
// written: `end` is the length written, room(n) makes room for n more.
class TLineWriter {
public:
    // While a writer lives, the string is longer than its valid content, so nobody else may append
    // to it or read its size. The destructor trims it to the written length.
    explicit TLineWriter(std::string& t) : text(t), end(t.size()) {}
    ~TLineWriter() { text.resize(end); }
    TLineWriter(const TLineWriter&) = delete;
    TLineWriter& operator=(const TLineWriter&) = delete;

    // Grows by an extra 64 KiB so that most calls cost only a comparison. A resize can move the
    // buffer, which is why positions are kept as offsets and not as pointers.
    void Room(std::size_t n)
    {
        if (text.size() - end < n) text.resize(end + n + (std::size_t{64} << 10));
    }
    // Only after Room for it.
    void Put(std::string_view s)
    {
        // Copies without a bounds check; too small a Room beforehand would write past the end of
        // the string.
        std::memcpy(text.data() + end, s.data(), s.size());
        end += s.size();
    }
    // After Room(NumberRoom).
    void PutNumber(int decimals, double value, std::string& scratch)
    {
        // A null result means the number did not go the short way; nothing counts as written then,
        // because end has not moved, and the number is formatted into scratch instead.
        if (char* at = PutFormattedNumber(text.data() + end, decimals, value)) {
            end = static_cast<std::size_t>(at - text.data());
            return;
        }
        FormatNumber(decimals, scratch, value);
        // The long number may use up room that the caller reserved for the rest of the cell, so a
        // full cell's room is reserved again behind it.
        Room(scratch.size() + CellRoom);   // and what may follow in the cell
        Put(scratch);
    }
    std::size_t End() const { return end; }
    // Only moves the end back; the dropped bytes stay in the buffer until the next line overwrites
    // them or the destructor trims them.
    void CutBack(std::size_t at) { end = at; }

    // A number of the short way (at most 15 bytes) with its room to spare,
    // and a group's cell: three numbers or missing cells with separators.
    static constexpr std::size_t NumberRoom = 32;
    // Comes to 3 * (32 + 4) = 108 bytes; the 4 covers a separator of 3 bytes as well as the longer
    // missing cell of 4.
    static constexpr std::size_t CellRoom = 3 * (NumberRoom + 4);

private:
    std::string& text;
    std::size_t end;
};

} // namespace

std::string CorrelationDocumentName(const std::string& criterion)
{
    return StatisticsFileName("ZV_Korrelationen_" + criterion, ".doc");
}

// Rebuilt on each call. TPrintedCells::Build and the document each take their own copy and rely on
// both having the same order.
std::vector<TCorrelationRow> CorrelationRows() { return TRowList().Build(); }

namespace {

// Turns the short criterion into the wording of the title line. A criterion starting with "Prog"
// shares one wording, and one not listed is printed as it stands; the file name uses the raw
// criterion instead.
std::string CriterionWords(const std::string& criterion)
{
    if (criterion == "Anam RDQ SB") return "Anamnesen RDQ Selbstbild ";
    if (criterion == "Anam RDQ FB") return "Anamnesen RDQ Fremdbild";
    if (criterion == "Test RDQ") return "Tests und Checks RDQ";
    if (criterion.compare(0, 4, "Prog") == 0) return "Prognosen Selbstbild und Fremdbild";
    return criterion;
}

} // namespace

// The filter boxes are read once here, so later changes on the form do not affect this document.
TCorrelationDocument::TCorrelationDocument(std::string criterionText)
    : criterion(std::move(criterionText)), rows(CorrelationRows())
{
    const TFormModel& m = GroupstatModel();
    beginning = m["Krit_7"].Checked;
    ending = m["Krit_8"].Checked;
    followUp = m["Krit_9"].Checked;
    shortForm = m["Kurzform"].Checked;
    // Groups without a name are left out, so a column is a position in this list and not a group
    // number: with groups 1, 3 and 4 named, group 3 is column 1. Cells passed in from outside must
    // cover the same groups in the same ascending order.
    for (int g = 1; g <= 9; ++g)
        if (!ComparisonGroupNames[g].empty()) groups.push_back(g);

    std::string named;
    for (int g : groups) named += std::to_string(g) + " " + ComparisonGroupNames[g] + ", ";
    // Drops the last ", "; the check for empty keeps size() - 2 from wrapping around when no group
    // is named.
    if (!named.empty()) named.resize(named.size() - 2);
    for (const std::string& line : {
             "ZELVARION Korrelationsanalysen zu " + CriterionWords(criterion) + " vom " + TodayText + ":",
             std::string(),
             std::string("Bezugszeitpunkte (BZ):"),
             std::string("1 - Erstbefragung stationär, 2 - mittlere stationäre Befragung, 3 - letzte stationäre "
                         "Befragung"),
             std::string("4 - erste ambulante Befragung, 5 - mittlere ambulante Befragung, 6 - letzte ambulante "
                         "Befragung"),
             std::string("7 - Katamnese"),
             std::string(),
             std::string("Vergleichsgruppen:"),
             named,
             std::string(),
             std::string("Abkürzungen:"),
             std::string("K - Korrelationskoeffizient, S - Signifikanz der Korrelation beim Test gegen Null, N - "
                         "Stichprobenumfang"),
             std::string(),
         })
        AppendLine(text, line);
}

// Tells whether a family prints at time point p; every filter bit it carries must agree. With only
// the Ende box checked, p = 4 fails T and E families but not B or K ones. With only the Beginn box
// checked, p = 4 passes T, while B families vanish at every time point.
bool TCorrelationDocument::Passes(int family, int p) const
{
    const unsigned filters = Families[family].Filters;
    // An unchecked box imposes nothing. Checked boxes add up as conditions, so Ende and Katam
    // together leave no time point, as no p is both 3 or 6 and 7.
    const bool endPart = (!ending || p == 3 || p == 6) && (!followUp || p == 7);
    if ((filters & T) && !(endPart && (!beginning || p == 1 || p == 4))) return false;
    if ((filters & E) && !endPart) return false;
    if ((filters & B) && beginning) return false;
    if ((filters & K) && shortForm) return false;
    return true;
}

void TCorrelationDocument::AppendSection(const std::string& referenceLabel)
{
    // The cells gathered record by record (the rows lie near each other in
    // a record, the groups of a row far apart).
    const std::size_t columns = groups.size();
    // Seven time points and three values per group for each row. The buffer is a member, so later
    // sections reuse its memory.
    cellValues.resize(rows.size() * 7 * columns * 3);
    for (std::size_t gi = 0; gi < columns; ++gi) {
        const int g = groups[gi];
        for (int p = 1; p <= 7; ++p) {
            // The three tables supply N, K and S in this order; the printing overload reads them
            // back by the same offsets 0, 1 and 2.
            const TStatRecord& counts = StatCounts[g][p];
            const TStatRecord& derived = StatDerived[g][p];
            const TStatRecord& levels = StatScratch[g][p];
            for (std::size_t r = 0; r < rows.size(); ++r) {
                double* cell = cellValues.data() + SectionCellIndex(r, p, gi, columns);
                cell[0] = ValueOf(counts, rows[r].Variable);
                cell[1] = ValueOf(derived, rows[r].Variable);
                cell[2] = ValueOf(levels, rows[r].Variable);
            }
        }
    }
    AppendSection(referenceLabel, cellValues);
}

// Prints from cells laid out by SectionCellIndex for this document's rows and groups; the vector's
// size is not checked.
void TCorrelationDocument::AppendSection(const std::string& referenceLabel, const std::vector<double>& cells)
{
    AppendLine(text, " $ Korrelation von " + criterion + " " + referenceLabel + " mit: ");
    std::string header = " BZ $ Variable $ ";
    for (int g : groups) {
        const std::string n = std::to_string(g);
        header += "K" + n + " $ S" + n + " $ N" + n + " $ ";
    }
    AppendLine(text, header);

    std::string number;
    std::string timePoints[8];
    for (int p = 1; p <= 7; ++p) NumberToStrSpacePad(2, timePoints[p], p);
    // Taken after the two heading lines, so the size estimate at the end measures the rows alone.
    const std::size_t before = text.size();
    const std::size_t columns = groups.size();
    {
        // The enclosing block ends the writer's life before the text's size is read again below.
        TLineWriter line(text);
        constexpr std::size_t CellRoom = TLineWriter::CellRoom;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const TCorrelationRow& row = rows[r];
            const TFamily& family = Families[row.Family];
            const std::string_view smallSample = family.SmallSample;
            const std::string_view missingCell = ItemFamily(row.Family) ? " $ " : " $  ";
            const int decimals = row.Family == 24 ? 3 : 2;
            for (int p = 1; p <= 7; ++p) {
                if (!Passes(row.Family, p)) continue;
                // The line is written in place and taken back when it is not kept.
                const std::size_t start = line.End();
                // Covers the whole line when its numbers take the short way: prefix, the larger of
                // the two cell forms for each group, and 2 bytes for the line end.
                line.Room(timePoints[p].size() + row.Label.size() + 2 * Separator.size() +
                          columns * std::max(CellRoom, smallSample.size()) + 2);
                line.Put(timePoints[p]);
                line.Put(Separator);
                line.Put(row.Label);
                line.Put(Separator);
                // Set once the line has something worth keeping: a correlation that is present or,
                // from family 24 on, any group with more than 9 values. A family 6 line whose
                // groups all count 5 is dropped; a family 24 line with one group of 12 stays even
                // if its K is missing.
                bool flag = false;
                // The pointer then advances by 3 per group, so SectionCellIndex must place the
                // groups of one row and time point side by side.
                const double* cell = cells.data() + SectionCellIndex(r, p, 0, columns);
                for (std::size_t gi = 0; gi < columns; ++gi, cell += 3) {
                    const double n = cell[0];
                    // The same bound as in TPrintedCells::Build, which gives no slot to a count of
                    // 9 or less; changing one without the other would print cells that are never
                    // filled.
                    if (n <= 9) {
                        line.Room(smallSample.size());
                        line.Put(smallSample);
                        continue;
                    }
                    if (FlagByCount(row.Family)) flag = true;
                    const double k = cell[1];
                    const double s = cell[2];
                    // Asked again for each group because an earlier long number may have eaten
                    // into the room reserved for the line.
                    line.Room(CellRoom);
                    if (IsMissing(k)) {
                        line.Put(missingCell);
                    } else {
                        line.PutNumber(decimals, k, number);
                        line.Put(Separator);
                        flag = true;
                    }
                    // A level alone does not keep the line; only K sets the flag.
                    if (IsMissing(s)) {
                        line.Put(missingCell);
                    } else {
                        line.PutNumber(decimals, s, number);
                        line.Put(Separator);
                    }
                    line.PutNumber(0, n, number);
                    line.Put(Separator);
                }
                if (flag) {
                    line.Room(2);
                    line.Put("\r\n");
                } else {
                    line.CutBack(start);
                }
            }
        }
    }
    // The sections of a document are of much the same length: room for the
    // rest at once rather than by doubling.
    if (++sections == 1 && expectedSections > 1)
        text.reserve(text.size() + (text.size() - before) / 20 * 21 * static_cast<std::size_t>(expectedSections - 1));
}

// Leaves the text in place and passes on the writer's result, so a failed save can be repeated.
bool TCorrelationDocument::Save() const { return WriteStatisticsDocument(CorrelationDocumentName(criterion), text); }
