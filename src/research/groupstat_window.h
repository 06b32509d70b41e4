// The group-statistics window TGroupstat as a plain model, its set-ups for
// the four runs over the case folder and its handlers.
//
// The window is created once and lives for the whole program run; between
// uses it is hidden, and ticks, captions and visibility stay as the last use
// left them.  Each set-up rebuilds the catalogue, counts the case files into
// FolderCaseFileCount, arranges the controls by its column of the mode table
// and shows the window without waiting, but only when the folder holds a
// case file.  The visible start button runs its mode.
//
// While a run is busy the start buttons and "Abbrechen" are disabled, the
// window refuses to close and the set-ups leave it alone, so that nothing
// starts a second run inside the first or clears the case data under it.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "forms/form_model.h"

enum class TGroupstatMode : std::uint8_t { Means, Evaluation, EffectSizes, Correlations };

// What the window shows beside its controls.
struct TGroupstatWindowState {
    TGroupstatMode Mode = TGroupstatMode::Means;
    std::string Caption = "ZELVARION Gruppenstatistik";
    std::int32_t Height = 301;        // of the client area; the width stays 701
    std::int32_t ProgressMEA = 0;     // the two progress bars, 0..100
    std::int32_t ProgressDEV = 0;
    bool Busy = false;                // a run is going on
};

// The controls by their object names (check boxes with their ticks, labels
// and buttons with their captions; the progress bars and the memo
// "Ergebnisse" as panels, the memo's text in its Text).
TFormModel& GroupstatModel();
TGroupstatWindowState& GroupstatState();
// The design state: every control visible with its design caption, nothing
// ticked.
void ResetGroupstatModel();

inline constexpr const char* GroupstatHelpText =
    "Berechnet werden Mittelwerte und Streuungen der Probandengruppen, die für T-Wert-Vergleiche herangezogen "
    "werden. Datenbasis sind alle Befragungen, die sich im aktuellen Verzeichnis befinden. Die Ergebnisse werden "
    "in einer csv-Exportdatei gespeichert, die auch in Excel oder SPSS weiterverarbeitet werden kann.";

// The paired-matching choices that the evaluation and the effect-size start
// buttons take from the window for their runs.
inline bool PairedMatchingFlag = false;          // "Paired Matching"
inline bool UsePairedMatchingListFlag = false;   // "Vorhandene PM-Liste nutzen"
inline Bounded<bool, 1, 10> PairedMatchingCriterionFlags{};

// The set-ups of the four modes (the main menu's commands).
void OpenNormStatisticsDialog();
void OpenEvaluationDialog();
void OpenEffectSizeDialog();
void OpenCorrelationDialog();

// A click on a control of the window (a tick is already in the model).
void GroupstatClick(const std::string& control);
// The handlers by name.
void GroupstatAbbrechenClick();
void GroupstatHilfeClick();
void GroupstatStartClick();
void GroupstatStart_SummenClick();
void GroupstatStart_EffekteClick();
void GroupstatStart_KorrelationenClick();
void GroupstatPairedmatchChange();
void Groupstatpm_listChange();

// The window may close (Escape, the close box): not while a run is busy.
bool GroupstatMayClose();

// What the runs show on the window while they walk.
enum class TRunBar : std::uint8_t { MEA, DEV };
void SetRunBar(TRunBar bar, std::int32_t position);
// The caption of a label or button, or the text of the memo "Ergebnisse".
void SetRunText(const std::string& control, const std::string& text);
// Puts the model on the window; with letInput the pending window events
// run as well (a click on the window is then handled), without it the
// window only repaints.
void ShowRunProgress(bool letInput);
