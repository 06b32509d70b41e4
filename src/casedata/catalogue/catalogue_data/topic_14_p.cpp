// Topic 14 "Partnerschaft".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {


// Provides the questions on partnership, from the number and length of relationships to
// satisfaction, quarrels, openness and separation, as constant rows that TopicItemsP passes on.
// P07 to P13 form one group: they share the question text and kNeverAlways, and followUp names the
// subject of the quarrel, so only the number differs in their questions. P07 to P12 set extraCount
// to 0, and P13, the row for other subjects, leaves it at the default. Some rows come in pairs for
// both partners, such as P04 with P05 and P17 with P18, and a changed scale should be changed in
// both.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "P01 Zahl bisheriger Partnerschaften",
     .question = "P01 Wieviele Partnerschaften / Beziehungen hatten Sie in Ihrem Leben bereits?",
     .followUp = "Wieviele Jahre währte Ihre längste Partnerschaft?", .extras = "~0.2..age-14", .range = "0..100",
     .keys = "D1=0 R>0 D2>9; 1:D1<1 R>3", .derived = "1:P01_1 Dauer der längsten Partnerschaft"},
    {.item = 2, .type = GE, .label = "P02 Aktueller Beziehungsstatus / Familienstand",
     .question = "P02 Ich lebe momentan mit meinem Partner:",
     .options = {"komplett getrennt / geschieden / verwitwet", "in Partnerschaft, aber in getrennten Wohnungen",
                 "als Lebensgemeinschaft zusammen in einer Wohnung", "in einer Ehe"},
     .pol = +1},
    {.item = 3, .type = DN, .label = "P03 Dauer der aktuellen Partnerschaft",
     .question = "P03 Wie lange besteht Ihre Partnerschaft bereits?", .hint = "Jahre", .range = "0.1..age-14",
     .keys = "D1<1 R>3"},
    {.item = 4, .type = GE, .label = "P04 Zufriedenheit mit der Partnerschaft",
     .question = "P04 Wie zufrieden sind Sie mit Ihrer Partnerschaft?", .options = kSatisfied, .pol = +1},
    {.item = 5, .type = GE, .label = "P05 Zufriedenheit des Partners zirkulär",
     .question = "P05 Was meinen Sie: Wie zufrieden ist Ihr Partner mit Ihrer Partnerschaft?",
     .options = kSatisfied, .followUp = "Womit ist Ihr Partner zufrieden? Was wünscht er sich anders?",
     .extraCount = 3, .extras = "Zufrieden mit: |Wünscht sich anders: |Sonstiges: ", .pol = +1},
    {.item = 6, .type = GE, .label = "P06 Zufriedenheit mit der Aufgabenteilung",
     .question = "P06 Wie zufrieden sind Sie mit der Aufgabenteilung in Ihrer Partnerschaft?",
     .options = kSatisfied, .pol = +1},
    {.item = 7, .type = GExDN, .label = "P07 Häufigkeit von Streit: Umgang mit Geld",
     .question = "P07 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Umgang mit Geld", .extraCount = 0, .range = "*..*", .pol = -1},
    {.item = 8, .type = GExDN, .label = "P08 Häufigkeit von Streit: Freizeitgestaltung",
     .question = "P08 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Freizeitgestaltung", .extraCount = 0, .range = "*..*", .pol = -1},
    {.item = 9, .type = GExDN, .label = "P09 Häufigkeit von Streit: Frühere Partner, Eifersucht",
     .question = "P09 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Frühere Partner, Eifersucht", .extraCount = 0, .range = "*..*", .pol = -1},
    {.item = 10, .type = GExDN, .label = "P10 Häufigkeit von Streit: Kinderwunsch",
     .question = "P10 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Kinderwunsch", .extraCount = 0, .range = "*..*", .pol = -1},
    {.item = 11, .type = GExDN, .label = "P11 Häufigkeit von Streit: Kindererziehung",
     .question = "P11 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Kindererziehung", .extraCount = 0, .range = "*..*", .pol = -1},
    {.item = 12, .type = GExDN, .label = "P12 Häufigkeit von Streit: Zusammensein mit Freunden oder Bekannten",
     .question = "P12 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Zusammensein mit Freunden oder Bekannten", .extraCount = 0, .range = "*..*", .pol = -1},
    {.item = 13, .type = GExDN, .label = "P13 Häufigkeit von Streit: Sonstiges",
     .question = "P13 Wie oft streiten Sie mit Ihrem Partner über:", .options = kNeverAlways,
     .followUp = "Sonstiges", .range = "*..*", .pol = -1},
    {.item = 14, .type = GE, .label = "P14 Belastung durch Unterstützung für Partner",
     .question = "P14 Wie sehr belastet es Sie, Ihren Partner zu unterstützen?", .options = kNotAtAllFully,
     .pol = -1},
    {.item = 15, .type = GE, .label = "P15 Offenheit gegenüber dem Partner",
     .question = "P15 Wie offen können Sie mit Ihrem Partner über Ihre Probleme sprechen?",
     .options = kNotAtAllFully, .pol = +1},
    {.item = 16, .type = GE, .label = "P16 Partnerbelastung durch Probleme des Probanden",
     .question = "P16 Wie sehr belasten Ihre Probleme Ihren Partner?", .options = kNotAtAllFully, .pol = -1},
    {.item = 17, .type = GE, .label = "P17 Eigenes Nachdenken über Trennung",
     .question = "P17 Wie oft denken Sie über eine Trennung von Ihrem Partner nach?", .options = kNeverAlways,
     .pol = -1},
    {.item = 18, .type = GE, .label = "P18 Nachdenken des Partners über Trennung",
     .question = "P18 Was meinen Sie: Wie oft denkt Ihr Partner über eine Trennung nach?",
     .options = kNeverAlways, .pol = -1},
    {.item = 19, .type = GE, .label = "P19 Akzeptanz einer (eventuellen) Trennung",
     .question = "P19 Könnten Sie es akzeptieren, wenn Ihr Partner sich von Ihnen trennen möchte?",
     .options = kNotAtAllFully, .followUp = "Was würden Sie dann tun?", .pol = +1},
    {.item = 20, .type = GM, .label = "P20 Bedeutung von \"Partnerschaft\"",
     .question = "P20 Wie wichtig ist Ihnen eine Partnerschaft?",
     .followUp = "Was möchten Sie zum Thema \"Partnerschaft\" ergänzen?", .extraCount = 3},
};

} // namespace

// Gives callers a view of the 20 rows without copying; item n sits at index n - 1 as long as the
// table stays sorted and without gaps. P01 has two values with separate limits: range 0..100 is
// for the number of partnerships, and "~0.2..age-14" in extras is for the longest one, up to 36
// years at age 50. Its keys are split by a semicolon, and the part starting with 1 goes with
// derived value 1. The sign follows the question: P14 and P15 both use kNotAtAllFully, yet P14 has
// -1 for strain and P15 +1 for openness.
std::span<const ItemDef> TopicItemsP() { return kItems; }

} // namespace zv::catalogue
