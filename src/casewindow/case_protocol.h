// The case protocol: a plain-text document in "Auswertungen" that lists
// everything known about the open interview (master data, completeness and
// fact check, test results with their interpretation hints, the anamnesis
// per topic, the prognosis scales, the sexual orientation table, the
// therapy plan, every answered item and the full test tables).
//
// The document is built as lines in memory, section by section, and written
// once as a whole, so a failed write leaves the previous protocol in place.
#pragma once

#include <cstdint>
#include <string>

#include "scoring/score_tables.h"

struct Befragung;
struct TNormRecord;

// --- the writing conventions shared by the sections --------------------------------

namespace protocol {
// The separator line: 61 minus signs.
const std::string& SeparatorLine();
// The number helpers below give "k.A." for a missing value (56789).
// A whole number.
std::string Whole(std::int32_t value);
// The shortest general form with the decimal comma.
std::string Short(double value);
// The short form with blanks in front up to 3 characters.
std::string Padded(double value);
// At most n decimals with a decimal point (no zero before it below 1).
std::string Decimals(double value, std::int32_t n);
// The unit that follows a value, none after a missing one ("k.A." alone).
std::string Unit(double value, const char* unit);
// The text with blanks appended up to the width (in bytes); never cut.
std::string Label(const std::string& text, std::int32_t width);
// The word of a trend class -5..5 (a fraction cut toward zero); empty for
// a missing or any other class.
std::string TrendText(double trendClass);
// A later interview than the first one.
bool IsFollowUp(const Befragung& record);
inline bool Present(std::int32_t value) { return value != MissingValue; }
inline bool Present(double value) { return value != MissingValueD; }
} // namespace protocol

// --- what the protocol reaches of the scoring engine --------------------------------

struct TCaseProtocolHooks {
    // The T-values of the record against its comparison group and reference
    // time point, in a record the scoring engine keeps until its next call;
    // filled by the app.  Empty: no T-value counts as present.
    const TNormRecord* (*ComputeTValues)(const Befragung& record) = nullptr;
};
TCaseProtocolHooks& CaseProtocolServices();

// --- the document ------------------------------------------------------------------------

// "ZV_" + the first 9 characters of the case file name for a client number of
// 4 digits, else the first 8, + "_Protokoll.doc".
std::string CaseProtocolName(const std::string& fileName, const Befragung& record);

// The sections, each appended to the lines of the document.
void AppendProtocolHeader(TDocumentLines& doc, const Befragung& record);
void AppendTestSummary(TDocumentLines& doc, const Befragung& record);
void AppendAnamnesisSummary(TDocumentLines& doc, const Befragung& record);
void AppendTherapyPlanAndTopics(TDocumentLines& doc, const Befragung& record);
void AppendTestTablesAndPrognosis(TDocumentLines& doc, const Befragung& record);

// The whole document of the record as it stands (nothing recomputed).
TDocumentLines CaseProtocolLines(const Befragung& record);

// Recomputes the record (and, for a later interview, compares the client's
// interviews with the first one), writes the document into "Auswertungen" of
// the start folder and shows where it went.  A failed write shows the
// failure with the path, keeps the previous document and returns false.
bool WriteCaseProtocol(const std::string& fileName, Befragung& record);

// The case window's command "Protokoll" on the open interview.
void RunCaseProtocolCommand();
// Installs that command into the case window.
void InstallCaseProtocolCommand();
