/*
 * Checks the splitting of case file names and the interview code conversions. The CaseFileNames
 * tests call ParseCaseFileName and then inspect the current-case globals and the messages
 * collected in the fixture's ui object. Both outlive a single call, so tests that parse several
 * names clear whatever would blur the next check. The InterviewCodes test needs no fixture, since
 * the conversions work on their arguments alone.
 */
#include "casedata/casefile/casefile_names.h"

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/model/open_case.h"

namespace {

using CaseFileNames = CaseFileTest;

// One path and the value expected in each current-case field after parsing it; code is the
// interview's character and interview its number, such as "a" and 10.
struct NameCase {
    const char* path;
    const char* number;
    int numberLength;
    const char* sex;
    const char* code;
    int interview;
    const char* form;
    const char* setting;
    const char* place;
};

TEST_F(CaseFileNames, SplitsValidNamesIntoTheCaseFields)
{
    const NameCase cases[] = {
        {"0012m0ebp.ani", "0012", 4, "m", "0", 0, "e", "b", "p"},
        {"0012M0EBP.ANI", "0012", 4, "m", "0", 0, "e", "b", "p"},
        {"012w3gha.ani", "012", 3, "w", "3", 3, "g", "h", "a"},
        {"C:\\Daten\\Aktuell\\0042dagbs.ani", "0042", 4, "d", "a", 10, "g", "b", "s"},
        {"/home/x/Aktuell/0042d2nhs.ani", "0042", 4, "d", "2", 2, "n", "h", "s"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.path);
        // Clearing before each row keeps a value left by the previous row from passing for one
        // that was parsed.
        ClearCurrentCaseData();
        ui.Clear();
        ParseCaseFileName(c.path);
        EXPECT_EQ(CurrentClientNumber, c.number);
        EXPECT_EQ(CurrentClientNumberLength, c.numberLength);
        EXPECT_EQ(CurrentClientSex, c.sex);
        EXPECT_EQ(CurrentInterviewNumberText, c.code);
        EXPECT_EQ(CurrentInterviewNumber, c.interview);
        EXPECT_EQ(CurrentTherapyForm, c.form);
        EXPECT_EQ(CurrentSetting, c.setting);
        EXPECT_EQ(CurrentPlaceCode, c.place);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    }
}

TEST_F(CaseFileNames, PlaceNameComesFromAPlaceOfTheSameSetting)
{
    ParseCaseFileName("0012m0ebp.ani");
    EXPECT_EQ(CurrentPlaceName, "meine Praxis");
    ParseCaseFileName("0012m0ehs.ani");
    EXPECT_EQ(CurrentPlaceName, "meine Station");
    // This call follows one that found a place, so it also shows that the old place name is
    // removed when nothing matches.
    ParseCaseFileName("0012m0ehp.ani");   // "p" is an ambulant place only
    EXPECT_EQ(CurrentPlaceName, "");
}

TEST_F(CaseFileNames, ReportsEachFaultInTheOrderOfTheChecks)
{
    // The extra "x" makes 14 characters where a four-digit number requires 13, so none of the
    // codes after the sex letter are taken over.
    ParseCaseFileName("0012m0ebpx.ani");
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages[0], "0012m0ebpx.ani: Fehlerhafter Dateiname (Länge: 14)!");
    EXPECT_EQ(CurrentTherapyForm, "");
    EXPECT_EQ(CurrentSetting, "");
    EXPECT_EQ(CurrentPlaceCode, "");

    // These names are well formed apart from the interview code, hence exactly one message: "q",
    // "r" and "u" stand for 26, 27 and 30, above the limit, and "x" is no code at all.
    for (const char* name : {"0012mqebp.ani", "0012mrebp.ani", "0012mxebp.ani", "0012muebp.ani"}) {
        SCOPED_TRACE(name);
        ui.Clear();
        ParseCaseFileName(name);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0], std::string(name) + ": Fehlerhafte Befragungsnummer!");
    }
    ParseCaseFileName("0012mqebp.ani");
    EXPECT_EQ(CurrentInterviewNumber, 26);
    ParseCaseFileName("0012mxebp.ani");
    EXPECT_EQ(CurrentInterviewNumber, -1);

    ui.Clear();
    // No sex letter is found, so the length stays 0 and the length check is skipped; the sex
    // message therefore comes second. The first message quotes the path as given, the second the
    // lowercased base name.
    ParseCaseFileName("Akte.txt");
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0], "Akte.txt: Fehlerhafter Dateiname!");
    EXPECT_EQ(CurrentClientNumberLength, 0);
    EXPECT_EQ(ui.messages[1], "akte.txt: Fehlerhafte Angabe zum Geschlecht des Probanden!");
}

TEST_F(CaseFileNames, OlderNamesCarryTheOffenceGroup)
{
    const struct {
        const char* name;
        const char* delict;
    } cases[] = {{"0012m0sbp.ani", "s"}, {"0012m0obp.ani", "g"}, {"0012m0snp.ani", "n"}, {"0012m0cbp.ani", "n"},
                 {"0012m0ebp.ani", ""}};
    for (const auto& c : cases) {
        // Only an empty CurrentDelict is filled from the name, so without this line the "s" of the
        // first row would stay for all later rows.
        CurrentDelict.clear();
        ParseCaseFileName(c.name);
        EXPECT_EQ(CurrentDelict, c.delict) << c.name;
    }
    CurrentDelict = "g";
    ParseCaseFileName("0012m0sbp.ani");
    EXPECT_EQ(CurrentDelict, "g");
}

TEST(InterviewCodes, ConvertBetweenNumbersAndCodes)
{
    EXPECT_EQ(InterviewCodeFromNumber(0), "0");
    EXPECT_EQ(InterviewCodeFromNumber(9), "9");
    EXPECT_EQ(InterviewCodeFromNumber(10), "a");
    EXPECT_EQ(InterviewCodeFromNumber(30), "u");
    EXPECT_EQ(InterviewCodeFromNumber(31), "");
    EXPECT_EQ(InterviewCodeFromNumber(-1), "");
    // Round trip over the whole code range, including 26 to 30, which convert although file names
    // may not carry them.
    for (int n = 0; n <= 30; ++n) EXPECT_EQ(InterviewNumberFromCode(InterviewCodeFromNumber(n)), n);
    EXPECT_EQ(InterviewNumberFromCode("A"), -1);
    EXPECT_EQ(InterviewNumberFromCode("v"), -1);
    EXPECT_EQ(InterviewNumberFromCode("10"), -1);
    EXPECT_EQ(InterviewNumberFromCode(""), -1);
    EXPECT_EQ(InterviewNumberTextFromCode("u"), "30");
    EXPECT_EQ(InterviewNumberTextFromCode("7"), "7");
    EXPECT_EQ(InterviewNumberTextFromCode("15"), "15");
    EXPECT_EQ(InterviewNumberTextFromCode("31"), "");
    EXPECT_EQ(InterviewNumberTextFromCode("A"), "");
}

} // namespace
