// The import of DORAK interview files: every "*.itm" file of the case
// folder becomes, or goes into, a ZELVARION case file.  For each file the
// test is recognised (or taken from the dialog), the client and interview
// are found by name, identity and date or a new case file is named, and the
// answers, extra values, personal values and questionnaire results go into
// the case without overwriting what it holds: no answer or extra field the
// case holds is changed or emptied (a new case holds nothing, so all its
// file brings goes in), and of the rest only what the interview's rules
// leave standing beside it is added, stored as the interview stores it and
// with only the values the items offer and the numbers the interview takes,
// so that saving the case as a step of the interview or importing the file
// again changes nothing.  A case whose content does not change is not
// written.  Every file gets a line in the assignment log
// "Zuordnungsprotokoll.doc" of the folder, written whole after the files,
// which names what of the file was left out and why; a run that changed no
// case and has nothing new to tell leaves the log of the run before.
//
// The import only reads the itm files and their companions "….pers.dat";
// it writes case files under names of the name scheme only (with an "x" in
// front when that name is taken) and never over a case file the matching
// did not assign to the itm file: a file whose "x" name is taken as well is
// not saved.  A client is known by identity only when surname, birth date
// and, where both are given, first name agree, and only when one client
// does: a file that fits several clients becomes a new case.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "forms/form_model.h"

inline constexpr std::int32_t ImportHelpTopic = 15;
inline constexpr std::int32_t ImportHelpEntry = 2;
inline constexpr const char* ImportLogName = "Zuordnungsprotokoll.doc";

// The state of the dialog TImport: its controls by object name, the bar
// (0..100) and the number of itm files counted when it opened.
struct TImportDialogModel {
    TFormModel Controls;
    std::int32_t Progress = 0;
    std::int32_t ItmFileCount = 0;
};
TImportDialogModel& ImportModel();
void ResetImportDialogModel();

// The files of CurrentFolder matching "*.itm".
std::int32_t CountItmFiles();
// The dialog before it is shown: the count, the captions, RB_0 checked,
// "Start" enabled when there are files.
void PrepareImportDialog();
// The main menu's "Import" after its entry steps: prepared and shown
// modally (TWindowId::DorakImport).
void OpenImportDialog();

// "Start": the run over every itm file of the folder.  `repaint` shows the
// progress after every file without letting user input through.  At the end
// a message counts the files not saved, for a taken name or for a case file
// that could not be written, and the files of partly answered tests
// ("*.itmx", "*.itmy") left in the folder, if any.  A write that fails for
// the folder (a full disk or quota, a write-protected disk or share, no
// right to write there) stops the run with one box; the log of the run
// before then stays unless this run's log could be saved whole, and the box
// names the case files written when it could not.  A file that cannot be
// read whole (or its companion), or whose birth date or test date is no
// date, gives nothing, with a message naming it and its log line saying why.
void RunDorakImport(const std::function<void()>& repaint = {});
// "Abbrechen" before the form closes: the current file name emptied and
// "Start" enabled again.
void ImportCancelled();
