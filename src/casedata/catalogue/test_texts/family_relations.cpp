// Levels of family relations, self-rating (EFA (S)) and the therapist's
// rating (EFA (F)).  The self-rating has complete first-person sentences;
// the other-rating has predicates that continue its stem "Er " (or "Sie"
// for a female client): they name no pronoun of the client except item 4 of
// the third scale, which the test presentation adapts.
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

// This text is a complete question and the items of the self-rating are complete sentences, so the
// two are not joined into one as in the other-rating.
constexpr SituationText kSelfSituation[] = {
    {" ", "Familiäre Beziehungen (S)", "Wie sehr trifft folgende Beschreibung auf Sie zu?"},
};

// The blank after "Er" is part of the text. The predicates start with a lower-case verb and have
// no blank in front, so "Er " and "ist häufig gereizt." give "Er ist häufig gereizt."; with the
// stem trimmed, the first two words would run together.
constexpr SituationText kOtherSituation[] = {
    {" ", "Familiäre Beziehungen (F)", "Er "},
};

// The two poles and the label are the same text within each row. A scale is an area of life here
// and not a pair of opposites, so any of the three texts reads the same. A renamed scale has to be
// changed in all three.
constexpr ScaleText kScales[] = {
    {"pb", "Persönliche Befindlichkeit", "Persönliche Befindlichkeit", "Persönliche Befindlichkeit"},
    {"qp", "Qualität der Partnerschaft", "Qualität der Partnerschaft", "Qualität der Partnerschaft"},
    {"bk", "Beziehung zum Kind", "Beziehung zum Kind", "Beziehung zum Kind"},
    {"ef", "Beziehung zu Eltern und Freunden", "Beziehung zu Eltern und Freunden", "Beziehung zu Eltern und Freunden"},
};

// Each row has three D and three R, but in an order of its own. A pattern copied from another row
// would keep the count and still class sentences wrongly: being proud of the child is sentence 4
// of "DRRRDD" and so R, while "RDRDDR" would make it D.
constexpr ScaleItems kSelfItems[] = {
    {"RDRDDR", {"Ich bin mit meinem gegenwärtigen Leben sehr zufrieden.", "Ich fühle mich oft überfordert.",
                "Ich blicke zuversichtlich in die Zukunft.", "Ich bin häufig gereizt.", "Ich fühle mich einsam.",
                "Ich habe genug Kraft für meinen Alltag."}},
    {"DRDRDR", {"In meiner Partnerschaft gibt es häufig Streit.", "Ich kann mich auf meinen Partner verlassen.",
                "Mein Partner versteht mich nicht.", "Wir verbringen gern Zeit miteinander.",
                "Ich denke daran, mich zu trennen.", "Ich fühle mich von meinem Partner geliebt."}},
    {"DRRRDD", {"Mein Kind macht mich hilflos.", "Ich verbringe gern Zeit mit meinem Kind.",
                "Mein Kind kommt mit seinen Sorgen zu mir.", "Ich bin stolz auf mein Kind.",
                "Bei meinem Kind verliere ich schnell die Geduld.", "Ich weiß nicht, was in meinem Kind vorgeht."}},
    {"RRDDRD", {"Ich habe Freunde, auf die ich zählen kann.", "Meine Eltern unterstützen mich.",
                "Zu meinen Eltern habe ich keinen Kontakt mehr.", "Meine Freunde lassen mich im Stich.",
                "Ich besuche meine Familie regelmäßig.", "Ich fühle mich von meiner Familie ausgeschlossen."}},
};

// The rows follow kSelfItems in order and have the same patterns, so sentence n of a scale can be
// compared across the two ratings; an item moved in one table has to move in the other. Wording
// such as "dem eigenen Kind" avoids "seinem Kind", which would show the client's gender. Item 4 of
// the third scale has its "er" inside a subordinate clause, where a change of the stem alone does
// not reach it.
constexpr ScaleItems kOtherItems[] = {
    {"RDRDDR", {"ist mit dem gegenwärtigen Leben sehr zufrieden.", "fühlt sich oft überfordert.",
                "blickt zuversichtlich in die Zukunft.", "ist häufig gereizt.", "fühlt sich einsam.",
                "hat genug Kraft für den Alltag."}},
    {"DRDRDR", {"hat in der Partnerschaft häufig Streit.", "findet in der Partnerschaft verläßlichen Halt.",
                "fühlt sich in der Partnerschaft nicht verstanden.", "verbringt gern gemeinsame Zeit in der Partnerschaft.",
                "denkt daran, sich zu trennen.", "fühlt sich in der Partnerschaft geliebt."}},
    {"DRRRDD", {"ist dem eigenen Kind gegenüber hilflos.", "verbringt gern Zeit mit dem eigenen Kind.",
                "ist für das eigene Kind da, wenn es Sorgen hat.", "zeigt, daß er stolz auf das eigene Kind ist.",
                "verliert beim eigenen Kind schnell die Geduld.", "weiß nicht, was im eigenen Kind vorgeht."}},
    {"RRDDRD", {"hat Freunde, auf die Verlaß ist.", "wird von den eigenen Eltern unterstützt.",
                "hat zu den eigenen Eltern keinen Kontakt mehr.", "wird von Freunden im Stich gelassen.",
                "besucht die eigene Familie regelmäßig.", "fühlt sich von der eigenen Familie ausgeschlossen."}},
};

} // namespace

// The scale table is passed here only, yet its row order binds kSelfItems and kOtherItems alike.
constinit const TestTexts FamilyRelationsSelf{kSelfSituation, kScales, kSelfItems};
// The other-rating shares the scale texts of the self-rating.
constinit const TestTexts FamilyRelationsOther{kOtherSituation, {}, kOtherItems};

} // namespace zv::testtexts
