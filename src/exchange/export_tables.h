// The two CSV tables of the export, "ZV_Export_Z.csv" (one line per
// interview) and "ZV_Export_S.csv" (one line per client, the interviews of
// the run's range side by side), in the folder "Export" of the start folder.
//
// Fields are separated by ";"; a field holding ";", a double quote or a line
// break is written in double quotes with its quotes doubled, every other
// field as it is.  Lines are built as UTF-8, converted to code page 1252 and
// end with CR LF; a character the code page lacks becomes "?", and the end
// message names the clients whose names lost one.  The table is collected in memory and put in place of the
// previous one at the end of the run, atomically: a failed write leaves the
// previous table and is reported, never as success.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The field as the tables write it.
void AppendCsvField(std::string& line, std::string_view text);
// Names that repeat an earlier name of the header get "_2", "_3", ... so
// that a statistics program can tell every column from every other.
void MakeColumnNamesUnique(std::vector<std::string>& names);

// "Export/ZV_Export_Z.csv" or "..._Archiv.csv" in the start folder, and the
// same for the column table.
std::filesystem::path RowTablePath();
std::filesystem::path ColumnTablePath();

struct Befragung;

// The clients whose names the code page of an export file cannot hold
// whole: there they read "?" in place of those characters, which the end
// message of the export tells.
class TLostNames {
public:
    void Note(const Befragung& r);
    // The end message's addition, empty when every name went out whole.
    std::string Notice() const;

private:
    std::set<std::string> seen_;
    std::vector<std::string> entries_;
};

// Ensures the folder of the file; false, with a message naming the file,
// when it cannot be made.
bool EnsureExportFolder(const std::filesystem::path& file);
// Writes the bytes in place of the file; false, with a message naming the
// file, when that failed (the previous file is intact).
bool WriteExportFile(const std::filesystem::path& file, std::string_view bytes);
