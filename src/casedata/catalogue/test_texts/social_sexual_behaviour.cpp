// Social sexual behaviour, self-rating (KV-SAS (S)) and the therapist's
// rating (KV-SAS (F)): complete sentences, answered once for the past and
// once for the last half year.  The other-rating words the same sentences
// in the third person.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// Each row holds a letter, a label and the lead-in that comes before the item sentences, which is
// why the text ends in a colon. The same sentences are used under both rows, so a sentence added
// to kSelfItems has to make sense for the past as well as for the last half year. The rows are
// filled by position and all three fields are plain C strings, so two swapped strings would still
// compile.
constexpr SituationText kSelfSituations[] = {
    {"V", "Vergangene Sexualität (S)", "In meiner Vergangenheit (vor der Anklage oder Verhaftung):"},
    {"G", "Gegenwärtige Sexualität (S)", "Im letzten halben Jahr:"},
};

// The letters and their order match kSelfSituations, so V and G stand for the same two periods in
// both tests. Only the lead-in for the past differs: here the past ends with imprisonment or
// conviction, in the self-rating with charge or arrest. The lead-in for the last half year is
// identical, so a change to it belongs in both tables.
constexpr SituationText kOtherSituations[] = {
    {"V", "Vergangene Sexualität (F)", "In der Vergangenheit (vor Haft oder Verurteilung):"},
    {"G", "Gegenwärtige Sexualität (F)", "Im letzten halben Jahr:"},
};

// A scale is tied to its items by position alone: row n here belongs to row n of kSelfItems and of
// kOtherItems, and the item rows carry no code that could reveal a mismatch. For example, the
// third row, "sz", goes with the third item row, which starts with the sentence about satisfying
// desire at once. Inserting, removing or moving a scale therefore means the same change in both
// item tables. Within a row the resource pole comes before the deficit pole; swapping them would
// compile and turn the meaning of the scale around.
constexpr ScaleText kScales[] = {
    {"pm", "Lebendige Phantasien", "Fixiertheit auf Phantasien und medialer Einfluß",
     "Sexuelle Phantasien und medialer Einfluß: Lebendigkeit vs. Fixiertheit"},
    {"ks", "Kommunikativität", "Tabuisierung", "Kommunikation über Sexualität: Mitteilsamkeit vs. Tabuisierung"},
    {"sz", "Selbstkontrolle, Geduld und Lockerheit", "Trieb- und Zwanghaftigkeit",
     "Sexuelle Selbstkontrolle: Lockerheit und Geduld vs. Trieb- und Zwanghaftigkeit"},
    {"av", "Sozial akzeptierte Annäherung", "Aggressive Annäherung",
     "Annäherungsverhalten: sozial akzeptiert vs. sexuell aggressiv"},
    {"vb", "Akzeptable Vorlieben", "Bizarre Gewohnheiten",
     "Sexuelle Vorlieben: Grenzbewußte vs. bizarre Gewohnheiten"},
    {"ee", "Erleben von Erfüllung", "Ersatzfunktionen", "Sexuelle Erfüllung: Befriedigung vs. Ersatzfunktionen"},
    {"km", "Ablehnung von Kindesmißbrauch", "Sexuelle Zuneigung zu Kindern",
     "Kindesmißbrauch: Ablehnung vs. Zuneigung zu Kindern"},
    {"vg", "Ablehnung von Gewalt", "Vergewaltigungsneigung", "Vergewaltigung: Ablehnung vs. Gewaltneigung"},
    {"sr", "Schamgefühle", "Rechtfertigung und kognitive Verzerrungen", "Umgang mit Grenzen: Scham vs. Rechtfertigung"},
    {"rt", "Resilienz", "sexuelle Traumatisierung",
     "Biographische Vorerfahrungen: Resilienz vs. sexuelle Traumatisierung"},
};

// Letter n of kinds describes sentence n. In the first row, RDDRDR marks sentences 1, 4 and 6 as
// resource items and sentences 2, 3 and 5 as deficit items. Every scale in this table has six
// sentences, three of each kind. The array has room for eight, so its last two pointers are null,
// and the length of kinds tells how many entries are real. A forgotten comma between two sentences
// would join them into one literal and still compile, moving all later sentences of that scale
// away from their letters.
constexpr ScaleItems kSelfItems[] = {
    {"RDDRDR", {"Intim zusammen zu sein, erregt mich.", "Ich denke fast ständig an Sex.",
                "Ohne Pornos oder Sexfilme komme ich nicht in Stimmung.", "Ich habe angenehme sexuelle Phantasien.",
                "Meine sexuellen Phantasien gehen mir nicht mehr aus dem Kopf.",
                "Ich kann Phantasie und Wirklichkeit gut auseinanderhalten."}},
    {"RDRDDR", {"Ich rede über meine sexuellen Wünsche.", "Über Sex zu sprechen, ist mir peinlich.",
                "Ich frage mein Gegenüber, was ihm gefällt.", "Ich verheimliche meine sexuellen Erfahrungen.",
                "Sexuelle Probleme behalte ich für mich.", "Ich kann offen sagen, was ich nicht möchte."}},
    {"DDRRDR", {"Wenn ich Lust habe, muß ich sie sofort befriedigen.", "Ich befriedige mich mehrmals am Tag selbst.",
                "Ich kann warten, bis die andere Person auch bereit ist.", "Ich gehe entspannt mit meiner Sexualität um.",
                "Mein sexuelles Verlangen ist stärker als mein Wille.",
                "Ich kann auf Sex verzichten, wenn es die Lage verlangt."}},
    {"RRDDDR", {"Ich nehme mir Zeit, jemanden kennenzulernen.", "Ich achte darauf, ob mein Gegenüber Interesse zeigt.",
                "Ich bedränge andere, bis sie nachgeben.", "Ein Nein nehme ich nicht ernst.",
                "Ich berühre andere, ohne vorher zu fragen.", "Ich akzeptiere, wenn jemand keinen Kontakt möchte."}},
    {"RDRDDR", {"Ich spreche meine sexuellen Vorlieben vorher ab.",
                "Ich habe sexuelle Gewohnheiten, die andere abstoßend finden würden.",
                "Ich respektiere die Grenzen meines Gegenübers.",
                "Ich beobachte heimlich andere beim Ausziehen oder beim Sex.",
                "Ich zeige mich anderen nackt, ohne daß sie es wollen.", "Meine sexuellen Vorlieben schaden niemandem."}},
    {"DDDRRR", {"Ich nutze Sex, um Ärger oder Frust abzubauen.", "Nach dem Sex fühle ich mich leer.",
                "Sex soll mir helfen, mich nicht einsam zu fühlen.", "Ich erlebe Sexualität als erfüllend.",
                "Zärtlichkeit ist mir genauso wichtig wie Sex.",
                "Nach dem Sex fühle ich mich meinem Gegenüber eng verbunden."}},
    {"RRDDDR", {"Sexuelle Handlungen mit Kindern lehne ich ab.",
                "Ich weiß, daß Kinder keinen Sex mit Erwachsenen wollen können.", "Kinder erregen mich sexuell.",
                "Ich suche Gelegenheiten, mit Kindern allein zu sein.", "Ich sehe mir Nacktbilder von Kindern an.",
                "Ich achte im Umgang mit Kindern auf klare Grenzen."}},
    {"DRRDDR", {"Es erregt mich, jemanden zum Sex zu zwingen.", "Sex ist für mich nur mit Einverständnis vorstellbar.",
                "Ich höre auf, wenn die andere Person nicht mehr will.", "Ich stelle mir vor, jemanden zu überwältigen.",
                "Ich wende Gewalt an, um Sex zu bekommen.", "Ich lehne jede Form sexueller Gewalt ab."}},
    {"DDRRRD", {"Ich finde, das Opfer hat es selbst herausgefordert.", "Was ich getan habe, war nicht so schlimm.",
                "Ich schäme mich für meine Grenzüberschreitungen.",
                "Ich übernehme die Verantwortung für mein sexuelles Verhalten.",
                "Mir ist bewußt, welchen Schaden ich anrichten kann.",
                "Andere sind schuld, wenn ich mich nicht beherrschen kann."}},
    {"DDRRDR", {"Ich denke an sexuelle Übergriffe, die ich selbst erlebt habe.",
                "Erinnerungen an erlittenen Mißbrauch quälen mich.",
                "Ich habe gelernt, mit belastenden Erfahrungen umzugehen.",
                "Ich habe Menschen, mit denen ich über Belastendes sprechen kann.",
                "Berührungen lösen bei mir Angst oder Ekel aus.", "Ich fühle mich in meinem Körper wohl."}},
};

// Row by row, the kinds strings equal those of kSelfItems and the sentences keep the same order,
// so an item number means the same statement in both tests. Move or replace a sentence only in
// both tables together. Some sentences need more than a change of person: "Was ich getan habe, war
// nicht so schlimm" becomes "Was er getan hat, findet er nicht so schlimm", because the plain
// third person would state the rater's own view instead of the client's. The same holds for "in
// seinen Augen" in the last sentence of the ninth scale.
constexpr ScaleItems kOtherItems[] = {
    {"RDDRDR", {"Intim zusammen zu sein, erregt ihn.", "Er denkt fast ständig an Sex.",
                "Ohne Pornos oder Sexfilme kommt er nicht in Stimmung.", "Er hat angenehme sexuelle Phantasien.",
                "Seine sexuellen Phantasien gehen ihm nicht mehr aus dem Kopf.",
                "Er kann Phantasie und Wirklichkeit gut auseinanderhalten."}},
    {"RDRDDR", {"Er redet über seine sexuellen Wünsche.", "Über Sex zu sprechen, ist ihm peinlich.",
                "Er fragt sein Gegenüber, was ihm gefällt.", "Er verheimlicht seine sexuellen Erfahrungen.",
                "Sexuelle Probleme behält er für sich.", "Er kann offen sagen, was er nicht möchte."}},
    {"DDRRDR", {"Wenn er Lust hat, muß er sie sofort befriedigen.", "Er befriedigt sich mehrmals am Tag selbst.",
                "Er kann warten, bis die andere Person auch bereit ist.", "Er geht entspannt mit seiner Sexualität um.",
                "Sein sexuelles Verlangen ist stärker als sein Wille.",
                "Er kann auf Sex verzichten, wenn es die Lage verlangt."}},
    {"RRDDDR", {"Er nimmt sich Zeit, jemanden kennenzulernen.", "Er achtet darauf, ob sein Gegenüber Interesse zeigt.",
                "Er bedrängt andere, bis sie nachgeben.", "Ein Nein nimmt er nicht ernst.",
                "Er berührt andere, ohne vorher zu fragen.", "Er akzeptiert, wenn jemand keinen Kontakt möchte."}},
    {"RDRDDR", {"Er spricht seine sexuellen Vorlieben vorher ab.",
                "Er hat sexuelle Gewohnheiten, die andere abstoßend finden würden.",
                "Er respektiert die Grenzen seines Gegenübers.",
                "Er beobachtet heimlich andere beim Ausziehen oder beim Sex.",
                "Er zeigt sich anderen nackt, ohne daß sie es wollen.", "Seine sexuellen Vorlieben schaden niemandem."}},
    {"DDDRRR", {"Er nutzt Sex, um Ärger oder Frust abzubauen.", "Nach dem Sex fühlt er sich leer.",
                "Sex soll ihm helfen, sich nicht einsam zu fühlen.", "Er erlebt Sexualität als erfüllend.",
                "Zärtlichkeit ist ihm genauso wichtig wie Sex.",
                "Nach dem Sex fühlt er sich seinem Gegenüber eng verbunden."}},
    {"RRDDDR", {"Sexuelle Handlungen mit Kindern lehnt er ab.",
                "Er weiß, daß Kinder keinen Sex mit Erwachsenen wollen können.", "Kinder erregen ihn sexuell.",
                "Er sucht Gelegenheiten, mit Kindern allein zu sein.", "Er sieht sich Nacktbilder von Kindern an.",
                "Er achtet im Umgang mit Kindern auf klare Grenzen."}},
    {"DRRDDR", {"Es erregt ihn, jemanden zum Sex zu zwingen.", "Sex ist für ihn nur mit Einverständnis vorstellbar.",
                "Er hört auf, wenn die andere Person nicht mehr will.", "Er stellt sich vor, jemanden zu überwältigen.",
                "Er wendet Gewalt an, um Sex zu bekommen.", "Er lehnt jede Form sexueller Gewalt ab."}},
    {"DDRRRD", {"Er findet, das Opfer hat es selbst herausgefordert.", "Was er getan hat, findet er nicht so schlimm.",
                "Er schämt sich für seine Grenzüberschreitungen.",
                "Er übernimmt die Verantwortung für sein sexuelles Verhalten.",
                "Ihm ist bewußt, welchen Schaden er anrichten kann.",
                "Andere sind in seinen Augen schuld, wenn er sich nicht beherrschen kann."}},
    {"DDRRDR", {"Er denkt an sexuelle Übergriffe, die er selbst erlebt hat.",
                "Erinnerungen an erlittenen Mißbrauch quälen ihn.",
                "Er hat gelernt, mit belastenden Erfahrungen umzugehen.",
                "Er hat Menschen, mit denen er über Belastendes sprechen kann.",
                "Berührungen lösen bei ihm Angst oder Ekel aus.", "Er fühlt sich in seinem Körper wohl."}},
};

} // namespace

// The spans only point at the arrays above, which have static storage and so live as long as the
// program. constinit makes the compiler reject any initialiser that would have to run at start-up,
// so other static initialisers can already read these objects. The extern declarations in
// test_texts.h give the two constants external linkage; without that include, const at namespace
// scope would keep them private to this source.
constinit const TestTexts SexualBehaviourSelf{kSelfSituations, kScales, kSelfItems};
// The other-rating shares the scale texts of the self-rating.
constinit const TestTexts SexualBehaviourOther{kOtherSituations, {}, kOtherItems};

} // namespace zv::testtexts
