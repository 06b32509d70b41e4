// The master-data dialog's rules: the header of one interview entered or
// corrected, its field checks, and the save that turns it into a case file.
//
// The dialog edits the current-case header globals directly; nothing is
// written into an interview record or a file before the save succeeds.  Its
// controls live in a plain model (by object name) that the Qt form mirrors.
// The purpose of an opening is told by NewClientFlag and NewInterviewFlag:
// a new client (both on), the next interview of a client (only
// NewInterviewFlag), or the correction of an interview (both off).
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/types.h"
#include "forms/form_model.h"

struct Befragung;

// The dialog's controls.  Built with the captions the form shows.
TFormModel& StammDataModel();
// Rebuilds the model in its first state (a new run; tests).
void ResetStammDataModel();

// Top positions of the therapy-form panel with and without the offence panel.
inline constexpr std::int32_t TherapyFormPanelTopWithDelict = 345;
inline constexpr std::int32_t TherapyFormPanelTopAlone = 310;

// --- procedures of the dialog ------------------------------------------------

void ResetMasterDataColours();
void FillMasterDataForm();
void ReadMasterDataForm();
// Fills the dialog from the record's header and makes it the current case;
// nothing while the dialog holds typed input (MasterDataHoldsTypedInput).
void ShowMasterDataOfRecord(Befragung& record);
// What showing the record does to its offence group first: with the group
// shown, a first interview of violent offences ("g") whose charges (KA02,
// the corrected value over the client's answer) hold none becomes "o".
void TakeOffenceGroupFromCharges(Befragung& record);
// The answers the save of the master data fills where they are empty (by
// setting and therapy form, a termination's sessions and years, the count
// of VF02), then the reader's defaults.
void PresetMasterDataAnswers(Befragung& record);
void UpdateMasterDataLocks();
// The name the save would write, from the current case: L_Dateiname shows
// it when it is a name the save could write and stays empty while a part of
// it is missing.  Only the save gives the interview its name: until then
// CurrentFileName stays the name of the file in hand (or empty), whatever
// is typed and however the dialog is left.
void UpdateFileNamePreview();

// ShowMasterDataOfRecord as the case-file readers, the master-data
// propagation and the case window's choice of an interview run it, without
// showing the dialog: the record's header becomes the current case, while
// a dialog on screen keeps what it shows and the file the dialog holds stays
// the one it was opened on.
void ShowMasterDataOfRecordWithoutShowing(Befragung& record);
// Installs it into the case-file reader and the master-data propagation.
void InstallMasterDataServices();

// --- field checks and handlers -------------------------------------------------

// Copies an edit's text unchanged into its current-case field (surname,
// first name, birth place, address, phone, e-mail, therapist).
void CopyEditIntoCurrentCase(const std::string& control);
void GeburtstagEditingDone();
void DatumEnter();
void DatumEditingDone();
void TodesjahrEditingDone();
void Proband_nrEditingDone();
void Num_BefrEditingDone();
// A click on a radio button or check box of the dialog (ticked by the
// caller): sex, qualifiers, therapist, year statistics, setting, place,
// offence and therapy form.
void MasterDataClick(const std::string& control);

// The fixed text a right click on the control shows; empty when it has none.
std::string MasterDataContextHelp(const std::string& control);

// --- saving ----------------------------------------------------------------------

// The ZV number as the file name needs it: 3 or 4 digits, 1 to 9999.
bool IsValidClientNumber(const std::string& text);
// A bare case file name of the name scheme (number, sex, interview code,
// therapy form, setting, place code, ".ani"), nothing else.
bool IsSchemeCaseFileName(const std::string& name);

enum class TMasterDataSaveResult {
    Refused,          // a check failed: red labels and messages, nothing saved
    WriteFailed,      // the case file could not be written; nothing changed
    Saved,            // written; the dialog closes
    SavedIncomplete,  // written and the dialog closes, but the old file of a renamed
                      // interview or a later interview could not be updated; one
                      // message names the files
};
// "Übernehmen ": checks, completes and writes the interview, then leads on
// to the further case data and the case window where they exist.
TMasterDataSaveResult Stammdaten_OKClick();
// "Abbrechen": nothing is saved.  (In a namespace of its own: the interview
// form has a handler of the same name.)
namespace stammdata {
void AbbrechenClick();
}

// Set when the dialog is to close (a save or cancel); the form clears it.
// A save closes the dialog before it leads on to the further case data and
// the case window.
inline bool MasterDataCloseRequested = false;

// "Neuer Klient": the empty slot 0 into the dialog, which is shown without
// waiting.
void OpenMasterDataForNewClient();

// The case file whose interview the dialog holds (a bare name in
// CurrentFolder): set when a record is shown for correction and after a
// save; empty while the dialog holds a new client or a new interview.  A save
// never replaces or duplicates an existing file of the client other than this
// one.  The case-file readers, the master-data propagation and the case
// window's choice of an interview, which fill the dialog without showing it,
// leave it as it is.
inline std::string MasterDataSourceFile;

// Notes what the dialog is shown for (the form calls it at every showing):
// the purpose that NewClientFlag and NewInterviewFlag give and the interview
// the save goes on from.  The save keeps to it whatever command ran
// meanwhile: a new client is saved from cleared case data, never from a case
// opened since; a correction or a next interview only while its interview is
// still in memory.  A save or "Abbrechen" ends it.
void NoteMasterDataOpening();
// Whether the dialog holds what the therapist typed and has not saved: it is
// on screen, or put aside for client mode, and an edit's text or a tick
// differs from what its showing put there.  While it does, a command's
// ShowMasterDataOfRecord leaves it as it is and a showing keeps what it was
// opened for; only "Übernehmen " and "Abbrechen" end it.
bool MasterDataHoldsTypedInput();
// The same for typed input of the case in hand: a correction or a next
// interview, whose save needs that interview still open.  A new client needs
// nothing of the case in hand.
bool MasterDataInputOfCaseInHand();
// The dialog's caption: shown, or held, for a new client it is captioned as
// the new-client road ("ZELVARION Aktuell: Erstbefragung anlegen", in the
// archive "Archiv: "), so that over the windows of another case it says
// what it holds; for a correction or a next interview the design caption.
inline constexpr const char* MasterDataDesignCaption = "ZELVARION Stammdaten und Befragung einrichten";
std::string MasterDataCaption();

// Client mode: the dialog's typed input and what it was shown for are put
// aside as it leaves the screen, and taken back before it shows again
// (false when nothing was put aside).
void PutMasterDataAside();
bool TakeBackMasterDataPutAside();

// Set by a save that corrects the first interview when master data that the
// later interviews share were changed; the save then carries them over.
inline bool FixedMasterDataChangedFlag = false;
