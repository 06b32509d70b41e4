// UTF-8 to and from the two single-byte code pages the system exchanges
// files in: the DOS code page 850 and Windows-1252.  Characters a code page
// cannot hold, bytes it leaves undefined and malformed UTF-8 become "?".
#pragma once

#include <string>
#include <string_view>

namespace zv {

enum class CodePage { Dos850, Windows1252 };

std::string Utf8ToCodePage(std::string_view utf8, CodePage page);
std::string CodePageToUtf8(std::string_view bytes, CodePage page);

inline std::string Utf8ToCp850(std::string_view s) { return Utf8ToCodePage(s, CodePage::Dos850); }
inline std::string Cp850ToUtf8(std::string_view s) { return CodePageToUtf8(s, CodePage::Dos850); }
inline std::string Utf8ToCp1252(std::string_view s) { return Utf8ToCodePage(s, CodePage::Windows1252); }
inline std::string Cp1252ToUtf8(std::string_view s) { return CodePageToUtf8(s, CodePage::Windows1252); }

// Decodes one UTF-8 sequence starting at text[pos]; advances pos.  Returns
// the code point, or -1 for a malformed sequence (pos then moves one byte).
long DecodeUtf8(std::string_view text, std::size_t& pos);
// Appends the UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t cp);

} // namespace zv
