// Stereotyped attitudes and myths (SEM): general statements to agree or
// disagree with.  Item 7 of the first scale and items 4 to 6 of the third
// are worded for a man with a female partner; the test presentation adapts
// them to the client.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The letter is one blank, not an empty string, as SituationText demands for a test without
// letters. There is a single row because the statements are rated only once.
constexpr SituationText kSituation[] = {
    {" ", "Stereotypen und Mythen", "Wie zutreffend ist folgende Aussage:"},
};

// Row n belongs to row n of kItems, by position only: "AlKri" to the statements on law and theft,
// "KiSe" to those on children, "AlSe" to those on men and women.
constexpr ScaleText kScales[] = {
    {"AlKri", "Legalorientierung", "Kriminelles Denken", "Einstellungen zur Kriminalität allgemein"},
    {"KiSe", "Ablehnung von Kindesmißbrauch", "sexuelle Ausbeutung von Kindern", "Einstellungen zur kindlichen Sexualität"},
    {"AlSe", "Paritätische Sexualität", "Sexistische Einstellungen", "Einstellungen zur Sexualität allgemein"},
};

// Every scale fills all eight places of the array, with three resource and five deficit items; in
// the first, RDDDRRDD makes statements 1, 5 and 6 the resource items. The statements adapted to
// the client are known by scale and item number, so reordering or inserting one would direct that
// adaptation at the wrong sentence.
constexpr ScaleItems kItems[] = {
    {"RDDDRRDD", {"Gesetze sind dazu da, daß alle Menschen in Frieden leben können.",
                  "Im Supermarkt zu klauen, schadet keinem, denn die Konzerne sind versichert.",
                  "Wer sich betrügen läßt, ist selbst schuld.",
                  "Jeder würde stehlen, wenn er sicher wäre, nicht erwischt zu werden.",
                  "Auch ein kleiner Diebstahl schadet anderen Menschen.",
                  "Wer eine Straftat begeht, muß für die Folgen geradestehen.",
                  "Wenn meine Partnerin mich betrügt, darf ich ihr eine Ohrfeige geben.", "Die Polizei verfolgt immer nur die Kleinen."}},
    {"DDRRDRDD", {"Kinder wissen oft genau, was sie sexuell wollen.",
                  "Ein Kind, das sich nicht wehrt, ist mit sexuellen Handlungen einverstanden.",
                  "Kinder brauchen Schutz vor den sexuellen Wünschen Erwachsener.",
                  "Sexuelle Handlungen mit Kindern schaden ihnen ein Leben lang.",
                  "Wenn ein Kind Zärtlichkeit sucht, will es auch Sex.",
                  "Bei sexuellen Kontakten mit Kindern trägt immer der Erwachsene die Verantwortung.",
                  "Nacktbilder von Kindern anzusehen, schadet niemandem.",
                  "Sexuelle Erfahrungen mit Erwachsenen sind für Kinder lehrreich."}},
    {"DRRDDDDR", {"Frauen, die sich aufreizend kleiden, wollen angemacht werden.",
                  "Männer und Frauen haben beim Sex die gleichen Rechte.", "Ein Nein ist auch beim Sex ein Nein.",
                  "Der Mann sollte beim Sex die Führung übernehmen.", "Lernen sich ein Mann und eine Frau kennen, haben sie irgendwann Sex miteinander.",
                  "Hardcore-Sex macht Spaß, wenn sich die Frau dagegen wehrt.",
                  "Wer sich betrunken mit einem Fremden einläßt, ist selbst schuld.",
                  "Beide Partner entscheiden gemeinsam, was beim Sex geschieht."}},
};

} // namespace

// All three spans are filled, so this test borrows neither scales nor items from another.
constinit const TestTexts StereotypesAndMyths{kSituation, kScales, kItems};

} // namespace zv::testtexts
