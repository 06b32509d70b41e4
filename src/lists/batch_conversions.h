// The developer conversions of the case files of the working folder,
// behind the main menu's "Konvertierungen": confirming open fact checks
// ("FC ergänzen"), recovering the questionnaires KV-Kind and KV-TAT from
// older copies in the sub-folder "alt", and completing old cases with a
// termination interview.  Each plans every change first and applies it
// only after the check and the "Start!" question (lists/batch_changes.h).
#pragma once

#include <cstdint>
#include <string>

#include "lists/batch_changes.h"

// The set-up (the window shown without waiting) and the run.
void RunAddFactCheck();
void RunTransferKvQuestionnaires();
void RunGeneralConversion();

// The runs (n: the file count of the set-up).
void AddFactCheckToCaseFiles(std::int32_t n);
void TransferKvQuestionnairesToCaseFiles(std::int32_t n);
void ConvertTerminations(std::int32_t n);

// The plans of the three runs over the folder as it is (for the runs, the
// tests and the benchmark).  progress(done, total) after every file or
// interview read.
using TPlanProgress = void (*)(std::int32_t, std::int32_t);
void PlanAddFactCheck(TBatchPlan& plan, TPlanProgress progress = nullptr);
void PlanKvTransfer(TBatchPlan& plan, TPlanProgress progress = nullptr);
void PlanTerminations(TBatchPlan& plan, TPlanProgress progress = nullptr);

// The site table of the birth places: the number 1..5 of the birth-place
// name for a place code of the first interview, 0 for other codes.
std::int32_t SiteBirthPlaceNumber(const std::string& placeCode);
// The number p of Places[p] that gives the address for a place code, 0 for
// other codes.
std::int32_t AddressPlaceNumber(const std::string& placeCode);
