// The German variants of the test texts: partner items for a male partner,
// statements for a female speaker, and the other-rating tests in the
// feminine.
#include "tests/texts/german_variants.h"

namespace zv::testvariants {
namespace {

// The cells of a row build on one another, so read each with the one before it. In slot 5.3.1 the
// letterW cell puts in "ihn" for a woman; CatalogueWording in the last cell takes it out again for
// a woman with a female partner, who would otherwise keep the masculine pronoun. In 10.3.4 the
// last cell is nullptr, so she keeps "Ich als Frau ...". In 10.3.6 each cell has its own text,
// while 10.3.5 changes only for a man with a male partner. A changed base wording may need its
// variants here changed too.
constexpr SlotVariant kPartnerSlots[] = {
    // Conflicts in the family: the partner items.
    {5, 3, 1, "mag ich ihn trotzdem", "mag ich ihn trotzdem", CatalogueWording},
    {5, 3, 3, "fühle ich mich ihm nahe", "fühle ich mich ihm nahe", CatalogueWording},
    {5, 3, 4, "zeige ich ihm, daß er mir wichtig ist", "zeige ich ihm, daß er mir wichtig ist", CatalogueWording},
    {5, 7, 2, "lasse ich mir von ihm helfen", "lasse ich mir von ihm helfen", CatalogueWording},
    {5, 7, 3, "opfere ich mich für ihn auf", "opfere ich mich für ihn auf", CatalogueWording},
    {5, 7, 4, "verlasse ich mich darauf, daß er zu mir hält", "verlasse ich mich darauf, daß er zu mir hält",
     CatalogueWording},
    // Stereotypes and myths.
    {10, 1, 7, "Wenn mein Partner mich betrügt, darf ich ihm eine Ohrfeige geben.",
     "Wenn mein Partner mich betrügt, darf ich ihm eine Ohrfeige geben.", CatalogueWording},
    {10, 3, 4, "Einer sollte beim Sex die Führung übernehmen.",
     "Ich als Frau sollte beim Sex die Führung übernehmen.", nullptr},
    {10, 3, 5, "Lernen sich zwei Menschen kennen, haben sie irgendwann Sex miteinander.", nullptr, nullptr},
    {10, 3, 6, "Hardcore-Sex macht Spaß, wenn sich der andere dagegen wehrt.",
     "Hardcore-Sex macht Spaß, wenn sich der Mann dagegen wehrt.",
     "Hardcore-Sex macht Spaß, wenn sich die andere dagegen wehrt."},
    // Family relations, other-rating: the one item that names the client.
    {13, 3, 4, nullptr, "zeigt, daß sie stolz auf das eigene Kind ist.", nullptr},
};

// A text carries no number: its row is the scale and its place in the row the item, so "Sie redet
// über ihre sexuellen Wünsche.", first in the second row, is item 1 of scale 2. Swapping two texts
// compiles and puts each under the other's item. A comma lost between two texts joins them into
// one, moves the later ones forward and leaves nullptr in the sixth place; a seventh text does not
// compile. In "was ihm gefällt" the pronoun agrees with the neuter "Gegenüber", not with the
// client, so it stays as it is in the feminine.
constexpr FeminineScale kSexualBehaviourOther[] = {
    {"Intim zusammen zu sein, erregt sie.", "Sie denkt fast ständig an Sex.",
     "Ohne Pornos oder Sexfilme kommt sie nicht in Stimmung.", "Sie hat angenehme sexuelle Phantasien.",
     "Ihre sexuellen Phantasien gehen ihr nicht mehr aus dem Kopf.",
     "Sie kann Phantasie und Wirklichkeit gut auseinanderhalten."},
    {"Sie redet über ihre sexuellen Wünsche.", "Über Sex zu sprechen, ist ihr peinlich.",
     "Sie fragt ihr Gegenüber, was ihm gefällt.", "Sie verheimlicht ihre sexuellen Erfahrungen.",
     "Sexuelle Probleme behält sie für sich.", "Sie kann offen sagen, was sie nicht möchte."},
    {"Wenn sie Lust hat, muß sie diese sofort befriedigen.", "Sie befriedigt sich mehrmals am Tag selbst.",
     "Sie kann warten, bis die andere Person auch bereit ist.", "Sie geht entspannt mit ihrer Sexualität um.",
     "Ihr sexuelles Verlangen ist stärker als ihr Wille.", "Sie kann auf Sex verzichten, wenn es die Lage verlangt."},
    {"Sie nimmt sich Zeit, jemanden kennenzulernen.", "Sie achtet darauf, ob ihr Gegenüber Interesse zeigt.",
     "Sie bedrängt andere, bis diese nachgeben.", "Ein Nein nimmt sie nicht ernst.",
     "Sie berührt andere, ohne vorher zu fragen.", "Sie akzeptiert, wenn jemand keinen Kontakt möchte."},
    {"Sie spricht ihre sexuellen Vorlieben vorher ab.",
     "Sie hat sexuelle Gewohnheiten, die andere abstoßend finden würden.",
     "Sie respektiert die Grenzen ihres Gegenübers.", "Sie beobachtet heimlich andere beim Ausziehen oder beim Sex.",
     "Sie zeigt sich anderen nackt, ohne daß diese es wollen.", "Ihre sexuellen Vorlieben schaden niemandem."},
    {"Sie nutzt Sex, um Ärger oder Frust abzubauen.", "Nach dem Sex fühlt sie sich leer.",
     "Sex soll ihr helfen, sich nicht einsam zu fühlen.", "Sie erlebt Sexualität als erfüllend.",
     "Zärtlichkeit ist ihr genauso wichtig wie Sex.", "Nach dem Sex fühlt sie sich ihrem Gegenüber eng verbunden."},
    {"Sexuelle Handlungen mit Kindern lehnt sie ab.", "Sie weiß, daß Kinder keinen Sex mit Erwachsenen wollen können.",
     "Kinder erregen sie sexuell.", "Sie sucht Gelegenheiten, mit Kindern allein zu sein.",
     "Sie sieht sich Nacktbilder von Kindern an.", "Sie achtet im Umgang mit Kindern auf klare Grenzen."},
    {"Es erregt sie, jemanden zum Sex zu zwingen.", "Sex ist für sie nur mit Einverständnis vorstellbar.",
     "Sie hört auf, wenn die andere Person nicht mehr will.", "Sie stellt sich vor, jemanden zu überwältigen.",
     "Sie wendet Gewalt an, um Sex zu bekommen.", "Sie lehnt jede Form sexueller Gewalt ab."},
    {"Sie findet, das Opfer hat es selbst herausgefordert.", "Was sie getan hat, findet sie nicht so schlimm.",
     "Sie schämt sich für ihre Grenzüberschreitungen.",
     "Sie übernimmt die Verantwortung für ihr sexuelles Verhalten.",
     "Ihr ist bewußt, welchen Schaden sie anrichten kann.",
     "Andere sind in ihren Augen schuld, wenn sie sich nicht beherrschen kann."},
    {"Sie denkt an sexuelle Übergriffe, die sie selbst erlebt hat.", "Erinnerungen an erlittenen Mißbrauch quälen sie.",
     "Sie hat gelernt, mit belastenden Erfahrungen umzugehen.",
     "Sie hat Menschen, mit denen sie über Belastendes sprechen kann.",
     "Berührungen lösen bei ihr Angst oder Ekel aus.", "Sie fühlt sich in ihrem Körper wohl."},
};

// The row type holds six texts but this test fills two, so the other four places of each row are
// nullptr: row 0 has texts at 0 and 1 and nullptr from 2 to 5. A reader must stop at the test's
// own item count. The sentences are written out whole because the article changes with the case
// ("Die Klientin wirkt", "drängen sich der Klientin") and the pronouns change with it.
constexpr FeminineScale kPsychicStabilityOther[] = {
    {"Die emotionale Befindlichkeit der Klientin bereitet mir Sorgen.",
     "Die Klientin kann sich selbst helfen, wenn sie vor Problemen steht."},
    {"Die Klientin denkt daran, ihrem Leben ein Ende zu setzen.",
     "Die Klientin nimmt Hilfe an, wenn sie ihr angeboten wird."},
    {"Belastende Gedanken drängen sich der Klientin gegen ihren Willen auf.",
     "Die Klientin kann ihre Gedanken bewußt in eine andere Richtung lenken."},
    {"Die Klientin wirkt sich selbst fremd.", "Wenn es der Klientin schlecht geht, sucht sie sich Unterstützung."},
    {"Die Klientin erlebt sich als von außen gesteuert.", "Die Klientin übernimmt die Verantwortung für ihr Handeln."},
    {"Die Klientin fügt sich absichtlich Verletzungen zu.", "Die Klientin kann gut abschalten und zur Ruhe kommen."},
    {"Es bereitet der Klientin Vergnügen, andere leiden zu sehen.",
     "Die Klientin kann sich in die Gefühle anderer hineinversetzen."},
};

} // namespace

// The span points into the constant array itself, which lives as long as the program, so a caller
// may keep it. Its length follows the initialiser: a row added above is included without another
// change.
std::span<const SlotVariant> PartnerSlots() { return kPartnerSlots; }
// The compiler takes the number of scales from the rows, ten here with six texts each; a row left
// out shortens the span without an error.
std::span<const FeminineScale> SexualBehaviourOtherFeminine() { return kSexualBehaviourOther; }
// Seven rows, whose size() is still 6 although only the first two texts of each are set.
std::span<const FeminineScale> PsychicStabilityOtherFeminine() { return kPsychicStabilityOther; }

} // namespace zv::testvariants
