// The cells of the catalogue that have a wording for a general clientele
// (used with the criminality option off).
#pragma once

#include <cstdint>
#include <span>

namespace zv::catalogue {

enum class WordingField : std::int8_t { Question, Label, Option, FollowUp, Hint, ExtraLabel };

struct GeneralWording {
    const char* Key;          // item key
    WordingField Field;
    std::int32_t Index;       // option 0..9 or extra field 1..8
    const char* Text;
};

std::span<const GeneralWording> GeneralWordingCells();

} // namespace zv::catalogue
