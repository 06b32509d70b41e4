// Conflicts in the family (KV-FAM): completions of five family situations in
// the first person present.  Six items of the scales "uv" and "ua" (items 1,
// 3 and 4 of "uv", 2 to 4 of "ua") speak of the partner in the feminine form;
// the test presentation adapts them to the partner's gender.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The codes are unique within their own table only: "SP", "SK" and "EV" are situations here, but
// scales in the psychic stability tests. A code says nothing without the test and the kind of
// table it comes from.
constexpr SituationText kSituations[] = {
    {"SP", "Selbständiges Problemlösen", "Wenn mein Partner von mir verlangt, etwas allein zu erledigen"},
    {"PK", "Partnerkonflikte", "Wenn sich mein Partner mit mir streitet"},
    {"SK", "Stress mit Kind", "Wenn ich durch meinen Sohn oder meine Tochter gestreßt bin"},
    {"EV", "Einmischung der Verwandtschaft", "Wenn sich jemand aus der Verwandtschaft einmischt"},
    {"UK", "Konflikte mit der Umwelt", "Wenn ich von einem Freund oder Kollegen enttäuscht bin"},
};

// "ss" and "bu" also occur in the conflict test, with other pole names: "ss" is "Selbstsicherheit"
// here and "Selbstkontrolle" there. The texts must therefore not be merged by code. A label can
// also differ from the poles, as with "uv", where it adds "Emotionale".
constexpr ScaleText kScales[] = {
    {"ss", "Selbstsicherheit", "Stoizismus", "Selbstsicherheit vs. Stoizismus"},
    {"bu", "Besorgtheit", "Unsicherheit", "Besorgtheit vs. Unsicherheit"},
    {"uv", "Verbundenheit", "Verstrickung", "Emotionale Verbundenheit vs. Verstrickung"},
    {"aa", "Affektivität", "Aggressivität", "Affektivität vs. Aggressivität"},
    {"kd", "Kommunikativität", "Durchsetzungsschwäche", "Kommunikativität vs. Durchsetzungsschwäche"},
    {"zr", "Zurückhaltung", "Sozialer Rückzug", "Zurückhaltung vs. Rückzug"},
    {"ua", "Gegenseitige Unterstützung", "Aufopferung", "Gegenseitige Unterstützung vs. Aufopferung"},
    {"ra", "Rollenteilung", "Abgrenzung", "Rollenteilung vs. Abgrenzung"},
    {"zo", "Zufriedenheit", "Oberflächlichkeit", "Zufriedenheit vs. Oberflächlichkeit"},
    {"ks", "Körperbewußtsein", "Somatisierung", "Körperbewußtsein vs. Somatisierung"},
};

// The patterns change from row to row, so each letter has to be checked against its sentence. "zr"
// and "ks" are D throughout and have no item for their favourable pole. The feminine items do not
// allow one plain replacement for a male partner: "sie" is the object in "mag ich sie trotzdem"
// (masculine "ihn") but the subject in "daß sie mir wichtig ist" (masculine "er"), and "ihr"
// becomes "ihm". The comment at the top names these items by position, so moving one makes that
// list wrong.
constexpr ScaleItems kItems[] = {
    {"RRRD", {"weiß ich genau, was ich als Nächstes tun werde", "vertraue ich auf meine Fähigkeiten",
              "reagiere ich mit Humor", "tue ich so, als ginge mich das nichts an"}},
    {"DRDD", {"bin ich unsicher, was ich tun soll", "mache ich mir Gedanken, wie es allen dabei geht",
              "habe ich Angst, etwas falsch zu machen", "warte ich ab, bis sich die Sache von selbst erledigt"}},
    {"RDRR", {"mag ich sie trotzdem", "kann ich mich innerlich nicht mehr abgrenzen", "fühle ich mich ihr nahe",
              "zeige ich ihr, daß sie mir wichtig ist"}},
    {"RDDD", {"zeige ich offen, was ich fühle", "werde ich wütend und laut", "werfe ich mit Gegenständen",
              "beleidige ich die anderen"}},
    {"RRDR", {"spreche ich das Problem offen an", "sage ich klar meine Meinung", "gebe ich schnell klein bei",
              "suche ich gemeinsam nach einem Kompromiß"}},
    {"DDDD", {"ziehe ich mich zurück", "rede ich tagelang kein Wort", "verlasse ich das Haus",
              "gehe ich allen aus dem Weg"}},
    {"RRDR", {"helfe ich, so gut ich kann", "lasse ich mir von ihr helfen", "opfere ich mich für sie auf",
              "verlasse ich mich darauf, daß sie zu mir hält"}},
    {"DRDD", {"mache ich alles lieber allein", "halte ich mich an unsere Absprachen",
              "lasse ich niemanden an mich heran", "bestehe ich darauf, daß jeder für sich selbst sorgt"}},
    {"DRDR", {"tue ich so, als wäre alles in Ordnung", "bin ich mit unserer Lösung zufrieden",
              "rede ich nur noch über Belangloses", "bin ich froh, eine Familie zu haben"}},
    {"DDDD", {"bekomme ich Kopfschmerzen", "schlägt mir das auf den Magen", "kann ich nachts nicht schlafen",
              "fühle ich mich körperlich erschöpft"}},
};

} // namespace

// Ten scales of four make 40 items, 17 of them R and 23 D. With each item put to each of the five
// stems, that gives 200 sentences.
constinit const TestTexts FamilyConflicts{kSituations, kScales, kItems};

} // namespace zv::testtexts
