/*
 * Builds the two CSV tables of an export run in memory and writes each to its own file when the
 * run ends. A table step lays down its columns and header in FirstFile, appends lines in File and
 * writes in Finish, so it must be called in that order. Header and lines walk the same relapse and
 * groups lists, which keeps each value under its name. The values come from the global Interviews
 * slots and the run state. TLine handles separators, quoting and conversion, while TLostNames
 * gathers the names the conversion damaged for the closing message.
 */
#include "exchange/export_tables.h"

#include <cmath>
#include <set>
#include <system_error>

#include "casedata/catalogue/catalogue.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "exchange/export_dialog.h"
#include "exchange/export_run.h"
#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "platform/ui_services.h"
#include "scoring/numeric_routines.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* SavedMessage = "Ausgewählte Daten im Ordner \"Export\" gespeichert!";

// Reads ArchiveModeFlag at the moment of the call. With the flag set, "ZV_Export_Z" becomes
// "ZV_Export_Z_Archiv.csv", so an archive run does not replace the normal table.
std::string ExportFileName(const char* stem)
{
    return std::string(stem) + (ArchiveModeFlag ? "_Archiv.csv" : ".csv");
}

// One line of a table: fields joined with ";", converted and ended with CR LF.
class TLine {
public:
    void Text(std::string_view text)
    {
        Separate();
        AppendCsvField(line, text);
    }
    // A value that never needs quotes (numbers, single letters).
    void Raw(std::string_view text)
    {
        Separate();
        line += text;
    }
    void Real(double v)
    {
        Separate();
        // A missing value leaves its field empty, but the separator is already written, so the
        // fields after it keep their columns.
        if (!IsMissing(v)) line += FormatRealWithComma(v);
    }
    void Integer(std::int32_t v)
    {
        Separate();
        if (!IsMissing(v)) line += std::to_string(v);
    }
    void Value(const TExportColumn& column, const Befragung& record)
    {
        Separate();
        AppendCsvValue(line, column, record);
    }
    // A field of a slot the run did not fill.
    void Unfilled(const TExportColumn& column)
    {
        Separate();
        // Indicator columns get a blank here, while columns of other formats stay empty.
        if (column.Format == TExportFormat::Indicator) line += ' ';
    }
    void AppendTo(std::string& table) const
    {
        // The conversion comes last, on the whole line. Separators and quotes are ASCII and
        // therefore pass through it unchanged.
        table += zv::Utf8ToCp1252(line);
        table += "\r\n";
    }

private:
    void Separate()
    {
        // A flag is used rather than a test for an empty line, because the first field may itself
        // be empty: "" followed by "x" must give ";x", not "x".
        if (!first) line += ';';
        first = false;
    }
    std::string line;
    bool first = true;
};

std::string NameField(const Befragung& r)
{
    // Without this check a record with no name would read ", ". If only one part is empty, the
    // comma stays, as in "Meier, ".
    if (r.Surname.empty() && r.FirstName.empty()) return {};
    return r.Surname + ", " + r.FirstName;
}

// The client's key as the column table writes it: the number and the sex
// letter at the start of the case file name.
std::string ClientKeyField(const Befragung& r)
{
    // Number digits plus one letter: a length of 3 takes 4 characters, any other length takes 5.
    // With a length of 4, "0030m0ebp.ani" gives "0030m". A shorter file name is taken whole.
    const std::size_t length = r.ClientNumberLength == 3 ? 4 : 5;
    return r.FileName.substr(0, std::min(length, r.FileName.size()));
}

std::string AppointmentsText(const Befragung& r)
{
    // The text counts only when the numeric value at the same indices is present; otherwise the
    // field stays empty.
    return IsMissing(r.SynopsisValues[1][2]) ? std::string() : r.SynopsisTexts[1][2];
}

std::string HeaderLine(std::vector<std::string> names)
{
    // The names were passed by value, so this renaming in place does not touch the caller's list.
    MakeColumnNamesUnique(names);
    TLine line;
    for (const std::string& name : names) line.Text(name);
    std::string out;
    line.AppendTo(out);
    return out;
}

// What both tables share: the columns laid down at the first file, the
// collected bytes and the folder, written at the end.
class TTableStep : public TExportFormatStep {
public:
    explicit TTableStep(fs::path file) : path(std::move(file)) {}
    bool NeedsClientDurations() const override { return true; }
    void Finish(const TExportRunState&) override
    {
        // Also covers a step whose FirstFile was never called. If the folder could not be made,
        // EnsureExportFolder has already told the user, so nothing more is shown.
        if (!folderReady) return;
        // The success message appears only after the write succeeded. On failure WriteExportFile
        // reports the error itself and the notice about lost names is dropped.
        if (WriteExportFile(path, table)) zv::ShowMessage(SavedMessage + lostNames.Notice());
    }

protected:
    // The columns of the run.  The catalogue is set up afresh first, so that
    // the names are the catalogue's and not those the scoring of the last
    // interview read put in place of some synopsis labels.
    void LayDown(const TExportRunState& run)
    {
        InitCatalogue();
        // With the flag off the list is empty, so header and lines both leave out these columns
        // without a further check.
        relapse = ExportRelapseFlag ? RelapseColumns() : std::vector<TExportColumn>{};
        groups = ExportColumnGroups(run.Data);
        // A failure here does not stop the run: lines are still collected, and Finish discards
        // them.
        folderReady = EnsureExportFolder(path);
    }

    fs::path path;
    std::string table;
    std::vector<TExportColumn> relapse;
    std::vector<TExportColumn> groups;
    bool folderReady = false;
    TLostNames lostNames;
};

class TRowTableStep final : public TTableStep {
public:
    TRowTableStep() : TTableStep(RowTablePath()) {}

    void FirstFile(const TExportRunState& run) override
    {
        LayDown(run);
        // These 17 names, the five therapy forms and the three names after them match the first 25
        // fields of File one for one. A column added here needs its field at the same place there.
        std::vector<std::string> names = {"Befragung", "Name",    "Geb",    "Gest",    "Alter",   "m_w_Kl",
                                          "Gen_Kl",    "m_w_Th",  "Gen_Th", "Datum",   "Nr_Befr", "Nr_amb",
                                          "Delikt",    "Kontext", "Methode", "KG_WG_TG", "Meth_Sum"};
        for (int k = 1; k <= 5; ++k) names.push_back(TherapyFormNames[k]);
        for (const char* name : {"Termine", "Therapiedauer", "Gesamtbetreuungszeit"}) names.emplace_back(name);
        for (const TExportColumn& c : relapse) names.push_back(c.RowName);
        for (const TExportColumn& c : groups) names.push_back(c.RowName);
        table = HeaderLine(std::move(names));
    }

    void File(const TExportRunState& run) override
    {
        if (run.OutOfRange) return;
        Befragung& r = Interviews[run.Index];
        // r refers to the slot itself, so this text stays in Interviews after the line is written.
        r.InterviewNumberText = OpenInterviewNumberText;
        TLine line;
        line.Text(r.FileName);
        line.Text(NameField(r));
        lostNames.Note(r);
        line.Text(r.BirthDate);
        line.Text(r.DeathText);
        line.Real(r.AgeDecimal);
        line.Text(r.ClientSex);
        line.Text(r.ClientGenderQualifier);
        line.Text(r.TherapistSex);
        line.Text(r.TherapistGenderQualifier);
        line.Text(r.InterviewDate);
        line.Integer(r.InterviewNumber);
        line.Text(r.AmbulantNumberText);
        line.Text(r.Delict);
        line.Text(r.Setting);
        line.Text(r.TherapyForm);
        // This code, the count and the five marks below are globals, not members of the record.
        // They must already belong to this file when File is called.
        line.Integer(TherapyControlCode);
        line.Integer(TherapyFormsPresentCount);
        // Index 0 is not used, just as in the header loop over TherapyFormNames. Any value other
        // than zero is written as 1.
        for (int k = 1; k <= 5; ++k) line.Raw(TherapyFormsPresent[k] != 0 ? "1" : "0");
        line.Text(AppointmentsText(r));
        line.Real(run.YearsToLastInterview);
        line.Real(run.YearsToInterview);
        for (const TExportColumn& c : relapse) line.Value(c, r);
        for (const TExportColumn& c : groups) line.Value(c, r);
        line.AppendTo(table);
    }
};

class TColumnTableStep final : public TTableStep {
public:
    TColumnTableStep() : TTableStep(ColumnTablePath()) {}

    void FirstFile(const TExportRunState& run) override
    {
        LayDown(run);
        // The two opening lines are each followed by an empty one, so the header is the fifth line
        // of the file. They bypass TLine and are not converted; their fixed wording is plain
        // ASCII.
        table = "ZELVARION Datenexport vom " + TodayText + "\r\n\r\n";
        table += "Im Verzeichnis vorhandene Zelvarion-Befragungen: " + std::to_string(run.Total) + "\r\n\r\n";
        std::vector<std::string> names = {"Befragung", "Name",    "Geb",           "Gest",
                                          "m_w_Kl",    "Delikt",  "Termine",       "Therapiedauer",
                                          "Gesamtbetreuungszeit"};
        for (const TExportColumn& c : relapse) names.push_back(c.RowName);
        // Each number of the range gets a full block of names: a range of 1 to 3 yields "Datum_1",
        // "Datum_2" and "Datum_3", each among its own block. File repeats this loop and must keep
        // the same bounds and order.
        for (std::int32_t n = run.Min; n <= run.Max; ++n) {
            const std::string suffix = "_" + std::to_string(n);
            for (const char* name : {"Nr_amb", "Datum", "Alter", "Gen_Kl", "m_w_Th", "Gen_Th", "Kontext", "Methode"})
                names.push_back(name + suffix);
            for (const TExportColumn& c : groups) names.push_back(c.ColumnBase + suffix);
        }
        table += HeaderLine(std::move(names));
    }

    void File(const TExportRunState& run) override
    {
        // A client's line needs all slots from Min to Max at once, so it is written only when the
        // client's last file has been read.
        if (!run.LastOfClient) return;
        // Fields that appear once per client, including the relapse columns, are taken from the
        // slot at Min, not from the file just read.
        const Befragung& first = Interviews[run.Min];
        TLine line;
        line.Text(ClientKeyField(first));
        line.Text(NameField(first));
        lostNames.Note(first);
        line.Text(first.BirthDate);
        line.Text(first.DeathText);
        line.Text(first.ClientSex);
        line.Text(first.Delict);
        line.Text(AppointmentsText(first));
        line.Real(run.YearsToLastInterview);
        line.Real(run.YearsToInterview);
        for (const TExportColumn& c : relapse) line.Value(c, first);
        for (std::int32_t n = run.Min; n <= run.Max; ++n) {
            const Befragung& r = Interviews[n];
            // A negative number marks a slot the run did not fill. Such a slot still writes its
            // whole block, because skipping it would shift later interviews under the wrong
            // headings.
            const bool filled = r.InterviewNumber >= 0;
            line.Text(r.AmbulantNumberText);
            line.Text(r.InterviewDate);
            if (filled) line.Real(r.AgeDecimal);
            else line.Raw("");
            line.Text(r.ClientGenderQualifier);
            line.Text(r.TherapistSex);
            line.Text(r.TherapistGenderQualifier);
            line.Text(r.Setting);
            line.Text(r.TherapyForm);
            for (const TExportColumn& c : groups) {
                if (filled) line.Value(c, r);
                else line.Unfilled(c);
            }
        }
        line.AppendTo(table);
    }
};

} // namespace

void AppendCsvField(std::string& line, std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        // Doubling the inner quotes turns a;"b" into "a;""b""" once the outer quotes are added.
        if (c == '"') line += '"';
        line += c;
    }
    line += '"';
}

void MakeColumnNamesUnique(std::vector<std::string>& names)
{
    // Starts with all names, including later ones, so a new name cannot take one that follows. In
    // "A", "A", "A_2" the second "A" becomes "A_3", because "A_2" is already in use.
    std::set<std::string> taken(names.begin(), names.end());
    std::set<std::string> seen;
    for (std::string& name : names) {
        if (seen.insert(name).second) continue;
        for (int k = 2;; ++k) {
            std::string candidate = name + "_" + std::to_string(k);
            if (taken.count(candidate) != 0) continue;
            taken.insert(candidate);
            seen.insert(candidate);
            name = std::move(candidate);
            break;
        }
    }
}

fs::path RowTablePath() { return StartFolder / "Export" / ExportFileName("ZV_Export_Z"); }
fs::path ColumnTablePath() { return StartFolder / "Export" / ExportFileName("ZV_Export_S"); }

bool EnsureExportFolder(const fs::path& file)
{
    // The overloads taking an error code report failures through it instead of throwing file
    // system exceptions.
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (fs::is_directory(folder, error)) return true;
    fs::create_directories(folder, error);
    if (!error && fs::is_directory(folder, error)) return true;
    zv::ShowMessage(file.string() + ": Der Ordner \"" + folder.filename().string() +
                    "\" konnte nicht angelegt werden (Fehlernummer " + std::to_string(error.value()) +
                    "). Die Datei wurde nicht gespeichert.");
    return false;
}

bool WriteExportFile(const fs::path& file, std::string_view bytes)
{
    const zv::WriteResult result = zv::WriteFileAtomically(file, bytes);
    if (result) return true;
    zv::ShowMessage(zv::WriteFailureMessage(result));
    return false;
}

std::unique_ptr<TExportFormatStep> MakeRowTableStep() { return std::make_unique<TRowTableStep>(); }
std::unique_ptr<TExportFormatStep> MakeColumnTableStep() { return std::make_unique<TColumnTableStep>(); }

void TLostNames::Note(const Befragung& r)
{
    const std::string name = NameField(r);
    // A name that survives the way to code page 1252 and back is intact. "Meier, Anna" does; a
    // name with "ł" comes back with "?" and is recorded.
    if (zv::Cp1252ToUtf8(zv::Utf8ToCp1252(name)) == name) return;
    const std::string entry = ClientKeyField(r) + ": " + name;
    // The row table notes a client once per interview, so the set filters repeats while the vector
    // keeps the order of first appearance. The key in the entry keeps clients of the same name
    // apart.
    if (seen_.insert(entry).second) entries_.push_back(entry);
}

std::string TLostNames::Notice() const
{
    if (entries_.empty()) return {};
    // Begins with line breaks because Finish appends it directly to the saved message.
    std::string text =
        "\n\nIn den Namen folgender Klienten stehen Zeichen, die der Zeichensatz der Exportdatei nicht kennt; "
        "in der Datei steht an ihrer Stelle ein \"?\":";
    for (const std::string& entry : entries_) text += "\n   - " + entry;
    return text;
}
