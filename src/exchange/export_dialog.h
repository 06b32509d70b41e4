// The export dialog TDatenexport as a plain model: which derived values of
// the case files of the working folder go out, in which of three formats and
// for which range of interview numbers.  The form lives for the whole run of
// the program, so the choices of one opening stay for the next; only the
// detail boxes are hidden again when the dialog is prepared.
//
// The run behind "Start" is in export_run.h.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"
#include "forms/form_model.h"

inline constexpr std::int32_t ExportDialogWidth = 618;
inline constexpr std::int32_t ExportDialogDesignHeight = 469;
inline constexpr std::int32_t ExportHelpTopic = 15;
inline constexpr std::int32_t ExportHelpEntry = 3;

// The thirteen data boxes of "Exportdaten", in the order of the form.
inline constexpr const char* ExportDataBoxes[] = {
    "CB_RDQ_Tests",  "CB_SBW",       "CB_DIM",       "CB_SSW",           "CB_RDQ_Anam_SB",
    "CB_RDQ_Anam_FB", "CB_Item",     "CB_Item_RD",   "CB_SYN",           "CB_Risiko_SB",
    "CB_Risiko_FB",  "CB_Risikoitems_SB", "CB_Risikoitems_FB"};
inline constexpr int ExportReferenceTestCount = 14;   // RB_1 .. RB_14
inline constexpr int ExportTopicBoxCount = 28;        // CB_1 .. CB_28

// The state of the form: every control by its object name (panels, labels,
// boxes, radios, edits, buttons; the tops of the detail boxes in
// Top), the form's height and the position of its progress bar (0..100).
struct TExportDialogModel {
    TFormModel Controls;
    std::int32_t Height = ExportDialogDesignHeight;
    std::int32_t Progress = 0;
};
TExportDialogModel& DatenexportModel();
// The model as designed: nothing ticked, no format, empty number edits,
// both detail boxes hidden.
void ResetExportDialogModel();

// The topic choice of the run: [1..25] and [29] the topics whose items go
// out, [0] the master-data variables; "Rückfall" ticked.  Written only by
// ReadExportTopicChoices.
inline Bounded<Byte, 0, 30> ExportTopicChoice{};
inline bool ExportRelapseFlag = false;

// The two boxes below the choices, hidden until a choice needs them: the
// reference test of the DORAK export and the anamnesis topics of the item
// columns.
inline constexpr const char* ReferenceTestBoxName = "Spezifikation_1";
inline constexpr const char* ExportTopicsBoxName = "Spezifikation_2";

// The name of reference-test radio k (1..14) and of topic box k (1..28).
std::string ReferenceTestButton(int k);
std::string TopicBox(int k);

// The dialog before it is shown: both detail boxes hidden at height
// 244, "0 von " and the number of case files in Info, the bar at 0, the
// reference tests and topics as captions.  No choice is reset.
void PrepareExportDialog();
// The main menu's "Export" after its entry steps: the dialog prepared and
// shown modally (TWindowId::DataExport).
void ShowExportDialog();
// The layout rule of CB_ItemChange and RB_DorakChange: which detail
// boxes show, where the topic box stands and how high the form is.
void ApplyExportLayout();
// The topic boxes into ExportTopicChoice and ExportRelapseFlag.
void ReadExportTopicChoices();

// What the boxes say.
bool ItemBoxTicked();
// The ticked reference test 1..14, or 0.
std::int32_t ChosenReferenceTest();
