// The documents of the case and year statistics and of the planner's client
// overview: the statistics result ("Statistiken"), the client list and the
// appointment list ("Listen") and the error protocol ("Statistiken"), each
// with "_Archiv" in its name in archive mode.
//
// A run holds the documents in memory (a document set: started, appended
// to, finished) and writes each whole and atomically at its end; a document
// that cannot be written is named in a German message and the others are
// written all the same.
//
// The client list is collected in ClientListTable (label_tables.h): row 0
// the titles (built by the catalogue initialiser) with the count cell in
// column 0, rows 1..12000 one case each, indexed like the case table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "lists/list_documents.h"

enum class TStatisticsDocument { Statistics, ClientList, AppointmentList, ErrorProtocol };

// "Statistiken" or "Listen".
std::string StatisticsDocumentFolder(TStatisticsDocument document);
// The file name of the current mode ("ZV_Klientenliste.doc" or
// "ZV_Klientenliste_Archiv.doc").
std::string StatisticsDocumentName(TStatisticsDocument document);
std::filesystem::path StatisticsDocumentPath(TStatisticsDocument document);

// The run of the statistics window: the client list empty, the appointment
// list and the error protocol with their title lines.
void StartStatisticsDocuments();
// The planner's client overview: an empty error protocol and client list.
void StartClientOverviewDocuments();
// Lines added to the started documents.
void AppendErrorProtocol(const std::string& line);
void AppendAppointmentList(const std::string& line);
// The lines of the documents of the run so far.
const TListLines& StatisticsDocumentLines(TStatisticsDocument document);
// Writes every started document of the run; false when one could not be
// written (its message was shown).
bool FinishStatisticsDocuments();

// The lines that begin the part of a column run (1 all, 2 active, 3 year)
// in the error protocol and in the appointment list; `count` is the number
// of included cases.
void StartColumnRunDocuments(std::int32_t column, std::int32_t count);

// Whether client-list column 1..14 is written and shown: its title is not
// empty, and the offence group and risk load only with the criminality
// option.
bool ClientListColumnShown(std::int32_t column);
// Empties the count cell and every case row; the titles stay.
void ClearClientListTable();
// The client list of the included cases (CaseIncludedFlags) with the title
// suffix: written new in the planner's client-overview mode, otherwise
// appended to the run's client list after two empty lines.
void WriteClientList(const std::string& suffix);

// The header line of the appointment list.
std::string AppointmentListHeader();
// The line of entry e of ScannedAppointmentProtocols; `clientName` is the
// name field and `therapist` the therapist of the case's first interview.
std::string AppointmentListLine(std::int32_t e, const std::string& clientName, const std::string& therapist);

// The statistics result from CaseStatisticsLabels and CaseStatisticsResults,
// then every other document of the run; the success message only when all
// were written.  False when a document could not be written.
bool WriteCaseStatistics();
