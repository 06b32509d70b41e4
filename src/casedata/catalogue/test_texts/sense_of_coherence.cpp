// Sense of coherence (SOC): first-person sentences on coping, understanding
// and meaning.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

constexpr SituationText kSituation[] = {
    {" ", "Kohärenzsinn", "Wie sehr trifft folgende Beschreibung auf Sie zu?"},
};

// The row order decides which scale an item row belongs to: coping first, then understanding, then
// meaning.
constexpr ScaleText kScales[] = {
    {"HK", "Handhabbarkeit", "Kontrollverlust", "Handhabbarkeit vs. Kontrollverlust"},
    {"VO", "Verstehbarkeit", "Orientierungslosigkeit", "Verstehbarkeit vs. Orientierungslosigkeit"},
    {"SV", "Sinnhaftigkeit", "Sinnverlust", "Sinnhaftigkeit vs. Sinnverlust"},
};

// Each row has two D and two R, but in three different orders. A pattern copied from another row
// would keep the count and still class sentences wrongly: with "DRDR" on the first row, knowing
// what to do would count as a deficit and feeling helpless as a strength.
constexpr ScaleItems kItems[] = {
    {"RDDR", {"In einer ungewohnten Situation weiß ich, was zu tun ist.",
              "Ich fühle mich den Ereignissen hilflos ausgeliefert.", "Schwierigkeiten wachsen mir schnell über den Kopf.",
              "Ich finde Mittel und Wege, mit Belastungen fertig zu werden."}},
    {"DRDR", {"Vieles, was um mich herum geschieht, ist mir ein Rätsel.",
              "Ich kann mir erklären, warum die Dinge so kommen, wie sie kommen.",
              "Ich weiß nicht, woran ich bei anderen Menschen bin.", "Ich habe einen guten Überblick über mein Leben."}},
    {"DRRD", {"Mein Alltag erscheint mir sinnlos.", "In meinem Leben gibt es Dinge, für die sich jeder Einsatz lohnt.",
              "Ich verfolge Ziele, die mir wirklich wichtig sind.", "Mir ist gleichgültig, was aus mir wird."}},
};

} // namespace

// Three scales of four sentences make 12 items under the one question.
constinit const TestTexts SenseOfCoherence{kSituation, kScales, kItems};

} // namespace zv::testtexts
