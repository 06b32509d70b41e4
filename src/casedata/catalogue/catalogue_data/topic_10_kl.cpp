// Topic 10 "Lebenssituation zur Tatzeit".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Supplies the questionnaire rows on a person's circumstances at the time of an offence, from
// partnership, work and money to conflict, intoxication and planning. The rows are constant data
// private to this translation unit, and TopicItemsKL hands them to other code as a read-only view.
// Each row repeats its item number in label and question, so item 7 has KL07 in both, and the
// three must change together. Rows 1 to 17 carry either pol or keys, not both; row 18 has neither.
// Designated initialisers have to follow the member order of ItemDef, and a member left out takes
// its default.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "KL01 Tatzeit: Dauer der Partnerschaft",
     .question = "KL01 Haben Sie zum Tatzeitpunkt in einer Partnerschaft gelebt?", .options = kNoYes,
     .followUp = "Wie lange bestand Ihre Partnerschaft zum Tatzeitpunkt?", .extras = "Wieviele Jahre: ~0.25..age-14",
     .pol = +1},
    {.item = 2, .type = GE, .label = "KL02 Tatzeit: Häufigkeit von Partnerschaftskonflikten",
     .question = "KL02 Wie oft gab es zur Tatzeit Streit in Ihrer Partnerschaft?", .options = kNeverAlways,
     .pol = -1},
    {.item = 3, .type = GE, .label = "KL03 Tatzeit: Vertrauen in der Partnerschaft",
     .question = "KL03 Wie sehr konnten Sie sich zur Tatzeit auf Ihren Partner verlassen?",
     .options = kNotAtAllFully, .pol = +1},
    {.item = 4, .type = DN, .label = "KL04 Tatzeit: Zahl krimineller Freunde",
     .question = "KL04 Wieviele Ihrer Freunde waren zur Tatzeit selbst straffällig?", .range = "0..100",
     .keys = "R=0 D2>1"},
    {.item = 5, .type = GE, .label = "KL05 Häufigkeit krimineller Kontakte",
     .question = "KL05 Wie oft hatten Sie zur Tatzeit Kontakt zu straffälligen Personen?",
     .options = kContactFrequency, .pol = -1},
    {.item = 6, .type = GE, .label = "KL06 Tatzeit: Dauer der Arbeitsverhältnisses",
     .question = "KL06 Hatten Sie zur Tatzeit eine Arbeit?", .options = kNoYes,
     .followUp = "Wie lange bestand Ihr Arbeitsverhältnis zum Tatzeitpunkt?", .extras = "Wieviele Jahre: ~0.1..age-14",
     .pol = +1},
    {.item = 7, .type = GE, .label = "KL07 Tatzeit: Zufriedenheit mit beruflicher Situation",
     .question = "KL07 Wie zufrieden waren Sie zur Tatzeit mit Ihrer beruflichen Situation?", .options = kSatisfied,
     .pol = +1},
    {.item = 8, .type = GE, .label = "KL08 Tatzeit: Zufriedenheit mit Lebensumfeld",
     .question = "KL08 Wie zufrieden waren Sie zur Tatzeit mit Ihrem Lebensumfeld?", .options = kSatisfied,
     .pol = +1},
    {.item = 9, .type = GE, .label = "KL09 Tatzeit: Zurechtkommen mit Geld",
     .question = "KL09 Wie gut sind Sie zur Tatzeit mit Ihrem Geld zurechtgekommen?",
     .options = {"sehr gut", "überwiegend gut", "mit Mühe", "überhaupt nicht"}, .pol = -1},
    {.item = 10, .type = GE, .label = "KL10 Tatzeit: gesundheitliche oder psychische Probleme",
     .question = "KL10 Wie sehr haben Sie zur Tatzeit gesundheitliche oder psychische Probleme belastet?",
     .options = kNotAtAllFully, .followUp = "Welche Probleme?", .pol = -1},
    {.item = 11, .type = GE, .label = "KL11 Tatzeit: Suchtmittelkonsum",
     .question = "KL11 Standen Sie während der Tat unter dem Einfluß von Alkohol oder Drogen?",
     .options = {"überhaupt nicht", "etwas", "stark", "sehr stark"},
     .followUp = "Welche Suchtmittel? Wieviel davon?", .extraCount = 2, .extras = "Welche: |Wieviel: ", .pol = -1},
    {.item = 12, .type = GM, .label = "KL12 Tatzeit: Emotionale Belastung",
     .question = "KL12 Fühlten Sie sich kurz vor oder während der Tat:", .hint = "[Mehrfachantworten möglich]",
     .options = {"", "gekränkt", "gereizt", "wütend", "enttäuscht", "unsicher", "verzweifelt",
                 "nichts davon zutreffend"},
     .followUp = "Welche weiteren Gefühle hatten Sie kurz vor oder während der Tat?", .gmScaling = GmScalingCount,
     .keys = "R<2 D2>3"},
    {.item = 13, .type = GE, .label = "KL13 Tatzeit: Konfliktschwere",
     .question = "KL13 Wie schwer wog der Konflikt, in dem Sie sich zur Tatzeit befanden?",
     .options = {"es gab keinen Konflikt", "leicht", "schwer", "ausweglos"}, .pol = -1},
    {.item = 14, .type = GE, .label = "KL14 Tatzeit: Alternative Lösungsversuche",
     .question = "KL14 Wie sehr haben Sie vor der Tat versucht, den Konflikt anders zu lösen?",
     .options = kNotAtAllFully, .followUp = "Was haben Sie versucht?", .pol = +1},
    {.item = 15, .type = GE, .label = "KL15 Tatzeit: Vertrautheit mit dem Opfer",
     .question = "KL15 Wie gut kannten Sie Ihr Opfer vor der Tat?",
     .options = {"gar nicht", "flüchtig", "gut (Freunde, Bekannte)", "sehr gut (Familie, Verwandte)"},
     .keys = "D2>1"},
    {.item = 16, .type = GE, .label = "KL16 Tatzeit: Planung der Tat",
     .question = "KL16 Wie sehr haben Sie die Tat im voraus geplant?", .options = kNotAtAllFully, .pol = -1},
    {.item = 17, .type = GE, .label = "KL17 Tatzeit: Vorwegnahme der Konsequenzen",
     .question = "KL17 Wie sehr haben Sie vor der Tat an die Folgen gedacht?", .options = kNotAtAllFully,
     .pol = +1},
    {.item = 18, .type = OF, .label = "KL18 Tatimpulse",
     .question = "KL18 Welche Ideen oder Impulse haben Sie zur Tat geführt?", .extraCount = 4},
};

} // namespace

// The span takes its length from the array, so an added row needs no counter; it now covers 18
// rows, and index 6 holds item 7. It refers to static storage, so a caller may keep it until the
// program ends. The sign in pol belongs to the question and not to the shared list: KL16 and KL17
// both use kNotAtAllFully, with -1 for planning and +1 for weighing the consequences. For a list
// of its own the order counts too: KL09 starts at "sehr gut", ends at "überhaupt nicht" and has
// -1, so reversing the list means revisiting the sign.
std::span<const ItemDef> TopicItemsKL() { return kItems; }

} // namespace zv::catalogue
