#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casefile_fuzz_entry.h"

#include <filesystem>
#include <string>

#include <unistd.h>

#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/catalogue/test_catalogue.h"

namespace {

// An empty case folder of this process alone, so that nothing another
// process left in the temporary folder can reach the readers: the
// running-number search finds nothing. It is removed when the run ends.
class EmptyCaseFolder {
public:
    EmptyCaseFolder()
    {
        const auto base = std::filesystem::temp_directory_path();
        for (int n = 0;; ++n) {
            folder = base / ("zv-fuzz-empty-" + std::to_string(::getpid()) + "-" + std::to_string(n));
            std::error_code ec;
            if (std::filesystem::create_directory(folder, ec)) break;
        }
    }
    ~EmptyCaseFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    EmptyCaseFolder(const EmptyCaseFolder&) = delete;
    EmptyCaseFolder& operator=(const EmptyCaseFolder&) = delete;

    std::filesystem::path folder;
};

void Prepare()
{
    static bool done = false;
    if (done) return;
    done = true;
    static const EmptyCaseFolder empty;
    CurrentFolder = empty.folder;
    InitCatalogue();
}

} // namespace

void ExerciseCaseFileReaders(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = text.substr(0, std::min(text.find('\n'), std::size_t{40}));

    ParseCaseFileName(name);
    ParseClientNumberAndGender(name);
    (void)InterviewNumberTextFromCode(name);
    (void)UnscramblePersonalText(name);

    Befragung& record = Interviews[26];
    CaseTextFile file;
    file.OpenText(text);
    ReadInterviewFromText(name, file, record);

    file.OpenText(text);
    ReadTestBlock(file, WorkingTestAnswers, LegacyTestKeys::ImportReader);
    file.Rewind();
    (void)ReadProtocolEntries(file, ScannedAppointmentProtocols);
    (void)file.FindLineWithPrefixAt(name, static_cast<std::size_t>(size % 50));
}
