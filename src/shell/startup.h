// The start of the program, without its windows: remembering the start
// folder, building the catalogue, the first-start greeting, the usage code,
// the folder checks, the clean-up of temporary files and the display hint.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// True while the start counts as a first start.
inline bool FirstStartFlag = false;

// The user manual the help menu opens: "Handbuch/ZELVARION Handbuch.pdf" in
// the start folder (it is not shipped; the therapist may put it there).
std::filesystem::path ManualFile();

// The greeting of a first start; names the factory usage code and the
// customer-service contact of the installation settings.  It points to the
// manual where the manual is, and else tells where to put one.
std::string WelcomeText();

// Start folder and catalogue, first-start test and greeting, usage code.
// False when the program has to end (wrong usage code).
bool PrepareStart(const std::filesystem::path& startFolder);

// The file in "Essential" by whose lock the program holds its start folder.
std::filesystem::path StartFolderLockFile();

// Modes off, "Essential" present, the start folder held (a second program
// over the same folder ends here with a message, before it touches any
// file), start sound, "Aktuell" as the case folder (created when missing),
// temporary files of earlier runs removed, the renames of an interrupted
// batch run set right per client (what was set right, what could not be and
// a journal left are told in German), screen metrics and the hint on a
// large low-density display.  False when the program has to end
// ("Essential" missing, the folder held by another program, "Aktuell" not
// available).
bool RunStartChecks();

// Records the primary screen's metrics (ScreenPixelsPerInch, ScreenWidth,
// ScreenHeight).  The program does it before it creates its windows, whose
// layout reads the pixels per inch, and again in RunStartChecks.
void ReadScreenMetrics();

// Removes the temporary files that an interrupted save left beside the files
// it was writing, in the folders the program writes user files to.
void RemoveCrashedWriteTemporaries();

// The display hint is due for a screen wider than 1900 pixels at under 100
// pixels per inch.
bool DisplayHintDue(std::int32_t width, std::int32_t pixelsPerInch);
std::string DisplayHintText(std::int32_t width, std::int32_t height);
