// One appointment-protocol entry on the form: showing it, storing the form
// back into the table, the rules that keep the inputs consistent and the
// check before an entry is accepted.  All of them work on the form's model
// (TerminprotokollModel) and the open case's protocol table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "casedata/model/types.h"
// The entry as its state shows it (ProtocolEntryAsShown), which the form
// stores and shows.
#include "scoring/impression_indices.h"

// Fills every control from entry CurrentProtocolEntry (a new entry when it is
// AppointmentProtocolCount + 1): captions from the label tables, a reset of
// every data control, the entry's values, the form's width and the
// acute-mode display.  Writes the table only by turning the method letter of
// the entry into lower case.
void ShowProtocolEntry();
// The part of showing that tells the entry's place: the caption with the
// place and the count, "Zurück" enabled after the first place, "Weiter" or
// "Neuer Eintrag".
void ShowProtocolEntryPlace();

// Writes the form into entry e (1..1000): every column, then the pairs;
// the parts the entry's state hides are stored empty (ProtocolEntryAsShown,
// scoring/impression_indices.h).
void StoreProtocolEntry(std::int32_t e);
// Writes the 22 impression pairs of entry e from the 44 boxes.
void StoreProtocolCheckBoxes(std::int32_t e);

// Re-derives what is enabled, visible, ticked or filled from the other
// inputs, the captions of L_Interventionen and RB_Fallbesprechung and the
// form's width.  Never touches the table.
void RefreshProtocolControls();

// Stores entry n from the form, then runs the eighteen findings over it and
// colours each control by its finding.  True when the entry is complete.
// In acute mode the boxes of a pair that still lacks a tick carry the mark
// OpenPairMark before their captions and are written red, as the other
// inputs the check refuses are; a pair with a tick gets its plain caption in
// the form's own colour back.
bool CheckProtocolEntry(std::int32_t n);

// The mark before the captions of an impression pair that lacks a tick.
inline constexpr const char* OpenPairMark = "? ";

// The date rule of the entry and of the date input: a day of the calendar
// written "dd.mm.yyyy", in the year 2000 or later.
bool ProtocolDateAccepted(const std::string& text);

// The advices of the acute-mode display, one of which ImpressionAdvice
// gives for an impression index 0..200 (or none): for the index 200, and
// for an index below 135, at most 105, at most 85 and at most 65.
inline constexpr const char* ImpressionAdvices[] = {"> Eindruck realistisch ??", "> Selbstfürsorge stärken",
                                                    "> Hilfen organisieren", "> Krisenintervention",
                                                    "> Akutmaßnahmen ergreifen"};
std::string ImpressionAdvice(double rdq);

// The acute-mode display of an index: L_Eindruck_3 the prefix and the
// rounded index, L_Eindruck_4 the advice, the light in the index's colour;
// the missing value hides the light and leaves both captions as they are.
void ShowImpressionIndexOnPanel(double rdq, const std::string& prefix);

// The pair code of the boxes 2p - 1 and 2p: "1", "-1", "0" or empty.
std::string PairCodeOfBoxes(int p);

// The form's width by the acute-mode option, the index client's presence
// and the contact kind (in person, by telephone or video).
std::int32_t ProtocolFormWidthForInputs();
