/*
 * Splits a case file name into the current-case globals and converts interview numbers to and from
 * their one-character codes. ParseCaseFileName cuts out the lowercased base name, lets
 * ParseClientNumberAndGender find the client number by the position of the sex letter, and then
 * takes four one-character codes from fixed places. The number's length decides where those places
 * are, so that step has to come first. A failed check shows a message and turns the result false,
 * but parsing goes on.
 */
#include "casedata/casefile/casefile_names.h"

#include <utility>

#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "platform/ui_services.h"

namespace {

bool IsSexLetter(char c)
{
    const char l = LowerAscii(c);
    return l == 'm' || l == 'w' || l == 'd';
}

// Position (0-based) of the first ".ani" compared without regard to case,
// or npos.
std::size_t FindExtension(const std::string& path)
{
    // Writing the bound as i + 4 <= size() keeps path[i + 3] inside the text; size() - 4 would
    // wrap around for paths shorter than four characters.
    for (std::size_t i = 0; i + 4 <= path.size(); ++i) {
        if (path[i] == '.' && LowerAscii(path[i + 1]) == 'a' && LowerAscii(path[i + 2]) == 'n' &&
            LowerAscii(path[i + 3]) == 'i')
            return i;
    }
    return std::string::npos;
}

} // namespace

void ParseClientNumberAndGender(const std::string& name)
{
    CurrentClientNumber.clear();
    CurrentClientSex.clear();
    CurrentClientNumberLength = 0;
    // The sex letter alone marks the end of the number: "012w3gha.ani" has it at index 3,
    // "0012m0ebp.ani" at index 4. The characters before it are not checked to be digits. Without a
    // letter at either place all three fields stay cleared, with length 0.
    if (name.size() >= 4 && IsSexLetter(name[3])) {
        CurrentClientNumber.assign(name, 0, 3);
        CurrentClientNumberLength = 3;
        CurrentClientSex.assign(1, LowerAscii(name[3]));
    } else if (name.size() >= 5 && IsSexLetter(name[4])) {
        CurrentClientNumber.assign(name, 0, 4);
        CurrentClientNumberLength = 4;
        CurrentClientSex.assign(1, LowerAscii(name[4]));
    }
}

bool ParseCaseFileName(const std::string& path)
{
    bool clean = true;
    // 1. The extension; without one the name is taken as ending at its last
    //    character.
    std::size_t extension = FindExtension(path);
    if (extension == std::string::npos) {
        zv::ShowMessage(path + ": Fehlerhafter Dateiname!");
        clean = false;
        extension = path.empty() ? 0 : path.size() - 1;
    }

    // 2. The base name runs from after the last folder separator before the
    //    extension to the end of the path.
    std::size_t start = 0;
    for (std::size_t i = extension; i > 0; --i) {
        if (path[i - 1] == '/' || path[i - 1] == '\\') {
            start = i;
            break;
        }
    }
    std::string base(path, start);
    for (char& c : base) c = LowerAscii(c);

    // 3. Client number and sex.
    ParseClientNumberAndGender(base);

    // 4./5. Interview code, therapy form, setting and place code.
    const auto lengthMessage = [&] {
        zv::ShowMessage(base + ": Fehlerhafter Dateiname (Länge: " + std::to_string(base.size()) + ")!");
    };
    // Starts from the stored code, so a name of the wrong length keeps it and step 8 checks that
    // older value.
    std::string code = CurrentInterviewNumberText;
    if (CurrentClientNumberLength == 3 || CurrentClientNumberLength == 4) {
        // The base name still includes ".ani": 3 digits + sex letter + 4 codes + 4 characters of
        // extension make 12, and 4 digits make 13.
        const std::size_t required = CurrentClientNumberLength == 3 ? 12 : 13;
        const std::size_t at = CurrentClientNumberLength == 3 ? 4 : 5;   // 0-based position of the code
        if (base.size() == required) {
            code.assign(1, base[at]);
            CurrentTherapyForm.assign(1, base[at + 1]);
            CurrentSetting.assign(1, base[at + 2]);
            CurrentPlaceCode.assign(1, base[at + 3]);
        } else {
            lengthMessage();
            clean = false;
        }
    }

    // 7. The sex letter.
    for (char& c : CurrentClientSex) c = LowerAscii(c);
    // An empty text fails here too, which is how a name without a sex letter gets reported.
    if (CurrentClientSex != "m" && CurrentClientSex != "w" && CurrentClientSex != "d") {
        zv::ShowMessage(base + ": Fehlerhafte Angabe zum Geschlecht des Probanden!");
        clean = false;
    }

    // 8. The interview number.
    for (char& c : code) c = LowerAscii(c);
    CurrentInterviewNumberText = std::move(code);
    CurrentInterviewNumber = InterviewNumberFromCode(CurrentInterviewNumberText);
    // Both bounds are needed: "x" is no code and gives -1, while "q" converts to 26 and exceeds
    // the limit of 25.
    if (CurrentInterviewNumber < 0 || CurrentInterviewNumber > HighestValidInterviewNumber) {
        zv::ShowMessage(base + ": Fehlerhafte Befragungsnummer!");
        clean = false;
    }

    // 9. The place of treatment: the last place of the setting with the code.
    CurrentPlaceName.clear();
    if (CurrentSetting == "b" || CurrentSetting == "h") {
        const bool ambulant = CurrentSetting == "b";
        for (int k = 1; k <= 15; ++k) {
            // Places without a code are skipped, so they cannot match an empty CurrentPlaceCode.
            if (PlaceAmbulantFlags[k] == ambulant && !PlaceCodes[k].empty() && PlaceCodes[k] == CurrentPlaceCode)
                CurrentPlaceName = Places[k];
        }
    }

    // 10. Names of the older scheme carry the offence group.
    if (CurrentDelict.empty()) {
        // The order matters because later lines overwrite earlier ones: form "s" with setting "n"
        // first gives "s" and ends as "n".
        if (CurrentTherapyForm == "s") CurrentDelict = "s";
        if (CurrentTherapyForm == "o") CurrentDelict = "g";
        if (CurrentSetting == "n" || CurrentSetting == "u" || CurrentSetting == "s" || CurrentTherapyForm == "c")
            CurrentDelict = "n";
    }
    return clean;
}

std::string InterviewCodeFromNumber(std::int32_t number)
{
    if (number >= 0 && number <= 9) return std::string(1, static_cast<char>('0' + number));
    if (number >= 10 && number <= 30) return std::string(1, static_cast<char>('a' + number - 10));
    return {};
}

std::int32_t InterviewNumberFromCode(const std::string& code)
{
    // Upper-case letters are rejected as well, so callers lowercase the code first, as
    // ParseCaseFileName does.
    if (code.size() != 1) return -1;
    const char c = code[0];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'u') return c - 'a' + 10;
    return -1;
}

std::string InterviewNumberTextFromCode(const std::string& code)
{
    const std::int32_t n = InterviewNumberFromCode(code);
    if (n >= 0) return std::to_string(n);
    // Two-digit decimal text is no code, so it is compared with "10" to "30" and returned
    // unchanged.
    for (int k = 10; k <= 30; ++k)
        if (code == std::to_string(k)) return code;
    return {};
}
