// The synopsis grid of an interview: every topic row condensed into facets
// with a value, a short German text, a missing and a verified mark and a
// completeness percentage.  Runs as the last step of every recompute.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct Befragung;

// Rebuilds the synopsis grid of the record in place (row 14, the
// Good-Lives-Model scales, is left alone).  Writes facet labels that depend
// on the record into `SynopsisLabels`; reports nothing and never fails.
void BuildCaseSummaryTexts(Befragung& record);

// Installs BuildCaseSummaryTexts as the last step of the recompute.
void InstallCaseSummaryTexts();

// The relapse hints the appointment protocols of one interview's period
// hold: the level 1..5 (0 none, 56789 no protocol in the period) and its
// text.
struct TRelapseHints {
    std::int32_t Level = 56789;
    std::string Text;
};
using TRelapseHintSource = std::function<TRelapseHints(std::int32_t interviewIndex)>;

// Where the relapse-hint facet takes the protocol hints from; empty means
// no protocol hints (every period without protocols).
TRelapseHintSource& RelapseHintSource();
