// A case file held as lines, with the key search of the readers.
//
// The key search starts at the line after the previous hit, runs to the end
// and then once through the whole file from the top, so lines may stand in
// any order.  Keys that end in a colon (optionally followed by one blank),
// which are all keys of the case file, are looked up through an index of the
// lines' leading "word:" part; the result is the same as a scan line by line,
// so a file of any size is read in one pass even when many keys are absent.
// The first keys sought in a file that is neither split nor indexed (a
// reader of one item) are found in its text, which costs less than the
// index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CaseTextFile {
public:
    // The buffers of a closed file are kept for the next one of the same
    // thread, so reading file after file allocates nothing new.
    CaseTextFile();
    ~CaseTextFile();
    CaseTextFile(const CaseTextFile&) = delete;   // the index points into the lines
    CaseTextFile& operator=(const CaseTextFile&) = delete;

    // Reads the whole file; false when it cannot be read.
    bool Open(const std::filesystem::path& path);
    // Takes the text itself (for tests and the fuzz target).
    void OpenText(std::string text);

    // The bytes of the file as read.
    std::string_view Text() const { return {text.data(), length}; }

    std::size_t LineCount() const
    {
        SplitAll();
        return lines.size();
    }
    std::string_view Line(std::size_t index) const
    {
        if (index >= lines.size()) SplitUpTo(index + 1);
        return index < lines.size() ? lines[index] : std::string_view();
    }
    std::size_t Position() const
    {
        ResolvePosition();
        return position;
    }
    void Rewind()
    {
        position = afterLastHit = 0;
        positionInText = false;
    }

    // The first line from the read position on, then from the top, that
    // begins with the key; the empty text without one.  The read position
    // moves after the line found, or to the end.  The line stays valid while
    // the file is open.
    std::string_view FindLineWithPrefix(std::string_view key);
    // The searches of FindLineWithPrefix for each key in turn: found[k] is
    // the line the k-th search finds, and the read position is left where
    // the last one leaves it.  A reader of the keys of one item asks for them
    // at once, which looks at the item's collected lines once for all keys.
    void FindLinesWithPrefixes(std::span<const std::string_view> keys, std::span<std::string_view> found);
    // The same, comparing the key with the line's text from the 1-based
    // character position `column` on (characters counted in UTF-8).
    std::string_view FindLineWithPrefixAt(std::string_view key, std::size_t column);
    // The first line of the whole file that begins with the key, leaving the
    // read position alone (the header reader's search).
    std::string_view FindFromTop(std::string_view key) const;
    // The same for many keys in one pass over the file: found[k] is the
    // first line that begins with keys[k], empty where none does.
    void FindFromTop(std::span<const std::string_view> keys, std::span<std::string_view> found) const;
    // Moves the read position as a search that found this line does, and
    // returns the line (a reader that knows where its key stands).
    std::string_view TakeLine(std::size_t index)
    {
        positionInText = false;
        SplitAll();
        if (index >= lines.size()) {
            MoveToEnd();
            return {};
        }
        position = afterLastHit = index + 1;
        return lines[index];
    }
    // Moves the read position as a search that found nothing does.
    void MoveToEnd()
    {
        ResolvePosition();
        SplitAll();
        position = lines.size();
    }
    // Sets up the key index (its groups are indexed as searches need them);
    // the first keyed search does it anyway.  A reader that searches many
    // keys calls it before its header keys, so that a missing header key is
    // looked up instead of scanned for.
    void PrepareKeyIndex() const;
    // For a reader that searches the keys of many items in a file not yet
    // indexed: the lines of each key's item (the part of the key up to its
    // first underscore) are collected in one scan of the text, without
    // splitting the file into lines, and the keys of those items are then
    // found among them.  The lines found are those of a search through the
    // lines.  Does nothing on a file that is indexed.
    void CollectItemLines(std::span<const std::string_view> keys);

private:
    std::string text;                      // the bytes of the file, then unused room
    std::size_t length = 0;                // the bytes of the file
    // The lines into text, split as far as a reader needed them (the header
    // reader needs only the first few): `splitTo` is where the next line
    // begins.
    mutable std::vector<std::string_view> lines;
    mutable std::size_t splitTo = 0;
    mutable std::size_t position = 0;
    mutable std::size_t afterLastHit = 0;  // the line after the previous hit

    // A reader that looks for a few keys of a file (one item) finds them in
    // the text itself, without splitting the file into lines or indexing
    // them: while the searches of the text have scanned less than twice the
    // file, the read position (and the line after the previous hit) are
    // kept as places in the text, turned into line numbers when a caller
    // needs them.  The lines found and the read position are those of the
    // search through the lines.
    mutable bool positionInText = false;
    mutable std::size_t positionAt = 0;        // the line at the read position begins here
    mutable std::size_t afterLastHitAt = 0;
    std::size_t scannedInText = 0;             // bytes the scans of the text have looked at
    // The parts whose lines were collected, each with where its lines begin
    // (ascending).
    struct TextPart {
        std::string Part;
        std::vector<std::size_t> Lines;
    };
    // The parts of this file are the first `textPartCount`; the entries
    // after them keep their room for the next file.
    std::vector<TextPart> textParts;
    std::size_t textPartCount = 0;
    mutable std::size_t lastTextPart = 0;   // the part the last key had
    TextPart& NewTextPart(std::string_view part);
    // The collected part of the key, or nullptr.
    const TextPart* CollectedPartOf(std::string_view key) const;
    // Collects the lines that begin with the part, in one scan of the text.
    const TextPart& CollectLinesOf(std::string_view part);
    std::string_view FindInText(const TextPart& part, std::string_view key);
    // Keeps the read position as places in the text from now on.
    void PlacePositionInText();
    void ResolvePosition() const;
    // The line that begins at `at` (a line start, or the end of the text).
    std::size_t LineBeginningAt(std::size_t at) const;

    // Index of the lines by the hash of their leading "word:" part: an
    // open-addressing table maps a tag of the hash to the first line of that
    // head, and each line links to the next line of the same head, so the
    // lines of one head are visited in order.  Lines of another head whose
    // hash has the same tag share the chain and are sorted out by the prefix
    // test.
    //
    // The lines are indexed group by group, a group being the lines whose
    // first character is the same and whose second character is of the same
    // kind (digit, letter, other, none); a group is indexed at the first
    // keyed search that needs it.  So the appointment lines ("TERM1_5:"),
    // which their reader finds on its own, are never indexed for the items
    // of topic T ("T01_Variable:"), and a reader that only looks at the top
    // of the file (the header reader) indexes nothing.  The tag holds the
    // group, so that a chain never joins lines of two groups.
    static constexpr std::uint32_t kNoLine = 0xFFFFFFFFu;
    static constexpr std::size_t kGroups = 256 * 4;
    struct Head {
        std::uint32_t tag;                   // an unused slot has tag 0
        std::uint32_t first;
    };
    mutable std::vector<Head> table;
    mutable std::vector<std::uint32_t> nextSame;   // per indexed line, kNoLine at the end of its chain
    // Per line: the length of its head when its group is indexed, no other
    // line shares its chain and the head is shorter than 256 bytes; else 0.
    mutable std::vector<std::uint8_t> soleHeadLength;
    // One bit per hash value modulo its size: a clear bit tells at once,
    // without touching the table, that no line of an indexed group has the
    // key's head.
    mutable std::vector<std::uint64_t> present;
    // The lines of each group, from the last to the first: the first line
    // of a group, and per line the one before it in the same group.
    mutable std::vector<std::uint32_t> groupLast;
    mutable std::vector<std::uint32_t> groupSize;   // lines per group
    mutable std::vector<std::uint32_t> previousInGroup;
    mutable std::vector<std::uint64_t> groupIndexed;   // one bit per group
    mutable bool indexReady = false;                   // the buffers above are set up for this file

    // Indexes the group of the lines that begin with the head (a head of at
    // least two characters: a lone colon does not tell the group, and the
    // lines it begins are not indexed).
    void IndexGroupOf(std::string_view head) const;
    bool GroupIndexed(std::string_view head) const;
    struct Storage;
    static Storage& SpareStorage();
    void SwapBuffers(Storage& other);
    // Takes a new text: no line is split yet.
    void Reset();
    void SplitUpTo(std::size_t lineCount) const;
    void SplitAll() const
    {
        if (splitTo < length) SplitUpTo(static_cast<std::size_t>(-1));
    }
    // The first line of the part not split yet that begins with the key.
    std::string_view FindInUnsplitPart(std::string_view key) const;
    // The first line of a head whose group is indexed, or kNoLine.
    std::uint32_t FirstOfHead(std::string_view head) const;
    // False when no line has a head of this hash.
    bool HeadMayBePresent(std::uint64_t hash) const;
    // The line is the only one with its head, and the key is exactly that
    // head (optionally followed by one blank) and begins the line.
    bool IsSoleLineOfKey(std::size_t line, std::string_view key) const;
};

// The value of a keyed line found with a key ending in ":": the rest of the
// line after the colon and one more character; empty when there is none.
std::string ValueAfterKey(std::string_view line, std::string_view key);
// The same value as a view into the line, for a key of that length.
inline std::string_view ValueViewAfterKey(std::string_view line, std::size_t keyLength)
{
    return line.size() > keyLength + 1 ? line.substr(keyLength + 1) : std::string_view();
}
