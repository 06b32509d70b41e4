// Levels of family relations, self-rating (EFA (S)) and the therapist's
// rating (EFA (F)).  The self-rating has complete first-person sentences;
// the other-rating has predicates that continue its stem "Er ".
#include "casedata/catalogue/test_texts/test_texts.h"

namespace zv::testtexts {
namespace {

constexpr SituationText kSelfSituation[] = {
    {" ", "Familiäre Beziehungen (S)", "Wie sehr trifft folgende Beschreibung auf Sie zu?"},
};

constexpr SituationText kOtherSituation[] = {
    {" ", "Familiäre Beziehungen (F)", "Er "},
};

constexpr ScaleText kScales[] = {
    {"pb", "Persönliche Befindlichkeit", "Persönliche Befindlichkeit", "Persönliche Befindlichkeit"},
    {"qp", "Qualität der Partnerschaft", "Qualität der Partnerschaft", "Qualität der Partnerschaft"},
    {"bk", "Beziehung zum Kind", "Beziehung zum Kind", "Beziehung zum Kind"},
    {"ef", "Beziehung zu Eltern und Freunden", "Beziehung zu Eltern und Freunden", "Beziehung zu Eltern und Freunden"},
};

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

constexpr ScaleItems kOtherItems[] = {
    {"RDRDDR", {"ist mit dem gegenwärtigen Leben sehr zufrieden.", "fühlt sich oft überfordert.",
                "blickt zuversichtlich in die Zukunft.", "ist häufig gereizt.", "fühlt sich einsam.",
                "hat genug Kraft für seinen Alltag."}},
    {"DRDRDR", {"hat in seiner Partnerschaft häufig Streit.", "kann sich auf seine Partnerin verlassen.",
                "fühlt sich von seiner Partnerin nicht verstanden.", "verbringt gern Zeit mit seiner Partnerin.",
                "denkt daran, sich zu trennen.", "fühlt sich von seiner Partnerin geliebt."}},
    {"DRRRDD", {"ist seinem Kind gegenüber hilflos.", "verbringt gern Zeit mit seinem Kind.",
                "ist für sein Kind da, wenn es Sorgen hat.", "ist stolz auf sein Kind.",
                "verliert bei seinem Kind schnell die Geduld.", "weiß nicht, was in seinem Kind vorgeht."}},
    {"RRDDRD", {"hat Freunde, auf die er zählen kann.", "wird von seinen Eltern unterstützt.",
                "hat zu seinen Eltern keinen Kontakt mehr.", "wird von seinen Freunden im Stich gelassen.",
                "besucht seine Familie regelmäßig.", "fühlt sich von seiner Familie ausgeschlossen."}},
};

} // namespace

constinit const TestTexts FamilyRelationsSelf{kSelfSituation, kScales, kSelfItems};
// The other-rating shares the scale texts of the self-rating.
constinit const TestTexts FamilyRelationsOther{kOtherSituation, {}, kOtherItems};

} // namespace zv::testtexts
