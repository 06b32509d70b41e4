/*
 * Turns the synopsis window and the open interview into plain text lines and saves them as a .doc
 * file under the start folder. Saving derives the file name first and stops with a message if the
 * case yields none, so nothing is created on disk in that case. The name and the lines both depend
 * on whether the longitudinal view is chosen, which drops the parts that belong to a single
 * interview. Besides the record passed in, the code reads global case state such as the client
 * prefix, the appointment counts and the synopsis completeness, so these must belong to the same
 * case as the record.
 */
#include "documentation/synopsis_document.h"

#include <cstdint>
#include <system_error>

#include "casedata/casefile/case_folder.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "documentation/synopsis_window.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "scoring/score_tables.h"

namespace fs = std::filesystem;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSexLetter(char c) { return c == 'm' || c == 'w' || c == 'd'; }
bool IsCodeCharacter(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z'); }

// Client number (digits) and sex letter at the start of the text.
bool StartsWithClientKey(const std::string& text, std::size_t digits)
{
    // The text must be longer than the number, otherwise text[digits] below would have no sex
    // letter to read.
    if (text.size() <= digits) return false;
    for (std::size_t k = 0; k < digits; ++k)
        if (!IsDigit(text[k])) return false;
    return IsSexLetter(text[digits]);
}

bool IsClientPrefix(const std::string& prefix)
{
    // The exact length leaves no room for anything after the sex letter: "042w" and "0042w" pass,
    // "0042" fails because its fourth character is a digit.
    return (prefix.size() == 4 && StartsWithClientKey(prefix, 3)) || (prefix.size() == 5 && StartsWithClientKey(prefix, 4));
}

// The start of a case file name up to its place code: number, sex letter,
// interview code, therapy form, setting and place code.
std::optional<std::string> CaseFileStem(const Befragung& r)
{
    // Any stored length other than 4 is treated as 3.
    const std::size_t digits = r.ClientNumberLength == 4 ? 4 : 3;
    // The sex letter and the four code characters after it. "0042w0ebp.ani" with four digits gives
    // 4 + 5 = 9, hence the stem "0042w0ebp".
    const std::size_t length = digits + 5;
    const std::string& name = r.FileName;
    // The length check must precede the loop below, which indexes the name up to length - 1.
    if (!IsBareCaseFileName(name) || name.size() < length || !StartsWithClientKey(name, digits)) return std::nullopt;
    for (std::size_t k = digits + 1; k < length; ++k)
        if (!IsCodeCharacter(name[k])) return std::nullopt;
    return name.substr(0, length);
}

bool Longitudinal(const TSynopsisWindow& w) { return w.Checked("RB_Katamnese"); }

std::string Whole(std::int64_t value) { return std::to_string(value); }

// The names start at index 1 of the table, so "a" at k = 2 reads entry 3. An unknown letter gives
// nullptr and the caller leaves the line out. The pointer may refer to a string in the table, so
// it has to be copied before that table changes; the caller does so at once.
const char* TherapyFormLine(const std::string& letter)
{
    static const char* const letters[5] = {"e", "g", "a", "f", "t"};
    for (int k = 0; k < 5; ++k)
        if (letter == letters[k]) return TherapyFormNames[k + 1].c_str();
    if (letter == "k") return "Kontrollgruppe";
    if (letter == "z") return "Beendigung";
    if (letter == "n") return "Katamnese";
    return nullptr;
}

// A separate set of codes from the therapy forms: "n" is looked up in the offence group table
// here, while above it stands for "Katamnese".
const char* OffenceGroupLine(const std::string& letter)
{
    static const char* const letters[4] = {"g", "s", "o", "n"};
    for (int k = 0; k < 4; ++k)
        if (letter == letters[k]) return DelictGroupNames[k + 1].c_str();
    return nullptr;
}

// A grid row as a line: every cell followed by " $ ", the last " $ "
// removed.
std::string RowLine(const std::vector<std::string>& cells)
{
    std::string line;
    for (const std::string& cell : cells) line += cell + " $ ";
    // Cuts the three characters of the last separator, so the cells "a" and "b" give "a $ b".
    // Without cells the line is empty and the guard keeps the size from wrapping below zero.
    if (line.size() >= 3) line.resize(line.size() - 3);
    return line;
}

} // namespace

// Gives no name if the client prefix or the case file name fails its check. The stem "0042w0ebp"
// in archive mode becomes "ZV_0042w0ebp_Synopse_Archiv_", followed by the view name and ".doc".
std::optional<std::string> SynopsisDocumentName(const TSynopsisWindow& w, const Befragung& r)
{
    std::string base;
    // The longitudinal view is named after the client alone, and the record is not consulted.
    if (Longitudinal(w)) {
        if (!IsClientPrefix(ClientFilePrefix)) return std::nullopt;
        base = ClientFilePrefix;
    } else {
        const std::optional<std::string> stem = CaseFileStem(r);
        if (!stem) return std::nullopt;
        base = *stem;
    }
    base += "_Synopse";
    if (ArchiveModeFlag) base += "_Archiv";
    return "ZV_" + base + "_" + SynopsisViewName + ".doc";
}

std::vector<std::string> SynopsisDocumentLines(const TSynopsisWindow& w, const Befragung& r)
{
    const bool longitudinal = Longitudinal(w);
    std::vector<std::string> doc;
    doc.push_back("ZELVARION Synopse " + SynopsisViewName + " vom " + TodayText);
    doc.emplace_back();
    doc.push_back("Name: " + r.Surname);
    doc.push_back("Vorname: " + r.FirstName);
    doc.push_back("geb. am: " + r.BirthDate + " in " + r.BirthPlace);
    doc.push_back("Anschrift: " + r.Address);
    doc.push_back("Tel.: " + r.Phone);
    doc.push_back("eMail: " + r.EMail);
    doc.emplace_back();
    doc.push_back("Zelvarion-Nr.: " + ClientFilePrefix);
    doc.push_back("Bearbeiter: " + r.Therapist);
    doc.push_back(std::string("Aufnahme in Fallstatistik: ") + (r.InYearStatistics ? "ja" : "nein"));
    if (CriminalityOptionFlag)
        if (const char* line = OffenceGroupLine(r.Delict)) doc.emplace_back(line);
    if (!longitudinal) {
        if (const char* line = TherapyFormLine(r.TherapyForm)) doc.emplace_back(line);
        if (r.Setting == "b") doc.emplace_back("Betreuung: ambulant");
        else if (r.Setting == "h") doc.emplace_back("Betreuung: stationär");
        if (AppointmentProtocolCount > 0) {
            // Widened to 64 bits before adding, so the sum cannot overflow an int. With 2
            // preliminary talks, 30 protocol entries, 3 missed and 1 unexcused, 32 are offered and
            // 32 - 3 - 1 = 28 attended. Missed and unexcused are subtracted separately, so they
            // count as different appointments.
            const std::int64_t offered = std::int64_t{r.PreliminaryTalks} + AppointmentProtocolCount;
            doc.push_back("Angebotene Termine: " + Whole(offered) + ", wahrgenommen: " +
                          Whole(offered - SessionsMissed - SessionsUnexcused) +
                          ", unentschuldigt gefehlt: " + Whole(SessionsUnexcused));
        }
    }
    doc.emplace_back();
    if (!longitudinal) {
        // Number 0 is the first interview and 2 reads "2. Nachbefragung". A negative number gives
        // no line, though the empty line after it still follows.
        if (r.InterviewNumber == 0)
            doc.push_back("Befragung vom " + r.InterviewDate + " - Erstbefragung");
        else if (r.InterviewNumber > 0)
            doc.push_back("Befragung vom " + r.InterviewDate + " - " + Whole(r.InterviewNumber) + ". Nachbefragung");
        doc.emplace_back();
        doc.push_back("Vollständigkeit Anamnese insgesamt: " + Whole(r.TopicCompleteness[0]) +
                      "%, Tests & Checks: " + Whole(r.TestCompletionMean) + "%");
        doc.push_back("- Klient: " + Whole(r.ClientCompleteness) + "%, Tests & Checks: " +
                      Whole(r.SelfRatingCompleteness) + "%");
        doc.push_back("- Therapeut: " + Whole(r.TherapistCompleteness) + "%, Fremdbilder: " +
                      Whole(r.OtherRatingCompleteness) + "%");
        // Unlike the percentages above, this one comes from global state, not from the record.
        doc.push_back("- Synopse: " + FormatNumber(0, SynopsisCompletenessPercent) + "%");
        doc.emplace_back();
        AppendFactCheckSummary(doc, r.FactCheckStats);
    }
    doc.emplace_back();
    const TGridModel& grid = w.Syn_Tabelle;
    for (int row = 0; row < grid.RowCount(); ++row) {
        std::string line = RowLine(SynopsisRow(grid, row));
        // Skips rows without content: a row of no cells or one empty cell gives "", and two empty
        // cells give " $ " once the last separator is cut.
        if (line.empty() || line == " $ ") continue;
        doc.push_back(std::move(line));
    }
    doc.emplace_back();
    // At most one legend is written, and a view matching neither button ends without one.
    if (w.Checked("RB_Zusammenfassung"))
        doc.emplace_back("Mit * gekennzeichnete Angaben entstammen der Sicht des Therapeuten (Fehlercheck, Fremdbild).");
    else if (w.Checked("RB_Gesamtschau"))
        doc.emplace_back("Mit === gekennzeichnete Angaben stimmen mit der Sicht des Therapeuten (Fehlercheck) überein.");
    return doc;
}

// Returns the path of the written file, or an empty path if there was no valid name or the write
// failed. The user gets a message in each case.
fs::path SaveSynopsisDocument(const TSynopsisWindow& w, const Befragung& r)
{
    const std::optional<std::string> name = SynopsisDocumentName(w, r);
    if (!name) {
        zv::ShowMessage("Die Synopse wurde nicht gespeichert: Der Fall hat keinen gültigen Dateinamen.");
        return {};
    }
    const fs::path folder = StartFolder / SynopsisDocumentFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);   // a folder that cannot be made shows up as a failed write
    // Nothing is added to make the path unique, so saving the same view of the same case again
    // aims at the same file.
    const fs::path path = folder / *name;
    const zv::WriteResult written = zv::WriteFileAtomically(path, DocumentText(SynopsisDocumentLines(w, r)));
    if (!written) {
        zv::ShowMessage(zv::WriteFailureMessage(written));
        return {};
    }
    zv::ShowMessage("Im Ordner \"Synopsen\" unter \"" + *name + "\" gespeichert!");
    return path;
}
