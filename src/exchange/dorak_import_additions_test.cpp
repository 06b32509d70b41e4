// What the import adds to a case: a new case takes what its file brings as
// the interview's rules leave it, a found case keeps what it holds and
// leaves out only the additions that clash with it, and what is added is
// stored as the interview stores it, so that a step of the interview over
// the imported case changes no line.
#include <gtest/gtest.h>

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

// The case file's text with its personal fields decoded (each write
// scrambles them with a key of its own).
std::string CaseText(const std::string& name)
{
    return casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / name));
}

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

} // namespace

// The country named in the options, which the first option of A01 names.
class DorakImportAdditionsTest : public DorakImportTest {
protected:
    DorakImportAdditionsTest() : country(CountryName)
    {
        CountryName = "Deutschland";
        InitCatalogue();
    }
    ~DorakImportAdditionsTest() override { CountryName = country; }

private:
    std::string country;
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
        for (int i = 1; i <= 60; ++i) {
            r.Answers[kP][i].clear();
            r.FactValues[kP][i].clear();
            r.FactRatings[kP][i] = 0;
            for (int k = 1; k <= 8; ++k) {
                r.ExtraFields[kP][i][k].clear();
                r.FactExtraFields[kP][i][k].clear();
            }
        }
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
    EXPECT_NE(line.find("PA (P01: \"0\" wurde nicht übernommen, weil es vorhandene "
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
        EXPECT_NE(LogOf("0012m5ebp.itm").find("OK, Befragung zugeordnet: PA (P01: \"0\" wurde nicht übernommen"),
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
// H03 is its option "keines davon"; A02, which offers no "0", gets none.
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
        {"$$5 0", "H03", " 0", ""},
        {"$$20 7", "KA02", " 1 2 3 4", ""},
        {"$$1 2", "A02", "", ""},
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

} // namespace dorak_import_test
