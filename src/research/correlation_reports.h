// The documents of the correlation run: one per reference criterion in the
// folder "Statistiken", a header and then one section per reference
// variable, with Pearson's r (K, from StatDerived), its level (S, from
// StatScratch) and the count (N, from StatCounts) of every variable of the
// statistics record per comparison group and reference time point 1 to 7.
//
// The document is built in memory section by section and written whole at
// the end (TCorrelationDocument::Save).  The rows follow 29 families of
// variables; "Beginn", "Ende", "Katam" and "Kurzform" of the window filter
// them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "research/stat_variables.h"

// The criteria by their texts, in the order of their boxes Krit_1, 2, 3, 5, 6.
inline constexpr const char* CorrelationCriteria[] = {"Anam RDQ SB", "Anam RDQ FB", "Test RDQ", "Prognose SB",
                                                      "Prognose FB"};

// "ZV_Korrelationen_" + criterion + ".doc", or + "_Archiv.doc".
std::string CorrelationDocumentName(const std::string& criterion);

// One row of a section before its time point: the family (1..29), the
// label and the variable.
struct TCorrelationRow {
    int Family = 0;
    std::string Label;
    TStatVariable Variable;
};
// Every row of a section in writing order, after the filters that depend on
// the variable alone (tests with one situation, synopsis row 15).
std::vector<TCorrelationRow> CorrelationRows();

// The place of a cell among a section's cells: its row (index into
// CorrelationRows()), time point p (1..7) and group (index among the named
// groups, of `groups`); the cell holds N, K and S one after the other.
inline std::size_t SectionCellIndex(std::size_t row, int p, std::size_t group, std::size_t groups)
{
    return ((row * 7 + static_cast<std::size_t>(p - 1)) * groups + group) * 3;
}

class TCorrelationDocument {
public:
    // The header of the criterion's document.
    explicit TCorrelationDocument(std::string criterion);

    // One section from the finished tables: the heading with the reference
    // variable's label, the table header and the rows.
    void AppendSection(const std::string& referenceLabel);
    // The same from the cells as SectionCellIndex places them (K and S are
    // read only where N is above 9).
    void AppendSection(const std::string& referenceLabel, const std::vector<double>& cells);
    // How many sections the document will hold (room is made for them).
    void ExpectSections(int count) { expectedSections = count; }

    // Writes the document (a failure: the message shown, false).
    bool Save() const;
    const std::string& Text() const { return text; }

private:
    std::string criterion;
    std::string text;
    std::vector<TCorrelationRow> rows;
    std::vector<int> groups;          // the named comparison groups
    bool beginning, ending, followUp, shortForm;
    std::vector<double> cellValues;   // a section's cells gathered from the tables
    int sections = 0;
    int expectedSections = 0;

    bool Passes(int family, int timePoint) const;
};
