/*
 * Tests the user options by saving and loading real files in a temporary start folder and
 * comparing the file text, the option globals and the recorded messages and tones. Sample entries
 * go through SaveOptionsEntry or BuildOptionLines, and LoadUserOptions or InitCatalogue brings the
 * file back into memory. The globals and OptionValues are shared by the whole process, so tests
 * set or clear what they depend on. Failures are provoked by putting a file where the folder
 * belongs, or a folder where the file belongs.
 */
#include "shell/user_options.h"

#include <filesystem>
#include <functional>
#include <utility>

#include "casedata/casefile/scrambler.h"
#include "casedata/model/helpers.h"
#include "casedata/model/options_data.h"
#include "shell/shell_test_fixture.h"

namespace {

using shelltest::ShellTest;
namespace fs = std::filesystem;

class UserOptionsTest : public ShellTest {};

TOptionsEntry SampleEntry()
{
    TOptionsEntry entry;
    // Sound off makes a successful save confirm with a message; tests that expect the tone switch
    // it on.
    entry.Sound = false;
    entry.Criminality = true;
    entry.Contradictions = true;
    entry.AcuteModes = false;
    entry.UserCode = "4711";
    entry.AdminCode = "geheim";
    entry.Region = "Sachsen";
    entry.Country = "CH";
    entry.Place[1] = {"Praxis Nord", "n", true};
    // Places 3 to 15 are left untouched: empty name and code, but Ambulant true by default.
    entry.Place[2] = {"Klinik", "k", false};
    for (int i = 1; i <= 5; ++i) entry.TherapyForms[i] = "Form " + std::to_string(i);
    entry.DelictGroups[1] = "Gewalt";
    entry.DelictGroups[2] = "Sexual";
    entry.DelictGroups[3] = "Andere";
    return entry;
}

TEST_F(UserOptionsTest, SavedFileHasHeaderEmptyLineAndAscendingKeys)
{
    ASSERT_TRUE(SaveOptionsEntry(SampleEntry()));
    const std::string text = folder.ReadFile("Essential/useropt.zv");
    // rfind with position 0 can match at the very start alone, so this compares the beginning of
    // the file. The test sets no date itself and relies on the fixture for it.
    ASSERT_EQ(text.rfind("ZELVARION Optionale Einstellungen vom 07.03.2026\r\n\r\n001: 0\r\n002: 1\r\n003: $argon2", 0), 0u)
        << text;
    // After 011 the next line is 014: place 3 has no name (012) and no code (013), but its switch
    // is written even so, as "1" by default.
    EXPECT_NE(text.find("\r\n005: Sachsen\r\n006: Praxis Nord\r\n007: n\r\n008: 1\r\n009: Klinik\r\n010: k\r\n011: 0\r\n"
                        "014: 1\r\n"),
              std::string::npos);   // empty place names are left out, their settings are not
    EXPECT_NE(text.find("\r\n058: Andere\r\n059: 1\r\n060: 0\r\n061: CH\r\n"), std::string::npos);
    // The last line is 9 bytes long with its CR LF, so this also shows that nothing follows key
    // 061.
    EXPECT_EQ(text.substr(text.size() - 9), "061: CH\r\n");
    // Neither code may appear in plain form anywhere in the file.
    EXPECT_EQ(text.find("4711"), std::string::npos);
    EXPECT_EQ(text.find("geheim"), std::string::npos);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nutzerdefinierte Optionen gespeichert!"});
}

TEST_F(UserOptionsTest, SavedOptionsReadBackIntoTheGlobals)
{
    ASSERT_TRUE(SaveOptionsEntry(SampleEntry()));
    // Memory is changed before loading, so the values checked below can come from the file alone.
    FillAll(OptionValues, std::string());
    Places[1].clear();
    CriminalityOptionFlag = false;
    UserAccessCode = "3917";
    LoadUserOptions();
    EXPECT_TRUE(CriminalityOptionFlag);
    EXPECT_TRUE(ShowContradictionsFlag);
    EXPECT_FALSE(SoundFlag);
    EXPECT_FALSE(AcuteModesFlag);
    EXPECT_EQ(Places[1], "Praxis Nord");
    EXPECT_EQ(PlaceCodes[2], "k");
    EXPECT_FALSE(PlaceAmbulantFlags[2]);
    // Place 3 was not filled in; its default setting travelled through the file as "014: 1".
    EXPECT_TRUE(PlaceAmbulantFlags[3]);
    EXPECT_EQ(TherapyFormNames[5], "Form 5");
    EXPECT_EQ(DelictGroupNames[3], "Andere");
    EXPECT_EQ(RegionName, "Sachsen");
    // The save put the typed code in force; after the load the global holds the hash from the
    // file, which still matches the typed code.
    EXPECT_TRUE(IsAccessCodeHash(UserAccessCode));
    EXPECT_TRUE(AccessCodeMatches(UserAccessCode, "4711"));
    EXPECT_TRUE(AccessCodeMatches(AdminAccessCode, "geheim"));
    EXPECT_FALSE(AccessCodeMatches(AdminAccessCode, "Geheim"));
}

TEST_F(UserOptionsTest, WithoutAFileTheSwitchesAreOff)
{
    // Leftovers of an earlier load: LoadUserOptions must clear them even though there is no file
    // to read.
    OptionValues[1] = "1";
    OptionValues[2] = "1";
    LoadUserOptions();
    EXPECT_FALSE(SoundFlag);
    EXPECT_FALSE(CriminalityOptionFlag);
    EXPECT_FALSE(ShowContradictionsFlag);
    EXPECT_FALSE(AcuteModesFlag);
    // Empty values leave the codes in force, unlike the switches, which go off.
    EXPECT_EQ(UserAccessCode, "3917");
    EXPECT_EQ(AdminAccessCode, "qorvu");
}

TEST_F(UserOptionsTest, KeyLinesAreFoundInAnyOrder)
{
    const std::vector<std::string> lines = {
        "ZELVARION Optionale Einstellungen vom 01.01.2025", "", "061: Österreich", "062: nicht benutzt",
        "irgendwas", "005:ohne Blank", "002: 1", "001: 1", "006: Praxis", "zz9: x"};
    Bounded<std::string, 1, 100> values;
    // Key 1 is found at index 7, so key 2 at index 6 is reached by the second search from the top.
    // Keys 3 and 4 have no line, and key 5 is again found from the top. Key 6 at index 8 lies
    // ahead of it and is found by the first search.
    ParseOptionLines(lines, values);
    EXPECT_EQ(values[1], "1");
    EXPECT_EQ(values[2], "1");
    EXPECT_EQ(values[5], "hne Blank");   // the value starts at the 6th character
    EXPECT_EQ(values[6], "Praxis");
    EXPECT_EQ(values[61], "Österreich");
    // The parser fills all 100 values; that no option uses key 62 makes no difference to it.
    EXPECT_EQ(values[62], "nicht benutzt");
    EXPECT_EQ(values[3], "");
}

TEST_F(UserOptionsTest, OnlyExactlyOneSwitchesOn)
{
    // "1" comes first, so the "0" after it must turn the flag off again. The empty text leaves the
    // line "001: " with 5 characters, which gives an empty value.
    for (const char* value : {"1", "0", "11", " 1", "ja", ""}) {
        // The "x" stands in for the header: the parser does not check the first line, it just
        // finds no key in it.
        folder.WriteFile("Essential/useropt.zv", std::string("x\r\n\r\n001: ") + value + "\r\n");
        LoadUserOptions();
        EXPECT_EQ(SoundFlag, std::string(value) == "1") << value;
    }
}

TEST_F(UserOptionsTest, PlaceCodeKeepsTheFirstCharacterAndNamesAreCutAtACharacter)
{
    const std::string region = std::string(29, 'a') + "äb";   // 29 + 2 + 1 bytes
    // Keys 7, 10 and 13 are the codes of places 1, 2 and 3 (3 * k + 4), here with first characters
    // of two, three and one bytes.
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n005: " + region + "\r\n007: Ärzte\r\n010: €uro\r\n013: z\r\n061: " +
                                                 std::string(30, 'L') + "x\r\n");
    LoadUserOptions();
    EXPECT_EQ(PlaceCodes[1], "Ä");
    EXPECT_EQ(PlaceCodes[2], "€");
    EXPECT_EQ(PlaceCodes[3], "z");
    // The cut at 30 would fall between the two bytes of "ä", so it moves back to 29.
    EXPECT_EQ(RegionName, std::string(29, 'a'));
    EXPECT_EQ(CountryName, std::string(30, 'L'));

    // The cut is in memory only: the next save writes the region whole.
    TOptionsEntry entry = OptionsEntryFromGlobals();
    // The entry taken from the globals has the shortened region, so the whole text is put back, as
    // if the user had typed it.
    entry.Region = region;
    ASSERT_TRUE(SaveOptionsEntry(entry));
    EXPECT_NE(folder.ReadFile("Essential/useropt.zv").find("005: " + region + "\r\n"), std::string::npos);
}

TEST_F(UserOptionsTest, UnreadableFileIsReportedOnceAndCountsAsMissing)
{
    // A folder under the file's name exists but cannot be read as a file, which leads to the
    // unreadable case and not the missing one.
    fs::create_directory(folder / "Essential/useropt.zv");
    LoadUserOptions();
    LoadUserOptions();
    // The second load stays silent because unreadableReported is set by then. That flag lasts for
    // the whole process, so a test that left it set earlier would make this count 0.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("kann nicht gelesen werden"), std::string::npos);
    EXPECT_EQ(UserAccessCode, "3917");
    EXPECT_FALSE(SoundFlag);
}

TEST_F(UserOptionsTest, CodesMustBeTwoDifferentOnes)
{
    struct Case {
        const char* user;
        const char* admin;
        bool saved;
    };
    // An empty edit stands for the code in force, so the comparison is between the codes that
    // would apply after the save. "abc" and "abC" count as different.
    const Case cases[] = {
        {"", "", true},              // both kept: "3917" and "qorvu"
        {"qorvu", "", false},        // the new usage code equals the kept administrator code
        {"abc", "abc", false},
        {"abc", "abC", true},
        {"", "3917", false},
    };
    for (const Case& c : cases) {
        // A successful case puts its own codes into the globals, so both are set back before the
        // next one.
        UserAccessCode = "3917";
        AdminAccessCode = "qorvu";
        ui.Clear();
        // Without this, the file of an earlier successful case would still be there when a refused
        // one is checked.
        fs::remove(folder / "Essential/useropt.zv");
        TOptionsEntry entry = SampleEntry();
        entry.UserCode = c.user;
        entry.AdminCode = c.admin;
        EXPECT_EQ(SaveOptionsEntry(entry), c.saved) << c.user << "/" << c.admin;
        EXPECT_EQ(fs::exists(folder / "Essential/useropt.zv"), c.saved);
        if (!c.saved) {
            EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte geben Sie zwei unterschiedliche Passwörter ein!"});
            EXPECT_EQ(UserAccessCode, "3917");
        }
    }
}

TEST_F(UserOptionsTest, EmptyCodeEditsKeepTheStoredHashes)
{
    ASSERT_TRUE(SaveOptionsEntry(SampleEntry()));
    // Brings the hashes from the file into the globals, so the next save starts from stored codes
    // and not from typed ones.
    LoadUserOptions();
    const std::string storedUser = UserAccessCode;
    TOptionsEntry entry = OptionsEntryFromGlobals();
    EXPECT_TRUE(entry.UserCode.empty());
    EXPECT_TRUE(entry.AdminCode.empty());
    entry.Region = "Bayern";
    ASSERT_TRUE(SaveOptionsEntry(entry));
    LoadUserOptions();
    // The very same text is expected, not just a matching code: a stored hash is passed through,
    // while hashing anew with a salt would give another text.
    EXPECT_EQ(UserAccessCode, storedUser);
    EXPECT_TRUE(AccessCodeMatches(AdminAccessCode, "geheim"));
    EXPECT_EQ(RegionName, "Bayern");
}

TEST_F(UserOptionsTest, SavingWithSoundPlaysTheToneInsteadOfTheMessage)
{
    TOptionsEntry entry = SampleEntry();
    // The tone depends on the setting just saved, since SaveOptionsEntry reads SoundFlag after
    // applying the entry.
    entry.Sound = true;
    ASSERT_TRUE(SaveOptionsEntry(entry));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(sound.played, std::vector<std::string>{"ZV_Test_Tone.wav"});
}

TEST_F(UserOptionsTest, FailedWritesAreReportedAndKeepTheOldFile)
{
    // "Essential" is a file: the folder cannot be created.
    fs::remove_all(folder / "Essential");
    // With a plain file of that name in the way, WriteUserOptions gives up before it tries to
    // write the options.
    folder.WriteFile("Essential", "kein Ordner");
    EXPECT_FALSE(SaveOptionsEntry(SampleEntry()));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte melden Sie sich als Administrator auf Ihrem Computer an, "
                                                    "um Optionsänderungen speichern zu können!"});

    // The options file is a folder: it cannot be replaced.
    fs::remove(folder / "Essential");
    // Here "Essential" is a proper folder, so the failure comes from the write itself. The inner
    // folder keeps "useropt.zv" from being empty and shows at the end that it was left untouched.
    fs::create_directories(folder / "Essential/useropt.zv/inhalt");
    ui.Clear();
    EXPECT_FALSE(SaveOptionsEntry(SampleEntry()));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("nicht gespeichert"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "Essential/useropt.zv/inhalt"));
}

TEST_F(UserOptionsTest, AFailedSaveLeavesTheProgramOnTheOptionsInForce)
{
    ASSERT_TRUE(SaveOptionsEntry(SampleEntry()));
    // Needed for the snapshots below: with plain codes in the globals, each call of inForce would
    // hash them with a new salt, and two snapshots of the same state would differ.
    LoadUserOptions();
    // Everything the options put into memory, as text: the values and the
    // globals (the codes as their stored hashes).
    auto inForce = [] {
        Bounded<std::string, 1, 100> globals;
        // The entry from the globals has empty code edits, so BuildOptionLines takes the codes in
        // force, and a change to them would show in the result.
        EXPECT_TRUE(BuildOptionLines(OptionsEntryFromGlobals(), globals));
        return std::make_pair(OptionValues, globals);
    };
    const auto before = inForce();
    const std::string userCode = UserAccessCode;
    const std::string adminCode = AdminAccessCode;
    const std::string fileBefore = folder.ReadFile("Essential/useropt.zv");

    TOptionsEntry changed = SampleEntry();
    // Sound on makes a wrongly applied entry visible twice, in SoundFlag and in a played tone.
    changed.Sound = true;
    changed.Criminality = false;
    changed.AcuteModes = true;
    changed.UserCode = "neu 1";
    changed.AdminCode = "neu 2";
    changed.Region = "Bayern";
    changed.Country = "AT";
    changed.Place[1] = {"Anderswo", "a", false};
    changed.Place[7] = {"Außenstelle", "x", true};
    changed.TherapyForms[2] = "Paartherapie";
    changed.DelictGroups[1] = "Raub";

    // Each way puts something in the place of the folder or of the file; the
    // real "Essential" waits aside.
    const struct {
        const char* way;
        // A plain function pointer takes lambdas without captures, which is why the folder is
        // passed as an argument.
        void (*block)(const zvtest::TempStartFolder&);
    } ways[] = {
        {"Essential is a file", [](const zvtest::TempStartFolder& f) { f.WriteFile("Essential", "kein Ordner"); }},
        {"the options file is a folder",
         [](const zvtest::TempStartFolder& f) { fs::create_directories(f / "Essential/useropt.zv/inhalt"); }},
    };
    for (const auto& w : ways) {
        // The real folder is moved aside and not deleted, so its file can be compared after the
        // attempt.
        fs::rename(folder / "Essential", folder / "Essential.echt");
        w.block(folder);
        ui.Clear();
        EXPECT_FALSE(SaveOptionsEntry(changed)) << w.way;
        EXPECT_EQ(ui.messages.size(), 1u) << w.way;
        // Covers OptionValues as well as the globals: neither may take over parts of the refused
        // entry.
        EXPECT_TRUE(inForce() == before) << w.way;
        EXPECT_EQ(UserAccessCode, userCode) << w.way;
        EXPECT_EQ(AdminAccessCode, adminCode) << w.way;
        EXPECT_FALSE(SoundFlag) << w.way;
        EXPECT_TRUE(sound.played.empty()) << w.way;
        // Removes the obstacle first, because the real folder needs its name back before the next
        // way is tried.
        fs::remove_all(folder / "Essential");
        fs::rename(folder / "Essential.echt", folder / "Essential");
        EXPECT_EQ(folder.ReadFile("Essential/useropt.zv"), fileBefore) << w.way;
    }

    // Once the file can be written, the same entry is saved and in force at once.
    ASSERT_TRUE(SaveOptionsEntry(changed));
    // No load comes between the save and these checks, so they show that SaveOptionsEntry itself
    // puts the entry in force.
    EXPECT_EQ(RegionName, "Bayern");
    EXPECT_EQ(OptionValues[5], "Bayern");
    EXPECT_EQ(Places[1], "Anderswo");
    EXPECT_FALSE(PlaceAmbulantFlags[1]);
    EXPECT_FALSE(CriminalityOptionFlag);
    // The code matches in the form in which it was typed; its hash would reach the global with the
    // next load.
    EXPECT_TRUE(AccessCodeMatches(UserAccessCode, "neu 1"));
    EXPECT_EQ(sound.played, std::vector<std::string>{"ZV_Test_Tone.wav"});
}

TEST_F(UserOptionsTest, AFailedWriteNamesItsReason)
{
    fs::create_directories(folder / "Essential/useropt.zv/inhalt");
    EXPECT_FALSE(SaveOptionsEntry(SampleEntry()));
    // The whole message is compared: WriteUserOptions supplies the frame and the path,
    // WriteFailureReason the words in brackets. A change to either text has to be repeated here.
    EXPECT_EQ(ui.messages, std::vector<std::string>{
                               "Die Optionen konnten nicht gespeichert werden: Die Datei \"" +
                               (folder / "Essential/useropt.zv").string() +
                               "\" lässt sich nicht schreiben (unter dem Namen steht ein Ordner oder eine andere "
                               "Datei beim Ersetzen der bisherigen Datei, Fehlernummer 21). Die bisher gespeicherten "
                               "Optionen bleiben erhalten."});
}

// An entry in which every text differs from every other and every switch is
// off; the codes are stored forms, which the file keeps as they are.
TOptionsEntry DistinctEntry()
{
    TOptionsEntry entry;
    entry.UserCode = "$argon2-benutzer";
    entry.AdminCode = "$argon2-experte";
    // The texts stay within the limits, under 30 bytes for region and country and one character
    // for the place codes, so what is in force equals what is written and whole entries can be
    // compared.
    entry.Region = "Region ä";
    entry.Country = "Staat ö";
    for (int k = 1; k <= 15; ++k)
        entry.Place[k] = {"Ort " + std::to_string(k), std::string(1, static_cast<char>('a' + k)), false};
    for (int i = 1; i <= 5; ++i) entry.TherapyForms[i] = "Form " + std::to_string(i);
    for (int i = 1; i <= 3; ++i) entry.DelictGroups[i] = "Gruppe " + std::to_string(i);
    return entry;
}

// Every switch of the entry, by name, so that each can be turned on alone.
std::vector<std::pair<std::string, std::function<bool&(TOptionsEntry&)>>> EntrySwitches()
{
    // The explicit bool& is needed: without it the lambda would return a copy, and setting it
    // would not reach the entry.
    std::vector<std::pair<std::string, std::function<bool&(TOptionsEntry&)>>> switches = {
        {"Sound", [](TOptionsEntry& e) -> bool& { return e.Sound; }},
        {"Criminality", [](TOptionsEntry& e) -> bool& { return e.Criminality; }},
        {"Contradictions", [](TOptionsEntry& e) -> bool& { return e.Contradictions; }},
        {"AcuteModes", [](TOptionsEntry& e) -> bool& { return e.AcuteModes; }},
    };
    // k is captured by value because the functions are called after this loop has ended.
    for (int k = 1; k <= 15; ++k)
        switches.push_back({"Ambulant " + std::to_string(k), [k](TOptionsEntry& e) -> bool& { return e.Place[k].Ambulant; }});
    return switches;
}

TEST_F(UserOptionsTest, EveryFieldIsWrittenAndReadBackIntoItself)
{
    auto switches = EntrySwitches();
    // An empty function stands for the run with the switches all off; it tests as false below and
    // is not called.
    switches.insert(switches.begin(), {"none", nullptr});
    for (const auto& [name, on] : switches) {
        TOptionsEntry entry = DistinctEntry();
        // With one switch on at a time, the comparison of entries shows whether it came back in
        // its own field and nowhere else.
        if (on) on(entry) = true;
        Bounded<std::string, 1, 100> values;
        ASSERT_TRUE(BuildOptionLines(entry, values)) << name;
        ASSERT_TRUE(WriteUserOptions(values)) << name;
        LoadUserOptions();
        // Compares what was built with what was parsed, so a value changed by writing or reading
        // shows up here.
        EXPECT_EQ(OptionValues, values) << name;
        EXPECT_EQ(UserAccessCode, "$argon2-benutzer") << name;
        EXPECT_EQ(AdminAccessCode, "$argon2-experte") << name;
        TOptionsEntry expected = entry;   // the code edits of the dialog start empty
        expected.UserCode.clear();
        expected.AdminCode.clear();
        EXPECT_TRUE(OptionsEntryFromGlobals() == expected) << name;
    }

    // Every key from 001 to 061 has its line, in ascending order, and the
    // last place and the names sit under their own keys.
    const std::string text = folder.ReadFile("Essential/useropt.zv");
    std::vector<std::string> keys;
    // Starts behind the empty line after the header and moves from line to line. The CR LF after
    // the last key brings the position to the end of the text and stops the loop.
    for (std::size_t at = text.find("\r\n\r\n") + 4; at < text.size(); at = text.find("\r\n", at) + 2)
        keys.push_back(text.substr(at, 3));
    std::vector<std::string> expectedKeys;
    // No key is missing because no text in the entry is empty and switches that are off are
    // written as "0".
    for (int key = 1; key <= 61; ++key) {
        std::string three;
        expectedKeys.push_back(NumberToStrZeroPad(3, three, key));
    }
    EXPECT_EQ(keys, expectedKeys);
    // The file is from the last run, which turned on "Ambulant 15"; hence the 1 at key 050. The
    // code of place 15 is 'a' + 15, which is "p".
    EXPECT_NE(text.find("\r\n048: Ort 15\r\n049: p\r\n050: 1\r\n051: Form 1\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n055: Form 5\r\n056: Gruppe 1\r\n057: Gruppe 2\r\n058: Gruppe 3\r\n"), std::string::npos);
}

TEST(TextHelpers, FirstCharacterAndCut)
{
    EXPECT_EQ(FirstCharacter(""), "");
    EXPECT_EQ(FirstCharacter("p"), "p");
    EXPECT_EQ(FirstCharacter("äb"), "ä");
    // The lead byte announces two bytes but one is there, so the length is limited to the text.
    EXPECT_EQ(FirstCharacter("\xC3"), "\xC3");   // broken sequence: its lead byte
    EXPECT_EQ(CutToBytes("abc", 3), "abc");
    // "ä" takes bytes 2 and 3, so a limit of 3 would split it; a limit of 4 holds the whole text.
    EXPECT_EQ(CutToBytes("abä", 3), "ab");
    EXPECT_EQ(CutToBytes("abä", 4), "abä");
}

} // namespace

namespace {

class OptionDefaultsTest : public shelltest::ShellTest {};

TEST_F(OptionDefaultsTest, WithoutAFileThePlacesAndNamesTakeTheirDefaults)
{
    // LoadUserOptions alone would leave these texts empty without a file, so the defaults checked
    // here come from InitCatalogue.
    InitCatalogue();
    EXPECT_EQ(Places[1], "meine Praxis");
    EXPECT_EQ(PlaceCodes[1], "p");
    EXPECT_TRUE(PlaceAmbulantFlags[1]);
    EXPECT_EQ(Places[2], "meine Station");
    EXPECT_EQ(PlaceCodes[2], "s");
    EXPECT_FALSE(PlaceAmbulantFlags[2]);
    EXPECT_EQ(RegionName, "meinem Bundesland");
    EXPECT_EQ(CountryName, "Deutschland");
    EXPECT_FALSE(SoundFlag || CriminalityOptionFlag || ShowContradictionsFlag || AcuteModesFlag);
    EXPECT_EQ(UserAccessCode, "3917");
}

TEST_F(OptionDefaultsTest, CountryCodesAreSpelledOutAndEmptiedPlacesReturnToTheirDefaults)
{
    // Keys 006 and 009, the names of places 1 and 2, are absent on purpose, while their codes and
    // settings are given.
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n007: q\r\n008: 0\r\n010: z\r\n011: 1\r\n061: CH\r\n");
    InitCatalogue();
    // The file's "CH" is replaced by the full country name during InitCatalogue.
    EXPECT_EQ(CountryName, "Schweiz");
    // An empty name resets the whole place: the code "q" and the setting "0" from the file give
    // way to the defaults "p" and true.
    EXPECT_EQ(Places[1], "meine Praxis");
    EXPECT_EQ(PlaceCodes[1], "p");
    EXPECT_TRUE(PlaceAmbulantFlags[1]);
    EXPECT_EQ(PlaceCodes[2], "s");
    EXPECT_FALSE(PlaceAmbulantFlags[2]);
}

TEST_F(OptionDefaultsTest, DeletingTheFileBringsBackTheFactoryCodes)
{
    TOptionsEntry entry = OptionsEntryFromGlobals();
    entry.UserCode = "neu1";
    entry.AdminCode = "neu2";
    ASSERT_TRUE(SaveOptionsEntry(entry));
    InitCatalogue();
    // While the file exists, InitCatalogue ends with the saved codes.
    EXPECT_TRUE(AccessCodeMatches(UserAccessCode, "neu1"));
    std::filesystem::remove(folder / "Essential/useropt.zv");
    InitCatalogue();
    // An empty value keeps the code in force, so LoadUserOptions alone would have left the changed
    // codes; the return to the first ones is the work of InitCatalogue.
    EXPECT_EQ(UserAccessCode, "3917");
    EXPECT_EQ(AdminAccessCode, "qorvu");
}

} // namespace

namespace {

class LegacyCodesTest : public shelltest::ShellTest {};

TEST_F(LegacyCodesTest, ScrambledCodesAreAcceptedAndBecomeHashesAtTheNextSave)
{
    // Builds a file in the older form, with the two codes scrambled instead of hashed.
    folder.WriteFile("Essential/useropt.zv", "x\r\n\r\n003: " + ScramblePersonalText("alt 1") + "\r\n004: " +
                                                 ScramblePersonalText("Chef") + "\r\n");
    LoadUserOptions();
    // CodeFromFile unscrambles such a value, so the plain code is in force until the next save and
    // load.
    EXPECT_TRUE(AccessCodeMatches(UserAccessCode, "alt 1"));
    EXPECT_TRUE(AccessCodeMatches(AdminAccessCode, "Chef"));
    EXPECT_FALSE(AccessCodeMatches(AdminAccessCode, "chef"));

    ASSERT_TRUE(SaveOptionsEntry(OptionsEntryFromGlobals()));   // code edits left empty
    const std::string text = folder.ReadFile("Essential/useropt.zv");
    // With the edits empty, the save takes the plain codes in force and CodeForFile hashes them,
    // which is what moves an older file to the new form.
    EXPECT_NE(text.find("\r\n003: $argon2"), std::string::npos);
    EXPECT_NE(text.find("\r\n004: $argon2"), std::string::npos);
    LoadUserOptions();
    // The codes must still match after the change of form, now against the hashes read from the
    // file.
    EXPECT_TRUE(AccessCodeMatches(UserAccessCode, "alt 1"));
    EXPECT_TRUE(AccessCodeMatches(AdminAccessCode, "Chef"));
}

} // namespace
