// Processing of anger (STAXI): first-person sentences; the items of the
// first scale describe the last hour.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The question names no period of time, so a sentence that is meant for one has to say so itself,
// as the five of scale "SA" do with "In der vergangenen Stunde".
constexpr SituationText kSituation[] = {
    {" ", "Ärgerverarbeitung", "Wie sehr trifft folgende Beschreibung auf Sie zu?"},
};

// The last text is not a "pole vs. pole" label here. For "SA" and "AI" it equals the deficit pole,
// for "AO" and "AC" it is a neutral name that covers both poles.
constexpr ScaleText kScales[] = {
    {"SA", "Momentane Entpanntheit", "Momentane Gereiztheit", "Momentane Gereiztheit"},
    {"AI", "Ärgerverarbeitung", "Ärgerintrusion", "Ärgerintrusion"},
    {"AO", "Angemessener Ärgerausdruck", "Impulsivität bzw. aggressive Gehemmheit", "Ärgerausdruck"},
    {"AC", "Selbstkontrolle", "Kontrollverluste", "Ärgerkontrolle"},
};

// Each scale lies wholly on one side: five D for the first three, five R for "AC", which has no
// sentence worded towards its deficit pole. The third row mixes outbursts (sentences 1, 2 and 4)
// with swallowed anger and sulking (3 and 5). Both kinds are D, because the deficit pole of "AO"
// names impulsiveness as well as inhibition.
constexpr ScaleItems kItems[] = {
    {"DDDDD", {"In der vergangenen Stunde hat mich schon eine Kleinigkeit verärgert.",
               "In der vergangenen Stunde mußte ich mich zusammenreißen, um nicht laut zu werden.",
               "In der vergangenen Stunde habe ich innerlich gekocht.",
               "In der vergangenen Stunde habe ich über andere geschimpft.",
               "In der vergangenen Stunde war ich mit allem und jedem unzufrieden."}},
    {"DDDDD", {"Ärgerliche Erlebnisse gehen mir noch lange nach.",
               "Ich muß immer wieder an Menschen denken, die mich gekränkt haben.",
               "Wenn mich etwas geärgert hat, liege ich nachts wach.",
               "Alte Streitigkeiten kommen mir ungewollt in den Sinn.",
               "Ich male mir aus, wie ich es anderen heimzahle."}},
    {"DDDDD", {"Wenn ich mich ärgere, knalle ich mit den Türen.", "Ich lasse meine Wut an Unbeteiligten aus.",
               "Ich schlucke meinen Ärger hinunter und sage nichts.", "Ich werde ausfallend, wenn mir etwas nicht paßt.",
               "Ich ziehe mich beleidigt zurück, statt zu sagen, was mich stört."}},
    {"RRRRR", {"Wenn ich wütend werde, atme ich erst einmal tief durch.",
               "Ich kann meinen Ärger in Worte fassen, ohne andere zu verletzen.",
               "Ich warte, bis ich mich beruhigt habe, bevor ich reagiere.",
               "Ich finde Wege, meine Wut abzubauen, ohne jemandem zu schaden.",
               "Auch wenn ich mich ärgere, bleibe ich sachlich."}},
};

} // namespace

// Four scales of five sentences make 20 items under the one question, 15 of them D and 5 R.
constinit const TestTexts AngerProcessing{kSituation, kScales, kItems};

} // namespace zv::testtexts
