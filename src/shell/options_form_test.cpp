#include "shell/options_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "shell/shell_test_fixture.h"
#include "shell/user_options.h"

namespace {

namespace fs = std::filesystem;

// Types the text key by key (also letters beyond ASCII).
void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class OptionsFormTest : public shelltest::ShellTest {
protected:
    OptionsFormTest()
    {
        CriminalityOptionFlag = true;   // the offence-group edits are shown
        dialog.OpenOptionsDialog();
        dialog.show();
    }
    TOptionen dialog;
};

TEST_F(OptionsFormTest, OpensOnTheFirstFieldWithSavingAsTheDefault)
{
    EXPECT_EQ(dialog.focusWidget(), dialog.Benutzer_PW);
    EXPECT_TRUE(dialog.Speichern->isDefault());
    EXPECT_FALSE(dialog.Abbrechen->isDefault());
}

TEST_F(OptionsFormTest, EnterInAFieldNeverClosesWithoutSaving)
{
    // Two equal codes: saving is refused, so Enter must leave the dialog open.
    dialog.Benutzer_PW->setText(QStringLiteral("eins"));
    dialog.Experten_PW->setText(QStringLiteral("eins"));
    QLineEdit* const fields[] = {dialog.Benutzer_PW, dialog.Experten_PW, dialog.Bundesland, dialog.Staat,
                                 dialog.Ort_Name[3], dialog.Ort_Kurz[3],  dialog.ZV_Form[5], dialog.DG[2]};
    for (QLineEdit* field : fields) {
        ui.Clear();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << field->objectName().toStdString();
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte geben Sie zwei unterschiedliche Passwörter ein!"})
            << field->objectName().toStdString();
    }
    EXPECT_FALSE(fs::exists(folder / "Essential/useropt.zv"));

    // Acceptable entries: Enter in the region saves what was typed and closes.
    dialog.Benutzer_PW->clear();
    dialog.Experten_PW->clear();
    dialog.Bundesland->setText(QStringLiteral("Thüringen"));
    ui.Clear();
    QTest::keyClick(dialog.Bundesland, Qt::Key_Enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nutzerdefinierte Optionen gespeichert!"});
    EXPECT_NE(folder.ReadFile("Essential/useropt.zv").find("\r\n005: Thüringen\r\n"), std::string::npos);
    EXPECT_EQ(RegionName, "Thüringen");
}

TEST_F(OptionsFormTest, APlaceCodeTakesOneLetter)
{
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"2468", "2"}, {"ärzte", "ä"}, {"", ""}, {"s", "s"}};
    for (const auto& c : cases) {
        dialog.Ort_Kurz[4]->clear();
        Type(dialog.Ort_Kurz[4], QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.Ort_Kurz[4]->text(), QString::fromUtf8(c.kept)) << c.typed;
    }
    dialog.Ort_Name[4]->setText(QStringLiteral("Tagesklinik"));
    dialog.Speichern->click();
    EXPECT_NE(folder.ReadFile("Essential/useropt.zv").find("\r\n015: Tagesklinik\r\n016: s\r\n"), std::string::npos);
}

} // namespace
