// The folder's own DORAK export imported back into the same folder: the
// files the program wrote from its cases add nothing to them that they did
// not hold, in both editions, and what the import leaves out its log names.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casegen/case_generator.h"
#include "exchange/dorak_import_test_fixture.h"
#include "exchange/dorak_itm.h"
#include "exchange/export_run.h"

namespace dorak_import_test {

namespace {

// The case files of a folder by name, their personal fields decoded.
std::map<std::string, std::string> RoundTripCaseFilesOf(const fs::path& dir)
{
    std::map<std::string, std::string> texts;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".ani")
            texts[e.path().filename().string()] = casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(e.path()));
    return texts;
}

} // namespace

class DorakRoundTripTest : public DorakImportTest {};

// A small generated folder of each edition, exported as DORAK files of
// "KV-S" with the risk values and the situation loads as extra criteria,
// and imported back into the same folder: every file is found as the
// interview it was written from, no case file changes, and what the file's
// rules would have added (the questionnaire answers from the export's
// criteria, answers derived from the personal values) the log names.
TEST_F(DorakRoundTripTest, TheFoldersOwnExportImportedBackAddsNothingItsLogDoesNotName)
{
    for (const bool offender : {false, true}) {
        SCOPED_TRACE(offender ? "offender version" : "general version");
        const TCriminalityOptionLoader loader(offender);
        InitCatalogue();
        CurrentFolder = folder / (offender ? "Kriminalität" : "Allgemein");
        fs::create_directories(CurrentFolder);
        // KV-S answered whole, so that each interview's file is "….itm";
        // the questionnaire answers of topic X only in the follow-ups.
        for (int client = 1; client <= 3; ++client)
            Client(client, 2, 70 + static_cast<std::uint32_t>(client) + (offender ? 10u : 0u), [](Befragung& r) {
                for (int s = 1; s <= TestSituationCounts[1]; ++s)
                    for (int d = 1; d <= TestScaleCounts[1]; ++d)
                        for (int i = 1; i <= TestItemCounts[1]; ++i) r.TestAnswers[1][s][d][i] = (s + d + i) % 4;
                if (r.InterviewNumber == 0)
                    for (int i = 1; i <= TopicItemCounts[27]; ++i) ClearItem(r, 27, i);
            });
        ClearAllCaseData();
        ReloadClientFlag = true;
        const std::map<std::string, std::string> before = RoundTripCaseFilesOf(CurrentFolder);
        ASSERT_EQ(before.size(), 6u);

        ResetExportDialogModel();
        Tick({"RB_Dorak", "RB_1", "CB_Risiko_SB", "CB_Risiko_FB", "CB_SBW"});
        ui.Clear();
        RunExport();
        const std::vector<std::string> itms = CopyExportedItmFiles(1, CurrentFolder);
        ASSERT_FALSE(itms.empty());

        ui.Clear();
        Import();
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        for (const std::string& itm : itms) {
            const std::string line = LogOf(itm);
            SCOPED_TRACE(line);
            EXPECT_NE(line.find("OK, Befragung zugeordnet"), std::string::npos);
            // The first interviews hold no questionnaire answers: the
            // export's risk values are not taken for them, and the log says so.
            if (itm[5] == '0') {
                EXPECT_NE(line.find("(als X01: "), std::string::npos);
            }
            EXPECT_NE(line.find("weil die Datei aus dieser Befragung exportiert wurde"), std::string::npos);
        }
        EXPECT_EQ(RoundTripCaseFilesOf(CurrentFolder), before);

        // Once more: nothing changes, and the log stays as it was.
        const std::vector<std::string> log = Log();
        ui.Clear();
        Import();
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(RoundTripCaseFilesOf(CurrentFolder), before);
        ClearAllCaseData();
    }
}

} // namespace dorak_import_test
