// The client's key changed in the first interview's master data: every
// interview file of the client moves to the new key as one change, which a
// crash after any of its steps cannot leave half done.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "shell/client_key_change.h"
#include "shell/master_data.h"
#include "shell/new_client_test_fixture.h"

namespace client_key_change_test {

namespace fs = std::filesystem;

struct TCrash {};

// Client 0011w with the interviews 0, 1 and 2 in "Aktuell", read in as the
// record search opens a client, and the first interview shown for
// correction.
class ClientKeyTest : public newclienttest::NewClientTest {
protected:
    ClientKeyTest()
    {
        OpenForNewClient();
        FillNewClient();
        EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved);
        for (const char* number : {"1", "2"}) EXPECT_EQ(SaveNextInterview(number), TMasterDataSaveResult::Saved);
        for (const auto& [name, bytes] : Files()) written[name] = bytes;
        ShowFirstInterview();
    }
    ~ClientKeyTest() override { ClientKeyHooks() = {}; }

    // The first interview shown for correction, the client's files read in.
    void ShowFirstInterview()
    {
        ClearAllCaseData();
        for (int k = 0; k <= 2; ++k)
            EXPECT_TRUE(ReadInterviewFile("0011w" + std::to_string(k) + "ebp.ani", Interviews[k])) << k;
        ui.Clear();
        ShowForCorrection(0);
    }
    // The folder as the set-up wrote it, the journal gone.
    void PutFilesBack()
    {
        for (const auto& entry : fs::directory_iterator(folder / "Aktuell")) fs::remove_all(entry.path());
        for (const auto& [name, bytes] : written) folder.WriteFile("Aktuell/" + name, bytes);
    }
    // The files of "Aktuell" by name, with their bytes.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder / "Aktuell"))
            if (entry.path().extension() == ".ani")
                files[entry.path().filename().string()] = AktuellFile(entry.path().filename().string());
        return files;
    }
    std::set<std::string> KeysOnDisk() const
    {
        std::set<std::string> keys;
        for (const auto& [name, bytes] : Files()) keys.insert(ClientKeyOfFileName(name));
        return keys;
    }
    // Number or sex letter of the first interview typed anew.
    static void ChangeKey(const std::string& newKey)
    {
        if (newKey == "0011m") Click("Prob_m");
        else Type("Proband_nr", newKey.substr(0, 4));
    }

    std::map<std::string, std::string> written;
};

// The sex letter and the number: every interview of the client under the new
// key, its files' headers and records naming it, nothing left under the old
// key, no journal left.  The follow-ups show up for the client again.
TEST_F(ClientKeyTest, EveryInterviewOfTheClientMovesToTheNewKey)
{
    for (const std::string newKey : {"0011m", "0012w"}) {
        SCOPED_TRACE(newKey);
        PutFilesBack();
        ShowFirstInterview();
        ChangeKey(newKey);
        ASSERT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Saved) << (ui.messages.empty() ? "" : ui.messages[0]);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        std::vector<std::string> names;
        for (const auto& [name, bytes] : Files()) names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{newKey + "0ebp.ani", newKey + "1ebp.ani", newKey + "2ebp.ani"}));
        EXPECT_FALSE(RenameJournalExists(folder / "Aktuell"));
        EXPECT_EQ(ClientFilePrefix, newKey);
        EXPECT_EQ(InterviewCount, 2);
        for (int k = 1; k <= 2; ++k) {
            const std::string name = newKey + std::to_string(k) + "ebp.ani";
            EXPECT_EQ(Interviews[k].FileName, name);
            Befragung& reread = Interviews[26];
            ClearCaseRecord(reread);
            ASSERT_TRUE(ReadInterviewFile(name, reread));
            EXPECT_EQ(reread.ClientNumber + reread.ClientSex, newKey);
            EXPECT_EQ(reread.HeaderLines[1].rfind("$Anamnese$" + name + "$", 0), 0u) << reread.HeaderLines[1];
        }
        stammdata::AbbrechenClick();
    }
}

// A crash after every single step of the change (the journal written, each
// of the three renames, the journal settled), and the next start: every
// interview of the client stands under one key, and every file is whole.
TEST_F(ClientKeyTest, ACrashAfterAnyRenameLeavesEveryInterviewUnderOneKey)
{
    for (const std::string newKey : {"0011m", "0012w"}) {
        for (int crashAt = 1; crashAt <= 5; ++crashAt) {
            SCOPED_TRACE(newKey + ", crash after step " + std::to_string(crashAt));
            PutFilesBack();
            ShowFirstInterview();
            ChangeKey(newKey);
            ClientKeyHooks().AfterStep = [crashAt](int step) {
                if (step == crashAt) throw TCrash{};
            };
            EXPECT_THROW(Stammdaten_OKClick(), TCrash);
            ClientKeyHooks() = {};
            stammdata::AbbrechenClick();
            ClearAllCaseData();

            ui.Clear();
            RecoverInterruptedRenames(folder / "Aktuell");
            const std::set<std::string> keys = KeysOnDisk();
            ASSERT_EQ(keys.size(), 1u);
            const std::string key = *keys.begin();
            EXPECT_TRUE(key == "0011w" || key == newKey) << key;
            // Each file whole, with the bytes it had: the renames moved them.
            std::multiset<std::string> before, after;
            for (const auto& [name, bytes] : written) before.insert(bytes);
            for (const auto& [name, bytes] : Files()) after.insert(bytes);
            EXPECT_EQ(after, before);
            // Stopped before the last rename: taken back; after it: done.
            EXPECT_EQ(key, crashAt >= 4 ? newKey : "0011w");
            TRenameJournal journal;
            if (ReadRenameJournal(folder / "Aktuell", journal) == TRenameJournalRead::Read) {
                EXPECT_TRUE(journal.Ended);
            }
        }
    }
}

// A rename that fails (its new name taken meanwhile) takes the ones made
// back: the client keeps its key, the save is refused with the reason, and
// the later interviews keep their files.
TEST_F(ClientKeyTest, AFailedRenameTakesTheOthersBack)
{
    ClientKeyHooks().AfterStep = [this](int step) {
        if (step == 2) folder.WriteFile("Aktuell/0011m1ebp.ani", "dazwischen");
    };
    Click("Prob_m");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("\"0011w1ebp.ani\" konnte nicht in \"0011m1ebp.ani\" umbenannt werden"),
              std::string::npos)
        << ui.messages[0];
    std::map<std::string, std::string> expected = written;
    expected["0011m1ebp.ani"] = "dazwischen";
    EXPECT_EQ(Files(), expected);
    EXPECT_FALSE(RenameJournalExists(folder / "Aktuell"));
    EXPECT_EQ(Interviews[1].FileName, "0011w1ebp.ani");
    EXPECT_EQ(CurrentFileName, "0011w0ebp.ani");
}

// The key is the first interview's: a later interview's save with another
// sex letter is refused with the reason, and no file changes.  So is a key
// change while the journal of an unfinished batch run lies in the folder,
// which it would replace.
TEST_F(ClientKeyTest, AKeyChangeOutsideTheFirstInterviewOrOverAnOpenJournalIsRefused)
{
    ShowForCorrection(1);
    Click("Prob_m");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("Die ZV-Nr. und das Geschlecht gehören zu den Stammdaten der Erstbefragung", 0), 0u);
    EXPECT_EQ(Control("Label_Geschlecht").Color, FormColorRed);
    EXPECT_EQ(Files(), written);
    stammdata::AbbrechenClick();

    ShowFirstInterview();
    const std::string journal = "ZELVARION Umbenennung\r\nUmbenennung\r\n1$0020m0ebp.ani$0030m0ebp.ani\r\n=Ende\r\n";
    folder.WriteFile("Aktuell/" + std::string(RenameJournalName), journal);
    Click("Prob_m");
    EXPECT_EQ(Stammdaten_OKClick(), TMasterDataSaveResult::Refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("nicht abgeschlossen"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(Files(), written);
    EXPECT_EQ(folder.ReadFile("Aktuell/" + std::string(RenameJournalName)), journal);
}

} // namespace client_key_change_test
