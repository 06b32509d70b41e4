/*
 * Converts text between UTF-8 and single-byte pages by way of Unicode code points. Both pages
 * share ASCII below 0x80, so the tables hold just the upper 128 bytes, indexed by byte minus 0x80.
 * Encoding decodes one UTF-8 sequence at a time and searches the table for its code point;
 * decoding indexes the table directly and appends the result as UTF-8. The tables are constants,
 * so calls share no changing state.
 */
#include "platform/codepage.h"

#include <array>
#include <cstdint>

namespace zv {
namespace {

// Code points of the bytes 0x80..0xFF; 0 marks a byte the page leaves undefined.
constexpr std::array<char16_t, 128> kDos850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // F8
};

constexpr std::array<char16_t, 128> MakeWindows1252()
{
    std::array<char16_t, 128> t{};
    // Windows-1252 departs from Latin-1 in 0x80..0x9F alone, so these 32 entries are spelled out
    // and the rest is computed.
    constexpr char16_t low[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
    };
    for (int i = 0; i < 32; ++i) t[i] = low[i];
    // From 0xA0 on, byte and code point are equal: i = 32 gives 0x80 + 32 = 0xA0.
    for (int i = 32; i < 128; ++i) t[i] = static_cast<char16_t>(0x80 + i);  // Latin-1 range
    return t;
}
constexpr std::array<char16_t, 128> kWindows1252 = MakeWindows1252();

const std::array<char16_t, 128>& TableOf(CodePage page)
{
    return page == CodePage::Dos850 ? kDos850 : kWindows1252;
}

} // namespace

// The lead byte gives the sequence length and the top bits; each continuation byte then adds six
// more. Needs pos < s.size(), since the lead is read unchecked. C3 84 starts with cp = 3 and ends
// as (3 << 6) | 4 = 0xC4, "Ä".
long DecodeUtf8(std::string_view s, std::size_t& pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    long cp = 0;
    if (lead < 0x80) { ++pos; return lead; }
    // C0 and C1 are left out because they could begin nothing but overlong two-byte forms; leads
    // above F4 would exceed Unicode.
    if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; cp = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; cp = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; cp = lead & 0x07; }
    else { ++pos; return -1; }
    // pos + extra is the index of the last byte needed. For "a" followed by a lone C3, pos = 1 and
    // extra = 1 reach index 2 in a text of size 2, so the sequence is cut.
    if (pos + extra >= s.size()) { ++pos; return -1; }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(pos + k);
        if ((c & 0xC0) != 0x80) { ++pos; return -1; }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Reject overlong forms, surrogates and values beyond Unicode.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        // Just the lead is skipped, even though the continuation bytes were well formed. They are
        // then decoded on their own and fail too, so an overlong E0 80 80 ends as three question
        // marks.
        ++pos;
        return -1;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Does not check cp: surrogates and values above 0x10FFFF would be encoded as they come. The table
// values passed from this file need three bytes at most; 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8ToCodePage(std::string_view utf8, CodePage page)
{
    const auto& table = TableOf(page);
    std::string out;
    // Enough for the whole result: each pass consumes at least one input byte and writes exactly
    // one.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const long cp = DecodeUtf8(utf8, pos);
        if (cp >= 0 && cp < 0x80) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // Malformed input arrives here as -1 and keeps the question mark; code point 0 has already
        // gone out as ASCII.
        if (cp > 0) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                if (table[i] != 0 && table[i] == cp) {
                    mapped = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        out += mapped;
    }
    return out;
}

std::string CodePageToUtf8(std::string_view bytes, CodePage page)
{
    const auto& table = TableOf(page);
    std::string out;
    // An estimate, not a limit: a text with many upper bytes grows past it, as each of them takes
    // two or three bytes in UTF-8.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        // char may be signed; without the cast an upper byte could be negative, pass the ASCII
        // test and be copied out as broken UTF-8.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (const char16_t cp = table[b - 0x80]; cp != 0) {
            AppendUtf8(out, cp);
        } else {
            out += '?';
        }
    }
    return out;
}

} // namespace zv
