// The longitudinal view of the synopsis: a fixed selection of anamnesis and
// course items (the criteria, flagged in SynopsisItem) down the rows and
// every interview of the open client across the columns.
#pragma once

#include <cstdint>
#include <string>

struct Befragung;
struct TGridModel;

// Builds the view for the open client (ClientFilePrefix, InterviewCount) and
// sets SynopsisViewName and SynopsisCompletenessPercent.  Interviews that
// are not in their slot are read from their files, each file once.
// Afterwards the current-case header and the working tables are those of
// `open` again.
void FillLongitudinalView(const Befragung& open, TGridModel& grid);

// Column c of the criterion rows from the working tables; the number of
// criterion cells that count as filled.  The column's interview is the one
// whose header was read last (CurrentTherapyForm).
std::int32_t FormatSynopsisFacet(TGridModel& grid, std::int32_t c);

// The header of column k + 1 for interview k whose header was just read:
// "Erstbefragung: ", k + ". Zwischenbilanz: ", "Beendigung: " or the
// running follow-up number + ". Katamnese: ", then therapy form, setting
// and place code, " vom " and the interview date.
std::string LongitudinalColumnHeader(std::int32_t k, std::int32_t followUpNumber);

// The flagged items of interview `slot` into the working tables: copied from
// the slot when it is loaded, otherwise read from one opening of the file
// (the header first, as ReadCaseHeader reads it).  The working values equal
// those of ReadCaseHeader followed by LoadFlaggedItemsOfInterview.  False
// when the file cannot be read.
bool LoadSynopsisItemsOfInterview(const std::string& fileName, std::int32_t slot);
