// The table of gender identity, sexual orientation and sexual preferences
// of an interview: five sources of evidence (anamnesis, fact check, the
// self- and other-rating of social sexual behaviour, the sexual inventory)
// by eighteen categories; a cell is 1 (the source points to the category),
// 0 (it does not) or 56789 (it says nothing).
#pragma once

struct Befragung;

// Fills the record's SexualPreferenceTable from its answers, fact check,
// tests 4 and 12 and, with the offender option, the items of topic MSI.
void FillSexualPreferenceTable(Befragung& record);

// True when any cell of the record's table holds a value.
bool HasSexualPreferenceData(const Befragung& record);
