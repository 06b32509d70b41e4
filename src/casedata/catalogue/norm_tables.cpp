#include "casedata/catalogue/norm_tables.h"

#include <algorithm>
#include <cstdlib>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/types.h"

TNormTable& T_MEA = AllocateZeroedBlock<TNormTable>();
TNormTable& T_DEV = AllocateZeroedBlock<TNormTable>();
TNormTable& T_NNN = AllocateZeroedBlock<TNormTable>();
TNormRecord& CaseTValueRecord = AllocateZeroedBlock<TNormRecord>();

namespace {

bool needReload = true;

template <class Block>
void FillActiveRows(Block& block, double value)
{
    for (int t = 1; t <= 20; ++t) {
        const int last = ActiveTestRowLast(t);
        for (int s = 0; s <= last; ++s) block[t][s].Fill(value);
    }
}

void FillRecord(TNormRecord& r, double value, bool activeRowsOnly)
{
    r.Anam_RDQ.Fill(value);
    r.Anam_RDQ_korr.Fill(value);
    FillAll(r.MSI, value);
    r.prognose_vergleich_s.Fill(value);
    r.prognose_vergleich_f.Fill(value);
    FillAll(r.Syn_Var, value);
    r.Anam_Diff_RDQ.Fill(value);
    r.Anam_Diff_RDQ_korr.Fill(value);
    r.diff_prognose_vergleich_s.Fill(value);
    r.diff_prognose_vergleich_f.Fill(value);
    FillAll(r.Syn_Diff, value);
    for (TTestScoreArray* block : {&r.Test_Res, &r.Test_RDQ, &r.Test_SSW, &r.Diff_Res, &r.Diff_RDQ, &r.Diff_SSW}) {
        if (activeRowsOnly)
            FillActiveRows(*block, value);
        else
            FillAll(*block, value);
    }
}

template <class Record>
auto& ElementOf(Record& r, NormField field, int a, int b, int c)
{
    switch (field) {
    case NormField::Anam_RDQ: return r.Anam_RDQ[a];
    case NormField::Anam_RDQ_korr: return r.Anam_RDQ_korr[a];
    case NormField::MSI: return r.MSI[a][b];
    case NormField::Test_Res: return r.Test_Res[a][b][c];
    case NormField::Test_RDQ: return r.Test_RDQ[a][b][c];
    case NormField::Test_SSW: return r.Test_SSW[a][b][c];
    case NormField::prognose_vergleich_s: return r.prognose_vergleich_s[a];
    case NormField::prognose_vergleich_f: return r.prognose_vergleich_f[a];
    case NormField::Syn_Var: return r.Syn_Var[a][b];
    case NormField::Anam_Diff_RDQ: return r.Anam_Diff_RDQ[a];
    case NormField::Anam_Diff_RDQ_korr: return r.Anam_Diff_RDQ_korr[a];
    case NormField::Diff_Res: return r.Diff_Res[a][b][c];
    case NormField::Diff_RDQ: return r.Diff_RDQ[a][b][c];
    case NormField::Diff_SSW: return r.Diff_SSW[a][b][c];
    case NormField::diff_prognose_vergleich_s: return r.diff_prognose_vergleich_s[a];
    case NormField::diff_prognose_vergleich_f: return r.diff_prognose_vergleich_f[a];
    case NormField::Syn_Diff: return r.Syn_Diff[a][b];
    }
    std::abort();   // not a field
}

} // namespace

int ActiveTestRowLast(int test)
{
    return std::clamp(TestSituationCounts[test] + 3, 0, 20);
}

void SetNormRecordMissing(TNormRecord& record) { FillRecord(record, MissingValueD, false); }

void ClearNormRecord(TNormRecord& record) { FillRecord(record, 0.0, true); }

void CopyNormRecord(TNormRecord& t, const TNormRecord& s)
{
    t.Anam_RDQ = s.Anam_RDQ;
    t.Anam_RDQ_korr = s.Anam_RDQ_korr;
    t.MSI = s.MSI;
    t.Test_Res = s.Test_Res;
    t.Test_RDQ = s.Test_RDQ;
    t.Test_SSW = s.Test_SSW;
    t.prognose_vergleich_s = s.prognose_vergleich_s;
    t.prognose_vergleich_f = s.prognose_vergleich_f;
    t.Syn_Var = s.Syn_Var;
    t.Anam_Diff_RDQ = s.Anam_Diff_RDQ;
    t.Anam_Diff_RDQ_korr = s.Anam_Diff_RDQ_korr;
    t.Diff_Res = s.Diff_Res;
    t.Diff_RDQ = s.Diff_RDQ;
    t.Diff_SSW = s.Diff_SSW;
    t.diff_prognose_vergleich_s = s.diff_prognose_vergleich_s;
    t.diff_prognose_vergleich_f = s.diff_prognose_vergleich_f;
    t.Syn_Diff = s.Syn_Diff;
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
