/*
 * Saves the open interview under a fixed name when the process ends through std::terminate, and
 * reports that file at a later start. EmergencyTerminate tries the save and aborts whatever its
 * outcome; ReportEmergencyFile only looks and shows the message. Both take the path from
 * EmergencyFilePath, so the file is found only if both runs resolve to the same folder.
 */
#include "shell/emergency_save.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <unistd.h>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

const char* const EmergencyFileName = "ZV_Notsicherung.ani";

fs::path EmergencyFilePath()
{
    fs::path folder = StartFolder;
    if (folder.empty()) {
        std::error_code ec;
        folder = fs::current_path(ec);
    }
    return folder / EmergencyFileName;
}

namespace {

void NoteOnStandardError(const char* text)
{
    // A direct write does not wait in a stdio buffer, which std::abort need not flush.
    const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

} // namespace

bool WriteEmergencyFile()
{
    if (!ClientIsOpen()) return false;
    Befragung& record = Interviews[CurrentInterviewIndex];
    const std::string text = BuildInterviewFileText(record);
    return zv::WriteFileAtomically(EmergencyFilePath(), text).Ok();
}

void EmergencyTerminate()
{
    static std::atomic<bool> entered{false};
    // The exchange returns the old value: the first entry reads false and goes on, a later one,
    // also from another thread, reads true.
    if (entered.exchange(true)) std::abort();
    NoteOnStandardError("ZELVARION: unerwarteter Programmabbruch.\n");
    // No dialog may open now: the writer's messages go nowhere.
    zv::SetUi(nullptr);
    bool saved = false;
    // Building the text can throw, for example when memory runs out; the handler has to reach
    // std::abort and not leave by an exception.
    try {
        saved = WriteEmergencyFile();
    } catch (...) {
        saved = false;
    }
    if (saved) {
        NoteOnStandardError("ZELVARION: die offene Befragung wurde in \"");
        NoteOnStandardError(EmergencyFilePath().c_str());
        NoteOnStandardError("\" gesichert.\n");
    }
    std::abort();
}

std::terminate_handler InstallEmergencyTerminateHandler() { return std::set_terminate(&EmergencyTerminate); }

std::string EmergencyFileNotice(const fs::path& file)
{
    return "ZELVARION wurde zuletzt unerwartet beendet. Die Angaben der damals geöffneten Befragung wurden in der "
           "Datei \"" + file.filename().string() + "\" im Ordner \"" + file.parent_path().string() +
           "\" gesichert.\n\nBitte prüfen Sie die Befragung im Ordner \"Aktuell\" oder \"Archiv\". Fehlen dort "
           "Angaben, ersetzen Sie die Befragung durch die Sicherung, umbenannt in den Dateinamen der Befragung. "
           "Danach löschen Sie die Sicherung; solange sie besteht, erscheint dieser Hinweis bei jedem Start.";
}

bool ReportEmergencyFile()
{
    const fs::path file = EmergencyFilePath();
    std::error_code ec;
    // With the error code, a folder that cannot be read counts as no file and does not throw
    // during the start.
    if (!fs::is_regular_file(file, ec)) return false;
    zv::ShowMessage(EmergencyFileNotice(file));
    return true;
}
