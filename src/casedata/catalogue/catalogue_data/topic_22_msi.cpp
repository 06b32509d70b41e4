// Topic 22 "Sexualdelinquenz (MSI)": scale totals and sub-scales of the
// sexual-delinquency inventory, entered by the therapist.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Holds a fixed table of eight questionnaire items and hands it out as a read-only view. An entry
// packs its sub-scales into strings split by '|': extras names them with their ranges, derived
// gives each one a label of its own, and the number before a colon in derived and keys ties the
// strings together by position. Items 2 to 6 are totals and carry this hint, which tells the
// therapist that the value is not typed in. Items 1, 7 and 8 leave it out.
constexpr const char* kComputed = "[wird automatisch berechnet]";

// extraCount has to match the parts in extras, and a sub-scale that moves must move in derived
// and, for item 1, in keys as well. In items 3 to 6 the upper bound of range is the sum of the
// parts' upper bounds: item 3 gives 8+8+7+5+10 = 38. Item 2 sums its first five parts, 10+10+9+6+4
// = 39, and leaves out the last two, which would make it 45. A changed sub-scale range therefore
// means a changed total. Thresholds may leave a middle band: "1:D1<24 R>27" puts 24 to 27 under
// neither.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "MSI Behandlungs-Einstellung", .question = "MSI Behandlungs-Einstellung",
     .extraCount = 8,
     .extras = "Soziale Sexual-Erwünschtheit: ~0..35|Sexuelle Zwanghaftigkeit: ~0..20|Verleugnung sex. Mißbrauch: ~0..13|"
               "Verleugnung Vergewaltigung: ~0..13|Verleugnung Exhibitionismus: ~0..6|Verleugnung Inzest: ~0..4|"
               "Kognitive Verzerrung: ~0..20|Rechtfertigung: ~0..24",
     .range = "0..8",
     .keys = "R<3 D2>5; 1:D1<24 R>27; 2:R<6 D2>11; 3:R<4 D2>8; 4:R<4 D2>8; 5:R<2 D2>3; 6:R<1 D2>2; "
             "7:R<6 D2>11; 8:R<7 D2>14",
     .derived = "1:MSI Soziale Sexual-Erwünschtheit: |2:MSI Sexuelle Zwanghaftigkeit: |"
                "3:MSI Verleugnung sex. Mißbrauch: |4:MSI Verleugnung Vergewaltigung: |"
                "5:MSI Verleugnung Exhibitionismus: |6:MSI Verleugnung Inzest: |7:MSI Kognitive Verzerrung: |"
                "8:MSI Rechtfertigung: "},
    {.item = 2, .type = DN, .label = "MSI Sexueller Kindesmißbrauch",
     .question = "MSI Sexueller Kindesmißbrauch - Gesamtwert ", .hint = kComputed, .extraCount = 7,
     .extras = "Phantasien: ~0..10|Suchverhalten: ~0..10|sex. Übergriffe: ~0..9|erschwerter sex. Angriff: ~0..6|"
               "Inzest: ~0..4|Mißbrauch an Mädchen: ~0..3|Mißbrauch an Jungen: ~0..3",
     .range = "0..39", .keys = "R<5 D2>12",
     .derived = "1:MSI Sexueller Kindesmißbrauch - Phantasien: |2:MSI Sexueller Kindesmißbrauch - Suchverhalten: |"
                "3:MSI Sexueller Kindesmißbrauch - sex. Übergriffe: |"
                "4:MSI Sexueller Kindesmißbrauch - erschwerter sex. Angriff: |"
                "5:MSI Sexueller Kindesmißbrauch - Inzest: |6:MSI Sexueller Kindesmißbrauch - Mißbrauch an Mädchen: |"
                "7:MSI Sexueller Kindesmißbrauch - Mißbrauch an Jungen: "},
    {.item = 3, .type = DN, .label = "MSI Vergewaltigung", .question = "MSI Vergewaltigung - Gesamtwert",
     .hint = kComputed, .extraCount = 5,
     .extras = "Phantasien: ~0..8|Herumsuchen: ~0..8|sex. Übergriffe: ~0..7|erschwerter sex. Angriff: ~0..5|"
               "Sado-Masochismus: ~0..10",
     .range = "0..38", .keys = "R<5 D2>12",
     .derived = "1:MSI Vergewaltigung - Phantasien: |2:MSI Vergewaltigung - Herumsuchen: |"
                "3:MSI Vergewaltigung - sex. Übergriffe: |4:MSI Vergewaltigung - erschwerter sex. Angriff: |"
                "5:MSI Vergewaltigung - Sado-Masochismus: "},
    {.item = 4, .type = DN, .label = "MSI Exhibitionismus", .question = "MSI Exhibitionismus - Gesamtwert",
     .hint = kComputed, .extraCount = 4,
     .extras = "Phantasien: ~0..10|Suchverhalten: ~0..10|sex. Übergriffe: ~0..10|Wiederholung: ~0..8",
     .range = "0..38", .keys = "R<5 D2>12",
     .derived = "1:MSI Exhibitionismus - Phantasien: |2:MSI Exhibitionismus - Suchverhalten: |"
                "3:MSI Exhibitionismus - sex. Übergriffe: |4:MSI Exhibitionismus - Wiederholung: "},
    {.item = 5, .type = DN, .label = "MSI Paraphilien", .question = "MSI Paraphilien - Gesamtwert", .hint = kComputed,
     .extraCount = 5,
     .extras = "Fetischismus: ~0..8|Voyeurismus: ~0..8|Anrufe, Nachrichten: ~0..6|Frotteurismus: ~0..6|"
               "Sado-Masochismus: ~0..10",
     .range = "0..38", .keys = "R<5 D2>12",
     .derived = "1:MSI Paraphilien - Fetischismus: |2:MSI Paraphilien - Voyeurismus: |"
                "3:MSI Paraphilien - Anrufe, Nachrichten: |4:MSI Paraphilien - Frotteurismus: |"
                "5:MSI Paraphilien - Sado-Masochismus: "},
    {.item = 6, .type = DN, .label = "MSI Sexuelle Dysfunktionen", .question = "MSI Sexuelle Dysfunktionen - Gesamtwert",
     .hint = kComputed, .extraCount = 4,
     .extras = "Unsicherheit: ~0..10|Erregung: ~0..8|Ausdauer: ~0..6|"
               "Körperbild: ~0..8",
     .range = "0..32", .keys = "R<5 D2>12",
     .derived = "1:MSI Sexuelle Dysfunktionen - Unsicherheit: |"
                "2:MSI Sexuelle Dysfunktionen - Erregung: |"
                "3:MSI Sexuelle Dysfunktionen - Ausdauer: |4:MSI Sexuelle Dysfunktionen - Körperbild: "},
    {.item = 7, .type = DN, .label = "MSI Wissen zur Sexualität",
     .question = "MSI Wissen und Überzeugungen zur Sexualität", .hint = "[0..24]", .range = "0..24",
     .keys = "D1<12 R>17"},
    {.item = 8, .type = OF, .label = "MSI Anmerkungen", .question = "MSI Anmerkungen", .extraCount = 4},
};

} // namespace

// The array converts to a span that holds a pointer and the length 8 taken from the array type, so
// nothing is copied and a new entry is counted without further edits. The array has static
// storage, which keeps the view valid after the call returns.
std::span<const ItemDef> TopicItemsMSI() { return kItems; }

} // namespace zv::catalogue
