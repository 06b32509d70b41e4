/*
 * Turns a folder of *.ani files into a "$" table with one row per file and eight averages beneath
 * it, then saves it and shows it in the batch window. For each file the readers fill globals of
 * the current case; the sums are taken from these globals and the data row is formatted from them.
 * Reading, adding and formatting must therefore be finished for one file before the next is read.
 */
#include "lists/completeness_protocol.h"

#include <array>
#include <cmath>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_tools.h"
#include "lists/case_headers.h"
#include "lists/list_documents.h"

namespace {

// Indices into WorkingTopicCompleteness. All three have fixed columns near the start of the row:
// 21 is skipped in the topic loops so that it does not appear twice, while 28 and 29 lie beyond
// their end at 26.
constexpr int TopicVF = 21, TopicFC = 28, TopicFS = 29;

std::string Pad(std::int32_t width, std::int32_t value)
{
    std::string text;
    return NumberToStrZeroPad(width, text, value);
}

// Every value of one file the protocol takes, from one reading of it.  A
// file that cannot be read counts with nothing answered.
void ReadFileValues(const std::string& name)
{
    CaseTextFile file;
    if (!OpenCaseFile(name, file)) {
        ClearCurrentCaseData();
        NotACaseFileFlag = true;
        // The sums and the data row read these globals even after a failed open, so they are set
        // here; a number left from the previous file would be counted again.
        FillAll(WorkingTopicCompleteness, 0);
        WorkingClientCompleteness = 0;
        WorkingTestCompletionMeans();
        ScannedPlanRowCount = 0;
        ScannedProtocolCount = 0;
        return;
    }
    file.PrepareKeyIndex();
    ClearCurrentCaseData();   // the header reader clears only the header
    ReadCaseHeaderFromText(name, file);
    SplitCurrentSurname();
    ReadCompletenessFromText(file);
    // The readers share one text and its reading position, so it goes back to the start before the
    // next block is looked for.
    file.Rewind();
    ReadTestBlock(file, WorkingTestAnswers, LegacyTestKeys::AllReaders);
    WorkingTestCompletionMeans();
    file.Rewind();
    ReadPlanAndAppointmentCountsFromText(file);
}

// A count of 0 gives 0 instead of a division by zero. In the default rounding mode halves go to
// the even number: 100 / 3 gives 33, 5 / 2 gives 2.
std::int32_t Average(long sum, long count)
{
    return count == 0 ? 0 : static_cast<std::int32_t>(std::nearbyint(static_cast<double>(sum) / count));
}

// The order must match the averages array in WriteCompletenessProtocol, since both are walked with
// one index.
constexpr std::array<const char*, 8> AverageLabels = {
    "- Anamnese:         ", "- Tests:            ", "- Fallstatistiken:  ", "- Therapieverläufe: ",
    "- Fehlercheck:      ", "- Fremdbilder:      ", "- Terminprotokolle: ", "- Therapiepläne:    "};

} // namespace

std::string CompletenessHeaderRow()
{
    // The eleven titles before the first "$$" name the eleven cells of CompletenessDataRow in the
    // same order; a change to one list needs the same change in the other.
    std::string row = "Befragung $ Name, Vorname $ zuständig $ ZV $ Anam $ Tests $ TZ $ FS $ VF $ FC $ FB $$ ";
    for (int t = 1; t <= 26; ++t)
        if (t != TopicVF && !TopicCodes[t].empty()) row += " $ " + TopicCodes[t];
    row += " $$ ";
    for (int k = 1; k <= 20; ++k)
        if (!TestDisplayCodes[k].empty()) row += " $ " + TestDisplayCodes[k];
    return row;
}

std::string CompletenessDataRow(const std::string& fileName)
{
    // Zero padding keeps the columns equally wide: a value of 7 becomes "007" with width 3 and
    // "07" with width 2.
    const std::array<std::string, 11> cells = {
        fileName,
        CurrentSurname + ", " + CurrentFirstName,
        CurrentTherapist,
        Pad(2, ScannedProtocolCount),
        Pad(3, WorkingClientCompleteness),
        Pad(3, WorkingSelfRatingCompleteness),
        Pad(2, ScannedPlanRowCount),
        Pad(3, WorkingTopicCompleteness[TopicFS]),
        Pad(3, WorkingTopicCompleteness[TopicVF]),
        Pad(3, WorkingTopicCompleteness[TopicFC]),
        Pad(3, WorkingOtherRatingCompleteness),
    };
    std::string row;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (c > 0) row += " $ ";
        row += cells[c];
    }
    row += " $$ ";
    for (int t = 1; t <= 26; ++t)
        if (t != TopicVF && TopicItemCounts[t] > 0) row += " $ " + std::to_string(WorkingTopicCompleteness[t]);
    // The next cell brings its own " $ ", so splitting at "$" yields two empty cells here: "a $$
    // $ b" becomes a, empty, empty, b.
    row += " $$ ";
    // The same condition picks the test columns in the header row, so a test without a display
    // code is left out of both.
    for (int k = 1; k <= 20; ++k)
        if (!TestDisplayCodes[k].empty()) row += " $ " + std::to_string(WorkingTestCompletionPercent(k));
    return row;
}

void WriteCompletenessProtocol(std::int32_t n)
{
    // Nothing is written to the case folder: one snapshot serves the header
    // reader's running-number lookups.
    const TCaseListRun run;
    const auto files = FindCaseFiles("*.ani");
    // Leaves before anything is written, so a document from an earlier run stays in place.
    if (files.empty()) {
        zv::ShowMessage("Keine Zelvarion Befragungen im Verzeichnis!");
        VollstaendigkeitpruefenModel().Results.clear();
        ShowBatchToolState();
        return;
    }
    // Has to come before the document is begun, because CompletenessHeaderRow reads the
    // catalogue's codes.
    InitCatalogue();
    TListLines doc = {"ZELVARION Vollständigkeitsprüfung - Protokoll vom " + TodayText, "",
                      "Im Verzeichnis vorhandene Zelvarion-Befragungen: " + std::to_string(n), "",
                      CompletenessHeaderRow()};

    long read = 0, client = 0, self = 0, caseData = 0, factCheck = 0, other = 0, course = 0, later = 0,
         withProtocols = 0, withPlans = 0;
    const long found = static_cast<long>(files.size());
    for (const auto& path : files) {
        ++read;
        SetBatchProgress(static_cast<std::int32_t>(read), static_cast<std::int32_t>(found));
        const std::string name = path.filename().string();
        CurrentFileName = name;
        ReadFileValues(name);
        client += WorkingClientCompleteness;
        self += WorkingSelfRatingCompleteness;
        caseData += WorkingTopicCompleteness[TopicFS];
        factCheck += WorkingTopicCompleteness[TopicFC];
        other += WorkingOtherRatingCompleteness;
        // First interviews stay out of both sum and divisor. With one later interview at 80 among
        // three files the average is 80, not 27.
        if (CurrentInterviewNumberText != "0") {
            course += WorkingTopicCompleteness[TopicVF];
            ++later;
        }
        if (ScannedProtocolCount > 0) ++withProtocols;
        if (ScannedPlanRowCount > 0) ++withPlans;
        doc.push_back(CompletenessDataRow(name));
    }

    // The last two are shares of files, not means of percentages: one file with protocols out of
    // three gives 100 / 3, shown as 33.
    const std::array<std::int32_t, 8> averages = {
        Average(client, read),         Average(self, read),  Average(caseData, read),
        Average(course, later),        Average(factCheck, read), Average(other, read),
        Average(100 * withProtocols, read), Average(100 * withPlans, read)};
    doc.emplace_back();
    doc.push_back("Im Verzeichnis geprüfte Zelvarion-Befragungen: " + std::to_string(read));
    doc.emplace_back("Vollständigkeit:");
    for (std::size_t k = 0; k < averages.size(); ++k)
        doc.push_back(std::string(AverageLabels[k]) + std::to_string(averages[k]) + "%");

    // The controls count from 1, so index 3, the course average, goes to L_Erg_4.
    for (std::size_t k = 0; k < averages.size(); ++k)
        BatchControl("L_Erg_" + std::to_string(k + 1)).Text = std::to_string(averages[k]) + "%";
    const std::string name = ListDocumentName("ZV_Vollstaendigkeit");
    if (WriteListDocument("Statistiken", name, doc)) {
        SetBatchResults(ListDocumentText(doc));
        SetBatchInfo("Ergebnisse im Ordner \"Statistiken\" gespeichert:");
    } else {
        // WriteListDocument has already shown the message; the memo is emptied so that it does not
        // show a document that was not saved.
        VollstaendigkeitpruefenModel().Results.clear();
        SetBatchInfo("Das Protokoll konnte nicht gespeichert werden!");
    }
    BatchControl("Abbrechen").Text = "Beenden";
    ShowBatchToolState();
}
