// Every reader of the program's files, over a file that opens but whose
// reading fails: each tells of the failure (a German message or its failed
// result) and writes nothing, never taking the bytes before the failure for
// the whole file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/rename_journal.h"
#include "casedata/model/run_state.h"
#include "lists/case_statistics_window.h"
#include "lists/statistics_documents.h"
#include "research/paired_matching.h"
#include "scoring/score_tables.h"
#include "shell/installation_settings.h"
#include "shell/user_options.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace failed_reads_test {

namespace fs = std::filesystem;

// A part of one message is enough; with no messages the answer is false.
bool MessageNames(const zvtest::ScriptedUi& ui, const std::string& text)
{
    for (const std::string& m : ui.messages)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

// One reader under test. Both functions run only inside the loop, and Fails calls the reader
// itself, returning true when the failure was reported as expected.
struct TReader {
    const char* Name;
    std::function<fs::path()> File;                          // where the reader reads
    std::function<bool(const zvtest::ScriptedUi&)> Fails;   // the failure told, by message or result
};

// Each reader finds at its usual path a symbolic link to the failing file. It must report the
// failure, and the link must still be there afterwards with the same target.
TEST(FailedReads, EveryReaderOfTheProgramsFilesTellsOfAFailedReadAndWritesNothing)
{
    const fs::path failing = zvtest::FileWhoseReadFails();
    if (failing.empty()) GTEST_SKIP() << "no file whose reading fails";
    zvtest::TempStartFolder folder;
    // Set before the loop, because the path functions and the readers look these folders up when
    // they are called.
    StartFolder = folder.Path();
    CurrentFolder = folder / "Aktuell";

    const TReader readers[] = {
        {"installation settings", [] { return StartFolder / "zelvarion.conf"; },
         [](const zvtest::ScriptedUi&) {
             TInstallationSettings settings;
             std::string error;
             // A false result alone does not pass: the error text must also name the file.
             return !ReadInstallationSettings(StartFolder / "zelvarion.conf", settings, error) &&
                    error.find("zelvarion.conf") != std::string::npos;
         }},
        {"options file", [] { return UserOptionsFile(); },
         [](const zvtest::ScriptedUi& ui) {
             LoadUserOptions();
             // The quotation mark closes the file name within the message, so name and failure
             // text must stand together.
             return MessageNames(ui, "useropt.zv\" kann nicht gelesen werden");
         }},
        {"document a score table is appended to", [] { return StartFolder / "Auswertungen" / "Tabelle.doc"; },
         [](const zvtest::ScriptedUi&) {
             return !AppendLinesToFile(StartFolder / "Auswertungen" / "Tabelle.doc", {"Zeile"}).Ok();
         }},
        {"document of the case statistics", [] { return StatisticsDocumentPath(TStatisticsDocument::ErrorProtocol); },
         [](const zvtest::ScriptedUi& ui) {
             fallstat::Fehler_AnzeigenClick();
             return MessageNames(ui, "nicht lesbar");
         }},
        {"rename journal", [] { return CurrentFolder / RenameJournalName; },
         [](const zvtest::ScriptedUi&) {
             TRenameJournal journal;
             // Only this one result passes; any other value of the enumeration counts as a failure
             // not told.
             return ReadRenameJournal(CurrentFolder, journal) == TRenameJournalRead::Unreadable;
         }},
        {"paired-matching list", [] { return CurrentFolder / PairedMatchingListName; },
         [](const zvtest::ScriptedUi& ui) {
             // The reader has to run before the messages are searched, so the order of the two
             // operands matters.
             return !ReadPairedMatchingList() && MessageNames(ui, "kann nicht gelesen werden");
         }},
        {"case file", [] { return CurrentFolder / "0001m0ebp.ani"; },
         [](const zvtest::ScriptedUi&) {
             CaseTextFile file;
             // Open itself must return false, although the file can be opened: the read failure
             // has to show there already.
             return !file.Open(CurrentFolder / "0001m0ebp.ani");
         }},
    };
    for (const TReader& reader : readers) {
        SCOPED_TRACE(reader.Name);
        // A new one for each reader, so that a message from an earlier reader cannot pass for this
        // one's.
        zvtest::ScriptedUi ui;
        const fs::path file = reader.File();
        // Some paths lie in subfolders such as "Auswertungen"; a folder that already exists is no
        // error.
        fs::create_directories(file.parent_path());
        fs::create_symlink(failing, file);
        EXPECT_TRUE(reader.Fails(ui));
        // Nothing was written in its place.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
        // Writing a new file and renaming it over the path would leave a regular file instead of
        // the link, which symlink_status shows because it does not follow links.
        EXPECT_EQ(fs::read_symlink(file), failing);
        // Removes the link and not its target, so the failing file stays available for the next
        // reader.
        fs::remove(file);
    }
}

} // namespace failed_reads_test
