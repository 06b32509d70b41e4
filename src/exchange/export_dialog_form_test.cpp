// The export dialog offscreen: its layout as formats and item boxes change,
// what a new opening keeps, the help and "Start".
#include "exchange/export_dialog_form.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "exchange/exchange_test_fixture.h"
#include "exchange/export_dialog.h"
#include "help/help_form.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"

namespace {

class ExportDialogFormTest : public exchangetest::ExchangeTest {
protected:
    ExportDialogFormTest()
    {
        CreateRegisteredWindow<TDatenexport>(TWindowId::DataExport, &parent);
        form = DatenexportWindow();
    }
    ~ExportDialogFormTest() override
    {
        zv::SetModalHook(nullptr);
        Windows().Clear();
    }

    template <class W = QWidget>
    W* Find(const std::string& name) const
    {
        W* widget = form->findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool Shown(const char* name) const { return Find(name)->isVisibleTo(form); }
    QString Caption(const std::string& name) const { return Find<QAbstractButton>(name)->text(); }
    void Click(const char* name) const { QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(8, 10)); }

    // The main menu's "Export": the steps run while the dialog is shown.
    void Open(const std::function<void()>& steps)
    {
        zv::SetModalHook([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            dialog.show();
            steps();
            dialog.hide();
            return 0;
        });
        ShowExportDialog();
        zv::SetModalHook(nullptr);
    }

    QWidget parent;
    TDatenexport* form = nullptr;
};

TEST_F(ExportDialogFormTest, TheLayoutFollowsTheFormatAndTheItemBoxes)
{
    Client(12, 2);
    Open([&] {
        EXPECT_EQ(form->windowTitle(), "ZELVARION Datenexport");
        EXPECT_EQ(form->height(), 244);
        EXPECT_EQ(form->width(), 618);
        EXPECT_EQ(Find<QLabel>("Info")->text(), "0 von 2");
        EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 0);
        EXPECT_FALSE(Shown("Spezifikation_1"));
        EXPECT_FALSE(Shown("Spezifikation_2"));
        for (int k = 1; k <= 14; ++k) EXPECT_EQ(Caption(ReferenceTestButton(k)), zv::ToQt(TestDisplayCodes[k]));
        for (int k = 1; k <= 25; ++k) EXPECT_EQ(Caption(TopicBox(k)), zv::ToQt(TopicCodes[k]));
        EXPECT_EQ(Caption("CB_26"), "FS");
        EXPECT_EQ(Caption("CB_27"), "Rückfall");
        EXPECT_EQ(Caption("CB_28"), "Stamm");
        EXPECT_EQ(Caption("OK"), "Start");

        Click("RB_Dorak");
        EXPECT_EQ(form->height(), 330);
        EXPECT_TRUE(Shown("Spezifikation_1"));
        EXPECT_FALSE(Shown("Spezifikation_2"));
        Click("CB_Item");
        EXPECT_EQ(form->height(), 468);
        EXPECT_TRUE(Shown("Spezifikation_2"));
        EXPECT_EQ(Find("Spezifikation_2")->y(), 332);
        Click("RB_Zeilen");
        EXPECT_EQ(form->height(), 380);
        EXPECT_FALSE(Shown("Spezifikation_1"));
        EXPECT_EQ(Find("Spezifikation_2")->y(), 244);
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
        EXPECT_FALSE(Shown("Spezifikation_2"));
    });
}

TEST_F(ExportDialogFormTest, HilfeShowsTheOneExportEntry)
{
    std::vector<QString> shown;
    Open([&] {
        zv::SetModalHook([&](QDialog& dialog) {
            if (auto* memo = dialog.findChild<QTextEdit*>(QStringLiteral("Hilfe_Anzeige"))) shown.push_back(memo->toPlainText());
            return 0;
        });
        Click("Hilfe");
    });
    ASSERT_EQ(shown.size(), 1u);
    const std::u32string expected = HelpEntryDisplay(15, 3).Text();
    EXPECT_EQ(shown[0], QString::fromUcs4(expected.data(), static_cast<qsizetype>(expected.size())));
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

} // namespace
