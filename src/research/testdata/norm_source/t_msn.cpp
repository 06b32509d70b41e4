// T_MSN

#include "casedata/catalogue/norm_tables.h"
#include "reference/t_msn.h"

// ZELVARION Mittelwerte, Standardabweichungen, Häufigkeiten vom 07.03.2026:
// Vergleichsgruppe allgemein

void T_MSN_Werte_1_1()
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

void T_MSN_Werte_1_2()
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

void T_MSN_Werte_1_3()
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

void T_MSN_Werte_1_4()
{
  // Anam RDQ
  // Anam RDQ korr
  // Anam DIFF RDQ
  // Anam DIFF RDQ korr
  // Tests RES
  T_MEA[1][4].Test_Res[4][0][0] = 100     ; T_DEV[1][4].Test_Res[4][0][0] = 0       ; T_NNN[1][4].Test_Res[4][0][0] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][1] = 0       ; T_DEV[1][4].Test_Res[4][0][1] = 0       ; T_NNN[1][4].Test_Res[4][0][1] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][2] = 0       ; T_DEV[1][4].Test_Res[4][0][2] = 0       ; T_NNN[1][4].Test_Res[4][0][2] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][3] = 0       ; T_DEV[1][4].Test_Res[4][0][3] = 0       ; T_NNN[1][4].Test_Res[4][0][3] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][4] = 0       ; T_DEV[1][4].Test_Res[4][0][4] = 0       ; T_NNN[1][4].Test_Res[4][0][4] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][5] = 0       ; T_DEV[1][4].Test_Res[4][0][5] = 0       ; T_NNN[1][4].Test_Res[4][0][5] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][6] = 0       ; T_DEV[1][4].Test_Res[4][0][6] = 0       ; T_NNN[1][4].Test_Res[4][0][6] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][7] = 0       ; T_DEV[1][4].Test_Res[4][0][7] = 0       ; T_NNN[1][4].Test_Res[4][0][7] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][8] = 0       ; T_DEV[1][4].Test_Res[4][0][8] = 0       ; T_NNN[1][4].Test_Res[4][0][8] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][9] = 0       ; T_DEV[1][4].Test_Res[4][0][9] = 0       ; T_NNN[1][4].Test_Res[4][0][9] = 11      ; 
  T_MEA[1][4].Test_Res[4][0][10] = 0       ; T_DEV[1][4].Test_Res[4][0][10] = 0       ; T_NNN[1][4].Test_Res[4][0][10] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][0] = 33      ; T_DEV[1][4].Test_Res[4][1][0] = 0       ; T_NNN[1][4].Test_Res[4][1][0] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][1] = 0       ; T_DEV[1][4].Test_Res[4][1][1] = 0       ; T_NNN[1][4].Test_Res[4][1][1] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][2] = 0       ; T_DEV[1][4].Test_Res[4][1][2] = 0       ; T_NNN[1][4].Test_Res[4][1][2] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][3] = 0       ; T_DEV[1][4].Test_Res[4][1][3] = 0       ; T_NNN[1][4].Test_Res[4][1][3] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][4] = 0       ; T_DEV[1][4].Test_Res[4][1][4] = 0       ; T_NNN[1][4].Test_Res[4][1][4] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][5] = 0       ; T_DEV[1][4].Test_Res[4][1][5] = 0       ; T_NNN[1][4].Test_Res[4][1][5] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][6] = 0       ; T_DEV[1][4].Test_Res[4][1][6] = 0       ; T_NNN[1][4].Test_Res[4][1][6] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][7] = 0       ; T_DEV[1][4].Test_Res[4][1][7] = 0       ; T_NNN[1][4].Test_Res[4][1][7] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][8] = 0       ; T_DEV[1][4].Test_Res[4][1][8] = 0       ; T_NNN[1][4].Test_Res[4][1][8] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][9] = 0       ; T_DEV[1][4].Test_Res[4][1][9] = 0       ; T_NNN[1][4].Test_Res[4][1][9] = 11      ; 
  T_MEA[1][4].Test_Res[4][1][10] = 0       ; T_DEV[1][4].Test_Res[4][1][10] = 0       ; T_NNN[1][4].Test_Res[4][1][10] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][0] = 33      ; T_DEV[1][4].Test_Res[4][2][0] = 0       ; T_NNN[1][4].Test_Res[4][2][0] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][1] = 0       ; T_DEV[1][4].Test_Res[4][2][1] = 0       ; T_NNN[1][4].Test_Res[4][2][1] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][2] = 0       ; T_DEV[1][4].Test_Res[4][2][2] = 0       ; T_NNN[1][4].Test_Res[4][2][2] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][3] = 0       ; T_DEV[1][4].Test_Res[4][2][3] = 0       ; T_NNN[1][4].Test_Res[4][2][3] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][4] = 0       ; T_DEV[1][4].Test_Res[4][2][4] = 0       ; T_NNN[1][4].Test_Res[4][2][4] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][5] = 0       ; T_DEV[1][4].Test_Res[4][2][5] = 0       ; T_NNN[1][4].Test_Res[4][2][5] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][6] = 0       ; T_DEV[1][4].Test_Res[4][2][6] = 0       ; T_NNN[1][4].Test_Res[4][2][6] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][7] = 0       ; T_DEV[1][4].Test_Res[4][2][7] = 0       ; T_NNN[1][4].Test_Res[4][2][7] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][8] = 0       ; T_DEV[1][4].Test_Res[4][2][8] = 0       ; T_NNN[1][4].Test_Res[4][2][8] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][9] = 0       ; T_DEV[1][4].Test_Res[4][2][9] = 0       ; T_NNN[1][4].Test_Res[4][2][9] = 11      ; 
  T_MEA[1][4].Test_Res[4][2][10] = 0       ; T_DEV[1][4].Test_Res[4][2][10] = 0       ; T_NNN[1][4].Test_Res[4][2][10] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][0] = 100     ; T_DEV[1][4].Test_Res[4][3][0] = 0       ; T_NNN[1][4].Test_Res[4][3][0] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][1] = 1       ; T_DEV[1][4].Test_Res[4][3][1] = 0       ; T_NNN[1][4].Test_Res[4][3][1] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][2] = 0       ; T_DEV[1][4].Test_Res[4][3][2] = 0       ; T_NNN[1][4].Test_Res[4][3][2] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][3] = 60      ; T_DEV[1][4].Test_Res[4][3][3] = 0       ; T_NNN[1][4].Test_Res[4][3][3] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][4] = 60      ; T_DEV[1][4].Test_Res[4][3][4] = 0       ; T_NNN[1][4].Test_Res[4][3][4] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][5] = 33      ; T_DEV[1][4].Test_Res[4][3][5] = 0       ; T_NNN[1][4].Test_Res[4][3][5] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][6] = 33      ; T_DEV[1][4].Test_Res[4][3][6] = 0       ; T_NNN[1][4].Test_Res[4][3][6] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][7] = 30      ; T_DEV[1][4].Test_Res[4][3][7] = 0       ; T_NNN[1][4].Test_Res[4][3][7] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][8] = 0       ; T_DEV[1][4].Test_Res[4][3][8] = 0       ; T_NNN[1][4].Test_Res[4][3][8] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][9] = 0       ; T_DEV[1][4].Test_Res[4][3][9] = 0       ; T_NNN[1][4].Test_Res[4][3][9] = 11      ; 
  T_MEA[1][4].Test_Res[4][3][10] = 0       ; T_DEV[1][4].Test_Res[4][3][10] = 0       ; T_NNN[1][4].Test_Res[4][3][10] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][0] = 33      ; T_DEV[1][4].Test_Res[4][4][0] = 0       ; T_NNN[1][4].Test_Res[4][4][0] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][1] = 33      ; T_DEV[1][4].Test_Res[4][4][1] = 0       ; T_NNN[1][4].Test_Res[4][4][1] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][2] = 33      ; T_DEV[1][4].Test_Res[4][4][2] = 0       ; T_NNN[1][4].Test_Res[4][4][2] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][3] = 33      ; T_DEV[1][4].Test_Res[4][4][3] = 0       ; T_NNN[1][4].Test_Res[4][4][3] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][4] = 33      ; T_DEV[1][4].Test_Res[4][4][4] = 0       ; T_NNN[1][4].Test_Res[4][4][4] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][5] = 33      ; T_DEV[1][4].Test_Res[4][4][5] = 0       ; T_NNN[1][4].Test_Res[4][4][5] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][6] = 33      ; T_DEV[1][4].Test_Res[4][4][6] = 0       ; T_NNN[1][4].Test_Res[4][4][6] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][7] = 33      ; T_DEV[1][4].Test_Res[4][4][7] = 0       ; T_NNN[1][4].Test_Res[4][4][7] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][8] = 0       ; T_DEV[1][4].Test_Res[4][4][8] = 0       ; T_NNN[1][4].Test_Res[4][4][8] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][9] = 0       ; T_DEV[1][4].Test_Res[4][4][9] = 0       ; T_NNN[1][4].Test_Res[4][4][9] = 11      ; 
  T_MEA[1][4].Test_Res[4][4][10] = 0       ; T_DEV[1][4].Test_Res[4][4][10] = 0       ; T_NNN[1][4].Test_Res[4][4][10] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][0] = 0       ; T_DEV[1][4].Test_Res[4][5][0] = 0       ; T_NNN[1][4].Test_Res[4][5][0] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][1] = 33      ; T_DEV[1][4].Test_Res[4][5][1] = 0       ; T_NNN[1][4].Test_Res[4][5][1] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][2] = 33      ; T_DEV[1][4].Test_Res[4][5][2] = 0       ; T_NNN[1][4].Test_Res[4][5][2] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][3] = 33      ; T_DEV[1][4].Test_Res[4][5][3] = 0       ; T_NNN[1][4].Test_Res[4][5][3] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][4] = 33      ; T_DEV[1][4].Test_Res[4][5][4] = 0       ; T_NNN[1][4].Test_Res[4][5][4] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][5] = 33      ; T_DEV[1][4].Test_Res[4][5][5] = 0       ; T_NNN[1][4].Test_Res[4][5][5] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][6] = 33      ; T_DEV[1][4].Test_Res[4][5][6] = 0       ; T_NNN[1][4].Test_Res[4][5][6] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][7] = 33      ; T_DEV[1][4].Test_Res[4][5][7] = 0       ; T_NNN[1][4].Test_Res[4][5][7] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][8] = 33      ; T_DEV[1][4].Test_Res[4][5][8] = 0       ; T_NNN[1][4].Test_Res[4][5][8] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][9] = 33      ; T_DEV[1][4].Test_Res[4][5][9] = 0       ; T_NNN[1][4].Test_Res[4][5][9] = 11      ; 
  T_MEA[1][4].Test_Res[4][5][10] = 33      ; T_DEV[1][4].Test_Res[4][5][10] = 0       ; T_NNN[1][4].Test_Res[4][5][10] = 11      ; 
  T_MEA[1][4].Test_Res[11][2][3] = 0       ; T_DEV[1][4].Test_Res[11][2][3] = 0       ; T_NNN[1][4].Test_Res[11][2][3] = 12      ; 
  T_MEA[1][4].Test_Res[11][2][4] = 0       ; T_DEV[1][4].Test_Res[11][2][4] = 0       ; T_NNN[1][4].Test_Res[11][2][4] = 12      ; 
  T_MEA[1][4].Test_Res[11][2][7] = 0       ; T_DEV[1][4].Test_Res[11][2][7] = 0       ; T_NNN[1][4].Test_Res[11][2][7] = 12      ; 
  T_MEA[1][4].Test_Res[11][4][0] = 0       ; T_DEV[1][4].Test_Res[11][4][0] = 0       ; T_NNN[1][4].Test_Res[11][4][0] = 12      ; 
  // Tests DIM RDQ
  T_MEA[1][4].Test_RDQ[4][0][1] = 100     ; T_DEV[1][4].Test_RDQ[4][0][1] = 0       ; T_NNN[1][4].Test_RDQ[4][0][1] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][2] = 100     ; T_DEV[1][4].Test_RDQ[4][0][2] = 0       ; T_NNN[1][4].Test_RDQ[4][0][2] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][3] = 100     ; T_DEV[1][4].Test_RDQ[4][0][3] = 0       ; T_NNN[1][4].Test_RDQ[4][0][3] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][4] = 100     ; T_DEV[1][4].Test_RDQ[4][0][4] = 0       ; T_NNN[1][4].Test_RDQ[4][0][4] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][5] = 100     ; T_DEV[1][4].Test_RDQ[4][0][5] = 0       ; T_NNN[1][4].Test_RDQ[4][0][5] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][6] = 100     ; T_DEV[1][4].Test_RDQ[4][0][6] = 0       ; T_NNN[1][4].Test_RDQ[4][0][6] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][7] = 100     ; T_DEV[1][4].Test_RDQ[4][0][7] = 0       ; T_NNN[1][4].Test_RDQ[4][0][7] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][8] = 100     ; T_DEV[1][4].Test_RDQ[4][0][8] = 0       ; T_NNN[1][4].Test_RDQ[4][0][8] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][9] = 100     ; T_DEV[1][4].Test_RDQ[4][0][9] = 0       ; T_NNN[1][4].Test_RDQ[4][0][9] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][0][10] = 100     ; T_DEV[1][4].Test_RDQ[4][0][10] = 0       ; T_NNN[1][4].Test_RDQ[4][0][10] = 11      ; 
  // Tests SIT RDQ
  T_MEA[1][4].Test_RDQ[4][1][0] = 100     ; T_DEV[1][4].Test_RDQ[4][1][0] = 0       ; T_NNN[1][4].Test_RDQ[4][1][0] = 11      ; 
  T_MEA[1][4].Test_RDQ[4][2][0] = 100     ; T_DEV[1][4].Test_RDQ[4][2][0] = 0       ; T_NNN[1][4].Test_RDQ[4][2][0] = 11      ; 
  // Tests SSW
  T_MEA[1][4].Test_SSW[4][0][0] = 0       ; T_DEV[1][4].Test_SSW[4][0][0] = 0       ; T_NNN[1][4].Test_SSW[4][0][0] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][1] = 0       ; T_DEV[1][4].Test_SSW[4][0][1] = 0       ; T_NNN[1][4].Test_SSW[4][0][1] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][2] = 0       ; T_DEV[1][4].Test_SSW[4][0][2] = 0       ; T_NNN[1][4].Test_SSW[4][0][2] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][3] = 0       ; T_DEV[1][4].Test_SSW[4][0][3] = 0       ; T_NNN[1][4].Test_SSW[4][0][3] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][4] = 0       ; T_DEV[1][4].Test_SSW[4][0][4] = 0       ; T_NNN[1][4].Test_SSW[4][0][4] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][5] = 0       ; T_DEV[1][4].Test_SSW[4][0][5] = 0       ; T_NNN[1][4].Test_SSW[4][0][5] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][6] = 0       ; T_DEV[1][4].Test_SSW[4][0][6] = 0       ; T_NNN[1][4].Test_SSW[4][0][6] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][7] = 0       ; T_DEV[1][4].Test_SSW[4][0][7] = 0       ; T_NNN[1][4].Test_SSW[4][0][7] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][8] = 0       ; T_DEV[1][4].Test_SSW[4][0][8] = 0       ; T_NNN[1][4].Test_SSW[4][0][8] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][9] = 0       ; T_DEV[1][4].Test_SSW[4][0][9] = 0       ; T_NNN[1][4].Test_SSW[4][0][9] = 11      ; 
  T_MEA[1][4].Test_SSW[4][0][10] = 0       ; T_DEV[1][4].Test_SSW[4][0][10] = 0       ; T_NNN[1][4].Test_SSW[4][0][10] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][0] = 0       ; T_DEV[1][4].Test_SSW[4][1][0] = 0       ; T_NNN[1][4].Test_SSW[4][1][0] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][1] = 0       ; T_DEV[1][4].Test_SSW[4][1][1] = 0       ; T_NNN[1][4].Test_SSW[4][1][1] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][2] = 0       ; T_DEV[1][4].Test_SSW[4][1][2] = 0       ; T_NNN[1][4].Test_SSW[4][1][2] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][3] = 0       ; T_DEV[1][4].Test_SSW[4][1][3] = 0       ; T_NNN[1][4].Test_SSW[4][1][3] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][4] = 0       ; T_DEV[1][4].Test_SSW[4][1][4] = 0       ; T_NNN[1][4].Test_SSW[4][1][4] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][5] = 0       ; T_DEV[1][4].Test_SSW[4][1][5] = 0       ; T_NNN[1][4].Test_SSW[4][1][5] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][6] = 0       ; T_DEV[1][4].Test_SSW[4][1][6] = 0       ; T_NNN[1][4].Test_SSW[4][1][6] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][7] = 0       ; T_DEV[1][4].Test_SSW[4][1][7] = 0       ; T_NNN[1][4].Test_SSW[4][1][7] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][8] = 0       ; T_DEV[1][4].Test_SSW[4][1][8] = 0       ; T_NNN[1][4].Test_SSW[4][1][8] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][9] = 0       ; T_DEV[1][4].Test_SSW[4][1][9] = 0       ; T_NNN[1][4].Test_SSW[4][1][9] = 11      ; 
  T_MEA[1][4].Test_SSW[4][1][10] = 0       ; T_DEV[1][4].Test_SSW[4][1][10] = 0       ; T_NNN[1][4].Test_SSW[4][1][10] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][0] = 0       ; T_DEV[1][4].Test_SSW[4][2][0] = 0       ; T_NNN[1][4].Test_SSW[4][2][0] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][1] = 0       ; T_DEV[1][4].Test_SSW[4][2][1] = 0       ; T_NNN[1][4].Test_SSW[4][2][1] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][2] = 0       ; T_DEV[1][4].Test_SSW[4][2][2] = 0       ; T_NNN[1][4].Test_SSW[4][2][2] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][3] = 0       ; T_DEV[1][4].Test_SSW[4][2][3] = 0       ; T_NNN[1][4].Test_SSW[4][2][3] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][4] = 0       ; T_DEV[1][4].Test_SSW[4][2][4] = 0       ; T_NNN[1][4].Test_SSW[4][2][4] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][5] = 0       ; T_DEV[1][4].Test_SSW[4][2][5] = 0       ; T_NNN[1][4].Test_SSW[4][2][5] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][6] = 0       ; T_DEV[1][4].Test_SSW[4][2][6] = 0       ; T_NNN[1][4].Test_SSW[4][2][6] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][7] = 0       ; T_DEV[1][4].Test_SSW[4][2][7] = 0       ; T_NNN[1][4].Test_SSW[4][2][7] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][8] = 0       ; T_DEV[1][4].Test_SSW[4][2][8] = 0       ; T_NNN[1][4].Test_SSW[4][2][8] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][9] = 0       ; T_DEV[1][4].Test_SSW[4][2][9] = 0       ; T_NNN[1][4].Test_SSW[4][2][9] = 11      ; 
  T_MEA[1][4].Test_SSW[4][2][10] = 0       ; T_DEV[1][4].Test_SSW[4][2][10] = 0       ; T_NNN[1][4].Test_SSW[4][2][10] = 11      ; 
  T_MEA[1][4].Test_SSW[4][3][0] = 0       ; T_DEV[1][4].Test_SSW[4][3][0] = 0       ; T_NNN[1][4].Test_SSW[4][3][0] = 11      ; 
  T_MEA[1][4].Test_SSW[4][3][3] = 30      ; T_DEV[1][4].Test_SSW[4][3][3] = 0       ; T_NNN[1][4].Test_SSW[4][3][3] = 11      ; 
  T_MEA[1][4].Test_SSW[4][3][4] = 30      ; T_DEV[1][4].Test_SSW[4][3][4] = 0       ; T_NNN[1][4].Test_SSW[4][3][4] = 11      ; 
  T_MEA[1][4].Test_SSW[4][3][6] = 0       ; T_DEV[1][4].Test_SSW[4][3][6] = 0       ; T_NNN[1][4].Test_SSW[4][3][6] = 11      ; 
  T_MEA[1][4].Test_SSW[4][3][7] = 15      ; T_DEV[1][4].Test_SSW[4][3][7] = 0       ; T_NNN[1][4].Test_SSW[4][3][7] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][0] = 0       ; T_DEV[1][4].Test_SSW[4][4][0] = 0       ; T_NNN[1][4].Test_SSW[4][4][0] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][1] = 0       ; T_DEV[1][4].Test_SSW[4][4][1] = 0       ; T_NNN[1][4].Test_SSW[4][4][1] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][2] = 0       ; T_DEV[1][4].Test_SSW[4][4][2] = 0       ; T_NNN[1][4].Test_SSW[4][4][2] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][3] = 0       ; T_DEV[1][4].Test_SSW[4][4][3] = 0       ; T_NNN[1][4].Test_SSW[4][4][3] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][4] = 0       ; T_DEV[1][4].Test_SSW[4][4][4] = 0       ; T_NNN[1][4].Test_SSW[4][4][4] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][5] = 0       ; T_DEV[1][4].Test_SSW[4][4][5] = 0       ; T_NNN[1][4].Test_SSW[4][4][5] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][6] = 0       ; T_DEV[1][4].Test_SSW[4][4][6] = 0       ; T_NNN[1][4].Test_SSW[4][4][6] = 11      ; 
  T_MEA[1][4].Test_SSW[4][4][7] = 0       ; T_DEV[1][4].Test_SSW[4][4][7] = 0       ; T_NNN[1][4].Test_SSW[4][4][7] = 11      ; 
  T_MEA[1][4].Test_SSW[11][2][3] = -30     ; T_DEV[1][4].Test_SSW[11][2][3] = 0       ; T_NNN[1][4].Test_SSW[11][2][3] = 11      ; 
  T_MEA[1][4].Test_SSW[11][2][4] = -30     ; T_DEV[1][4].Test_SSW[11][2][4] = 0       ; T_NNN[1][4].Test_SSW[11][2][4] = 11      ; 
  T_MEA[1][4].Test_SSW[11][2][7] = -15     ; T_DEV[1][4].Test_SSW[11][2][7] = 0       ; T_NNN[1][4].Test_SSW[11][2][7] = 11      ; 
  // Tests Diff RES
  // Tests Diff DIM RDQ
  // Tests Diff SIT RDQ
  // Tests Diff SSW
  // Prognosen SB
  T_MEA[1][4].prognose_vergleich_s[2] = 40      ; T_DEV[1][4].prognose_vergleich_s[2] = 0       ; T_NNN[1][4].prognose_vergleich_s[2] = 11      ; 
  T_MEA[1][4].prognose_vergleich_s[5] = 83.333  ; T_DEV[1][4].prognose_vergleich_s[5] = 0       ; T_NNN[1][4].prognose_vergleich_s[5] = 11      ; 
  T_MEA[1][4].prognose_vergleich_s[11] = 66.667  ; T_DEV[1][4].prognose_vergleich_s[11] = 0       ; T_NNN[1][4].prognose_vergleich_s[11] = 11      ; 
  // Prognosen FB
  // Prognosen Diff SB
  // Prognosen Diff FB
  // Synopse Var
  T_MEA[1][4].Syn_Var[1][1] = 0       ; T_DEV[1][4].Syn_Var[1][1] = 0       ; T_NNN[1][4].Syn_Var[1][1] = 12      ; 
  T_MEA[1][4].Syn_Var[3][1] = 40.292  ; T_DEV[1][4].Syn_Var[3][1] = 0       ; T_NNN[1][4].Syn_Var[3][1] = 12      ; 
  T_MEA[1][4].Syn_Var[3][6] = 0       ; T_DEV[1][4].Syn_Var[3][6] = 0       ; T_NNN[1][4].Syn_Var[3][6] = 12      ; 
  T_MEA[1][4].Syn_Var[3][7] = 0       ; T_DEV[1][4].Syn_Var[3][7] = 0       ; T_NNN[1][4].Syn_Var[3][7] = 12      ; 
  T_MEA[1][4].Syn_Var[3][8] = 0       ; T_DEV[1][4].Syn_Var[3][8] = 0       ; T_NNN[1][4].Syn_Var[3][8] = 12      ; 
  T_MEA[1][4].Syn_Var[6][1] = 7       ; T_DEV[1][4].Syn_Var[6][1] = 0       ; T_NNN[1][4].Syn_Var[6][1] = 12      ; 
  T_MEA[1][4].Syn_Var[8][1] = 0       ; T_DEV[1][4].Syn_Var[8][1] = 0       ; T_NNN[1][4].Syn_Var[8][1] = 12      ; 
  T_MEA[1][4].Syn_Var[9][1] = 2.5     ; T_DEV[1][4].Syn_Var[9][1] = 0.522   ; T_NNN[1][4].Syn_Var[9][1] = 12      ; 
  T_MEA[1][4].Syn_Var[10][4] = 2       ; T_DEV[1][4].Syn_Var[10][4] = 0       ; T_NNN[1][4].Syn_Var[10][4] = 11      ; 
  T_MEA[1][4].Syn_Var[10][5] = 0.917   ; T_DEV[1][4].Syn_Var[10][5] = 0.289   ; T_NNN[1][4].Syn_Var[10][5] = 12      ; 
  T_MEA[1][4].Syn_Var[10][7] = 5       ; T_DEV[1][4].Syn_Var[10][7] = 0       ; T_NNN[1][4].Syn_Var[10][7] = 11      ; 
  T_MEA[1][4].Syn_Var[10][8] = 0       ; T_DEV[1][4].Syn_Var[10][8] = 0       ; T_NNN[1][4].Syn_Var[10][8] = 11      ; 
  T_MEA[1][4].Syn_Var[10][9] = 0       ; T_DEV[1][4].Syn_Var[10][9] = 0       ; T_NNN[1][4].Syn_Var[10][9] = 11      ; 
  T_MEA[1][4].Syn_Var[10][10] = 0       ; T_DEV[1][4].Syn_Var[10][10] = 0       ; T_NNN[1][4].Syn_Var[10][10] = 11      ; 
  T_MEA[1][4].Syn_Var[10][11] = 0       ; T_DEV[1][4].Syn_Var[10][11] = 0       ; T_NNN[1][4].Syn_Var[10][11] = 11      ; 
  T_MEA[1][4].Syn_Var[10][12] = 0       ; T_DEV[1][4].Syn_Var[10][12] = 0       ; T_NNN[1][4].Syn_Var[10][12] = 11      ; 
  T_MEA[1][4].Syn_Var[10][13] = 0       ; T_DEV[1][4].Syn_Var[10][13] = 0       ; T_NNN[1][4].Syn_Var[10][13] = 11      ; 
  T_MEA[1][4].Syn_Var[10][14] = 0       ; T_DEV[1][4].Syn_Var[10][14] = 0       ; T_NNN[1][4].Syn_Var[10][14] = 11      ; 
  T_MEA[1][4].Syn_Var[10][15] = 0       ; T_DEV[1][4].Syn_Var[10][15] = 0       ; T_NNN[1][4].Syn_Var[10][15] = 11      ; 
  T_MEA[1][4].Syn_Var[10][16] = 0       ; T_DEV[1][4].Syn_Var[10][16] = 0       ; T_NNN[1][4].Syn_Var[10][16] = 11      ; 
  // Synopse Diff
  // MSI
  T_MEA[1][4].MSI[1][0] = 2       ; T_DEV[1][4].MSI[1][0] = 1.491   ; T_NNN[1][4].MSI[1][0] = 10      ; 

}

void T_MSN_Werte_1_5()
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

void T_MSN_Werte_1_6()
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

void T_MSN_Werte_1_7()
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

void T_Werte_laden()
{
  T_MSN_Werte_1_1();
  T_MSN_Werte_1_2();
  T_MSN_Werte_1_3();
  T_MSN_Werte_1_4();
  T_MSN_Werte_1_5();
  T_MSN_Werte_1_6();
  T_MSN_Werte_1_7();
  // Weitere Vergleichsgruppen
  T_Werte_laden_2();
  T_Werte_laden_3();
}

