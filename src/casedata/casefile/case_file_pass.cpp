#include "casedata/casefile/case_file_pass.h"

#include <array>
#include <set>
#include <vector>

#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casedata/model/types.h"

namespace fs = std::filesystem;

namespace {

// The files a pass keeps: enough for a file and the first and the latest
// interview of its case.
constexpr int kKeptFiles = 4;

struct KeptFile {
    std::string path;             // as resolved; empty: nothing kept
    CaseTextFile text;
    bool lent = false;
    std::uint64_t lastUse = 0;
};

struct PassState {
    bool running = false;
    std::string folder;           // lexically normal
    // The folder of the file asked for last, as given, and whether it is
    // the pass's folder (the readers of a pass all ask for files of it).
    fs::path::string_type lastFolderAsked;
    bool lastFolderIsPass = false;
    std::array<KeptFile, kKeptFiles> kept;
    std::uint64_t uses = 0;
    bool catalogueReady = false;
    std::uint64_t catalogueChanges = 0;
    TItemBytes readItems{};
    std::vector<std::pair<std::int32_t, std::int32_t>> readList;
    std::set<std::string> failuresReported;   // the files reported as unreadable
};

// The buffers of the kept files stay for the next pass.
PassState& State()
{
    thread_local PassState state;
    return state;
}

std::string FolderKey(const fs::path& folder)
{
    return (folder.empty() ? fs::path(".") : folder).lexically_normal().string();
}

// The entry of the running pass that holds or is to hold the file; -1 when
// the file lies outside the pass's folder or every entry is lent.
int EntryFor(const fs::path& path, bool& held)
{
    PassState& s = State();
    held = false;
    if (!s.running) return -1;
    const fs::path parent = path.parent_path();
    if (parent.native() != s.lastFolderAsked) {
        s.lastFolderAsked = parent.native();
        s.lastFolderIsPass = FolderKey(parent) == s.folder;
    }
    if (!s.lastFolderIsPass) return -1;
    const std::string key = path.string();
    int free = -1;
    for (int k = 0; k < kKeptFiles; ++k) {
        KeptFile& e = s.kept[static_cast<std::size_t>(k)];
        if (e.path == key) {
            if (e.lent) return -1;   // a reader has it open: the next one reads its own
            held = true;
            return k;
        }
        if (!e.lent && (free < 0 || e.lastUse < s.kept[static_cast<std::size_t>(free)].lastUse)) free = k;
    }
    return free;
}

} // namespace

CaseFilePass::CaseFilePass() : CaseFilePass(CurrentFolder) {}

CaseFilePass::CaseFilePass(const fs::path& folder)
{
    PassState& s = State();
    if (s.running) return;
    snapshot.emplace(folder);
    s.running = true;
    s.folder = FolderKey(folder);
    s.lastFolderAsked.clear();
    s.lastFolderIsPass = FolderKey({}) == s.folder;
    for (KeptFile& e : s.kept) {
        e.path.clear();
        e.lent = false;
    }
    s.catalogueReady = false;
    s.readList.clear();
    s.failuresReported.clear();
    FillAll(s.readItems, Byte{0});
    active = true;
}

CaseFilePass::~CaseFilePass()
{
    if (!active) return;
    PassState& s = State();
    s.running = false;
    for (KeptFile& e : s.kept) e.path.clear();
}

std::vector<fs::path> CaseFilePass::Files(const std::string& mask) const { return FindCaseFiles(mask); }

void CaseFilePass::BeginFile()
{
    if (!active) return;
    PassState& s = State();
    for (const auto& [t, i] : s.readList) {
        ClearWorkingItemAndValues(t, i);
        s.readItems[t][i] = 0;
    }
    s.readList.clear();
}

bool CaseFilePassRunning() { return State().running; }

bool FirstFailureOfFileInPass(const std::string& file)
{
    PassState& s = State();
    return !s.running || s.failuresReported.insert(file).second;
}

CaseFileLease::~CaseFileLease()
{
    if (lent >= 0) State().kept[static_cast<std::size_t>(lent)].lent = false;
}

bool CaseFileLease::Open(const std::string& name)
{
    const fs::path resolved = ResolveCaseFilePath(name);
    if (resolved.empty()) {
        ReportInvalidCaseFileName(name);
        return false;
    }
    if (Read(resolved)) return true;
    ReportUnreadableFile(name);
    return false;
}

bool CaseFileLease::OpenFound(const fs::path& path) { return Read(path); }

bool CaseFileLease::Read(const fs::path& path)
{
    if (lent >= 0) {
        State().kept[static_cast<std::size_t>(lent)].lent = false;
        lent = -1;
    }
    bool held = false;
    const int entry = EntryFor(path, held);
    if (entry < 0) {
        if (!own) own.emplace();
        file = &*own;
        return own->Open(path);
    }
    PassState& s = State();
    KeptFile& e = s.kept[static_cast<std::size_t>(entry)];
    if (held) {
        e.text.Rewind();
    } else if (!e.text.Open(path)) {
        // Nothing is kept of a file that cannot be read; the next reader
        // tries again (its failure is reported once per pass).
        e.path.clear();
        file = &e.text;
        return false;
    } else {
        e.path = path.string();
    }
    e.lent = true;
    e.lastUse = ++s.uses;
    lent = entry;
    file = &e.text;
    return true;
}

void PrepareCatalogueForReading()
{
    PassState& s = State();
    if (s.running && s.catalogueReady && s.catalogueChanges == CatalogueChangeCount()) return;
    InitCatalogue();
    if (!s.running) return;
    s.catalogueReady = true;
    s.catalogueChanges = CatalogueChangeCount();
}

void NoteWorkingItemRead(std::int32_t t, std::int32_t i)
{
    PassState& s = State();
    if (!s.running || t < 1 || t > 30 || i < 1 || i > 60 || s.readItems[t][i]) return;
    s.readItems[t][i] = 1;
    s.readList.emplace_back(t, i);
}
