// The column groups of the export: which data box adds which columns, how
// they are named and which value of an interview record fills each.  The
// row table, the column table and the DORAK extra criteria share the
// values; each lays its columns down once per run, so that every line of a
// run has the columns of its header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Befragung;

// The data boxes of "Exportdaten" as the run reads them at its start.
struct TExportData {
    bool TestRdq = false;          // CB_RDQ_Tests
    bool SituationLoad = false;    // CB_SBW
    bool Dimensions = false;       // CB_DIM
    bool StrengthsWeaknesses = false;  // CB_SSW
    bool AnamnesisRdqSB = false;   // CB_RDQ_Anam_SB
    bool AnamnesisRdqFB = false;   // CB_RDQ_Anam_FB
    bool ItemValues = false;       // CB_Item
    bool ItemClasses = false;      // CB_Item_RD
    bool Synopsis = false;         // CB_SYN
    bool PrognosisSB = false;      // CB_Risiko_SB
    bool PrognosisFB = false;      // CB_Risiko_FB
    bool IndicatorsSB = false;     // CB_Risikoitems_SB
    bool IndicatorsFB = false;     // CB_Risikoitems_FB
    bool Any() const;
};

// Where a value comes from; A to D index it as the source says.
enum class TExportSource : std::uint8_t {
    TestScore,       // TestScores[A][B][C][D]
    TopicRdqSB,      // ItemClassesSB[B][0][3] while TopicCompleteness[B] reaches the minimum
    TopicRdqFB,      // ItemClassesFB[B][0][3] while TopicFactCheckedPercent[B] does
    ItemValueSB,     // ItemValuesSB[B][C][D]
    ItemClassSB,     // ItemClassesSB[B][C][D]
    ItemValueFB,     // ItemValuesFB[B][C][D]
    ItemClassFacts,  // ItemClassesFacts[B][C][D]
    Synopsis,        // SynopsisValues[C][D]
    ShareSB,         // prognosis scale B, self report, while its completeness reaches the minimum
    ClassSB,
    ShareFB,         // therapist view, while enough indicators were rated
    ClassFB,
    IndicatorSB,     // indicator C of prognosis scale B
    IndicatorFB,
    Relapse,         // RelapseCriteria[B]
};

// How the tables write a value: a real with a decimal comma, an integer,
// or an indicator (an integer whose missing value is one blank).
enum class TExportFormat : std::uint8_t { Real, Integer, Indicator };

struct TExportColumn {
    TExportSource Source = TExportSource::TestScore;
    TExportFormat Format = TExportFormat::Real;
    std::int16_t A = 0, B = 0, C = 0, D = 0;
    std::string RowName;      // the name in the row table (and the DORAK label)
    std::string ColumnBase;   // the name in the column table before "_" and the interview number
};

TExportColumn MakeExportColumn(TExportSource source, TExportFormat format, int a, int b, int c, int d,
                               std::string rowName, std::string columnBase = {});

// The value of the column in the record; nothing where it is missing or its
// condition fails.
std::optional<double> ExportValue(const TExportColumn& column, const Befragung& record);

// The value as the CSV tables write it: the real through FormatRealWithComma,
// the integer in decimal digits; a missing value is the empty field, a
// missing indicator one blank.
void AppendCsvValue(std::string& out, const TExportColumn& column, const Befragung& record);

// The relapse block: the nine relapse criteria (written as reals).
std::vector<TExportColumn> RelapseColumns();
// Groups 3 to 14 for the ticked boxes, in their order, from the catalogue as
// it stands and the topic choice (ExportTopicChoice).
std::vector<TExportColumn> ExportColumnGroups(const TExportData& data);

// The item columns of one topic (group 9): the item's own pair, the pairs
// of its components, and the "F_" twins of items that can be fact-checked,
// for the items 1 .. lastItem.  Values, classes or both as ticked.
void AppendItemColumns(std::vector<TExportColumn>& columns, const TExportData& data, std::int32_t topic,
                       std::int32_t lastItem);
