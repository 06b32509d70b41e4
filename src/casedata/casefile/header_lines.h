// The two header lines of a case file, in their plain form:
//   "$Anamnese$" + file name + "$" + surname + ", " + first name + "$" +
//   birth date + "$" + interview date + "$"
//   "Alter: " + age text
#pragma once

struct Befragung;

// Builds CurrentHeaderLines from the current case; both names empty become
// "XX" and "YY" in the current case itself.  The comma is written only with
// a first name.
void BuildCaseHeaderLines();
// The same for a record, always with the comma.
void BuildRecordHeaderLines(Befragung& record);
