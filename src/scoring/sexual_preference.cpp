/*
 * Fills the record's table of orientation and preference marks, one row per source: anamnesis,
 * fact check, self rating, other rating and inventory. Columns 1 to 4 hold the orientation, 5 to
 * 13 the preferences, 14 to 18 the client's sex and gender qualifier. A cell is 1 for yes, 0 for
 * no and missing where the source says nothing, so the helpers write only what their data
 * supports. FillSexualPreferenceTable sets the order, since the fact row may copy the anamnesis
 * row; HasSexualPreferenceData reads the finished table.
 */
#include "scoring/sexual_preference.h"

#include <cmath>
#include <string>

#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"

namespace {

constexpr int kTopicI = 15, kTopicMsi = 22;
constexpr int kOrientationItem = 10;   // I10: asexual, hetero-, homo-, bisexual
constexpr int kPreferenceItem = 11;    // I11: options 1..9 for columns 5..13
constexpr int kSelfRatingTest = 4, kOtherRatingTest = 12;
constexpr int kAnamnesisRow = 1, kFactRow = 2, kSelfRatingRow = 3, kOtherRatingRow = 4, kInventoryRow = 5;

using Table = Bounded<Bounded<std::int32_t, 1, 18>, 1, 5>;

// Columns 1..4 set to 0 and the column named by the answer ("0".."3") to 1.
void OrientationFromAnswer(Table& table, int row, const std::string& answer)
{
    // An answer that is not a single digit from 0 to 3 leaves four zeros, not missing cells, so
    // callers check first whether the item was answered. "2" sets column 3.
    for (int c = 1; c <= 4; ++c) table[row][c] = 0;
    if (answer.size() == 1 && answer[0] >= '0' && answer[0] <= '3') table[row][1 + (answer[0] - '0')] = 1;
}

void PreferencesFromAnswer(Table& table, int row, const std::string& answer)
{
    // Column 5 asks for option '1' and column 13 for option '9'. Several columns may be 1 at once.
    for (int c = 5; c <= 13; ++c) table[row][c] = AnswerHasOption(answer, static_cast<char>('0' + c - 4)) ? 1 : 0;
}

// A column that is 1 clears the other two of columns 2 to 4.
void MakeExclusive(Table& table, int row)
{
    auto& r = table[row];
    // The order ranks the columns: 4 beats 3, and 3 beats 2, because a cleared column no longer
    // matches the later tests. With 2 and 3 both 1 and 4 missing, 3 stays 1 and the others become
    // 0. Without any 1 nothing changes.
    if (r[4] == 1) r[3] = r[2] = 0;
    if (r[3] == 1) r[4] = r[2] = 0;
    if (r[2] == 1) r[3] = r[4] = 0;
}

bool Counts(std::int32_t code) { return IsAnsweredTestCell(code); }
// Code 0 fails here just as an unanswered cell does; callers that need "never" test for 0
// themselves.
bool Positive(std::int32_t code) { return code >= 1 && code <= 3; }

// Columns 1 to 4 of a row from its test: situation 1 past, 2 present sexuality.
void OrientationFromTest(const Befragung& record, Table& table, int row, int test)
{
    const auto& cube = record.TestAnswers[test];
    const auto answer = [&cube](int s, int d, int i) { return cube[s][d][i]; };

    std::int32_t sum = 0, situations = 0;
    for (int s = 1; s <= 2; ++s) {
        for (int i = 1; i <= 6; ++i)
            if (Counts(answer(s, 1, i))) sum += answer(s, 1, i);
        if (Counts(answer(s, 1, 1))) ++situations;
    }
    // The limit is an average of 1 over six items for each situation whose first item is answered.
    // With both situations a sum of 12 still gives 1 and 13 gives 0; with neither, column 1 stays
    // missing.
    if (situations > 0) table[row][1] = sum <= 6 * situations ? 1 : 0;

    const auto anyPositive = [&answer](int item) { return Positive(answer(1, 7, item)) || Positive(answer(2, 7, item)); };
    const auto endsAtNever = [&answer](int item) { return answer(2, 7, item) == 0; };
    // Order matters: a 0 in the present overrides a positive past. Past 3 and present 0 give 0,
    // past 3 and present 2 give 1, and past 0 with no present answer leaves the cell missing.
    const auto follow = [&](int column, int item) {
        if (anyPositive(item)) table[row][column] = 1;
        if (endsAtNever(item)) table[row][column] = 0;
    };
    constexpr int girl = 3, boy = 4;
    // Column 2 stands for the other sex and column 3 for the same sex, so the items swap with the
    // client's sex. For any other entry both stay missing at this point.
    if (record.ClientSex == "m") {
        follow(2, girl);
        follow(3, boy);
    } else if (record.ClientSex == "w") {
        follow(2, boy);
        follow(3, girl);
    }
    // The two positives may come from different situations. A present 0 on either item takes the
    // mark back.
    if (anyPositive(girl) && anyPositive(boy)) table[row][4] = 1;
    if (endsAtNever(boy)) table[row][4] = 0;
    if (endsAtNever(girl)) table[row][4] = 0;
    // Runs last because both items positive can set columns 2, 3 and 4 together; only column 4 is
    // then kept.
    MakeExclusive(table, row);
}

// Columns 5 to 12 of rows 3 and 4: the sum of the terms over both
// situations against the row's threshold.
struct PreferenceTerm {
    int scale, item;
    bool reversed;
};
// Only the first "terms" entries of the term array are valid; the rest are zero-filled and must
// not be read.
struct PreferenceColumn {
    int column;
    int terms;
    PreferenceTerm term[6];
    int selfThreshold, otherThreshold;
};
// Columns 6, 11 and 13 have no entry, so they stay missing in both rating rows.
constexpr PreferenceColumn kPreferenceColumns[] = {
    {5, 1, {{5, 4, false}}, 1, 1},
    {7, 1, {{4, 5, false}}, 1, 0},
    {8, 1, {{5, 5, false}}, 1, 1},
    {9, 1, {{5, 1, true}}, 1, 1},
    {10, 2, {{1, 5, false}, {1, 6, true}}, 1, 1},
    {12, 6, {{7, 1, true}, {7, 2, true}, {7, 5, false}, {7, 6, true}, {9, 1, false}, {9, 2, false}}, 1, 0},
};

void PreferencesFromTest(const Befragung& record, Table& table, int row, int test)
{
    const auto& cube = record.TestAnswers[test];
    for (const PreferenceColumn& col : kPreferenceColumns) {
        std::int32_t sum = 0;
        bool any = false;
        for (int s = 1; s <= 2; ++s)
            for (int k = 0; k < col.terms; ++k) {
                const PreferenceTerm& t = col.term[k];
                const std::int32_t code = cube[s][t.scale][t.item];
                // Unanswered items add nothing and do not lower the threshold; a column without a
                // single answer stays missing.
                if (!Counts(code)) continue;
                any = true;
                // A reversed item counts 3 for code 0 and 0 for code 3.
                sum += t.reversed ? 3 - code : code;
            }
        const int threshold = row == kSelfRatingRow ? col.selfThreshold : col.otherThreshold;
        // The sum must exceed the threshold. For column 10, codes 1 and 3 in one situation give 1
        // + 0 = 1 and so 0; codes 1 and 2 give 1 + 1 = 2 and so 1.
        if (any) table[row][col.column] = sum > threshold ? 1 : 0;
    }
}

void InventoryOrientation(const Befragung& record, Table& table)
{
    auto& r = table[kInventoryRow];
    const std::int32_t msi01 = record.ItemClassesSB[kTopicMsi][1][1];
    // Class -1 sets the mark and any higher class clears it. A missing class, or one below -1,
    // leaves the column missing.
    if (msi01 == -1) r[1] = 1;
    else if (msi01 > -1 && !IsMissing(msi01)) r[1] = 0;

    const std::string& girls = record.ExtraFields[kTopicMsi][2][6];
    const std::string& boys = record.ExtraFields[kTopicMsi][2][7];
    // The fields are text: an empty one says nothing, "0" is a no and any other content a yes.
    const auto follow = [&r](int column, const std::string& field) {
        if (!field.empty() && field != "0") r[column] = 1;
        if (field == "0") r[column] = 0;
    };
    if (record.ClientSex == "m") {
        follow(2, girls);
        follow(3, boys);
    } else if (record.ClientSex == "w") {
        follow(2, boys);
        follow(3, girls);
    }
    // Columns 2 and 3 may be 1 as well at this point; the caller resolves that with MakeExclusive.
    if (!girls.empty() && !boys.empty() && girls != "0" && boys != "0") r[4] = 1;
    if (girls == "0") r[4] = 0;
    if (boys == "0") r[4] = 0;
}

void InventoryPreferences(const Befragung& record, Table& table)
{
    auto& r = table[kInventoryRow];
    const auto& v = record.ItemValuesSB[kTopicMsi];
    const auto fromValue = [&r](int column, double value) {
        if (IsMissing(value)) return;
        // A negative value matches neither branch and leaves the column missing.
        if (value > 0) r[column] = 1;
        else if (value == 0) r[column] = 0;
    };
    fromValue(5, v[5][1]);
    fromValue(8, v[5][2]);
    fromValue(9, v[4][0]);
    fromValue(12, v[2][0]);
    double sum = 0;
    bool any = false;
    for (int component : {4, 5}) {
        if (IsMissing(v[5][component])) continue;
        // Fractions are dropped before adding: 0.9 and 0.9 sum to 0 and give 0, while 1.2 alone
        // gives 1.
        sum += std::trunc(v[5][component]);
        any = true;
    }
    if (any) r[10] = sum > 0 ? 1 : 0;
}

} // namespace

void FillSexualPreferenceTable(Befragung& record)
{
    Table& table = record.SexualPreferenceTable;
    // Clears the marks of an earlier run, which the steps below would otherwise leave standing
    // wherever they write nothing.
    FillAll(table, MissingValue);

    if (!IsMissing(record.ItemValuesSB[kTopicI][kOrientationItem][0]))
        OrientationFromAnswer(table, kAnamnesisRow, record.Answers[kTopicI][kOrientationItem]);
    const std::int32_t orientationRating = record.FactRatings[kTopicI][kOrientationItem];
    // Rating 1 confirms the answer, so row 1 must be filled by now; -1 takes the fact value in its
    // place. Any other rating leaves the fact row's orientation missing.
    if (orientationRating == 1) {
        for (int c = 1; c <= 4; ++c) table[kFactRow][c] = table[kAnamnesisRow][c];
    } else if (orientationRating == -1) {
        OrientationFromAnswer(table, kFactRow, record.FactValues[kTopicI][kOrientationItem]);
    }

    OrientationFromTest(record, table, kSelfRatingRow, kSelfRatingTest);
    OrientationFromTest(record, table, kOtherRatingRow, kOtherRatingTest);
    if (CriminalityOptionFlag) InventoryOrientation(record, table);
    // Has no effect when the option is off, as the inventory row then holds no 1.
    MakeExclusive(table, kInventoryRow);

    if (!IsMissing(record.ItemValuesSB[kTopicI][kPreferenceItem][0]))
        PreferencesFromAnswer(table, kAnamnesisRow, record.Answers[kTopicI][kPreferenceItem]);
    const std::int32_t preferenceRating = record.FactRatings[kTopicI][kPreferenceItem];
    if (preferenceRating == 1) {
        for (int c = 5; c <= 18; ++c) table[kFactRow][c] = table[kAnamnesisRow][c];
    } else if (preferenceRating == -1) {
        PreferencesFromAnswer(table, kFactRow, record.FactValues[kTopicI][kPreferenceItem]);
    }

    PreferencesFromTest(record, table, kSelfRatingRow, kSelfRatingTest);
    PreferencesFromTest(record, table, kOtherRatingRow, kOtherRatingTest);
    if (CriminalityOptionFlag) InventoryPreferences(record, table);

    // Must follow the copy above, which runs to column 18 and would overwrite these marks with the
    // missing cells of row 1. Only the matching column is set; the others stay missing instead of
    // 0.
    auto& fact = table[kFactRow];
    if (record.ClientSex == "m") fact[14] = 1;
    if (record.ClientSex == "w") fact[15] = 1;
    if (record.ClientSex == "d") fact[16] = 1;
    if (record.ClientGenderQualifier == "n") fact[17] = 1;
    if (record.ClientGenderQualifier == "t") fact[18] = 1;
}

// A 0 counts as data, and so does a lone mark for the client's sex. The table is read as last
// filled, so FillSexualPreferenceTable has to run first.
bool HasSexualPreferenceData(const Befragung& record)
{
    for (const auto& row : record.SexualPreferenceTable)
        for (std::int32_t cell : row)
            if (!IsMissing(cell)) return true;
    return false;
}
