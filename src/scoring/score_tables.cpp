/*
 * Lays out one test's block of a score array as "$"-separated text lines and adds them to a
 * document in memory or on disk. The line builders hold all the layout; the appending forms move
 * their lines to the end of a vector or pass them to AppendLinesToFile, which joins old content
 * and new lines into one write. Test numbers may lie outside the array: both counts are then 0,
 * and the table builders rely on this, or on the value check, before they index a block.
 */
#include "scoring/score_tables.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"

namespace {

// Highest row and column read from a block. Counts from the catalogue are clamped to them, so a
// larger count cannot lead a loop past the block.
constexpr int kLastRow = 20;
constexpr int kLastColumn = 20;
constexpr int kDeficitShareColumn = 6;

bool IsTest(std::int32_t test) { return TTestScoreArray::InRange(test); }

// The situations and scales of a test as far as its block can hold them.
int SituationsOf(std::int32_t test) { return IsTest(test) ? std::clamp(TestSituationCounts[test], 0, kLastRow) : 0; }
// The result also bounds the rows of the matrix, which is read scale by scale. With 0 the loops
// that start at 1 do not run, so neither the codes nor the block of an unknown test is indexed.
int ScalesOf(std::int32_t test) { return IsTest(test) ? std::clamp(TestScaleCounts[test], 0, kLastColumn) : 0; }

std::string Padded(const std::string& text, std::int32_t width)
{
    std::string out;
    return PadLeftText(text, width, out);
}

std::string NumberText(double value, std::int32_t width)
{
    std::string out;
    return NumberToStrSpacePad(width, out, value);
}

// A scale cell: the value padded to the width, or as many dashes.
std::string ScaleCell(double value, std::int32_t width)
{
    // The empty mark is an ordinary number and would be printed as one, so it is tested before
    // formatting. The lower bound of 1 keeps a negative width from turning into a huge unsigned
    // length: widths 0 and -2 both give "-".
    if (IsMissing(value)) return std::string(static_cast<std::size_t>(std::max(width, 1)), '-');
    return NumberText(value, width);
}

// The header after its lead: " $ " and every scale code padded to the width.
std::string ScaleCodes(std::int32_t test, std::int32_t width)
{
    std::string line;
    // The width is a minimum: at width 3 "vp" becomes " $  vp", while "abcd" at width 2 stays
    // whole.
    for (int j = 1; j <= ScalesOf(test); ++j) line += " $ " + Padded(TestScaleCodes[test][j], width);
    return line;
}

} // namespace

bool TestScoreTableHasValues(std::int32_t test, const TTestScoreArray& table)
{
    // Has to come before table[test], which is not defined for such a number.
    if (!IsTest(test)) return false;
    const auto& block = table[test];
    const int situations = SituationsOf(test);
    const int scales = ScalesOf(test);
    for (int r = 0; r <= situations; ++r)
        for (int c = 0; c <= scales; ++c)
            if (!IsMissing(block[r][c])) return true;
    return false;
}

std::string BuildTestScoreHeader(std::int32_t test, std::int32_t width)
{
    return "    $ DEA" + ScaleCodes(test, width);
}

std::string BuildTestMatrixHeader(std::int32_t test, std::int32_t width)
{
    return "   " + ScaleCodes(test, width);
}

TDocumentLines TestScoreTableLines(std::int32_t test, const std::string& title, const TTestScoreArray& table,
                                   std::int32_t width)
{
    TDocumentLines lines;
    // Also the range guard for the indexing below, since a test outside the array never has
    // values.
    if (!TestScoreTableHasValues(test, table)) return lines;
    const auto& block = table[test];
    const int situations = SituationsOf(test);
    const int scales = ScalesOf(test);
    lines.emplace_back();
    lines.push_back(title);
    lines.push_back(BuildTestScoreHeader(test, width));
    for (int r = 0; r <= situations; ++r) {
        // "DIM" and a one-letter label between blanks are both three characters, so the first "$"
        // stands in the same place in each line.
        std::string line = r == 0 ? "DIM" : " " + TestSituationLetters[test][r] + " ";
        // The whole test's deficit share lies in the row after the situations.
        double share = MissingValueD;
        // A situation carries its share in column 0 of its own row. Row 0 takes it from row S+1:
        // with two situations that is block[3][6]. With 20 situations there is no row 21, so the
        // share stays missing and dashes are printed.
        if (r > 0) share = block[r][0];
        else if (situations + 1 <= kLastRow) share = block[situations + 1][kDeficitShareColumn];
        // The share ignores the table's width: three dashes when missing, otherwise the number at
        // width 1, so 2.5 becomes "$2,5".
        line += IsMissing(share) ? "$---" : "$" + NumberText(share, 1);
        for (int c = 1; c <= scales; ++c) line += "$" + ScaleCell(block[r][c], width);
        lines.push_back(std::move(line));
    }
    return lines;
}

TDocumentLines TestMatrixTableLines(std::int32_t test, const std::string& title, const TTestScoreArray& table,
                                    std::int32_t width)
{
    // No value check here: the three head lines are always written, and for a test outside the
    // array the loop below never reaches table[test].
    TDocumentLines lines{std::string(), title, BuildTestMatrixHeader(test, width)};
    const int scales = ScalesOf(test);
    for (int r = 1; r <= scales; ++r) {
        std::string line = " " + TestScaleCodes[test][r];
        for (int c = 1; c <= scales; ++c) line += " $ " + ScaleCell(table[test][r][c], width);
        lines.push_back(std::move(line));
    }
    return lines;
}

void AppendTestScoreTable(TDocumentLines& document, std::int32_t test, const std::string& title,
                          const TTestScoreArray& table, std::int32_t width)
{
    // A test without values yields no lines, and the insert then leaves the document as it was.
    TDocumentLines lines = TestScoreTableLines(test, title, table, width);
    document.insert(document.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

void AppendTestMatrixTable(TDocumentLines& document, std::int32_t test, const std::string& title,
                           const TTestScoreArray& table, std::int32_t width)
{
    TDocumentLines lines = TestMatrixTableLines(test, title, table, width);
    document.insert(document.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
}

void AppendFactCheckSummary(TDocumentLines& document, const TFactCheckStats& f)
{
    const auto n = [](std::int32_t value) { return std::to_string(value); };
    document.push_back("Fehlercheck: " + n(f.FactCheckedCount[0]) + " von " + n(f.FactCheckableCount[0]) +
                       " Fakten geprüft (Fakten zur Kriminalität: " + n(f.FactCheckedPercentCriminality) +
                       "%, sonstige Fakten:" + n(f.FactCheckedPercentOther) + "%)");
    // The closing empty line belongs to the three counts; with nothing checked the summary is the
    // single line above.
    if (f.FactCheckedCount[0] <= 0) return;
    document.push_back("- " + n(f.FactConsistentCount[0]) + " Fakten konsistent");
    document.push_back("- " + n(f.FactInconsistentCount[0]) + " Fakten inkonsistent");
    document.push_back("- " + n(f.FactWithoutEvidenceCount[0]) + " Fakten ohne Beleg");
    document.emplace_back();
}

std::string DocumentText(const TDocumentLines& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        // The last line gets its line end too, so a later append starts on a line of its own.
        text += "\r\n";
    }
    return text;
}

zv::WriteResult AppendLinesToFile(const std::filesystem::path& fileName, const TDocumentLines& lines)
{
    std::error_code ec;
    // The error_code form does not throw: a path whose state cannot be read, like a directory, is
    // reported as ENOENT.
    if (!std::filesystem::is_regular_file(fileName, ec))
        return zv::WriteResult{zv::WriteResult::Step::Write, ENOENT, fileName};
    // The document is written anew with the lines behind what it held, so
    // it must have been read whole: a read that fails writes nothing.
    errno = 0;
    std::optional<std::string> bytes = zv::ReadFileBytes(fileName);
    // errno was cleared before the read, so an older error cannot be reported here; EIO stands in
    // when the read set none.
    if (!bytes) return zv::WriteResult{zv::WriteResult::Step::Write, errno != 0 ? errno : EIO, fileName};
    *bytes += DocumentText(lines);
    return zv::WriteFileAtomically(fileName, *bytes);
}

zv::WriteResult AppendTestScoreTable(const std::filesystem::path& fileName, std::int32_t test,
                                     const std::string& title, const TTestScoreArray& table, std::int32_t width)
{
    TDocumentLines lines = TestScoreTableLines(test, title, table, width);
    // Success without looking at the file: even a missing file is no failure when there is nothing
    // to append.
    if (lines.empty()) return zv::WriteResult{};
    return AppendLinesToFile(fileName, lines);
}

zv::WriteResult AppendTestMatrixTable(const std::filesystem::path& fileName, std::int32_t test,
                                      const std::string& title, const TTestScoreArray& table, std::int32_t width)
{
    return AppendLinesToFile(fileName, TestMatrixTableLines(test, title, table, width));
}
