// A dialog of the case in hand lets go of the case as the user leaves it:
// over typed input it asks first, its cancel rule runs, and it says whether
// it has let go.
#include "forms/dialog_qt.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/ui_services.h"
#include "zvtest/scripted_ui.h"

namespace dialog_case_in_hand_test {
namespace {

// One field; what is typed in it is the window's typed input.  Its cancel
// rule refuses to close while `refuses` is set, as one whose write failed.
class EntryDialog final : public TZvDialog {
public:
    EntryDialog()
    {
        auto* row = new QHBoxLayout(this);
        field = new QLineEdit(this);
        row->addWidget(field);
    }
    bool HoldsTypedInput() const override { return !field->text().isEmpty(); }

    QLineEdit* field = nullptr;
    bool refuses = false;
    int cancelRuns = 0;

protected:
    void CancelClick() override
    {
        ++cancelRuns;
        if (refuses) zv::ShowMessage("Die Datei konnte nicht gespeichert werden.");
        else Close();
    }
};

TEST(DialogCaseInHandTest, AWindowOfTheCaseLetsGoOfItAsTheUserLeavesIt)
{
    enum TAnswer { NoQuestion, Keep, Discard };
    struct TRow {
        const char* name;
        TCaseBond bond;
        bool shown;
        const char* typed;
        TAnswer answer;
        bool refuses;
        // Afterwards:
        bool letGo;
        bool stillShown;
        int cancelRuns;
    };
    const TRow rows[] = {
        {"nothing typed", TCaseBond::ShowsTheCase, true, "", NoQuestion, false, true, false, 1},
        {"typed, kept", TCaseBond::ShowsTheCase, true, "Notiz", Keep, false, false, true, 0},
        {"typed, discarded", TCaseBond::ShowsTheCase, true, "Notiz", Discard, false, true, false, 1},
        {"its write fails", TCaseBond::ShowsTheCase, true, "", NoQuestion, true, false, true, 1},
        {"not shown", TCaseBond::ShowsTheCase, false, "", NoQuestion, false, true, false, 0},
        {"no bond", TCaseBond::None, true, "Notiz", NoQuestion, false, true, true, 0},
        {"follows the case", TCaseBond::FollowsTheCase, true, "Notiz", NoQuestion, false, true, true, 0},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.name);
        zvtest::ScriptedUi ui;
        EntryDialog dialog;
        dialog.refuses = row.refuses;
        if (row.shown) dialog.Show();
        dialog.field->setText(QString::fromUtf8(row.typed));
        if (row.answer != NoQuestion) ui.QueueYesNo(row.answer == Discard);

        EXPECT_EQ(dialog.LetGoOfCase(row.bond), row.letGo);
        EXPECT_EQ(dialog.isVisible(), row.stillShown);
        EXPECT_EQ(dialog.cancelRuns, row.cancelRuns);
        if (row.answer == NoQuestion) {
            EXPECT_TRUE(ui.questions.empty());
        } else {
            ASSERT_EQ(ui.questions.size(), 1u);
            EXPECT_NE(ui.questions[0].find("|Eingaben verwerfen?"), std::string::npos) << ui.questions[0];
        }
        if (row.answer == Keep) {
            EXPECT_EQ(dialog.field->text(), QStringLiteral("Notiz"));
        }
        dialog.Close();
    }
}

} // namespace
} // namespace dialog_case_in_hand_test
