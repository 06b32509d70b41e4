// The import dialog offscreen: its captions and "Start" as the folder's itm
// files allow, the help, a run through the form, and "Abbrechen".
#include "exchange/import_dialog_form.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>

#include "casedata/model/open_case.h"
#include "exchange/dorak_import.h"
#include "exchange/exchange_form_test_fixture.h"
#include "platform/qt_services_qt.h"

namespace import_dialog_form_test {

// The dialog model outlives the form, so it is reset before and after each test; otherwise the
// state of one run would leak into the next.
class ImportDialogFormTest : public exchangetest::ExchangeFormTest<TImport> {
protected:
    ImportDialogFormTest() : ExchangeFormTest(TWindowId::DorakImport, &OpenImportDialog)
    {
        std::filesystem::create_directories(CurrentFolder);
        ResetImportDialogModel();
    }
    ~ImportDialogFormTest() override { ResetImportDialogModel(); }

    QString Text(const char* name) const
    {
        // A caption may sit on a label or on a button, which share no text method in Qt, so labels
        // are tried first.
        if (auto* label = form->findChild<QLabel*>(QString::fromUtf8(name))) return label->text();
        return Find<QAbstractButton>(name)->text();
    }
};

TEST_F(ImportDialogFormTest, WithoutItmFilesStartCannotBeClicked)
{
    Open([&] {
        EXPECT_EQ(form->windowTitle(), "ZELVARION Import aus DORAK");
        EXPECT_EQ(Text("L_Entscheidung"), "Wählen Sie den passenden Test!");
        EXPECT_EQ(Text("Prozentwert_Anzeige"), "0%");
        EXPECT_EQ(Text("Info_Anzeige"), "0 itm-Dateien in Zelvarion zu konvertieren!");
        EXPECT_EQ(Text("RB_0"), "automatische Erkennung");
        EXPECT_EQ(Text("RB_2"), "KV-SAS (F)");
        EXPECT_EQ(Text("RB_3"), "EFA (F)");
        EXPECT_EQ(Text("RB_4"), "PSY (F)");
        EXPECT_TRUE(Find<QAbstractButton>("RB_0")->isChecked());
        EXPECT_EQ(Text("OK"), "Start");
        EXPECT_FALSE(Find("OK")->isEnabled());
        EXPECT_EQ(Text("Abbrechen"), "Abbrechen");
    });
}

TEST_F(ImportDialogFormTest, HilfeShowsTheOneImportEntry)
{
    // Comparing the whole list also fails the test if a second entry is shown.
    EXPECT_EQ(HelpShownByClicking("Hilfe"), std::vector<QString>{HelpEntryText(15, 2)});
}

TEST_F(ImportDialogFormTest, StartImportsAndAbbrechenClosesWithStartEnabledAgain)
{
    // The literals are split after F5 where a hex digit follows, since a hex escape takes in every
    // hex digit it meets: "\xF5" directly before 1 would be read as F51.
    const std::string header = "\xF5" "1\xF5" "0030m0ebp.itm\xF5Meier, Anna\xF5" "01.02.1980\xF5" "03.04.2020\xF5\r\n";
    // Written before the form opens, so that the opening count already finds one file.
    folder.WriteFile("Aktuell/0030m0ebp.itm", header + "Alter: 40;2\r\n$$21 1\r\n");
    bool openAfterRun = false;
    Open([&] {
        EXPECT_TRUE(Find("OK")->isEnabled());
        EXPECT_EQ(Text("Info_Anzeige"), "1 itm-Dateien in Zelvarion zu konvertieren!");
        Click("OK");
        // Kept outside the lambda, because the later click on "Abbrechen" closes the form.
        openAfterRun = form->isVisible();
        EXPECT_EQ(Text("Abbrechen"), "Beenden");
        EXPECT_FALSE(Find("OK")->isEnabled());
        EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 100);
        EXPECT_EQ(Text("Prozentwert_Anzeige"), "100%");   // the figure of the full bar
        EXPECT_EQ(Text("Info_Anzeige"), "0 itm-Dateien zu konvertieren!");
        // Set by hand so that the check after closing proves that "Abbrechen" empties it.
        CurrentFileName = "0030m0ebp.ani";
        Click("Abbrechen");
        EXPECT_FALSE(form->isVisible());
        // The form is only hidden at this point, so its button can still be examined.
        EXPECT_TRUE(Find("OK")->isEnabled());
    });
    EXPECT_TRUE(openAfterRun);
    EXPECT_TRUE(CurrentFileName.empty());
    EXPECT_TRUE(std::filesystem::exists(CurrentFolder / "0030m0ebp.ani"));
    // An unrecognised test yields exactly this one message, yet the ani file checked above is
    // written all the same.
    EXPECT_EQ(ui.messages, std::vector<std::string>{"0030m0ebp.itm: Kein passender Test identifiziert!"});
}

} // namespace import_dialog_form_test
