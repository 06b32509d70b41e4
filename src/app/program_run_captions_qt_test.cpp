// The windows whose rows, columns and texts change with a run show their
// captions whole in every state a run leaves them in (before it, while its
// message is open, after it), and so do the boxes those runs open; their
// documents are written by the runs, not by opening the windows.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window_form.h"
#include "exchange/export_dialog.h"
#include "lists/batch_conversions.h"
#include "lists/batch_tool_form.h"
#include "lists/batch_tools.h"
#include "lists/rename_anonymise.h"
#include "lists/task_planner.h"
#include "lists/task_planner_form.h"
#include "platform/qt_services_qt.h"
#include "research/groupstat_form.h"
#include "research/groupstat_window.h"
#include "shell/startup.h"
#include "zvtest/real_ui.h"
#include "zvtest/temp_start_folder.h"

namespace programtest {
namespace {

using TNames = std::vector<std::string>;

// What is not whole on the window once its events have run.
TNames NotWhole(QWidget& window)
{
    QApplication::processEvents();
    return zv::CaptionsNotWhole(window);
}

// The cells of the grid whose text is wider than their column.
TNames CutCells(const QTableWidget& grid)
{
    TNames cut;
    const QFontMetrics metrics(grid.font());
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (const QTableWidgetItem* item = grid.item(r, c);
                item != nullptr && metrics.horizontalAdvance(item->text()) + margins > grid.columnWidth(c))
                cut.push_back(std::to_string(r) + "/" + std::to_string(c) + ": " + zv::FromQt(item->text()));
    return cut;
}

// A start folder with four first interviews and a follow-up of four
// clients, two of them under one name, all with a therapist whose name is
// long.
class TCaseFolder {
public:
    TCaseFolder()
    {
        StartFolder = folder.Path();
        CurrentFolder = folder.Path() / "Aktuell";
        InitCatalogue();
        Write("0012m0ebp.ani", "Muster", "Erik");
        Write("0012m1ebp.ani", "Muster", "Erik");
        Write("0020w0ebp.ani", "Beispiel", "Anna");
        Write("0021w0ebp.ani", "Beispiel", "Anna");
        Write("0030m0ebp.ani", "Probe", "Paul");
    }
    ~TCaseFolder()
    {
        ClearAllCaseData();
        CurrentFileName.clear();
        CurrentFolder.clear();
        StartFolder.clear();
    }
    TCaseFolder(const TCaseFolder&) = delete;
    TCaseFolder& operator=(const TCaseFolder&) = delete;

private:
    static void Write(const std::string& name, const std::string& surname, const std::string& firstName)
    {
        WriteFolderInterview(name, surname, firstName, "Dr. Jonas Weber");
    }

    zvtest::TempStartFolder folder;
};

TEST_F(ProgramFormsTest, TheTaskPlannerShowsItsTitlesAndRowsWholeBeforeWhileAndAfterItsMessage)
{
    const TCaseFolder cases;
    zvtest::RealUi real;
    PlannerTasksModeFlag = true;
    OpenTaskPlanner();
    TTerminplaner& planner = *TerminplanerWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
    const auto& grid = *planner.findChild<QTableWidget*>(QStringLiteral("Termine"));
    EXPECT_EQ(NotWhole(planner), TNames{});

    bool messageSeen = false;
    real.OnBox = [&](QWidget& box) {
        messageSeen = true;
        EXPECT_EQ(zv::CaptionsNotWhole(box), TNames{});
        EXPECT_EQ(zv::CaptionsNotWhole(planner), TNames{});
        EXPECT_EQ(CutCells(grid), TNames{});
    };
    terminplaner::StartenClick();
    EXPECT_TRUE(messageSeen);
    EXPECT_GT(grid.rowCount(), 1);
    EXPECT_EQ(NotWhole(planner), TNames{});
    EXPECT_EQ(CutCells(grid), TNames{});
    planner.hide();
    PlannerTasksModeFlag = false;
}

// The client overview shows its grid whole in a window as large as it is:
// nothing out of sight and no scroll bar of the window, so that no key can
// scroll it away (Tab and Enter did, to an empty area), before the list,
// while its message is open and after it.
TEST_F(ProgramFormsTest, TheClientOverviewShowsItsWholeGridBeforeWhileAndAfterItsRun)
{
    const TCaseFolder cases;
    zvtest::RealUi real;
    PlannerClientListModeFlag = true;
    OpenClientOverview();
    TTerminplaner& planner = *TerminplanerWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
    const QTableWidget& grid = *planner.findChild<QTableWidget*>(QStringLiteral("Termine"));
    const QWidget& area = *planner.findChild<QWidget*>(QStringLiteral("ClientArea"));
    const QScrollArea& scroll = *planner.findChild<QScrollArea*>();
    // Once the list is in, its columns stand side by side (14 fit a screen
    // of 1600 pixels).
    bool listShown = false;
    const auto whole = [&] {
        TNames faults = zv::CaptionsNotWhole(planner);
        if (!planner.rect().contains(QRect(grid.mapTo(&planner, QPoint(0, 0)), grid.size())))
            faults.push_back("Termine out of the window");
        if (listShown && grid.horizontalHeader()->length() > grid.viewport()->width())
            faults.push_back("Termine scrolls its columns");
        if (area.mapTo(&planner, QPoint(0, 0)) != QPoint(0, 0)) faults.push_back("ClientArea scrolled");
        if (scroll.horizontalScrollBar()->maximum() > 0 || scroll.verticalScrollBar()->maximum() > 0)
            faults.push_back("ClientArea scrolls");
        if (!planner.screen()->availableGeometry().contains(planner.frameGeometry()))
            faults.push_back("window off its screen");
        return faults;
    };
    EXPECT_EQ(NotWhole(planner), TNames{});
    EXPECT_EQ(whole(), TNames{});

    bool messageSeen = false;
    real.OnBox = [&](QWidget& box) {
        messageSeen = true;
        listShown = true;
        EXPECT_EQ(zv::CaptionsNotWhole(box), TNames{});
        EXPECT_EQ(whole(), TNames{});
    };
    planner.findChild<QAbstractButton*>(QStringLiteral("Starten"))->click();
    EXPECT_TRUE(messageSeen);
    EXPECT_EQ(real.boxes, TNames{"Klientenliste im Ordner \"Listen\" gespeichert!"});
    EXPECT_GT(grid.rowCount(), 1);
    EXPECT_EQ(NotWhole(planner), TNames{});
    EXPECT_EQ(whole(), TNames{});
    planner.hide();
    PlannerClientListModeFlag = false;
}

TEST_F(ProgramFormsTest, TheBatchToolsShowTheirRowsAndBoxesWholeAfterEachRun)
{
    const TCaseFolder cases;
    zvtest::RealUi real;
    TNames boxesNotWhole;
    real.OnBox = [&](QWidget& box) {
        for (const std::string& name : zv::CaptionsNotWhole(box)) boxesNotWhole.push_back(name);
    };
    TVollstaendigkeitpruefen& tool = *VollstaendigkeitpruefenWindow();

    ResetBatchToolLayout();
    SetupCaseAssignmentMode();
    ShowBatchTool();
    batchtool::Start_FallzuordnungClick();
    EXPECT_EQ(NotWhole(tool), TNames{}) << "Fallzuordnung";

    // A renaming that stopped in the middle (its journal set right by the
    // start) is resumed first, then one of its own follows; each asks
    // before and tells when it is done.
    std::string error;
    TRenameJournal journal;
    journal.Renames.push_back({.From = "0030m0ebp.ani", .To = "0031m0ebp.ani", .Moved = {}});
    journal.Ended = true;
    ASSERT_TRUE(WriteRenameJournal(CurrentFolder, journal, error)) << error;
    for (const char* start : {"b", "c"}) {
        OpenRenameTool();
        EXPECT_EQ(NotWhole(tool), TNames{}) << "Umbenennen " << start;
        BatchControl("Startzeichen").Text = start;
        BatchControl("Startzahl").Text = "01";
        real.QueueButton("Ja");
        batchtool::Start_UmbenennenClick();
        EXPECT_EQ(real.boxes.back(), "Dateien umbenannt!");
        EXPECT_EQ(NotWhole(tool), TNames{}) << "umbenannt " << start;
    }

    OpenAnonymiseTool();
    batchtool::Start_AnonymisierenClick();
    EXPECT_EQ(NotWhole(tool), TNames{}) << "Anonymisieren";
    AnonymiseModeFlag = false;

    // A conversion asks once it has planned: the bar and its percent show
    // the whole planning, and "Nein" leaves the files as they are.
    real.OnBox = [&](QWidget& box) {
        EXPECT_EQ(zv::CaptionsNotWhole(box), TNames{});
        EXPECT_EQ(zv::CaptionsNotWhole(tool), TNames{});
        EXPECT_EQ(tool.findChild<QLabel*>(QStringLiteral("Fortschritt_Anzeige"))->text(), QStringLiteral("100%"));
    };
    real.QueueButton("Nein");
    RunAddFactCheck();
    EXPECT_EQ(real.boxes.back(), "ZELVARION Konvertierung: FC ergänzen|Start!");
    EXPECT_EQ(NotWhole(tool), TNames{}) << "Konvertierung";
    tool.hide();
    EXPECT_EQ(boxesNotWhole, TNames{});
}

TEST_F(ProgramFormsTest, TheFirstStartGreetingWrapsItsParagraphsInsideTheBox)
{
    zvtest::RealUi real;
    TNames notWhole{"no box"};
    real.OnBox = [&](QWidget& box) { notWhole = zv::CaptionsNotWhole(box); };
    zv::ShowMessage(WelcomeText());
    EXPECT_EQ(notWhole, TNames{});
}

TEST_F(ProgramFormsTest, TheStatisticsTheExportAndTheCaseWindowShowTheirCaptionsWholeInEachMode)
{
    const TCaseFolder cases;
    // Each mode of the group statistics, paired matching ticked where it
    // shows (its criteria grow).
    for (void (*open)() : {&OpenNormStatisticsDialog, &OpenEvaluationDialog, &OpenEffectSizeDialog,
                           &OpenCorrelationDialog}) {
        open();
        TGroupstat& statistics = *GroupstatWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&statistics));
        auto* paired = statistics.findChild<QAbstractButton*>(QStringLiteral("Pairedmatch"));
        if (paired->isVisible() && !paired->isChecked()) paired->click();
        statistics.SyncFromModel();
        EXPECT_EQ(NotWhole(statistics), TNames{}) << zv::FromQt(statistics.windowTitle());
        if (paired->isChecked()) paired->click();
        statistics.hide();
    }

    // The export with the reference tests and the topics of the items.
    bool exportShown = false;
    zv::SetModalHook([&](QDialog& dialog) {
        exportShown = true;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"RB_Dorak", "CB_Item"}) dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
        EXPECT_EQ(NotWhole(dialog), TNames{}) << "Export";
        dialog.findChild<QAbstractButton*>(QStringLiteral("CB_Item"))->click();
        dialog.hide();
        return 0;
    });
    PrepareExportDialog();
    ShowExportDialog();
    EXPECT_TRUE(exportShown);

    // The case window of a client with the therapy plan beside its
    // captions.
    bool caseShown = false;
    zv::SetModalHook([&](QDialog& dialog) {
        caseShown = &dialog == Anam_bearbeitenWindow();
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(NotWhole(dialog), TNames{}) << "Fall";
        dialog.findChild<QAbstractButton*>(QStringLiteral("Therapieplan"))->click();
        EXPECT_EQ(NotWhole(dialog), TNames{}) << "Therapieplan";
        dialog.hide();
        return 0;
    });
    EXPECT_TRUE(OpenPlannerCase("0012m"));
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(caseShown);
}

// Every file below the start folder with the time it was last written.
std::map<std::string, std::filesystem::file_time_type> FilesBelow(const std::filesystem::path& folder)
{
    std::map<std::string, std::filesystem::file_time_type> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        files[entry.path().lexically_relative(folder).generic_string()] = entry.last_write_time();
    return files;
}

// Opening a tool over the case folder from the main menu writes no
// document and no folder: each writes its lists and protocols when its run
// does ("Starten" and the like).
TEST_F(ProgramFormsTest, OpeningAToolWindowWritesNoDocument)
{
    const TCaseFolder cases;
    DeveloperModeFlag = true;   // the developer's tools, and the administrator's without a code
    struct TTool {
        const char* What;
        QAction* THauptM::* Item;
        TWindowId Id;
    };
    const TTool tools[] = {
        {"Klientenübersicht", &THauptM::Klientenlist, TWindowId::TaskPlanner},
        {"Terminplaner", &THauptM::MenuTermine, TWindowId::TaskPlanner},
        {"Risikobelastung", &THauptM::Risikolist, TWindowId::TaskPlanner},
        {"Katamneseliste", &THauptM::Katamliste, TWindowId::BatchTool},
        {"Fallzuordnung prüfen", &THauptM::Faelle_im_Verzeichnis, TWindowId::BatchTool},
        {"Vollständigkeit prüfen", &THauptM::Vollstaendigkeit_im_Verzeichnis, TWindowId::BatchTool},
        {"Anonymisieren", &THauptM::Anonymisieren, TWindowId::BatchTool},
        {"Umbenennen", &THauptM::Umbenennen, TWindowId::BatchTool},
        {"Fall- und Jahresstatistik", &THauptM::MenuJahresstat, TWindowId::CaseStatistics},
        {"Evaluation", &THauptM::Eva_Summen, TWindowId::Groupstat},
        {"Differenzen und Effektstärken", &THauptM::Eva_Effekte, TWindowId::Groupstat},
        {"Zusammenhänge", &THauptM::Korrelationen, TWindowId::Groupstat},
        {"Normwertetabelle erstellen", &THauptM::T_Werte, TWindowId::Groupstat},
        {"Export", &THauptM::MenuExport, TWindowId::DataExport},
        {"Import", &THauptM::itm_to_ani, TWindowId::DorakImport},
        {"Optionen", &THauptM::MenuOptionen, TWindowId::Options},
    };
    int modal = 0;
    zv::SetModalHook([&](QDialog& dialog) {
        ++modal;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.hide();
        return int(QDialog::Rejected);
    });
    for (const TTool& tool : tools) {
        SCOPED_TRACE(tool.What);
        const auto before = FilesBelow(StartFolder);
        modal = 0;
        (mainWindow.get()->*tool.Item)->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(modal == 1 || Windows().Find(tool.Id)->IsShown());
        EXPECT_EQ(FilesBelow(StartFolder), before);
        Windows().Close(tool.Id);
    }
    zv::SetModalHook(nullptr);
    DeveloperModeFlag = false;
    AnonymiseModeFlag = false;
    PlannerTasksModeFlag = PlannerClientListModeFlag = PlannerRiskListModeFlag = false;
}

} // namespace
} // namespace programtest
