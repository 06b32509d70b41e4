// Topic 17 "Lebenssinn, Spiritualität, Religion".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "R01 Wahrnehmung von Lebenssinn",
     .question = "R01 Wie sinnerfüllt erscheint Ihnen das Leben?",
     .options = {"überhaupt nicht", "manchmal", "oft", "(fast) immer"},
     .followUp = "Worin besteht für Sie der Sinn des Lebens?", .extraCount = 3, .pol = +1},
    {.item = 2, .type = GE, .label = "R02 Stabilität und innerer Halt",
     .question = "R02 Wie oft gibt Ihnen Ihr Glaube oder Ihre Lebenseinstellung inneren Halt?",
     .options = {"überhaupt nicht", "manchmal", "oft", "(fast) immer"},
     .followUp = "Was gibt Ihnen Halt, wenn es schwierig wird?", .extraCount = 3, .pol = +1},
    {.item = 3, .type = GE, .label = "R03 Strenge der konfessionellen Bindung",
     .question = "R03 Wie streng halten Sie sich an die Regeln einer Religion oder Glaubensgemeinschaft?",
     .options = {"überhaupt nicht", "etwas", "überwiegend", "streng"}, .followUp = "Welcher Religion?",
     .keys = "D1<0 R>0 D2>2"},
    {.item = 4, .type = GE, .label = "R04 Spirituelle Alltagstechniken",
     .question = "R04 Wie oft nutzen Sie Gebet, Meditation oder ähnliches im Alltag?",
     .options = {"überhaupt nicht", "manchmal", "oft", "(fast) immer"},
     .followUp = "Was tun Sie? Wann? Wie hilft es Ihnen?", .extraCount = 3, .pol = +1},
    {.item = 5, .type = GE, .label = "R05 Alter bei Beginn zu glauben oder spirituell zu denken",
     .question = "R05 Seit wann glauben Sie oder denken über den Sinn des Lebens nach?",
     .options = {"bisher gar nicht", "seit der Kindheit", "seit der Jugend", "erst als Erwachsener"}, .pol = +1},
    {.item = 6, .type = GE, .label = "R06 Teilnahme am Gemeindeleben",
     .question = "R06 Wie oft nehmen Sie am Leben einer Gemeinde oder Gemeinschaft teil?",
     .options = {"überhaupt nicht", "manchmal", "oft", "(fast) immer"},
     .followUp = "An welcher Gemeinde oder Gemeinschaft? Was tun Sie dort?", .extraCount = 2, .pol = +1},
    {.item = 7, .type = GE, .label = "R07 Persönlicher Stellenwert von Glaube und Spiritualität",
     .question = "R07 Welchen Stellenwert nimmt der Glaube oder die Spiritualität in Ihrem Leben ein?",
     .options = {"keinen, ist mir völlig unwichtig", "ich bin nur aus Gewohnheit dabei",
                 "ist ein wichtiger Begleiter für mich im Alltag", "ist mir etwa so wichtig wie Familie und Partnerschaft",
                 "ist das Wichtigste in meinem Leben, würde alles dafür tun"},
     .keys = "D1<1 R>1 D2>3"},
    {.item = 8, .type = GM, .label = "R08 Bedeutung von \"Spiritualität und Lebenssinn\"",
     .question = "R08 Wie wichtig sind Ihnen Spiritualität und Lebenssinn?",
     .followUp = "Was möchten Sie zum Thema \"Lebenssinn, Spiritualität, Religion\" ergänzen?", .extraCount = 3},
};

} // namespace

// Hands out a view of the table without copying it. The array has static storage, so the span
// stays valid for the whole run, and its length comes from the array itself: a ninth row would be
// included without any change here.
std::span<const ItemDef> TopicItemsR() { return kItems; }

} // namespace zv::catalogue
