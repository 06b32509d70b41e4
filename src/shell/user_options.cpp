/*
 * Moves the user options between the text file, the array OptionValues, the option globals and the
 * entry the dialog edits. Loading parses the lines into OptionValues and interprets these into the
 * globals; saving turns an entry into key values, writes them, and then updates OptionValues and
 * the globals. The table from OptionKeys ties a key number to its entry field and its global, so a
 * key added there takes part in both directions. Values are kept in their file form in
 * OptionValues, while the globals may hold a shortened text or a plain code.
 */
#include "shell/user_options.h"


#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/shell_state.h"

namespace fs = std::filesystem;

namespace {

std::string SwitchText(bool on) { return on ? "1" : "0"; }
// Reader and writer share this form: 7 becomes "007", and ParseOptionLines looks for "007:" at the
// start of a line.
std::string KeyText(std::int32_t key)
{
    std::string text;
    return NumberToStrZeroPad(3, text, key);
}

// Set while the options file could not be read, so the user hears of it
// once and not before every command.
bool unreadableReported = false;

// The stored form of a code for the file: hashes stay, plain codes are hashed.
std::string CodeForFile(const std::string& code)
{
    return IsAccessCodeHash(code) ? code : HashAccessCode(code);
}

// The code in force for a stored value: a hash as it is, an older scrambled
// value in its plain form.
std::string CodeFromFile(const std::string& stored)
{
    return IsAccessCodeHash(stored) ? stored : UnscrambleLegacyCode(stored);
}

// std::get throws std::bad_variant_access when the variant holds the other pointer type, so
// callers look at the key's kind before they choose FlagOf or TextOf.
bool& FlagOf(const TOptionField& field) { return *std::get<bool*>(field); }
std::string& TextOf(const TOptionField& field) { return *std::get<std::string*>(field); }

// A text as the file holds it.
std::string ForFile(TOptionKind kind, const std::string& text)
{
    return kind == TOptionKind::Letter ? FirstCharacter(text) : text;
}

// A text as the program holds it in force.
std::string InForce(TOptionKind kind, const std::string& text)
{
    switch (kind) {
    // The limit counts bytes, not characters: 29 letters followed by "ä" need 31 bytes and come
    // back as the 29 letters.
    case TOptionKind::ShortText: return CutToBytes(text, 30);
    case TOptionKind::Letter: return FirstCharacter(text);
    default: return text;
    }
}

} // namespace

std::vector<TOptionKey> OptionKeys(TOptionsEntry& entry)
{
    using enum TOptionKind;
    // The keys hold raw pointers into the entry, so the entry must outlive the returned table and
    // stay where it is.
    std::vector<TOptionKey> keys = {
        {1, Switch, &entry.Sound, &SoundFlag, "Opt_ZV_Sound"},
        {2, Switch, &entry.Criminality, &CriminalityOptionFlag, "Opt_Krimi_Version"},
        {3, AccessCode, &entry.UserCode, &UserAccessCode, "Benutzer_PW"},
        {4, AccessCode, &entry.AdminCode, &AdminAccessCode, "Experten_PW"},
        {5, ShortText, &entry.Region, &RegionName, "Bundesland"},
    };
    // Three keys per place of treatment: its name, its code and its setting.
    for (std::int32_t k = 1; k <= 15; ++k) {
        // Place 1 takes keys 6, 7 and 8, place 15 takes 48, 49 and 50, so the therapy forms can
        // start at 51.
        const std::string n = std::to_string(k);
        TPlaceEntry& place = entry.Place[k];
        keys.push_back({3 * k + 3, Text, &place.Name, &Places[k], "Ort_Name" + n});
        keys.push_back({3 * k + 4, Letter, &place.Code, &PlaceCodes[k], "Ort_Kurz" + n});
        keys.push_back({3 * k + 5, Switch, &place.Ambulant, &PlaceAmbulantFlags[k], "RB_amb" + n});
    }
    for (std::int32_t i = 1; i <= 5; ++i)
        keys.push_back({50 + i, Text, &entry.TherapyForms[i], &TherapyFormNames[i], "ZV_Form" + std::to_string(i)});
    for (std::int32_t i = 1; i <= 3; ++i)
        keys.push_back({55 + i, Text, &entry.DelictGroups[i], &DelictGroupNames[i], "DG" + std::to_string(i)});
    keys.push_back({59, Switch, &entry.Contradictions, &ShowContradictionsFlag, "Opt_ZV_Widerspruch"});
    keys.push_back({60, Switch, &entry.AcuteModes, &AcuteModesFlag, "Opt_ZV_Akutmodi"});
    keys.push_back({61, ShortText, &entry.Country, &CountryName, "Staat"});
    return keys;
}

fs::path UserOptionsFile() { return StartFolder / "Essential" / "useropt.zv"; }

void ParseOptionLines(const std::vector<std::string>& lines, Bounded<std::string, 1, 100>& values)
{
    // The line count doubles as the "not found" mark for hit, since no line has that index.
    const std::size_t count = lines.size();
    std::size_t position = 0;   // the next line to read
    for (std::int32_t key = 1; key <= 100; ++key) {
        const std::string prefix = KeyText(key) + ":";
        // Comparing from position 0 is fine for lines shorter than the prefix: they are simply
        // unequal.
        auto matches = [&](std::size_t i) { return lines[i].compare(0, prefix.size(), prefix) == 0; };
        std::size_t hit = count;
        // With a key present twice, the place of the previous hit decides. For "002: a", "001: x",
        // "002: b", key 1 hits index 1, so key 2 is searched from index 2 and gets "b".
        for (std::size_t i = position; i < count && hit == count; ++i)
            if (matches(i)) hit = i;
        for (std::size_t i = 0; i < count && hit == count; ++i)
            if (matches(i)) hit = i;
        if (hit == count) {
            values[key].clear();
            // After a miss the next key has nothing left to search ahead, so it is looked up from
            // the top.
            position = count;
            continue;
        }
        // In "005: Sachsen" the colon is at index 3, the blank at 4 and the value from 5 on. The
        // length check is needed because substr(5) would throw on a bare "005:".
        values[key] = lines[hit].size() > 5 ? lines[hit].substr(5) : std::string();
        position = hit + 1;
    }
}

std::string FormatOptionsFile(const Bounded<std::string, 1, 100>& values, const std::string& dateText)
{
    std::string text = "ZELVARION Optionale Einstellungen vom " + dateText + "\r\n\r\n";
    for (std::int32_t key = 1; key <= 100; ++key) {
        // A key left out here reads back as empty, so skipping it loses nothing.
        if (values[key].empty()) continue;
        text += KeyText(key) + ": " + values[key] + "\r\n";
    }
    return text;
}

void LoadUserOptions()
{
    const fs::path file = UserOptionsFile();
    // Emptying first means that a missing or unreadable file leaves no values from an earlier load
    // behind.
    FillAll(OptionValues, std::string());
    std::error_code ec;
    // A file that cannot even be looked for is not taken for a missing one.
    if (fs::exists(file, ec) || ec) {
        const std::optional<std::string> bytes = zv::ReadFileBytes(file);
        if (bytes) {
            std::vector<std::string> lines;
            std::string_view rest = *bytes, line;
            while (TakeTextLine(rest, line)) lines.emplace_back(line);
            ParseOptionLines(lines, OptionValues);
            // A successful read arms the message again, so a later failure is reported anew.
            unreadableReported = false;
        } else if (!unreadableReported) {
            unreadableReported = true;
            zv::ShowMessage("Die Optionsdatei \"" + file.string() +
                            "\" kann nicht gelesen werden. Es gelten die Standardeinstellungen, bis sie wieder "
                            "lesbar ist oder die Optionen neu gespeichert werden.");
        }
    }
    // Runs without a file too: the switches then go off and the texts become empty, while the
    // access codes stay as they were.
    InterpretOptionValues();
}

void InterpretOptionValues()
{
    // Runs with every catalogue initialisation: the table is built once.  Its
    // entry fields are not needed here, only the globals they stand beside.
    static TOptionsEntry unused;
    // The entry beside it is static as well because the Field pointers in this lasting table refer
    // to it.
    static const std::vector<TOptionKey> keys = OptionKeys(unused);
    for (const TOptionKey& key : keys) {
        const std::string& value = OptionValues[key.Key];
        switch (key.Kind) {
        case TOptionKind::Switch: FlagOf(key.Global) = value == "1"; break;
        case TOptionKind::AccessCode:
            // Skipping an empty value keeps the code in force, so a file without keys 003 and 004
            // does not blank the codes.
            if (!value.empty()) TextOf(key.Global) = CodeFromFile(value);
            break;
        default: TextOf(key.Global) = InForce(key.Kind, value); break;
        }
    }
}

bool WriteUserOptions(const Bounded<std::string, 1, 100>& values)
{
    const fs::path folder = StartFolder / "Essential";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        // The outcome is judged by whether the folder is there now, not by the error code. A plain
        // file named "Essential" fails this check as well.
        if (!fs::is_directory(folder, ec)) {
            zv::ShowMessage("Bitte melden Sie sich als Administrator auf Ihrem Computer an, um Optionsänderungen "
                            "speichern zu können!");
            return false;
        }
    }
    std::string date = TodayText;
    // TodayText takes precedence; the clock is asked just when that text is still empty.
    if (date.empty()) {
        const zv::CalendarDate today = zv::Today();
        date = DateText(today.Day, today.Month, today.Year);
    }
    const zv::WriteResult result = zv::WriteFileAtomically(UserOptionsFile(), FormatOptionsFile(values, date));
    if (!result) {
        zv::ShowMessage("Die Optionen konnten nicht gespeichert werden: Die Datei \"" + UserOptionsFile().string() +
                        "\" lässt sich nicht schreiben (" + zv::WriteFailureReason(result) +
                        "). Die bisher gespeicherten Optionen bleiben erhalten.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

TOptionsEntry OptionsEntryFromGlobals()
{
    TOptionsEntry entry;
    // The table points into the local entry, so writing through key.Field fills the object that is
    // returned.
    for (const TOptionKey& key : OptionKeys(entry)) {
        switch (key.Kind) {
        case TOptionKind::Switch: FlagOf(key.Field) = FlagOf(key.Global); break;
        case TOptionKind::AccessCode: break;   // a stored code is never shown
        default: TextOf(key.Field) = TextOf(key.Global); break;
        }
    }
    return entry;
}

void ApplyOptionsEntry(const TOptionsEntry& entry)
{
    // The table needs pointers to non-const fields, hence the copy; the loop reads from it and
    // leaves the caller's entry alone.
    TOptionsEntry source = entry;
    for (const TOptionKey& key : OptionKeys(source)) {
        switch (key.Kind) {
        case TOptionKind::Switch: FlagOf(key.Global) = FlagOf(key.Field); break;
        case TOptionKind::AccessCode:
            // A newly typed code goes into force as typed. The global holds the hash once
            // LoadUserOptions has read the file back.
            if (!TextOf(key.Field).empty()) TextOf(key.Global) = TextOf(key.Field);
            break;
        default: TextOf(key.Global) = InForce(key.Kind, TextOf(key.Field)); break;
        }
    }
}

bool BuildOptionLines(const TOptionsEntry& entry, Bounded<std::string, 1, 100>& values)
{
    // Keys outside the table, 62 to 100, stay empty here, so such lines from an older file are
    // gone after the next save.
    FillAll(values, std::string());
    TOptionsEntry source = entry;
    bool hashed = true;
    for (const TOptionKey& key : OptionKeys(source)) {
        std::string& value = values[key.Key];
        switch (key.Kind) {
        case TOptionKind::Switch: value = SwitchText(FlagOf(key.Field)); break;
        case TOptionKind::AccessCode: {
            const std::string& edit = TextOf(key.Field);
            // The code in force may be plain or already a hash. CodeForFile passes a hash through
            // unchanged, so saving again does not hash it twice.
            value = CodeForFile(edit.empty() ? TextOf(key.Global) : edit);
            // The loop goes on after a failed hash, so on false the values lack that code and must
            // not be written.
            if (value.empty()) hashed = false;
            break;
        }
        default: value = ForFile(key.Kind, TextOf(key.Field)); break;
        }
    }
    return hashed;
}

bool SaveOptionsEntry(const TOptionsEntry& entry)
{
    // The check uses the codes that would apply after the save, so a new code equal to the other,
    // kept code is refused too.
    const std::string user = entry.UserCode.empty() ? UserAccessCode : entry.UserCode;
    const std::string admin = entry.AdminCode.empty() ? AdminAccessCode : entry.AdminCode;
    if (user.empty() || admin.empty() || !AccessCodesDiffer(user, admin)) {
        zv::ShowMessage("Bitte geben Sie zwei unterschiedliche Passwörter ein!");
        return false;
    }
    // The file is written from the entry first; the program takes the new
    // options only once they are safely stored, so after a failed save it
    // runs on the options it had, which are those the file still holds.
    Bounded<std::string, 1, 100> values;
    if (!BuildOptionLines(entry, values)) {
        zv::ShowMessage("Die Passwörter konnten nicht verschlüsselt werden; die Optionen wurden nicht gespeichert.");
        return false;
    }
    if (!WriteUserOptions(values)) return false;
    OptionValues = values;
    ApplyOptionsEntry(entry);
    // SoundFlag already has the new setting here, because the entry was applied just before.
    if (SoundFlag) {
        zv::Sound().Play(StartFolder / "Essential" / "ZV_Test_Tone.wav");
    } else {
        zv::ShowMessage("Nutzerdefinierte Optionen gespeichert!");
    }
    return true;
}

// ---------------------------------------------------------------------------

std::string FirstCharacter(const std::string& text)
{
    if (text.empty()) return {};
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    // The lead byte gives the length of the UTF-8 sequence: "€" starts with 0xE2 and takes 3
    // bytes, "ä" starts with 0xC3 and takes 2.
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // Keeps the loop below inside the text when the sequence is cut off at its end.
    length = std::min(length, text.size());
    // A broken sequence keeps only its lead byte.
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return text.substr(0, 1);
    return text.substr(0, length);
}

std::string CutToBytes(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte to be dropped. While it is a continuation byte the cut would
    // split a character, so it moves back: "abä" with a limit of 3 goes to 2 and gives "ab".
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
