// The export dialog offscreen: its layout as formats and item boxes change,
// what a new opening keeps, the help and "Start".
#include "exchange/export_dialog_form.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "exchange/exchange_form_test_fixture.h"
#include "exchange/export_dialog.h"
#include "forms/caption_fit_qt.h"
#include "platform/qt_services_qt.h"

namespace export_dialog_form_test {

class ExportDialogFormTest : public exchangetest::ExchangeFormTest<TDatenexport> {
protected:
    ExportDialogFormTest() : ExchangeFormTest(TWindowId::DataExport, &ShowExportDialog) {}

    bool Shown(const char* name) const { return Find(name)->isVisibleTo(form); }
    QString Caption(const std::string& name) const { return Find<QAbstractButton>(name)->text(); }
};

TEST_F(ExportDialogFormTest, TheLayoutFollowsTheFormatAndTheItemBoxes)
{
    Client(12, 2);
    Open([&] {
        EXPECT_EQ(form->windowTitle(), "ZELVARION Datenexport");
        EXPECT_EQ(form->height(), 244);
        // The design width, or wider where the data boxes' captions need it.
        EXPECT_GE(form->width(), 618);
        EXPECT_EQ(Find<QLabel>("Info")->text(), "0 von 2");
        EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 0);
        EXPECT_FALSE(Shown(ReferenceTestBoxName));
        EXPECT_FALSE(Shown(ExportTopicsBoxName));
        // The two boxes by their names and titles.
        EXPECT_EQ(Find<QGroupBox>("Spezifikation_1")->title(),
                  "Spezifikation: Wählen Sie einen Test als Referenz für den DORAK-Export aus:");
        EXPECT_EQ(Find<QGroupBox>("Spezifikation_2")->title(),
                  "Spezifikation: Wählen Sie Anamnese-Themen für den Export aus:");
        for (int k = 1; k <= 14; ++k) EXPECT_EQ(Caption(ReferenceTestButton(k)), zv::ToQt(TestDisplayCodes[k]));
        for (int k = 1; k <= 25; ++k) EXPECT_EQ(Caption(TopicBox(k)), zv::ToQt(TopicCodes[k]));
        EXPECT_EQ(Caption("CB_26"), "FS");
        EXPECT_EQ(Caption("CB_27"), "Rückfall");
        EXPECT_EQ(Caption("CB_28"), "Stamm");
        EXPECT_EQ(Caption("OK"), "Start");

        Click("RB_Dorak");
        EXPECT_EQ(form->height(), 330);
        EXPECT_TRUE(Shown(ReferenceTestBoxName));
        EXPECT_FALSE(Shown(ExportTopicsBoxName));
        Click("CB_Item");
        EXPECT_EQ(form->height(), 468);
        EXPECT_TRUE(Shown(ExportTopicsBoxName));
        EXPECT_EQ(Find(ExportTopicsBoxName)->y(), 332);
        Click("RB_Zeilen");
        EXPECT_EQ(form->height(), 380);
        EXPECT_FALSE(Shown(ReferenceTestBoxName));
        EXPECT_EQ(Find(ExportTopicsBoxName)->y(), 244);
        Click("CB_5");
        Click("CB_Item");
        EXPECT_EQ(form->height(), 244);
    });

    // A new opening keeps every choice and hides both boxes until a format
    // or an item box changes; choosing the format already chosen is no change.
    Open([&] {
        EXPECT_TRUE(Find<QAbstractButton>("RB_Zeilen")->isChecked());
        EXPECT_TRUE(Find<QAbstractButton>("CB_5")->isChecked());
        EXPECT_EQ(form->height(), 244);
        Click("CB_Item");
        EXPECT_EQ(form->height(), 380);
        EXPECT_TRUE(Find<QAbstractButton>("CB_5")->isChecked());
    });
    Open([&] {
        EXPECT_EQ(form->height(), 244);
        Click("RB_Zeilen");
        EXPECT_EQ(form->height(), 244);
        EXPECT_FALSE(Shown(ExportTopicsBoxName));
    });
}

TEST_F(ExportDialogFormTest, TheBoxesCaptionsStandWholeBesideEachOther)
{
    // Wide captions ("KV-SAS (S)") move the next column aside instead of
    // running into its button; the boxes and the dialog grow with them.
    const zv::ScopedCaptionFitting fitting;
    Client(12, 2);
    Open([&] {
        Click("RB_Dorak");
        Click("CB_Item");
        ASSERT_TRUE(Shown(ReferenceTestBoxName));
        ASSERT_TRUE(Shown(ExportTopicsBoxName));
        EXPECT_EQ(zv::CaptionsNotWhole(*form), std::vector<std::string>{});
    });
}

TEST_F(ExportDialogFormTest, HilfeShowsTheOneExportEntry)
{
    EXPECT_EQ(HelpShownByClicking("Hilfe"), std::vector<QString>{HelpEntryText(15, 3)});
}

TEST_F(ExportDialogFormTest, StartRunsTheExportAndTheDialogStaysOpenWithBeenden)
{
    Client(12, 2);
    bool open = false;
    Open([&] {
        Click("CB_SYN");
        Click("RB_Zeilen");
        Click("OK");
        open = form->isVisible();
        EXPECT_EQ(Caption("Abbrechen"), "Beenden");
        EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 100);
        EXPECT_EQ(Find<QLabel>("Info")->text(), "2 von 2");
        QTest::keyClick(form, Qt::Key_Escape);
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Ausgewählte Daten im Ordner \"Export\" gespeichert!"});
    EXPECT_TRUE(std::filesystem::exists(Export("ZV_Export_Z.csv")));
}

} // namespace export_dialog_form_test
