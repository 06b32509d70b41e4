// Fact-check statistics: per topic and in total, the items open to the
// therapist's fact check, how many were checked and how they were rated,
// and the share checked overall, in the criminality topics 8..12 and in the
// other topics.
#pragma once

#include <string>

struct Befragung;

// Captions of the therapist-view chooser that the record statistics set
// ("Fehlercheck insgesamt (n%)", "Fehlercheck Kriminalität (n%)"); the form
// shows them.
inline std::string FactCheckAllCaption;
inline std::string FactCheckCriminalityCaption;

// Runs InitCatalogue, then fills record.FactCheckStats and the two captions.
void ComputeFactCheckStats(Befragung& record);
// Runs InitCatalogue, then fills the WorkingFact* globals from the working
// tables.
void ComputeFactCheckStatsWorking();
