// Conflict behaviour in situations (KV-S) and with children (KV-Kind): each
// item completes the situation stem in the first person present.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The stems are German subordinate clauses with "wenn", which put the verb of the main clause
// first. The items therefore start with their verb: "Wenn ich falsch beurteilt werde" goes on with
// "bin ich gekränkt". Neither part contains the comma between them. A new stem has to keep this
// form and make sense with the items of all scales, since no item is tied to one situation.
constexpr SituationText kSituations[] = {
    {"A", "Allein gelassen werden", "Wenn ich von jemandem mit den Problemen allein gelassen werde"},
    {"B", "Partnerkonflikte", "Wenn ich mich mit meinem Partner / einem Freund streite"},
    {"C", "Konflikte mit Fremden", "Wenn ich von einem Fremden gestört werde"},
    {"D", "Streit mit den Eltern", "Wenn ich Ärger mit den Eltern habe / hatte"},
    {"E", "Stress im Beruf", "Wenn ich auf Arbeit / in der Ausbildung / Schule unter Druck stehe"},
    {"F", "Frust bei Fehleinschätzung", "Wenn ich falsch beurteilt werde"},
};

// This row has a table of its own because it belongs to ContactWithChildren alone; as a seventh
// row of kSituations it would become part of ConflictSituations. It keeps the "Wenn ich" form of
// the other stems, and that is what lets the same items follow it unchanged.
constexpr SituationText kChildSituation[] = {
    {"K", "Umgang mit Kind", "Wenn ich mit einem Kind in Kontakt komme"},
};

// The F60 codes in the first eight labels are ICD-10 categories of personality disorders. They
// stand in the label only, and the nine scales from "gs" on have none. A label can also differ
// from its poles: "vp" has "Paranoides Mißtrauen, Narzißmus" there, against the pole "Narzißmus &
// Mißtrauen", so it cannot be built from the other texts. The row order counts beyond this test,
// because OffenceRetrospective uses these scale texts with an item table of its own.
constexpr ScaleText kScales[] = {
    {"vp", "Vorsicht", "Narzißmus & Mißtrauen", "F60.0 Vorsicht vs. Paranoides Mißtrauen, Narzißmus"},
    {"zs", "Zurückhaltung", "Gehemmtheit", "F60.1 Zurückhaltung vs. Schizoide Gehemmtheit"},
    {"sa", "Selbstbestimmtheit", "Aggressivität", "F60.2 Selbstbestimmtheit vs. Dissoziale Aggressivität"},
    {"el", "Empfindsamkeit", "Emotionale Labilität", "F60.31 Empfindsamkeit vs. Emotionale Labilität, Borderline"},
    {"ah", "Ansprechbarkeit", "Selbstdramatisierung", "F60.4 Ansprechbarkeit vs. histrionische Selbstdramatisierung"},
    {"gz", "Gründlichkeit", "Zwanghaftigkeit", "F60.5 Gründlichkeit vs. anankastische Zwanghaftigkeit"},
    {"bu", "Besorgtheit", "Unsicherheit & Vermeidung", "F60.6 Besorgtheit vs. Unsicherheit & Vermeidung"},
    {"la", "Loyalität", "Abhängigkeit", "F60.7 Loyalität vs. asthenische Abhängigkeit"},
    {"gs", "Gewissenhaftigkeit", "Schuld- & Schamkomplexe", "Gewissenhaftigkeit vs. Schuld- & Schamkomplexe"},
    {"em", "Erinnerungsfähigkeit", "Musterübertragung", "Erinnerungsfähigkeit vs. Musterübertragung"},
    {"pw", "Problemlösebereitschaft", "Willensschwäche", "Problemlösebereitschaft vs. Willensschwäche"},
    {"er", "Einfallsreichtum", "Realitätsverlust", "Einfallsreichtum vs. Realitätsverlust, Schizotypie"},
    {"ka", "Konzentrationsfähigkeit", "Aufmerksamkeitsprobleme",
     "Konzentrationsfähigkeit vs. Aufmerksamkeitsprobleme, Nervosität"},
    {"es", "Empathie & Fairness", "Selbstaufopferung", "Empathie und Fairness vs. Selbstaufopferung"},
    {"id", "Ich-Kontakt", "Depressivität", "Ich-Kontakt vs. Depressivität"},
    {"sk", "Körperbewußtsein", "Somatisierung", "Körperbewußtsein vs. Somatisierung"},
    {"ss", "Selbstkontrolle", "Stoizismus", "Selbstkontrolle vs. Stoizismus"},
};

// Row n holds the four items of row n in kScales, 17 rows in each table. Fourteen rows read
// "DRDD", with the second item alone on the favourable side. "pw", "es" and "ss" read "RRDR", with
// the third item alone as the deficit: for "es", putting one's own needs last belongs to
// "Selbstaufopferung", while the other three belong to "Empathie & Fairness". The usual "DRDD"
// copied to such a row would class its items 1 and 4 wrongly.
constexpr ScaleItems kItems[] = {
    {"DRDD", {"bin ich gekränkt", "bin ich mißtrauisch", "beharre ich auf meinem Recht",
              "fühle ich mich nicht akzeptiert"}},
    {"DRDD", {"ziehe ich mich innerlich ganz zurück", "halte ich mich erst einmal zurück",
              "bleibe ich gefühlsmäßig unbeteiligt", "bin ich lieber ganz für mich allein"}},
    {"DRDD", {"werde ich laut und drohe", "entscheide ich selbst, was ich tue",
              "ist mir egal, was andere davon halten", "schlage ich zu oder mache etwas kaputt"}},
    {"DRDD", {"schwanken meine Gefühle stark hin und her", "spüre ich genau, was in mir vorgeht",
              "verliere ich die Beherrschung", "tue ich mir selbst weh"}},
    {"DRDD", {"mache ich eine große Szene", "bin ich für andere gut ansprechbar",
              "stelle ich mich in den Mittelpunkt", "übertreibe ich meine Gefühle"}},
    {"DRDD", {"muß ich alles mehrmals kontrollieren", "gehe ich gründlich an die Sache heran",
              "kann ich von meinen Regeln nicht abweichen", "verliere ich mich in Kleinigkeiten"}},
    {"DRDD", {"weiche ich der Sache aus", "mache ich mir ernsthaft Gedanken", "fühle ich mich unterlegen",
              "habe ich Angst, abgelehnt zu werden"}},
    {"DRDD", {"brauche ich jemanden, der mir sagt, was ich tun soll",
              "stehe ich zu den Menschen, die mir wichtig sind", "gebe ich nach, um niemanden zu verlieren",
              "fühle ich mich hilflos"}},
    {"DRDD", {"schäme ich mich", "prüfe ich gewissenhaft meinen eigenen Anteil", "gebe ich mir an allem die Schuld",
              "fühle ich mich wertlos"}},
    {"DRDD", {"erlebe ich alte Verletzungen wieder", "erinnere ich mich, wie ich früher damit fertig geworden bin",
              "reagiere ich wie früher in meiner Familie",
              "sehe ich in dem anderen jemanden aus meiner Vergangenheit"}},
    {"RRDR", {"suche ich nach einer Lösung", "mache ich Vorschläge, wie es weitergehen kann",
              "lasse ich die Dinge einfach laufen", "bleibe ich dran, bis das Problem gelöst ist"}},
    {"DRDD", {"kommt mir alles unwirklich vor", "fallen mir neue Wege ein",
              "habe ich seltsame Gedanken, die andere nicht verstehen", "spüre ich Dinge, die andere nicht bemerken"}},
    {"DRDD", {"werde ich nervös und unruhig", "kann ich mich gut auf das Wesentliche konzentrieren",
              "bin ich schnell abgelenkt", "vergesse ich, was ich mir vorgenommen habe"}},
    {"RRDR", {"versuche ich, den anderen zu verstehen", "bleibe ich fair",
              "stelle ich meine eigenen Bedürfnisse ganz zurück", "achte ich auf die Gefühle der anderen"}},
    {"DRDD", {"bin ich niedergeschlagen", "weiß ich, was ich selbst will", "sehe ich keinen Sinn mehr in allem",
              "fühle ich mich leer und antriebslos"}},
    {"DRDD", {"bekomme ich Kopf- oder Magenschmerzen", "merke ich, wie mein Körper reagiert",
              "fühle ich mich körperlich krank", "kann ich nicht mehr richtig schlafen"}},
    {"RRDR", {"bleibe ich ruhig", "überlege ich, bevor ich handle",
              "lasse ich mir nichts anmerken und schlucke alles hinunter", "habe ich mich gut im Griff"}},
};

} // namespace

// Seventeen scales of four make 68 items, 45 of them D and 23 R. If each item is put to each of
// the six stems, that gives 408 sentences, against 68 for the test about children. An edit to
// kScales or kItems changes both tests.
constinit const TestTexts ConflictSituations{kSituations, kScales, kItems};
// Test 2 shares the scales and the items of test 1 under its one situation.
constinit const TestTexts ContactWithChildren{kChildSituation, {}, {}};

} // namespace zv::testtexts
