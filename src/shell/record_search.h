// The record search TDatensatz_suchen ("Befragung suchen und öffnen"): the
// search over the case files of the current folder by name or client number
// with its 38 filters, the hit list of at most 100 hits shown ten to a page,
// and the actions on the chosen hit: open, new interview, delete, archive or
// reactivate the case.
//
// The dialog's controls live in a plain model (by object name) that the Qt
// form mirrors; the rules below work on the model and the shared globals.
// The search itself writes, moves and deletes no file.
#pragma once

#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "casedata/model/bounded.h"
#include "forms/form_model.h"

// The dialog's controls, built with the captions the form shows.
TFormModel& Datensatz_suchenModel();
// Rebuilds the model in its first state (a new run; tests).
void ResetRecordSearchModel();

// The dialog's caption and height as the rules set them (580 after a
// search, 600 while the delete question is shown).
inline std::string RecordSearchCaption = "ZELVARION Befragung suchen und öffnen";
inline std::int32_t RecordSearchFormHeight = 580;
// Position (0..100) of the dialog's progress bar.
inline std::int32_t RecordSearchProgress = 0;
// Set by "Abbrechen": the dialog is to close; the form clears it.
inline bool RecordSearchCloseRequested = false;

// --- the hit list ----------------------------------------------------------

inline constexpr std::int32_t MaxSearchHits = 100;
inline constexpr std::int32_t HitsPerPage = 10;
using THitTexts = Bounded<std::string, 1, 100>;

inline THitTexts HitFileNames{};          // lower case, relative to CurrentFolder
inline THitTexts HitClientNumbers{};
inline THitTexts HitClientSexes{};
inline THitTexts HitCodes{};              // interview code, therapy form, setting, place code
inline THitTexts HitSurnames{};           // "Name, Vorname"
inline THitTexts HitBirthDates{};
inline THitTexts HitInterviewDates{};
inline THitTexts HitCompletenessTexts{};
inline THitTexts HitRiskColours{};        // the FS10 answer: "0" green .. "3" red
inline std::int32_t SearchHitCount = 0;
inline std::int32_t CurrentHitPage = 1;
inline std::int32_t HitPageCount = 0;

// Circle colours of the risk rating, in blue-green-red order.
inline constexpr std::int32_t RiskColourGreen = 0x00FF00;
inline constexpr std::int32_t RiskColourYellow = 0x00FFFF;
inline constexpr std::int32_t RiskColourOrange = 0x4080FF;
inline constexpr std::int32_t RiskColourRed = 0x0000FF;

// --- services of other parts -------------------------------------------------

// What the search and its actions use of the scoring engine and the case
// window; a hook left empty is skipped.
struct TRecordSearchHooks {
    // The risk-load classes (0..5, or 56789 when unknown) of the whole case
    // in the client's view and after the fact check.  The caller has run
    // ScanClientInterviews for the key.  Without the hook both are unknown.
    std::function<void(const std::string& caseKey, std::int32_t& classSB, std::int32_t& classFB)>
        ComputeCaseRiskLoad;
    // Contradiction notes of the open interview ("" when there are none).
    std::function<std::string()> CheckCaseConsistency;
    std::function<std::string(std::int32_t slot)> CheckFollowUpTotals;
};
TRecordSearchHooks& RecordSearchServices();

// --- procedures of the search ---------------------------------------------------

// Brings the dialog into shape before the main menu shows it: caption with
// the current folder, archive button, progress, hidden panels and the
// filter captions.  The search text and the filters stay as they were.
void PrepareRecordSearch();
// "Befragungen öffnen": the search prepared and shown modally.
void OpenRecordSearch();
void ApplySearchFilterCaptions();
// The file mask of the ticked letter filters ("*w**b*.ani"; "*.ani" without).
std::string BuildSearchMask();
// Runs one search with the text and the ticked filters and shows page 1.
void SearchInterviews(const std::string& searchText);

// The parts of a search, for SearchInterviews and for whoever checks it.
// What one search looks for: the lower-cased text, whether it is a number
// search, and the interview code of the "Nr." filter ("" when the filter is
// not ticked or its number is bad, which this reports as the search does).
struct TSearchRequest {
    std::string Text;
    bool NumberSearch = false;
    std::string WantedCode;
    // The ticked boxes that ask for a letter of the file name, by their
    // place among the search's filter boxes (read from the form once).
    std::vector<std::size_t> LetterBoxes;
    // Every filter box, ticked or not, by the same place: the form is read
    // when the search begins, not again for every file.
    static constexpr std::size_t MaxBoxes = 64;
    std::bitset<MaxBoxes> TickedBoxes;
};
TSearchRequest PrepareSearchRequest(const std::string& searchText);
// Whether one file found by the search mask is a hit (the file's tests of
// the search: letters, name or number, filters); leaves its header in the
// current case, which FillHitRow takes.
bool SearchFileIsHit(const std::filesystem::path& file, const TSearchRequest& request);
// Stores the file described by the current-case header as hit n.
void FillHitRow(std::int32_t n);
void ShowHitPage(std::int32_t page, std::int32_t hitCount);
// The file name of the ticked hit on the page on show; "" when none is ticked.
std::string SelectedHitFile();

// True when two or more files of the client carry the same interview code.
// Scans the client's interviews first (InterviewCount and the other scan
// results then describe that client).
bool HasDuplicateInterviewNumbers(const std::string& caseKey);

// --- handlers ----------------------------------------------------------------------

void SuchenClick();
void CB_FilterChange();
void Label_VorClick();
void Label_ZurueckClick();
// A click on hit row k (1..10) ticks its radio button.
void Panel_ListeClick(std::int32_t row);

// The outcome of "Öffnen" and "Neue Befragung".
enum class TRecordOpenResult {
    NotStarted,   // client mode stays on, no hit chosen, or a window keeps the case in hand
    Refused,      // the case's files are inconsistent; messages shown
    Opened,       // the client and the chosen interview are loaded
};
TRecordOpenResult OeffnenClick();
TRecordOpenResult Neu_AnlegenClick();
void LoeschenClick();
void Button_loeschen_jaClick();
void Button_loeschen_neinClick();
void ArchivierenClick();
void AbbruchClick();

// The fixed text a right click on the control shows; empty when it has none.
std::string RecordSearchContextHelp(const std::string& control);
