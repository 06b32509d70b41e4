// Every value an itm file brings is in its case, as its rule turns it, or
// the file's log line names it as the file wrote it, with the reason: a
// table of the ways a value can fail to arrive, through "Start", with the
// log line and the case file as the program reads them afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "exchange/dorak_import_test_fixture.h"
#include "interview/german_wording.h"

namespace dorak_import_values_test {

using namespace dorak_import_test;

constexpr std::int32_t kH = 1, kF = 2, kB = 3, kKA = 8;

// A row: the lines of an itm file after its test, the case it goes into (a
// new one, or a generated client's interview `interview` changed by
// `change`), what the case then holds as the case file reads, and the notes
// of its log line, each in it and nothing else left out.  `mentions`: parts
// a note of the line holds where the reason is the interview's own.
struct TRow {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> holds;
    std::vector<std::string> notes;
    std::vector<std::string> mentions = {};
    // A found case: the generated client's number, the interview the file
    // goes to and the change of that record; 0 for a new case.
    int client = 0;
    int interview = 0;
    std::function<void(Befragung&)> change = {};
    // A new case's setting and place ("bp": ambulant, "hs": in custody).
    const char* setting = "bp";
    bool familyTest = false;
    // Parts the line must not hold.
    std::vector<std::string> absent = {};
};

std::vector<TRow> Rows()
{
    const auto notOffered = [](const std::string& items, bool several = false) {
        return " (" + items +
               (several ? " sind keine Antwortmöglichkeiten und wurden nicht übernommen)"
                        : " ist keine Antwortmöglichkeit und wurde nicht übernommen)");
    };
    const auto holds = [](const std::string& item, const std::string& held) {
        return " (" + item + " wurde nicht übernommen, weil die Befragung dort schon \"" + held + "\" enthält)";
    };
    return {
        {"a personal line alone adds no sources of income", {"$$21 1"},
         {{"KV02", "1"}, {"G02", ""}, {"G02_Zusatz_1", ""}, {"G02_Zusatz_8", ""}}, {}},
        {"an income comes with its sources", {"$$24 900"},
         {{"G01", "900"}, {"G02", "900"}, {"G02_Zusatz_1", "0"}, {"G02_Zusatz_6", "900"}}, {}},
        {"a supplement of an open item comes with the answer the interview gives it", {"$$22 Verein"},
         {{"KV06", "1"}, {"KV06_Zusatz_2", "Verein"}}, {}},
        {"a free text the interview refuses", {"$$22 Ver$ein"}, {{"KV06", ""}, {"KV06_Zusatz_2", ""}},
         {" (KV06_Zusatz_2: \"Ver$ein\" wurde nicht übernommen, weil die Befragung diesen Text nicht annimmt)"}},
        {"a value of H03 no option offers is left out whole", {"$$5 88"}, {{"H03", ""}},
         {notOffered("H03: \"88\"")}},
        {"so it is beside the H03 a found case holds", {"$$5 19"}, {{"H03", " 1 2"}}, {notOffered("H03: \"19\"")},
         {}, 21, 0,
         [](Befragung& r) {
             ClearItem(r, kH, 3);
             r.Answers[kH][3] = " 1 2";
         }},
        {"in custody at the first interview KA01 offers no \"never charged\"", {"$$20 0"},
         {{"KA01", "5"}, {"KA02", " 0"}}, {notOffered("$$20: \"0\" (als KA01: \"0\")")}, {}, 0, 0, {}, "hs"},
        {"a number with a leading zero is the number, at index 12 as at index 20", {"$$12 07", "$$20 07"},
         {{"B08", " 6"}, {"KA02", " 1 2 3 4"}}, {}},
        {"and \"01\" is 1 at both", {"$$12 01", "$$20 01"}, {{"B08", " 1"}, {"KA02", " 1"}}, {}},
        {"values a rule turns into nothing", {"$$3 77", "$$13 -5"}, {{"H02", " 0 1"}, {"Z01", ""}},
         {notOffered("H02: \"77\" und $$13: \"-5\"", true)}},
        {"trailing blanks", {"$$3 1  ", "$$13 3  "}, {{"H02", " 0 1"}, {"Z01", ""}},
         {notOffered("H02: \"1  \" und $$13: \"3  \"", true)}},
        {"a fraction of a count", {"$$13 0,5"}, {{"Z01", ""}}, {notOffered("$$13: \"0,5\"")}},
        // (The client's A02 is empty: the found case takes its default no more
        // than any other, and the log names it.)
        {"values beside others the found case holds", {"$$8 3", "$$6 5"}, {{"B01", "4"}, {"H05", "6"}, {"A02", ""}},
         {holds("H05: \"5\"", "6"), holds("B01: \"3\"", "4"),
          " (A02: \"0\" wurde nicht übernommen, weil es keine Antwort der Datei ist, nur eine Voreinstellung)"},
         {}, 22, 0,
         [](Befragung& r) {
             ClearItem(r, kB, 1);
             ClearItem(r, kH, 5);
             r.Answers[kB][1] = "4";
             r.Answers[kH][5] = "6";
         }},
        {"in a found follow-up the file's values are named as it wrote them",
         {"$$2 2", "$$13 3", "$$27 9"},
         {{"H01", ""}, {"Z01", ""}, {"KA04_Zusatz_1", ""}},
         {},
         {"$$2: \"2\" (als H01: \"3\")", "$$13: \"3\" (als Z01 bis Z03: \"2\")", "$$27: \"9\" (als "},
         23, 1,
         [](Befragung& r) {
             ClearItem(r, kH, 1);
             for (std::int32_t i = 1; i <= 3; ++i) ClearItem(r, 4, i);
             ClearItem(r, kKA, 4);
         }},
        // A value left out derives nothing.
        {"a number of friends the interview refuses gives no contacts", {"$$15 -1"},
         {{"F02", ""}, {"F03", ""}, {"F09", ""}, {"F09_Zusatz_1", ""}, {"F10", ""}, {"F10_Zusatz_1", ""}},
         {" (F02: \"-1\" und F03: \"-1\" wurden nicht übernommen, weil die Befragung diese Zahlen nicht annimmt)"}},
        {"nor does one too large", {"$$15 123456"}, {{"F02", ""}, {"F09", ""}, {"F10_Zusatz_1", ""}}, {},
         {"F02: \"123456\""}, 0, 0, {}, "bp", false, {"F09"}},
        {"nor one with blanks", {"$$15 3 "}, {{"F02", ""}, {"F09", ""}, {"F10", ""}}, {}, {"F02: \"3 \""}, 0, 0, {},
         "bp", false, {"F09"}},
        {"a partnership's length the interview refuses gives no contact to the partner", {"$$16 0"},
         {{"P03", ""}, {"F06", ""}, {"F06_Zusatz_1", ""}, {"F13", ""}},
         {" (P03: \"0\" wurde nicht übernommen, weil die Befragung diese Zahl nicht annimmt)"}},
        // What a rule derives from a value not taken is named.
        {"a sanction code no option offers still gives KA01", {"$$27 77"}, {{"KA04", ""}, {"KA01", "5"}}, {},
         {"aus $$27: \"77\" übernommen: KA01: \"5\""}},
        {"a family taboo the interview refuses still gives H13", {"Zusatzkriterien:", "Z43 77"}, {{"H13", "1"}}, {},
         {"aus Z43: \"77\" übernommen: H13: \"1\""}, 0, 0, {}, "bp", true},
        // Codes "0" of H02 beside an H02 that holds what they deny.
        {"codes of no step-parents and no home beside an H02 that holds them", {"$$3 0", "$$4 0"},
         {{"H02", " 1 3 4 7 8 9"}}, {},
         {"$$3: \"0\" (als H02: ohne \"2\" und \"3\") wurde nicht übernommen, weil die Befragung dort schon \"134789\"",
          "$$4: \"0\" (als H02: ohne \"7\" und \"8\") wurde nicht übernommen"},
         24, 0,
         [](Befragung& r) {
             ClearItem(r, kH, 2);
             r.Answers[kH][2] = " 1 3 4 7 8 9";
         }},
        // A number beside what the case holds is named with what it holds.
        {"a number of friends beside the case's own", {"$$15 2"}, {{"F02", "68"}, {"F02_Zusatz_1", "21"}}, {},
         {"wurde nicht übernommen, weil die Befragung dort schon \"68\" enthält"}, 25, 0,
         [](Befragung& r) {
             for (std::int32_t i : {2, 3, 9, 10}) ClearItem(r, 2, i);
             r.Answers[2][2] = "68";
             r.ExtraFields[2][2][1] = "21";
         },
         "bp", false, {"diese Zahlen nicht annimmt", "diese Zahl nicht annimmt"}},
        {"a count of no leisure activities", {"$$13 0"}, {{"Z01", ""}},
         {" ($$13: \"0\" (als Z01 bis Z10: \"0\") wurde nicht übernommen, weil die Regeln der Befragung es leeren)"}},
        // Two lines of one number: the earlier is named.
        {"two lines of a custody form", {"Zusatzkriterien:", "Z70 3", "Z70 0"}, {{"KH03", "0"}, {"KH04", ""}},
         {" (Z70: \"3\" wurde nicht übernommen, weil eine spätere Zeile der Datei es ersetzt)"}, {}, 0, 0, {}, "bp",
         true},
        // Questionnaire lines.
        {"questionnaire values that are no numbers", {"$$$1 x ", "F1 x"}, {{"X05", ""}, {"X19", ""}}, {},
         {"$$$1: \"x\" (als X05: \"x\")", "F1: \"x\" (als X19: \"x\")"}, 0, 0, {}, "bp", false,
         {" PSSI", " IPDE"}},
        {"a second STAXI line, an FKK line beside L2 and numbers of no answer",
         {"$$$$1 25 ", "$$$$1 30 ", "L2 3 ", "FKK: 5 ", "$$$$5 3 ", "IQ4 x 120"}, {{"X29", "3"}}, {},
         {"$$$$1: \"30\" (als X01: \"10\") wurde nicht übernommen, weil die Befragung dort schon",
          "FKK: \"5\" (als X29: \"5\") wurde nicht übernommen, weil die Befragung dort schon \"3\" enthält",
          "$$$$5: \"3\"", "IQ4: \"120\"", "weil die Befragung keine solchen Angaben kennt"}},
        // A questionnaire line whose value no blank bounds gives no value;
        // what it holds there is named, each line once.
        {"a questionnaire value no blank follows", {"$$$1 x"}, {{"X05", ""}},
         {" ($$$1: \"x\" wurde nicht übernommen, weil in der Zeile kein Leerzeichen den Wert abgrenzt)"}},
        {"so in each kind whose value a blank ends, and an IQ line with no blank before its value",
         {"$$$$2 25", "$$$$5 3", "$$$12 4", "L1 3", "FKK3 4", "IQ1 120", "$$$3 ", "IQ2"},
         {{"X02", ""}, {"X16", ""}, {"X28", ""}, {"X32", ""}, {"X37", ""}, {"X07", ""}, {"X38", ""}},
         {" ($$$$2: \"25\", $$$$5: \"3\", $$$12: \"4\", L1: \"3\", FKK3: \"4\" und IQ1: \"120\" wurden nicht "
          "übernommen, weil in ihren Zeilen kein Leerzeichen die Werte abgrenzt)"}},
        // The family test's contact with the parents and the personal
        // value of a second sanction, named by their line where the case
        // does not take them.
        {"a contact with the parents no option of F04 offers", {"Zusatzkriterien:", "Z12 7"},
         {{"F04", ""}, {"F04_Zusatz_1", ""}}, {notOffered("Z12: \"7\" (als F04: \"7\")")}, {}, 0, 0, {}, "bp", true},
        {"a contact with the parents beside the found case's own", {"Zusatzkriterien:", "Z12 2"},
         {{"F04", "4"}, {"F04_Zusatz_1", ""}}, {holds("Z12: \"2\" (als F04: \"2\")", "4")}, {}, 26, 0,
         [](Befragung& r) {
             ClearItem(r, kF, 4);
             r.Answers[kF][4] = "4";
         },
         "bp", true},
        {"a second sanction beside the found case's KA01", {"$$27 5"},
         {{"KA01", "2"}, {"KA04", "3"}, {"KA04_Zusatz_1", "2"}}, {},
         {"$$27: \"5\" (als KA01: \"5\")"}, 27, 0,
         [](Befragung& r) {
             ClearItem(r, kKA, 1);
             ClearItem(r, kKA, 4);
             r.Answers[kKA][1] = "2";
         }},
        // Lines no rule reads, in one note.
        {"criteria of an export no rule reads",
         [] {
             std::vector<std::string> lines = {"Zusatzkriterien:"};
             for (int n = 1; n <= 185; ++n) lines.push_back("Z" + std::to_string(n) + " " + std::to_string(n % 7));
             return lines;
         }(),
         {}, {" (Z5 bis Z185: von keiner Regel gelesen)"}, {}},
        {"a custody form of the family test beside an interview out of custody", {"Zusatzkriterien:", "Z70 3"},
         {{"KH03", "0"}, {"KH04", "3"}},
         {" (Z70: \"3\" (als KH03: \"1\") wurde nicht übernommen, weil die Regeln der Befragung es ersetzen)"}, {}, 0,
         0, {}, "bp", true},
    };
}

class DorakImportValuesTest : public DorakImportCountryTest {
protected:
    // The files of the rows, and their found cases; the itm name and case
    // file of each row.
    std::vector<std::pair<std::string, std::string>> WriteFiles(const std::vector<TRow>& rows)
    {
        std::vector<std::pair<std::string, std::string>> files;
        int n = 0;
        for (const TRow& row : rows) {
            ++n;
            std::vector<std::string> body;
            if (row.familyTest)
                for (int s = 1; s <= 5; ++s)
                    body.push_back(SituationLine(s, TestScaleCounts[5], TestItemCounts[5], '1'));
            else
                body = KvSLines('2');
            if (!row.familyTest) body.push_back("Pers”nliche Angaben:");
            body.insert(body.end(), row.lines.begin(), row.lines.end());
            if (row.client == 0) {
                const std::string base =
                    "03" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "m0e" + row.setting;
                Itm(base + ".itm", TItm{"Neu" + std::to_string(n), "Anna", "01.02.1980", "03.04.2020", body});
                files.emplace_back(base + ".itm", base + ".ani");
                continue;
            }
            const std::vector<std::string> names = Client(row.client, row.interview + 1, 5, [&](Befragung& r) {
                if (r.InterviewNumber != row.interview) return;
                row.change(r);
                ApplyInterviewRulesToRecord(r, r.InterviewNumber);   // as a step saved it
            });
            const std::string& name = names[static_cast<std::size_t>(row.interview)];
            const THeader h = HeaderOf(name);
            const std::string itm = name.substr(0, name.size() - 4) + ".itm";
            Itm(itm, TItm{h.Surname, h.FirstName, h.BirthDate, h.InterviewDate, body});
            files.emplace_back(itm, name);
        }
        return files;
    }

    // Every supplement of the open case that holds a value beside an
    // unanswered item, an open item's aside: the interview stores none.
    // The number of the client's interviews, which every case file holds
    // in VF02's first supplement, is not the client's answer.
    static std::vector<std::string> SupplementsWithoutAnswer()
    {
        std::vector<std::string> found;
        for (std::int32_t t = 1; t <= 30; ++t)
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                if (ItemTypes[t][i] == ItemTypeOpen || !WorkingAnswers[t][i].empty()) continue;
                if (ItemKey(t, i) == "VF02") continue;
                for (std::int32_t k = 1; k <= 8; ++k)
                    if (!WorkingExtraFields[t][i][k].empty())
                        found.push_back(ItemKey(t, i) + "_Zusatz_" + std::to_string(k));
            }
        return found;
    }

    // The line's notes are all in it and nothing else is left out.
    static void ExpectNotes(const std::string& line, const TRow& row)
    {
        std::string rest = line;
        for (const std::string& note : row.notes) {
            const std::size_t at = rest.find(note);
            EXPECT_NE(at, std::string::npos) << note << "\n" << line;
            if (at != std::string::npos) rest.erase(at, note.size());
        }
        for (const std::string& part : row.mentions)
            EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
        for (const std::string& part : row.absent)
            EXPECT_EQ(line.find(part), std::string::npos) << part << "\n" << line;
        if (row.mentions.empty()) {
            EXPECT_EQ(rest.find("nicht übernommen"), std::string::npos) << line;
        }
        EXPECT_TRUE(line.ends_with(" importiert")) << line;
    }
};

// Each row through "Start": the case file as the program reads it, the log
// line, and no supplement without its answer.  The first file imported
// again with two values more: the case stays as it is, and the log line
// now names those two.
TEST_F(DorakImportValuesTest, EveryValueOfTheFileIsInItsCaseOrNamedAsTheFileWroteIt)
{
    const std::vector<TRow> rows = Rows();
    const std::vector<std::pair<std::string, std::string>> files = WriteFiles(rows);
    Import();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const TRow& row = rows[k];
        const auto& [itm, ani] = files[k];
        SCOPED_TRACE(::testing::Message() << row.what << " (" << itm << ")");
        const std::string line = LogOf(itm);
        EXPECT_NE(line.find(" $ " + ani + " $ "), std::string::npos) << line;
        ExpectNotes(line, row);
        Open(ani);
        for (const auto& [key, value] : row.holds) EXPECT_EQ(WorkingField(key), value) << key;
        EXPECT_EQ(SupplementsWithoutAnswer(), std::vector<std::string>{});
        ClearAllCaseData();
    }

    // The case a run leaves as it was keeps no line of the run before that
    // says less than this run's.
    const std::string& first = files[0].first;
    std::vector<std::string> body = KvSLines('2');
    body.insert(body.end(), {"Pers”nliche Angaben:", "$$21 1", "$$12 -5", "$$8 12"});
    Itm(first, TItm{"Neu1", "Anna", "01.02.1980", "03.04.2020", body});
    const std::string before = CaseText(files[0].second);
    ui.Clear();
    Import();
    EXPECT_EQ(CaseText(files[0].second), before);
    EXPECT_NE(LogOf(first).find(": PA (B01: \"12\" und B08: \"-5\" sind keine Antwortmöglichkeiten und wurden nicht "
                                "übernommen) importiert"),
              std::string::npos)
        << LogOf(first);
}

// The personal values index by index: the answer the value goes to, a
// valid value and what the case then holds there (for a multiple choice,
// the options it holds among others), a value no option offers or the
// interview refuses, and another answer a found case holds there, with
// what the interview keeps it only beside.
struct TIndexCase {
    int index;
    const char* key;
    const char* valid;
    const char* arrives;
    const char* refused;
    const char* held;
    std::vector<std::pair<const char*, const char*>> besides = {};
};

const TIndexCase IndexCases[] = {
    {1, "P02", "2", "2", "7", "3"},
    {2, "H01", "2", "3", "9", "1"},
    {3, "H02", "1", "2", "7", " 5"},
    {4, "H02", "1", "7", "5", " 5"},
    {5, "H03", "24", "24", "79", " 1"},
    {6, "H05", "3", "3", "25", "6"},
    {7, "B02", "9", "9", "14", "10"},
    {8, "B01", "3", "3", "7", "4"},
    {9, "B03", "2", "2", "9", "5"},
    {10, "B04", "2", "2", "9", "5"},
    {11, "B05", "2", "2", "9", "5"},
    {12, "B08", "3", "2", "12", " 5"},
    {13, "Z01", "2", "2", "-5", "1", {{"Z01_Zusatz_1", "2"}, {"Z01_Zusatz_3", "2"}}},
    {14, "Z11", "2", "2", "7", "1"},
    {15, "F02", "3", "3", "150", "5"},
    {16, "P03", "5", "5", "-3", "2"},
    {17, "S01", "2", "3", "7", "1"},
    {18, "S07", "2", "3", "7", "1"},
    {19, "Y04", "2", "1", "-3", "0"},
    {20, "KA02", "7", "1234", "16", " 5"},
    {21, "KV02", "2", "2", "7", "4"},
    {22, "KV06_Zusatz_2", "Verein", "Verein", "Ver$ein", "Auto"},
    {23, "KV03", "50", "50", "150", "20"},
    {24, "G01", "900", "900", "-5", "1200"},
    {25, "KV08", "2", "2", "-2", "5"},
    {26, "KA03", "2", "2", "77", "1", {{"KA01", "2"}}},
    {27, "KA04", "2", "2", "77", "1"},
    {28, "KA05", "1", "1", "7", "2", {{"KA01", "2"}}},
    {29, "VF16", "3", "4", "7", "1"},
    {30, "N02", "3", "4", "7", "1"},
};

// Whether the case holds what the value makes of the answer: the same
// text, or for a multiple choice every option of it.
bool Arrived(const TIndexCase& c, const std::string& now)
{
    std::int32_t topic = 0, item = 0;
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i)
            if (std::string(c.key).starts_with(ItemKey(t, i))) topic = t, item = i;
    if (std::string(c.key).find("_Zusatz_") == std::string::npos && ItemTypes[topic][item] == ItemTypeMultipleChoice) {
        const std::string options(c.arrives);
        return !now.empty() &&
               std::all_of(options.begin(), options.end(), [&](char o) { return now.find(o) != std::string::npos; });
    }
    return now == c.arrives;
}

// An answer or extra field of the record by its key, as WorkingField.
std::string& RecordField(Befragung& r, const std::string& key)
{
    const std::size_t extra = key.find("_Zusatz_");
    const std::string item = key.substr(0, extra);
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i)
            if (ItemKey(t, i) == item)
                return extra == std::string::npos ? r.Answers[t][i]
                                                  : r.ExtraFields[t][i][std::stoi(key.substr(extra + 8))];
    ADD_FAILURE() << key;
    return r.Answers[1][1];
}

// Whether a note of the line names the answer (not an extra field of it).
bool NamesAnswer(const std::string& line, const std::string& key)
{
    for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1)) {
        const char before = at == 0 ? ' ' : line[at - 1];
        const char after = at + key.size() < line.size() ? line[at + key.size()] : ' ';
        if ((before == ' ' || before == '(') && after != '_') return true;
    }
    return false;
}

// Every index of the personal table with a valid value, a value no option
// offers, the valid value with blanks after it, and an empty value beside a
// line whose index is no number, each into a new case, a found case that
// holds the answer and one that lacks it: every value the file brings is
// in the case as its index turns it, or its line names it as the file
// wrote it, once; no answer the found case holds changes, and the import
// adds no supplement without its answer.
TEST_F(DorakImportValuesTest, EveryIndexWithEveryKindOfValueIntoEveryKindOfCase)
{
    // The found cases, made once: one that holds the answer and one that
    // lacks it, for every index.
    const fs::path made = folder / "Gemacht";
    std::vector<std::string> holding, lacking;
    for (const TIndexCase& c : IndexCases)
        for (const bool holds : {true, false}) {
            const std::string key(c.key);
            const std::size_t extra = key.find("_Zusatz_");
            const std::string item = key.substr(0, extra);
            const std::vector<std::string> names = Client(100 + 2 * c.index + (holds ? 0 : 1), 1, 7, [&](Befragung& r) {
                for (std::int32_t t = 1; t <= 30; ++t)
                    for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i)
                        if (ItemKey(t, i) == item) ClearItem(r, t, i);
                if (holds) {
                    RecordField(r, key) = c.held;
                    if (extra != std::string::npos) RecordField(r, item) = "1";   // the open item's count
                    for (const auto& [besideKey, value] : c.besides) RecordField(r, besideKey) = value;
                }
                ApplyInterviewRulesToRecord(r, r.InterviewNumber);   // as a step saved it
            });
            (holds ? holding : lacking).push_back(names[0]);
        }
    fs::create_directories(made);
    for (const fs::directory_entry& e : fs::directory_iterator(CurrentFolder))
        fs::rename(e.path(), made / e.path().filename());

    enum TKind { Valid, Refused, Blanks, Empty };
    constexpr const char* kinds[] = {"a valid value", "a value no option offers", "blanks after the value",
                                     "an empty value"};
    for (const TKind kind : {Valid, Refused, Blanks, Empty}) {
        SCOPED_TRACE(kinds[kind]);
        fs::remove_all(CurrentFolder);
        fs::create_directories(CurrentFolder);
        for (const fs::directory_entry& e : fs::directory_iterator(made))
            fs::copy_file(e.path(), CurrentFolder / e.path().filename());
        // The value of each index, the file of each case and what the
        // found case holds before.
        struct TFile {
            const TIndexCase* c;
            std::string value, itm, ani, before;
            bool found;
            std::vector<std::string> orphans;   // the supplements without answer the case held before
        };
        std::vector<TFile> files;
        for (std::size_t n = 0; n < std::size(IndexCases); ++n) {
            const TIndexCase& c = IndexCases[n];
            const std::string value = kind == Valid     ? c.valid
                                      : kind == Refused ? c.refused
                                      : kind == Blanks  ? std::string(c.valid) + "  "
                                                        : "";
            std::vector<std::string> body = KvSLines('2');
            body.push_back("Pers”nliche Angaben:");
            body.push_back("$$" + std::to_string(c.index) + " " + value);
            if (kind == Empty) body.push_back("$$" + std::to_string(c.index) + "x " + c.valid);
            const std::string base = "04" + std::string(c.index < 10 ? "0" : "") + std::to_string(c.index) + "m0ebp";
            Itm(base + ".itm", TItm{"Neu" + std::to_string(c.index), "Anna", "01.02.1980", "03.04.2020", body});
            files.push_back({&c, value, base + ".itm", base + ".ani", "", false, {}});
            for (const std::string& name : {holding[n], lacking[n]}) {
                const THeader h = HeaderOf(name);
                Open(name);
                const std::string before = WorkingField(c.key);
                const std::vector<std::string> orphans = SupplementsWithoutAnswer();
                ClearAllCaseData();
                const std::string itm = name.substr(0, name.size() - 4) + ".itm";
                Itm(itm, TItm{h.Surname, h.FirstName, h.BirthDate, h.InterviewDate, body});
                files.push_back({&c, value, itm, name, before, true, orphans});
            }
        }
        ui.Clear();
        Import();
        for (const TFile& f : files) {
            const char* into = !f.found ? ", new, " : f.before.empty() ? ", which lacks " : ", which holds ";
            SCOPED_TRACE(::testing::Message() << "$$" << f.c->index << " \"" << f.value << "\" into " << f.ani << into
                                              << f.c->key);
            const std::string line = LogOf(f.itm);
            Open(f.ani);
            const std::string now = WorkingField(f.c->key);
            EXPECT_EQ(SupplementsWithoutAnswer(), f.orphans);
            ClearAllCaseData();
            if (!f.before.empty()) {
                EXPECT_EQ(now, f.before) << line;
            }
            if (kind == Empty) {
                // Nothing of the index arrives; the line whose index is no
                // number is named.
                EXPECT_EQ(line.find("$$" + std::to_string(f.c->index) + ":"), std::string::npos) << line;
                EXPECT_NE(line.find("$$" + std::to_string(f.c->index) + "x: \"" + f.c->valid +
                                    "\" wurde nicht übernommen, weil die Befragung keine solche Angabe kennt"),
                          std::string::npos)
                    << line;
                continue;
            }
            // A value arrives as its index turns it; a free text with its
            // blanks, H03's option digits without them.
            const bool named = line.find(": \"" + f.value + "\"") != std::string::npos;
            const bool freeText = std::string(f.c->key).find("_Zusatz_") != std::string::npos;
            const bool arrived = kind != Refused && (freeText ? now == f.value : Arrived(*f.c, now));
            EXPECT_TRUE(named || arrived) << "now \"" << now << "\"\n" << line;
            // Where it arrived, no note names its answer (a note may name
            // another answer of the index that it did not reach).
            if (arrived) {
                EXPECT_FALSE(NamesAnswer(line, f.c->key)) << "now \"" << now << "\"\n" << line;
            }
        }
    }
}

} // namespace dorak_import_values_test
