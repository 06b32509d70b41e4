#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

using zv::CodePage;

TEST(CodePage, GermanLettersRoundTripThroughBothPages)
{
    const std::string german = "ÄÖÜäöüß Straße Größe";
    for (CodePage page : {CodePage::Dos850, CodePage::Windows1252}) {
        const std::string bytes = zv::Utf8ToCodePage(german, page);
        EXPECT_EQ(bytes.size(), 20u);  // one byte per character
        EXPECT_EQ(zv::CodePageToUtf8(bytes, page), german);
    }
    EXPECT_EQ(zv::Utf8ToCp850("Ää ß"), std::string("\x8E\x84 \xE1"));
    EXPECT_EQ(zv::Utf8ToCp1252("Ää ß"), std::string("\xC4\xE4 \xDF"));
}

TEST(CodePage, UnmappableAndMalformedInputBecomesQuestionMarks)
{
    EXPECT_EQ(zv::Utf8ToCp850("Жa€"), "?a?");          // Cyrillic and the euro sign are not in 850
    EXPECT_EQ(zv::Utf8ToCp1252("Жa€"), "?a\x80");       // the euro sign is in 1252
    EXPECT_EQ(zv::Utf8ToCp850("a\xC3"), "a?");          // cut sequence
    EXPECT_EQ(zv::Utf8ToCp850("\xFF\xFE"), "??");       // not UTF-8 at all
    EXPECT_EQ(zv::Utf8ToCp850("\xC0\xAF"), "??");       // overlong form
    EXPECT_EQ(zv::Cp1252ToUtf8("\x81"), "?");           // undefined byte
}

TEST(CodePage, EveryByteOf850DecodesAndEncodesBack)
{
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(zv::Utf8ToCp850(zv::Cp850ToUtf8(one)), one) << b;
    }
}

} // namespace
