// The catalogue of the situational tests and checklists.
//
// Tests are indexed 1..20 (1..15 are defined), and within a test the
// situations, scales and items of a scale 1..20, the shape of the answer cube
// of an interview.  Titles, codes and prefixes have 30 slots.  The tables are
// plain globals: the test presentation overwrites texts with another language
// or with the client's gender forms, the case-file readers change the counts
// of tests 4 and 12 while they read the older layout, and every run of
// InitTestCatalogue puts the German base state back.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

using TTestTexts30 = Bounded<std::string, 1, 30>;                                       // [test]
using TPerTestByte = Bounded<Byte, 1, 20>;                                              // [test]
using TPerTestInt = Bounded<std::int32_t, 1, 20>;                                       // [test]
using TTestSubTexts = Bounded<Bounded<std::string, 1, 20>, 1, 20>;                      // [test][situation or scale]
using TTestItemTextTable = Bounded<Bounded<Bounded<std::string, 1, 20>, 1, 20>, 1, 20>; // [test][scale][item]
using TTestItemKindTable = Bounded<Bounded<Bounded<Byte, 1, 20>, 1, 20>, 1, 20>;        // 1 resource, 0 deficit

struct TTestCatalogue {
    TTestTexts30 Titles{};               // "Konfliktverhalten situativ"
    TTestTexts30 DisplayCodes{};         // "KV-S": shown everywhere, key prefix in case files
    TTestTexts30 FileCodes{};            // "KV_S": folder name of the DORAK export
    TTestTexts30 TitlePrefixes{};        // "Konflikte - ": before a scale's short name in plans
    TPerTestByte NegateDeficitFlags{};   // 1 = bipolar test
    TPerTestByte StandardScoringFlags{}; // 1 = strengths-weaknesses values are computed
    TPerTestInt SituationCounts{};
    TPerTestInt ScaleCounts{};
    TPerTestInt ItemCounts{};            // items in each scale
    TTestSubTexts SituationTexts{};      // the stem the items complete
    TTestSubTexts SituationLabels{};
    TTestSubTexts SituationLetters{};    // a single blank where a test has no letters
    TTestSubTexts ScaleNames{};
    TTestSubTexts ScalePoles{};          // resource pole
    TTestSubTexts ScaleShortNames{};     // deficit pole
    TTestSubTexts ScaleCodes{};          // unique within a test
    TTestItemTextTable ItemTexts{};
    TTestItemKindTable ItemKinds{};
    std::int32_t CorrelationMatrixMaxRow = 0;
    std::int32_t CorrelationMatrixMaxCol = 0;

    friend bool operator==(const TTestCatalogue&, const TTestCatalogue&) = default;
};

// The catalogue, allocated once; the names below address its tables.  It
// holds the German base state from the start of the program, so the shapes
// of the score and reference records (situation counts, indicator counts)
// are known before the first InitTestCatalogue.
extern TTestCatalogue& TestCatalogue;

extern TTestTexts30& TestTitles;
extern TTestTexts30& TestDisplayCodes;
extern TTestTexts30& TestFileCodes;
extern TTestTexts30& TestTitlePrefixes;
extern TPerTestByte& TestNegateDeficitFlags;
extern TPerTestByte& TestStandardScoringFlags;
extern TPerTestInt& TestSituationCounts;
extern TPerTestInt& TestScaleCounts;
extern TPerTestInt& TestItemCounts;
extern TTestSubTexts& TestSituationTexts;
extern TTestSubTexts& TestSituationLabels;
extern TTestSubTexts& TestSituationLetters;
extern TTestSubTexts& TestScaleNames;
extern TTestSubTexts& TestScalePoles;
extern TTestSubTexts& TestScaleShortNames;
extern TTestSubTexts& TestScaleCodes;
extern TTestItemTextTable& TestItemTexts;
extern TTestItemKindTable& TestItemKinds;
extern std::int32_t& CorrelationMatrixMaxRow;
extern std::int32_t& CorrelationMatrixMaxCol;

// Restores the German base state of the test catalogue and of the prognosis
// catalogue and evaluation labels (prognosis_catalogue.h).  The fixed tables
// are built once; the test tables are copied back only after
// MarkTestCatalogueChanged().  The prognosis tables and the evaluation
// labels are built again after MarkTestCatalogueChanged() and whenever the
// few labels they take from the anamnesis catalogue changed.  The checked
// build verifies that nothing wrote any of these tables without the mark.
void InitTestCatalogue();
// Whoever writes a test table, a prognosis table or an evaluation label
// outside the initialiser calls this (the catalogue's MarkCatalogueChanged()
// does it too).
void MarkTestCatalogueChanged();

// Resource items minus deficit items among items 1..TestItemCounts of the
// scale; 0 for a test without items.
std::int32_t SumScaleItemSigns(std::int32_t test, std::int32_t scale);
