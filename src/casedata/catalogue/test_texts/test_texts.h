// The German texts of the tests as constant data: one source file per test
// or per pair of self- and other-rating tests.  The catalogue initialiser
// copies them into the test catalogue.
#pragma once

#include <array>
#include <span>

namespace zv::testtexts {

struct SituationText {
    const char* letter;   // a single blank for tests without letters
    const char* label;
    const char* text;
};

struct ScaleText {
    const char* code;
    const char* pole;       // resource pole
    const char* shortName;  // deficit pole
    const char* name;
};

// The items of one scale in order; kinds holds one letter per item,
// 'R' for a resource item and 'D' for a deficit item.
struct ScaleItems {
    const char* kinds;
    std::array<const char*, 8> items;
};

struct TestTexts {
    std::span<const SituationText> situations;
    std::span<const ScaleText> scales;   // empty: the scale texts of another test are shared
    std::span<const ScaleItems> items;   // per scale; empty: the items are shared as well
};

extern const TestTexts ConflictSituations;         // 1 KV-S
extern const TestTexts ContactWithChildren;        // 2 KV-Kind
extern const TestTexts OffenceRetrospective;       // 3 KV-TAT
extern const TestTexts SexualBehaviourSelf;        // 4 KV-SAS (S)
extern const TestTexts FamilyConflicts;            // 5 KV-FAM
extern const TestTexts FamilyRelationsSelf;        // 6 EFA (S)
extern const TestTexts PsychicStabilitySelf;       // 7 PSY (S)
extern const TestTexts SenseOfCoherence;           // 8 SOC
extern const TestTexts AddictiveBehaviour;         // 9 SUCHT
extern const TestTexts StereotypesAndMyths;        // 10 SEM
extern const TestTexts AngerProcessing;            // 11 STAXI
extern const TestTexts SexualBehaviourOther;       // 12 KV-SAS (F)
extern const TestTexts FamilyRelationsOther;       // 13 EFA (F)
extern const TestTexts PsychicStabilityOther;      // 14 PSY (F)
extern const TestTexts PersonalityDomains;         // 15 PID5BF+M

} // namespace zv::testtexts
