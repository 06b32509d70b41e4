// Offence behaviour in retrospect (KV-TAT): the items of the conflict test
// in the past tense, completing "Als ich meine Delikte begangen habe".
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The stem is a subordinate clause in the past, so the items follow with the verb first: "Als ich
// meine Delikte begangen habe" goes on with "war ich gekränkt". Stem and items have to stay in the
// past together. That is why this test needs item texts of its own and cannot share those of the
// conflict test, as the test about children does. The stem takes all offences together, so there
// is one situation for the 68 items.
constexpr SituationText kSituation[] = {
    {"T", "Tatverarbeitung", "Als ich meine Delikte begangen habe"},
};

// Row n belongs to row n of kScales in conflict_situations.cpp, from "vp" to "ss", and the D and R
// patterns are the same as in the item table there. A scale that is added, removed or moved there
// needs the same change here. The wording is not always a plain change of tense: the second item
// of "pw" is "mache ich Vorschläge, wie es weitergehen kann" there, but speaks of legal proposals
// here. The texts can therefore not be derived from the present-tense ones.
constexpr ScaleItems kItems[] = {
    {"DRDD", {"war ich gekränkt", "war ich mißtrauisch", "beharrte ich auf meinem Recht",
              "fühlte ich mich nicht akzeptiert"}},
    {"DRDD", {"zog ich mich innerlich ganz zurück", "hielt ich mich erst einmal zurück",
              "blieb ich gefühlsmäßig unbeteiligt", "war ich lieber ganz für mich allein"}},
    {"DRDD", {"wurde ich laut und drohte", "entschied ich selbst, was ich tat",
              "war mir egal, was andere davon hielten", "schlug ich zu oder machte etwas kaputt"}},
    {"DRDD", {"schwankten meine Gefühle stark hin und her", "spürte ich genau, was in mir vorging",
              "verlor ich die Beherrschung", "tat ich mir selbst weh"}},
    {"DRDD", {"machte ich eine große Szene", "war ich für andere gut ansprechbar",
              "stellte ich mich in den Mittelpunkt", "übertrieb ich meine Gefühle"}},
    {"DRDD", {"mußte ich alles mehrmals kontrollieren", "ging ich gründlich an die Sache heran",
              "konnte ich von meinen Regeln nicht abweichen", "verlor ich mich in Kleinigkeiten"}},
    {"DRDD", {"wich ich der Sache aus", "machte ich mir ernsthaft Gedanken", "fühlte ich mich unterlegen",
              "hatte ich Angst, abgelehnt zu werden"}},
    {"DRDD", {"brauchte ich jemanden, der mir sagte, was ich tun sollte",
              "stand ich zu den Menschen, die mir wichtig waren", "gab ich nach, um niemanden zu verlieren",
              "fühlte ich mich hilflos"}},
    {"DRDD", {"schämte ich mich", "prüfte ich gewissenhaft meinen eigenen Anteil", "gab ich mir an allem die Schuld",
              "fühlte ich mich wertlos"}},
    {"DRDD", {"erlebte ich alte Verletzungen wieder", "erinnerte ich mich, wie ich früher damit fertig geworden war",
              "reagierte ich wie früher in meiner Familie",
              "sah ich in dem anderen jemanden aus meiner Vergangenheit"}},
    {"RRDR", {"suchte ich nach einer Lösung", "habe ich legale Lösungsvorschläge gemacht",
              "ließ ich die Dinge einfach laufen", "blieb ich dran, bis das Problem gelöst war"}},
    {"DRDD", {"kam mir alles unwirklich vor", "fielen mir neue Wege ein",
              "hatte ich seltsame Gedanken, die andere nicht verstanden", "spürte ich Dinge, die andere nicht bemerkten"}},
    {"DRDD", {"wurde ich nervös und unruhig", "konnte ich mich gut auf das Wesentliche konzentrieren",
              "war ich schnell abgelenkt", "vergaß ich, was ich mir vorgenommen hatte"}},
    {"RRDR", {"versuchte ich, den anderen zu verstehen", "blieb ich fair",
              "stellte ich meine eigenen Bedürfnisse ganz zurück", "achtete ich auf die Gefühle der anderen"}},
    {"DRDD", {"war ich niedergeschlagen", "wußte ich, was ich selbst wollte", "sah ich keinen Sinn mehr in allem",
              "fühlte ich mich leer und antriebslos"}},
    {"DRDD", {"bekam ich Kopf- oder Magenschmerzen", "merkte ich, wie mein Körper reagierte",
              "fühlte ich mich körperlich krank", "konnte ich nicht mehr richtig schlafen"}},
    {"RRDR", {"blieb ich ruhig", "überlegte ich, bevor ich handelte",
              "ließ ich mir nichts anmerken und schluckte alles hinunter", "hatte ich mich gut im Griff"}},
};

} // namespace

// The scale texts are those of test 1.
constinit const TestTexts OffenceRetrospective{kSituation, {}, kItems};

} // namespace zv::testtexts
