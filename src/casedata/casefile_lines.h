// A case file held as lines, with the key search of the readers.
//
// The key search starts at the line after the previous hit, runs to the end
// and then once through the whole file from the top, so lines may stand in
// any order.  Keys that end in a colon (optionally followed by one blank),
// which are all keys of the case file, are looked up through an index of the
// lines' leading "word:" part; the result is the same as a scan line by line,
// so a file of any size is read in one pass even when many keys are absent.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CaseTextFile {
public:
    CaseTextFile() = default;
    CaseTextFile(const CaseTextFile&) = delete;   // the index points into the lines
    CaseTextFile& operator=(const CaseTextFile&) = delete;

    // Reads the whole file; false when it cannot be read.
    bool Open(const std::filesystem::path& path);
    // Takes the text itself (for tests and the fuzz target).
    void OpenText(std::string text);

    std::size_t LineCount() const { return lines.size(); }
    const std::string& Line(std::size_t index) const;
    std::size_t Position() const { return position; }
    void Rewind() { position = 0; }

    // The first line from the read position on, then from the top, that
    // begins with the key; the empty text without one.  The read position
    // moves after the line found, or to the end.
    const std::string& FindLineWithPrefix(std::string_view key);
    // The same, comparing the key with the line's text from the 1-based
    // character position `column` on (characters counted in UTF-8).
    const std::string& FindLineWithPrefixAt(std::string_view key, std::size_t column);
    // The first line of the whole file that begins with the key, leaving the
    // read position alone (the header reader's search).
    const std::string& FindFromTop(std::string_view key) const;

private:
    std::vector<std::string> lines;
    std::size_t position = 0;
    std::unordered_map<std::string_view, std::vector<std::size_t>> byHead;   // "word:" -> line indexes
    std::string text;

    void Split();
    const std::vector<std::size_t>* Candidates(std::string_view key) const;
};

// The value of a keyed line found with a key ending in ":": the rest of the
// line after the colon and one more character; empty when there is none.
std::string ValueAfterKey(const std::string& line, std::string_view key);
