/*
 * Checks the batch-tool window through real widgets: its layout from the control table, a full run
 * with its ending, the change between a narrow and a wide mode, and a conversion's early painting.
 * Each test gets a fresh registered window. The mode tests write case files, point CurrentFolder
 * at them, reset the layout, set up a mode and then act inside ShowModal.
 */
#include "lists/batch_tool_form.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "lists/batch_conversions.h"
#include "lists/batch_tools.h"
#include "lists/lists_test_fixture.h"
#include "platform/qt_services_qt.h"

namespace batch_tool_form_test {

using liststest::ListsTest;

// The window created and registered as the program does.
class BatchToolFormTest : public ListsTest {
protected:
    BatchToolFormTest() { form = &CreateRegisteredWindow<TVollstaendigkeitpruefen>(TWindowId::BatchTool, &parent); }
    // The hook set by ShowModal captures this fixture, so it must not outlive it.
    ~BatchToolFormTest() override { zv::SetModalHook(nullptr); }

    template <class W>
    W* Find(const char* name) const
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; a
        // missing widget is reported by name and null goes back to the caller.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Shows the window modally; `act` runs on the shown window.
    int ShowModal(const std::function<void()>& act)
    {
        // Takes the place of the modal event loop: `act` runs straight on the shown dialog, and
        // the result is 0 if it closed the window, 1 if it is still open.
        zv::SetModalHook([this, act](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            dialog.show();
            act();
            return dialog.isVisible() ? 1 : 0;
        });
        return Windows().ShowModal(TWindowId::BatchTool);
    }

    QWidget parent;
    TVollstaendigkeitpruefen* form = nullptr;
};

TEST_F(BatchToolFormTest, TheControlsStandAsDesigned)
{
    ASSERT_EQ(VollstaendigkeitpruefenWindow(), form);
    EXPECT_EQ(form->objectName(), QStringLiteral("Vollstaendigkeitpruefen"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Vollständigkeit prüfen"));
    // Ergebnisse ends 704 pixels from the left; with the margin of 32 that is 736, inside the
    // model's 740.
    EXPECT_EQ(form->size(), QSize(740, 362));
    EXPECT_EQ(Find<QPlainTextEdit>("Ergebnisse")->geometry(), QRect(397, 24, 307, 306));
    EXPECT_EQ(Find<QPlainTextEdit>("Ergebnisse")->font().pixelSize(), 12);
    EXPECT_EQ(Find<QPlainTextEdit>("Ergebnisse")->toPlainText(), QStringLiteral("Ergebnisse"));
    auto* bar = Find<QProgressBar>("ProgressBar");
    EXPECT_EQ(bar->geometry(), QRect(159, 24, 193, 20));
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(Find<QLabel>("Info_Anzeige")->property("zvTextColor").toInt(), 128);
    EXPECT_EQ(Find<QLabel>("L_Info_8")->text(), QStringLiteral("Therapiepläne"));
    EXPECT_EQ(Find<QLabel>("L_Erg_3")->pos(), QPoint(340, 140));
    EXPECT_EQ(Find<QPushButton>("Start_Umbenennen")->geometry(), QRect(230, 304, 112, 26));
    EXPECT_EQ(Find<QPushButton>("Abbrechen")->geometry(), QRect(32, 304, 80, 26));
    // isVisibleTo asks whether the control would show along with its window, which is not shown in
    // this test.
    EXPECT_EQ(Find<QWidget>("Startzeichen")->isVisibleTo(form), false);
    EXPECT_EQ(form->font().family(), QStringLiteral("Zapf Humanist 601"));
}

TEST_F(BatchToolFormTest, StartRunsTheModeAndEscapeEndsItLikeBeenden)
{
    WriteFiles({{.Name = "0012m0ebp.ani"}, {.Name = "0020w0ebp.ani", .Surname = "Beispiel, Anna"}});
    // The set-up counts the files of this folder, so the folder comes first.
    CurrentFolder = Folder();
    ResetBatchToolLayout();
    SetupCompletenessMode();
    const int result = ShowModal([this] {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Vollständigkeit der Befragungen prüfen"));
        EXPECT_EQ(Find<QLabel>("Info_Anzeige")->text(), QStringLiteral("2 Zelvarion-Befragungen zu prüfen!"));
        QTest::mouseClick(Find<QPushButton>("Start_vollstaendig"), Qt::LeftButton);
        EXPECT_TRUE(Find<QPlainTextEdit>("Ergebnisse")
                        ->toPlainText()
                        .startsWith(QStringLiteral("ZELVARION Vollständigkeitsprüfung - Protokoll vom ")));
        EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 100);
        EXPECT_EQ(Find<QPushButton>("Abbrechen")->text(), QStringLiteral("Beenden"));
        // TBatchRun has ended with the click, and its wait cursor with it.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // "Hilfe" has no entry in this mode: nothing opens.
        QTest::mouseClick(Find<QPushButton>("B_Hilfe"), Qt::LeftButton);
        EXPECT_TRUE(form->isVisible());
        // A name is put in to prove that Escape clears it through AbbrechenClick.
        CurrentFileName = "0020w0ebp.ani";
        QTest::keyClick(form, Qt::Key_Escape);
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(CurrentFileName, "");
}

TEST_F(BatchToolFormTest, TheFollowUpModeShowsTheNarrowWindow)
{
    Write({.Name = "0012m0ebp.ani"});
    CurrentFolder = Folder();
    ResetBatchToolLayout();
    SetupFollowUpListMode();
    ShowModal([this] {
        // The progress bar ends at 352 and needs 384 with its margin, so 396 holds.
        EXPECT_EQ(form->width(), 396);
        EXPECT_FALSE(Find<QPlainTextEdit>("Ergebnisse")->isVisible());
        EXPECT_TRUE(Find<QPushButton>("Start_Katamliste")->isVisible());
        form->close();
    });
    // The same window goes back to a wide mode: a set-up can narrow it but does not widen it, so
    // this reset restores 740 and the results.
    ResetBatchToolLayout();
    SetupCompletenessMode();
    ShowModal([this] {
        EXPECT_EQ(form->width(), 740);
        EXPECT_TRUE(Find<QPlainTextEdit>("Ergebnisse")->isVisible());
        form->close();
    });
}

TEST_F(BatchToolFormTest, AConversionPutsItsWindowOnTheScreenBeforeItPlans)
{
    // A conversion runs as soon as its window is shown, letting no events
    // through until its question: the window is on the screen and shows the
    // planning's progress, not a blank area.
    Write({.Name = "0012m0ebp.ani"});
    CurrentFolder = Folder();
    ui.QueueYesNo(false);
    RunGeneralConversion();
    ASSERT_EQ(ui.questions.size(), 1u);
    // Stops here on null, since the next line dereferences the handle.
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_TRUE(form->windowHandle()->isExposed());
    EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 100);
    EXPECT_EQ(Find<QLabel>("Fortschritt_Anzeige")->text(), QStringLiteral("100%"));
    form->close();
}

} // namespace batch_tool_form_test
