// The statistics window's rules through its model: the preparation, the
// refusals of "Auswerten", the columns of a run with their documents, the
// shared viewer, and the rows left out without the criminality option.
#include <gtest/gtest.h>

#include <algorithm>

#include "lists/case_statistics_window.h"
#include "lists/statistics_test_fixture.h"

namespace case_statistics_window_test {

using namespace statisticstest;

// Registers a recording window in place of the Qt form, so that the handlers can be tested through
// the model alone while calls such as "close" are noted. The static model is reset before and
// after, so no test sees another's ticks or results.
class CaseStatisticsWindow : public StatisticsTest {
protected:
    CaseStatisticsWindow()
    {
        ResetFallstatModel();
        Windows().Register(TWindowId::CaseStatistics, window);
    }
    ~CaseStatisticsWindow() override { ResetFallstatModel(); }

    static TControlState& C(const std::string& name) { return FallstatModel().Controls[name]; }
    static const TGridModel& Grid() { return FallstatModel().Grid; }
    // The grid cell of column c in the row of statistics row r.
    static std::string Cell(int c, int r)
    {
        // Searches by label because grid and statistics row numbers drift apart once a row has no
        // label. Row 0 holds the titles and is skipped.
        const TGridModel& grid = Grid();
        for (int row = 1; row < grid.RowCount(); ++row)
            if (grid.Cell(0, row) == CaseStatisticsLabels[r]) return grid.Cell(c, row);
        // A marker that no test expects, so a row left out shows up plainly in the failure
        // message.
        return "<not shown>";
    }
    void Tick(bool all, bool active, bool year, const std::string& yearText = {})
    {
        C("Basis_Alle").Checked = all;
        C("Basis_aktiv").Checked = active;
        C("Basis_Jahr").Checked = year;
        // An empty yearText leaves the edit as it is; a test that wants an empty edit has to clear
        // it itself.
        if (!yearText.empty()) C("Referenzjahr").Text = yearText;
    }
    void WriteTwoCases()
    {
        // One case lies wholly in 2024, the other in 2025: all cases give 2, and either year alone
        // gives 1.
        WriteFiles({Interview("0501m0ebp.ani", "10.01.2024", {{FS, 10, "2"}}, {Session("11.02.2024")}),
                    Interview("0502w0ebp.ani", "10.01.2025", {{FS, 10, "3"}}, {Session("11.02.2025")})});
    }

    RecordingWindow window;
};

TEST_F(CaseStatisticsWindow, PreparingShowsTheLabelsTheTitlesAndTodaysYearAndKeepsEarlierResults)
{
    // Cell (1, 1) exists already, since the initial grid has two rows. The value must survive the
    // change of the row count in the preparation.
    FallstatModel().Grid.SetCell(1, 1, "7");
    PrepareCaseStatistics();
    const std::string year = std::to_string(TodayYear);
    EXPECT_EQ(C("Referenzjahr").Text, year);
    EXPECT_FALSE(C("Basis_Alle").Checked);
    EXPECT_FALSE(C("Basis_aktiv").Checked);
    EXPECT_TRUE(C("Basis_Jahr").Checked);
    EXPECT_EQ(Grid().Cell(1, 0), "Alle Fälle   ");
    EXPECT_EQ(Grid().Cell(2, 0), "Aktive Fälle ");
    EXPECT_EQ(Grid().Cell(3, 0), "Jahr " + year + "    ");
    // This count includes index 0, which ShownRows skips, so the equality also relies on label 0
    // being empty.
    const auto shown = std::count_if(CaseStatisticsLabels.begin(), CaseStatisticsLabels.end(),
                                     [](const std::string& l) { return !l.empty(); });
    EXPECT_EQ(Grid().RowCount(), 1 + shown);
    EXPECT_EQ(Grid().Cell(0, 1), CaseStatisticsLabels[1]);
    EXPECT_EQ(Grid().Cell(1, 1), "7");
}

TEST_F(CaseStatisticsWindow, AuswertenRefusesWithoutDataBasisAndYearsThatAreNoneOrOutOfRange)
{
    PrepareCaseStatistics();
    WriteTwoCases();
    const std::string yearMessage = "Jahr zwischen 2000 und " + std::to_string(TodayYear) + " eingeben!";
    struct TCase {
        bool Year;
        std::string Text;
        std::string Message;
        bool Red;
    };
    // The first case has a valid year but no box ticked, so the edit must stay white. The others
    // miss the rule by form, by one year below 2000, by one year above today's, and by being
    // empty.
    const TCase cases[] = {
        {false, "2024", "Bitte wählen Sie die Datenbasis für die Fallstatistik!", false},
        {true, "20x5", yearMessage, true},
        {true, "1999", yearMessage, true},
        {true, std::to_string(TodayYear + 1), yearMessage, true},
        {true, "", yearMessage, true},
    };
    for (const TCase& c : cases) {
        ui.Clear();
        Tick(false, false, c.Year, c.Text);
        // Tick ignores an empty text, so without this line the year of the case before would be
        // tested again.
        if (c.Text.empty()) C("Referenzjahr").Text.clear();
        fallstat::OKClick();
        // Comparing the whole list also proves that a refusal gives exactly one message.
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.Message}) << c.Text;
        EXPECT_EQ(C("Referenzjahr").Color, c.Red ? FormColorRed : FormColorWhite) << c.Text;
        EXPECT_FALSE(fs::exists(StatisticsDocumentPath(TStatisticsDocument::Statistics))) << c.Text;
    }
    // The next accepted run turns the edit white again.
    ui.Clear();
    // The range check accepts 2025 only if TodayYear is 2025 or later.
    Tick(false, false, true, "2025");
    fallstat::OKClick();
    EXPECT_EQ(C("Referenzjahr").Color, FormColorWhite);
    // Only 0502w has an interview in 2025. The title now carries the edit's text without the
    // blanks added by the preparation.
    EXPECT_EQ(Cell(3, 1), "1");
    EXPECT_EQ(Grid().Cell(3, 0), "Jahr 2025");
}

TEST_F(CaseStatisticsWindow, OnlyActiveCasesWithoutAnyRunsNoCollectorAndStillWritesTheStatistics)
{
    PrepareCaseStatistics();
    WriteTwoCases();
    Tick(false, true, false);
    fallstat::OKClick();
    // Neither file is marked active, so the count is a true 0, while the rows checked below it
    // have no data and show "k.A.". Column 1 was not ticked and shows "k.A." as well.
    EXPECT_EQ(Cell(2, 1), "0");
    EXPECT_EQ(Cell(2, 3), "k.A.");
    EXPECT_EQ(Cell(2, 20), "k.A.");
    EXPECT_EQ(Cell(1, 1), "k.A.");
    EXPECT_TRUE(fs::exists(StatisticsDocumentPath(TStatisticsDocument::Statistics)));
    // rfind with position 0 tests only the beginning, so the result 0 means that the message
    // starts with this text.
    EXPECT_EQ(ui.messages.back().rfind("Die Fallstatistik wurde im Ordner", 0), 0u);
    EXPECT_EQ(C("Label_Fehldat").Text, "0");
}

TEST_F(CaseStatisticsWindow, AllAndYearComputeTheirColumnsWithTheirYearsAndAppendTwoClientLists)
{
    PrepareCaseStatistics();
    WriteTwoCases();
    Tick(true, false, true, "2024");
    fallstat::OKClick();
    // Both files count in the first column; only 0501m has a date in 2024.
    EXPECT_EQ(Cell(1, 1), "2");
    EXPECT_EQ(Cell(3, 1), "1");
    // Before the year: both cases began before today's year, none before 2024.
    EXPECT_EQ(Cell(1, 2), "2");
    EXPECT_EQ(Cell(3, 2), "0");
    EXPECT_EQ(Cell(2, 1), "k.A.");
    const auto lines = Lines(StatisticsDocumentPath(TStatisticsDocument::ClientList));
    const auto titles = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("ZELVARION Klientenliste", 0) == 0;
    });
    // The client list gets one titled part per ticked column: one for all cases and one for the
    // year 2024.
    EXPECT_EQ(titles, 2);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("(für das Jahr 2024)") != std::string::npos; }),
              lines.end());
    EXPECT_EQ(C("Label_Fehldat").Text, std::to_string(MissingDataCount));
    EXPECT_EQ(C("Label_Fehlchk").Text, std::to_string(MissingCheckCount));
    // The preparation set the bar to 0, so a higher value shows that the run's progress reached
    // the model.
    EXPECT_GT(FallstatModel().Progress, 0);
}

TEST_F(CaseStatisticsWindow, TheViewerSharesOneMemoAndOnlyThePressedButtonChangesItsCaption)
{
    PrepareCaseStatistics();
    // No documents yet: captions stay, the memo stays hidden.
    fallstat::KL_AnzeigenClick();
    EXPECT_EQ(C("KL_Anzeigen").Text, "Klienten anzeigen");
    EXPECT_FALSE(FallstatModel().ViewerVisible);
    // The missing document is reported once, and the click has toggled nothing.
    EXPECT_EQ(ui.messages.size(), 1u);

    WriteTwoCases();
    Tick(true, false, false);
    fallstat::OKClick();
    fallstat::Fehler_AnzeigenClick();
    EXPECT_TRUE(FallstatModel().ViewerVisible);
    EXPECT_EQ(C("Fehler_Anzeigen").Text, "Fehler schließen");
    EXPECT_EQ(FallstatModel().Viewer.rfind("ZELVARION Jahresstatistik: Fehlerprotokoll", 0), 0u);

    // The viewer is open, so this click closes it although the client list is loaded. The caption
    // of KL_Anzeigen is set to its closed form, and the one of Fehler_Anzeigen is not touched.
    fallstat::KL_AnzeigenClick();
    EXPECT_FALSE(FallstatModel().ViewerVisible);
    // The title is 23 characters long and starts after the first two characters of the text.
    EXPECT_EQ(FallstatModel().Viewer.substr(2, 23), "ZELVARION Klientenliste");
    EXPECT_EQ(C("KL_Anzeigen").Text, "Klienten anzeigen");
    EXPECT_EQ(C("Fehler_Anzeigen").Text, "Fehler schließen");

    // The flag is off after the second click, so a third button opens the viewer again.
    fallstat::TL_AnzeigenClick();
    EXPECT_TRUE(FallstatModel().ViewerVisible);
    EXPECT_EQ(C("TL_Anzeigen").Text, "Termine schließen");
    EXPECT_EQ(FallstatModel().Viewer.rfind("ZELVARION Terminliste", 0), 0u);
}

TEST_F(CaseStatisticsWindow, WithoutTheCriminalityOptionTheOffenceAndRiskRowsAreNeitherShownNorWritten)
{
    // Set before the preparation, which sizes the grid by the labels present at that moment.
    UseOptions(false);
    PrepareCaseStatistics();
    WriteTwoCases();
    Tick(true, false, false);
    fallstat::OKClick();
    for (int r = 15; r <= 19; ++r) EXPECT_TRUE(CaseStatisticsLabels[r].empty()) << r;
    for (int row = 1; row < Grid().RowCount(); ++row) EXPECT_FALSE(Grid().Cell(0, row).empty()) << row;
    const auto lines = Lines(StatisticsDocumentPath(TStatisticsDocument::Statistics));
    const auto shown = std::count_if(CaseStatisticsLabels.begin(), CaseStatisticsLabels.end(),
                                     [](const std::string& l) { return !l.empty(); });
    // The document has three lines besides one for each label shown.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(lines.size()), 3 + shown);
    EXPECT_EQ(Grid().RowCount(), 1 + shown);
}

TEST_F(CaseStatisticsWindow, BeendenClearsTheCaseAndClosesAndRightClicksShowTheirTexts)
{
    // A name is set first, so that the emptying can be seen.
    CurrentFileName = "0501m0ebp.ani";
    fallstat::BeendenClick();
    EXPECT_TRUE(CurrentFileName.empty());
    // The exact list shows that closing makes one call and no Sync before it.
    EXPECT_EQ(window.calls, std::vector<std::string>{"close"});

    EXPECT_EQ(*fallstat::ContextPopupText("Basis_Alle"), BasisAlleContextText);
    // Pins the trailing blank of this text.
    EXPECT_EQ(std::string(BasisAlleContextText).back(), ' ');
    EXPECT_EQ(*fallstat::ContextPopupText("TL_Anzeigen"), *fallstat::ContextPopupText("KL_Anzeigen"));
    // A control without a text of its own gives no value.
    EXPECT_FALSE(fallstat::ContextPopupText("Beenden"));
    ui.Clear();
    fallstat::ContextPopup("Basis_Jahr");
    EXPECT_EQ(ui.messages, std::vector<std::string>{BasisJahrContextText});
}

} // namespace case_statistics_window_test
