// T_MSN_3

#include "casedata/catalogue/norm_tables.h"
#include "reference/t_msn.h"

// ZELVARION Mittelwerte, Standardabweichungen, Häufigkeiten vom 07.03.2026:
// Frauen allgemein

void T_MSN_Werte_3_1()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_MSN_Werte_3_2()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_MSN_Werte_3_3()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_MSN_Werte_3_4()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_MSN_Werte_3_5()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_MSN_Werte_3_6()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_MSN_Werte_3_7()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  // Tests DIM RDQ
  // Tests SIT RDQ
  // Tests SSW
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  // Synopse Diff
  // MSI

}

void T_Werte_laden_3()
{
  T_MSN_Werte_3_1();
  T_MSN_Werte_3_2();
  T_MSN_Werte_3_3();
  T_MSN_Werte_3_4();
  T_MSN_Werte_3_5();
  T_MSN_Werte_3_6();
  T_MSN_Werte_3_7();
}

