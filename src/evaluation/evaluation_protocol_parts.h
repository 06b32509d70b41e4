// The pieces of the evaluation protocol shared by its source files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "evaluation/evaluation_model.h"

namespace protocol {

using Lines = std::vector<std::string>;

// The three column switches and the sources every section reads.
struct Context {
    const Befragung& r;
    TEvalOptions o;
    bool tValues = false;   // T-value columns
    bool trend = false;     // trend columns
    bool diff = false;      // difference columns
    const TNormRecord& tv;  // the T-values of the document
    const TNormRecord* n;   // the reference counts, null without T-value columns
    const TNormRecord& own; // the interview's own T-values
    Lines& out;
    const TEvaluationWindow* window = nullptr;

    void Add(std::string line) { out.push_back(std::move(line)); }
    // The ticked difference boxes in the order CB_Diff, CB_Diff_last, CB_Diff_SBFB.
    std::vector<int> TickedBoxes() const;
    // The box whose label wins where one label is chosen: the last ticked one
    // (0 Base, 1 Last, 2 SB-FB), -1 for none.
    int LastBox() const;
    // Header labels, one per ticked box, from the three texts given.
    std::string BoxLabels(const char* base, const char* last, const char* sbfb) const;
    // The reference count of a T-value cell (0 without counts).
    double N(const TTestScoreArray TNormRecord::*field, std::int32_t t, std::int32_t row, std::int32_t col) const;
};

inline constexpr const char* Separator = "-------------------------------------------------------------";

// The number helpers give "k.A." for a missing value (56789).
std::string Nsp(std::int32_t width, double value);
std::string Fn(std::int32_t decimals, double value);
std::string PadRight(const std::string& text, std::int32_t width);
std::string Int(std::int32_t v);
// The whole number with its unit ("80%", "3 Fakten"), or "k.A." alone.
std::string IntUnit(std::int32_t v, const char* unit);
// The trend word of a stored trend class; only the classes -5..5 have one.
std::string TrendWord(double trendClass);
// The shortest decimal text of a count.
std::string CountText(double n);
bool TestHasResults(const Befragung& r, std::int32_t t);
// Some test scored in the standard way has a severity share.
bool AnySeverityShare(const Befragung& r);
bool HasSeverityShare(const Befragung& r, std::int32_t t);

void WriteHints(Context& c);
void WriteClosingSections(Context& c);

} // namespace protocol
