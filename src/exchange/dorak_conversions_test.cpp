// The value conversions between DORAK's personal and extra values and the
// answers of an interview, as tables of cases: the export of one index from
// a few answers, the import of one index into an empty (or partly filled)
// case, the family-test values, and answers that go out and come back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "exchange/dorak_conversions.h"

namespace dorak_conversions_test {

using TAnswers = std::map<std::string, std::string>;   // "F04" or "F04_2" (extra field 2)

// Splits a key at its underscore: "F04_2" means item "F04" with extra field 2, "F04" alone the
// answer. Nothing is cleared here, so other fields keep what they hold and a caller clears the
// tables first where a row must start empty.
void Put(const TAnswers& answers)
{
    for (const auto& [key, value] : answers) {
        const std::size_t underscore = key.find('_');
        if (underscore == std::string::npos) WorkingAnswer(key) = value;
        else WorkingExtra(key.substr(0, underscore), std::stoi(key.substr(underscore + 1))) = value;
    }
}

std::string Get(const std::string& key)
{
    const std::size_t underscore = key.find('_');
    if (underscore == std::string::npos) return WorkingAnswer(key);
    return WorkingExtra(key.substr(0, underscore), std::stoi(key.substr(underscore + 1)));
}

// The conversions work on global tables, so the fixture clears the working tables and slot 0
// before a test and again after it. Exported and Imported clear the working tables once more,
// because one test calls them for many rows.
class DorakConversionsTest : public ::testing::Test {
protected:
    DorakConversionsTest()
    {
        InitCatalogue();
        ClearCurrentCaseData();
        ClearCaseRecord(Interviews[0]);
        // The rule for A03 reads this global. The destructor does not reset it, so the age of 34
        // that one test sets is taken back here, before the next test.
        CurrentAgeYears = 0;
    }
    ~DorakConversionsTest() override
    {
        ClearCurrentCaseData();
        ClearCaseRecord(Interviews[0]);
    }

    // The personal values of an interview with these answers.
    static TDorakPersonal Exported(const TAnswers& answers)
    {
        ClearCurrentCaseData();
        Put(answers);
        CopyAnswersFromWorkingTable(Interviews[0]);
        return DorakPersonalDataOf(Interviews[0]);
    }

    // One index is filled and the others stay empty, yet the rules of the other indices run too.
    // Some of them store something for an empty value, such as "0" in Z01, so a row names just the
    // fields it is about.
    static void Imported(const TAnswers& before, int index, const std::string& value)
    {
        ClearCurrentCaseData();
        Put(before);
        TDorakPersonal pa{};
        pa[index] = value;
        ApplyPersonalDataFromItm(pa);
    }
};

TEST_F(DorakConversionsTest, ExportOfPersonalValues)
{
    struct Case {
        TAnswers answers;
        int index;
        std::string expected;
    };
    // Several answers can share one code: H01 "2" and "3" both give 2, and "4" gives 3. Index 13
    // counts from Z01 up to the first item that is "0" or empty, so 2, 1, 0, 2 gives 2, and an
    // empty Z01 gives 0 whatever Z02 holds. For KA02 the set of digits picks the code, and blanks
    // between them do not matter: "1234" and " 1 2 3 4" both give 7.
    const Case cases[] = {
        {{{"H01", "2"}}, 2, "2"},
        {{{"H01", "3"}}, 2, "2"},
        {{{"H01", "4"}}, 2, "3"},
        {{{"H02", "0123"}}, 3, "2"},
        {{{"H02", "012"}}, 3, "1"},
        {{{"H02", "0178"}}, 4, "2"},
        {{{"H03", "3113"}}, 5, "31"},
        {{{"H03", "7"}}, 5, "0"},
        {{{"H03", " 7"}}, 5, "0"},
        {{{"Z01", "2"}, {"Z02", "1"}, {"Z03", "0"}, {"Z04", "2"}}, 13, "2"},
        {{{"Z01", ""}, {"Z02", "2"}}, 13, "0"},
        {{{"S01", "3"}, {"S02", "2"}}, 17, "2"},
        {{{"S01", "4"}, {"S01_1", "2"}}, 17, "3"},
        {{{"S01", "4"}, {"S01_1", "5"}}, 17, "4"},
        {{{"S01", ""}, {"S02", "4"}, {"S02_1", "3"}}, 17, ""},   // S02 counts only after S01
        {{{"S01", "viel"}}, 17, ""},                               // no number: no value
        {{{"S07", "4"}, {"S07_2", "1"}}, 18, "3"},
        {{{"S07", "4"}}, 18, "4"},
        {{{"Y04", "1"}, {"Y04_2", "0,5"}}, 19, "2"},
        {{{"Y04", "4"}}, 19, "2"},
        {{{"Y04", "0"}, {"Y04_2", "3"}}, 19, "0"},
        {{{"Y04", "1"}, {"Y04_2", "3"}}, 19, "4"},
        {{{"KA02", "0"}}, 20, "0"},
        {{{"KA02", "13"}}, 20, "3"},
        {{{"KA02", "123"}}, 20, "4"},
        {{{"KA02", "1234"}}, 20, "7"},
        {{{"KA02", " 1 2 3 4"}}, 20, "7"},   // as the interview stores it
        {{{"KA02", " 1 2 3"}}, 20, "4"},
        {{{"KA02", " 1 2 3 4 5"}}, 20, "10"},
        {{{"KA02", "12345"}}, 20, "10"},
        {{{"KA02", "789"}}, 20, "15"},
        {{{"KA02", "79"}}, 20, "14"},
        {{{"KA03", ""}}, 26, "0"},
        {{{"KA03", "2"}}, 26, "2"},
        {{{"KA03", "3"}, {"KA03_1", "20"}}, 26, ""},   // no bracket holds 20 years
        {{{"KA03", "3"}, {"KA03_1", "1,5"}}, 26, "5"},
        {{{"KA03", "5"}, {"KA03_1", "0,5"}}, 26, "3"},
        {{{"KA03", "4"}}, 26, "9"},
        {{{"KA03", "4"}}, 27, "9"},   // KA04 empty: the value of index 26
        {{{"KA03", "4"}, {"KA04", "3"}, {"KA04_1", "12"}}, 27, "8"},
        {{{"F02_1", "3"}}, 15, "3"},
        {{{"KV06_2", "2"}}, 22, "2"},
    };
    for (const Case& c : cases) {
        // The trace dereferences begin(), so a row needs at least one answer; it shows the first
        // one in key order.
        SCOPED_TRACE(::testing::Message() << "index " << c.index << ", " << c.answers.begin()->first << " "
                                          << c.answers.begin()->second);
        EXPECT_EQ(Exported(c.answers)[c.index], c.expected);
    }
}

// Index 12 comes from the item value of B08, not from its answer, so the test writes that value
// straight into slot 0. This works because DorakPersonalDataOf takes the values as they stand.
TEST_F(DorakConversionsTest, ExportOfTheLeisureItemValue)
{
    ClearCurrentCaseData();
    CopyAnswersFromWorkingTable(Interviews[0]);
    const auto b08 = [](double v) {
        for (int t = 1; t <= 30; ++t)
            if (TopicCodes[t] == "B") Interviews[0].ItemValuesSB[t][8][0] = v;
        return DorakPersonalDataOf(Interviews[0])[12];
    };
    // A missing value gives an empty text, 0.5 is written with a decimal comma, and 2.4 gives "3".
    // On import "3" is lowered by one to option 2, while "0,5" matches no option.
    EXPECT_EQ(b08(MissingValue), "");
    EXPECT_EQ(b08(0.5), "0,5");
    EXPECT_EQ(b08(2.4), "3");
}

TEST_F(DorakConversionsTest, ImportOfPersonalValues)
{
    struct Case {
        TAnswers before;
        int index;
        std::string value;
        TAnswers expected;
    };
    // The rows show which way a shared code comes back: index 2 with "2" gives H01 "3", not "2".
    // The size of a number can pick its field: index 24 with "300" puts 300 into G02_4 and 0 into
    // G02_3, while "700" lands in G02_6. Index 13 with "3" fills up to Z03 and sets Z04 to "0";
    // "-2" counts as none. A filled `before` tells answers that stay, such as H02 "05", from those
    // a rule overwrites, such as KA01 at index 27.
    const Case cases[] = {
        {{}, 1, "1", {{"P02", "1"}, {"P01", "0"}}},
        {{{"P02", "2"}, {"P01", "3"}}, 1, "1", {{"P02", "2"}, {"P01", "3"}}},   // nothing overwritten
        {{{"P02", "1"}, {"P01", "3"}}, 1, "2", {{"P01", "0"}}},                  // P01 always
        {{}, 2, "2", {{"H01", "3"}}},
        {{}, 2, "3", {{"H01", "4"}}},
        {{}, 3, "2", {{"H02", "0123"}}},
        {{}, 4, "1", {{"H02", "017"}}},
        {{{"H02", "05"}}, 3, "2", {{"H02", "05"}}},
        {{{"H03", "1"}}, 5, "23", {{"H03", "123"}}},   // appended, always
        {{{"H03", "12"}}, 5, "23", {{"H03", "123"}}},      // a set of options: each digit once
        {{{"H03", "24"}}, 5, "246", {{"H03", "246"}}},
        {{{"H03", "4"}}, 5, "6226", {{"H03", "462"}}},     // in the value's order
        {{{"H03", "24"}}, 5, "", {{"H03", "24"}}},
        {{{"H03", "123"}}, 5, "23", {{"H03", "123"}}},     // imported before
        {{{"H03", "3113"}}, 5, "31", {{"H03", "3113"}}},   // what the export gave
        {{{"H03", "1"}}, 5, "0", {{"H03", "7"}}},   // "nichts davon zutreffend", always
        {{}, 12, "0,5", {{"B08", ""}}},   // no option of B08
        {{}, 12, "3", {{"B08", "2"}}},
        {{{"Z02", "1"}}, 13, "", {{"Z01", "0"}, {"Z02", "1"}, {"Z10", "0"}}},
        {{}, 13, "3", {{"Z03", "2"}, {"Z04", "0"}}},
        {{}, 13, "-2", {{"Z01", "0"}}},
        {{}, 15, "2", {{"F02", "2"}, {"F02_1", "2"}, {"F03", "2"}, {"F03_1", "2"}, {"F09", "2"}, {"F09_1", "2"}}},
        {{}, 15, "0", {{"F09", "0"}, {"F09_1", "0"}, {"F10", "0"}, {"F10_1", "0"}}},
        {{}, 15, "5", {{"F09", "3"}, {"F09_1", "1"}}},
        {{}, 15, "", {{"F09", ""}, {"F09_1", ""}}},   // no number: no contacts
        {{}, 16, "0", {{"P03", "0"}, {"F06", "0"}, {"F06_1", "0"}}},
        {{}, 16, "2", {{"F06", "3"}, {"F06_1", "1"}}},
        {{}, 17, "2", {{"S01", "3"}, {"S02", "3"}, {"S03", "3"}, {"S01_1", "8"}, {"S03_1", "0,5"}}},
        {{}, 17, "4", {{"S01", "4"}, {"S01_1", "12"}, {"S02_1", "2"}, {"S03_1", "1"}}},
        {{{"S02", "1"}}, 17, "1", {{"S01", "2"}, {"S02", "1"}, {"S01_1", ""}}},
        {{}, 18, "2", {{"S07", "3"}}},
        {{}, 19, "2", {{"Y04", "1"}, {"Y04_2", "0,5"}}},
        {{}, 19, "4", {{"Y04", "2"}, {"Y04_2", "2"}}},
        {{}, 19, "0", {{"Y04", "0"}, {"Y04_2", ""}}},
        {{}, 20, "7", {{"KA02", "1234"}}},
        {{}, 20, "6", {{"KA02", "4"}}},
        {{}, 20, "15", {{"KA02", "789"}}},
        {{}, 20, "0", {{"KA02", "0"}, {"KA01", "0"}}},
        {{}, 22, "0", {{"KV06_1", "0"}, {"KV06_2", "0"}}},
        {{}, 24, "150", {{"G01", "150"}, {"G02", "150"}, {"G02_1", "0"}, {"G02_3", "150"}, {"G02_4", "0"}}},
        {{}, 24, "300", {{"G02_3", "0"}, {"G02_4", "300"}}},
        {{}, 24, "500", {{"G02_3", "0"}, {"G02_4", "0"}, {"G02_6", "0"}}},
        {{}, 24, "700", {{"G02_6", "700"}}},
        {{}, 24, "viel", {{"G02_3", "0"}, {"G02_6", "0"}}},
        {{}, 26, "5", {{"KA03", "3"}, {"KA03_1", "2"}, {"KA01", ""}}},
        {{{"KA01", "0"}}, 26, "9", {{"KA03", "4"}, {"KA03_1", "20"}, {"KA01", "1"}}},
        {{}, 26, "0", {{"KA03", "0"}, {"KA03_1", "0"}}},
        {{{"KA03", "2"}}, 26, "7", {{"KA03", "2"}, {"KA03_1", ""}}},
        {{{"KA01", "2"}}, 27, "4", {{"KA01", "5"}, {"KA04", "3"}, {"KA04_1", "1"}}},   // KA01 always
        {{}, 29, "3", {{"VF16", "4"}}},
        {{}, 30, "3", {{"N02", "4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "index " << c.index << " = \"" << c.value << "\"");
        Imported(c.before, c.index, c.value);
        for (const auto& [key, value] : c.expected) EXPECT_EQ(Get(key), value) << key;
    }
}

// H03 is a set of its options, the digits 1 to 7: the value adds each
// option it holds once; a value with a character that is no option is left
// out whole and named as the file wrote it; "0" alone gives option 7,
// "nichts davon zutreffend", in place of what H03 held.
TEST_F(DorakConversionsTest, H03TakesOnlyItsOptionsEachOnceAndLeavesOutAValueWithAnythingElseWhole)
{
    // In "38" the 3 is an option and the 8 is not, so neither is taken and "24" stays. A blank is
    // no wrong character: "2 4" is accepted and adds nothing new. "0" has its meaning only when it
    // stands alone, so "06" is left out whole, while "7" is added like another option and gives
    // "247".
    const struct {
        const char* before;
        const char* value;
        const char* h03;
        bool leftOut;
    } cases[] = {
        {"24", "2a", "24", true},   {"24", "2 4", "24", false}, {"24", "38", "24", true},  {"", "99", "", true},
        {"24", "7", "247", false},  {"", "0", "7", false},      {"24", "0", "7", false},   {"", "06", "", true},
        {"1", "5x6y", "1", true},   {"", "", "", false},        {"", "-5", "", true},      {"", "0,5", "", true},
        {"1", "56", "156", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "H03 \"" << c.before << "\" with \"" << c.value << "\"");
        ClearCurrentCaseData();
        Put({{"H03", c.before}});
        TDorakPersonal pa{};
        pa[5] = c.value;
        TItmConversionNotes notes;
        ApplyPersonalDataFromItm(pa, true, &notes);
        EXPECT_EQ(Get("H03"), c.h03);
        // The other indices are empty here, so the count also shows that an empty value is not
        // reported. ASSERT leaves the test when the count is wrong, which keeps the access to
        // Unmapped[0] below within the vector.
        ASSERT_EQ(notes.Unmapped.size(), c.leftOut ? 1u : 0u);
        if (c.leftOut) {
            EXPECT_EQ(notes.Unmapped[0].From, PersonalValue(5));
            EXPECT_EQ(notes.Unmapped[0].About, "H03");
        }
    }
}

TEST_F(DorakConversionsTest, TheLastRulesFillTheMigrationItemsAndTheAgeOnlyWhereEmpty)
{
    // A02 is filled and the other three items are empty, so one run shows both sides of the rule.
    // The value array is empty as well: what appears in A01, A03 and A07 does not come from a
    // file.
    Put({{"A02", "2"}});
    CurrentAgeYears = 34;
    ApplyPersonalDataFromItm(TDorakPersonal{});
    EXPECT_EQ(Get("A01"), "0");
    EXPECT_EQ(Get("A02"), "2");
    EXPECT_EQ(Get("A03"), "34");
    EXPECT_EQ(Get("A07"), "3");

    // Without this, the "34" of the first run would stay in A03. CurrentAgeYears itself is still
    // 34, so the empty A03 below shows that ageKnown keeps the age out.
    ClearCurrentCaseData();
    ApplyPersonalDataFromItm(TDorakPersonal{}, false);   // an age that is not known
    EXPECT_EQ(Get("A03"), "");
    EXPECT_EQ(Get("A02"), "0");   // the country itself, as A01
}

TEST_F(DorakConversionsTest, FamilyTestValues)
{
    struct Case {
        TAnswers before;
        std::map<int, std::string> z;
        TAnswers expected;
    };
    // Some rules combine values. Z4 decides what E07 and E13 take: with "0" they repeat the "2" of
    // Z2, with "1" they become "0" although Z2 is "3". Z61 and Z62 build a set in E36: "2" and "1"
    // give "21", while a "5" in Z62 adds nothing. Z42 with "2" replaces answers already in A01 and
    // A02. A number too long for an integer still counts as large: twenty digits in Z3 set E04 and
    // E28 to "0", as "7" does, where "zwei" leaves them empty.
    const Case cases[] = {
        {{}, {{1, "2"}, {2, "3"}}, {{"H06", "2"}, {"E01", "3"}}},
        {{}, {{3, "7"}}, {{"E04", "0"}, {"E10", "0"}, {"E16", "0"}, {"E22", "0"}, {"E28", "0"}}},
        {{}, {{3, "2"}}, {{"E04", "0"}, {"E10", "0"}, {"E16", ""}}},
        {{}, {{3, "zwei"}}, {{"E04", ""}, {"E28", ""}}},
        {{}, {{2, "2"}, {4, "0"}}, {{"E07", "2"}, {"E13", "2"}, {"E19", ""}}},
        {{}, {{2, "3"}, {4, "1"}}, {{"E07", "0"}, {"E13", "0"}, {"E19", ""}}},
        {{}, {{2, "3"}, {5, "m"}, {6, "w"}, {44, "1"}, {45, "2"}}, {{"E03_2", "m"}, {"E03", "1"}, {"E15_2", "w"}, {"E15", "2"}}},
        {{}, {{7, "2"}}, {{"E34", "1"}}},
        {{}, {{7, "1"}}, {{"E34", ""}}},
        {{}, {{12, "2"}}, {{"F04", "2"}, {"F04_1", "1"}}},
        {{}, {{13, "1"}, {14, ""}}, {{"F08", "1"}, {"F08_1", "1"}}},
        {{}, {{13, "1"}, {14, "3"}}, {{"F08", "3"}}},
        {{}, {{15, "2"}}, {{"F09", "2"}, {"F10", "2"}, {"F09_1", "1"}, {"F10_1", "1"}}},
        {{}, {{17, "1"}, {18, "2"}, {19, "3"}}, {{"F15", "2"}, {"F16", "3"}, {"F17", "3"}}},
        {{}, {{20, "1"}, {21, "2"}, {22, "012"}}, {{"B09", "2"}, {"B13", "2"}, {"B14", "2"}, {"H02", "012"}}},
        {{}, {{23, "3"}, {24, "0"}, {25, "4"}}, {{"S04_1", "10"}, {"S04", "4"}, {"S05_1", "0"}, {"S05", "0"}, {"S06_1", "3"}, {"S06", "4"}}},
        {{}, {{26, "0"}}, {{"W01", "3"}, {"W31", "0"}}},
        {{}, {{26, "2"}}, {{"W01", "2"}, {"W31", "1"}}},
        {{}, {{26, "3"}}, {{"W01", "1"}, {"W31", "2"}}},
        {{}, {{26, "8"}}, {{"W01", "3"}, {"W31", "3"}}},
        {{}, {{26, "nie"}}, {{"W01", ""}, {"W31", ""}}},
        {{}, {{27, "1"}, {30, "4"}}, {{"X01", "1"}, {"X04", "4"}}},
        {{{"A01", "1"}, {"A02", "2"}}, {{42, "2"}}, {{"A01", "3"}, {"A02", "3"}}},
        {{{"A01", "1"}}, {{42, "1"}}, {{"A01", "1"}}},
        {{}, {{43, "2"}}, {{"H10", "2"}, {"H12", "2"}, {"H14", "2"}, {"H13", "1"}}},
        {{}, {{69, "3"}, {56, "1"}, {55, "5"}}, {{"E48", "3"}, {"Y01", "4"}}},
        {{}, {{56, "0"}, {55, "5"}}, {{"E48", "0"}, {"Y01", "0"}}},
        {{}, {{55, "5"}}, {{"E48", "5"}, {"Y01", ""}}},
        {{}, {{56, "77777777777777777777777"}}, {{"Y01", "7,77777777777778E22"}}},
        {{}, {{2, "-99999999999999999999"}, {3, "88888888888888888888"}},
         {{"E07", ""}, {"E03", ""}, {"E04", "0"}, {"E28", "0"}}},
        {{}, {{59, "2"}}, {{"Y06", "1"}, {"Y07", "2"}, {"M02", "2"}, {"M08", "2"}, {"M01", ""}}},
        {{}, {{57, "0"}}, {{"Y06", ""}, {"M01", ""}}},
        {{}, {{61, "2"}, {62, "1"}}, {{"E36", "21"}}},
        {{}, {{61, "2"}, {62, "5"}}, {{"E36", "2"}}},
        {{}, {{65, "1"}, {67, "2"}, {68, "3"}}, {{"E43", "2"}, {"E42", "3"}}},
        {{}, {{66, "0"}}, {{"E44", "1234"}, {"E45", "7"}}},
        {{}, {{66, "3"}}, {{"E44", "7"}, {"E45", "1234"}}},
        {{}, {{66, "2"}}, {{"E44", "5"}, {"E45", "456"}}},
        {{}, {{70, "0"}}, {{"KH03", "0"}, {"KH04", ""}}},
        {{}, {{70, "3"}, {71, "5"}, {72, "x"}}, {{"KH03", "1"}, {"KH04", "3"}, {"KH09", "4"}, {"VF02_1", "x"}}},
        {{{"E01", "1"}, {"KH09", "2"}}, {{2, "4"}, {71, "1"}}, {{"E01", "1"}, {"KH09", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Z" << c.z.begin()->first << " = \"" << c.z.begin()->second << "\"");
        ClearCurrentCaseData();
        Put(c.before);
        TDorakExtras z{};
        for (const auto& [k, v] : c.z) z[k] = v;
        ConvertFamilyTestFromItm(z);
        for (const auto& [key, value] : c.expected) EXPECT_EQ(Get(key), value) << key;
    }
}

// Z42 with "2" turns the "1" in both items into "3". The closing rules of the second call would
// put "0" into A01 and A02, but find them filled.
TEST_F(DorakConversionsTest, AnAnswerForMigrationFromTheFamilyTestStaysThroughThePersonalValues)
{
    Put({{"A01", "1"}, {"A02", "1"}});
    TDorakExtras z{};
    z[42] = "2";
    ConvertFamilyTestFromItm(z);
    ApplyPersonalDataFromItm(TDorakPersonal{});
    EXPECT_EQ(Get("A01"), "3");
    EXPECT_EQ(Get("A02"), "3");
}

// Here Z1 to Z4 go to X01 to X04, while ConvertFamilyTestFromItm takes Z1 for H06 and Z2 for E01:
// the function called decides what a Z value means. X02 keeps its "9" and does not become "20".
TEST_F(DorakConversionsTest, StaxiValuesFillOnlyEmptyAnswers)
{
    Put({{"X02", "9"}});
    TDorakExtras z{};
    for (int k = 1; k <= 4; ++k) z[k] = std::to_string(k * 10);
    ConvertStaxiFromItm(z);
    EXPECT_EQ(Get("X01"), "10");
    EXPECT_EQ(Get("X02"), "9");
    EXPECT_EQ(Get("X04"), "40");
}

TEST_F(DorakConversionsTest, AnswersThatGoOutAndComeBack)
{
    // The list holds answers whose code leads back to them, as KA02 "1234" goes out as 7 and
    // returns. H01 "2" could not stand here: it goes out as 2 and comes back as "3".
    const TAnswers answers[] = {
        {{"H01", "4"}},   {{"H01", "1"}},       {{"KA02", "1234"}}, {{"KA02", "789"}}, {{"KA02", "12345"}},
        {{"H02", "0123"}}, {{"H02", "0178"}},   {{"S07", "3"}},     {{"VF16", "2"}},   {{"P02", "1"}},
        {{"KV02", "2"}},  {{"Z11", "3"}},       {{"H05", "1"}},
    };
    for (const TAnswers& a : answers) {
        SCOPED_TRACE(a.begin()->first + " " + a.begin()->second);
        const TDorakPersonal pa = Exported(a);
        // The import leaves filled fields alone, so without this step the answers put in by
        // Exported would still be there and the comparison would hold even if nothing was
        // imported.
        ClearCurrentCaseData();
        ApplyPersonalDataFromItm(pa);
        for (const auto& [key, value] : a) EXPECT_EQ(Get(key), value);
    }
}

TEST(DorakNumbers, WholeAndDecimalNumbersOfDorakValues)
{
    // A text is a number as a whole or not at all: "1.5" gives 0 and not 1, and the leading blank
    // makes " 2" 0. "99999999999" is beyond a 32-bit integer and gives 0 too, not a cut-off
    // number. A result of 0 alone thus does not tell a zero from an unreadable text.
    const std::pair<const char*, int> whole[] = {{"12", 12}, {"-3", -3}, {"+4", 4}, {"", 0}, {"1.5", 0}, {" 2", 0},
                                                 {"x", 0},   {"99999999999", 0}};
    for (const auto& [text, v] : whole) EXPECT_EQ(WholeNumberOr0(text), v) << text;
    // The digits before the point may be missing, so "+.5" is 0.5, but a point without digits or a
    // second point gives 0.
    const std::pair<const char*, double> decimal[] = {{"1.5", 1.5}, {"-2", -2}, {"25", 25}, {"1,5", 0},
                                                      {"", 0},      {".", 0},   {"1.2.3", 0}, {"+.5", 0.5}};
    for (const auto& [text, v] : decimal) EXPECT_DOUBLE_EQ(DecimalNumberOr0(text), v) << text;
}

} // namespace dorak_conversions_test
