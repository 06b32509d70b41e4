// The form in which the item definitions of the anamnesis are written: one
// table of ItemDef rows per topic (topic_*.cpp), turned into the catalogue
// tables by the builder (catalogue_build.cpp).
//
// Small text notations keep the rows readable:
//   range    bounds of a number "min..max"; "*" is unbounded; "age" is the
//            client's current age in whole years and "year" the current
//            year, each with an optional "+n" or "-n" ("0..age-14",
//            "year-age+14..year").
//   extras   extra fields separated by "|": the caption, then optionally
//            "~" and a range and "#" and a preset text
//            ("Haustier: |mein Alter (Beginn): ~0..18|Bedeutung für mich: ").
//   derived  labels of derived sub-variables, "component:label" separated
//            by "|".
//   keys     scoring keys, per component "c:" (component 0 without prefix),
//            areas D1 (first deficit), R (resource), N (neutral band), D2
//            (second deficit), each with <, = or > and the cut-off; groups
//            separated by ";" ("D1=0 R>3 D2>49; 1:D1=0 R>2").
//
// Scoring keys follow one rule per response type unless a row gives them:
//   single choice and choice x number: the cut-off is the middle c of the
//     offered option numbers; pol +1 (higher options are better):
//     D1 < c, R > c; pol -1 (higher options are worse): D1 > c, R < c;
//   multiple choice: the same with the middle of the value range of the
//     scaling (count 0..n, rank sum 0..n(n-1)/2, maximum and mean over the
//     offered options);
//   numbers: only the keys the row gives (their meaning has no fixed scale);
//   open items: no keys.
// pol 0 (the default) leaves an item without keys.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "casedata/catalogue/item_types.h"

namespace zv::catalogue {

enum ItemKind : std::int8_t { GE = 1, GM = 2, DN = 3, OF = 4, GExDN = 5 };

using Options = std::array<const char*, 10>;

struct ItemDef {
    std::int32_t item = 0;
    ItemKind type = GE;
    const char* label = "";
    const char* question = "";
    const char* hint = "";
    Options options{};
    const char* followUp = "";
    std::int32_t extraCount = 1;
    const char* extras = "";
    const char* range = "";
    std::int32_t gmScaling = 0;
    std::int32_t pol = 0;
    const char* keys = "";
    const char* derived = "";
    const char* captions = "";   // the two alternative captions, "first|second"
};

struct TopicDef {
    std::int32_t topic;
    std::span<const ItemDef> items;
};

// Common answer scales.
inline constexpr Options kNeverAlways{"nie", "manchmal", "oft", "(fast) immer"};
inline constexpr Options kNotAtAllFully{"überhaupt nicht", "etwas", "überwiegend", "voll und ganz"};
inline constexpr Options kSatisfied{"überhaupt nicht", "etwas", "überwiegend", "sehr zufrieden"};
inline constexpr Options kNoYes{"nein", "ja"};
inline constexpr Options kContactFrequency{"überhaupt nicht", "im Jahr", "im Monat", "in der Woche", "täglich"};
inline constexpr Options kSupport{"überhaupt nicht", "etwas", "überwiegend", "voll und ganz"};
inline constexpr Options kNeedOfAction{"nichts, sehe hier keinen Handlungsbedarf",
                                       "etwas, läßt sich noch einiges verbessern",
                                       "erheblich, da ist noch viel zu erledigen",
                                       "grundlegend, ist komplett unbefriedigend"};
inline constexpr Options kCopes{"überhaupt nicht", "mit Mühe", "überwiegend gut", "sehr gut"};

// The item tables of the topics, one per source file.
std::span<const ItemDef> TopicItemsH();
std::span<const ItemDef> TopicItemsF();
std::span<const ItemDef> TopicItemsB();
std::span<const ItemDef> TopicItemsZ();
std::span<const ItemDef> TopicItemsS();
std::span<const ItemDef> TopicItemsG();
std::span<const ItemDef> TopicItemsY();
std::span<const ItemDef> TopicItemsKA();
std::span<const ItemDef> TopicItemsKV();
std::span<const ItemDef> TopicItemsKL();
std::span<const ItemDef> TopicItemsKH();
std::span<const ItemDef> TopicItemsKE();
std::span<const ItemDef> TopicItemsM();
std::span<const ItemDef> TopicItemsP();
std::span<const ItemDef> TopicItemsI();
std::span<const ItemDef> TopicItemsE();
std::span<const ItemDef> TopicItemsR();
std::span<const ItemDef> TopicItemsA();
std::span<const ItemDef> TopicItemsW();
std::span<const ItemDef> TopicItemsVS();
std::span<const ItemDef> TopicItemsVF();
std::span<const ItemDef> TopicItemsMSI();
std::span<const ItemDef> TopicItemsU();
std::span<const ItemDef> TopicItemsT();
std::span<const ItemDef> TopicItemsN();
std::span<const ItemDef> TopicItemsL();
std::span<const ItemDef> TopicItemsX();
std::span<const ItemDef> TopicItemsFC();
std::span<const ItemDef> TopicItemsFS();

} // namespace zv::catalogue
