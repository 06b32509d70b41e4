// Building the item catalogue from the item definitions, and the parts of
// it that depend on the current case, the date and the options.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"

namespace zv::catalogue {

// A bound "c + a * age + y * year"; unbounded when Unbounded is set.
struct BoundExpr {
    bool Unbounded = true;
    double Constant = 0.0;
    std::int32_t AgeFactor = 0;
    std::int32_t YearFactor = 0;
    bool DependsOnCase() const { return !Unbounded && (AgeFactor != 0 || YearFactor != 0); }
    Single Evaluate(std::int32_t age, std::int32_t year) const;
};
// Parses one side of a range ("0", "age-14", "year-age+14", "*").
BoundExpr ParseBound(const std::string& text);

// A bound cell whose value depends on the client's age or the year.
struct CaseBound {
    std::int32_t Topic, Item, Field;   // field 0: the answer itself
    bool IsMax;
    BoundExpr Expr;
};

// What the build leaves for the per-call part.
struct BuildResult {
    std::vector<CaseBound> CaseBounds;
    Bounded<Bounded<Byte, 1, 60>, 1, 30> ShortFormSelection{};
    std::vector<std::string> ForensicWording;   // per general-wording cell, the built text
    std::vector<std::pair<std::int32_t, std::int32_t>> WordingItems;   // per cell, its topic and item
    // Per item, the supplement edits of its definition: the offender wording
    // of a first interview, before the general wording and the wording of a
    // later interview show fewer.
    TItemInts DefinedExtraFieldCounts{};
};

// Keeps the built (forensic) text of every cell with a general wording.
void CaptureForensicWording(const TItemCatalogue& c, BuildResult& result);

// Steps 5 and 7 to 13 of the initialiser on the catalogue c, with the texts
// that depend on the case and the options left at their neutral value
// (they are written by the per-call part).
void BuildItemCatalogue(TItemCatalogue& c, BuildResult& result);

// (topic, item) of an item key; false for an unknown key.
bool ParseItemKey(const std::string& key, std::int32_t& topic, std::int32_t& item);

// Calls f(topic, item) for every item of a key list ("H01 F02-F12").
template <class F>
void ForEachListedItem(const char* list, F f);

// Sets the scoring keys of a row notation ("D1<2 R>2; 1:D1=0 R>2").
void ApplyKeyNotation(TItemCatalogue& c, std::int32_t topic, std::int32_t item, const std::string& keys);

// The topic table of step 4.
void FillTopicTable();

} // namespace zv::catalogue

#include "casedata/catalogue/catalogue_build_inl.h"
#include "casedata/model/run_state.h"
