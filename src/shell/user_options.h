// The user options and their file "useropt.zv" in "Essential".
//
// File: line 1 "ZELVARION Optionale Einstellungen vom " + dd.mm.yyyy, an
// empty line, then one line "NNN: value" for every key 1..100 with a value,
// in ascending order; UTF-8 with CR LF.  Keys 003 and 004 hold the access
// codes as salted password hashes (older files: scrambled codes, which are
// still read and become hashes at the next save).
#pragma once

#include <filesystem>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "casedata/model/bounded.h"

std::filesystem::path UserOptionsFile();   // StartFolder/Essential/useropt.zv

// --- the file ----------------------------------------------------------------

// The values of the key lines, found as the case-file readers find theirs:
// each key is searched from the line after the previous hit to the end, then
// once from the top, so the key lines may stand in any order.  The value is
// the line from its 6th character on.
void ParseOptionLines(const std::vector<std::string>& lines, Bounded<std::string, 1, 100>& values);
// The whole file text for the values and the date.
std::string FormatOptionsFile(const Bounded<std::string, 1, 100>& values, const std::string& dateText);

// Reads the file into OptionValues (all empty when there is no file) and
// interprets it into the option globals.  An unreadable file is reported
// once and counts as missing.
void LoadUserOptions();
// Interprets OptionValues into the option globals and access codes.
void InterpretOptionValues();
// Writes the values to the file (atomically).  False, after a German
// message with the reason, when "Essential" cannot be created or the file
// not written; the previous file is then intact.
bool WriteUserOptions(const Bounded<std::string, 1, 100>& values);

// --- the dialog's content ----------------------------------------------------

struct TPlaceEntry {
    std::string Name;
    std::string Code;
    bool Ambulant = true;

    friend bool operator==(const TPlaceEntry&, const TPlaceEntry&) = default;
};

// What the options dialog shows and edits.  The two code edits start empty:
// a stored code is never shown, and an edit left empty keeps its code.
struct TOptionsEntry {
    bool Sound = false;
    bool Criminality = false;
    bool Contradictions = false;
    bool AcuteModes = false;
    std::string UserCode;
    std::string AdminCode;
    std::string Region;
    std::string Country;
    Bounded<TPlaceEntry, 1, 15> Place{};
    Bounded<std::string, 1, 5> TherapyForms{};
    Bounded<std::string, 1, 3> DelictGroups{};

    friend bool operator==(const TOptionsEntry&, const TOptionsEntry&) = default;
};

// --- the option keys ---------------------------------------------------------

// How a key's value is written to the file and put in force.
enum class TOptionKind {
    Switch,       // "1" on, "0" off; only "1" counts as on
    Text,         // as entered, in the file and in force
    ShortText,    // as entered in the file, cut to 30 bytes in force
    Letter,       // the first character, in the file and in force
    AccessCode,   // the stored form (a hash) in the file; an empty value or
                  // edit keeps the code in force, and the dialog never shows it
};

// A bool field (Switch) or a text field (every other kind).
using TOptionField = std::variant<bool*, std::string*>;

// One key of the options file: the field of the dialog's entry it fills,
// the global that holds it in force and the object name of the dialog's
// control that shows it.
struct TOptionKey {
    std::int32_t Key;
    TOptionKind Kind;
    TOptionField Field;
    TOptionField Global;
    std::string Control;
};

// Every key in use (1..61), in ascending order, bound to the fields of the
// given entry.  Reading, interpreting, the dialog's entry and the file's
// values all walk this one table.
std::vector<TOptionKey> OptionKeys(TOptionsEntry& entry);

TOptionsEntry OptionsEntryFromGlobals();
// Copies the entry into the globals (an empty code edit keeps the code).
void ApplyOptionsEntry(const TOptionsEntry& entry);
// The file's values for the entry (an empty code edit takes the code in
// force); changes no global.  False when a code could not be hashed.
bool BuildOptionLines(const TOptionsEntry& entry, Bounded<std::string, 1, 100>& values);
// Checks and writes the entry, and only once it is written applies it to
// OptionValues and the option globals.  False (the dialog stays open, the
// program keeps its options) after a German message when the codes are not
// two different ones or the file could not be written.  On success plays the
// confirmation tone (sounds on) or confirms with a message.
bool SaveOptionsEntry(const TOptionsEntry& entry);

// --- text helpers ------------------------------------------------------------

// The first character (all bytes of a UTF-8 sequence); empty for "".
std::string FirstCharacter(const std::string& text);
// At most maxBytes bytes, cut before a character that would not fit whole.
std::string CutToBytes(const std::string& text, std::size_t maxBytes);
