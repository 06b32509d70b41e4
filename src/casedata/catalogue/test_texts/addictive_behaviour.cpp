// Addictive behaviour (SUCHT): first-person sentences about the use of
// alcohol and drugs.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The table has one row because all items of this test are rated under the same question. That
// question asks how often something applies, so an item must be a full sentence that can be
// answered with a frequency. The first text is a single space, where a test with several
// situations has a code such as "A".
constexpr SituationText kSituation[] = {
    {" ", "Suchtverhalten", "Wie häufig trifft in Bezug auf Ihren Alkohol- und Drogenkonsum zu:"},
};

// A row holds the code, the favourable pole, the deficit pole and a label that joins the two
// poles. The label repeats both names as plain text, so a renamed pole has to be changed twice in
// its row.
constexpr ScaleText kScales[] = {
    {"KL", "Kontrollierter Konsum", "Abhängigkeiten in der Lebensgestaltung",
     "Kontrollierter Konsum vs. Abhängigkeiten in der Lebensgestaltung"},
    {"GE", "Gesundheitsbewußtsein", "Gesundheitliche Einschränkungen",
     "Gesundheitsbewußtsein vs. Gesundheitliche Einschränkungen"},
    {"VE", "Fähigkeit zum Verzicht", "Einschränkungen in Umfeld und Erwerbsarbeit",
     "Fähigkeit zum Verzicht vs. Einschränkungen in Umfeld und Erwerbsarbeit"},
    {"PE", "Problembewußtsein", "Ersatzfunktionen", "Problembewußtsein vs. Ersatzfunktionen"},
};

// The rows carry no scale code: row n belongs to row n of kScales, so both tables must be
// reordered together. Letter n of the first string classes sentence n, D for the deficit pole and
// R for the favourable one. In the first row "DRDRDDRD" puts sentences 2, 4 and 7 on the
// favourable side (a limit set beforehand, stopping after one glass, days without) and the other
// five on the deficit side. A sentence that moves must take its letter along.
constexpr ScaleItems kItems[] = {
    {"DRDRDDRD", {"Ich trinke oder nehme Drogen schon am Morgen.", "Ich lege vorher fest, wieviel ich trinke.",
                  "Mein Tagesablauf richtet sich nach dem Konsum.", "Ich kann nach einem Glas aufhören.",
                  "Ich brauche immer größere Mengen, um eine Wirkung zu spüren.",
                  "Ohne Alkohol oder Drogen werde ich unruhig.",
                  "An manchen Tagen verzichte ich ganz auf Alkohol und Drogen.",
                  "Ich verliere die Kontrolle darüber, wieviel ich konsumiere."}},
    {"DRDRDDRD", {"Ich habe wegen des Konsums gesundheitliche Beschwerden.", "Ich achte auf meine Gesundheit.",
                  "Ich zittere oder schwitze, wenn ich nichts getrunken habe.", "Ich gehe zu ärztlichen Untersuchungen.",
                  "Nach dem Konsum fehlt mir die Erinnerung an Stunden.",
                  "Ich nehme Alkohol und Medikamente zusammen ein.", "Ich esse regelmäßig und ausgewogen.",
                  "Ich vernachlässige meine Körperpflege."}},
    {"DRDRDDRD", {"Ich fehle wegen des Konsums bei der Arbeit.", "Auf Ämtern und Behörden erscheine ich nüchtern.",
                  "Ich habe wegen des Konsums Freunde verloren.",
                  "Wenn ich Auto fahre, verzichte ich auf Alkohol und Drogen.",
                  "Ich gebe für Alkohol oder Drogen mehr Geld aus, als ich habe.",
                  "Meine Familie leidet unter meinem Konsum.", "Bei der Arbeit bleibe ich nüchtern.",
                  "Ich habe wegen des Konsums Ärger mit der Polizei."}},
    {"DRDRDDRD", {"Ich trinke oder nehme Drogen, um meine Sorgen zu vergessen.", "Ich weiß, daß mir der Konsum schadet.",
                  "Ohne Rausch kann ich mich nicht entspannen.", "Ich spreche mit anderen offen über meinen Konsum.",
                  "Ich konsumiere, wenn ich mich einsam fühle.", "Nur im Rausch traue ich mich, auf andere zuzugehen.",
                  "Ich habe mir Hilfe gesucht, um weniger zu konsumieren.",
                  "Ich brauche Alkohol oder Drogen, um einschlafen zu können."}},
};

} // namespace

// With constinit the compiler rejects an initializer that would have to run at startup. The object
// is therefore ready before dynamic initialization begins, and constructors of other static
// objects can read it whatever the link order.
constinit const TestTexts AddictiveBehaviour{kSituation, kScales, kItems};

} // namespace zv::testtexts
