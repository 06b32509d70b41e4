// Topic 26 "Therapeutischer Lebenslauf": five phases of life, each asked by
// the same seven aspects, and closing remarks.
#include <deque>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Generates 35 items by crossing five phases with seven aspects, adds a closing item, and keeps
// the result for the whole run. A phase supplies the wording that is spliced into the shared
// aspect texts. The items hold bare character pointers, so the composed strings are stored
// separately and must live as long as the items do. The build runs on the first request, and later
// calls return a view of the same vector.
struct Phase {
    const char* Name;       // label prefix
    const char* Question;   // the question after the key
    const char* When;       // "als Kleinkind", ...
    const char* EventWord;  // "Lebensereignisse" or "Ereignisse"
    int WideFields;         // extra fields of events, crises and the circular description
};

// The order sets the numbering: the third phase covers items 15 to 21. Inserting a phase shifts
// the items that LabelNumber singles out.
const Phase kPhases[5] = {
    {"Kleinkindalter", "Was wissen Sie von Ihren ersten Lebensjahren?", "als Kleinkind", "Lebensereignisse", 3},
    {"Vorschulalter", "Woran erinnern Sie sich aus Ihrer Vorschulzeit?", "im Vorschulalter", "Lebensereignisse", 3},
    {"Erste schulische Erfahrungen", "Woran erinnern Sie sich aus Ihren ersten Schuljahren?",
     "in den ersten Schuljahren", "Ereignisse", 3},
    {"Jugendzeit", "Woran erinnern Sie sich aus Ihrer Jugendzeit?", "als Jugendlicher", "Ereignisse", 3},
    {"Erwachsenenalter", "Was haben Sie als Erwachsener erlebt?", "als Erwachsener", "Ereignisse", 4},
};

// Labels that carry another number than their item.
const char* LabelNumber(int item)
{
    switch (item) {
    // The caller cuts off the first four characters, "L15 ", and uses "L08" for the label, while
    // the question keeps "L15". The text must therefore start with a three-character key and a
    // space.
    case 15: return "L15 L08";
    case 20: return "L20 L13";
    case 21: return "L21 L14";
    default: return nullptr;
    }
}

std::vector<ItemDef> BuildItems()
{
    // A deque does not move its elements when it grows at the end. In a vector, a reallocation
    // would move short strings and leave the pointers already handed out dangling.
    static std::deque<std::string> texts;   // keeps the built texts for the whole run
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<ItemDef> items;
    int item = 1;
    for (const Phase& p : kPhases) {
        const std::string when = p.When;
        const struct {
            std::string Aspect, Hint, FollowUp;
            int Fields;
            const char* Extras;
        } aspects[7] = {
            {"Höhe- und Tiefpunkte", "[durch Erzählungen, Fotos, Erinnerungen etc.]",
             "Beschreiben Sie Höhe und Tiefpunkte, die Sie " + when + " erlebt haben!", 2, "Höhepunkte: |Tiefpunkte: "},
            {"Interessen und Langeweile", "", "Wofür haben Sie sich " + when + " interessiert? Wann war Ihnen langweilig?",
             2, "Interessen: |Langeweile: "},
            {p.EventWord, "[z.B. Unglücksfälle in der Familie oder Krankheiten]",
             "Welche Ereignisse haben diese Zeit geprägt?", p.WideFields, ""},
            {"Krisenbewältigung", "", "Wie haben Sie " + when + " schwierige Zeiten bewältigt? Wer hat Ihnen geholfen?",
             p.WideFields, ""},
            {"wichtige Menschen", "", "Welche Menschen waren " + when + " wichtig für Sie?", 2,
             "Wichtige Menschen: |Warum: "},
            {"negative Einflüsse", "", "Wer oder was hatte " + when + " einen schlechten Einfluß auf Sie?", 2,
             "Wer oder was: |Wie: "},
            {"zirkuläre Beschreibung", "", "Wie hätten Ihre Eltern oder andere Menschen Sie " + when + " beschrieben?",
             p.WideFields, ""},
        };
        // The aspects are rebuilt for each phase and destroyed after it, so their strings have to
        // pass through keep; Extras points to a literal and does not.
        for (const auto& a : aspects) {
            const std::string key = std::string("L") + (item < 10 ? "0" : "") + std::to_string(item);
            const char* number = LabelNumber(item);
            const std::string labelKey = number != nullptr ? std::string(number).substr(4) : key;
            items.push_back({.item = item, .type = OF, .label = keep(labelKey + " " + p.Name + ": " + a.Aspect),
                             .question = keep(key + " " + p.Question), .hint = keep(a.Hint),
                             .followUp = keep(a.FollowUp), .extraCount = a.Fields, .extras = a.Extras});
            ++item;
        }
    }
    // 36 is 5*7+1 and is written as a fixed number, so it must change along with the count of
    // phases or aspects.
    items.push_back({.item = 36, .type = OF, .label = "L36 Anmerkungen zum Therapeutischen Lebenslauf",
                     .question = "L36 Was möchten Sie zu Ihrem Lebenslauf ergänzen?", .extraCount = 4});
    return items;
}

} // namespace

std::span<const ItemDef> TopicItemsL()
{
    // Initialised once, even if several threads arrive together. The vector is not changed
    // afterwards, which keeps the returned spans valid.
    static const std::vector<ItemDef> items = BuildItems();
    return items;
}

} // namespace zv::catalogue
