// Topic 21 "Behandlungsverlauf (Therapeutensicht)".  VF18 to VF45 are the
// therapist's view of the needs of action by area.
#include <deque>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// The client's readiness as the therapist sees it. Keep the order of the steps: the rows that use
// it set .pol = +1, which fits a list running from least to most.
constexpr Options kReadiness{"überhaupt nicht", "denkt darüber nach", "spricht von selbst darüber",
                             "handelt entsprechend"};
// Ordered by rising severity, from no sign of relapse to detention for a relevant offence. VF16
// uses it with .keys rather than .pol, and that key text has to be checked by hand if a step is
// inserted.
constexpr Options kRelapse{"überhaupt nicht", "Verdacht auf Rückfall, Weisungsverstoß",
                           "Anzeige, Anklage, Verurteilung aus anderem Anlaß ",
                           "Anzeige, Anklage, Verurteilung aus einschlägigem Anlaß",
                           "Unterbringung (Haft, Klinik) aus einschlägigem Anlaß"};
// Apart from the leading "keine", these offers have no ranking among themselves. That is why VF05
// asks for GmScalingCount, while the readiness rows with their ordered steps use GmScalingRankSum.
constexpr Options kAdditionalOffers{"keine", "Kunsttherapie", "Sozial- oder Schuldnerberatung", "Suchtberatung",
                                    "Arbeits- oder Ausbildungsförderung", "Freizeit- oder Selbsthilfegruppe"};

// Therapist's counterpart of the macro in topic 20, expanded for VF09 to VF15. It picks up the
// kReadiness of this file, so the answers appear in the third person.
#define ZV_READINESS(n, lbl, q) \
    {.item = n, .type = GM, .label = lbl, .question = q, .hint = "[Mehrfachantworten möglich]", \
     .options = kReadiness, .gmScaling = GmScalingRankSum, .pol = +1}

// Items 1 to 17, which are written by hand and stand before the generated rows. BuildItems starts
// counting at 18, so an eighteenth row here would share its number with the first generated one.
// VF02 names its extra field again in .derived, as "1:VF02_1 Evaluationsstufe Setting: ", so a new
// wording has to go into .extras and .derived alike. VF03 and VF04 set neither .pol nor .keys.
const ItemDef kFirstItems[] = {
    {.item = 1, .type = GE, .label = "VF01 Reale Gesprächsfrequenz",
     .question = "VF01 In welchem Abstand fanden die Gespräche während des Beurteilungszeitraums statt?",
     .options = {"keine weiteren Gespräche", "pro Jahr", "pro Quartal", "pro Monat", "pro Woche"},
     .followUp = "Wie oft im angegebenen Zeitraum?", .extras = "Häufigkeit: ~1..6", .keys = "D1=0 R>1"},
    {.item = 2, .type = GE, .label = "VF02 Therapiemethoden",
     .question = "VF02 In welcher Form fanden die Therapie im Beurteilungszeitraum überwiegend statt?",
     .options = {"keine Therapie (z.B. KG oder Beendigungsphase)", "Einzeltherapie", "Gruppe G", "Gruppe A",
                 "Familientherapie", "Sonstige"},
     .followUp = "Welcher Evaluationsstufe entspricht dies im gewählten Setting?",
     .extras = "Evaluationsstufe Setting: ~0..*", .keys = "D1=0 R>0", .derived = "1:VF02_1 Evaluationsstufe Setting: "},
    {.item = 3, .type = GE, .label = "VF03 Therapieumfeld",
     .question = "VF03 In welchem Umfeld fanden die Gespräche im Beurteilungszeitraum statt?",
     .options = {"stationär", "Übergang: stationär – ambulant", "ambulant, in der Praxis (Komm-Struktur)",
                 "ambulant, aufsuchend, niederschwellig"}},
    {.item = 4, .type = GE, .label = "VF04 Therapierichtung",
     .question = "VF04 Welcher Therapierichtung folgten die Gespräche im Beurteilungszeitraum überwiegend?",
     .options = {"keine bestimmte", "verhaltenstherapeutisch", "tiefenpsychologisch", "systemisch",
                 "integrativ oder gemischt"}},
    {.item = 5, .type = GM, .label = "VF05 Ergänzende therapeutische Angebote",
     .question = "VF05 Welche ergänzenden Angebote hat der Klient im Beurteilungszeitraum genutzt?",
     .options = kAdditionalOffers, .gmScaling = GmScalingCount, .keys = "D1<1.5 R>1.5"},
    {.item = 6, .type = GE, .label = "VF06 Fortbestehen der Anlaßproblematik (Fremdbild)",
     .question = "VF06 Inwieweit bestehen die Probleme, deretwegen der Klient zu den Gesprächen kommt?",
     .options = {"nicht mehr", "weiterhin etwas", "sehr", "äußerst stark"},
     .followUp = "Welche heiklen Situationen gab es? Wobei haben Sie befürchtet, der Klient könne rückfällig werden?",
     .extraCount = 2, .extras = "heikel: |gefährlich: ", .pol = -1},
    {.item = 7, .type = GE, .label = "VF07 Nutzen der Therapie für den Klienten",
     .question = "VF07 Wie sehr hat der Klient im Beurteilungszeitraum von der Therapie profitiert?",
     .options = kNotAtAllFully, .followUp = "Woran ist das zu erkennen?", .extraCount = 2, .pol = +1},
    {.item = 8, .type = GE, .label = "VF08 Einblick in die Lebenslage des Klienten",
     .question = "VF08 Wie gut ist Ihr Einblick in die Lebenslage des Klienten?",
     .options = {"gering", "etwas", "überwiegend", "umfassend"}, .pol = +1},
    ZV_READINESS(9, "VF09 Therapeuteneinschätzung: Problemlösebereitschaft des Klienten",
                 "VF09 Der Klient ist bereit, nach Lösungen zu suchen, wenn ihn Probleme belasten."),
    ZV_READINESS(10, "VF10 Hilfesuche des Klienten",
                 "VF10 Der Klient sucht sich Hilfe, wenn er allein nicht weiterkommt."),
    ZV_READINESS(11, "VF11 Hilfeakzeptanz des Klienten", "VF11 Der Klient nimmt Hilfe an, wenn sie ihm angeboten wird."),
    ZV_READINESS(12, "VF12 Kognitive Selbstwirksamkeit des Klienten",
                 "VF12 Der Klient traut sich zu, seine Probleme selbst zu lösen."),
    ZV_READINESS(13, "VF13 Verantwortungsübernahme des Klienten",
                 "VF13 Der Klient übernimmt Verantwortung für das, was er getan hat."),
    ZV_READINESS(14, "VF14 Selbstkontrolle des Klienten",
                 "VF14 Der Klient kann sich beherrschen, wenn er wütend oder gekränkt ist."),
    ZV_READINESS(15, "VF15 Empathie des Klienten",
                 "VF15 Der Klient kann sich in andere Menschen und ihre Gefühle hineinversetzen."),
    {.item = 16, .type = GE, .label = "VF16 Rückfälligkeit während eines Therapieabschnitts",
     .question = "VF16 Inwieweit sind im Beurteilungszeitraum Anzeichen für einen Rückfall bekannt geworden?",
     .options = kRelapse, .followUp = "Was ist vorgefallen?", .keys = "R=0 D2>0"},
    {.item = 17, .type = GE, .label = "VF17 Handlungsbedarf: Persönliche Wünsche und Ziele",
     .question = "VF17 Wieviel Handlungsbedarf besteht für die persönlichen Ziele des Klienten?",
     .options = kNeedOfAction,
     .followUp = "Welche langfristigen Wünsche und Ziele hat der Klient? Welche sind therapeutisch zu unterstützen?",
     .extraCount = 6, .extras = "    1. |    2. |    3. |    4. |    5. |    6. ", .pol = -1},
};

#undef ZV_READINESS

// Holds the two fragments that differ between the generated rows. They are separate because the
// question needs an article and case that the label does not: "Schulabschluß" as against "den
// Schulabschluß des Klienten".
struct NeedArea {
    const char* Label;      // after "Handlungsbedarf: "
    const char* Question;   // after "Wieviel Handlungsbedarf besteht für "
};

// The position in this list decides the item number, which is 18 plus the zero-based index:
// "Gesundheit" becomes VF18, "Partnerschaft" at index 4 becomes VF22, and the last entry at index
// 27 becomes VF45. An entry inserted in the middle renumbers those after it, and a twenty-ninth
// would take number 46, which kLastItems already uses. The order also matches W02 to W29 in topic
// 19, so keep the two in step.
const NeedArea kNeedAreas[] = {
    {"Gesundheit", "die Gesundheit des Klienten"},
    {"psychische Stabilität", "die psychische Stabilität des Klienten"},
    {"Leistungsfähigkeit", "die Leistungsfähigkeit des Klienten"},
    {"Mobilität", "die Mobilität des Klienten"},
    {"Partnerschaft", "die Partnerschaft des Klienten"},
    {"Elternschaft", "die Elternschaft des Klienten"},
    {"Beziehung zu Eltern und Verwandten", "die Beziehung des Klienten zu Eltern und Verwandten"},
    {"Freundschaften", "die Freundschaften des Klienten"},
    {"Schulabschluß", "den Schulabschluß des Klienten"},
    {"Berufsausbildung", "die Berufsausbildung des Klienten"},
    {"Erwerbsarbeit", "die Erwerbsarbeit des Klienten"},
    {"Chancen auf dem Arbeitsmarkt", "die Chancen des Klienten auf dem Arbeitsmarkt"},
    {"Lohn und Gehalt", "Lohn und Gehalt des Klienten"},
    {"Sozialleistungen", "die Sozialleistungen des Klienten"},
    {"Schuldenabbau", "den Schuldenabbau des Klienten"},
    {"Umgang mit Geld", "den Umgang des Klienten mit Geld"},
    {"Wohnraum", "den Wohnraum des Klienten"},
    {"Miete und Betriebskosten", "Miete und Betriebskosten des Klienten"},
    {"Nachbarschaft", "die Nachbarschaft des Klienten"},
    {"räumliches Umfeld", "das räumliche Umfeld des Klienten"},
    {"Unterstützung, Hilfe, Betreuung", "Unterstützung, Hilfe und Betreuung des Klienten"},
    {"Freizeitgestaltung", "die Freizeitgestaltung des Klienten"},
    {"Besuch kultureller Veranstaltungen", "den Besuch kultureller Veranstaltungen"},
    {"Mitgliedschaft in Vereinen/Kirchgemeinden", "die Mitgliedschaft in Vereinen oder Kirchgemeinden"},
    {"Fachdienste, Bewährungshilfe, Führungsaufsicht, Auflagen",
     "die Zusammenarbeit mit Fachdiensten, Bewährungshilfe und Führungsaufsicht und die Auflagen"},
    {"kriminelle Kontakte", "die kriminellen Kontakte des Klienten"},
    {"kriminelle Ideen oder Phantasien", "die kriminellen Ideen oder Phantasien des Klienten"},
    {"Alkohol, Drogen, Internet- oder Spielsucht", "Alkohol, Drogen, Internet- oder Spielsucht des Klienten"},
};

// These numbers are written by hand and follow on from the 28 generated rows. They must move up if
// kNeedAreas grows.
const ItemDef kLastItems[] = {
    {.item = 46, .type = OF, .label = "VF46 In der Therapie wahrgenommene Stärken des Klienten",
     .question = "VF46 Worin sehe ich die persönlichen Fähigkeiten und Stärken des Klienten?", .extraCount = 8,
     .extras = "    1. |    2. |    3. |    4. |    5. |    6. |    7. |    8. "},
    {.item = 47, .type = OF, .label = "VF47 Anmerkungen zum Thema \"Behandlungsplan und -verlauf\"",
     .question = "VF47 Was möchten Sie zum Thema \"Behandlungsplan und -verlauf\" ergänzen?", .extraCount = 4},
};

// Joins the three groups in item order: 17 fixed rows, 28 built from kNeedAreas and 2 closing
// rows, 47 in all. Meant to run once, from TopicItemsVF; each further call would add another 56
// strings to texts.
std::vector<ItemDef> BuildItems()
{
    // A deque leaves its elements in place when it grows at the end, so pointers taken from
    // earlier strings stay good. A vector would move the strings as it grows, and the characters
    // of a short string can lie inside the string object itself. Being static, the store also
    // outlives this function, whose result still points into it.
    static std::deque<std::string> texts;   // keeps the built texts for the whole run
    // Moves the finished string into the store first and takes c_str() from the stored element. A
    // pointer taken from the temporary would dangle as soon as the statement ended.
    auto keep = [](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    std::vector<ItemDef> items(std::begin(kFirstItems), std::end(kFirstItems));
    // Has to be one more than the last number in kFirstItems; it rises by one per area and ends at
    // 46, the first number in kLastItems.
    int item = 18;
    for (const NeedArea& area : kNeedAreas) {
        const std::string key = "VF" + std::to_string(item);
        // For the first area this gives the label "VF18 Handlungsbedarf: Gesundheit" and the
        // question "VF18 Wieviel Handlungsbedarf besteht für die Gesundheit des Klienten?". Just
        // these two texts need keep(); the other strings are literals and last for the whole run.
        // The two parts of .extras match .extraCount = 2.
        items.push_back({.item = item, .type = GE, .label = keep(key + " Handlungsbedarf: " + area.Label),
                         .question = keep(key + " Wieviel Handlungsbedarf besteht für " + area.Question + "?"),
                         .options = kNeedOfAction, .followUp = "Was ist zu tun? Wer unterstützt den Klienten dabei?",
                         .extraCount = 2, .extras = "Zu tun ist: |Unterstützung durch: ", .pol = -1});
        ++item;
    }
    items.insert(items.end(), std::begin(kLastItems), std::end(kLastItems));
    return items;
}

} // namespace

// Unlike the other topics, this one has no ready-made array, so the first call builds the list and
// later calls return a view of the same one.
std::span<const ItemDef> TopicItemsVF()
{
    // Initialised once, even if several threads make the first call together. The vector is const
    // and so never reallocates, which keeps earlier spans valid. The text store is created during
    // this initialisation and is therefore destroyed after the list at program end.
    static const std::vector<ItemDef> items = BuildItems();
    return items;
}

} // namespace zv::catalogue
