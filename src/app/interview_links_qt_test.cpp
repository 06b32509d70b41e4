/*
 * Presses the interview form's help button and checks the help window that opens: its caption, its
 * text against the help table, and its heading's format. One modal hook serves both dialogs, since
 * the click made inside its first call brings the help dialog to the same hook.
 */
#include "app/interview_links_qt.h"

#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "casedata/model/run_state.h"
#include "forms/colours_qt.h"
#include "help/help_table.h"
#include "interview/interview_form.h"
#include "interview/interview_form_test_fixture.h"
#include "interview/interview_test_fixture.h"
#include "platform/qt_services_qt.h"

namespace interviewtest {
namespace {

class InterviewLinksTest : public InterviewTest {
protected:
    InterviewLinksTest() { LinkInterviewToShell(); }
    // The hook holds references to the test's locals, so it must not outlive the test.
    ~InterviewLinksTest() override { zv::SetModalHook(nullptr); }

    InterviewFormWindow window;
};

struct ShownHelp {
    QString caption;
    QString text;
    bool headingBold = false;
    QColor headingColor;
};

TEST_F(InterviewLinksTest, HilfeOpensTheHelpWindowOnTheResponseTypesEntry)
{
    std::vector<ShownHelp> shown;
    zv::SetModalHook([&](QDialog& dialog) {
        if (dialog.objectName() == "Hilfe") {
            auto* memo = dialog.findChild<QTextEdit*>("Hilfe_Anzeige");
            EXPECT_NE(memo, nullptr);
            ShownHelp help;
            help.caption = dialog.windowTitle();
            if (memo) {
                help.text = memo->toPlainText();
                QTextCursor cursor(memo->document());
                // charFormat() describes the character before the cursor, so position 1 reads the
                // heading's first letter.
                cursor.setPosition(1);
                help.headingBold = cursor.charFormat().fontWeight() == QFont::Bold;
                help.headingColor = cursor.charFormat().foreground().color();
            }
            shown.push_back(help);
            return 0;
        }
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton*>("B_Hilfe"), Qt::LeftButton);
        return 0;
    });
    CurrentTopic = 2;
    CurrentItem = 1;
    ShowInterviewItem(2, 1);
    Windows().ShowModal(TWindowId::Interview);
    // The hook returned without closing the interview window, so it is still on screen here.
    Anam_EingabeWindow()->hide();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "ZELVARION Hilfe");
    QString entry = zv::ToQt(HelpTable[3][4]);
    // QTextEdit's plain text separates paragraphs with a bare \n, while the table's entries hold
    // \r\n.
    entry.replace("\r\n", "\n");
    EXPECT_EQ(shown[0].text, entry);
    EXPECT_TRUE(shown[0].text.startsWith("Antwortmöglichkeiten   "));
    EXPECT_TRUE(shown[0].headingBold);
    EXPECT_EQ(shown[0].headingColor, zv::ColorFromBgr(128));
    EXPECT_TRUE(ui.messages.empty());   // no plain message box instead
}

} // namespace
} // namespace interviewtest
