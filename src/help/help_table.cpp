/*
 * Computes help displays without any window: paragraphs in UTF-8 plus ranges counted in
 * characters. The public functions fetch a text from HelpTable or take the caller's, feed it to a
 * Memo and return the Memo's display. Paragraphs have to be added before they are formatted,
 * because the Memo searches only the text it holds so far.
 */
#include "help/help_table.h"

namespace {

std::string NormalisedLineBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // CR LF and a lone CR both become one LF, so a break takes up one position in the ranges.
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

class Memo {
public:
    THelpDisplay display;

    void AddParagraph(const std::string& text)
    {
        // Tests the paragraph list and not text32, so an empty first paragraph still gets its
        // separator and text32 stays equal to display.Text().
        if (!display.Paragraphs.empty()) text32 += U'\n';
        const std::string normalised = NormalisedLineBreaks(text);
        display.Paragraphs.push_back(normalised);
        text32 += ToUtf32(normalised);
    }

    void Format(std::size_t start, std::size_t length, int size, int color, bool bold)
    {
        display.Ranges.push_back({static_cast<int>(start), static_cast<int>(length), size, color, bold});
    }

    void FormatTitle(const std::string& title)
    {
        // The range starts at 0, so the title must be the first paragraph.
        const std::size_t length = ToUtf32(NormalisedLineBreaks(title)).size();
        if (length > 0) Format(0, length, 14, HelpColorMaroon, false);
    }

    void FormatHeading(const std::string& entry)
    {
        const std::u32string text = ToUtf32(NormalisedLineBreaks(entry));
        const std::size_t blanks = text.find(U"   ");
        if (blanks == std::u32string::npos) return;
        // The heading is searched with one of its blanks: "Navigation   " gives the 11 characters
        // "Navigation ". The first occurrence wins, even one in an earlier paragraph.
        const std::u32string heading = text.substr(0, blanks + 1);
        const std::size_t at = text32.find(heading);
        if (at == std::u32string::npos) return;
        Format(at, heading.size(), 10, HelpColorMaroon, true);
    }

    void Highlight(const std::string& word, int color, bool bold)
    {
        const std::u32string w = ToUtf32(word);
        if (w.empty()) return;
        std::size_t i = text32.find(w);
        if (i == std::u32string::npos) return;
        while (i < text32.size()) {
            if (text32.compare(i, w.size(), w) == 0) {
                Format(i, w.size(), 10, color, bold);
                // Skips one character beyond the match, so a word that follows directly is passed
                // over: in "Tipp:Tipp:" the match at 0 continues at 6, past the second one at 5.
                i += w.size() + 1;
            } else {
                ++i;
            }
        }
    }

    void HighlightTipsAndWarnings()
    {
        Highlight("Tipp:", HelpColorOlive, true);
        Highlight("Achtung:", HelpColorRed, true);
    }

private:
    std::u32string text32;
};

void FormatEntry(Memo& memo, std::int32_t entry, const std::string& text)
{
    if (entry == 0) memo.FormatTitle(text);
    else memo.FormatHeading(text);
}

bool ValidTopic(std::int32_t topic) { return topic >= 0 && topic <= 16; }

} // namespace

std::u32string ToUtf32(const std::string& utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        char32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = i + length <= utf8.size();
        for (std::size_t k = 1; ok && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (next & 0x3F);
        }
        // A cut-off or malformed sequence yields one replacement character and consumes one byte,
        // so decoding resumes at the next byte.
        if (!ok) {
            cp = U'\uFFFD';
            length = 1;
        }
        out += cp;
        i += length;
    }
    return out;
}

std::u32string THelpDisplay::Text() const
{
    std::u32string text;
    for (std::size_t i = 0; i < Paragraphs.size(); ++i) {
        if (i > 0) text += U'\n';
        text += ToUtf32(Paragraphs[i]);
    }
    return text;
}

THelpDisplay HelpTopicDisplay(std::int32_t topic)
{
    Memo memo;
    if (!ValidTopic(topic)) return memo.display;
    for (std::int32_t e = 0; e <= 11; ++e) {
        const std::string& text = HelpTable[topic][e];
        if (!text.empty()) memo.AddParagraph(text);
        FormatEntry(memo, e, text);
        // Added for empty entries too, so a topic has 12 of these separators.
        memo.AddParagraph("");
    }
    // Runs after the loop so that the words are found in the whole topic.
    memo.HighlightTipsAndWarnings();
    return memo.display;
}

THelpDisplay HelpEntryDisplay(std::int32_t topic, std::int32_t entry)
{
    Memo memo;
    if (!ValidTopic(topic) || entry < 0 || entry > 11) return memo.display;
    const std::string& text = HelpTable[topic][entry];
    if (!text.empty()) memo.AddParagraph(text);
    FormatEntry(memo, entry, text);
    memo.HighlightTipsAndWarnings();
    return memo.display;
}

THelpDisplay TextWithNoMarksDisplay(const std::string& text)
{
    Memo memo;
    if (!text.empty()) memo.AddParagraph(text);
    memo.Highlight(" nein", HelpColorBlack, false);
    memo.Highlight(" ja", HelpColorRed, true);
    return memo.display;
}

THelpDisplay TextWithDeficitResourceMarksDisplay(const std::string& text)
{
    Memo memo;
    if (!text.empty()) memo.AddParagraph(text);
    memo.Highlight("= Defizit", HelpColorBlack, false);
    memo.Highlight("= Ressource", HelpColorOlive, true);
    return memo.display;
}
