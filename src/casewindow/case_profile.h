// The case profile: a short text on the client, shown in a message box from
// the case window's panel "Hinweise" and never stored.
#pragma once

#include <string>

struct Befragung;

// The profile of the open interview `open`, with the index offence taken
// from the first interview `first` when `criminality` (the offender version)
// is set.  `openIsFirst` chooses the title of a first interview.  The texts
// come from the records' case summary texts and values and from the facet
// labels SynopsisLabels; lines end in CR LF.
std::string CaseProfileText(const Befragung& first, const Befragung& open, bool openIsFirst, bool criminality);

// The panel's click: leaves client mode (nothing while it stays on),
// recomputes the open interview and shows its profile.
void ShowCaseProfile();
