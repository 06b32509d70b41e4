#include "evaluation/evaluation_window_qt.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/derive/scoring_hooks.h"
#include "casedata/model/helpers.h"
#include "evaluation/acute_panel_qt.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/tests_table.h"
#include "platform/qt_services_qt.h"
#include "reference/t_msn.h"
#include "scoring/scoring_engine.h"
#include "shell/record_search_test_fixture.h"

namespace {

namespace fs = std::filesystem;

// A paint device that records where text and images go.
class RecordingEngine final : public QPaintEngine {
public:
    // Claiming every feature makes QPainter pass text and scaled images on as they are, instead of
    // preparing them itself for a limited engine.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes can be ignored, because only positions and contents are examined and a text
    // item brings its own font.
    void updateState(const QPaintEngineState&) override {}
    // Pixmaps go into the same list as images, so a count of one holds whichever of the two calls
    // QPainter picks.
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { images.push_back(r.toRect()); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override
    {
        images.push_back(r.toRect());
    }
    // The point handed in is the left end of the baseline, not the top of the line, so
    // expectations on y have to allow for the ascent.
    void drawTextItem(const QPointF& p, const QTextItem& item) override { texts.push_back({p, item.text()}); }
    Type type() const override { return QPaintEngine::User; }

    struct Text {
        QPointF at;
        QString text;
    };
    std::vector<Text> texts;
    std::vector<QRect> images;
};

class RecordingDevice final : public QPaintDevice {
public:
    // The resolution decides how many pixels a font size in points takes: 10 points are 10 / 72
    // inch, about 42 pixels at 300 dpi and about 167 at 1200.
    explicit RecordingDevice(int dotsPerInch = 300) : dpi(dotsPerInch) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but has to give out a writable engine. The device
    // owns it, so the records can still be read after the painter has ended.
    mutable RecordingEngine engine;
    // The size in pixels of the 297 x 210 mm reported below at 300 dpi: 297 / 25.4 * 300 is about
    // 3508. It stays the same for other resolutions, so that there only the font height changes.
    static constexpr int Width = 3508, Height = 2480;
    const int dpi;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return Width;
        case PdmHeight: return Height;
        case PdmWidthMM: return 297;
        case PdmHeightMM: return 210;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        // Qt asks for this ratio as an integer multiplied by a fixed factor; returning the factor
        // itself therefore means a ratio of 1, matching the case above.
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

class EvaluationWindowQtTest : public recordsearchtest::RecordSearchTest {
protected:
    // The order matters: the present hooks are saved before the engine and the reference values
    // are installed over them, and the model and view state are reset before the form is built,
    // since its constructor takes captions and protocol text from them.
    EvaluationWindowQtTest()
    {
        // A fixed day, because the first line of the protocol carries the date and is compared
        // word for word.
        clock.Set(2026, 12, 16);
        savedScoring = ScoringServices();
        savedLoader = CatalogueServices().LoadReferenceValues;
        InstallScoringEngine();
        InstallReferenceValues();
        MarkNormTablesChanged();
        ResetEvaluationWindowHooks();
        EvaluationWindowState().Reset();
        EvaluationWindowView() = TEvaluationWindowView{};
        // The digit after the "w" is the interview number from which Open() forms the same name
        // again, so Open() works for 0, 1 and 2 only.
        for (const char* name : {"0011w0ebp.ani", "0011w1ebp.ani", "0011w2ebp.ani"}) {
            recordsearchtest::TCaseSpec spec;
            spec.FileName = name;
            spec.Items = {{4, 2, "1"}, {5, 3, "0"}};
            spec.AnsweredTests = {1};
            WriteCase(spec);
        }
        form = std::make_unique<TEinzelfallauswertung>();
        // The opening reaches the form through this registry, not through the fixture's pointer,
        // so a form has to be registered before OpenWindow() is called.
        Windows().Register(TWindowId::Evaluation, *form);
        // The acute panel's switch, as the app fills it.
        EvaluationWindowHooks().AcuteModeChanged = [this](bool ticked) { AcuteModeChanged(form->Area(), ticked); };
    }
    // Undoes the global changes. The modal hook goes first, as it refers to local variables of an
    // OpenWindow() call that has returned; the window hooks go after the form, as the acute hook
    // reaches into it. The environment variable would otherwise last for the whole process and
    // redirect later prints.
    ~EvaluationWindowQtTest() override
    {
        zv::SetModalHook(nullptr);
        form.reset();
        ResetEvaluationWindowHooks();
        ScoringServices() = savedScoring;
        CatalogueServices().LoadReferenceValues = savedLoader;
        ResetNormTables();
        MarkNormTablesChanged();
        ::unsetenv("ZV_PRINT_TO_PDF");
    }

    // Reads interview n of the client and makes it the open one, as the
    // record search leaves it.
    void Open(int n)
    {
        // For n = 2 this gives "0011w2ebp.ani", one of the files written by the constructor.
        const std::string name = "0011w" + std::to_string(n) + "ebp.ani";
        ParseCaseFileName(name);
        // A failed read leaves only this function, not the calling test; the index and the prefix
        // below then keep their former values.
        ASSERT_TRUE(ReadInterviewFile(name, Interviews[n])) << name;
        CurrentInterviewIndex = n;
        OpenInterviewNumberText = InterviewCodeFromNumber(n);
        ClientFilePrefix = "0011w";
        // Messages from reading the file are dropped, so a test can compare the whole list with
        // what the window itself reported.
        ui.Clear();
    }
    // Runs the opening; inside the modal show runs the given check.
    void OpenWindow(const std::function<void()>& whileShown)
    {
        bool shown = false;
        // Takes the place of the dialog's modal loop: the checks run at the moment the user would
        // be working in the window, and returning from them closes it. A test that needs real
        // focus or layout has to call show() itself.
        zv::SetModalHook([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, form.get());
            shown = true;
            whileShown();
            // The result is the same whether or not a check pressed "Beenden", so a test that
            // leaves it out covers closing by another way.
            return int(QDialog::Accepted);
        });
        evaluation_window::OpenWindow(EvaluationWindowState());
        // Without this a window that never opened would pass, since none of the checks inside the
        // hook would have run.
        EXPECT_TRUE(shown);
    }
    // Searches all descendants by object name, which the form sets from its place tables. A
    // missing name is reported as a failure and nullptr is still returned.
    template <class W>
    W* Find(const char* name) const
    {
        W* widget = form->findChild<W*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Reads the widget and not the model; where both have to agree, a test asks
    // EvaluationWindowState() as well.
    bool Checked(const char* name) const { return Find<QAbstractButton>(name)->isChecked(); }
    bool Enabled(const char* name) const { return Find<QWidget>(name)->isEnabled(); }
    // click() runs the connected handlers before it returns, so the next line can already check
    // the outcome. On a disabled button it does nothing.
    void Press(const char* name) const { Find<QAbstractButton>(name)->click(); }
    QString MemoFirstLine() const
    {
        return Find<QPlainTextEdit>("Auswertungshinweisfenster")->toPlainText().section(QLatin1Char('\n'), 0, 0);
    }
    // Exists while an evaluation is open and has to be gone once it is closed, in whatever way.
    fs::path TempFile() const { return folder.Path() / "Aktuell" / "ZV.tmp"; }

    ScoringHooks savedScoring;
    void (*savedLoader)() = nullptr;
    // Held by pointer so that it can be built after the state is reset and destroyed before the
    // hooks are put back.
    std::unique_ptr<TEinzelfallauswertung> form;
};

// No interview is opened here, so this is the form as its constructor leaves it, with the captions
// from the window model.
TEST_F(EvaluationWindowQtTest, ControlsOfTheDesignWithTheirCaptionsAndFonts)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZELVARION Cockpit: Einzelauswertung"));
    EXPECT_EQ(form->Area().size(), QSize(1353, 749));
    // Colour numbers run blue, green, red: 0xBAE2E1 is blue 0xBA, green 0xE2, red 0xE1.
    EXPECT_EQ(form->Area().property("zvColor").toInt(), 0xBAE2E1);
    struct Case {
        const char* name;
        const char* caption;
    } cases[] = {
        {"L_Tests", "Tests und Checks"}, {"RB_RDQ", "RDQ"}, {"RB_SBW", "DEA"}, {"RB_SSV", "SSV"},
        {"L_Anam", "Anamnese"}, {"RB_Anam_SB", "RDQ SB"}, {"RB_SPO", "SPO"}, {"Label_Prognose", "Prognose"},
        {"RB_Prognose_SB", "Prognose SB"}, {"RB_Prognose_FB", "Prognose FB"}, {"CB_Diff", "DIFFBase"},
        {"CB_Diff_last", "DIFFLast"}, {"CB_Diff_SBFB", "SB - FB"}, {"CB_T_Werte", "T-Werte"}, {"CB_AKUT", "AKUT"},
        {"L_BZ_Legende", "Bezugszeitpunkt:"}, {"BZ_1", "Anfang"}, {"BZ_6", "Ende"}, {"BZ_7", "Katamnese"},
        {"L_VG_Legende", "Vergleichsgruppe: "}, {"Beenden", "Beenden"}, {"B_Hilfe", "Hilfe"},
        {"Speichern", "Protokollieren"}, {"Drucken", "Drucken"},
    };
    for (const Case& c : cases) {
        QWidget* widget = Find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        QString text;
        // QLabel and QAbstractButton share no text() of a common base, so both casts are tried; a
        // widget that is neither leaves the text empty and fails the comparison.
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        EXPECT_EQ(text, QString::fromUtf8(c.caption)) << c.name;
    }
    // The options stand top to bottom in their silver panel.
    QWidget* options = Find<QWidget>("P_Testoptionen");
    EXPECT_EQ(options->property("zvColor").toInt(), 0xC0C0C0);
    // Starts below any valid position, so the first option passes as well; the design then gives
    // 4, 28, 52, 76 and 100.
    int top = -1;
    for (const char* name : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB", "CB_T_Werte", "CB_AKUT"}) {
        EXPECT_EQ(Find<QWidget>(name)->parentWidget(), options) << name;
        EXPECT_GT(Find<QWidget>(name)->y(), top) << name;
        top = Find<QWidget>(name)->y();
    }
    for (const char* name : {"L_Tests", "L_Anam", "CB_Diff", "Tabelle_Vergleichsgruppen", "Beenden"})
        EXPECT_EQ(Find<QWidget>(name)->font().family(), QStringLiteral("Zapf Humanist 601")) << name;
    // Maroon in blue-green-red order; read as red-green-blue the same number would be a dark blue.
    EXPECT_EQ(Find<QLabel>("L_Tests")->property("zvTextColor").toInt(), 0x000080);
    EXPECT_EQ(Find<QWidget>("RB_RDQ")->property("zvTextColor").toInt(), 0);
    // The time points get the application's font explicitly, while the other controls inherit the
    // form's.
    EXPECT_NE(Find<QWidget>("BZ_1")->font().family(), QStringLiteral("Zapf Humanist 601"));
    QPlainTextEdit* memo = Find<QPlainTextEdit>("Auswertungshinweisfenster");
    EXPECT_EQ(memo->font().family(), QStringLiteral("Consolas"));
    EXPECT_TRUE(memo->font().fixedPitch());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Auswertungshinweise"));
    // isVisibleTo() tells whether a control would show if the form did, so it gives an answer
    // although the form was never shown.
    EXPECT_FALSE(Find<QWidget>("L_Anamhilfe")->isVisibleTo(form.get()));
    EXPECT_FALSE(Find<QWidget>("P_Akut")->isVisibleTo(form.get()));
    for (const char* name : {"Tabelle_Tests", "Tabelle_Anam", "Tabelle_Prognose", "CB_Test_30", "CB_Anam_27",
                             "CB_Prognose_11", "P_Tests", "P_Anam", "P_Prognose", "P_BZ"})
        EXPECT_NE(Find<QWidget>(name), nullptr) << name;
    auto* list = Find<QTableWidget>("Tabelle_Vergleichsgruppen");
    EXPECT_EQ(list->columnWidth(0), 450);
    EXPECT_TRUE(list->horizontalHeader()->isHidden());
}

TEST_F(EvaluationWindowQtTest, OpeningAFollowUpAndTheFirstInterviewAndClosingWithBeenden)
{
    Open(2);
    OpenWindow([this] {
        // The temp file, the ticks and the grids are all checked before "Beenden", since the press
        // deletes the file at once.
        EXPECT_TRUE(form->windowState().testFlag(Qt::WindowMaximized));
        for (const char* name : {"CB_Diff", "CB_Diff_last", "CB_Diff_SBFB", "CB_T_Werte", "CB_AKUT"})
            EXPECT_FALSE(Checked(name)) << name;
        EXPECT_TRUE(Enabled("CB_Diff"));
        EXPECT_TRUE(Enabled("CB_Diff_last"));
        EXPECT_TRUE(Checked("RB_RDQ"));
        EXPECT_TRUE(Checked("RB_Anam_SB"));
        EXPECT_TRUE(Checked("RB_Prognose_SB"));
        EXPECT_FALSE(Checked("RB_SBW"));
        EXPECT_EQ(MemoFirstLine(), QStringLiteral("ZELVARION Auswertungsprotokoll vom 16.12.2026"));
        EXPECT_TRUE(fs::exists(TempFile()));
        auto* tests = Find<QTableWidget>("Tabelle_Tests");
        // An item can be absent from a table cell, and the next line would then follow a null
        // pointer; leaving here ends only this lambda.
        ASSERT_NE(tests->item(0, 1), nullptr);
        EXPECT_EQ(tests->item(0, 1)->text(), QStringLiteral("RDQ"));
        EXPECT_GT(Find<QTableWidget>("Tabelle_Anam")->rowCount(), 1);
        EXPECT_GT(Find<QTableWidget>("Tabelle_Prognose")->rowCount(), 0);
        EXPECT_FALSE(Find<QWidget>("P_BZ")->isVisibleTo(form.get()));
        Press("Beenden");
        EXPECT_FALSE(fs::exists(TempFile()));
    });
    // front() is evaluated only if the expectation fails, which is when the list has an entry.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();

    // The first interview: no baseline comparison, "SB - FB" available.
    int comparisons = 0;
    // Both comparison hooks are replaced by counters, so a total of 0 shows that neither ran while
    // interview 0 was opened and its option pressed.
    EvaluationWindowHooks().CompareAllWithBaseline = [&comparisons](Befragung&) { ++comparisons; };
    EvaluationWindowHooks().CompareWithFirst = [&comparisons](Befragung&) { ++comparisons; };
    Open(0);
    OpenWindow([this] {
        EXPECT_FALSE(Enabled("CB_Diff"));
        EXPECT_FALSE(Enabled("CB_Diff_last"));
        EXPECT_TRUE(Enabled("CB_Diff_SBFB"));
        Press("CB_Diff_SBFB");
        EXPECT_TRUE(Checked("CB_Diff_SBFB"));
        EXPECT_EQ(EvaluationWindowState().DifferenceDisplayFlag, 1);
    });
    EXPECT_EQ(comparisons, 0);
    // Closed another way than by "Beenden": the file with the client's data
    // goes all the same.
    EXPECT_FALSE(fs::exists(TempFile()));
}

// Follows the focus with real Tab presses and records the name of each stop until it is back at
// "RB_RDQ".
TEST_F(EvaluationWindowQtTest, ARadioGroupIsOneTabStopWithTheArrowKeysInsideAndTheGridsComeBeforeTheButtons)
{
    Open(2);
    OpenWindow([this] {
        // Keyboard focus needs a window that is really on the screen, and the hook has taken the
        // place of the dialog's own showing.
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QWidget* start = Find<QWidget>("RB_RDQ");
        start->setFocus();
        std::vector<std::string> chain;
        // The limit ends the walk if the focus never returns to its start.
        for (int n = 0; n < 300; ++n) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (n > 0 && focus == start) break;
            chain.push_back(focus->objectName().toStdString());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Counts the stops whose names belong to one group; more than one would mean that Tab
        // visits its buttons singly.
        auto stopsIn = [&chain](const auto& group) {
            return std::count_if(chain.begin(), chain.end(), [&group](const std::string& name) {
                return std::find(std::begin(group), std::end(group), name) != std::end(group);
            });
        };
        EXPECT_EQ(stopsIn(TestsModeButtons), 1);
        EXPECT_EQ(stopsIn(AnamViewButtons), 1);
        EXPECT_EQ(stopsIn(PrognosisViewButtons), 1);
        // A name that is not in the chain gives the chain's length, which is why each grid's
        // position is first compared with that length.
        auto at = [&chain](const char* name) { return std::find(chain.begin(), chain.end(), name) - chain.begin(); };
        for (const char* grid : {"Tabelle_Tests", "Tabelle_Anam", "Tabelle_Prognose"}) {
            EXPECT_LT(at(grid), static_cast<std::ptrdiff_t>(chain.size())) << grid;
            EXPECT_LT(at(grid), at("Beenden")) << grid;
        }

        // The arrow keys move inside the group and tick as a click does.
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), TestsModeButtons[1]);
        EXPECT_TRUE(Checked(TestsModeButtons[1]));
        EXPECT_FALSE(Checked("RB_RDQ"));
        // The arrow key has to reach the model too, not only move the tick on the screen.
        EXPECT_TRUE(EvaluationWindowState().Checked(TestsModeButtons[1]));
        // The ticked button is the group's stop now.
        EXPECT_TRUE(Find<QWidget>(TestsModeButtons[1])->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(Find<QWidget>("RB_RDQ")->focusPolicy() & Qt::TabFocus);
    });
}

// One long sequence in which each press starts from the state the press before it left, so the
// steps cannot be reordered freely.
TEST_F(EvaluationWindowQtTest, OptionClicksOnTheWidgetsFollowTheRules)
{
    Open(2);
    OpenWindow([this] {
        // "T-Werte" while "SB - FB" is ticked.
        Press("CB_Diff_SBFB");
        Press("CB_T_Werte");
        // Comparing the whole list also proves that the message came exactly once.
        EXPECT_EQ(ui.messages, std::vector<std::string>{"Für diesen Vergleich sind keine Normwerte vorhanden!"});
        EXPECT_FALSE(Checked("CB_Diff_SBFB"));
        EXPECT_TRUE(Checked("CB_T_Werte"));
        EXPECT_TRUE(Find<QWidget>("P_BZ")->isVisibleTo(form.get()));
        // The second group at the outpatient beginning.
        Press("BZ_4");
        auto* list = Find<QTableWidget>("Tabelle_Vergleichsgruppen");
        ASSERT_EQ(list->rowCount(), 3);  // without the criminality option
        // Whole rows in view: the list's inner height is a whole number of
        // its rows, all three of them.
        const int inner = list->height() - 2 * list->frameWidth();
        EXPECT_GE(inner / list->rowHeight(0), 1);
        EXPECT_EQ(inner % list->rowHeight(0), 0) << inner << " / " << list->rowHeight(0);
        EXPECT_EQ(inner / list->rowHeight(0), 3);
        // Changing the current cell raises the same signal as a user's choice in the list, so the
        // legend is updated through the form's own handler.
        list->setCurrentCell(1, 0);
        EXPECT_EQ(Find<QLabel>("L_VG_Legende")->text(), QStringLiteral("Vergleichsgruppe: Männer allgemein (N=793)"));
        // "DIFFLast" switches the T-values off.
        Press("CB_Diff_last");
        EXPECT_TRUE(Checked("CB_Diff_last"));
        EXPECT_FALSE(Checked("CB_T_Werte"));
        for (const char* name : {"P_BZ", "L_BZ_Legende", "L_VG_Legende", "Tabelle_Vergleichsgruppen"})
            EXPECT_FALSE(Find<QWidget>(name)->isVisibleTo(form.get())) << name;
        // A test mode shows its grid and hides the explanation.
        Press("RB_KOM");
        EXPECT_TRUE(Checked("RB_KOM"));
        EXPECT_FALSE(Checked("RB_RDQ"));
        EXPECT_FALSE(Find<QWidget>("L_Testhilfe")->isVisibleTo(form.get()));
        // "AKUT" puts the panel over the areas.
        Press("CB_AKUT");
        EXPECT_TRUE(Find<QWidget>("P_Akut")->isVisibleTo(form.get()));
        // Another option meanwhile keeps the areas beneath the panel hidden.
        Press("CB_Diff_SBFB");
        // Every press runs a full sync, which could show the grids again; the form hides them anew
        // while "CB_AKUT" is ticked.
        for (const char* name : {"Tabelle_Tests", "Tabelle_Anam", "P_Tests", "L_Anam", "CB_Test_1"})
            EXPECT_FALSE(Find<QWidget>(name)->isVisibleTo(form.get())) << name;
        // The prognosis area lies beside the panel and stays in use.
        EXPECT_TRUE(Find<QWidget>("Tabelle_Prognose")->isVisibleTo(form.get()));
        Press("CB_AKUT");
        EXPECT_TRUE(Find<QWidget>("Tabelle_Tests")->isVisibleTo(form.get()));
        EXPECT_FALSE(Find<QWidget>("P_Akut")->isVisibleTo(form.get()));
        EXPECT_TRUE(Find<QWidget>("P_Tests")->isVisibleTo(form.get()));
    });
}

// "" when the protocol's view shows whole lines only, above its scroll bar
// below, else what it shows.
std::string WholeLinesShown(const QPlainTextEdit& memo)
{
    const QTextBlock first = memo.document()->firstBlock();
    // Lines do not wrap in the protocol, so the height of its first block is the height of one
    // line.
    const int line = static_cast<int>(std::lround(memo.document()->documentLayout()->blockBoundingRect(first).height()));
    // The viewport already excludes the frame and the scroll bar, which leaves only the document's
    // margin above and below to take off.
    const int text = memo.viewport()->height() - 2 * static_cast<int>(std::ceil(memo.document()->documentMargin()));
    if (memo.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOn) return "no scroll bar below";
    // With lines of 14 pixels, 112 pixels of text are eight whole lines, while 115 would show 3
    // pixels of a ninth.
    if (line <= 0 || text < line || text % line != 0)
        return std::to_string(text) + " pixels for lines of " + std::to_string(line);
    return "";
}

// The comparison-group list with T-values on: its groups in view, the
// protocol under it (back in its place when the list goes), and at every
// opening the group selected whose legend and values are shown, the preset
// one, whichever group the evaluation before ended with.
TEST_F(EvaluationWindowQtTest, TheGroupListShowsItsGroupsWithThePresetOneSelectedAtEveryOpening)
{
    // Cuts the name out of the legend: "Vergleichsgruppe: Männer allgemein (N=793)" gives "Männer
    // allgemein".
    const auto legendGroup = [this] {
        return Find<QLabel>("L_VG_Legende")->text().section(QStringLiteral(": "), 1).section(QStringLiteral(" (N="), 0, 0);
    };
    const auto selectedGroup = [this] {
        auto* list = Find<QTableWidget>("Tabelle_Vergleichsgruppen");
        const QList<QTableWidgetItem*> selected = list->selectedItems();
        EXPECT_EQ(selected.size(), 1);
        // currentRow() is -1 when there is no current cell, so -2 makes an empty selection fail
        // here in either case.
        EXPECT_EQ(list->currentRow(), selected.isEmpty() ? -2 : selected.front()->row());
        return selected.isEmpty() ? QString() : selected.front()->text();
    };
    // Kept outside the lambdas, because the second opening is compared with the group found in the
    // first.
    QString preset;
    Open(2);
    OpenWindow([&] {
        form->show();   // the protocol's view takes its size as it shows
        QApplication::processEvents();
        auto* memo = Find<QPlainTextEdit>("Auswertungshinweisfenster");
        const QRect memoBefore = memo->geometry();
        EXPECT_EQ(memoBefore.topLeft(), QPoint(890, 496));
        EXPECT_EQ(memoBefore.width(), 455);
        // The height is rounded down to whole lines, so the lower edge may end above the foot of
        // the area, here by one line at most.
        EXPECT_LE(memoBefore.bottom(), form->Area().height() - 1);
        EXPECT_GE(memoBefore.bottom(), form->Area().height() - 1 - QFontMetrics(memo->font()).lineSpacing());
        EXPECT_EQ(WholeLinesShown(*memo), "");
        Press("CB_T_Werte");
        auto* list = Find<QTableWidget>("Tabelle_Vergleichsgruppen");
        ASSERT_EQ(list->rowCount(), 3);
        // A maximum of 0 means there is nothing to scroll: all three rows are in view.
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(list->viewport()->height(), 3 * list->rowHeight(0));
        EXPECT_GT(memo->y(), list->geometry().bottom());
        EXPECT_LE(memo->geometry().bottom(), memoBefore.bottom());
        QApplication::processEvents();
        EXPECT_EQ(WholeLinesShown(*memo), "");
        preset = legendGroup();
        EXPECT_FALSE(preset.isEmpty());
        EXPECT_EQ(selectedGroup(), preset);
        // Another group chosen: its legend, its row selected.
        const int other = list->currentRow() == 2 ? 1 : 2;
        // The row is picked to differ from the current one, as choosing the current cell again
        // would raise no signal.
        list->setCurrentCell(other, 0);
        EXPECT_EQ(legendGroup(), list->item(other, 0)->text());
        EXPECT_EQ(selectedGroup(), list->item(other, 0)->text());
        // Without T-values the protocol has its place again.
        Press("CB_T_Werte");
        EXPECT_EQ(memo->geometry(), memoBefore);
        Press("CB_T_Werte");
        // Within one opening the chosen group survives switching the T-values off and on.
        EXPECT_EQ(selectedGroup(), list->item(other, 0)->text());
        Press("Beenden");
    });
    Open(2);
    // The first run ended with another group chosen, so finding the preset one again shows that
    // the opening itself sets it.
    OpenWindow([&] {
        Press("CB_T_Werte");
        EXPECT_EQ(legendGroup(), preset);
        EXPECT_EQ(selectedGroup(), preset);
    });
}

TEST_F(EvaluationWindowQtTest, SavingTwiceAndIntoAFolderThatCannotBeWritten)
{
    Open(2);
    OpenWindow([this] {
        Press("Speichern");
        Press("Speichern");
    });
    const fs::path docs = folder.Path() / "Auswertungen";
    EXPECT_TRUE(fs::exists(docs / "ZV_0011w2ebp_Auswertung.doc"));
    // The second save must not replace the first, so it gets a number in its name.
    EXPECT_TRUE(fs::exists(docs / "ZV_0011w2ebp_Auswertung_002.doc"));
    EXPECT_EQ(ui.messages.back(), "Im Ordner \"Auswertungen\" unter \"ZV_0011w2ebp_Auswertung_002.doc\" gespeichert!");
    // A file where the folder should be: no folder can be made or written.
    fs::remove_all(docs);
    // A plain file under the folder's name blocks both creating the folder and writing into it,
    // whatever rights the user running the tests has.
    folder.WriteFile("Auswertungen", "kein Ordner");
    ui.Clear();
    // The window is closed by now, but the click still runs the handler on the state left from the
    // opening.
    Press("Speichern");
    ASSERT_EQ(ui.messages.size(), 1u);
    // The wording of the failure is left open; it only must not claim success.
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos) << ui.messages[0];
    EXPECT_EQ(folder.ReadFile("Auswertungen"), "kein Ordner");
}

TEST_F(EvaluationWindowQtTest, PrintingWritesOneLandscapePage)
{
    Open(2);
    const fs::path pdf = folder.Path() / "druck.pdf";
    ::setenv("ZV_PRINT_TO_PDF", pdf.c_str(), 1);
    OpenWindow([this] { Press("Drucken"); });
    const std::string bytes = zvtest::ReadWholeFile(pdf);
    ASSERT_FALSE(bytes.empty());
    // Latin-1 turns every byte into exactly one character, so the binary parts of the PDF do not
    // disturb the search.
    const QString text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The root of a PDF's page tree carries the number of pages in /Count; excluding ">" keeps the
    // match inside that one dictionary.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("/Type /Pages[^>]*/Count (\\d+)")).match(text);
    ASSERT_TRUE(pages.hasMatch()) << bytes.substr(0, 400);
    EXPECT_EQ(pages.captured(1), QStringLiteral("1"));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)")).match(text);
    ASSERT_TRUE(box.hasMatch());
    // With the box starting at 0 0, its last two numbers are width and height, and the wider side
    // lying across means landscape.
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

TEST_F(EvaluationWindowQtTest, ThePrintImageOfASmallWindowIsTheWholeContentArea)
{
    Open(2);
    OpenWindow([this] {
        const QSize content(1353, 749);  // the window's design size
        form->resize(content);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const QImage whole = form->WindowImage();
        // A window smaller than its content, scrolled to its middle.
        form->resize(600, 400);
        // The scroll bars get their new ranges only when the resize is processed; values set
        // earlier would be cut to the old range.
        QApplication::processEvents();
        auto* scroll = Find<QScrollArea>("Einzelfallauswertung_Rollbereich");
        scroll->horizontalScrollBar()->setValue(300);
        scroll->verticalScrollBar()->setValue(150);
        // Makes sure that the window really shows only a part, without which the comparison would
        // prove nothing.
        ASSERT_TRUE(scroll->horizontalScrollBar()->isVisible());
        const QImage small = form->WindowImage();
        // The image is measured in device pixels: on a screen with ratio 2 it has 2706 x 1498
        // pixels, which is 1353 x 749 again after the division.
        EXPECT_EQ(small.size() / small.devicePixelRatio(), content);
        EXPECT_EQ(small.size(), whole.size());
        // Both are brought to one format without alpha, so that only visible pixels are compared.
        EXPECT_TRUE(small.convertToFormat(QImage::Format_RGB32) == whole.convertToFormat(QImage::Format_RGB32));
    });
}

TEST_F(EvaluationWindowQtTest, PrintPageDrawsTheHeaderLinesAndTheImageBelow)
{
    const std::array<std::string, 3> header = {"ZELVARION Auswertung vom 16.12.2026", "Erika Muster, geb. am 15.03.1980",
                                               "Befragung: 0011w2ebp vom 10.06.2020"};
    struct Case {
        const char* name;
        QImage image;
        int images;
    } cases[] = {{"with image", form->WindowImage(), 1}, {"without image", QImage(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new device for each case, so that the records of one do not count in the next.
        RecordingDevice device;
        QPainter painter(&device);
        PrintEvaluationPage(painter, RecordingDevice::Width, RecordingDevice::Height, header, c.image);
        painter.end();
        const RecordingEngine& e = device.engine;
        ASSERT_EQ(e.texts.size(), 3u);
        const int tops[3] = {200, 325, 450};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(e.texts[static_cast<std::size_t>(k)].text, QString::fromUtf8(header[static_cast<std::size_t>(k)]));
            EXPECT_DOUBLE_EQ(e.texts[static_cast<std::size_t>(k)].at.x(), 200.0);
            // The line's top at its position: the baseline lies below it, above the next line.
            EXPECT_GT(e.texts[static_cast<std::size_t>(k)].at.y(), tops[k]);
            // At 300 dpi a line is about 42 pixels high, well under the spacing of 125, so the
            // design positions apply unchanged.
            EXPECT_LT(e.texts[static_cast<std::size_t>(k)].at.y(), tops[k] + 125);
        }
        ASSERT_EQ(static_cast<int>(e.images.size()), c.images);
        if (c.images) {
            // The image is stretched to 3508 - 400 = 3108 by 2480 - 700 = 1780 pixels; the right
            // margin equals the left one of 200, and the image runs to the foot of the page.
            EXPECT_EQ(e.images[0], QRect(200, 700, RecordingDevice::Width - 400, RecordingDevice::Height - 700));
        }
    }
}

// A printer of a fine resolution (a PDF printer works at 1200 dpi) makes
// the lines taller than the design's spacing: each line keeps its own
// height, and the image starts below the last one.
TEST_F(EvaluationWindowQtTest, PrintedHeaderLinesNeverOverlap)
{
    const std::array<std::string, 3> header = {"ZELVARION Auswertung vom 16.12.2026", "Erika Muster, geb. am 15.03.1980",
                                               "Befragung: 0011w2ebp vom 10.06.2020"};
    // Ten points take about 42, 83, 167 and 333 pixels here, so the first two keep the spacing of
    // 125 and the last two exceed it.
    for (const int dpi : {300, 600, 1200, 2400}) {
        SCOPED_TRACE(dpi);
        RecordingDevice device(dpi);
        QPainter painter(&device);
        PrintEvaluationPage(painter, RecordingDevice::Width, RecordingDevice::Height, header, form->WindowImage());
        // Read before end(), because the painter has its font metrics only while it is active.
        const QFontMetrics metrics = painter.fontMetrics();
        painter.end();
        const RecordingEngine& e = device.engine;
        ASSERT_EQ(e.texts.size(), 3u);
        // A baseline lies an ascent below its line's top; the next line's
        // top lies at least a line height lower.
        for (std::size_t k = 1; k < 3; ++k)
            EXPECT_GE(e.texts[k].at.y() - e.texts[k - 1].at.y(), metrics.height()) << k;
        ASSERT_EQ(e.images.size(), 1u);
        // Baseline plus descent is the lower edge of the last line, which the image must not touch
        // from below.
        EXPECT_GE(e.images[0].top(), e.texts[2].at.y() + metrics.descent());
    }
}

} // namespace

namespace {

// In every single-test mode the tests grid shows its columns whole: it has
// no scroll bar to reach what it would cut off.
TEST_F(EvaluationWindowQtTest, TheSingleTestModesShowTheTestsGridWhole)
{
    Open(2);
    OpenWindow([this] {
        form->show();
        auto* grid = Find<QTableWidget>("Tabelle_Tests");
        // Each mode with its chooser, then with the client's test chosen.
        for (const bool chooseTest : {false, true})
            for (const char* mode : {"RB_RDQ", "RB_SBW", "RB_DIM", "RB_SGB", "RB_BDE", "RB_KOM", "RB_Tab", "RB_SSV"}) {
                SCOPED_TRACE(std::string(mode) + (chooseTest ? " chosen" : ""));
                Press(mode);
                // Row 1 is chosen only where there is one; in the other modes the second round
                // repeats the check without a choice.
                if (chooseTest && grid->rowCount() > 1) grid->setCurrentCell(1, 0);
                QApplication::processEvents();
                ASSERT_TRUE(grid->isVisibleTo(form.get()));
                // A mode whose grid may scroll sideways can reach its cut-off columns, so the
                // width checks do not apply to it.
                if (grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) continue;
                int columns = 0;
                for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
                EXPECT_GE(grid->viewport()->width(), columns);
                const QFontMetrics metrics(grid->font());
                if (grid->rowCount() > 0 && grid->item(0, 0) != nullptr) {
                    // The caption in the first cell has to fit its column too, since a column
                    // could be in view as a whole and still cut its text.
                    EXPECT_GE(grid->columnWidth(0), metrics.horizontalAdvance(grid->item(0, 0)->text()));
                }
                // The bars beside the rows stay clear of it.
                for (const QPushButton* bar : form->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^CB_Test_"))))
                    if (bar->isVisibleTo(form.get())) {
                        EXPECT_FALSE(bar->geometry().intersects(grid->geometry())) << bar->objectName().toStdString();
                    }
            }
        // Shown by hand inside the hook, so hidden by hand before the hook returns.
        form->hide();
    });
}

} // namespace
