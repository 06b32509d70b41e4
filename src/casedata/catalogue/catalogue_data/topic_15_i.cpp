// Topic 15 "Intimität".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Lists the questions on intimacy and sexuality, including the clinical items on preferences and
// on the use of abusive material, as constant rows read through TopicItemsI. I13 and I14 belong
// together: I13 grades the kind of material, I14 asks how often it is used, and the derived text
// of I14 names the product of severity and frequency. The row only describes that value; no
// arithmetic takes place here. I13 sets GmScalingMaximum and its ten answers rise in severity, so
// their order must not be rearranged. New rows go after I14 to keep the numbers in sequence.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "I01 Alter des ersten sexuellen Erlebnisses",
     .question = "I01 In welchem Alter hatten Sie Ihr erstes sexuelles Erlebnis?", .hint = "Jahre",
     .followUp = "Wie kam es zustande? Welche Gefühle hatten Sie in diesem Moment?", .extraCount = 2,
     .extras = "Zustandekommen: |Meine Gefühle dabei: ", .range = "*..*", .keys = "D1<14 R>15 D2>25"},
    {.item = 2, .type = GE, .label = "I02 Zufriedenheit mit erstem sexuellen Erlebnis",
     .question = "I02 Wie zufrieden waren Sie mit Ihrem ersten sexuellen Erlebnis?", .options = kSatisfied,
     .pol = +1},
    {.item = 3, .type = DN, .label = "I03 Alter bei erster intimer Partnerschaft",
     .question = "I03 Wie alt waren Sie bei Ihrer ersten intimen Partnerschaft?", .hint = "Jahre",
     .followUp = "Wie alt war Ihr Partner? Wie lange dauerte die Partnerschaft? Wie endete sie?", .extraCount = 3,
     .extras = "Alter des Partners: |Dauer: |Ende: ", .range = "*..*", .keys = "D1<14 R>15 D2>29"},
    {.item = 4, .type = GE, .label = "I04 Glücksgefühl mit dem ersten Intimpartner",
     .question = "I04 Wie glücklich waren Sie mit Ihrem ersten Intimpartner?", .options = kNotAtAllFully,
     .pol = +1},
    {.item = 5, .type = GE, .label = "I05 Zufriedenheit mit Zärtlichkeit",
     .question = "I05 Wie zufrieden sind Sie mit der Zärtlichkeit in Ihrem Leben?", .options = kSatisfied,
     .pol = +1},
    {.item = 6, .type = GM, .label = "I06 Gedankliche Fokussierung beim Sex",
     .question = "I06 Woran denken Sie beim Sex?",
     .options = {"an meinen Partner", "an mich selbst", "an andere Personen", "an etwas ganz anderes"},
     .followUp = "Was geht Ihnen dabei durch den Kopf?", .extraCount = 3, .gmScaling = GmScalingMaximum,
     .keys = "R<1 D2>1"},
    {.item = 7, .type = GE, .label = "I07 Entspanntheitsgefühl beim Sex",
     .question = "I07 Wie entspannt fühlen Sie sich beim Sex?", .options = kNotAtAllFully,
     .followUp = "Was hilft Ihnen, was stört Sie?", .extraCount = 2, .pol = +1},
    {.item = 8, .type = GE, .label = "I08 Erfülltheitsgefühl des Probanden beim Sex ",
     .question = "I08 Wie erfüllt fühlen Sie sich beim Sex?", .options = kNotAtAllFully,
     .followUp = "Was fehlt Ihnen?", .extraCount = 2, .pol = +1},
    {.item = 9, .type = GE, .label = "I09 Erfülltheitsgefühl des Partners beim Sex",
     .question = "I09 Was meinen Sie: Wie erfüllt fühlt sich Ihr Partner beim Sex mit Ihnen?",
     .options = kNotAtAllFully, .followUp = "Was fehlt Ihrem Partner?", .extraCount = 2, .pol = +1},
    {.item = 10, .type = GE, .label = "I10 Sexuelle Orientierung",
     .question = "I10 Welche Art der Sexualkontakte bevorzugen Sie?",
     .options = {"ohne Partner (asexuell)", "heterosexuell", "homosexuell", "bisexuell"}, .keys = "D1=0 R>0"},
    {.item = 11, .type = GM, .label = "I11 Sexuelle Präferenzen",
     .question = "I11 Welche Vorlieben haben Sie beim Sex oder bei der Selbstbefriedigung?",
     .options = {"keine", "Fetische (z.B. bestimmte Kleidung), Urin (\"Natursekt\")",
                 "Transvestitismus, Cross-Dressing, queer, transgender",
                 "Frotteurismus (Berühren oder Sich-Reiben an anderen)", "Voyeurismus (andere beim Sex beobachten)",
                 "Exhibitionismus (von anderen beobachtet werden)", "BDSM, Sado-Masochismus, Bondage",
                 "Hebephilie (jugendliche Partner)", "Pädophilie, Päderastie (kindliche Partner)",
                 "Nekrophilie (Leichen)"},
     .followUp = "Haben Sie weitere Vorlieben? Was tun Sie, wenn Sie sexuelle Wünsche anderer nicht erfüllen wollen?",
     .extraCount = 2, .extras = "Meine weiteren Vorlieben:|Wenn ich etwas nicht will:",
     .gmScaling = GmScalingMaximum, .keys = "R<3 D2>5"},
    {.item = 12, .type = GM, .label = "I12 Bedeutung von \"Intimität\"", .question = "I12 Wie wichtig ist Ihnen Intimität?",
     .followUp = "Was möchten Sie zum Thema \"Intimität\" ergänzen?", .extraCount = 3},
    {.item = 13, .type = GM, .label = "I13 COPINE Skale",
     .question = "I13 Sehen Sie gern Bilder, Videos, Comics oder lesen Geschichten, in denen Kinder vorkommen:",
     .hint = "[Mehrfachantworten möglich]",
     .options = {"die harmlos und verspielt wirken", "die (teilweise) nackt sind, z.B. im Schwimmbad, am Strand ...",
                 "die erotisch wirken (vor allem auch Jungs)", "die posieren oder sich bewusst einer Pose hingeben",
                 "die erotisch posieren und sexuell reizvoll wirken", "die bewusst ihr Geschlecht vorzeigen",
                 "die untereinander mit anderen Kindern Sex haben", "die von Erwachsenen sexuell berührt werden",
                 "die Oral-, Vaginal- oder Analverkehr mit Erwachsenen haben",
                 "die gefesselt oder geschlagen werden oder Sex mit Tieren haben"},
     .extras = "Was mögen Sie daran: ", .gmScaling = GmScalingMaximum, .keys = "R<1 D2>1"},
    {.item = 14, .type = GE, .label = "I14 KiPo-Konsum",
     .question = "I14 Wie oft schauen Sie sich solche Bilder, Videos, Comics, Geschichten an?",
     .options = {"überhaupt nicht", "pro Jahr", "pro Monat", "pro Woche", "pro Tag"},
     .followUp = "Im Durchschnitt ungefähr", .extras = "wieviele Stunden: ~0.5..20", .keys = "R=0 D2>0; 2:R=0 D2>5",
     .derived = "2:I14-2 COPINE Intensität (Schweregrad des Materials * Häufigkeit des Konsums)"},
};

} // namespace

// The view spans 14 rows in item order and refers to the static array, so it costs no copy and
// does not expire. Where extras lists several texts, their number equals extraCount: I03 has
// three, for the partner's age, the duration and the end, and followUp asks for them in the same
// order. A text added to one of these needs the others adjusted. I01, I03, I06, I10, I11, I13 and
// I14 carry keys in place of pol, and I12 carries neither. In I14 the second part of keys starts
// with 2, the number used in derived.
std::span<const ItemDef> TopicItemsI() { return kItems; }

} // namespace zv::catalogue
