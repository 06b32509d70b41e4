// The check that the program's wiring is complete.  The subsystems reach
// each other through hook slots that the program fills at start-up; a slot
// left empty is skipped in silence, so a forgotten line of wiring would only
// show as a missing step (a case file written with cleared scores, a menu
// command that does nothing).  The checked build runs the check once the
// forms exist and stops on the first gap.
#pragma once

#include <string>
#include <vector>

// The names of the slots the program needs that are empty, in the order of
// the hook tables ("ScoringServices().EvaluateAnamnesisItems", ...), then
// the ids of the window registry without a window ("Windows().TestRun");
// empty when the wiring is complete.
std::vector<std::string> MissingWiring();

// Names every empty slot of MissingWiring on the standard error stream and
// aborts; returns when the wiring is complete.
void VerifyWiring();
