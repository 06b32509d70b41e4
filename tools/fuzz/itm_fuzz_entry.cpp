/*
 * Takes one byte string through the DORAK readers in turn, from line splitting to questionnaires,
 * with each conversion following the reader that fills its input. The open case is cleared for
 * every input, the catalogue set up only once.
 */
#include "itm_fuzz_entry.h"

#include <string_view>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "exchange/dorak_conversions.h"
#include "exchange/dorak_itm.h"

void ExerciseItmReader(const std::uint8_t* data, std::size_t size)
{
    static const bool prepared = [] {
        InitCatalogue();
        return true;
    }();
    (void)prepared;
    ClearCurrentCaseData();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a NUL, split is npos and the whole input is the itm file.
    const std::size_t split = input.find('\0');
    std::vector<std::string> lines = SplitItmLines(input.substr(0, split));
    if (split != std::string_view::npos) {
        lines.emplace_back();
        lines.emplace_back();
        for (std::string& line : SplitItmLines(input.substr(split + 1))) lines.push_back(std::move(line));
    }

    const TItmHeader header = ReadItmHeader(lines);
    (void)header;
    const std::int32_t test = RecogniseItmTest(ItmRecognitionFigures(lines));
    // Tests 12 to 14 are read whatever was recognised; 0 is skipped.
    for (const std::int32_t t : {test, std::int32_t{12}, std::int32_t{13}, std::int32_t{14}})
        if (t != 0) ReadItmAnswers(lines, t, WorkingTestAnswers);

    TDorakExtras extras{};
    ReadItmExtras(lines, extras);
    ConvertStaxiFromItm(extras);
    ConvertFamilyTestFromItm(extras);
    TDorakPersonal personal{};
    ReadItmPersonal(lines, personal);
    // The parity of the size picks the flag: 10 bytes pass true, 11 false.
    ApplyPersonalDataFromItm(personal, size % 2 == 0);
    (void)ReadItmQuestionnaires(lines);
}
