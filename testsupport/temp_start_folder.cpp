/*
 * Gives a test a folder of its own on disk and the means to fill it, read it back and compare
 * texts. Files are written and read in binary, so line ends stay as they are until LinesOf strips
 * them for DifferingLines.
 */
#include "zvtest/temp_start_folder.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zvtest {

namespace fs = std::filesystem;

TempStartFolder::TempStartFolder(bool withEssential, bool withAktuell)
{
    static std::atomic<int> counter{0};
    const fs::path base = fs::temp_directory_path();
    for (;;) {
        root = base / ("zv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // create_directory returns false when the folder exists already, so one left by an earlier
        // process with the same id is passed over and the next counter value tried.
        if (fs::create_directory(root, ec)) break;
    }
    if (withEssential) fs::create_directory(root / "Essential");
    if (withAktuell) fs::create_directory(root / "Aktuell");
}

TempStartFolder::~TempStartFolder()
{
    std::error_code ec;
    // A test may have made the folder read-only, which would stop the removal of its entries. The
    // error codes keep both calls from throwing file system errors out of the destructor.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
}

void TempStartFolder::WriteFile(const std::string& relative, const std::string& bytes) const
{
    const fs::path file = root / relative;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempStartFolder::ReadFile(const std::string& relative) const { return ReadWholeFile(root / relative); }

std::string ReadWholeFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        // A last line without an end still counts, while a final line end adds no empty line:
        // "a\r\nb" and "a\r\nb\r\n" both give "a" and "b".
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

std::vector<std::string> DifferingLines(const std::string& a, const std::string& b)
{
    const std::vector<std::string> x = LinesOf(a), y = LinesOf(b);
    std::vector<std::string> differing;
    // Lines are compared by position, so one inserted line can make all later ones differ. For
    // "a\nb" against "a" the result is the single entry 2: "b" / "(keine Zeile)".
    for (std::size_t n = 0; n < std::max(x.size(), y.size()); ++n) {
        const std::string left = n < x.size() ? x[n] : "(keine Zeile)";
        const std::string right = n < y.size() ? y[n] : "(keine Zeile)";
        if (left != right) differing.push_back(std::to_string(n + 1) + ": \"" + left + "\" / \"" + right + "\"");
    }
    return differing;
}

fs::path FileWhoseReadFails()
{
    const fs::path memory = "/proc/self/mem";
    std::error_code ec;
    return fs::is_regular_file(memory, ec) ? memory : fs::path();
}

fs::path SourceDir()
{
    // The environment variable goes before the path fixed at compile time.
    if (const char* dir = std::getenv("ZV_SOURCE_DIR")) return dir;
    return fs::path(ZV_SOURCE_DIR_FALLBACK);
}

} // namespace zvtest
