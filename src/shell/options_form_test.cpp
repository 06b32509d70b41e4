/*
 * Checks the options dialog through its real controls: keys are sent, texts set and buttons
 * clicked on a shown dialog, and the results are read from the controls, the option globals and
 * the saved file. The fixture opens one dialog per test, so a test that needs other options
 * applies an entry and calls OpenOptionsDialog again. Messages are collected by the fixture's ui
 * object, which has to be cleared before a step whose messages are compared.
 */
#include "shell/options_form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <utility>

#include "shell/shell_test_fixture.h"
#include "shell/user_options.h"

namespace {

namespace fs = std::filesystem;

// Types the text key by key (also letters beyond ASCII).
void Type(QWidget* widget, const QString& text)
{
    // The key code is unknown on purpose and the letter travels as the event's text, so "ä"
    // arrives in the same way as "a". Unlike setText, this sends one event per character through
    // the widget's key handling.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class OptionsFormTest : public shelltest::ShellTest {
protected:
    OptionsFormTest()
    {
        // The dialog member is already constructed when this body runs, so the flag reaches its
        // controls through OpenOptionsDialog; setting it after that call would be too late.
        CriminalityOptionFlag = true;   // the offence-group edits are shown
        dialog.OpenOptionsDialog();
        dialog.show();
    }
    TOptionen dialog;
};

TEST_F(OptionsFormTest, OpensOnTheFirstFieldWithSavingAsTheDefault)
{
    // QWidget::focusWidget names the child that holds the focus inside the dialog even if the
    // test's window is not the active one.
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
        // Without clearing in each round the message vector would grow, and the comparison with
        // exactly one refusal would fail from the second field on.
        ui.Clear();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << field->objectName().toStdString();
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Bitte geben Sie zwei unterschiedliche Passwörter ein!"})
            << field->objectName().toStdString();
    }
    // All eight refusals together must have left no options file behind, not even a partly written
    // one.
    EXPECT_FALSE(fs::exists(folder / "Essential/useropt.zv"));

    // Acceptable entries: Enter in the region saves what was typed and closes.
    dialog.Benutzer_PW->clear();
    dialog.Experten_PW->clear();
    dialog.Bundesland->setText(QStringLiteral("Thüringen"));
    ui.Clear();
    // This is the keypad's Enter, while the loop above pressed Return; both keys have to press the
    // default button.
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

TEST_F(OptionsFormTest, EveryControlShowsAndTakesItsOwnOption)
{
    // The values differ from control to control, so two swapped controls would show up: the place
    // codes run from "b" for place 1 to "p" for place 15. All switches start off, as the base for
    // the rounds below.
    TOptionsEntry entry;
    entry.Region = "Region ä";
    entry.Country = "Staat ö";
    for (int k = 1; k <= 15; ++k)
        entry.Place[k] = {"Ort " + std::to_string(k), std::string(1, static_cast<char>('a' + k)), false};
    for (int i = 1; i <= 5; ++i) entry.TherapyForms[i] = "Form " + std::to_string(i);
    for (int i = 1; i <= 3; ++i) entry.DelictGroups[i] = "Gruppe " + std::to_string(i);
    ApplyOptionsEntry(entry);
    dialog.OpenOptionsDialog();

    EXPECT_EQ(dialog.Bundesland->text(), QStringLiteral("Region ä"));
    EXPECT_EQ(dialog.Staat->text(), QStringLiteral("Staat ö"));
    EXPECT_TRUE(dialog.Benutzer_PW->text().isEmpty());
    EXPECT_TRUE(dialog.Experten_PW->text().isEmpty());
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(dialog.Ort_Name[k]->text(), QStringLiteral("Ort ") + QString::number(k));
        EXPECT_EQ(dialog.Ort_Kurz[k]->text(), QString(QChar('a' + k)));
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(dialog.ZV_Form[i]->text(), QStringLiteral("Form ") + QString::number(i));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(dialog.DG[i]->text(), QStringLiteral("Gruppe ") + QString::number(i));

    // Each switch on alone ticks its own control only, and reads back alone.
    std::vector<std::pair<std::function<bool&(TOptionsEntry&)>, QAbstractButton*>> switches = {
        {[](TOptionsEntry& e) -> bool& { return e.Sound; }, dialog.Opt_ZV_Sound},
        {[](TOptionsEntry& e) -> bool& { return e.Criminality; }, dialog.Opt_Krimi_Version},
        {[](TOptionsEntry& e) -> bool& { return e.Contradictions; }, dialog.Opt_ZV_Widerspruch},
        {[](TOptionsEntry& e) -> bool& { return e.AcuteModes; }, dialog.Opt_ZV_Akutmodi},
    };
    for (int k = 1; k <= 15; ++k)
        switches.push_back({[k](TOptionsEntry& e) -> bool& { return e.Place[k].Ambulant; }, dialog.RB_amb[k]});
    for (const auto& [field, control] : switches) {
        TOptionsEntry one = entry;
        // The lambda returns a reference into the copy, so this sets the one switch of this round
        // and leaves entry unchanged for the next.
        field(one) = true;
        ApplyOptionsEntry(one);
        dialog.OpenOptionsDialog();
        const std::string name = control->objectName().toStdString();
        for (const auto& [otherField, other] : switches) EXPECT_EQ(other->isChecked(), other == control) << name;
        // The two radio buttons of a place must differ: exactly one of them is ticked, also in the
        // places this round does not touch.
        for (int k = 1; k <= 15; ++k) EXPECT_NE(dialog.RB_stat[k]->isChecked(), dialog.RB_amb[k]->isChecked()) << name;
        EXPECT_TRUE(dialog.EntryFromControls() == one) << name;
    }

    // What is typed into the controls is what the entry takes.
    dialog.Benutzer_PW->setText(QStringLiteral("neu 1"));
    dialog.Experten_PW->setText(QStringLiteral("neu 2"));
    dialog.Ort_Name[15]->setText(QStringLiteral("Außenstelle"));
    // The last round above left place 15 ambulant, so ticking this button must also release
    // RB_amb[15]; otherwise the entry would still read true.
    dialog.RB_stat[15]->setChecked(true);
    const TOptionsEntry typed = dialog.EntryFromControls();
    EXPECT_EQ(typed.UserCode, "neu 1");
    EXPECT_EQ(typed.AdminCode, "neu 2");
    EXPECT_EQ(typed.Place[15].Name, "Außenstelle");
    EXPECT_FALSE(typed.Place[15].Ambulant);
}

} // namespace
