/*
 * Drives the case-file parsers with one byte string, whose first line doubles as file name,
 * scrambled text and search prefix while the whole serves as file content. Parsed results are not
 * checked here. The global tables the readers fill are not reset here between inputs.
 */
#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casefile_fuzz_entry.h"

#include <filesystem>
#include <string>

#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/catalogue/test_catalogue.h"
#include "process_folder.h"

namespace {

void Prepare()
{
    // Later calls return at once, so the folder and catalogue are set up for the first input only.
    static bool done = false;
    if (done) return;
    done = true;
    // An empty case folder: the running-number search finds nothing.
    static const fuzztest::TProcessFolder empty("zv-fuzz-empty");
    CurrentFolder = empty.Path();
    InitCatalogue();
}

} // namespace

void ExerciseCaseFileReaders(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Without a newline find gives npos, so the name is the first 40 bytes; "ab\ncd" gives "ab".
    const std::string name = text.substr(0, std::min(text.find('\n'), std::size_t{40}));

    ParseCaseFileName(name);
    ParseClientNumberAndGender(name);
    (void)InterviewNumberTextFromCode(name);
    (void)UnscramblePersonalText(name);

    Befragung& record = Interviews[26];
    CaseTextFile file;
    file.OpenText(text);
    ReadInterviewFromText(name, file, record);

    // Opened afresh so the test block is sought in the whole text.
    file.OpenText(text);
    ReadTestBlock(file, WorkingTestAnswers, LegacyTestKeys::ImportReader);
    file.Rewind();
    (void)ReadProtocolEntries(file, ScannedAppointmentProtocols);
    (void)file.FindLineWithPrefixAt(name, static_cast<std::size_t>(size % 50));
}
