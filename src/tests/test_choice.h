// The test choice Ttestauswahl ("ZELVARION Testauswahl"): which tests and
// checklists the client answers next, singly or as a battery, with subsets
// of the situations of three tests, client mode and the short screening.
//
// The dialog's state is a plain model (TFormModel); the rules work on it and
// the Qt form mirrors it.  A box changed by a rule runs the same handler as
// a click, but only when its state really changes (SetTestChoiceBox).
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"
#include "forms/form_model.h"

struct Befragung;

inline const char* const TestChoiceCaption = "ZELVARION Testauswahl";

TFormModel& TestauswahlModel();
void ResetTestChoiceModel();

// 1 = the test is part of the next run; written only by ReadTestSelection.
inline Bounded<Byte, 1, 20> TestChosen{};
inline bool LaterInterviewFlag = false;
inline bool ScreeningFlag = false;
// Set when a run starts and the dialog is to close; the form clears it.
inline bool TestChoiceCloseRequested = false;

// The test box of a test (1..15), and the fifteen boxes in test order.
const char* TestBoxOfTest(std::int32_t test);

// The three steps every caller runs before it shows the dialog.
void PrepareTestChoice(std::int32_t slot);

void PrepareTestSelection(Befragung& record);
void UpdateTestChoiceButtons(Befragung& record);
void ReadTestSelection();
void TickDefaultTests();
void UpdateTestBatteryControls();
void ReapplyBatteryPreset();
void PresetBatteryGeneral();
void PresetBatteryWithChildren();
void PresetBatterySexOffenderNoChildren();
void PresetBatterySexOffenderWithChildren();
void PresetBatteryOtherRating();
void ResetTestChoice();

// The completion counts of the record, with their captions on the boxes
// and labels of the same names.
void ShowTestChoiceCompletionLabels(Befragung& record);
// The captions the last count left (TestCompletionCaptions) onto the model.
void ApplyTestCompletionCaptions();

// The dialog's part of the client-mode lock (registered with the shell's
// AddClientModeLockTarget).
void ApplyTestChoiceClientModeLock(bool clientMode);

// Ticks or unticks a box or radio button; when its state changes, its change
// handler runs (for a radio button first that of the button losing its tick).
void SetTestChoiceBox(const std::string& name, bool checked);
// Shows the box and ticks or unticks it, as the case window and the
// therapist view do before they prepare the choice.
void ShowTestChoiceBox(const std::string& name, bool checked);
// The change handler of a box or radio button whose state has just changed.
void TestChoiceChanged(const std::string& name);
// A click on a button, or on "Screening" and "Einstellung_Klientenmodus"
// (the box has already changed).
void TestChoiceClick(const std::string& name);

// The help text a right click on the control shows; empty when it has none.
std::string TestChoiceContextHelp(const std::string& control);
