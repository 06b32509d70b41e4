/*
 * Defines the fifteen tests and keeps their tables twice: an image built once from the constants
 * below, and a live catalogue that other code reads and may overwrite. BuildTest turns one
 * definition into table entries, and Image() holds the result together with the prognosis tables
 * and labels built from it. InitTestCatalogue copies the test tables back after
 * MarkTestCatalogueChanged, and rebuilds the live prognosis tables and labels then or when a text
 * lent from the item catalogue differs. A write to a live table therefore has to be followed by
 * the mark, or the next run does not undo it.
 */
#include "casedata/catalogue/test_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_texts/test_texts.h"

namespace {

using namespace zv::testtexts;

// One row of kTests. The row's position gives the test number (row 0 is test 1), so inserting a
// row renumbers the tests behind it, along with the numbers in sharesScalesOf and
// kWithoutStandardScoring.
struct TestDefinition {
    const char* title;
    const char* displayCode;
    const char* fileCode;
    const char* titlePrefix;
    std::int32_t situations, scales, items;
    Byte bipolar;
    std::int32_t sharesScalesOf;   // 0: the test has its own scales
    const TestTexts* texts;
};

// Tests 1..15 in order.
constexpr TestDefinition kTests[] = {
    {"Konfliktverhalten situativ", "KV-S", "KV_S", "Konflikte - ", 6, 17, 4, 0, 0, &ConflictSituations},
    {"Umgang mit Kindern", "KV-Kind", "KV_Kind", "Umgang mit Kindern - ", 1, 17, 4, 0, 1, &ContactWithChildren},
    {"Tatverhalten retrospektiv", "KV-TAT", "KV_Tat", "Tatverarbeitung - ", 1, 17, 4, 0, 1, &OffenceRetrospective},
    {"Soziales Sexualverhalten (Selbstbild)", "KV-SAS (S)", "KV_SAS_S", "Sex (S) - ", 2, 10, 6, 1, 0,
     &SexualBehaviourSelf},
    {"Konflikte in der Familie", "KV-FAM", "KV_Fam", "Familie - ", 5, 10, 4, 0, 0, &FamilyConflicts},
    {"Ebenen familiärer Beziehungen (Selbstbild)", "EFA (S)", "EFA_S", "", 1, 4, 6, 1, 0, &FamilyRelationsSelf},
    {"Psychische Stabilität (Selbstbild)", "PSY (S)", "PSY_S", "Psyche (S) - ", 1, 7, 2, 1, 0, &PsychicStabilitySelf},
    {"Kohärenzsinn", "SOC", "SOC", "Kohärenz - ", 1, 3, 4, 1, 0, &SenseOfCoherence},
    {"Suchtverhalten", "SUCHT", "SUCHT", "Sucht - ", 1, 4, 8, 1, 0, &AddictiveBehaviour},
    {"Stereotype Einstellungen und Mythen", "SEM", "SEM", "Stereotypen - ", 1, 3, 8, 1, 0, &StereotypesAndMyths},
    {"Ärgerverarbeitung", "STAXI", "STAXI", "Ärger - ", 1, 4, 5, 0, 0, &AngerProcessing},
    {"Soziales Sexualverhalten (Fremdbild)", "KV-SAS (F)", "KV_SAS_F", "Sex (F) - ", 2, 10, 6, 1, 4,
     &SexualBehaviourOther},
    {"Ebenen familiärer Beziehungen (Fremdbild)", "EFA (F)", "EFA_F", "", 1, 4, 6, 1, 6, &FamilyRelationsOther},
    {"Psychische Stabilität (Fremdbild)", "PSY (F)", "PSY_F", "Psyche (F) - ", 1, 7, 2, 1, 7,
     &PsychicStabilityOther},
    {"Persönlichkeitsinventar für DSM-5/ICD-11", "PID5BF+M", "", "Persönlichkeitsproblematik - ", 1, 6, 6, 0, 0,
     &PersonalityDomains},
};

// Tests whose strengths-weaknesses values are not computed.
constexpr long kWithoutStandardScoring[] = {9, 10};

// Fills the slots of test a and leaves slots beyond its counts as they were. A test that shares
// scales copies them from the catalogue under construction, so its source must have a lower
// number: test 12 reads what test 4 has already written.
void BuildTest(TTestCatalogue& c, long a, const TestDefinition& def)
{
    c.Titles[a] = def.title;
    c.DisplayCodes[a] = def.displayCode;
    c.FileCodes[a] = def.fileCode;
    c.TitlePrefixes[a] = def.titlePrefix;
    c.NegateDeficitFlags[a] = def.bipolar;
    c.SituationCounts[a] = def.situations;
    c.ScaleCounts[a] = def.scales;
    c.ItemCounts[a] = def.items;

    const TestTexts& t = *def.texts;
    for (std::size_t s = 0; s < t.situations.size(); ++s) {
        const long si = static_cast<long>(s) + 1;
        c.SituationLetters[a][si] = t.situations[s].letter;
        c.SituationLabels[a][si] = t.situations[s].label;
        c.SituationTexts[a][si] = t.situations[s].text;
    }

    const long source = def.sharesScalesOf;
    for (long d = 1; d <= def.scales; ++d) {
        if (source == 0) {
            const ScaleText& scale = t.scales[static_cast<std::size_t>(d - 1)];
            c.ScaleNames[a][d] = scale.name;
            c.ScalePoles[a][d] = scale.pole;
            c.ScaleShortNames[a][d] = scale.shortName;
            c.ScaleCodes[a][d] = scale.code;
        } else {
            c.ScaleNames[a][d] = c.ScaleNames[source][d];
            c.ScalePoles[a][d] = c.ScalePoles[source][d];
            c.ScaleShortNames[a][d] = c.ScaleShortNames[source][d];
            c.ScaleCodes[a][d] = c.ScaleCodes[source][d];
        }
        for (long i = 1; i <= def.items; ++i) {
            // A text set without items takes wording and kinds from the source test as well, so
            // only a test with sharesScalesOf set may leave its items empty; source 0 lies outside
            // the tables.
            if (t.items.empty()) {
                c.ItemTexts[a][d][i] = c.ItemTexts[source][d][i];
                c.ItemKinds[a][d][i] = c.ItemKinds[source][d][i];
            } else {
                const ScaleItems& items = t.items[static_cast<std::size_t>(d - 1)];
                c.ItemTexts[a][d][i] = items.items[static_cast<std::size_t>(i - 1)];
                c.ItemKinds[a][d][i] = items.kinds[i - 1] == 'R' ? 1 : 0;
            }
        }
    }
}

void BuildTestCatalogue(TTestCatalogue& c)
{
    // The flag is set for all 20 slots and then cleared for tests 9 and 10, so the undefined tests
    // 16 to 20 keep 1.
    c.StandardScoringFlags.Fill(1);
    for (long a : kWithoutStandardScoring) c.StandardScoringFlags[a] = 0;
    // The blanks must be in place before BuildTest runs, which overwrites them with the letters of
    // the situations a test defines.
    FillAll(c.SituationLetters, std::string(" "));
    c.CorrelationMatrixMaxRow = 20;
    c.CorrelationMatrixMaxCol = 20;
    for (long a = 1; a <= static_cast<long>(std::size(kTests)); ++a) BuildTest(c, a, kTests[a - 1]);
}

// The German base state, built once.  Restoring it is a copy of a few
// thousand mostly empty strings into buffers that already have the room.
struct BaseImage {
    TTestCatalogue tests;
    TPrognosisScaleCatalogue prognosis;
    TEvaluationLabels labels;
};

// Copies a table element by element.  Most texts of the catalogue are empty
// in both the image and the table, and skipping those keeps a restore cheap.
template <class T>
void Restore(T& target, const T& source)
{
    // A table with an items member is walked level by level until a string or a plain value is
    // reached.
    if constexpr (requires { target.items; }) {
        for (std::size_t k = 0; k < T::Count; ++k) Restore(target.items[k], source.items[k]);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Only a pair of empty strings is skipped. A stray text in a slot that is empty in the
        // image is still cleared, because the target is not empty.
        if (!target.empty() || !source.empty()) target = source;
    } else {
        target = source;
    }
}

// Names each table one by one, so a table added to TTestCatalogue needs a line here too. Without
// it a changed value would survive the restore, though the defaulted comparison in
// InitTestCatalogue would include it.
void Restore(TTestCatalogue& c, const TTestCatalogue& image)
{
    Restore(c.Titles, image.Titles);
    Restore(c.DisplayCodes, image.DisplayCodes);
    Restore(c.FileCodes, image.FileCodes);
    Restore(c.TitlePrefixes, image.TitlePrefixes);
    Restore(c.NegateDeficitFlags, image.NegateDeficitFlags);
    Restore(c.StandardScoringFlags, image.StandardScoringFlags);
    Restore(c.SituationCounts, image.SituationCounts);
    Restore(c.ScaleCounts, image.ScaleCounts);
    Restore(c.ItemCounts, image.ItemCounts);
    Restore(c.SituationTexts, image.SituationTexts);
    Restore(c.SituationLabels, image.SituationLabels);
    Restore(c.SituationLetters, image.SituationLetters);
    Restore(c.ScaleNames, image.ScaleNames);
    Restore(c.ScalePoles, image.ScalePoles);
    Restore(c.ScaleShortNames, image.ScaleShortNames);
    Restore(c.ScaleCodes, image.ScaleCodes);
    Restore(c.ItemTexts, image.ItemTexts);
    Restore(c.ItemKinds, image.ItemKinds);
    c.CorrelationMatrixMaxRow = image.CorrelationMatrixMaxRow;
    c.CorrelationMatrixMaxCol = image.CorrelationMatrixMaxCol;
}

const BaseImage& Image()
{
    // The local static is built on the first call, whichever initialiser or function makes it, and
    // is never deleted, so references into it stay valid until the process ends.
    static const BaseImage* const image = [] {
        auto* built = new BaseImage();
        BuildTestCatalogue(built->tests);
        // The prognosis step receives the finished test tables of the image, so it has to follow
        // BuildTestCatalogue and does not see texts changed in the live catalogue.
        zv::detail::BuildPrognosisTables(built->prognosis, built->labels, built->tests);
        return built;
    }();
    return *image;
}

} // namespace

namespace zv::detail {
const TPrognosisScaleCatalogue& BasePrognosisScales() { return Image().prognosis; }
const TEvaluationLabels& BaseEvaluationLabels() { return Image().labels; }
} // namespace zv::detail

// A separate copy, so writing to the live tables leaves the image intact. It must be defined
// before the references below, which bind to its members in order of definition.
TTestCatalogue& TestCatalogue = *new TTestCatalogue(Image().tests);

TTestTexts30& TestTitles = TestCatalogue.Titles;
TTestTexts30& TestDisplayCodes = TestCatalogue.DisplayCodes;
TTestTexts30& TestFileCodes = TestCatalogue.FileCodes;
TTestTexts30& TestTitlePrefixes = TestCatalogue.TitlePrefixes;
TPerTestByte& TestNegateDeficitFlags = TestCatalogue.NegateDeficitFlags;
TPerTestByte& TestStandardScoringFlags = TestCatalogue.StandardScoringFlags;
TPerTestInt& TestSituationCounts = TestCatalogue.SituationCounts;
TPerTestInt& TestScaleCounts = TestCatalogue.ScaleCounts;
TPerTestInt& TestItemCounts = TestCatalogue.ItemCounts;
TTestSubTexts& TestSituationTexts = TestCatalogue.SituationTexts;
TTestSubTexts& TestSituationLabels = TestCatalogue.SituationLabels;
TTestSubTexts& TestSituationLetters = TestCatalogue.SituationLetters;
TTestSubTexts& TestScaleNames = TestCatalogue.ScaleNames;
TTestSubTexts& TestScalePoles = TestCatalogue.ScalePoles;
TTestSubTexts& TestScaleShortNames = TestCatalogue.ScaleShortNames;
TTestSubTexts& TestScaleCodes = TestCatalogue.ScaleCodes;
TTestItemTextTable& TestItemTexts = TestCatalogue.ItemTexts;
TTestItemKindTable& TestItemKinds = TestCatalogue.ItemKinds;
std::int32_t& CorrelationMatrixMaxRow = TestCatalogue.CorrelationMatrixMaxRow;
std::int32_t& CorrelationMatrixMaxCol = TestCatalogue.CorrelationMatrixMaxCol;

namespace {
// Starts as true, so the first InitTestCatalogue takes the full path and builds the live prognosis
// tables and labels.
bool testTablesChanged = true;

// The texts lent from the item catalogue that the prognosis tables and the
// labels were last built with.
std::vector<std::string> lentTextsOfLastBuild;

// Compares the current texts through their pointers with stored copies. Keeping the old pointers
// instead would not do, since they would show the changed text on both sides.
bool SameTexts(const std::vector<const std::string*>& now, const std::vector<std::string>& before)
{
    if (now.size() != before.size()) return false;
    for (std::size_t k = 0; k < now.size(); ++k)
        if (*now[k] != before[k]) return false;
    return true;
}

void BuildPrognosisTablesAndLabels(const BaseImage& image, TPrognosisScaleCatalogue& scales, TEvaluationLabels& labels)
{
    // The whole image is copied first because the lent labels are then written over parts of it;
    // the reverse order would lose them.
    scales = image.prognosis;
    labels = image.labels;
    zv::detail::CopyLabelsFromItemCatalogue(scales, labels);
}
} // namespace

void MarkTestCatalogueChanged()
{
    zv::catalogue::NoteCatalogueChange();
    testTablesChanged = true;
}

void InitTestCatalogue()
{
    const BaseImage& image = Image();
    // Remembered for the second half of the function, where a mark forces the prognosis tables and
    // labels to be rebuilt even if the lent texts are the same.
    const bool marked = testTablesChanged;
    if (marked) {
        Restore(TestCatalogue, image.tests);
    } else {
#if defined(ZV_BOUNDS_CHECK)
        if (!(TestCatalogue == image.tests)) {
            std::fprintf(stderr, "A test table was written without MarkTestCatalogueChanged().\n");
            std::abort();
        }
#endif
    }
    // The prognosis tables and the labels are the built image with the
    // texts they take from the item catalogue.  They are built again when a
    // change was marked or when those texts differ from the last build.
    thread_local std::vector<const std::string*> lent;
    zv::detail::CollectLentLabels(lent);
    if (marked || !SameTexts(lent, lentTextsOfLastBuild)) {
        BuildPrognosisTablesAndLabels(image, PrognosisScaleCatalogue, EvaluationLabels);
        lentTextsOfLastBuild.resize(lent.size());
        for (std::size_t k = 0; k < lent.size(); ++k) lentTextsOfLastBuild[k] = *lent[k];
    } else {
#if defined(ZV_BOUNDS_CHECK)
        // Builds the expected state into temporary tables and compares, because the live tables
        // contain lent texts and so cannot be checked against the image directly.
        const auto scales = std::make_unique<TPrognosisScaleCatalogue>();
        const auto labels = std::make_unique<TEvaluationLabels>();
        BuildPrognosisTablesAndLabels(image, *scales, *labels);
        if (!(PrognosisScaleCatalogue == *scales) || !(EvaluationLabels == *labels)) {
            std::fprintf(stderr, "A prognosis table or label was written without MarkTestCatalogueChanged().\n");
            std::abort();
        }
#endif
    }
    // Cleared only after both halves have run, so the next call can skip the copying.
    testTablesChanged = false;
}

std::int32_t SumScaleItemSigns(std::int32_t test, std::int32_t scale)
{
    // Numbers outside 1 to 20 yield 0 before any table is indexed; the item count is capped at 20
    // for the same reason.
    if (!TPerTestInt::InRange(test) || scale < 1 || scale > 20) return 0;
    const std::int32_t count = std::min(TestItemCounts[test], 20);
    std::int32_t sum = 0;
    // Kinds R, R, D, R give 1 + 1 - 1 + 1 = 2.
    for (long i = 1; i <= count; ++i) sum += TestItemKinds[test][scale][i] != 0 ? 1 : -1;
    return sum;
}
