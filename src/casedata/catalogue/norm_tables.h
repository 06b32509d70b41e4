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

#include <cstdint>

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
