// Where the main-menu commands lead.  The commands bring the shared state
// into shape (catalogue rebuilt, client mode left, administrator right, mode
// flags) and then call their target; the subsystems that own the target
// forms install them here.  A target left empty ends its command after its
// entry steps.
#pragma once

#include <functional>

struct TMainMenuTargets {
    // The master data of the empty slot 0 in the master-data dialog, which
    // is shown without waiting.
    std::function<void()> StartNewClient;
    // Planner form in its three modes, shown without waiting.
    std::function<void()> OpenClientOverview;
    std::function<void()> OpenRiskLoadList;
    std::function<void()> OpenTaskPlanner;
    // Batch-tool form (its layout already reset): set up for the task and
    // shown modally.
    std::function<void()> ShowFollowUpList;
    std::function<void()> ShowCaseAssignmentCheck;
    std::function<void()> ShowCompletenessCheck;
    // Case and year statistics, prepared and shown modally.
    std::function<void()> ShowCaseStatistics;
    // Group statistics for their tasks, shown without waiting.
    std::function<void()> OpenEvaluationDialog;
    std::function<void()> OpenEffectSizeDialog;
    std::function<void()> OpenCorrelationDialog;
    std::function<void()> OpenNormStatisticsDialog;
    // Import (modal), export (prepared and shown modally), and the item
    // list of the catalogue, which the case data's exporter writes unless
    // another writer is put in.
    std::function<void()> OpenImportDialog;
    std::function<void()> ShowExportDialog;
    std::function<void()> WriteItemList = &TMainMenuTargets::WriteCatalogueItemList;
    // Batch tools: anonymising (layout already reset) and renaming, shown
    // without waiting; the conversions; the reset of the batch-tool layout.
    std::function<void()> OpenAnonymiseTool;
    std::function<void()> OpenRenameTool;
    std::function<void()> RunAddFactCheck;
    std::function<void()> RunGeneralConversion;
    std::function<void()> RunTransferKvQuestionnaires;
    std::function<void()> ResetBatchToolLayout;

    // The item list written to "Export/ZV_Itemliste.doc", reported to the user.
    static void WriteCatalogueItemList();
};

TMainMenuTargets& MainMenuTargets();
