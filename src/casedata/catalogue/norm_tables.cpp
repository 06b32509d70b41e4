/*
 * Allocates the reference tables and the T-value record, and supplies their fills, copy, element
 * access and reload flag. The fills and the copy treat MSI by hand and reach the other fields
 * through the lists of NormFieldList, while element access turns a NormField into a list position
 * through a table built at compile time. ResetNormTables leaves the reload flag alone, so a caller
 * that reloads has to clear it with MarkNormTablesReloaded.
 */
#include "casedata/catalogue/norm_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <type_traits>
#include <utility>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/types.h"

TNormTable& T_MEA = AllocateZeroedBlock<TNormTable>();
TNormTable& T_DEV = AllocateZeroedBlock<TNormTable>();
TNormTable& T_NNN = AllocateZeroedBlock<TNormTable>();
TNormRecord& CaseTValueRecord = AllocateZeroedBlock<TNormRecord>();

namespace {

// Starts as true, so the first query asks for a load before anything has been marked.
bool needReload = true;

using Fields = NormFieldList<TNormRecord>;

void FillRecord(TNormRecord& r, double value, bool activeRowsOnly)
{
    FillAll(r.MSI, value);
    // With activeRowsOnly the test fields are skipped here, as this walk would hand over all their
    // 21 rows; the row walk below then fills just 0 to ActiveTestRowLast(t).
    ForEachSharedNormField(
        [&](auto& block) {
            if (!IsTestRowsField<decltype(block)> || !activeRowsOnly) FillAll(block, value);
        },
        r);
    if (activeRowsOnly) ForEachSharedTestRow([value](auto& row) { row.Fill(value); }, r);
}

// Where each field stands: its list and its place there.  MSI, which only
// the norm record has, keeps the first slot.
enum class FieldKind : std::uint8_t { Msi, PerTopic, PerScale, SynopsisRows, TestRows };
struct FieldSlot {
    FieldKind kind = FieldKind::Msi;
    std::uint8_t index = 0;
};

// Slots are indexed by the enumerator, not by list order: Diff_SSW has the value 13 and is the
// sixth entry of TestRows, so slot 13 becomes {TestRows, 5}. MSI is in no list and keeps the
// default slot.
constexpr std::array<FieldSlot, NormFieldCount> fieldSlots = [] {
    std::array<FieldSlot, NormFieldCount> slots{};
    auto place = [&slots](FieldKind kind, const auto& list) {
        for (std::size_t i = 0; i < std::size(list); ++i)
            slots[static_cast<std::size_t>(list[i].field)] = {kind, static_cast<std::uint8_t>(i)};
    };
    place(FieldKind::PerTopic, Fields::PerTopic);
    place(FieldKind::PerScale, Fields::PerScale);
    place(FieldKind::SynopsisRows, Fields::SynopsisRows);
    place(FieldKind::TestRows, Fields::TestRows);
    return slots;
}();

// The element of the field F at the given indexes; F is known when
// compiling, so the element is reached as directly as through its name.
template <NormField F, class Record>
auto& ElementAt(Record& r, int a, [[maybe_unused]] int b, [[maybe_unused]] int c)
{
    using List = NormFieldList<std::remove_const_t<Record>>;
    constexpr FieldSlot slot = fieldSlots[static_cast<std::size_t>(F)];
    if constexpr (slot.kind == FieldKind::Msi) return r.MSI[a][b];
    else if constexpr (slot.kind == FieldKind::PerTopic) return (r.*List::PerTopic[slot.index].member)[a];
    else if constexpr (slot.kind == FieldKind::PerScale) return (r.*List::PerScale[slot.index].member)[a];
    else if constexpr (slot.kind == FieldKind::SynopsisRows) return (r.*List::SynopsisRows[slot.index].member)[a][b];
    else return (r.*List::TestRows[slot.index].member)[a][b][c];
}

// The element of a field given at run time: one comparison per field, which
// the compiler turns into a jump table.
template <class Record, std::size_t... F>
auto& ElementOf(Record& r, NormField field, int a, int b, int c, std::index_sequence<F...>)
{
    // The fold stops at the first match, since the stored address is not null. ElementAt runs for
    // that field alone, so the indexes are never applied to another field's bounds.
    decltype(&r.MSI[1][0]) element = nullptr;
    (void)((field == static_cast<NormField>(F) && (element = &ElementAt<static_cast<NormField>(F)>(r, a, b, c))) ||
           ...);
    if (element == nullptr) std::abort();   // not a field
    return *element;
}

template <class Record>
auto& ElementOf(Record& r, NormField field, int a, int b, int c)
{
    return ElementOf(r, field, a, b, c, std::make_index_sequence<NormFieldCount>{});
}

} // namespace

int ActiveTestRowLast(int test)
{
    // Test 1 has 6 situations, giving row 9; the clamp keeps the result inside the rows 0..20
    // whatever the count.
    return std::clamp(TestSituationCounts[test] + 3, 0, 20);
}

void SetNormRecordMissing(TNormRecord& record) { FillRecord(record, MissingValueD, false); }

void ClearNormRecord(TNormRecord& record) { FillRecord(record, 0.0, true); }

void CopyNormRecord(TNormRecord& t, const TNormRecord& s)
{
    // MSI is outside the shared walk, so it needs its own assignment.
    t.MSI = s.MSI;
    ForEachSharedNormField([](auto& to, const auto& from) { to = from; }, t, s);
}

void ResetNormTables()
{
    for (int g = 1; g <= ComparisonGroupCount; ++g) {
        for (int k = 1; k <= ReferenceTimePointCount; ++k) {
            SetNormRecordMissing(T_MEA[g][k]);
            SetNormRecordMissing(T_DEV[g][k]);
            ClearNormRecord(T_NNN[g][k]);
        }
    }
}

double& NormElement(TNormRecord& record, NormField field, int a, int b, int c)
{
    return ElementOf(record, field, a, b, c);
}

double NormElement(const TNormRecord& record, NormField field, int a, int b, int c)
{
    return ElementOf(record, field, a, b, c);
}

bool NormTablesNeedReload() { return needReload; }
void MarkNormTablesReloaded() { needReload = false; }
void MarkNormTablesChanged() { needReload = true; }
