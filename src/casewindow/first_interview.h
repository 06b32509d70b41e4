// The first interview of the open client in slot 0, read before the tables
// that the whole case keeps with it (therapy plan, appointment protocols,
// report counters) are written into its file.
//
// Reading the file replaces the plan and the protocols in memory with the
// file's.  While slot 0 is not loaded, those in memory did not come from
// that file: they were made in this run, and they are kept.  The file's
// protocol entries come first and the entries in memory follow (at most
// 1000 in all; the rest is refused with a message), the entry the protocol
// form shows moves with its entry; plan rows with a topic are kept the same
// way (at most 200).  The report counters are the file's.
#pragma once

#include <string>

// Nothing to do when slot 0 is loaded (true).  Otherwise reads the first
// file ClientFilePrefix + "0*.ani" (the prefix taken literally) into slot 0
// and keeps the tables as above.  False without a message when there is no
// such file, false with the reader's message when it cannot be read.
bool LoadFirstInterviewKeepingCaseTables();

// The same before a save: without the file it shows "Erstbefragung fehlt: "
// + subject + " kann nicht gespeichert werden -> ..." and returns false;
// without a client in hand (no ClientFilePrefix) it says so and returns
// false.
bool FirstInterviewReadyForSave(const std::string& subject);
