// Topic 9 "Vorstrafen".  KV09 to KV19 are eleven copies of one
// previous-conviction item with the offence categories of KA02.
#include <deque>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue_data/offence_options.h"

namespace zv::catalogue {

namespace {

// Supplies the questions on previous convictions as one list of twenty items. The builder copies
// the fixed opening entries, generates one item for each conviction in a loop, and adds the
// closing remark last. The generated texts live in a static container that the entries point into,
// so it must last as long as the list. The accessor runs the builder on its first call and returns
// a view of the stored result from then on.
const ItemDef kFirstItems[] = {
    {.item = 1, .type = OF, .label = "KV01 Dauer der kriminellen Lebensphase",
     .question = "KV01 In welchen Lebensjahren haben Sie am häufigsten Straftaten ausgeübt?", .extraCount = 2,
     .extras = "Von Lebensjahr: ~10..age|Bis Lebensjahr: ~10..age", .keys = "1:D1<18 R>29; 3:R<2 D2>5",
     .derived = "1:KV01_1 Alter Beginn Delinquenzphase|3:KV01_2 Dauer der delinquenten Lebensphase"},
    {.item = 2, .type = GE, .label = "KV02 Häufigkeit der Deliktbegehung",
     .question = "KV02 Wie oft haben Sie zu dieser Zeit Straftaten begangen? ",
     .options = {"überhaupt nicht", "einmalig", "pro Jahr", "pro Monat", "pro Woche", "täglich"},
     .followUp = "Wie oft in dieser Zeitspanne?", .extras = "Häufigkeit: ~1..10", .keys = "R<2 D2>2"},
    {.item = 3, .type = DN, .label = "KV03 Aufklärungsrate (%)",
     .question = "KV03 Wieviel Prozent Ihrer Straftaten wurden aufgeklärt?", .hint = "Prozent", .range = "0..100",
     .keys = "D1<50 R>79"},
    {.item = 4, .type = DN, .label = "KV04 Alter jüngstes Opfer",
     .question = "KV04 Wie alt war Ihr jüngstes Opfer (schätzungsweise)?", .hint = "Jahre", .range = "0..100",
     .keys = "D1<14 R>17"},
    {.item = 5, .type = DN, .label = "KV05 Alter ältestes Opfer",
     .question = "KV05 Wie alt war Ihr ältestes Opfer (schätzungsweise)?", .hint = "Jahre", .range = "0..100",
     .keys = "R>17 D2>64"},
    {.item = 6, .type = OF, .label = "KV06 Materieller Gewinn durch Straftaten",
     .question = "KV06 Was haben Sie durch Ihre Straftaten gewonnen?", .extraCount = 2,
     .extras = "Materieller Gewinn: |Sonstiger Gewinn: "},
    {.item = 7, .type = OF, .label = "KV07 Schaden durch Straftaten",
     .question = "KV07 Welchen Schaden haben Ihre Straftaten angerichtet?", .extraCount = 2,
     .extras = "Schaden für andere: |Schaden für mich selbst: ", .keys = "1:R<1 D2>2; 2:R<1 D2>2",
     .derived = "1:KV07_1 Schaden für andere|2:KV07_2 Schaden für den Klienten selbst"},
    {.item = 8, .type = DN, .label = "KV08 Zahl der Vorstrafen und Anzeigen",
     .question = "KV08 Wie oft standen Sie als Angeklagter vor Gericht?",
     .followUp = "Wie oft davon bereits vor dem 18. Lebensjahr? Wie oft wurde bei Ihnen die Bewährung widerrufen?",
     .extraCount = 2, .extras = "Vor dem 18. Lebensjahr: ~0..*|Bewährungswiderrufe insg.: ~0..*", .range = "0..*",
     .keys = "R<2 D2>3; 1:R=0 D2>0; 2:R=0 D2>0; 3:R=0 D2>1; 4:R<3 D2>5",
     .derived = "1:KV08_1 Gerichtserfahrung vor dem 18. Lebensjahr|2:KV08_2 Bisherige Bewährungswiderrufe|"
                "3:KV08_3 Zahl der Vorstrafen vor dem 18. Lebensjahr|4:KV08_4 Deliktschwere der Vorstrafen insgesamt"},
};

// Kept apart from kFirstItems because it has to follow the generated items 9 to 19.
const ItemDef kClosingItem = {
    .item = 20, .type = OF, .label = "KV20 Anmerkungen zum Thema \"Vorstrafen und Gerichtserfahrung\"",
    .question = "KV20 Was möchten Sie zum Thema \"Vorstrafen und Gerichtserfahrung\" ergänzen?", .extraCount = 4};

std::vector<ItemDef> BuildItems()
{
    // The three word tables are indexed by the loop counter, so their length of 11 and the loop
    // bound belong together. The last element stands for all convictions after the tenth.
    static const char* const kOrdinals[11] = {"Erste",   "Zweite",  "Dritte",   "Vierte",  "Fünfte", "Sechste",
                                              "Siebente", "Achte",  "Neunte",   "Zehnte",  "Weitere"};
    static const char* const kQuestions[11] = {"zum ersten", "zum zweiten", "zum dritten", "zum vierten",
                                               "zum fünften", "zum sechsten", "zum siebenten", "zum achten",
                                               "zum neunten", "zum zehnten", "darüber hinaus"};
    static const char* const kFollowUps[11] = {"erste", "zweite", "dritte", "vierte", "fünfte", "sechste",
                                               "siebente", "achte", "neunte", "zehnte", "weiteren"};
    // Static, because the entries outlive this function and hold pointers from keep. A deque does
    // not move its elements when one is added at the end, so pointers handed out earlier stay
    // valid. Each call of the builder would add another set of texts.
    static std::deque<std::string> texts;   // keeps the built texts for the whole run
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };

    std::vector<ItemDef> items(std::begin(kFirstItems), std::end(kFirstItems));
    for (int n = 0; n < 11; ++n) {
        // Builds the two-digit number from a tens and a units digit: n = 0 gives "KV09", n = 1
        // gives "KV10" and n = 10 gives "KV19". The tens digit is only ever 0 or 1, so this holds
        // up to 19; a number of 20 would come out as "KV10".
        const std::string key = "KV" + std::to_string(9 + n < 10 ? 0 : 1) + std::to_string((9 + n) % 10);
        const std::string last = n < 10 ? std::string(" Vorstrafe") : std::string(" Vorstrafen");
        // For n = 0 this yields "KV09 Wofür wurden Sie zum ersten Mal vom Gericht verurteilt?".
        // The last item needs its own sentence because "darüber hinaus" does not fit before "Mal".
        const std::string question =
            n < 10 ? key + " Wofür wurden Sie " + kQuestions[n] + " Mal vom Gericht verurteilt?"
                   : key + " Wofür wurden Sie darüber hinaus vom Gericht verurteilt?";
        // The last item switches to the plural: "Meine erste Vorstrafe:" for n = 0, "Meine
        // weiteren Vorstrafen:" for n = 10.
        const std::string followUp =
            n < 10 ? std::string("Meine ") + kFollowUps[n] + " Vorstrafe:" : std::string("Meine weiteren Vorstrafen:");
        // The derived numbers 1, 4 and 5 must match the key groups, whereas the label suffixes run
        // 1 to 3: for KV09, "4:R<4 D2>5" goes with "4:KV09_2 Deliktschwere". Group 1 is the year
        // of life, the first extra; 4 and 5 lie beyond the three extras. Texts containing the key
        // pass through keep, while string literals already last for the whole run.
        items.push_back({.item = 9 + n, .type = GM, .label = keep(key + " " + kOrdinals[n] + last),
                         .question = keep(question), .hint = "[Mehrfachantworten möglich]",
                         .options = kOffenceCategories, .followUp = keep(followUp), .extraCount = 3,
                         .extras = "Lebensjahr: ~14..age|meine Tat: |Urteil: ", .gmScaling = GmScalingMaximum,
                         .keys = "R<4 D2>5; 1:D1<25 D2>59; 4:R<4 D2>5; 5:D1=0 R=1",
                         .derived = keep("1:" + key + "_1 Lebensjahr|4:" + key + "_2 Deliktschwere|5:" + key +
                                         "_3 Monodeliktisch")});
    }
    items.push_back(kClosingItem);
    return items;
}

} // namespace

std::span<const ItemDef> TopicItemsKV()
{
    // Built once, on the first call, with concurrent callers waiting for it. The text store is
    // complete before this list is, so at program end the list is destroyed first.
    static const std::vector<ItemDef> items = BuildItems();
    return items;
}

} // namespace zv::catalogue
