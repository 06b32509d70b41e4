// Topic 4 "Freizeitaktivitäten".  Z01 to Z10 are ten copies of one leisure
// item, numbered in question, label and follow-up question.
#include <deque>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Supplies the leisure questions as one list made of a generated part and a fixed part. The first
// call of the accessor runs the builder, which creates the numbered copies in a loop, stores their
// texts in a static container and then appends the fixed entries. Later calls return a view of the
// same finished list. The entries refer to text held elsewhere, so that container has to outlive
// them.
const ItemDef kFixedItems[] = {
    {.item = 11, .type = GE, .label = "Z11 Regelmäßigkeit der Freizeitaktivitäten",
     .question = "Z11 Wie regelmäßig beschäftigen Sie sich mit Ihrer Freizeitaktivitäten?",
     .options = {"nie", "hin und wieder", "oft, aber unregelmäßig", "regelmäßig längere Zeit"},
     .keys = "D1<1.5 R>1.5; 1:D1=0 R>1 D2>6; 2:D1<2 R>6 D2>159",
     .derived = "1:Z11_1 Anzahl der Freizeitaktivitäten|2:Z11_2 Intensität der Freizeitaktivitäten"},
    {.item = 12, .type = GE, .label = "Z12 Zufriedenheit mit der Freizeitgestaltung",
     .question = "Z12 Wie zufrieden sind Sie mit Ihrer Freizeitgestaltung?", .options = kSatisfied,
     .followUp = "Was würden Sie in Ihrer Freizeit gern öfter tun?", .pol = +1},
    {.item = 13, .type = GE, .label = "Z13 Gegenwärtige Pflege eines Haustieres",
     .question = "Z13 Kümmern Sie sich gegenwärtig um ein Haustier?",
     .options = {"überhaupt nicht", "hin und wieder", "oft, aber unregelmäßig", "regelmäßig über längere Zeit"},
     .followUp = "Welches Haustier? Wie kümmern Sie sich um das Tier? Wie wichtig ist es Ihnen?", .extraCount = 3,
     .extras = "Haustier: |Ich kümmmere mich um: |Bedeutung für mich: ", .pol = +1},
    {.item = 14, .type = GM, .label = "Z14 Bedeutung von \"Freizeitgestaltung\"",
     .question = "Z14 Wie wichtig ist Ihnen eine erfüllte Freizeit?",
     .followUp = "Was möchten Sie zum Thema \"Freizeitgestaltung\" ergänzen?", .extraCount = 3},
};

std::vector<ItemDef> BuildItems()
{
    // A deque leaves existing elements in place when it grows at the end, so the pointers returned
    // by keep stay valid. A vector could move its strings on growth and leave earlier pointers
    // dangling.
    static std::deque<std::string> texts;   // keeps the built texts for the whole run
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<ItemDef> items;
    for (int n = 1; n <= 10; ++n) {
        std::string number = std::to_string(n);
        // Pads to two digits: 3 gives the key "Z03", while 10 stays "Z10". The follow-up text uses
        // n itself and so reads "Freizeitbeschäftigung 3:" without the zero.
        if (n < 10) number.insert(number.begin(), '0');
        const std::string key = "Z" + number;
        items.push_back({
            .item = n, .type = GExDN, .label = keep(key + " Freizeitbeschäftigung"),
            .question = keep(key + " Womit beschäftigen Sie sich in der Freizeit? In welchen Vereinen oder Gruppen?"),
            .options = {"", "pro Monat", "pro Woche", "pro Tag"},
            .followUp = keep("Freizeitbeschäftigung " + std::to_string(n) + ":"), .extraCount = 3,
            .extras = "Welche Beschäftigung: |In welchem Alter begonnen: ~0..age|Wieviele Stunden: ~0.1..12",
            .range = "*..*", .keys = "D1<1 R>2", .derived = keep("2:" + key + "_1 Alter Beginn Freizeitbeschäftigung " + number),
            .captions = "Ich habe keine weiteren Freizeitbeschäftigungen|Ich habe weitere Freizeitbeschäftigungen"});
    }
    // Appending after the loop keeps the list in item order, 1 to 10 followed by 11 to 14.
    items.insert(items.end(), std::begin(kFixedItems), std::end(kFixedItems));
    return items;
}

} // namespace

std::span<const ItemDef> TopicItemsZ()
{
    // Initialised once, on the first call, even if several threads arrive together. The text store
    // is constructed during this initialisation and is therefore destroyed after the list that
    // points into it.
    static const std::vector<ItemDef> items = BuildItems();
    return items;
}

} // namespace zv::catalogue
