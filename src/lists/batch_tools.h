// The batch-tool window TVollstaendigkeitpruefen as a plain model, its mode
// set-ups and its handlers.
//
// One window serves every tool that works through all case files of the
// working folder: the completeness protocol, the case assignment check, the
// follow-up list, the conversions, the renaming and the anonymising.  Each
// tool shows, hides and captions the window's fixed controls for its mode;
// the Qt form (batch_tool_form.h) mirrors this model.
//
// A run started from a Start button works to its end before the next event
// is handled: it moves the progress bar after every file and has it painted
// at once, but lets no pending window events run (TBatchRun).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form_model.h"
#include "lists/quiet_run.h"
#include "shell/form_links.h"

struct TBatchToolModel {
    TFormModel Controls;                 // every control by its object name
    std::string Caption;                 // the window caption
    std::int32_t Width = 740;            // client area
    std::int32_t Height = 362;
    std::int32_t Progress = 0;           // ProgressBar, 0..100
    std::string Results;                 // the memo Ergebnisse, lines joined by "\n"
    bool BusyCursor = false;             // a run is going on
    // The input a run refused: the keys go back to it with its text
    // selected, for the correction (empty: none).  The form takes it.
    std::string RefusedInput;
};

// The model of the one window (created with its initial state).
TBatchToolModel& VollstaendigkeitpruefenModel();
// Back to the state of a freshly created window.
void ResetVollstaendigkeitpruefenModel();

// Where each control stands and what it shows when the window is created.
struct TBatchToolControl {
    const char* Name;
    TControlKind Kind;
    std::int32_t Left, Top, Width, Height;   // Width 0: sized to its text
    const char* Caption;
};
const std::vector<TBatchToolControl>& BatchToolControls();

inline constexpr const char* BatchToolFont = "Zapf Humanist 601";
inline constexpr const char* BatchToolInitialCaption = "ZELVARION Vollständigkeit prüfen";

// A run of the batch tools over the case folder.  The case in hand is
// closed for it first (TCaseInHandClosedForRun, shell/form_links.h): when a
// window keeps what it holds of that case, Granted() is false and the run
// must not start.  While it lives, the readers' progress calls and requests
// to let pending events run are swallowed, so that no window event (a
// second command, a click on Start) runs in the middle of a run; the run's
// mode flags are put back when it ends (the readers' catalogue initialiser
// clears them); the window shows the busy cursor.
class TBatchRun : private TCaseInHandClosedForRun, public TQuietRun {
public:
    TBatchRun();
    ~TBatchRun() override;
    using TCaseInHandClosedForRun::Granted;

private:
    bool followUpList = false;
    bool anonymise = false;
};

// Progress of a run: ProgressBar := done / total x 100 to the nearest
// integer (0 for total 0), painted at once; where Fortschritt_Anzeige shows
// a percentage ("0%"), it follows the bar.  Info_Anzeige keeps what the run
// says it does.
void SetBatchProgress(std::int32_t done, std::int32_t total);
// Puts the model on the window now (a no-op without a registered window).
void ShowBatchToolState();
// Shows the window modally or without waiting.
void ShowBatchToolModal();
void ShowBatchTool();

// The full layout: width 740, the memo shown, both edits hidden, the sixteen
// row labels shown, the five start buttons hidden.  Captions stay.
void ResetBatchToolLayout();
// Each counts the case files into FolderCaseFileCount and sets the window
// up for its mode; the mode's start button is enabled exactly when the
// count is above 0.
void SetupCompletenessMode();
void SetupCaseAssignmentMode();
void SetupFollowUpListMode();

// The help entry (topic, entry) of the window's mode: the follow-up list
// 13/3, the anonymising 15/4, none otherwise.
std::optional<std::pair<std::int32_t, std::int32_t>> BatchToolHelpEntry();

// The handlers (in a namespace of their own: other windows' handlers carry
// some of the same names).
namespace batchtool {
void AbbrechenClick();
void Start_vollstaendigClick();
void Start_FallzuordnungClick();
void Start_KatamlisteClick();
void Start_UmbenennenClick();
void Start_AnonymisierenClick();
} // namespace batchtool

// The start of every mode's set-up: the row captions and results as the
// window was designed, the bar at 0 beside "0%", the memo emptied,
// "Abbrechen", so that nothing of the tool that ran before stays; each mode
// then sets what it shows otherwise.
void StartBatchToolMode();

// Helpers of the runs.
TControlState& BatchControl(const std::string& name);
// "1 Datei", "<n> Dateien": a number of files in the texts of the window.
std::string FilesText(std::int32_t n);
// The end of a run that changed files: Info_Anzeige "<done> Dateien <what>!".
void ShowBatchFilesDone(std::int32_t done, const char* what);
void SetBatchInfo(const std::string& text);
void SetBatchResults(const std::string& documentText);   // CR LF or LF lines
// Shows exactly the given start button of the five and hides the others.
void ShowOnlyStartButton(const std::string& name);
// The end of a list run: the document in the memo when it was written
// (else a note that it was not), the case count as progress text,
// "Beenden".
void ShowListRunResult(const std::vector<std::string>& documentLines, bool written, std::int32_t cases);
