// Topic 16 "Elternschaft und Kinder".  E03 to E32 are five copies (first to
// fifth child) of a block of six items.
#include <deque>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Assembles the 49 rows on parenthood from two fixed tables and a loop that generates the part for
// each child. The first call to TopicItemsE runs BuildItems, which copies kFirstItems, appends the
// generated rows and closes with kLastItems; the result stays in a function-local static, and
// later calls return a view of it. Generated labels and questions are owned by a static deque and
// reach the rows as pointers, so the deque has to outlive the rows. The order is fixed by the item
// numbers: the row at index i has item i + 1.
const ItemDef kFirstItems[] = {
    {.item = 1, .type = DN, .label = "E01 Anzahl betreuter Kinder ",
     .question = "E01 Wieviele Kinder haben Sie oder leben in Ihrer Familie?",
     .hint = "[leibliche Kinder, Stief-, Adoptiv- und Pflegekinder]", .range = "0..20", .keys = "D1=0 R>0 D2>5"},
    {.item = 2, .type = GE, .label = "E02 Kinderwunsch", .question = "E02 Wünschen Sie sich (weitere) Kinder?",
     .options = kNoYes, .followUp = "Warum?"},
};

// Numbering resumes at 33 since the generated rows end at 32; a sixth child would push these
// numbers, and the prefixes in their texts, up by six. E33 takes the details of children beyond
// the fifth, with extraCount 6 matching the six parts of extras. E44 and E45 both use
// GmScalingCount, but one collects unhelpful reactions and the other helpful ones, so they carry
// different keys.
const ItemDef kLastItems[] = {
    {.item = 33, .type = OF, .label = "E33 Angaben zu weiteren Kindern",
     .question = "E33 Bitte notieren Sie Angaben zu Ihren weiteren Kindern:",
     .followUp = "Wie heißen sie? Wie alt sind sie? Wo leben sie? Welchen Kontakt haben sie zu Ihnen?",
     .extraCount = 6, .extras = "Vornamen: |Alter: |Wohnaufenthalt: |Kontakt: |Todesursache: |Lebend: ",
     .captions = "ist bereits gestorben|lebt"},
    {.item = 34, .type = DN, .label = "E34 Zahl bisheriger Schwangerschaftsabbrüche",
     .question = "E34 Wieviele Schwangerschaftsabbrüche hatten Sie (bzw. Ihre jeweilige Partnerin) bisher?",
     .range = "0..20", .keys = "R=0 D2>1"},
    {.item = 35, .type = GM, .label = "E35 Geplantheit der Schwangerschaften",
     .question = "E35 Waren die Schwangerschaften geplant?",
     .options = {"ungewollt", "ungeplant, aber willkommen", "teilweise geplant", "geplant und gewünscht"},
     .followUp = "Wie verhielt es sich bei den einzelnen Kindern?", .extraCount = 4, .gmScaling = GmScalingMean,
     .pol = +1},
    {.item = 36, .type = GM, .label = "E36 Vorbereitung auf die Elternschaft",
     .question = "E36 Wie haben Sie sich auf die Elternschaft vorbereitet?",
     .options = {"gar nicht", "durch Gespräche mit Angehörigen oder Freunden", "durch Bücher oder Kurse",
                 "durch Beratung oder Hebamme"},
     .gmScaling = GmScalingRankSum, .keys = "D1<1 R>2"},
    {.item = 37, .type = GE, .label = "E37 Zufriedenheit mit Geburt und 1. Lebensjahr",
     .question = "E37 Die Geburt und das erste Lebensjahr Ihrer Kinder empfanden Sie ...",
     .options = {"sehr belastend", "eher belastend", "eher schön", "sehr schön"},
     .followUp = "Wie verhielt es sich im einzelnen?", .extraCount = 4, .pol = +1},
    {.item = 38, .type = GM, .label = "E38 Kontaktwunsch zu den Kindern",
     .question = "E38 Welchen Kontakt wünschen Sie sich zu Ihren Kindern?",
     .options = {"keinen Kontakt", "per Brief, eMail o.ä.", "telefonisch", "gelegentliche Besuche",
                 "gemeinsame Freizeit", "Zusammenleben im Haushalt"},
     .followUp = "Was wünschen Sie sich? Was steht dem entgegen?", .extraCount = 2, .gmScaling = GmScalingRankSum,
     .pol = +1},
    {.item = 39, .type = OF, .label = "E39 Verhalten bei Kontaktverweigerung des Kindes",
     .question = "E39 Was tun Sie, wenn eines Ihrer Kinder keinen Kontakt zu Ihnen möchte?", .extraCount = 4},
    {.item = 40, .type = GE, .label = "E40 Dem Kind Autonomie gewähren",
     .question = "E40 Wie sehr lassen Sie Ihr Kind eigene Entscheidungen treffen?", .options = kNotAtAllFully,
     .pol = +1},
    {.item = 41, .type = GE, .label = "E41 Kontrollbedürfnis gegenüber dem Kind",
     .question = "E41 Wie sehr möchten Sie wissen und bestimmen, was Ihr Kind tut?", .options = kNotAtAllFully,
     .keys = "D1=0 R>0 D2>2"},
    {.item = 42, .type = GE, .label = "E42 Praktische Unterstützung des Kindes",
     .question = "E42 Wie sehr unterstützen Sie Ihr Kind im Alltag (Schule, Haushalt, Freizeit)?",
     .options = kNotAtAllFully, .pol = +1},
    {.item = 43, .type = GE, .label = "E43 Emotionale Unterstützung des Kindes",
     .question = "E43 Wie sehr unterstützen Sie Ihr Kind, wenn es traurig oder ängstlich ist?",
     .options = kNotAtAllFully, .pol = +1},
    {.item = 44, .type = GM, .label = "E44 Defizite in schwierigen Erziehungssituationen",
     .question = "E44 Wie reagieren Sie, wenn Ihr Kind nicht tut, was Sie sagen?",
     .options = {"", "ich schreie es an", "ich schlage es", "ich bestrafe es mit Liebesentzug",
                 "ich gebe nach", "ich drohe ihm", "ich ignoriere es", "nichts davon zutreffend"},
     .followUp = "Wie geht es Ihnen dabei? Was geschieht danach?", .extraCount = 2, .gmScaling = GmScalingCount,
     .keys = "R<2 D2>2"},
    {.item = 45, .type = GM, .label = "E45 Ressourcen in schwierigen Erziehungssituationen",
     .question = "E45 Was hilft Ihnen, wenn Ihr Kind nicht tut, was Sie sagen?",
     .options = {"", "ich erkläre ruhig meine Gründe", "ich setze klare Grenzen",
                 "ich biete eine Wahl an", "ich lobe erwünschtes Verhalten", "ich hole mir Rat",
                 "ich spreche mit dem anderen Elternteil", "nichts davon zutreffend"},
     .followUp = "Was gelingt Ihnen gut? Wo brauchen Sie Unterstützung?", .extraCount = 2,
     .gmScaling = GmScalingCount, .keys = "D1<3 R>3"},
    {.item = 46, .type = GE, .label = "E46 Zufriedenheit im Austausch mit anderem Elternteil",
     .question = "E46 Wie zufrieden sind Sie mit dem Austausch mit dem anderen Elternteil über Ihr Kind?",
     .options = kSatisfied, .followUp = "Was läuft gut? Was ist schwierig?", .extraCount = 2, .pol = +1},
    {.item = 47, .type = GE, .label = "E47 Schwierigkeiten mit Umgangs- oder Sorgerecht",
     .question = "E47 Hatten oder haben Sie Schwierigkeiten mit dem Umgangs- oder Sorgerecht?",
     .options = kNeverAlways, .followUp = "Welche Schwierigkeiten? Was wurde entschieden?", .extraCount = 2,
     .pol = -1},
    {.item = 48, .type = GE, .label = "E48 Bisherige Notwendigkeit von Jugendhilfen",
     .question = "E48 Wie oft war bisher Hilfe durch das Jugendamt für Ihre Kinder notwendig?",
     .options = kNeverAlways, .followUp = "Welche Hilfen? Wie hilfreich waren sie?", .extraCount = 2, .pol = -1},
    {.item = 49, .type = GM, .label = "E49 Bedeutung von \"Elternschaft\"",
     .question = "E49 Wie wichtig ist es Ihnen, Mutter oder Vater zu sein?",
     .followUp = "Was möchten Sie zum Thema \"Elternschaft und Kinder\" ergänzen?", .extraCount = 3},
};

// Builds the full list in item order: 2 fixed rows, 5 times 6 generated ones and 17 fixed ones, 49
// in all. It should run just once, from the static in TopicItemsE, since another run would add a
// second set of strings to texts and nothing here locks that container.
std::vector<ItemDef> BuildItems()
{
    // Indexed by child - 1, so its length has to match the loop limit of 5; the neuter endings
    // agree with "Kind" in the question.
    static const char* const kOrdinals[5] = {"erstes", "zweites", "drittes", "viertes", "fünftes"};
    // A deque leaves existing elements in place when it grows at the end. In a vector, growth
    // would move the strings, and pointers into short ones stored inside the string object would
    // dangle. Being static and constructed while the list is still being built, it is also
    // destroyed after that list.
    static std::deque<std::string> texts;   // keeps the built texts for the whole run
    // Stores the string first and returns a pointer into the stored one, not into the parameter,
    // which dies on return. Entries must not be edited or removed afterwards.
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    // Pads to two digits, so 3 gives E03 and 32 gives E32, the same form as in the hand-written
    // rows.
    auto key = [](int i) { return std::string("E") + (i < 10 ? "0" : "") + std::to_string(i); };

    // Copies the fixed rows. The vector may reallocate as it grows, which breaks nothing because
    // no view of it is taken until it is complete.
    std::vector<ItemDef> items(std::begin(kFirstItems), std::end(kFirstItems));
    for (int child = 1; child <= 5; ++child) {
        // First item number of the child's block: 3 for child 1, 9 for child 2 and 27 for child 5,
        // whose last row is then 32, just before kLastItems.
        const int base = 3 + 6 * (child - 1);
        const std::string n = std::to_string(child);
        // Brings its own spaces at both ends, because key adds none: the second row of child 2
        // reads "E10 Angaben zum 2. Kind: Es ist:".
        const std::string about = " Angaben zum " + n + ". Kind: ";
        // For child 2 the question reads "E09 Ihr zweites Kind ist ...". The four parts of extras
        // match extraCount 4.
        items.push_back({.item = base, .type = GE, .label = keep(key(base) + " Geschlecht von Kind " + n),
                         .question = keep(key(base) + " Ihr " + kOrdinals[child - 1] + " Kind ist ..."),
                         .options = {"eine Tochter", "ein Sohn"},
                         .followUp = keep("Wie heißt Ihr " + n + ". Kind? Wie alt ist es?"), .extraCount = 4,
                         .extras = "Vorname: |Alter: ~0.1..100|Todesursache: |Lebend: ",
                         .derived = keep("2:E03_2 Alter " + n + ". Kind")});
        // Neither pol nor keys is set, as in the row before: the answers are categories without a
        // better or worse end.
        items.push_back({.item = base + 1, .type = GE, .label = keep(key(base + 1) + " Status von Kind " + n),
                         .question = keep(key(base + 1) + about + "Es ist:"),
                         .options = {"mein leibliches Kind", "ein Stiefkind", "ein Adoptivkind", "ein Pflegekind"}});
        // The answers run from an own flat to life on the street, and keys is the same for every
        // child, so list order and keys have to be considered together.
        items.push_back({.item = base + 2, .type = GE, .label = keep(key(base + 2) + " Wohnaufenthalt von Kind " + n),
                         .question = keep(key(base + 2) + about + "Wo lebt es?"),
                         .options = {"in eigener Wohnung oder WG", "bei den Eltern oder einem Elternteil",
                                     "bei Verwandten", "bei Freunden", "bei Adoptiveltern", "in einer Pflegefamilie",
                                     "im Betreuten Wohnen", "im Heim oder in Jugendamt-WG", "in einer Notunterkunft",
                                     "auf der Straße"},
                         .keys = "R<2 D2>6"});
        // Uses the same steps of contact as E38 in kLastItems, which asks for the wished contact,
        // with the same scaling and sign. Keeping both lists alike lets actual and wished contact
        // be compared.
        items.push_back({.item = base + 3, .type = GM, .label = keep(key(base + 3) + " Kontakt zu Kind " + n),
                         .question = keep(key(base + 3) + about + "Ihr Kontakt zu ihm:"),
                         .hint = "[Mehrfachantworten möglich]",
                         .options = {"kein Kontakt", "per Brief, eMail o.ä.", "telefonisch", "gelegentliche Besuche",
                                     "gemeinsame Freizeit", "Zusammenleben im Haushalt"},
                         .gmScaling = GmScalingRankSum, .pol = +1});
        // The options climb from no contact to partnership, in line with the positive sign, so a
        // new answer has to go in at its rank.
        items.push_back({.item = base + 4, .type = GE,
                         .label = keep(key(base + 4) + " Beziehung zum anderen Elternteil von Kind " + n),
                         .question = keep(key(base + 4) + about + "Ihre Beziehung zum anderen Elternteil:"),
                         .options = {"kein Kontakt", "im Streit", "freundschaftlich", "in Partnerschaft"},
                         .pol = +1});
        // The upper limit follows the person's age: at age 40, "0..age-14" allows up to 26 years.
        items.push_back({.item = base + 5, .type = DN,
                         .label = keep(key(base + 5) + " Beziehungsdauer zu Elternteil von Kind " + n),
                         .question = keep(key(base + 5) + about + "Dauer Ihrer Beziehung zum anderen Elternteil:"),
                         .hint = "Jahre", .range = "0..age-14", .keys = "D1<1 R>3"});
    }
    // Must come after the loop, or item 33 would stand before the children's rows and index i
    // would no longer hold item i + 1.
    items.insert(items.end(), std::begin(kLastItems), std::end(kLastItems));
    return items;
}

} // namespace

// The first call pays for building the list; later ones only wrap the finished vector in a span.
std::span<const ItemDef> TopicItemsE()
{
    // Initialisation of a local static runs once, even with several threads calling, which also
    // keeps texts from being filled by two at a time. If an allocation throws, the next call tries
    // again.
    static const std::vector<ItemDef> items = BuildItems();
    // The span stays valid because the vector is static and const, so its storage is neither moved
    // nor freed before program exit.
    return items;
}

} // namespace zv::catalogue
