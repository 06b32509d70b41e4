// Personality problems by domain (PID5BF+M): six first-person sentences per
// personality domain, all of them deficit items.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// This question asks how often, where that of the anger test asks how much. The wording decides
// which answers fit, so it cannot simply be exchanged for the question of another test.
constexpr SituationText kSituation[] = {
    {" ", "Persönlichkeitsproblematik (PID5BF+M)", "Wie häufig trifft folgende Beschreibung auf Sie zu?"},
};

// The labels of the first five rows carry the ICD-11 codes 6D11.0 to 6D11.4 in rising order; the
// sixth has 6A22, from another group. They describe the deficit side only, without "vs." and the
// favourable pole. That pole still has its text, such as "Geselligkeit" for "DIS", although no
// item is worded towards it.
constexpr ScaleText kScales[] = {
    {"NEG", "Positive Gefühle", "Negative Affektivität", "6D11.0 Negative Affektivität"},
    {"DIS", "Geselligkeit", "Verschlossenheit", "6D11.1 Verschlossenheit/Distanziertheit"},
    {"ANT", "Loyalität", "Antagonismus", "6D11.2 Antagonismus/Dissozialität"},
    {"ENT", "Selbstkontrolle", "Enthemmung", "6D11.3 Enthemmung/Disinhibtion"},
    {"ANA", "Lockerheit", "Zwanghaftigkeit", "6D11.4 Zwanghaftigkeit/Anankasmus"},
    {"PSY", "Realistisches Denken", "Psychotizismus", "6A22 Psychotizismus/Schizotypie"},
};

// With D in every place, agreement points to the deficit pole in each of the 36 sentences. A
// sentence worded the other way, for example one about staying calm in scale "NEG", would need an
// R at its position. As long as the letters of a row are equal, the order of its sentences does
// not change how they are classed. The order of the rows does matter, because they are matched to
// kScales by position.
constexpr ScaleItems kItems[] = {
    {"DDDDDD", {"Ich mache mir über vieles große Sorgen.", "Meine Stimmung schlägt schnell um.",
                "Eine Kritik trifft mich tief.", "Der Gedanke, verlassen zu werden, macht mir Angst.",
                "Kleinigkeiten bringen mich aus der Fassung.", "Ich bin angespannt, ohne zu wissen, warum."}},
    {"DDDDDD", {"Ich halte andere Menschen lieber auf Abstand.", "Es fällt mir schwer, mich über etwas zu freuen.",
                "Meine Zeit verbringe ich am liebsten ohne andere.", "Über meine Gefühle spreche ich mit niemandem.",
                "Nähe zu anderen ist mir unangenehm.", "Mir fehlt die Lust, etwas zu unternehmen."}},
    {"DDDDDD", {"Ich nutze andere aus, wenn es mir Vorteile bringt.",
                "Ich verdiene mehr Anerkennung als die meisten anderen.",
                "Es ist mir egal, wenn andere meinetwegen leiden.",
                "Um mein Ziel zu erreichen, nehme ich es mit der Wahrheit nicht so genau.",
                "Ich lege mich gern mit anderen an.", "Regeln gelten für mich nur, wenn es mir paßt."}},
    {"DDDDDD", {"Ich handle, ohne über die Folgen nachzudenken.", "Was ich anfange, bringe ich nicht zu Ende.",
                "Ich gebe Geld aus, das ich nicht habe.", "Von meinen Aufgaben lasse ich mich leicht ablenken.",
                "Ich gehe Risiken ein, die mir schaden können.", "Meine Versprechen vergesse ich schnell wieder."}},
    {"DDDDDD", {"Ich bestehe darauf, daß alles genau nach Plan läuft.",
                "Fehler kann ich bei mir und bei anderen nicht ertragen.", "Ich prüfe meine Arbeit wieder und wieder.",
                "Wenn sich etwas ändert, werde ich unruhig.",
                "Ich erledige Dinge lieber selbst, weil andere sie nicht richtig machen.",
                "Ordnung ist mir wichtiger als Gemütlichkeit."}},
    {"DDDDDD", {"Ich erlebe Dinge, die andere für seltsam halten.",
                "Die Welt um mich herum kommt mir unwirklich vor.",
                "Ich habe Gedanken, die andere nicht nachvollziehen können.",
                "Ich sehe Zeichen, die nur für mich bestimmt sind.",
                "Ich verliere mich in Tagträumen und vergesse die Zeit.", "Ich habe das Gefühl, neben mir zu stehen."}},
};

} // namespace

// Scales, letters per row and sentences per row all number six here, so a count alone does not
// tell whether a scale or a sentence has been added in the wrong place.
constinit const TestTexts PersonalityDomains{kSituation, kScales, kItems};

} // namespace zv::testtexts
