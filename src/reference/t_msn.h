// The built-in reference values: the master loader, one loader per
// comparison group and one procedure per group and reference time point.
//
// T_Werte_laden runs T_MSN_Werte_1_1 .. T_MSN_Werte_1_7 and then the loaders
// T_Werte_laden_2 .. T_Werte_laden_9; each group loader runs its seven
// procedures in time-point order.  A procedure writes only its own element
// [g][k] of T_MEA, T_DEV and T_NNN and reads nothing; the tables must have
// been reset (ResetNormTables) before.
#pragma once

void T_Werte_laden();
void T_Werte_laden_2();
void T_Werte_laden_3();
void T_Werte_laden_4();
void T_Werte_laden_5();
void T_Werte_laden_6();
void T_Werte_laden_7();
void T_Werte_laden_8();
void T_Werte_laden_9();

// Group 1: "Vergleichsgruppe allgemein"
void T_MSN_Werte_1_1();
void T_MSN_Werte_1_2();
void T_MSN_Werte_1_3();
void T_MSN_Werte_1_4();
void T_MSN_Werte_1_5();
void T_MSN_Werte_1_6();
void T_MSN_Werte_1_7();

// Group 2: "Männer allgemein"
void T_MSN_Werte_2_1();
void T_MSN_Werte_2_2();
void T_MSN_Werte_2_3();
void T_MSN_Werte_2_4();
void T_MSN_Werte_2_5();
void T_MSN_Werte_2_6();
void T_MSN_Werte_2_7();

// Group 3: "Frauen allgemein"
void T_MSN_Werte_3_1();
void T_MSN_Werte_3_2();
void T_MSN_Werte_3_3();
void T_MSN_Werte_3_4();
void T_MSN_Werte_3_5();
void T_MSN_Werte_3_6();
void T_MSN_Werte_3_7();

// Group 4: "Gesamtstichprobe Straftäter"
void T_MSN_Werte_4_1();
void T_MSN_Werte_4_2();
void T_MSN_Werte_4_3();
void T_MSN_Werte_4_4();
void T_MSN_Werte_4_5();
void T_MSN_Werte_4_6();
void T_MSN_Werte_4_7();

// Group 5: "Gewaltstraftäter"
void T_MSN_Werte_5_1();
void T_MSN_Werte_5_2();
void T_MSN_Werte_5_3();
void T_MSN_Werte_5_4();
void T_MSN_Werte_5_5();
void T_MSN_Werte_5_6();
void T_MSN_Werte_5_7();

// Group 6: "Sexualstraftäter"
void T_MSN_Werte_6_1();
void T_MSN_Werte_6_2();
void T_MSN_Werte_6_3();
void T_MSN_Werte_6_4();
void T_MSN_Werte_6_5();
void T_MSN_Werte_6_6();
void T_MSN_Werte_6_7();

// Group 7: "Maßregel, Sicherungsverwahrung"
void T_MSN_Werte_7_1();
void T_MSN_Werte_7_2();
void T_MSN_Werte_7_3();
void T_MSN_Werte_7_4();
void T_MSN_Werte_7_5();
void T_MSN_Werte_7_6();
void T_MSN_Werte_7_7();

// Group 8: "Rückfallfreie Täter"
void T_MSN_Werte_8_1();
void T_MSN_Werte_8_2();
void T_MSN_Werte_8_3();
void T_MSN_Werte_8_4();
void T_MSN_Werte_8_5();
void T_MSN_Werte_8_6();
void T_MSN_Werte_8_7();

// Group 9: "Rückfalltäter"
void T_MSN_Werte_9_1();
void T_MSN_Werte_9_2();
void T_MSN_Werte_9_3();
void T_MSN_Werte_9_4();
void T_MSN_Werte_9_5();
void T_MSN_Werte_9_6();
void T_MSN_Werte_9_7();

// Installs T_Werte_laden as the catalogue initialiser's loader of the
// reference values.
void InstallReferenceValues();
