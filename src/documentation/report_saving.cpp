/*
 * Moves the built report text into the report folder and keeps the case's report counters in step
 * with it. The checks come first, then the counters are brought up to date, because the file name
 * is derived from their total. Raising and storing follow the move, so a failed move leaves the
 * numbering as it was.
 */
#include "documentation/report_saving.h"

#include <filesystem>
#include <system_error>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "casewindow/first_interview.h"
#include "documentation/report_window.h"
#include "platform/file_moves.h"
#include "platform/ui_services.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kReportFolder = "Berichte";

constexpr const char* kNoAddressee = "Bitte wählen Sie einen Adressaten aus!";
constexpr const char* kNothingNew = "Im Bericht wurde kein Textbaustein hinzugefügt oder herausgenommen!";

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A counter that holds no number starts from 0.
void Raise(std::int32_t entry)
{
    // Returned by reference, so the reset to 0 and the increment both change the shared table: a
    // missing entry ends as 1, an entry of 2 as 3.
    std::int32_t& counter = ReportCounters[entry];
    if (IsMissing(counter) || counter < 0) counter = 0;
    ++counter;
}

std::string MoveFailureText(const std::string& name, const std::error_code& error)
{
    const std::string reason = error == std::errc::file_exists
                                   ? "Dort liegt bereits eine Datei dieses Namens, die nicht überschrieben wird"
                                   : "Die Datei konnte nicht verschoben werden (Fehlernummer " +
                                         std::to_string(error.value()) + ")";
    return "Der Bericht konnte nicht im Ordner " + Quoted(kReportFolder) + " unter " + Quoted(name) +
           " gespeichert werden. " + reason + ". Der Text bleibt in " + Quoted(ReportTemporaryFileName) +
           ", die Zahl der Berichte wurde nicht erhöht.";
}

} // namespace

std::string ReportFileName(const Befragung& record, std::int32_t n)
{
    const std::string& file = record.FileName;
    // The file name begins with number and sex letter: "0042w0ebp.ani" gives "0042w_", and
    // "123m1ebp.ani" with its three digits gives "ZV_123m_".
    const std::string prefix = record.ClientNumberLength == 4 ? file.substr(0, 5) + "_" : "ZV_" + file.substr(0, 4) + "_";
    return prefix + (n < 10 ? "Bericht_0" : "Bericht_") + std::to_string(n) + ".doc";
}

bool SaveReportCounters()
{
    if (!FirstInterviewReadyForSave("Berichtzahl")) return false;
    return WriteInterviewFile(Interviews[0]);
}

bool SaveReport()
{
    const std::int32_t addressee = ReportSelectionOfWindow().Addressee;
    // The addressee is also the index of its counter, and entry 0 is the total, so going on with 0
    // would raise the total twice.
    if (addressee == 0) {
        zv::ShowMessage(kNoAddressee);
        return false;
    }
    const fs::path text = ReportTemporaryPath();
    std::error_code error;
    // A successful save moves this file away, so a second save without a newly built text ends
    // here.
    if (!fs::exists(text, error)) {
        zv::ShowMessage(kNothingNew);
        return false;
    }
    if (!ClientIsOpen()) return false;

    const fs::path folder = StartFolder / kReportFolder;
    fs::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so only the error
    // code tells a failure.
    if (error) {
        zv::ShowMessage("Der Ordner " + Quoted(kReportFolder) + " konnte nicht angelegt werden (Fehlernummer " +
                        std::to_string(error.value()) + "). Der Bericht wurde nicht gespeichert.");
        return false;
    }

    // The counters as the first interview holds them, so that the name
    // follows the reports already filed.
    LoadFirstInterviewKeepingCaseTables();
    const std::string name = ReportFileName(Interviews[CurrentInterviewIndex], SavedReportCount() + 1);
    if (!zv::MoveFileNoReplace(text, folder / name, error)) {
        zv::ShowMessage(MoveFailureText(name, error));
        return false;
    }

    // With addressee 2, counters {2, 0, 1, 0, 0, 1} become {3, 0, 2, 0, 0, 1}.
    Raise(0);
    Raise(addressee);
    // The result does not change the outcome: the text already lies in its folder, so the report
    // counts as filed even if the counters could not be stored.
    SaveReportCounters();
    zv::ShowMessage("Im Ordner " + Quoted(kReportFolder) + " unter " + Quoted(name) + " gespeichert!");
    return true;
}
