// The risk load of a whole case, read straight from its files without
// loading the case: the 15 indicators of the risk-load index for the
// client's view (SB) and the therapist's view (FB), indicators 1 to 9 (the
// offence history) from the first interview and 10 to 15 (the course since)
// from the latest one with the first interview as the fallback, and the
// class of each side against the case's reference cell.
#pragma once

#include <string>

// Fills RiskLoadSB and RiskLoadFB (evaluation_tables.h) for the case whose
// files begin with `caseKey`, the client number of 3 or 4 digits followed
// by the sex letter ("0123m").  Files are sought in CurrentFolder.
//
// Uses InterviewCount (the caller has scanned the client's interviews) for
// the latest interview, and the header globals CurrentDelict,
// CurrentClientSex, CurrentSetting and CurrentInterviewNumberText (of the
// file the caller has just read) for the reference cell.  Overwrites the
// working answers, fact-check data and values of the items it reads.
//
// Any other key finds no file: both classes are 56789 and every indicator
// 0.  Without a first-interview file indicators 1 to 9 stay 0 and the
// latest interview alone decides the others; without a file of the latest
// interview its indicators are missing unless the first interview gives
// them.  Shows no message.
void ComputeCaseRiskLoad(const std::string& caseKey);

// True for a key of the shape ComputeCaseRiskLoad accepts.
bool IsCaseRiskLoadKey(const std::string& caseKey);
