// The synopsis grid of an interview: every topic row condensed into facets
// with a value, a short German text, a missing and a verified mark and a
// completeness percentage.  Runs as the last step of every recompute.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "casedata/model/bounded.h"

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

// What the appointment protocols of one interview's period give the
// therapy-course rows: the protocol counts per contact kind ([0] all), the
// acute-mode summary ([0] the protocols it counted), the impression pair
// shares in percent (positive pole first), the life-event summary ([0] the
// protocols it counted) with the other event's text, and the bounds of the
// period as decimal years.  Every figure starts missing (56789).
struct TProtocolFigures {
    TProtocolFigures();
    Bounded<std::int32_t, 0, 5> CountsInPeriod{};
    Bounded<double, 0, 17> AcuteValues{};
    Bounded<double, 1, 44> PairShares{};
    Bounded<double, 0, 23> LifeEvents{};
    std::string OtherEventText;
    double PeriodStart = 56789.0;
    double PeriodEnd = 56789.0;
};
using TProtocolFigureSource = std::function<void(std::int32_t interviewIndex, TProtocolFigures& figures)>;

// Where the therapy-course rows take the protocol figures of the open
// interview from; empty means no protocol in any period.
TProtocolFigureSource& ProtocolFigureSource();
