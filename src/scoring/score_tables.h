// The score tables of one test in "$"-separated text documents: a
// situation-by-scale table of a score array and a scale-by-scale matrix.
//
// A block of a TTestScoreArray holds, for a test with S situations and K
// scales, the whole test in row 0 and the situations in rows 1..S, the whole
// row in column 0 and the scales in columns 1..K; row S+1, column 6 holds the
// deficit share of the whole test (DEA).  Cells holding 56789.0 are empty.
// Any score, difference or T-value array of tests has this shape.
//
// Every table is built as lines without line ends.  The appending forms add
// them to a document held in memory or to a document file, which the caller
// writes or has written before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "casedata/model/types.h"
#include "platform/atomic_file.h"

struct TFactCheckStats;

using TDocumentLines = std::vector<std::string>;

// True when a cell of rows 0..S and columns 0..K of the test's block is not
// empty; row S+1 and the cells beyond are not looked at.
bool TestScoreTableHasValues(std::int32_t test, const TTestScoreArray& table);

// "    $ DEA", then " $ " and each scale code padded in front to the width.
std::string BuildTestScoreHeader(std::int32_t test, std::int32_t width);
// Three blanks, then " $ " and each scale code padded in front to the width.
std::string BuildTestMatrixHeader(std::int32_t test, std::int32_t width);

// The lines of the situation-by-scale table: an empty line, the title, the
// header and one line per row 0..S.  No lines at all when the test's block
// holds no value (TestScoreTableHasValues).
TDocumentLines TestScoreTableLines(std::int32_t test, const std::string& title, const TTestScoreArray& table,
                                   std::int32_t width);
// The lines of the scale-by-scale matrix: an empty line, the title, the
// header and one line per scale 1..K, written also when every cell is empty.
TDocumentLines TestMatrixTableLines(std::int32_t test, const std::string& title, const TTestScoreArray& table,
                                    std::int32_t width);

// The tables appended to a document held in memory.
void AppendTestScoreTable(TDocumentLines& document, std::int32_t test, const std::string& title,
                          const TTestScoreArray& table, std::int32_t width);
void AppendTestMatrixTable(TDocumentLines& document, std::int32_t test, const std::string& title,
                           const TTestScoreArray& table, std::int32_t width);

// The tables appended to an existing document file, each line ended by CR LF.
// The file is replaced as a whole (the previous content and the new lines),
// so a failed write leaves it as it was; a missing file is a failure too.
// AppendTestScoreTable does not touch the file when the test has no value.
// No message is shown: the caller reports a failure.
zv::WriteResult AppendTestScoreTable(const std::filesystem::path& fileName, std::int32_t test,
                                     const std::string& title, const TTestScoreArray& table, std::int32_t width);
zv::WriteResult AppendTestMatrixTable(const std::filesystem::path& fileName, std::int32_t test,
                                      const std::string& title, const TTestScoreArray& table, std::int32_t width);

// The fact-check summary of the documents of an interview: "Fehlercheck: "
// with the checked and checkable facts of the whole anamnesis and the two
// percents, then, when any fact was checked, the consistent, inconsistent
// and unproven counts and an empty line.
void AppendFactCheckSummary(TDocumentLines& document, const TFactCheckStats& stats);

// Lines joined into the bytes of a document: each line followed by CR LF.
std::string DocumentText(const TDocumentLines& lines);
// The lines appended to an existing file, which is replaced as a whole.
zv::WriteResult AppendLinesToFile(const std::filesystem::path& fileName, const TDocumentLines& lines);
