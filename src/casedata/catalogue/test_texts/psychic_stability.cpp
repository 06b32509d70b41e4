// Psychic stability, self-rating (PSY (S)) and the therapist's rating
// (PSY (F)): two sentences per scale, the deficit item first.  The
// other-rating states the same content as the therapist's view of the client.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// The titles of the two ratings differ only in "(S)" and "(F)", so this mark has to stay for them
// to be told apart by title.
constexpr SituationText kSelfSituation[] = {
    {" ", "Psychische Steuerungsfähigkeit (S)", "Wie sehr trifft folgende Beschreibung auf Sie zu?"},
};

// This question asks how often where the self-rating asks how much, so equal answers do not mean
// the same in both ratings. It is complete in itself: the items name the client in full sentences
// and are not joined to it.
constexpr SituationText kOtherSituation[] = {
    {" ", "Psychische Steuerungsfähigkeit (F)", "Wie häufig trifft folgende Beschreibung auf den Klienten zu?"},
};

// The poles are not always plain opposites. "AS" sets the acceptance of help against
// "Suizidneigung", so the two sentences of a scale can speak of different things, and neither can
// be replaced by the negation of the other.
constexpr ScaleText kScales[] = {
    {"SP", "Selbsthilfe", "Problembelastung", "Selbsthilfe vs. Problembelastung"},
    {"AS", "Akzeptanz von Hilfe", "Suizidneigung", "Akzeptanz von Hilfe vs. Suizidneigung"},
    {"SK", "Gedankliche Selbstkontrolle", "Intrusionen", "Gedankliche Selbstkontrolle vs. Intrusion / Kontrollverlust"},
    {"HS", "Hilfesuche", "Selbstentfremdung", "Hilfesuche vs. Selbstentfremdung"},
    {"SF", "Selbstverantwortung", "Fremdsteuerung", "Selbstverantwortung vs. Fremdsteuerung"},
    {"EV", "Entspannungsfähigkeit", "Selbstverletzung", "Entspannungsfähigkeit vs. Selbstverletzung"},
    {"ES", "Empathie", "Sadismus", "Empathie vs. Sadismus"},
};

// Each pole rests on a single sentence. Swapping the two sentences without their letters would
// turn the whole scale around: for "ES", pleasure in the suffering of others would count as
// empathy.
constexpr ScaleItems kSelfItems[] = {
    {"DR", {"Meine emotionale Befindlichkeit bereitet mir Sorgen.",
            "Ich kann mir selbst helfen, wenn ich vor Problemen stehe."}},
    {"DR", {"Ich denke daran, meinem Leben ein Ende zu setzen.", "Ich nehme Hilfe an, wenn sie mir angeboten wird."}},
    {"DR", {"Belastende Gedanken drängen sich mir gegen meinen Willen auf.",
            "Ich kann meine Gedanken bewußt in eine andere Richtung lenken."}},
    {"DR", {"Ich fühle mich mir selbst fremd.", "Wenn es mir schlecht geht, suche ich mir Unterstützung."}},
    {"DR", {"Ich habe das Gefühl, von außen gesteuert zu werden.", "Ich übernehme die Verantwortung für mein Handeln."}},
    {"DR", {"Ich füge mir absichtlich Verletzungen zu.", "Ich kann gut abschalten und zur Ruhe kommen."}},
    {"DR", {"Es bereitet mir Vergnügen, andere leiden zu sehen.",
            "Ich kann mich in die Gefühle anderer hineinversetzen."}},
};

// The rows keep the order of kSelfItems, but a change from "ich" to "der Klient" is not enough to
// get one text from the other. In the first row "mir" is the client in the self-rating and the
// therapist here, so the sentence now tells of the therapist's worry. The client has the masculine
// form throughout, also in "seinem" and "ihm".
constexpr ScaleItems kOtherItems[] = {
    {"DR", {"Die emotionale Befindlichkeit des Klienten bereitet mir Sorgen.",
            "Der Klient kann sich selbst helfen, wenn er vor Problemen steht."}},
    {"DR", {"Der Klient denkt daran, seinem Leben ein Ende zu setzen.",
            "Der Klient nimmt Hilfe an, wenn sie ihm angeboten wird."}},
    {"DR", {"Belastende Gedanken drängen sich dem Klienten gegen seinen Willen auf.",
            "Der Klient kann seine Gedanken bewußt in eine andere Richtung lenken."}},
    {"DR", {"Der Klient wirkt sich selbst fremd.", "Wenn es dem Klienten schlecht geht, sucht er sich Unterstützung."}},
    {"DR", {"Der Klient erlebt sich als von außen gesteuert.",
            "Der Klient übernimmt die Verantwortung für sein Handeln."}},
    {"DR", {"Der Klient fügt sich absichtlich Verletzungen zu.", "Der Klient kann gut abschalten und zur Ruhe kommen."}},
    {"DR", {"Es bereitet dem Klienten Vergnügen, andere leiden zu sehen.",
            "Der Klient kann sich in die Gefühle anderer hineinversetzen."}},
};

} // namespace

// Each rating has 14 items, seven scales of two. Moving a row of kScales means moving it in both
// item tables.
constinit const TestTexts PsychicStabilitySelf{kSelfSituation, kScales, kSelfItems};
// The other-rating shares the scale texts of the self-rating.
constinit const TestTexts PsychicStabilityOther{kOtherSituation, {}, kOtherItems};

} // namespace zv::testtexts
