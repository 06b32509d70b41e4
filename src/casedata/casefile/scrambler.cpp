#include "casedata/casefile/scrambler.h"

#include <array>
#include <cstdint>
#include <random>

#include "casedata/model/helpers.h"

namespace {

std::mt19937& Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int DrawBetween(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(Generator());
}

} // namespace

std::string EncodeScrambleDigits(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= '0' && c <= '9') c = ScrambleDigitAlphabet[c - '0'];
    return out;
}

namespace {

// The letters of the digit alphabet become their digits; every other byte
// stays.
char DecodedDigit(char c)
{
    static const std::array<char, 256> decoded = [] {
        std::array<char, 256> table{};
        for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = static_cast<char>(b);
        for (int d = 9; d >= 0; --d)
            table[static_cast<unsigned char>(ScrambleDigitAlphabet[d])] = static_cast<char>('0' + d);
        return table;
    }();
    return decoded[static_cast<unsigned char>(c)];
}

} // namespace

std::string DecodeScrambleDigits(const std::string& text)
{
    std::string out = text;
    for (char& c : out) c = DecodedDigit(c);
    return out;
}

std::string ScramblePersonalText(const std::string& text)
{
    const int r = DrawBetween(ScrambleOffsetMin, ScrambleOffsetMax);
    std::string numbers;
    numbers.reserve(text.size() * 5);
    long position = 1;
    for (unsigned char byte : text) {
        numbers += std::to_string(position * ScramblePositionStep + byte + r);
        numbers += '.';
        ++position;
    }
    std::string out;
    out += ScrambleDigitAlphabet[DrawBetween(0, 9)];
    out += static_cast<char>(ScrambleOffsetBase + r);
    out += '.';
    out += EncodeScrambleDigits(numbers);
    return out;
}

namespace {

// The number written in text[from, to) in the digit alphabet, read as
// ParseIntOrMissing reads the decoded digits.
std::int64_t ScrambledNumber(const std::string& text, std::size_t from, std::size_t to)
{
    std::int64_t value = 0;
    bool digitsOnly = to > from && to - from <= 9;
    for (std::size_t i = from; i < to && digitsOnly; ++i) {
        const char c = DecodedDigit(text[i]);
        digitsOnly = c >= '0' && c <= '9';
        value = value * 10 + (c - '0');
    }
    if (digitsOnly) return value;
    std::string decoded = text.substr(from, to - from);
    for (char& c : decoded) c = DecodedDigit(c);
    return ParseIntOrMissing(decoded);
}

} // namespace

std::string UnscramblePersonalText(const std::string& text)
{
    if (text.size() <= 3) return {};
    const std::int64_t r = static_cast<unsigned char>(text[1]) - ScrambleOffsetBase;
    // The numbers after the first three characters, each ended by a point
    // (no letter of the alphabet is one); what follows the last point is no
    // number.
    std::string out;
    out.reserve(text.size() / 4);
    std::int64_t k = 1;
    std::size_t from = 3;
    for (std::size_t dot = text.find('.', from); dot != std::string::npos; dot = text.find('.', from)) {
        const std::int64_t n = ScrambledNumber(text, from, dot);
        const std::int64_t byte = ((n - k * ScramblePositionStep - r) % 256 + 256) % 256;
        out += static_cast<char>(static_cast<unsigned char>(byte));
        ++k;
        from = dot + 1;
    }
    return out;
}
