// Topic 2 "Freunde und soziales Umfeld".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Follow-up of the seven contact rows F04 to F10. The chosen option of kContactFrequency names the
// time span and this asks for the count within it, so "in der Woche" with 3 reads as three
// contacts a week. Under pol +1 the options 0 to 4 have the middle 2, so "überhaupt nicht" and "im
// Jahr" fall in D1, "in der Woche" and "täglich" in R, and "im Monat" in neither.
constexpr const char* kContactFollowUp = "Wie oft ungefähr in der angegebenen Zeitspanne?";
// Caption and range of the one extra field that takes this count; the contact rows leave
// extraCount at its default of 1 to match. Zero lies outside the range, as "überhaupt nicht" is
// the answer for it, and twelve in a year would already be once a month, the next option. Without
// a "#" part the field has no preset text.
constexpr const char* kContactField = "Häufigkeit: ~1..11";

// The initialisers must follow the member order of ItemDef or the rows do not compile; a member
// left out takes its default. Numeric rows get only the keys written here. In F02, 0 friends meets
// D1, 4 or more R, 50 or more also D2, and 1 to 3 none; component 2 runs the other way, 0 being R
// and 2 or more D1. F18 sets its own cut-offs: of options 0 to 8, 0 to 2 are D1, 6 to 8 R and 3 to
// 5 neither, where pol +1 would cut at 4. F01, F21 and F22 have no keys.
const ItemDef kItems[] = {
    {.item = 1, .type = OF, .label = "F01 Unterschied zwischen Freundschaft und Bekanntschaft",
     .question = "F01 Was unterscheidet für Sie eine Freundschaft von einer Bekanntschaft?", .extraCount = 4},
    {.item = 2, .type = DN, .label = "F02 Zahl der Freunde",
     .question = "F02 Wieviele Freunde haben Sie, von denen Sie Unterstützung erwarten können?",
     .followUp = "Wieviele davon waren mindestens in den fünf letzten Jahren straffrei?", .extras = "~0..100",
     .range = "0..100", .keys = "D1=0 R>3 D2>49; 1:D1=0 R>2; 2:D1>1 R=0",
     .derived = "1:F02_1 Anzahl straffreier Freunde|2:F02_2 Zahl krimineller Freunde"},
    {.item = 3, .type = DN, .label = "F03 Zahl der Bekannten",
     .question = "F03 Wieviele Bekannte haben Sie, mit denen Sie sich regelmäßig treffen?",
     .followUp = "Wieviele davon waren mindestens in den fünf letzten Jahren straffrei?", .extras = "~0..100",
     .range = "0..100", .keys = "D1=0 R>4 D2>79; 1:D1=0 R>3; 2:D1>2 R=0",
     .derived = "1:F03_1 Anzahl straffreier Bekannte|2:F03_2 Zahl krimineller Bekannte"},
    {.item = 4, .type = GE, .label = "F04 Kontakt zu Eltern",
     .question = "F04 Wie oft haben Sie Kontakt zu Ihren Eltern (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 5, .type = GE, .label = "F05 Kontakt zu Geschwistern",
     .question = "F05 Wie oft haben Sie Kontakt zu Ihren Geschwistern (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 6, .type = GE, .label = "F06 Kontakt zum Partner",
     .question = "F06 Wie oft haben Sie Kontakt zu Ihrem Partner (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 7, .type = GE, .label = "F07 Kontakt zu den Kindern",
     .question = "F07 Wie oft haben Sie Kontakt zu Ihren Kindern (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 8, .type = GE, .label = "F08 Kontakt zu sonstigen Verwandten",
     .question = "F08 Wie oft haben Sie Kontakt zu sonstigen Verwandten (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 9, .type = GE, .label = "F09 Kontakt zu Freunden",
     .question = "F09 Wie oft haben Sie Kontakt zu Ihren Freunden (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 10, .type = GE, .label = "F10 Kontakt zu Bekannten",
     .question = "F10 Wie oft haben Sie Kontakt zu Ihren Bekannten (Treffen, Telefon, Brief etc.)?",
     .options = kContactFrequency, .followUp = kContactFollowUp, .extras = kContactField, .pol = +1},
    {.item = 11, .type = GE, .label = "F11 Unterstützung durch Eltern",
     .question = "F11 Wie sehr werden Sie von Ihren Eltern unterstützt, wenn Sie Hilfe brauchen?", .options = kSupport,
     .followUp = "Wobei?", .pol = +1},
    {.item = 12, .type = GE, .label = "F12 Unterstützung durch Geschwister",
     .question = "F12 Wie sehr werden Sie von Ihren Geschwistern unterstützt, wenn Sie Hilfe brauchen?", .options = kSupport,
     .followUp = "Wobei?", .pol = +1},
    {.item = 13, .type = GE, .label = "F13 Unterstützung durch Partner",
     .question = "F13 Wie sehr werden Sie von Ihrem Partner unterstützt, wenn Sie Hilfe brauchen?", .options = kSupport,
     .followUp = "Wobei?", .pol = +1},
    {.item = 14, .type = GE, .label = "F14 Unterstützung durch die Kinder",
     .question = "F14 Wie sehr werden Sie von Ihren Kindern unterstützt, wenn Sie Hilfe brauchen?", .options = kSupport,
     .followUp = "Wobei?", .pol = +1},
    {.item = 15, .type = GE, .label = "F15 Unterstützung durch sonstige Verwandte",
     .question = "F15 Wie sehr werden Sie von sonstigen Verwandten unterstützt, wenn Sie Hilfe brauchen?",
     .options = kSupport, .followUp = "Wobei?", .pol = +1},
    {.item = 16, .type = GE, .label = "F16 Unterstützung durch Freunde",
     .question = "F16 Wie sehr werden Sie von Ihren Freunden unterstützt, wenn Sie Hilfe brauchen?", .options = kSupport,
     .followUp = "Wobei?", .pol = +1},
    {.item = 17, .type = GE, .label = "F17 Unterstützung durch Bekannte",
     .question = "F17 Wie sehr werden Sie von Ihren Bekannten unterstützt, wenn Sie Hilfe brauchen?", .options = kSupport,
     .followUp = "Wobei?", .pol = +1},
    {.item = 18, .type = GE, .label = "F18 Wohnform", .question = "F18 Wo leben Sie gegenwärtig?",
     .options = {"auf der Straße", "in einer Obdachlosen- / Notunterkunft",
                 "in einer staatlichen Einrichtung (Klinik, JVA, Asylheim)", "im Betreuten Wohnen",
                 "bei Eltern / Verwandten", "bei Freunden", "in WG / Untermiete", "in einer Mietwohnung",
                 "im Wohneigentum (Eigentumswohnung, eigenes Haus)"},
     .keys = "D1<3 R>5"},
    {.item = 19, .type = GE, .label = "F19 Zufriedenheit mit dem Wohnraum",
     .question = "F19 Wie zufrieden sind Sie mit Ihrer gegenwärtigen Wohnung?", .options = kSatisfied,
     .followUp = "Was fehlt Ihnen in Ihrer Wohnung?", .pol = +1},
    {.item = 20, .type = GE, .label = "F20 Zufriedenheit mit dem Wohnumfeld",
     .question = "F20 Wie zufrieden sind Sie mit Ihrem gegenwärtigen Wohnumfeld?",
     .options = kSatisfied,
     .followUp = "Welche Veränderungswünsche haben Sie bezüglich Ihrer Wohnung oder Ihrem Wohnumfeld?",
     .pol = +1},
    {.item = 21, .type = GM, .label = "F21 Bedeutung von \"Kontaktbedürfnis\"",
     .question = "F21 Wie wichtig sind Ihnen Kontakte zu anderen Menschen?",
     .followUp = "Was möchten Sie zum Thema \"Freunde und soziales Umfeld\" ergänzen?", .extraCount = 3},
    {.item = 22, .type = GM, .label = "F22 Bedeutung von \"Wohnen\"",
     .question = "F22 Wie wichtig ist Ihnen eine eigene, gute Wohnung?",
     .followUp = "Was möchten Sie zum Thema \"Wohnen\" ergänzen?", .extraCount = 3},
};

} // namespace

// The span takes its length, now 22, from the array, so a row added to the table is included
// without a count to update. The array has static storage, which keeps the span valid for the
// whole run, and its unnamed namespace lets other topic sources use the name kItems too. A row's
// number also appears in its label and question and in the key lists of item_flags.cpp, such as
// "F04-F10" and "F18", so renumbering a row means changing all of them together.
std::span<const ItemDef> TopicItemsF() { return kItems; }

} // namespace zv::catalogue
