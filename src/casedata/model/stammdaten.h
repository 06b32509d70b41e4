// The data module: every table the whole system shares, gathered from one
// header per concern.  Code includes the concern headers it uses:
//   interview_slots.h     the interview records and the slot bookkeeping
//   open_case.h           the current case's header, working answers, statistics
//   evaluation_tables.h   the working evaluation values and classes
//   case_tables.h         therapy plan, appointment protocols, report counters
//   run_state.h           form selection and modes, folders, rights, screen
//   options_data.h        the values of the options file
// (the table types are in types.h).
//
// The system keeps its state in fixed global tables that procedures address
// by index (interview slot, topic, item, test).  Nothing is allocated per
// case: clearing resets fields to their cleared values.  Large blocks are
// allocated once on the heap at start-up and reached through references, so
// a table never lives on the stack and is never copied by accident.
//
// Index ranges are part of the types (Bounded<T, Lo, Hi>): topics 1..30 (0 =
// the whole anamnesis or a summary), items 1..60 (0 = a topic's summary row),
// supplements 1..8, value components 0..8, tests, situations, scales and test
// items 1..20, prognosis scales 1..11, interview slots 0..26.
#pragma once

#include "casedata/model/case_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casedata/model/types.h"
