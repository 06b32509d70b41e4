#include "import_fuzz_entry.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"
#include "exchange/dorak_import.h"
#include "exchange/dorak_itm.h"
#include "process_folder.h"
#include "scoring/scoring_engine.h"

namespace {

namespace fs = std::filesystem;

// The names the fuzzed file may have: names of a known client (its case's
// own name among them), of new clients with three and four digits, in
// capitals, outside the name scheme, and of a partly answered test.
constexpr std::array<const char*, 8> FuzzedNames = {
    "0001m0ebp.itm", "0001m3ehp.itm", "0005w0ebp.itm", "005d1ebs.itm",
    "0005w0ebp.itmy", "0-dorak.itm", "0050m2ehs.itm", "0098W0EBP.ITM",
};
constexpr std::array<const char*, 4> TestButtons = {"RB_0", "RB_2", "RB_3", "RB_4"};

// The fixed person's file comes after every fuzzed name in the listing
// (sorted by name).
constexpr const char* FixedName = "0099w0ebp.itm";
constexpr const char* FixedCase = "0099w0ebp.ani";
constexpr const char* FixedSurname = "Fest";
constexpr const char* FixedBirthDate = "07.08.1985";

// The fixed person's file: a KV-S test and every other kind of line.
std::string FixedPersonItm()
{
    std::string text = "\xF5" "1\xF5" "0099w0ebp.itm\xF5" "Fest, Frieda\xF5" "07.08.1985\xF5" "09.10.2022\xF5\r\n"
                       "Alter: 37;2\r\n";
    for (int s = 1; s <= 6; ++s) {
        text += "$" + std::to_string(s) + " ";
        for (int d = 1; d <= 17; ++d)
            for (int i = 1; i <= 4; ++i) text += (i == 1 ? "\xF5" : " ") + std::to_string((s + d + i) % 4);
        text += "\xF5\r\n";
    }
    text += "Pers\x94nliche Angaben:\r\n$$1 2\r\n$$2 3\r\n$$5 13\r\n$$13 4\r\n$$17 3\r\n$$21 1\r\n$$24 450\r\n"
            "$$26 5\r\n$$27 4\r\n\r\nZusatzkriterien:\r\nZ1 31\r\nZ2 26\r\nZ3 2\r\n$$$$1 30 \r\n$$$3 12 \r\n"
            "F2 ja\r\nL1 7 \r\nFKK3 44 \r\nIQ2 x 105\r\n";
    return text;
}
// The known client's file, a family test; the folder holds the case the
// import made of it.
constexpr std::string_view KnownClientItm = "\xF5" "1\xF5" "0001m0ebp.itm\xF5" "Alt, Otto\xF5" "01.01.1960\xF5"
                                            "01.06.2020\xF5\r\nAlter: 60;5\r\n"
                                            "$1 \xF5" "1 2 3 0 1 2\xF5" "0 0 1 1 2 2\xF5" "3 3 2 2 1 1\xF5"
                                            "0 1 0 1 0 1\xF5\r\n$$21 2\r\n$$5 2\r\nZ1 3\r\nZ22 5\r\n";
constexpr const char* KnownClientCase = "0001m0ebp.ani";

std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What the import made of the fixed person: its case file (its personal
// fields decoded: the scrambler draws their offsets anew on every write)
// and log line.
struct TFixedResult {
    std::string CaseFile, LogLine;
    bool operator==(const TFixedResult&) const = default;
};

// The start folder of this process alone, its case folder emptied before
// every run; removed when the process ends.
class TImportFolder {
public:
    // The start and case folders and the log's date.  The places are the
    // defaults of the options ("p" ambulant, "s" stationary): the start
    // folder holds no options file.
    void UseFolder() const
    {
        StartFolder = root.Path();
        CurrentFolder = root.Path() / "Aktuell";
        ArchiveModeFlag = false;
        TodayText = "15.05.2024";
    }

    // The folder holding just these files, imported with the button checked.
    void Import(const std::vector<std::pair<std::string, std::string>>& files, const char* button) const
    {
        UseFolder();
        fs::remove_all(CurrentFolder);
        fs::create_directory(CurrentFolder);
        for (const auto& [name, bytes] : files) WriteFile(CurrentFolder / name, bytes);
        // The run clears the open case itself; the catalogue is set up once
        // (the readers set it up again when they need it).
        PrepareImportDialog();
        ImportModel().Controls.SetChecked(button, true);
        RunDorakImport();
    }

    // The fixed person's case and the last line of the log, which is its
    // line: its file comes last in the listing.
    static TFixedResult Fixed()
    {
        TFixedResult r{casegen::WithPersonalFieldsDecoded(ReadFile(CurrentFolder / FixedCase)),
                       ReadFile(CurrentFolder / ImportLogName)};
        if (r.LogLine.ends_with("\r\n")) r.LogLine.resize(r.LogLine.size() - 2);
        r.LogLine.erase(0, r.LogLine.rfind("\r\n") + 2);   // the head lines stand before it
        return r;
    }

private:
    fuzztest::TProcessFolder root{"zv-fuzz-import"};
};

// The folders of the caller, back when the input is done.
class TFoldersKept {
public:
    TFoldersKept() : start(StartFolder), current(CurrentFolder) {}
    ~TFoldersKept()
    {
        StartFolder = start;
        CurrentFolder = current;
    }
    TFoldersKept(const TFoldersKept&) = delete;
    TFoldersKept& operator=(const TFoldersKept&) = delete;

private:
    fs::path start, current;
};

// Made once: the known client's case and, for every test button, what the
// fixed person's import gives without a fuzzed file beside it.
struct TSetting {
    TSetting()
    {
        Folder.UseFolder();   // no options file there
        InstallScoringEngine();
        InitCatalogue();
        ClearAllCaseData();
        Folder.Import({{"0001m0ebp.itm", std::string(KnownClientItm)}}, "RB_0");
        KnownCase = ReadFile(CurrentFolder / KnownClientCase);
        for (const char* button : TestButtons) {
            Folder.Import({{KnownClientCase, KnownCase}, {FixedName, Fixed}}, button);
            Alone[button] = TImportFolder::Fixed();
        }
    }

    TImportFolder Folder;
    std::string KnownCase;
    std::string Fixed = FixedPersonItm();
    std::map<std::string, TFixedResult> Alone;   // by button
};

const TSetting& Setting()
{
    static const TSetting setting;
    return setting;
}

} // namespace

bool ExerciseDorakImport(const std::uint8_t* data, std::size_t size)
{
    const TFoldersKept kept;
    const TSetting& s = Setting();
    const std::uint8_t choice = size > 0 ? data[0] : 0;
    const std::string name = FuzzedNames[choice & 7u];
    const char* const button = TestButtons[(choice >> 3) & 3u];
    const std::string_view input =
        size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string_view();
    const std::size_t split = input.find('\0');

    std::vector<std::pair<std::string, std::string>> files = {
        {KnownClientCase, s.KnownCase}, {name, std::string(input.substr(0, split))}, {FixedName, s.Fixed}};
    if (split != std::string_view::npos)
        files.emplace_back(LowerAscii(name.substr(0, 4)) + "pers.dat", std::string(input.substr(split + 1)));
    s.Folder.Import(files, button);

    const TItmHeader header = ReadItmHeader(SplitItmLines(input.substr(0, split)));
    if (header.Surname == FixedSurname && header.BirthDate == FixedBirthDate) return true;
    return TImportFolder::Fixed() == s.Alone.at(button);
}
