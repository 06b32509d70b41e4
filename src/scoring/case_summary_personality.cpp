// Synopsis row 10: conflict test, psychological problems, substance use,
// risky sexual preferences and the ICD-11 view of the personality built from
// the test tableaus.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "scoring/anamnesis_helpers.h"
#include "scoring/appointment_protocol_figures.h"
#include "scoring/case_summary_rules.h"
#include "scoring/mental_problem_flags.h"
#include "scoring/t_value_classes.h"

namespace zv::summary {

// Case-sensitive search that tries each start position. An empty part is never found, unlike with
// std::string::find, so in BuildPattern a scale with an empty short name does not pass for one
// already listed.
bool TextContains(const std::string& text, const std::string& part)
{
    if (part.empty() || text.size() < part.size()) return false;
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start)
        if (text.compare(start, part.size(), part) == 0) return true;
    return false;
}

namespace {

constexpr int kRow = 10;
constexpr int kRiskySexualScale = 5;

// The T-values of the record (against the comparison group and time point
// that follow from it) while the load shares and the severity pattern are
// built; null outside that.
const TNormRecord* gTValues = nullptr;

// The tableau, the strengths-weaknesses classes and the counts of one test.
class TestView {
public:
    // The upper limit of 18 situations keeps the two summary rows, S() + 1 and S() + 2, inside
    // tables that end at index 20. The test number itself is not checked and must be a valid
    // index. Tableau and classes are held by reference, so the record must outlive the view.
    TestView(Befragung& rec, int test)
        : t(test),
          situations(std::clamp(TestSituationCounts[test], 0, 18)),
          scales(std::clamp(TestScaleCounts[test], 0, 20)),
          d(rec.TestScores[0][test]),
          c(rec.TestScores[3][test])
    {
    }

    bool Standard() const { return TestStandardScoringFlags[t] == 1; }
    int S() const { return situations; }
    int K() const { return scales; }
    double D(int row, int col) const { return d[row][col]; }
    // A writable cell of the record itself, not of the view: BuildPattern fills it through one
    // TestView and reads it back through another.
    double& Severity() { return d[situations + 2][8]; }
    double Class(int row, int col) const { return c[row][col]; }
    // A missing level is the sentinel 56789 and therefore fails every "< 2" test, just as a high
    // level does.
    double MeanLevel() const { return d[situations + 1][1]; }

    // Whether the cell stands out at the thresholds: a positive
    // strengths-weaknesses class, the T-value of its deviation or (for a
    // client who is no highscorer) of its value at the T-limit, or, where the
    // value has no T-value, the raw value at the raw limit.  A missing class,
    // T-value or raw value never counts.
    bool Elevated(int row, int col, double tLimit, double rawLimit, bool requireLowLevel) const
    {
        const double cls = Class(row, col);
        if (Present(cls) && cls > 0) return true;
        double tValue = MissingValueD;
        if (gTValues) {
            // The deviation is judged first and without regard to the mean level; only the T-value
            // of the value itself needs a level below 2.
            const double deviation = gTValues->Test_SSW[t][row][col];
            if (Present(deviation) && deviation >= tLimit) return true;
            tValue = gTValues->Test_Res[t][row][col];
            if (Present(tValue) && tValue >= tLimit && MeanLevel() < 2) return true;
        }
        // A T-value that exists has the last word: if it is below the limit, or the mean level
        // rules it out, a high raw value no longer counts. Without T-values (gTValues null) tValue
        // stays missing and the raw value decides.
        if (Present(tValue)) return false;
        const double raw = D(row, col);
        if (!Present(raw) || raw < rawLimit) return false;
        return !requireLowLevel || MeanLevel() < 2;
    }

private:
    int t;
    int situations;
    int scales;
    Bounded<Bounded<double, 0, 20>, 0, 20>& d;
    Bounded<Bounded<double, 0, 20>, 0, 20>& c;
};

void BuildTestFacets(Facets& f)
{
    Befragung& rec = f.rec;
    // Takes the figure from test 1 and falls back to test 2. A negative row stands for row S() +
    // 1, which has to be worked out per test because their situation counts can differ. The result
    // can still be missing, so callers check it.
    const auto firstPresent = [&](int row1, int row2, int col) {
        const TestView t1(rec, 1), t2(rec, 2);
        const double v = t1.D(row1 < 0 ? t1.S() + 1 : row1, col);
        return Present(v) ? v : t2.D(row2 < 0 ? t2.S() + 1 : row2, col);
    };
    if (const double v = firstPresent(0, 0, 0); Present(v)) {
        f.Value(kRow, 1) = v;
        f.Text(kRow, 1) = Num(2, v);
    }
    for (const auto& [column, col] : {std::pair{2, 8}, std::pair{3, 9}}) {
        if (const double v = firstPresent(-1, -1, col); Present(v)) {
            f.Value(kRow, column) = v;
            f.Text(kRow, column) = Num(0, v) + "%";
        }
    }

    const std::int32_t problems = CountMentalProblems(rec);
    if (problems != MissingValue) {
        f.Value(kRow, 4) = problems;
        std::vector<std::string> words;
        for (int k = 1; k <= 15; ++k)
            if (MentalProblemFlags[k] == 1) words.push_back(MentalProblemWord(k));
        f.Text(kRow, 4) = JoinList(words);
    }

    // The Dark Tetrad: the traits the flags raise (a trait that cannot be
    // judged counts as not raised).
    ComputePersonalityRiskFlags(rec);
    std::vector<std::string> traits;
    for (int i = 1; i <= 4; ++i)
        if (PersonalityRiskFlags[i] == 1) traits.push_back(PersonalityRiskLabels[i]);
    // A count of 0 is stored as a real value, but only a raised trait marks the facet as verified.
    f.Value(kRow, 5) = static_cast<double>(traits.size());
    f.Text(kRow, 5) = JoinList(traits);
    if (!traits.empty()) f.MarkVerified(kRow, 5);

    const std::int32_t substance = SubstanceProblemRating(rec);
    if (substance != MissingValue) {
        f.Value(kRow, 6) = substance;
        f.Text(kRow, 6) = SubstanceWords(substance);
    }

    const TPrognosisResults& p = rec.PrognosisResults;
    const TPerIndicatorInt1* view = nullptr;
    // The FB side wins when it is complete enough, and only it marks the facet as verified; SB is
    // the fallback. The view follows the chosen side, so the listed indicators belong to the
    // stored value. If neither side is complete enough, facet 7 is left untouched.
    if (p.PrognosisCompletenessFB[kRiskySexualScale] >= MinCompletenessForResults) {
        f.Value(kRow, 7) = p.PrognosisPresentFB[kRiskySexualScale];
        f.MarkVerified(kRow, 7);
        view = &p.PrognosisIndicatorsFB;
    } else if (p.PrognosisCompletenessSB[kRiskySexualScale] >= MinCompletenessForResults) {
        f.Value(kRow, 7) = p.PrognosisPresentSB[kRiskySexualScale];
        view = &p.PrognosisIndicatorsSB;
    }
    if (view != nullptr) {
        std::vector<std::string> words;
        const int count = std::clamp(PrognosisIndicatorCounts[kRiskySexualScale], 0, 60);
        for (int i = 1; i <= count; ++i)
            if ((*view)[kRiskySexualScale][i] == 1) words.push_back(PrognosisIndicatorLabels[kRiskySexualScale][i]);
        f.Text(kRow, 7) = JoinList(words);
    }
}

// Facets 8 to 15: the share of elevated tests and situations and of tests
// elevated per personality domain.
void BuildLoadShares(Facets& f)
{
    // The variable looked counts cells (a test's total and its situations), while tests counts
    // tests only and serves as the divisor for facets 9 to 15.
    int looked = 0, elevated = 0, tests = 0;
    for (int t = 1; t <= 20; ++t) {
        const TestView v(f.rec, t);
        if (!v.Standard() || !Present(v.D(v.S() + 2, 0))) continue;
        ++tests;
        ++looked;
        if (v.Elevated(v.S() + 2, 0, 60, 40, false)) ++elevated;
        // With a single situation only the total is counted, so such a test adds one cell instead
        // of two.
        if (v.S() <= 1) continue;
        for (int i = 1; i <= v.S(); ++i) {
            ++looked;
            if (v.Elevated(i, 0, 60, 40, false)) ++elevated;
        }
    }
    if (looked > 0) {
        f.Value(kRow, 8) = RoundEven(elevated * 100.0 / looked);
        f.Text(kRow, 8) = "erhöhte Belastung in " + Num(0, f.Value(kRow, 8)) + "% der Tests und Testsituationen";
    }
    // Avoids a division by zero and leaves facets 9 to 15 as they were.
    if (tests == 0) return;
    for (int col = 1; col <= 7; ++col) {
        int n = 0;
        for (int t = 1; t <= 20; ++t) {
            const TestView v(f.rec, t);
            // The domains use stricter limits than the load share above, T 70 or raw 50 instead of
            // T 60 or raw 40, and the raw value also needs a low mean level.
            if (v.Standard() && v.Elevated(v.S() + 2, col, 70, 50, true)) ++n;
        }
        f.Value(kRow, 8 + col) = RoundEven(n * 100.0 / tests);
        f.Text(kRow, 8 + col) = "in " + Num(0, f.Value(kRow, 8 + col)) + "% der Tests";
    }
}

// The four severity lists of the pattern text.
struct LevelLists {
    std::array<std::string, 5> list{};   // 1..4
    // Set once a list holds a name written since the last reset, so that the next name gets a
    // comma.
    std::array<bool, 5> flag{};
    std::string selfControl;

    static constexpr std::array<const char*, 5> kPrefix = {"", "problematisch (QE50.7): ", "leichtgradig (6D10.0): ",
                                                           "mittelgradig (6D10.1): ", "schwergradig (6D10.2): "};

    // The first name on a level brings the prefix with it. Passing flagNonEmpty as true makes a
    // list filled before the flags were reset count as started: "schwergradig (6D10.2): A" plus B
    // becomes "A, B", whereas with false the names would run together as "AB".
    void Add(int level, const std::string& name, bool flagNonEmpty)
    {
        std::string& l = list[static_cast<std::size_t>(level)];
        bool& fl = flag[static_cast<std::size_t>(level)];
        if (l.empty()) l = kPrefix[static_cast<std::size_t>(level)];
        else if (flagNonEmpty) fl = true;
        if (fl) l += ", ";
        l += name;
        fl = true;
    }

    // Rebuilds the text; returns the number of non-empty lists.
    int Assemble(std::string& text) const
    {
        // The text is always rebuilt from the lists, so a second call after more Add calls
        // replaces the first result instead of extending it.
        text.clear();
        int count = 0;
        for (int k = 1; k <= 4; ++k) {
            if (list[static_cast<std::size_t>(k)].empty()) continue;
            if (!text.empty()) text += "; ";
            text += list[static_cast<std::size_t>(k)];
            ++count;
        }
        if (!selfControl.empty()) text = text.empty() ? "lediglich " + selfControl : text + " sowie " + selfControl;
        // The self-control finding is not part of the count, so a text that holds nothing else
        // yields 0.
        return count;
    }

    std::string Joined() const { return " " + list[1] + " " + list[2] + " " + list[3] + " " + list[4]; }
};

// Lack of self-control shows as a negative class, the opposite sign to StandingOut. With no such
// situation the result is empty, which Assemble takes as nothing to add.
std::string SelfControlFinding(const TestView& v, int scale)
{
    int n = 0;
    for (int i = 1; i <= v.S(); ++i) {
        const double cls = v.Class(i, scale);
        if (Present(cls) && cls < 0) ++n;
    }
    if (n == 0) return {};
    return "Mangel an Selbstkontrolle (in " + Num(0, n) + (n == 1 ? " Situation)" : " Situationen)");
}

int StandingOut(const TestView& v, int scale)
{
    int n = 0;
    for (int i = 1; i <= v.S(); ++i) {
        const double cls = v.Class(i, scale);
        if (Present(cls) && cls > 0) ++n;
    }
    return n;
}

// Ordered in half steps: index 0 is for severity 0, and a severity v from 1 to 4 sits at 2v - 1,
// so the odd indexes are whole levels and the even ones from 2 on lie between two levels.
const std::array<const char*, 8> kSeverityWords = {
    "o.B.", "problematisch (QE50.7)", "problematisch (QE50.7) bis leichtgradig (6D10.0)", "leichtgradig (6D10.0)",
    "leichtgradig (6D10.0) bis mittelgradig (6D10.1)", "mittelgradig (6D10.1)",
    "mittelgradig (6D10.1) bis schwergradig (6D10.2)", "schwergradig (6D10.2)"};

// Works in stages that depend on their order: reset the severity cells, let tests 1 and 5 write
// the text and a provisional severity, raise the severity of each test from its figures, then
// combine them into one value. A test takes part when its scoring is standard and column 6 of row
// S() + 1 has a value.
void BuildPattern(Facets& f)
{
    Befragung& rec = f.rec;
    std::string& text = f.Text(kRow, 16);
    text.clear();
    f.Value(kRow, 16) = MissingValueD;
    for (int t = 1; t <= 20; ++t) {
        TestView v(rec, t);
        if (v.Standard() && Present(v.D(v.S() + 1, 6))) {
            f.Value(kRow, 16) = 0;
            v.Severity() = 0;
        }
    }

    // Stage A: the pattern text from the conflict tests.
    LevelLists lists;
    TestView t1(rec, 1);
    if (t1.Standard() && Present(t1.D(t1.S() + 1, 6))) {
        for (int k = 1; k <= t1.K(); ++k) {
            if (k == 11 || k == 14) continue;
            if (k == 17) {
                lists.selfControl = SelfControlFinding(t1, 17);
                continue;
            }
            const int n = StandingOut(t1, k);
            // One situation gives level 1, two give 2, three or four give 3, and five or more give
            // 4. Test 5 below already reaches level 4 with four situations.
            const int level = n > 4 ? 4 : n >= 3 ? 3 : n == 2 ? 2 : n == 1 ? 1 : 0;
            if (level > 0) lists.Add(level, TestScaleShortNames[1][k], false);
        }
        const int count = lists.Assemble(text);
        // The provisional severity is the number of levels in use, not the highest one: names on
        // levels 2 and 4 give 2. Stage B can only raise it.
        t1.Severity() = count;
        if (count == 0 && lists.selfControl.empty()) text = "o.B.";
    }
    TestView t5(rec, 5);
    if (t5.Standard() && Present(t5.D(t5.S() + 1, 6))) {
        // The lists keep the names from test 1 while the separator flags start afresh, which is
        // why the Add call for this test passes true.
        lists.flag = {};
        for (int k = 1; k <= t5.K(); ++k) {
            if (k == 1) {
                // A finding already taken from test 1 is kept; test 5 supplies one only if the
                // text has none.
                if (!TextContains(text, "Selbstkontrolle")) lists.selfControl = SelfControlFinding(t5, 1);
                continue;
            }
            if (k == 3 || k == 5 || k == 7 || k == 9) continue;
            const int n = StandingOut(t5, k);
            // A short name that already occurs on any level is skipped, even if test 5 would place
            // it on a higher one.
            if (TextContains(lists.Joined(), TestScaleShortNames[5][k])) continue;
            const int level = n >= 4 ? 4 : n == 3 ? 3 : n == 2 ? 2 : n == 1 ? 1 : 0;
            if (level > 0) lists.Add(level, TestScaleShortNames[5][k], true);
        }
        // Counts the levels filled by both tests together, since the lists are shared.
        t5.Severity() = lists.Assemble(text);
    }

    // Stage B: the severity of each test.
    for (int t = 1; t <= 20; ++t) {
        TestView v(rec, t);
        if (!v.Standard() || !Present(v.D(v.S() + 1, 6))) continue;
        const int row = v.S() + 1;
        double& severity = v.Severity();
        if (t != 1 && t != 5) {
            // The limits rise, so the last one passed decides: raw 46 without a T-value passes 35
            // and 45 and gives 2. A positive class passes all three and gives 3.
            if (v.Elevated(row, 6, 55, 35, true)) severity = 1;
            if (v.Elevated(row, 6, 65, 45, true)) severity = 2;
            if (v.Elevated(row, 6, 70, 50, true)) severity = 3;
        } else {
            // The conflict tests start one step higher and keep a larger provisional value: a
            // severity of 1 with raw 36 becomes 2.
            if (severity < 2 && v.Elevated(row, 6, 55, 35, true)) severity = 2;
            if (severity < 3 && v.Elevated(row, 6, 65, 45, true)) severity = 3;
            if (severity < 4 && v.Elevated(row, 6, 70, 50, true)) severity = 4;
        }
        if (severity >= 4) continue;
        // Elevated domains can raise the result further: two give at least 1, three give 2, four
        // give 3 and more than four give 4. A single one changes nothing.
        int n = 0;
        for (int col = 1; col <= 7; ++col)
            if (v.Elevated(v.S() + 2, col, 60, 40, true)) ++n;
        if (severity < 1 && n == 2) severity = 1;
        if (severity < 2 && n == 3) severity = 2;
        if (severity < 3 && n == 4) severity = 3;
        if (n > 4) severity = 4;
    }

    // Stage C: the overall severity.
    f.Value(kRow, 16) = 0;
    int count = 0, atHighest = 0;
    double highest = 0;
    for (int t = 1; t <= 20; ++t) {
        TestView v(rec, t);
        if (!v.Standard() || !Present(v.Severity())) continue;
        ++count;
        highest = std::max(highest, v.Severity());
    }
    for (int t = 1; t <= 20; ++t) {
        TestView v(rec, t);
        if (v.Standard() && v.Severity() == highest) ++atHighest;
    }
    if (count == 0) {
        f.Value(kRow, 16) = MissingValueD;
        return;
    }
    double value = highest;
    // A highest severity reached by only one of several tests is lowered by half a step: 3 and 1
    // give 2.5, while 2 and 2 stay at 2. A value of 1 is not lowered, as no word exists for 0.5.
    if (count > 1 && atHighest < 2 && value > 1) value -= 0.5;
    f.Value(kRow, 16) = value;
    // Turns the value into an index of kSeverityWords: 2.5 gives 5 - 1 = 4, and 4 gives 7. Zero
    // would give -1 and is handled apart.
    const int step = static_cast<int>(std::clamp(value, 0.0, 4.0) * 2) - 1;
    const std::string word = value == 0 ? kSeverityWords[0] : kSeverityWords[static_cast<std::size_t>(std::max(step, 0))];
    // With one test the word only fills an empty text, because a list already names its levels;
    // with several tests it is always added as the overall result.
    if (count == 1 && text.empty()) text += word;
    if (count > 1) {
        if (!text.empty()) text += " - insgesamt: ";
        text += word;
    }
}

} // namespace

// The T-values must be in place before BuildLoadShares and BuildPattern, whose Elevated calls read
// them through gTValues. The pointer is cleared afterwards so that it cannot outlast this record's
// figures.
void BuildPersonalityRow(Facets& f)
{
    BuildTestFacets(f);
    gTValues = &ComputeTValues(f.rec);
    BuildLoadShares(f);
    BuildPattern(f);
    gTValues = nullptr;
}

} // namespace zv::summary
