// Renaming and anonymising the case files of the working folder.
//
// Renaming gives every client a new client number made of a start
// character and a running number and renames all of the client's files;
// anonymising writes beside every case file a copy "*.ani.XY" whose client
// is "XY", whose birth day is "00" and which carries no address, phone or
// e-mail.  Both follow the safe batch changes (lists/batch_changes.h): the
// whole run is planned and checked before the first file changes.
#pragma once

#include <cstdint>
#include <string>

#include "lists/batch_changes.h"

// The set-ups of the two modes; the window is shown without waiting.
void OpenRenameTool();
void OpenAnonymiseTool();

// The runs behind the Start buttons (n: the file count of the set-up).
void RenameCaseFiles(std::int32_t n);
void AnonymiseCaseFiles(std::int32_t n);

// The renaming of the folder as it is: every file of a client (its old
// client number followed by "m" or "w") gets the client's new number.  The
// start character must be one or two ASCII letters or digits (lower case)
// and the start number digits of width 2 or 3.  False, with the German
// message shown, when the inputs or the running numbers do not allow it;
// refusedInput then names the input to correct ("Startzahl" or
// "Startzeichen").
bool PlanRenaming(const std::string& startCharacter, const std::string& startNumber, std::int32_t n,
                  TBatchPlan& plan, std::string* refusedInput = nullptr);
