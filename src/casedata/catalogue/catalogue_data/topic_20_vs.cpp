// Topic 20 "Behandlungsverlauf (Klientensicht)".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Four steps from no readiness up to acting on it, worded in the first person for the client.
// Topic 21 has a list of the same name in the third person with the same steps in the same order;
// both can exist in one namespace because each is local to its source file. A step added to one
// list leaves the other unchanged.
constexpr Options kReadiness{"überhaupt nicht", "ich denke darüber nach", "ich spreche von selbst darüber",
                             "ich handle entsprechend "};

// Makes the rows VS15 to VS21. The hint tells the client that several answers may be ticked, and
// the type GM with GmScalingRankSum belongs to that; a row turned into a single choice would need
// hint, type and scaling changed together. The seven statements return in topic 21 as VF09 to
// VF15, so VS15 pairs with VF09 and VS21 with VF15. Macros ignore namespaces, hence the #undef
// after the table.
#define ZV_READINESS(n, lbl, q) \
    {.item = n, .type = GM, .label = lbl, .question = q, .hint = "[Mehrfachantworten möglich]", \
     .options = kReadiness, .gmScaling = GmScalingRankSum, .pol = +1}

// The sign of .pol follows the wording of the question, not the answer list: VS07 and VS08 both
// use kNotAtAllFully, yet being helped by the talks has +1 and being burdened by them has -1.
// Check the sign whenever a question is reworded. VS02 has .keys instead, because its answers do
// not rise in one direction: the first says the level is right and the other two depart from it
// either way. In .extras, "|" divides the fields, as in VS13 with two parts and .extraCount = 2,
// and VS01 adds a range after "~".
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "VS01 Gewünschte Gesprächsfrequenz",
     .question = "VS01 In welchem zeitlichen Abstand wünschen Sie sich therapeutische Gespräche?",
     .options = {"keine weiteren Gespräche", "pro Jahr", "pro Quartal", "pro Monat", "pro Woche"},
     .followUp = "Wie oft im angegebenen Zeitraum?", .extras = "Häufigkeit: ~1..6", .keys = "D1=0 R>1"},
    {.item = 2, .type = GE, .label = "VS02 Gewünschtes Gesprächsniveau",
     .question = "VS02 Fühlen Sie sich von den Themen unter- oder überfordert?",
     .options = {"das Niveau ist für mich genau richtig", "ich wünsche mir leichtere Themen",
                 "ich wünsche mir schwierigere Themen"},
     .followUp = "Welche Themen wünschen Sie sich?", .extraCount = 3, .keys = "R=0 D2>0"},
    {.item = 3, .type = OF, .label = "VS03 Veränderungen im allgemeinen",
     .question = "VS03 Was hat sich in Ihrem Leben seit Beginn der Gespräche verändert?", .extraCount = 4},
    {.item = 4, .type = GE, .label = "VS04 Anregungen durch die Therapie",
     .question = "VS04 Wie sehr regen Sie die Gespräche zum Nachdenken an?", .options = kNotAtAllFully,
     .followUp = "Worüber denken Sie seitdem nach?", .extraCount = 3, .pol = +1},
    {.item = 5, .type = GE, .label = "VS05 Systemische Wirkungen für Angehörige",
     .question = "VS05 Wie sehr profitieren auch Ihre Angehörigen von den Gesprächen?", .options = kNotAtAllFully,
     .followUp = "Woran merken Ihre Angehörigen das?", .extraCount = 3, .pol = +1},
    {.item = 6, .type = OF, .label = "VS06 Alltagstransfer",
     .question = "VS06 Was haben Sie aus den Gesprächen in Ihren Alltag übernommen?", .extraCount = 2},
    {.item = 7, .type = GE, .label = "VS07 Hilfe durch die Therapie",
     .question = "VS07 Wie sehr helfen Ihnen die Gespräche?", .options = kNotAtAllFully, .pol = +1},
    {.item = 8, .type = GE, .label = "VS08 Belastung durch die Gespräche",
     .question = "VS08 Wie sehr belasten Sie die Gespräche?", .options = kNotAtAllFully, .pol = -1},
    {.item = 9, .type = GE, .label = "VS09 Verständnis durch Therapeuten",
     .question = "VS09 Wie sehr fühlen Sie sich von Ihrem Therapeuten verstanden?", .options = kNotAtAllFully,
     .pol = +1},
    {.item = 10, .type = GE, .label = "VS10 Provokation durch Therapeuten",
     .question = "VS10 Wie oft fühlen Sie sich von Ihrem Therapeuten herausgefordert oder provoziert?",
     .options = kNeverAlways, .keys = "D1=0 R>0 D2>2"},
    {.item = 11, .type = GE, .label = "VS11 Wahrgenommene Ehrlichkeit der Therapeuten",
     .question = "VS11 Wie ehrlich erleben Sie Ihren Therapeuten?", .options = kNotAtAllFully, .pol = +1},
    {.item = 12, .type = GE, .label = "VS12 Humor der Therapeuten",
     .question = "VS12 Wie oft wird in den Gesprächen auch gelacht?", .options = kNeverAlways, .pol = +1},
    {.item = 13, .type = GE, .label = "VS13 Fortbestehen der Anlaßproblematik (Selbstbild)",
     .question = "VS13 Inwieweit bestehen die Probleme, deretwegen Sie zu den Gesprächen kommen?",
     .options = {"nicht mehr", "weiterhin etwas", "sehr", "äußerst stark"},
     .followUp = "Welche heiklen Situationen gab es? Wobei haben Sie befürchtet, rückfällig zu werden?",
     .extraCount = 2, .extras = "heikel: |gefährlich: ", .pol = -1},
    {.item = 14, .type = GE, .label = "VS14 Zufriedenheit des Bewährungshelfers oder Fachdienstes",
     .question = "VS14 Wie zufrieden ist Ihr Bewährungshelfer oder der zuständige Fachdienst mit Ihrer Entwicklung?",
     .options = kSatisfied, .pol = +1},
    ZV_READINESS(15, "VS15 Problemlösebereitschaft",
                 "VS15 Ich bin bereit, nach Lösungen zu suchen, wenn mich Probleme belasten."),
    ZV_READINESS(16, "VS16 Hilfesuche", "VS16 Ich suche mir Hilfe, wenn ich allein nicht weiterkomme."),
    ZV_READINESS(17, "VS17 Hilfeakzeptanz", "VS17 Ich nehme Hilfe an, wenn sie mir angeboten wird."),
    ZV_READINESS(18, "VS18 Kognitive Selbstwirksamkeit", "VS18 Ich traue mir zu, meine Probleme selbst zu lösen."),
    ZV_READINESS(19, "VS19 Verantwortungsübernahme", "VS19 Ich übernehme Verantwortung für das, was ich getan habe."),
    ZV_READINESS(20, "VS20 Selbstkontrolle", "VS20 Ich kann mich beherrschen, wenn ich wütend oder gekränkt bin."),
    ZV_READINESS(21, "VS21 Empathie", "VS21 Ich kann mich in andere Menschen und ihre Gefühle hineinversetzen."),
    {.item = 22, .type = OF, .label = "VS22 Anmerkungen zum Thema \"Mein Behandlungsverlauf\"",
     .question = "VS22 Was möchten Sie zum Thema \"Mein Behandlungsverlauf\" ergänzen?", .extraCount = 4},
};

#undef ZV_READINESS

} // namespace

// Returns the client's side of the treatment topic; the therapist's side has its own function,
// TopicItemsVF. No work is done on a call, since the table is a static array that outlives any
// span taken from it.
std::span<const ItemDef> TopicItemsVS() { return kItems; }

} // namespace zv::catalogue
