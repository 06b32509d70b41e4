// The reference tables: means, standard deviations and counts of earlier
// cases per comparison group (1..9) and reference time point (1..7).
//
//   T_MEA [g][k]   the mean of every field element        (empty: 56789)
//   T_DEV [g][k]   the standard deviation                 (empty: 56789)
//   T_NNN [g][k]   the number of cases behind both, as a double (empty: 0)
//   CaseTValueRecord  the T-values of the open interview in the same layout
//
// Reference time points: 1..3 inpatient begin, middle, end; 4..6 outpatient
// begin, middle, end; 7 follow-up.
//
// The tables are filled by ResetNormTables followed by the built-in loader
// (T_Werte_laden, installed as CatalogueServices().LoadReferenceValues).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <utility>

#include "casedata/model/bounded.h"
#include "casedata/model/heap_block.h"
#include "casedata/catalogue/norm_field.h"
#include "casedata/model/types.h"

using TTopicRdqValues = Bounded<double, 0, 25>;                      // [topic], 0 = whole anamnesis
using TMsiValues = Bounded<Bounded<double, 0, 8>, 1, 8>;             // [item of topic 22][component]

// One set of reference values (or T-values) of one interview layout:
// 54,340 doubles in 17 fields.  Fields 10..17 are the differences of fields
// 1..9 to a compared interview; MSI has no difference field.
struct TNormRecord : NonCopyableRecord {
    TTopicRdqValues Anam_RDQ;
    TTopicRdqValues Anam_RDQ_korr;
    TMsiValues MSI;
    TTestScoreArray Test_Res;              // [test 1..20][row 0..20][column 0..20]
    TTestScoreArray Test_RDQ;
    TTestScoreArray Test_SSW;
    TPerScaleDouble prognose_vergleich_s;  // [prognosis scale 1..11]; 10 = RBI
    TPerScaleDouble prognose_vergleich_f;
    TSynopsisValues Syn_Var;               // [row 1..20][column 1..30]
    TTopicRdqValues Anam_Diff_RDQ;
    TTopicRdqValues Anam_Diff_RDQ_korr;
    TTestScoreArray Diff_Res;
    TTestScoreArray Diff_RDQ;
    TTestScoreArray Diff_SSW;
    TPerScaleDouble diff_prognose_vergleich_s;
    TPerScaleDouble diff_prognose_vergleich_f;
    TSynopsisValues Syn_Diff;
};

// The fields the norm record shares with the statistics record, as member
// pointers of either record (Record is TNormRecord or TStatRecord), by kind.
// The walks over the shared part, the fills, copies and conversions and the
// element access by NormField all follow these lists, in their order.  A
// field both records gain is added to the two records, to NormField and to
// one list here; the checks below and beside TStatRecord stop the build while
// a record holds a field that no list names.
template <class Record>
struct NormFieldList {
    template <class Block>
    struct Entry {
        using Type = Block;
        NormField field;
        Block Record::*member;
    };

    // [topic 0..25], visited whole.
    static constexpr Entry<TTopicRdqValues> PerTopic[] = {
        {NormField::Anam_RDQ, &Record::Anam_RDQ},
        {NormField::Anam_RDQ_korr, &Record::Anam_RDQ_korr},
        {NormField::Anam_Diff_RDQ, &Record::Anam_Diff_RDQ},
        {NormField::Anam_Diff_RDQ_korr, &Record::Anam_Diff_RDQ_korr},
    };
    // [prognosis scale 1..11], visited whole.
    static constexpr Entry<TPerScaleDouble> PerScale[] = {
        {NormField::prognose_vergleich_s, &Record::prognose_vergleich_s},
        {NormField::prognose_vergleich_f, &Record::prognose_vergleich_f},
        {NormField::diff_prognose_vergleich_s, &Record::diff_prognose_vergleich_s},
        {NormField::diff_prognose_vergleich_f, &Record::diff_prognose_vergleich_f},
    };
    // [row 1..20][column 1..30], visited row by row, the fields of one row
    // one after the other.
    static constexpr Entry<TSynopsisValues> SynopsisRows[] = {
        {NormField::Syn_Var, &Record::Syn_Var},
        {NormField::Syn_Diff, &Record::Syn_Diff},
    };
    // [test 1..20][row 0..20][column 0..20], visited test by test and row by
    // row, the fields of one row one after the other; the walks take the rows
    // 0..ActiveTestRowLast(t) only.
    static constexpr Entry<TTestScoreArray> TestRows[] = {
        {NormField::Test_Res, &Record::Test_Res},
        {NormField::Test_RDQ, &Record::Test_RDQ},
        {NormField::Test_SSW, &Record::Test_SSW},
        {NormField::Diff_Res, &Record::Diff_Res},
        {NormField::Diff_RDQ, &Record::Diff_RDQ},
        {NormField::Diff_SSW, &Record::Diff_SSW},
    };

    // visit(entry) for every entry of every list, kind by kind.
    template <class Visit>
    static constexpr void ForEach(Visit&& visit)
    {
        for (const auto& e : PerTopic) visit(e);
        for (const auto& e : PerScale) visit(e);
        for (const auto& e : SynopsisRows) visit(e);
        for (const auto& e : TestRows) visit(e);
    }

    // The number of listed fields and their size together.
    static constexpr int Count()
    {
        return static_cast<int>(std::size(PerTopic) + std::size(PerScale) + std::size(SynopsisRows) +
                                std::size(TestRows));
    }
    static constexpr std::size_t Size()
    {
        std::size_t size = 0;
        ForEach([&size](const auto& e) { size += sizeof(typename std::remove_cvref_t<decltype(e)>::Type); });
        return size;
    }

    // True when no field is listed twice or under another's member, and
    // `unlisted` not at all.
    static constexpr bool EachListedOnce(NormField unlisted)
    {
        bool once = true;
        bool seen[NormFieldCount] = {};
        seen[static_cast<int>(unlisted)] = true;
        ForEach([&](const auto& e) {
            const int f = static_cast<int>(e.field);
            once = once && !seen[f];
            seen[f] = true;
        });
        auto distinct = [&once](const auto& list) {
            for (const auto& a : list)
                for (const auto& b : list)
                    if (&a != &b && a.member == b.member) once = false;
        };
        distinct(PerTopic);
        distinct(PerScale);
        distinct(SynopsisRows);
        distinct(TestRows);
        return once;
    }
};

// Every field of the norm record is MSI or listed, and each once.
static_assert(NormFieldList<TNormRecord>::Count() == NormFieldCount - 1 &&
                  NormFieldList<TNormRecord>::EachListedOnce(NormField::MSI),
              "every NormField but MSI stands in one list of NormFieldList, once");
static_assert(NormFieldList<TNormRecord>::Size() + sizeof(TMsiValues) == sizeof(TNormRecord),
              "a field of TNormRecord is missing from NormFieldList");

inline constexpr int ComparisonGroupCount = 9;
inline constexpr int ReferenceTimePointCount = 7;
using TNormTable = Bounded<Bounded<TNormRecord, 1, ReferenceTimePointCount>, 1, ComparisonGroupCount>;

extern TNormTable& T_MEA;
extern TNormTable& T_DEV;
extern TNormTable& T_NNN;
extern TNormRecord& CaseTValueRecord;

// The last active row of test t: its situations S(t) from the test catalogue
// plus the three summary rows.  Rows 0..ActiveTestRowLast(t) are the only
// rows that are filled, cleared, converted or computed.
int ActiveTestRowLast(int test);

namespace zv::detail {
template <class Record>
using NormFieldsOf = NormFieldList<std::remove_const_t<Record>>;

// each(k) for k = 0..N-1 as compile-time constants, so that a walk over a
// list compiles to the same straight code as the fields written out.
template <std::size_t N, class Each>
constexpr void ForEachIndex(Each&& each)
{
    [&each]<std::size_t... K>(std::index_sequence<K...>) {
        (each(std::integral_constant<std::size_t, K>{}), ...);
    }(std::make_index_sequence<N>{});
}

// The number of elements in the innermost index range of a block: the
// length of the runs a walk gives for it.
template <class T>
inline constexpr int RunLength = 1;
template <class T, int Lo, int Hi>
inline constexpr int RunLength<Bounded<T, Lo, Hi>> =
    std::is_arithmetic_v<T> ? Hi - Lo + 1 : RunLength<T>;
} // namespace zv::detail

// True for the fields that the walks take in their active rows only.
template <class Block>
inline constexpr bool IsTestRowsField = std::is_same_v<std::remove_cvref_t<Block>, TTestScoreArray>;

// Calls visit(b...) for each field of NormFieldList, in its order, with b
// that field (the whole block, test fields with all their rows) of each
// record, in the order given.  The records may be of either layout.
template <class Visit, class... Records>
void ForEachSharedNormField(Visit&& visit, Records&... records)
{
    using zv::detail::ForEachIndex;
    using zv::detail::NormFieldsOf;
    using Fields = NormFieldList<TNormRecord>;
    ForEachIndex<std::size(Fields::PerTopic)>(
        [&](auto k) { visit(records.*NormFieldsOf<Records>::PerTopic[k].member...); });
    ForEachIndex<std::size(Fields::PerScale)>(
        [&](auto k) { visit(records.*NormFieldsOf<Records>::PerScale[k].member...); });
    ForEachIndex<std::size(Fields::SynopsisRows)>(
        [&](auto k) { visit(records.*NormFieldsOf<Records>::SynopsisRows[k].member...); });
    ForEachIndex<std::size(Fields::TestRows)>(
        [&](auto k) { visit(records.*NormFieldsOf<Records>::TestRows[k].member...); });
}

// Calls visit(row...) for the rows 0..ActiveTestRowLast(t) of every test t
// of the test fields, test by test and row by row, the fields of one row one
// after the other; row is that row (21 columns) of each record.
//
// The lambdas below take the indexes by value: taken by reference, the
// compiler keeps the run pointers of the innermost loops in registers that a
// call in f (std::nearbyint of the T-values) has to save, element by element.
template <class Visit, class... Records>
void ForEachSharedTestRow(Visit&& visit, Records&... records)
{
    using zv::detail::NormFieldsOf;
    using Fields = NormFieldList<TNormRecord>;
    for (int t = 1; t <= 20; ++t) {
        const int last = ActiveTestRowLast(t);
        for (int s = 0; s <= last; ++s)
            zv::detail::ForEachIndex<std::size(Fields::TestRows)>([&visit, t, s, &records...](auto k) {
                visit((records.*NormFieldsOf<Records>::TestRows[k].member)[t][s]...);
            });
    }
}

// Calls f(n, p...) for each run of n adjacent elements of the shared fields:
// the topic and scale fields whole, the synopsis fields row by row and the
// test fields in their active rows as ForEachSharedTestRow gives them, in the
// order of NormFieldList; p are the pointers to that run in each record, in
// the order given.  The records may be of either layout.
template <class F, class... Records>
void ForEachSharedNormRun(F&& f, Records&... records)
{
    using zv::detail::ForEachIndex;
    using zv::detail::NormFieldsOf;
    using zv::detail::RunLength;
    using Fields = NormFieldList<TNormRecord>;
    ForEachIndex<std::size(Fields::PerTopic)>([&](auto k) {
        f(RunLength<TTopicRdqValues>, (records.*NormFieldsOf<Records>::PerTopic[k].member).items.data()...);
    });
    ForEachIndex<std::size(Fields::PerScale)>([&](auto k) {
        f(RunLength<TPerScaleDouble>, (records.*NormFieldsOf<Records>::PerScale[k].member).items.data()...);
    });
    for (int r = 1; r <= 20; ++r)
        ForEachIndex<std::size(Fields::SynopsisRows)>([&f, r, &records...](auto k) {
            f(RunLength<TSynopsisValues>, (records.*NormFieldsOf<Records>::SynopsisRows[k].member)[r].items.data()...);
        });
    ForEachSharedTestRow([&f](auto&... rows) { f(RunLength<TTestScoreArray>, rows.items.data()...); }, records...);
}

// Calls f(n, p...) for each run of n adjacent elements of the active part of
// norm records (the part a T-value computation fills): the MSI rows, then
// the shared fields as ForEachSharedNormRun gives them.
template <class F, class... Records>
void ForEachActiveNormRun(F&& f, Records&... records)
{
    for (int i = 1; i <= 8; ++i) f(zv::detail::RunLength<TMsiValues>, records.MSI[i].items.data()...);
    ForEachSharedNormRun(f, records...);
}

// Every element of every field becomes 56789 (all 21 rows of every test).
void SetNormRecordMissing(TNormRecord& record);
// Every element becomes 0; the test fields only in their active rows.
void ClearNormRecord(TNormRecord& record);
// Copies every element (all rows) of one record into another.
void CopyNormRecord(TNormRecord& target, const TNormRecord& source);

// Every mean and standard deviation to 56789, every count to 0 (the test
// fields of T_NNN in their active rows).
void ResetNormTables();


// The element of a field at the given indexes; indexes a field does not use
// are ignored.  Out-of-range indexes abort in checked builds.
double& NormElement(TNormRecord& record, NormField field, int a, int b = 0, int c = 0);
double NormElement(const TNormRecord& record, NormField field, int a, int b = 0, int c = 0);

// The catalogue initialiser resets and reloads the reference tables only
// when something wrote them since the last reload.  Every writer of the
// tables other than the reset and the built-in loader calls
// MarkNormTablesChanged.
bool NormTablesNeedReload();
void MarkNormTablesReloaded();
void MarkNormTablesChanged();
