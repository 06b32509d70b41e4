// ClearAllCaseData for passes over many case files that know which
// interview slots they filled since the last clearing: the slots left out of
// `slots` (bit k for slot k = 0..26) must be clear already, and everything
// else is cleared as ClearAllCaseData clears it.  A slot holds several MiB,
// so a pass that reloads for every client saves sweeping the untouched ones.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t AllInterviewSlots = (std::uint32_t{1} << 27) - 1;

void ClearCaseDataOfSlots(std::uint32_t slots);
