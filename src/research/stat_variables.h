// The variables of the statistics record and the walker over the labelled
// ones.
//
// A variable of the statistics record: one element, named by its place in
// the record, so that a writer finds the same variable in every cell of a
// statistics table (the mean, the deviation and the count of one element
// lie at the same place of three records).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/statistics_tables.h"
#include "casedata/catalogue/test_catalogue.h"

struct TStatVariable {
    std::size_t Offset = 0;   // bytes from the start of the record
};

// The variable's place in doubles from the start of the record.
inline std::uint32_t PlaceOf(TStatVariable v) { return static_cast<std::uint32_t>(v.Offset / sizeof(double)); }

inline double ValueOf(const TStatRecord& record, TStatVariable v)
{
    return *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&record) + v.Offset);
}
inline double& ValueOf(TStatRecord& record, TStatVariable v)
{
    return *reinterpret_cast<double*>(reinterpret_cast<char*>(&record) + v.Offset);
}

// The variables of the record's fields by their indexes.
TStatVariable TopicVariable(TTopicRdqValues TStatRecord::*field, int topic);
TStatVariable ScaleVariable(TPerScaleDouble TStatRecord::*field, int scale);
TStatVariable SynopsisVariable(TSynopsisValues TStatRecord::*field, int row, int column);
TStatVariable TestVariable(TTestScoreArray TStatRecord::*field, int test, int row, int column);
TStatVariable ItemVariable(TItemValueTable TStatRecord::*field, int topic, int item, int component);

// --- the walker over the labelled variables -------------------------------------
//
// The loops the documents share, each over the variables that have a label
// part in the catalogue, in the documents' order.

// Tests 1..20 with a display code: f(t, code).
template <class F>
void ForEachCodedTest(F&& f)
{
    for (int t = 1; t <= 20; ++t)
        if (!TestDisplayCodes[t].empty()) f(t, TestDisplayCodes[t]);
}

// Prognosis scales 1..11 with a code: f(p, code).
template <class F>
void ForEachCodedPrognosisScale(F&& f)
{
    for (int p = 1; p <= 11; ++p)
        if (!PrognosisScaleCodes[p].empty()) f(p, PrognosisScaleCodes[p]);
}

// Synopsis cells with a label, row 1..20, column 1..30: f(r, c, label).
template <class F>
void ForEachLabelledSynopsisCell(F&& f)
{
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c)
            if (!SynopsisLabels[r][c].empty()) f(r, c, SynopsisLabels[r][c]);
}

// Derived anamnesis variables with a label, topics 0..30 but 26 and 28,
// items 1..60, values 0..8: f(t, i, v, label).
template <class F>
void ForEachLabelledItemValue(F&& f)
{
    for (int t = 0; t <= 30; ++t) {
        if (t == 26 || t == 28) continue;
        for (int i = 1; i <= 60; ++i)
            for (int v = 0; v <= 8; ++v)
                if (!DerivedVariableLabels[t][i][v].empty()) f(t, i, v, DerivedVariableLabels[t][i][v]);
    }
}

// The label of a test cell (situation r, scale c) of the families that name
// the whole test, a dimension, a situation and a cell of both: the whole
// test as wholePrefix + code + wholeSuffix, the others as prefix + code +
// " DIM " + scale, " SBW " + letter, " " + letter + " " + scale.
struct TTestCellLabels {
    std::string WholePrefix, WholeSuffix, Prefix;

    std::string Of(int t, int r, int c) const
    {
        const std::string& code = TestDisplayCodes[t];
        if (r == 0 && c == 0) return WholePrefix + code + WholeSuffix;
        if (r == 0) return Prefix + code + " DIM " + TestScaleCodes[t][c];
        if (c == 0) return Prefix + code + " SBW " + TestSituationLetters[t][r];
        return Prefix + code + " " + TestSituationLetters[t][r] + " " + TestScaleCodes[t][c];
    }
};
