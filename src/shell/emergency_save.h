// The emergency copy of the open interview.  When the program ends through
// std::terminate (an exception that nothing caught, a broken invariant of
// the library), the answers of the open interview are written as a case file
// under a fixed name into the start folder, and the next start tells where
// it lies.
#pragma once

#include <exception>
#include <filesystem>
#include <string>

// "ZV_Notsicherung.ani"
extern const char* const EmergencyFileName;

// StartFolder / EmergencyFileName (the process's working folder while no
// start folder is known).
std::filesystem::path EmergencyFilePath();

// Writes the open interview (the slot CurrentInterviewIndex) as a case file
// to EmergencyFilePath: a temporary file beside it, flushed to the disk and
// then renamed, mode 0600.  Shows no message.  False when no interview is
// open or the file could not be written.
bool WriteEmergencyFile();

// The terminate handler: silences the user interface, writes the emergency
// file, notes the outcome on the standard error stream and aborts.  A
// second entry (a failure inside the handler) aborts at once.
[[noreturn]] void EmergencyTerminate();
// Installs EmergencyTerminate with std::set_terminate; returns the handler
// it replaced.
std::terminate_handler InstallEmergencyTerminateHandler();

// The message of the next start about an emergency file at the path.
std::string EmergencyFileNotice(const std::filesystem::path& file);
// Shows EmergencyFileNotice when the emergency file exists.  True when it
// was shown.
bool ReportEmergencyFile();
