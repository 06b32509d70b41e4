// The German variants of the test texts for other clients than a man with a
// female partner, as data.  The catalogue holds the base wording.
#pragma once

#include <array>
#include <span>

namespace zv::testvariants {

// A slot test.scale.item and its wording for a man with a male partner, for
// a woman (or a client addressed as one), and for a woman with a female
// partner; nullptr keeps what the earlier steps left, CatalogueWording puts
// the base wording back.
struct SlotVariant {
    int test, scale, item;
    const char* maleWithMalePartner;
    const char* letterW;
    const char* femaleWithFemalePartner;
};
// The empty text stands for the base wording.
inline constexpr const char* CatalogueWording = "";

std::span<const SlotVariant> PartnerSlots();

// The other-rating tests for a female client: per scale the items in order.
using FeminineScale = std::array<const char*, 6>;
std::span<const FeminineScale> SexualBehaviourOtherFeminine();   // test 12, 10 scales of 6
std::span<const FeminineScale> PsychicStabilityOtherFeminine();  // test 14, 7 scales of 2
inline constexpr const char* FamilyRelationsOtherSituationFeminine = "Sie";
inline constexpr const char* PsychicStabilityOtherSituationFeminine =
    "Wie häufig trifft folgende Beschreibung auf die Klientin zu?";

} // namespace zv::testvariants
