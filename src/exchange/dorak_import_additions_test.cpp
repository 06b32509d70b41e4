// What the import adds to a case: a new case takes what its file brings as
// the interview's rules leave it, a found case keeps what it holds and
// leaves out only the additions that clash with it, and what is added is
// stored as the interview stores it, so that a step of the interview over
// the imported case changes no line.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/interview_slots.h"
#include "casegen/case_generator.h"
#include "exchange/dorak_conversions.h"
#include "exchange/dorak_import_test_fixture.h"
#include "interview/german_wording.h"
#include "interview/interview_flow.h"
#include "interview/interview_model.h"
#include "interview/item_display.h"

namespace dorak_import_test {

namespace {

// The first interview `name` opened as the record search opens it, and a
// step of the interview ("Weiter") over each of the items `keys`: shown,
// stored as the form stores it, checked and saved.  False when a step
// stayed on its item (a check refused it).
bool StepsOver(const std::string& name, const std::vector<std::string>& keys)
{
    ClearAllCaseData();
    ResetInterviewFormState();
    CurrentInterviewIndex = 0;
    CurrentInterviewNumber = 0;
    CurrentInterviewNumberText = "0";
    OpenInterviewNumberText = "0";
    if (!ReadInterviewFile(name, Interviews[0])) return false;
    BuildClientFilePrefix();
    FillAll(TopicSelected, Byte{1});
    FillAll(ItemSelected, Byte{1});
    RebuildItemWording(false);
    for (const std::string& key : keys)
        for (std::int32_t t = 1; t <= 30; ++t)
            for (std::int32_t i = 1; i <= TopicItemCounts[t]; ++i) {
                if (ItemKey(t, i) != key) continue;
                CurrentTopic = t;
                CurrentItem = i;
                ShowInterviewItem(t, i);
                OKClick();
                if (CurrentTopic == t && CurrentItem == i) return false;
            }
    return true;
}

// A row of the table below: the personal values of an itm file, what its
// case then holds as the case file reads, and the notes of its log line.
// A new case for each, but the first, which goes to a case that holds
// support by the partner (F13) and neither contact to the partner (F06) nor
// the length of the partnership (P03).
constexpr const char* FoundItm = "0012m5ebp.itm";

struct TLeftOutCase {
    std::string itm;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> held;   // as the case file reads afterwards
    std::vector<std::string> notes;                          // each in the log line, nothing else left out
};

std::vector<TLeftOutCase> LeftOutCases()
{
    const std::string twenty(20, '7');
    return {
        // A duration of 0 is no duration the interview takes: the "no contact
        // to the partner" the rule would derive from it goes with it, and the
        // value is named once.
        {FoundItm,
         {"$$16 0"},
         {{"F13", "2"}, {"F06", ""}, {"F06_Zusatz_1", ""}, {"P03", ""}},
         {" (P03: \"0\" wurde nicht übernommen, weil die Befragung diese Zahl nicht annimmt)"}},
        // A follow-up's income is its questionnaire's (G02 := N13): the
        // file's income stands in G01 alone.
        {"0201m0nbp.itm",
         {"$$24 900"},
         {{"G01", "900"}, {"G02", ""}, {"G02_Zusatz_1", ""}, {"G02_Zusatz_6", ""}},
         {" (G02: \"900\" wurde nicht übernommen, weil die Regeln der Befragung es leeren)"}},
        // Values no option offers and no code maps, whole as the file wrote them.
        {"0202m0ebp.itm", {"$$12 -5"}, {{"B08", ""}}, {" (B08: \"-5\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"}},
        {"0203m0ebp.itm", {"$$12 12"}, {{"B08", ""}}, {" (B08: \"12\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"}},
        {"0204m0ebp.itm", {"$$12 5"}, {{"B08", " 4"}}, {}},
        {"0205m0ebp.itm", {"$$20 77"}, {{"KA02", ""}}, {" (KA02: \"77\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"}},
        {"0206m0ebp.itm", {"$$8 12"}, {{"B01", ""}}, {" (B01: \"12\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"}},
        // A number of twenty digits would be stored as another; the income's
        // sources go with G02.
        {"0207m0ebp.itm",
         {"$$24 " + twenty},
         {{"G01", ""}, {"G02", ""}, {"G02_Zusatz_1", ""}, {"G02_Zusatz_6", ""}},
         {(" (G01: \"" + twenty + "\" und G02: \"" + twenty +
           "\" wurden nicht übernommen, weil die Befragung diese Zahlen nicht annimmt)")}},
        {"0208m0ebp.itm", {"$$7 14"}, {{"B02", ""}},
         {" (B02: \"14\" wurde nicht übernommen, weil die Befragung diese Zahl nicht annimmt)"}},
        // Ten activities without their kind and hours: the interview keeps
        // only whole leisure entries, and a count of none gives entries the
        // interview does not keep either.
        {"0209m0ebp.itm",
         {"$$13 99"},
         {{"Z01", ""}, {"Z10", ""}},
         {" ($$13: \"99\" (als Z01 bis Z10: \"2\") wurde nicht übernommen, weil die Regeln der Befragung es leeren)"}},
        {"0210m0ebp.itm",
         {"$$13 0"},
         {{"Z01", ""}},
         {" ($$13: \"0\" (als Z01 bis Z10: \"0\") wurde nicht übernommen, weil die Regeln der Befragung es leeren)"}},
    };
}

} // namespace

class DorakImportAdditionsTest : public DorakImportCountryTest {
protected:
    // The found case of the table's first row, and the files of the table
    // in the folder.
    std::vector<TLeftOutCase> WriteFiles()
    {
        const std::vector<std::string> names = Client(12, 1, 5, [](Befragung& r) {
            constexpr std::int32_t kF = 2, kP = 14;
            for (const auto& [t, i] : {std::pair{kF, 6}, std::pair{kF, 13}, std::pair{kP, 3}}) ClearItem(r, t, i);
            r.Answers[kF][13] = "2";
            ApplyInterviewRulesToRecord(r, r.InterviewNumber);   // as a step saved it
        });
        found = names[0];
        const THeader h = HeaderOf(found);
        const std::vector<TLeftOutCase> cases = LeftOutCases();
        int n = 0;
        for (const TLeftOutCase& c : cases) {
            std::vector<std::string> body = KvSLines('2');
            body.push_back("Pers”nliche Angaben:");
            body.insert(body.end(), c.lines.begin(), c.lines.end());
            TItm itm{"Neu" + std::to_string(++n), "Anna", "01.02.1980", "03.04.2020", body};
            if (c.itm == FoundItm) itm = TItm{h.Surname, h.FirstName, h.BirthDate, h.InterviewDate, body};
            Itm(c.itm, itm);
        }
        return cases;
    }

    // The case file of the table's row.
    std::string CaseOf(const TLeftOutCase& c) const
    {
        return c.itm == FoundItm ? found : c.itm.substr(0, c.itm.size() - 4) + ".ani";
    }

    std::string found;
};

// A new case holds nothing the therapist entered: a stationary follow-up
// whose file says "no relapse" (N02 "0") keeps it, and the follow-up rule
// over it sets KA01 "0" over the "5" the setting's defaults give a new
// name; VF16 follows N02.  The log says only that the values came in.
TEST_F(DorakImportAdditionsTest, ANewCaseTakesWhatItsFileBringsAsTheRulesLeaveIt)
{
    TItm itm{"Berg", "Lena", "07.08.1975", "03.04.2023", KvSLines('2')};
    itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$29 0", "$$30 0"});
    Itm("0236d2nhs.itm", itm);
    Import();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_NE(LogOf("0236d2nhs.itm").find(" $ 0236d2nhs.ani $ "), std::string::npos) << LogOf("0236d2nhs.itm");
    EXPECT_NE(LogOf("0236d2nhs.itm").find("neuer Fall: Berg, Lena: Test PA importiert"), std::string::npos)
        << LogOf("0236d2nhs.itm");
    Open("0236d2nhs.ani");
    EXPECT_EQ(WorkingAnswer("N02"), "0");
    EXPECT_EQ(WorkingAnswer("KA01"), "0");
    EXPECT_EQ(WorkingAnswer("VF16"), "0");
    EXPECT_EQ(WorkingAnswer("F18"), "2");   // a default of the setting no rule changes
    ClearAllCaseData();

    // What a step's save and a second import make of it: nothing new.
    const std::string imported = CaseText("0236d2nhs.ani");
    EXPECT_EQ(zvtest::DifferingLines(imported, casegen::WithPersonalFieldsDecoded(
                                                   casegen::TextSavedUnchanged("0236d2nhs.ani", true))),
              std::vector<std::string>{});
    ClearAllCaseData();
    Import();
    EXPECT_EQ(zvtest::DifferingLines(imported, CaseText("0236d2nhs.ani")), std::vector<std::string>{});
}

// A case that holds how content the client is with a partnership (P04)
// but none of P01 to P03.  The file's P02 "1" makes the conversion set P01
// "0" over the empty P01, and "no partnership" makes the interview empty
// P02 to P19, the held P04 among them.  Only P01 "0" clashes: it is left
// out and the log names it and why; P02 and P03 come in beside P04, and a
// step's save over the case changes no line.
TEST_F(DorakImportAdditionsTest, OneClashLeavesOutOnlyWhatClashesAndTheLogNamesIt)
{
    constexpr int kP = 14;
    const std::vector<std::string> names = Client(12, 1, 5, [](Befragung& r) {
        for (int i = 1; i <= 60; ++i) ClearItem(r, kP, i);
        r.Answers[kP][4] = "2";
        ApplyInterviewRulesToRecord(r, r.InterviewNumber);   // as a step saved it
    });
    const THeader h = HeaderOf(names[0]);
    TItm itm{h.Surname, h.FirstName, h.BirthDate, h.InterviewDate, KvSLines('2')};
    itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$1 1", "$$16 6"});
    Itm("0012m5ebp.itm", itm);
    Import();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    const std::string line = LogOf("0012m5ebp.itm");
    // ("Test" stands before "PA" only when the generated case lacked the
    // test the file brings.)
    EXPECT_NE(line.find("OK, Befragung zugeordnet: "), std::string::npos) << line;
    EXPECT_NE(line.find("PA ($$1: \"1\" (als P01: \"0\") wurde nicht übernommen, weil es vorhandene "
                        "Angaben der Befragung ändern würde) importiert"),
              std::string::npos)
        << line;
    EXPECT_EQ(line.find("P02"), std::string::npos) << line;
    EXPECT_EQ(line.find("P03"), std::string::npos) << line;
    Open(names[0]);
    EXPECT_EQ(WorkingAnswer("P04"), "2");
    EXPECT_EQ(WorkingAnswer("P02"), "1");
    EXPECT_EQ(WorkingAnswer("P03"), "6");
    EXPECT_EQ(WorkingAnswer("P01"), "");
    ClearAllCaseData();

    const std::string imported = CaseText(names[0]);
    EXPECT_EQ(zvtest::DifferingLines(imported, casegen::WithPersonalFieldsDecoded(
                                                   casegen::TextSavedUnchanged(names[0], true))),
              std::vector<std::string>{});
    // Imported again: the case stays as it is, and the clash is named the
    // same way at every import after the first (which alone took the test).
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ClearAllCaseData();
        Import();
        EXPECT_EQ(zvtest::DifferingLines(imported, CaseText(names[0])), std::vector<std::string>{});
        EXPECT_NE(LogOf("0012m5ebp.itm")
                      .find("OK, Befragung zugeordnet: PA ($$1: \"1\" (als P01: \"0\") wurde nicht übernommen"),
                  std::string::npos)
            << LogOf("0012m5ebp.itm");
    }
}

// Every multiple choice the conversions and the defaults of a new name
// fill is stored as the interview stores it (a blank before each option's
// digit) and holds only options the item offers; a step of the interview
// over each of them then changes no line of the imported case.
TEST_F(DorakImportAdditionsTest, AnImportedCaseIsWhatAStepOverEachMultipleChoiceSaves)
{
    std::vector<std::string> body;
    for (int s = 1; s <= 5; ++s) body.push_back(SituationLine(s, TestScaleCounts[5], TestItemCounts[5], '1'));
    body.insert(body.end(), {"Pers”nliche Angaben:", "$$3 2", "$$4 2", "$$5 24", "$$12 5", "$$20 7", "",
                             "Zusatzkriterien:", "Z2 2", "Z21 2", "Z26 4", "Z42 2", "Z57 2", "Z60 1", "Z61 2",
                             "Z62 1", "Z66 1"});
    Itm("0051m0ebp.itm", TItm{"Kern", "Jan", "02.03.1970", "04.05.2023", body});
    Import();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    const struct {
        const char* key;
        const char* stored;
    } items[] = {
        {"H02", " 0 1 2 3 7 8"}, {"H03", " 2 4"}, {"B08", " 4"}, {"KA02", " 1 2 3 4"}, {"A02", " 3"},
        {"T03", " 1"},           {"B14", " 2"},   {"Y06", " 1"}, {"Y07", " 2"},       {"M08", " 2"},
        {"E35", " 1"},           {"E36", " 1 2"}, {"E44", " 4 5 6"}, {"E45", " 6"},    {"W31", " 2"},
    };
    Open("0051m0ebp.ani");
    std::vector<std::string> keys;
    for (const auto& item : items) {
        EXPECT_EQ(WorkingAnswer(item.key), item.stored) << item.key;
        keys.push_back(item.key);
    }
    ClearAllCaseData();
    const std::string imported = CaseText("0051m0ebp.ani");
    ui.Clear();
    EXPECT_TRUE(StepsOver("0051m0ebp.ani", keys));
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    EXPECT_EQ(zvtest::DifferingLines(imported, CaseText("0051m0ebp.ani")), std::vector<std::string>{});
    ClearAllCaseData();
}

// The import writes only values the items offer: a value of the file that
// an item does not offer is left out and the log names it; a lone "0" of
// H03 is its option "keines davon"; A02 of a new case takes the default
// "0", the country itself, as A01 does.
TEST_F(DorakImportAdditionsTest, TheImportWritesOnlyValuesTheItemsOffer)
{
    const struct {
        const char* line;
        const char* key;
        const char* stored;
        const char* note;   // empty: the log line names nothing
    } cases[] = {
        {"$$2 9", "H01", "", " (H01: \"9\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"$$8 7", "B01", "", " (B01: \"7\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"$$8 3", "B01", "3", ""},
        {"$$5 0", "H03", " 7", ""},
        {"$$20 7", "KA02", " 1 2 3 4", ""},
        {"$$1 2", "A02", " 0", ""},
    };
    int n = 70;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string name = "00" + std::to_string(n++) + "m0ebp";
        Itm(name + ".itm", TItm{"Meier" + std::to_string(n), "Anna", "01.02.1980", "03.04.2020",
                                {"Pers”nliche Angaben:", c.line}});
        ui.Clear();
        Import();
        const std::string line = LogOf(name + ".itm");
        EXPECT_NE(line.find(std::string(": PA") + c.note + " importiert"), std::string::npos) << line;
        Open(name + ".ani");
        EXPECT_EQ(WorkingAnswer(c.key), c.stored);
        ClearAllCaseData();
        fs::remove(CurrentFolder / (name + ".itm"));
    }
}

// What a file brings and its case does not take is named in the log, as
// the file wrote it and with the reason, and every note is true of the case
// file as the program reads it afterwards: a value no option offers or no
// code maps, left out whole; a number the interview would refuse; an
// addition that clashes with what the case holds, with the extra fields of
// its item; and an addition that the interview's rules empty.
TEST_F(DorakImportAdditionsTest, TheLogNamesWhatTheCaseDoesNotTakeAsTheFileWroteIt)
{
    const std::vector<TLeftOutCase> cases = WriteFiles();
    Import();
    for (const TLeftOutCase& c : cases) {
        SCOPED_TRACE(c.itm);
        const std::string line = LogOf(c.itm);
        std::string rest = line;
        for (const std::string& note : c.notes) {
            const std::size_t at = rest.find(note);
            EXPECT_NE(at, std::string::npos) << line;
            if (at != std::string::npos) rest.erase(at, note.size());
        }
        EXPECT_EQ(rest.find("nicht übernommen"), std::string::npos) << line;
        EXPECT_NE(rest.find("PA importiert"), std::string::npos) << line;
        Open(CaseOf(c));
        for (const auto& [key, value] : c.held) {
            const std::size_t extra = key.find("_Zusatz_");
            EXPECT_EQ(extra == std::string::npos ? WorkingAnswer(key)
                                                 : WorkingExtra(key.substr(0, extra), std::stoi(key.substr(extra + 8))),
                      value)
                << key;
        }
        ClearAllCaseData();
    }
}

// A second import of the same files changes no case, so it writes nothing:
// every case file keeps its bytes and its time stamp, and the log of the
// first run stays as it is.
TEST_F(DorakImportAdditionsTest, ASecondImportOfTheSameFilesWritesNothing)
{
    WriteFiles();
    Import();
    ClearAllCaseData();
    // An hour back, so that a file written again could not keep its time.
    const auto before = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::map<std::string, std::string> bytes;
    for (const fs::directory_entry& e : fs::directory_iterator(CurrentFolder)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".ani" && name != ImportLogName) continue;
        fs::last_write_time(e.path(), before);
        bytes[name] = zvtest::ReadWholeFile(e.path());
    }
    ASSERT_EQ(bytes.size(), LeftOutCases().size() + 1);
    ui.Clear();
    Import();
    EXPECT_EQ(ui.messages, std::vector<std::string>{});
    std::size_t files = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(CurrentFolder)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".ani" && name != ImportLogName) continue;
        ++files;
        SCOPED_TRACE(name);
        EXPECT_EQ(zvtest::ReadWholeFile(e.path()), bytes[name]);
        EXPECT_EQ(fs::last_write_time(e.path()), before);
    }
    EXPECT_EQ(files, bytes.size());
}

} // namespace dorak_import_test
