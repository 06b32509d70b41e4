#include "casedata/casefile/scrambler.h"

#include <cstdint>
#include <cstring>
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

std::string DecodeScrambleDigits(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        if (c == '\0') continue;
        if (const char* at = std::strchr(ScrambleDigitAlphabet, c))
            c = static_cast<char>('0' + (at - ScrambleDigitAlphabet));
    }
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

std::string UnscramblePersonalText(const std::string& text)
{
    if (text.size() <= 3) return {};
    const std::int64_t r = static_cast<unsigned char>(text[1]) - ScrambleOffsetBase;
    const std::string digits = DecodeScrambleDigits(text.substr(3));
    std::string out;
    std::int64_t k = 1;
    std::size_t from = 0;
    for (std::size_t dot = digits.find('.'); dot != std::string::npos; dot = digits.find('.', from)) {
        const std::int64_t n = ParseIntOrMissing(std::string_view(digits).substr(from, dot - from));
        const std::int64_t byte = ((n - k * ScramblePositionStep - r) % 256 + 256) % 256;
        out += static_cast<char>(static_cast<unsigned char>(byte));
        ++k;
        from = dot + 1;
    }
    return out;
}
