/*
 * Drives the protocol command through the real Qt button instead of the case window's model. The
 * fixture builds a linked window and installs the command, and the test writes two interviews,
 * opens the second and clicks. A refused password must leave no document, and a normal click must
 * write exactly the lines that the section builder gives for the open record. The password queue
 * and the message list live in the shared test fixture.
 */
#include <QAbstractButton>
#include <QTest>

#include <filesystem>

#include "casedata/model/run_state.h"
#include "casewindow/case_protocol.h"
#include "casewindow/case_window_form.h"
#include "casewindow/case_window_form_test_fixture.h"
#include "casewindow/case_window_test_fixture.h"
#include "platform/qt_services_qt.h"
#include "shell/access_control.h"
#include "shell/main_menu_form.h"

namespace {

class CaseProtocolFormTest : public casewindowtest::CaseWindowTest {
protected:
    CaseProtocolFormTest()
    {
        // The window is created and linked first, because the form pointer fetched next refers to
        // it.
        casewindowtest::CreateLinkedCaseWindow(window);
        form = Anam_bearbeitenWindow();
        InstallCaseProtocolCommand();
    }
    ~CaseProtocolFormTest() override
    {
        // The modal hook, the window links and the client mode are globals, so they are reset for
        // the next test.
        zv::SetModalHook(nullptr);
        CaseWindowLinks() = {};
        ClientModeFlag = false;
    }
    void PressProtocol() const
    {
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("Protokoll_anlegen"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("Protokoll"));
        button->click();
    }

    THauptM window;
    TAnam_bearbeiten* form = nullptr;
};

TEST_F(CaseProtocolFormTest, TheButtonWritesTheProtocolOfTheOpenFollowUp)
{
    for (const char* name : {"0042w0ebp.ani", "0042w1ebp.ani"}) WriteCase(name, "Beispiel", "Erika");
    OpenInterview("0042w1ebp.ani");
    PrepareCaseWindow();
    form->SyncFromModel();
    const std::filesystem::path written = folder / "Auswertungen" / "ZV_0042w1ebp_Protokoll.doc";

    // In client mode a wrong password writes nothing.
    ClientModeFlag = true;
    ui.QueuePassword("falsch");
    PressProtocol();
    EXPECT_EQ(ui.messages, std::vector<std::string>({"Falsches Passwort!"}));
    EXPECT_FALSE(std::filesystem::exists(written));

    // Clearing drops the password message, so the second comparison sees just the closing message.
    ui.Clear();
    ClientModeFlag = false;
    PressProtocol();
    EXPECT_EQ(ui.messages, std::vector<std::string>(
                               {"Protokoll im Ordner \"Auswertungen\" unter \"ZV_0042w1ebp_Protokoll.doc\" gespeichert!"}));
    ASSERT_TRUE(std::filesystem::exists(written));
    const std::string text = folder.ReadFile("Auswertungen/ZV_0042w1ebp_Protokoll.doc");
    EXPECT_EQ(text, DocumentText(CaseProtocolLines(Interviews[1])));
    EXPECT_NE(text.find("Befragung vom 10.06.2020 - 1. Befragung\r\n"), std::string::npos);
}

} // namespace
