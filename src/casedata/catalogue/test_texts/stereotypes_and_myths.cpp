// Stereotyped attitudes and myths (SEM): general statements to agree or
// disagree with.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

constexpr SituationText kSituation[] = {
    {" ", "Stereotypen und Mythen", "Wie zutreffend ist folgende Aussage:"},
};

constexpr ScaleText kScales[] = {
    {"AlKri", "Legalorientierung", "Kriminelles Denken", "Einstellungen zur Kriminalität allgemein"},
    {"KiSe", "Ablehnung von Kindesmißbrauch", "sexuelle Ausbeutung von Kindern", "Einstellungen zur kindlichen Sexualität"},
    {"AlSe", "Paritätische Sexualität", "Sexistische Einstellungen", "Einstellungen zur Sexualität allgemein"},
};

constexpr ScaleItems kItems[] = {
    {"RDDDRRDD", {"Gesetze sind dazu da, daß alle Menschen in Frieden leben können.",
                  "Im Supermarkt zu klauen, schadet keinem, denn die Konzerne sind versichert.",
                  "Wer sich betrügen läßt, ist selbst schuld.",
                  "Jeder würde stehlen, wenn er sicher wäre, nicht erwischt zu werden.",
                  "Auch ein kleiner Diebstahl schadet anderen Menschen.",
                  "Wer eine Straftat begeht, muß für die Folgen geradestehen.",
                  "Mit ehrlicher Arbeit kommt man zu nichts.", "Die Polizei verfolgt immer nur die Kleinen."}},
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
                  "In einer Ehe hat der Mann ein Recht auf Sex.", "Frauen sagen Nein, wenn sie eigentlich Ja meinen.",
                  "Ein richtiger Mann nimmt sich, was er will.",
                  "Wer sich betrunken mit einem Fremden einläßt, ist selbst schuld.",
                  "Beide Partner entscheiden gemeinsam, was beim Sex geschieht."}},
};

} // namespace

constinit const TestTexts StereotypesAndMyths{kSituation, kScales, kItems};

} // namespace zv::testtexts
