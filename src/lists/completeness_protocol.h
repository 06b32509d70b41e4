// The completeness protocol: how complete every case file of the working
// folder is (the client's anamnesis, the self-rating and other-rating tests,
// the case data, the therapist's course topic, the fact check, appointment
// protocols and therapy plan), written as the "$" document
// "ZV_Vollstaendigkeit.doc" into "Statistiken", with the eight averages in
// the batch-tool window and the document in its memo.  Case files are only
// read.
#pragma once

#include <cstdint>
#include <string>

// n: the file count of the window's set-up, named in the document's third
// line.  The averages and the progress go by the files actually found and
// read, so a folder that changed after the set-up still gives averages of
// at most 100 percent.  Without any file the message
// "Keine Zelvarion Befragungen im Verzeichnis!" and an empty memo.
void WriteCompletenessProtocol(std::int32_t n);

// The document's header row (topic codes and test display codes of the
// catalogue) and the data row of the current case as the readers left it.
std::string CompletenessHeaderRow();
std::string CompletenessDataRow(const std::string& fileName);
