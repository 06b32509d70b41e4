// Topic 3 "Ausbildung und Beruf".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Holds the question table on schooling, training and work and hands it out through one accessor
// as a read-only view. Entries are plain data: texts, an answer type, optional follow-ups with
// extra fields, and strings that carry ranges and thresholds; nothing is parsed or computed here.
// Small text formats link the parts: "|" separates extras and derived values, "; " separates key
// groups, and a number before a colon ties a key group to the derived value with the same number.
// Answer scales such as kCopes are shared with other topics, so changing one reaches beyond this
// table.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "B01 Schultyp", .question = "B01 Welchen Schulabschluß haben Sie?",
     .options = {"ohne Abschluß", "Förderschule", "Hauptschule (bzw. 8. Kl. POS)", "Realschule (bzw. 10. Kl. POS)",
                 "Abitur"},
     .keys = "D1<2 R>2"},
    {.item = 2, .type = DN, .label = "B02 Zahl der Schulklassen",
     .question = "B02 Wieviele Schulklassen haben Sie insgesamt besucht?", .hint = "[Klassenstufen]",
     .range = "0..13", .keys = "D1<9 R>9"},
    // B03 is worded after the country and the client's origin on every run.
    {.item = 3, .type = DN, .label = "B03 Deutsch / Muttersprache",
     .question = "B03 Welche Note hatten Sie meistens in Deutsch?", .range = "0..6", .keys = "R<3 D2>4"},
    {.item = 4, .type = DN, .label = "B04 Mathematik", .question = "B04 Welche Note hatten Sie meistens in Mathematik?",
     .range = "0..6", .keys = "R<3 D2>4"},
    {.item = 5, .type = DN, .label = "B05 Konzentrationsfähigkeit",
     .question = "B05 Welche Note hätten Sie sich in der Schule für Ihre Konzentration gegeben?", .range = "0..6",
     .keys = "R<3 D2>4"},
    {.item = 6, .type = GE, .label = "B06 Zurechtkommen mit Lehrern und Mitschülern",
     .question = "B06 Wie gut sind Sie in der Schule mit Lehrern und Mitschülern zurechtgekommen?",
     .options = kCopes, .followUp = "Was war schwierig, was lief gut?", .pol = +1},
    {.item = 7, .type = DN, .label = "B07 Zahl der Schulverweise",
     .question = "B07 Wie oft wurden Sie vom Unterricht oder von der Schule verwiesen?",
     .followUp = "Aus welchen Gründen? Wie alt waren Sie? Wie ging es weiter?", .extraCount = 3,
     .extras = "Gründe: |Mein Alter: |Danach: ", .range = "0..20", .keys = "R=0 D2>1"},
    {.item = 8, .type = GM, .label = "B08 Berufsausbildung",
     .question = "B08 Welche Berufsausbildung haben Sie?",
     .options = {"keine oder abgebrochene Ausbildung", "Vorbereitungskurse für eine Ausbildung",
                 "begonnene Lehre, Anlernberuf oder Umschulung", "abgeschlossene Lehre", "Meister oder Techniker",
                 "begonnenes Studium", "Fachschul-, Fachhochschul- oder Universitätsabschluß", "Promotion"},
     .followUp = "Welche Ausbildung genau?", .gmScaling = GmScalingMaximum, .keys = "D1<3 R>2"},
    {.item = 9, .type = GE, .label = "B09 Momentane Berufstätigkeit", .question = "B09 Momentan haben Sie ...",
     .options = {"keine Arbeit oder Rente", "Ein-Euro-Job, Arbeitsgelegenheit, Umschulung o.ä.",
                 "eine befristete Tätigkeit, Schule oder Ausbildung",
                 "eine unbefristete Tätigkeit oder Selbständigkeit"},
     .followUp = "Wieviele Jahre sind Sie jetzt bereits arbeitlos oder in Rente?",
     .extras = "Wieviele Jahre:~0.1..age-14", .keys = "D1<1 R>1; 1:R<1 D2>2; 2:D1<1 R>2",
     .derived = "1:B09_1 Dauer der aktuellen Arbeitslosigkeit oder Rente|2:B09_2 Dauer der aktuellen "
                "Arbeitstätigkeit"},
    {.item = 10, .type = DN, .label = "B10 Arbeitslosigkeit (insgesamt)",
     .question = "B10 Wie lange sind Sie in Ihrem Leben insgesamt arbeitslos gewesen?", .hint = "Jahre",
     .range = "0..age-14", .keys = "R<1 D2>3"},
    {.item = 11, .type = GE, .label = "B11 Langeweile bei der Arbeit",
     .question = "B11 Wie oft finden Sie Ihre Arbeit langweilig?  ", .options = kNeverAlways,
     .followUp = "In welchen Berufen waren Sie bereits tätig? Welchen Beruf üben Sie jetzt aus?", .extraCount = 2,
     .pol = -1},
    {.item = 12, .type = GE, .label = "B12 Zurechtkommen mit Vorgesetzten und Kollegen",
     .question = "B12 Wie gut kommen Sie bei der Arbeit mit Vorgesetzten und Kollegen zurecht?", .options = kCopes,
     .followUp = "Was ist schwierig, was läuft gut?", .pol = +1},
    {.item = 13, .type = GE, .label = "B13 Zufriedenheit mit der beruflichen Situation",
     .question = "B13 Wie zufrieden sind Sie mit Ihrer beruflichen Situation?", .options = kSatisfied,
     .followUp = "Was gefällt Ihnen? Was stört Sie? Was möchten Sie ändern?", .extraCount = 3,
     .extras = "Mir gefällt: |Mich stört: |Ich möchte ändern: ", .pol = +1},
    {.item = 14, .type = GM, .label = "B14 Bedeutung von \"Ausbildung und Beruf\"",
     .question = "B14 Wie wichtig sind Ihnen Ausbildung und Beruf?",
     .followUp = "Was möchten Sie zum Thema \"Ausbildung und Beruf\" ergänzen?", .extraCount = 3},
};

} // namespace

// The span takes its length from the array, so a new entry needs no count to be adjusted. It
// refers to the table without copying it, and the table has static storage, so the view stays
// valid until the program ends.
std::span<const ItemDef> TopicItemsB() { return kItems; }

} // namespace zv::catalogue
