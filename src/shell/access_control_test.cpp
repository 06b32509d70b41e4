/*
 * Checks how typed access codes compare with stored ones and how the administrator, developer and
 * client mode flags follow from the answers. The fixture cases queue an answer in the test ui,
 * call the function that asks, and read the global flag along with the recorded questions and
 * messages. The flags outlive a call, so the loops reset flag and ui in each round.
 */
#include "shell/access_control.h"

#include "casedata/model/run_state.h"
#include "shell/shell_test_fixture.h"

namespace {

using shelltest::ShellTest;

class AccessControlTest : public ShellTest {};

const char* const AdminPrompt = "Passwort|Geben Sie das Passwort für Administratoren von ZELVARION ein!";
const char* const UsagePrompt = "Passwort|Geben Sie das Passwort für die Benutzung von ZELVARION ein!";

TEST(AccessCodes, HashesVerifyOnlyTheExactCode)
{
    SetAccessCodeHashStrength(AccessCodeHashStrength::Minimum);
    const std::string hash = HashAccessCode("Käse 12");
    ASSERT_TRUE(IsAccessCodeHash(hash));
    EXPECT_NE(hash, HashAccessCode("Käse 12"));   // salted
    EXPECT_TRUE(AccessCodeMatches(hash, "Käse 12"));
    // Letter case, a trailing space, a missing inner space and an empty answer each make a
    // mismatch: nothing is trimmed or folded before the comparison.
    for (const char* wrong : {"käse 12", "Käse 12 ", "Käse12", ""}) EXPECT_FALSE(AccessCodeMatches(hash, wrong)) << wrong;
    // A stored value that is not a hash is compared as plain text, so codes stored either way go
    // through the same call.
    EXPECT_TRUE(AccessCodeMatches("3917", "3917"));
    EXPECT_FALSE(AccessCodeMatches("3917", "3917 "));
    EXPECT_FALSE(IsAccessCodeHash("3917"));

    EXPECT_FALSE(AccessCodesDiffer("abc", "abc"));
    EXPECT_TRUE(AccessCodesDiffer("abc", "ABC"));
    // A hash counts as the same code as the text it was made from, on whichever side it stands;
    // comparing the two strings would report a change.
    EXPECT_FALSE(AccessCodesDiffer(hash, "Käse 12"));
    EXPECT_FALSE(AccessCodesDiffer("Käse 12", hash));
    EXPECT_TRUE(AccessCodesDiffer(hash, "Käse"));
}

TEST_F(AccessControlTest, AdministratorCodeIsComparedExactly)
{
    struct Case {
        const char* answer;
        bool granted;
    };
    for (const Case& c : {Case{"qorvu", true}, Case{"Qorvu", false}, Case{"qorvu ", false}, Case{"", false}}) {
        ui.Clear();
        AdminRightFlag = false;
        ui.QueuePassword(c.answer);
        AskAdminPassword();
        EXPECT_EQ(AdminRightFlag, c.granted) << c.answer;
        EXPECT_EQ(ui.questions, std::vector<std::string>{AdminPrompt});
        EXPECT_EQ(ui.messages, c.granted ? std::vector<std::string>{} : std::vector<std::string>{"Falsches Passwort!"});
    }
}

TEST_F(AccessControlTest, DeveloperModeGrantsTheAdministratorRightWithoutAPrompt)
{
    ui.QueuePassword("brunexol");
    EnterDeveloperMode();
    ASSERT_TRUE(DeveloperModeFlag);
    EnterDeveloperMode();   // already on: no second prompt
    EXPECT_EQ(ui.questions.size(), 1u);
    ui.Clear();
    AdminRightFlag = false;
    AskAdminPassword();
    EXPECT_TRUE(AdminRightFlag);
    EXPECT_TRUE(ui.questions.empty());

    // Handed to a client, the program grants nothing for developer mode: the
    // administrator code is asked as in a delivered build.
    ClientModeFlag = true;
    // Developer mode is still on here, so the empty answer shows that it no longer grants the
    // right by itself.
    for (const char* answer : {"", "qorvu"}) {
        SCOPED_TRACE(answer);
        ui.Clear();
        AdminRightFlag = false;
        ui.QueuePassword(answer);
        AskAdminPassword();
        EXPECT_EQ(ui.questions, std::vector<std::string>{AdminPrompt});
        EXPECT_EQ(AdminRightFlag, std::string(answer) == "qorvu");
    }
    ClientModeFlag = false;

    LeaveDeveloperMode();
    EXPECT_FALSE(DeveloperModeFlag);
}

TEST_F(AccessControlTest, WrongDeveloperCodeLeavesDeveloperModeOff)
{
    SoundFlag = true;
    ui.QueuePassword("Brunexol");
    EnterDeveloperMode();
    EXPECT_FALSE(DeveloperModeFlag);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(AccessControlTest, LeavingClientModeAsksTheUsageCodeAndAppliesTheLock)
{
    std::vector<bool> applied;
    const int id = AddClientModeLockTarget([&](bool on) { applied.push_back(on); });

    LeaveClientMode();   // client mode off: no prompt, the lock still runs
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(applied, std::vector<bool>{false});

    ClientModeFlag = true;
    ui.QueuePassword("3917 ");
    LeaveClientMode();
    EXPECT_TRUE(ClientModeFlag);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Falsches Passwort!"});

    ui.QueuePassword("3917");
    LeaveClientMode();
    EXPECT_FALSE(ClientModeFlag);
    EXPECT_EQ(ui.questions, (std::vector<std::string>{UsagePrompt, UsagePrompt}));
    // One entry per call: false with the mode off, true after the refused code, false once the
    // mode is left.
    EXPECT_EQ(applied, (std::vector<bool>{false, true, false}));

    // The target holds the local vector by reference, so it has to go before the test returns; the
    // count staying at 3 shows that it is no longer called.
    RemoveClientModeLockTarget(id);
    LeaveClientMode();
    EXPECT_EQ(applied.size(), 3u);
}

} // namespace
