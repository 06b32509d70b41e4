// The clients and contacts of every case (names, birth data, addresses,
// phone, e-mail, social service, death note) and the follow-up list
// ("Katamneseliste") written from the case table into "Listen".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lists/list_documents.h"

// True when `part` occurs in `text` (exact bytes); an empty part always
// does.
bool TextContains(const std::string& text, const std::string& part);

// CaseClientNames, CaseBirthDates, CaseBirthPlaces and CaseContacts of every
// case, from the case's first file and the further clients, birth places
// and contacts of its other files; element 0 of CaseClientNames counts the
// further clients.  Needs BuildCaseIndex.  progress(k, CaseCount) per case
// (by default the batch-tool window's bar).
void CollectCaseContacts(const std::function<void(std::int32_t, std::int32_t)>& progress = {});

// The lines of the document "ZV_Katamneseliste.doc" from the case table.
TListLines FollowUpListLines();
// Writes them into "Listen" ("_Archiv" in archive mode); false when the
// document could not be written.
bool WriteFollowUpList(const TListLines& lines = FollowUpListLines());

// The run behind the window's "Start" in the follow-up list mode.
void RunFollowUpList();
