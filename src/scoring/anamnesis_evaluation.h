// Evaluation of the anamnesis items: every answer becomes a value with up to
// eight further components (supplements and derived sub-variables), once from
// the client's self-report (SB) and once after the therapist's fact check
// (FB); each component is classed as resource (1), neutral (0) or deficit
// (-1) against the catalogue's scoring keys, and every topic and the whole
// anamnesis get a resource-deficit quotient (RDQ, 0..200, 100 balanced).
//
// One engine serves an interview record and the working tables of the
// current case; the few points in which the working evaluations differ are
// switches of the engine (anamnesis_engine.h), not separate code.
#pragma once

#include <cstdint>

struct Befragung;

// Rewrites the record's item values, the three class tables with their
// tallies and quotients, the case descriptors (topic 0), CaseConferences and,
// for a first interview, the therapy-plan numbers.  Re-initialises the
// catalogue on the way.  A non-numeric answer shows one message per item.
// The Good-Lives-Model scales that the prognosis keeps in the values of W31
// stay as they stand, so a record evaluated in full stays as it is.
void EvaluateAnamnesisItems(Befragung& record);

// The hint of the help sought (Y06) and its keys weigh the count of the
// record's psychological problems, which rests on its test scores and its
// prognosis and so is known only after the evaluation.  Where the count
// calls for treatment it is stored as the record's synopsis value, Y06 gets
// its hint and, where that changes the keys of Y01..Y06, the items of the
// help sought are classed again with the tallies, as an evaluation with the
// count known from the start classes them; true then, and the prognosis,
// which reads the classes, is to be derived again.  The count rests on no
// class it changes.
bool EvaluateItemsWithProblemCount(Befragung& record);

// The answers, supplements and fact values that the evaluation of the
// record fills from other answers and the case data (the follow-up answers,
// the consistent facts, the victim-age supplements, T01 and T02 of a
// termination), filled as the evaluation fills them; nothing is computed.
void CompleteDerivedAnswers(Befragung& record);

// The same on the current case's working tables (the batch completion of the
// fact check uses it); the plan numbers come from the scanned plan.
void EvaluateWorkingAnamnesis();

// Values and classes of one item (topic 1..30, item 1..60) of the working
// tables, with the scoring keys as they stand; no tallies.  Other arguments
// are ignored.
void EvaluateWorkingItem(std::int32_t topic, std::int32_t item);

// Values and classes of every item of the working tables, with the keys
// adapted to the case; no tallies.
void EvaluateAllWorkingItems();

// Installs the anamnesis evaluation, the single-item evaluation and the
// attendance count into the recompute pipeline of the case data.
void InstallAnamnesisEvaluation();
