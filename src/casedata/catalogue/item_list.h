// The item list: the whole catalogue as a "$" table for whoever analyses
// exported data.  Every anamnesis item with its wording, answer options,
// response type, scaling and scoring keys, every derived variable, the
// abbreviations of the data export and the codes of tests, topics and
// prognosis scales.
#pragma once

#include <filesystem>
#include <string>

// The document for the catalogue in its current state, lines ended by CR LF.
std::string BuildItemListDocument();

// StartFolder / "Export" / "ZV_Itemliste.doc".
std::filesystem::path ItemListPath();

// Writes the document (the folder "Export" is created when missing, an old
// list is replaced) and shows "Itemliste im Ordner "Export" gespeichert!".
// On failure a German message names the file, no success message appears
// and the result is false.
bool WriteItemList();
