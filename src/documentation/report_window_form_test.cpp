#include "documentation/report_window_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTextCursor>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include <sys/stat.h>

#include "casedata/catalogue/label_tables.h"
#include "casewindow/case_window.h"
#include "documentation/report_test_fixture.h"
#include "documentation/report_text.h"
#include "documentation/report_window.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"

namespace {

namespace fs = std::filesystem;

// The report window created and registered as the program does, opened by
// the case window's "Berichte" for a made-up first interview.
class ReportFormTest : public reporttest::ReportTest {
protected:
    ReportFormTest()
    {
        form = &CreateRegisteredWindow<TBericht>(TWindowId::Report, &parent);
        InstallReportsCommand();
        MakeInterview(0, "0042w0ebp.ani");
    }
    ~ReportFormTest() override
    {
        zv::SetModalHook(nullptr);
        Windows().Clear();
    }

    template <class W>
    W* Find(const char* name) const
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>("Bericht_Anzeige"); }
    std::string MemoText() const { return zv::FromQt(Memo()->toPlainText()); }
    bool MemoHas(const std::string& text) const { return MemoText().find(text) != std::string::npos; }
    // A mouse click on the round mark at the left of a radio button.
    static void ClickIndicator(QWidget* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2)); }
    bool TemporaryExists() const { return fs::exists(CurrentFolder / "Bericht.tmp"); }

    // "Berichte" of the case window with the hook acting on the shown window.
    void OpenThroughCaseWindow(const std::function<void()>& act)
    {
        shown = false;
        zv::SetModalHook([this, act](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            shown = true;
            dialog.show();
            act();
            return dialog.isVisible() ? 1 : dialog.result();
        });
        CaseWindowClick("Berichte");
        EXPECT_TRUE(shown);
    }

    QWidget parent;
    TBericht* form = nullptr;
    bool shown = false;
};

TEST_F(ReportFormTest, ControlsOfTheDesignAndTheColumnByEdition)
{
    ASSERT_EQ(BerichtWindow(), form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Bericht"));
    EXPECT_EQ(Memo()->geometry(), QRect(40, 33, 666, 498));
    EXPECT_EQ(Memo()->font().pixelSize(), 13);
    EXPECT_EQ(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    for (const char* label : {"L_Adressat", "L_Bausteine"})
        EXPECT_EQ(Find<QLabel>(label)->property("zvTextColor").toInt(), 128) << label;
    struct Place {
        const char* Name;
        int Top;
        const char* Caption;
    };
    const Place column[] = {
        {"L_Adressat", 16, "Adressat"},   {"RB_1", 40, ""},          {"RB_5", 136, ""},
        {"L_Bausteine", 176, "Textbausteine"}, {"CB_Setting", 200, "Setting"},
        {"CB_Tests", 250, "Tests und Checks"}, {"CB_Deli", 275, "Delinquenz"},
        {"B_Hilfe", 424, "Hilfe"},        {"Speichern", 464, "Speichern"}, {"Beenden", 501, "Beenden"},
    };
    for (const Place& p : column) {
        QWidget* widget = Find<QWidget>(p.Name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->pos(), QPoint(736, p.Top)) << p.Name;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(p.Caption)) << p.Name;
        }
    }

    // The forensic edition shows "Delinquenz" with the four boxes below it;
    // the general one hides and unticks it and closes the gap.
    Edition(true);
    BerichtModel().SetChecked("CB_Deli", true);
    OpenThroughCaseWindow([this] {
        EXPECT_EQ(Find<QRadioButton>("RB_1")->text(), QStringLiteral("JVA (Fachdienst)"));
        EXPECT_TRUE(Find<QCheckBox>("CB_Deli")->isVisible());
        EXPECT_EQ(Find<QCheckBox>("CB_Prognose")->y(), 300);
        EXPECT_EQ(Find<QCheckBox>("CB_Ende")->y(), 375);
        form->Close();
    });
    Edition(false);
    OpenThroughCaseWindow([this] {
        EXPECT_EQ(Find<QRadioButton>("RB_1")->text(), QStringLiteral("stat. Einrichtung"));
        EXPECT_FALSE(Find<QCheckBox>("CB_Deli")->isVisible());
        EXPECT_FALSE(Find<QCheckBox>("CB_Deli")->isChecked());
        EXPECT_EQ(Find<QCheckBox>("CB_Prognose")->y(), 275);
        EXPECT_EQ(Find<QCheckBox>("CB_Ende")->y(), 350);
        form->Close();
    });
}

TEST_F(ReportFormTest, ClicksRebuildTheTextAndSpeichernFilesIt)
{
    Edition(true);
    OpenThroughCaseWindow([this] {
        EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Bericht 1"));
        EXPECT_TRUE(MemoHas("Sehr geehrte(r) Frau / Herr XY,"));
        EXPECT_FALSE(MemoHas(ReportAddressTemplate(3)));

        // A click on an addressee ticks it alone and rebuilds the letter.
        ClickIndicator(Find<QRadioButton>("RB_2"));
        ClickIndicator(Find<QRadioButton>("RB_3"));
        EXPECT_FALSE(Find<QRadioButton>("RB_2")->isChecked());
        EXPECT_TRUE(Find<QRadioButton>("RB_3")->isChecked());
        EXPECT_EQ(ReportSelectionOfWindow().Addressee, 3);
        EXPECT_TRUE(MemoHas(ReportAddressTemplate(3)));
        EXPECT_FALSE(MemoHas(ReportAddressTemplate(2)));

        // A block box adds its paragraph, and unticked again takes it out.
        const std::string before = MemoText();
        Find<QCheckBox>("CB_Setting")->click();
        EXPECT_TRUE(BerichtModel()["CB_Setting"].Checked);
        EXPECT_TRUE(MemoHas(" therapeutisch durch unsere Einrichtung betreut. "));
        Find<QCheckBox>("CB_Setting")->click();
        EXPECT_EQ(MemoText(), before);

        Find<QPushButton>("Speichern")->click();
        EXPECT_TRUE(form->isVisible());
    });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].rfind("Im Ordner \"Berichte\" unter ", 0), 0u) << ui.messages[0];
    EXPECT_EQ(std::distance(fs::directory_iterator(StartFolder / "Berichte"), fs::directory_iterator()), 1);
}

// Enter stays in the letter: opened again after "Speichern" was clicked,
// the window starts in the memo, and Enter files nothing and raises no
// counter; a button reached with Tab takes Enter as anywhere.
TEST_F(ReportFormTest, EnterStaysInTheLetterAndFilesNothing)
{
    Edition(true);
    const auto reports = [this] {
        return std::distance(fs::directory_iterator(StartFolder / "Berichte"), fs::directory_iterator());
    };
    const auto counters = [] {
        std::vector<std::int32_t> values;
        for (int k = 0; k <= 5; ++k) values.push_back(ReportCounters[k]);
        return values;
    };
    OpenThroughCaseWindow([this] {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        ClickIndicator(Find<QRadioButton>("RB_1"));
        QTest::mouseClick(Find<QPushButton>("Speichern"), Qt::LeftButton);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    ASSERT_EQ(reports(), 1);
    const std::vector<std::int32_t> before = counters();
    ui.Clear();

    OpenThroughCaseWindow([&] {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        EXPECT_TRUE(Find<QRadioButton>("RB_1")->isChecked());
        const std::string letter = MemoText();
        EXPECT_EQ(QApplication::focusWidget(), Memo());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The letter as it was: the memo takes no typing.
        EXPECT_EQ(MemoText(), letter);
        EXPECT_EQ(reports(), 1);
        EXPECT_EQ(counters(), before);

        // A click on a button leaves Enter to the text; Tab to it gives it.
        Find<QPushButton>("Speichern")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(reports(), 1);
        Find<QPushButton>("B_Hilfe")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("Speichern"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(reports(), 2);
        form->Close();
    });
    EXPECT_EQ(ui.messages.size(), 1u);   // the report filed through the button reached with Tab
}

// The letter takes no typing and so shows no text cursor (the focus frame
// shows that it has the keys); the keys scroll it.
TEST_F(ReportFormTest, TheLetterShowsNoTextCursorAndTheKeysScrollIt)
{
    Edition(true);
    OpenThroughCaseWindow([this] {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        for (const char* box : {"CB_Setting", "CB_Anam", "CB_Tests", "CB_Deli", "CB_Prognose", "CB_Verlauf", "CB_ZV",
                                "CB_Ende"})
            if (!Find<QCheckBox>(box)->isChecked()) Find<QCheckBox>(box)->click();
        ClickIndicator(Find<QRadioButton>("RB_1"));
        Memo()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), Memo());
        EXPECT_EQ(Memo()->textInteractionFlags() & (Qt::TextEditable | Qt::TextSelectableByKeyboard),
                  Qt::TextInteractionFlags());
        QScrollBar* bar = Memo()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), 0);
        QTest::keyClick(Memo(), Qt::Key_PageDown);
        EXPECT_GT(bar->value(), 0);
        QTest::keyClick(Memo(), Qt::Key_Up);
        QTest::keyClick(Memo(), Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);
        form->Close();
    });
}

// What the memo shows is what "Speichern" files: the memo takes no input
// of any kind, so that no typed text is dropped by the next change of a box
// or the addressee, or left out of the report while the message says it
// was saved.
TEST_F(ReportFormTest, TheMemoTakesNoInputAndSpeichernFilesWhatItShows)
{
    Edition(true);
    const auto filedText = [this] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(StartFolder / "Berichte")) files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u);
        std::string text = files.empty() ? std::string() : folder.ReadFile("Berichte/" + files.front().filename().string());
        std::erase(text, '\r');
        return text;
    };
    struct Input {
        const char* Name;
        std::function<void(QPlainTextEdit*)> Act;
    };
    const Input inputs[] = {
        {"typed words", [](QPlainTextEdit* m) { QTest::keyClicks(m, QStringLiteral("eigene Zeile")); }},
        {"Enter", [](QPlainTextEdit* m) { QTest::keyClick(m, Qt::Key_Return); }},
        {"Backspace and Delete",
         [](QPlainTextEdit* m) {
             QTest::keyClick(m, Qt::Key_End);
             QTest::keyClick(m, Qt::Key_Backspace);
             QTest::keyClick(m, Qt::Key_Home);
             QTest::keyClick(m, Qt::Key_Delete);
         }},
        {"paste", [](QPlainTextEdit* m) {
             QApplication::clipboard()->setText(QStringLiteral("eingefügt"));
             QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
         }},
        {"cut all", [](QPlainTextEdit* m) {
             QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(m, Qt::Key_X, Qt::ControlModifier);
         }},
        {"input method", [](QPlainTextEdit* m) {
             // The platform hands an input method's text only to a widget
             // that takes input methods.
             if (!m->testAttribute(Qt::WA_InputMethodEnabled)) return;
             QInputMethodEvent commit;
             commit.setCommitString(QStringLiteral("Wort"));
             QApplication::sendEvent(m, &commit);
         }},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.Name);
        fs::remove_all(StartFolder / "Berichte");
        ui.Clear();
        std::string letter;
        OpenThroughCaseWindow([&] {
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            ClickIndicator(Find<QRadioButton>("RB_2"));
            Find<QCheckBox>("CB_Setting")->setChecked(!Find<QCheckBox>("CB_Setting")->isChecked());
            letter = MemoText();
            Memo()->setFocus();
            Memo()->moveCursor(QTextCursor::End);
            input.Act(Memo());
            EXPECT_EQ(MemoText(), letter);
            Find<QPushButton>("Speichern")->click();
            form->Close();
        });
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].rfind("Im Ordner \"Berichte\" unter ", 0), 0u) << ui.messages[0];
        EXPECT_EQ(filedText(), letter + "\n");
    }
}

TEST_F(ReportFormTest, EscapeTheCloseBoxAndBeendenDeleteTheText)
{
    const std::function<void()> ways[] = {
        [this] { QTest::keyClick(form, Qt::Key_Escape); },
        [this] { form->close(); },
        [this] { Find<QPushButton>("Beenden")->click(); },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        OpenThroughCaseWindow([&] {
            ASSERT_TRUE(TemporaryExists());
            ways[way]();
            EXPECT_FALSE(form->isVisible()) << way;
        });
        EXPECT_FALSE(TemporaryExists()) << way;
    }
    EXPECT_TRUE(ui.messages.empty());
}

// The text holds the client's personal data: while the window shows it is
// the owner's alone, also over a file left under its name with a wider mode,
// and it is gone when the window has closed, also when the program closes it
// (as client mode does) rather than "Beenden" or the close box.
TEST_F(ReportFormTest, TheTextIsOwnerOnlyWhileShownAndGoneWhenTheProgramClosesTheWindow)
{
    const fs::path tmp = CurrentFolder / "Bericht.tmp";
    fs::create_directories(CurrentFolder);
    folder.WriteFile("Aktuell/Bericht.tmp", "alt");
    fs::permissions(tmp, fs::perms::all, fs::perm_options::replace);
    const mode_t mask = ::umask(0);
    std::vector<fs::perms> whileShown;
    OpenThroughCaseWindow([&] {
        whileShown.push_back(fs::status(tmp).permissions());
        // A rebuild on a click writes it owner-only again.
        Find<QCheckBox>("CB_Setting")->click();
        whileShown.push_back(fs::status(tmp).permissions());
        form->Close();
        EXPECT_FALSE(form->isVisible());
    });
    ::umask(mask);
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    EXPECT_EQ(whileShown, (std::vector<fs::perms>{ownerOnly, ownerOnly}));
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ReportFormTest, RightClicksShowTheHelpTexts)
{
    const char* controls[] = {"Bericht_Anzeige", "L_Adressat", "L_Bausteine"};
    for (const char* name : controls) {
        QWidget* widget = Find<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        emit widget->customContextMenuRequested(QPoint(2, 2));
    }
    EXPECT_EQ(ui.messages, (std::vector<std::string>{HelpTable[11][1], HelpTable[11][2], HelpTable[11][3]}));
    Find<QPushButton>("B_Hilfe")->click();
    EXPECT_EQ(calls, std::vector<std::string>{"topic 11"});
}

} // namespace
