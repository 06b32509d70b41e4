// The case assignment check: which clients have several ZV numbers, which
// ZV numbers several clients, which interview numbers are doubled or
// missing and which cases ended more than once, shown in the batch-tool
// window and written as "ZV_Fallzuordnung.doc" into "Listen".
#pragma once

#include "lists/list_documents.h"

// The lines of the document from the case table.  The columns of a check
// appear only when that check found something (element 0 not "0").
TListLines CaseAssignmentListLines();
// Writes them ("_Archiv" in archive mode); false when the document could
// not be written.
bool WriteCaseAssignmentList(const TListLines& lines = CaseAssignmentListLines());

// The run behind the window's "Start" in the case assignment mode.
void RunCaseAssignmentCheck();
