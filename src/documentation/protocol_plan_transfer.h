// Taking the themes and interventions of a protocol entry into the therapy
// plan of the open case (in memory; the plan panel saves the plan).
#pragma once

#include <cstdint>

// Themes 1..3 of entry n that the plan does not hold yet (compared exactly)
// become new plan rows dated today, with weight and progress "50" and the
// intervention beside the theme.  A theme already in the plan is reported
// once per equal row; a theme that would be row 201 is refused with a
// message.  The closing confirmation appears only when every theme found
// its row.  After each theme the plan panel reloads its grids.
void TransferEntryToTherapyPlan(std::int32_t n);
