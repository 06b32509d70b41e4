// The synopsis document: the view on screen as a plain-text document in
// "Synopsen", with the master data, care, appointment, completeness and
// fact-check figures of the open interview, the grid as a " $ " table and
// the legend of the views that mark cells.  It writes what the grid holds;
// it does not build a view.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Befragung;
struct TSynopsisWindow;

inline constexpr const char* SynopsisDocumentFolder = "Synopsen";

// The file name "ZV_" + base + "_" + SynopsisViewName + ".doc": base the
// client prefix + "_Synopse" in the longitudinal view, otherwise the case
// file name without its interview-specific tail + "_Synopse", and "_Archiv"
// after it in archive mode.  Nothing when the name it would be made of is no
// valid client prefix or case-file name.
std::optional<std::string> SynopsisDocumentName(const TSynopsisWindow& w, const Befragung& record);

// The lines of the document, without line ends.
std::vector<std::string> SynopsisDocumentLines(const TSynopsisWindow& w, const Befragung& record);

// Writes the document of the record into StartFolder/"Synopsen" (created
// when missing, an existing file replaced) and tells the user where, or why
// it failed.  The path written; empty when nothing was written.
std::filesystem::path SaveSynopsisDocument(const TSynopsisWindow& w, const Befragung& record);
