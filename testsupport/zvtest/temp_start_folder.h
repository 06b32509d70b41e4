// A fresh start folder under the system's temporary folder, removed again
// when the object goes out of scope.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zvtest {

class TempStartFolder {
public:
    // Creates the folder with "Essential" (and "Aktuell" when withAktuell).
    explicit TempStartFolder(bool withEssential = true, bool withAktuell = true);
    ~TempStartFolder();
    TempStartFolder(const TempStartFolder&) = delete;
    TempStartFolder& operator=(const TempStartFolder&) = delete;

    const std::filesystem::path& Path() const { return root; }
    std::filesystem::path operator/(const std::string& sub) const { return root / sub; }

    // Writes a file (bytes as given) below the folder, creating folders.
    void WriteFile(const std::string& relative, const std::string& bytes) const;
    // The whole content of a file below the folder ("" when absent).
    std::string ReadFile(const std::string& relative) const;

private:
    std::filesystem::path root;
};

// The whole content of a file as bytes ("" when it cannot be read).
std::string ReadWholeFile(const std::filesystem::path& file);
// The lines of a text whose lines end in CR LF (or a lone LF), without
// their ends.
std::vector<std::string> LinesOf(const std::string& text);
// The lines (LinesOf) in which two texts differ, each as
// `n: "line of a" / "line of b"` (numbered from 1; "(keine Zeile)" past the
// end of the shorter text); empty when the texts have the same lines.
std::vector<std::string> DifferingLines(const std::string& a, const std::string& b);
// The folder of the source tree (for fixture files beside the tests).
std::filesystem::path SourceDir();
// A file that opens for reading and whose first read fails (the memory of
// this process, read from address 0: an input/output error), or the empty
// path where there is none.
std::filesystem::path FileWhoseReadFails();

} // namespace zvtest
