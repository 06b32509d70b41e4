// The French texts of partnership, intimacy, children, religion, migration,
// wishes, the course of treatment and the transition, with a client open.
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;
using FrenchLaterTopicsTest = LanguageTest;

// The wording that follows the client's answers and setting.
TEST_F(FrenchLaterTopicsTest, WordingFollowsPartnershipChildAndSetting)
{
    // The fixture's starting record gives the first state: the couple is together, so P03 asks in
    // the present tense, VS14 asks about the probation adviser, and the hint of item 5 in topic 19
    // is empty.
    ShowIn(kFrench, 14, 3);
    ExpectTexts("ambulant, together",
                {{QuestionTexts[14][3], "P03 Depuis combien de temps dure votre relation de couple?"},
                 {ItemHintTexts[19][18], "(appartement, hébergement, colocation)"},
                 {ItemHintTexts[19][5], ""},
                 {QuestionTexts[16][5], "E05 Concernant votre premier enfant: où vit cet enfant?"},
                 {QuestionTexts[20][14], "VS14 Dans quelle mesure votre conseiller de probation est-il", true},
                 {ExtraFieldLabels[23][30][2], "Qui m’aide: "}});

    // The texts compared are global arrays, so the second ShowIn has to follow the change of the
    // record. Child blocks are six items long and start at E03, so E15 opens the block of the
    // third child, (15 - 3) / 6 = 2 blocks after the first. That is why Mia's name appears in E15
    // and E17, in the past tense.
    SeparatedInCustodyMiaDied();
    ShowIn(kFrench, 14, 3);
    ExpectTexts("in custody, separated, Mia died",
                {{QuestionTexts[14][3], "P03 Combien de temps a duré votre dernière relation de couple?"},
                 {QuestionTexts[14][13], "P13 À quelle fréquence vous êtes-vous disputé(e)", true},
                 {QuestionTexts[15][9], "I09 À votre avis, quel épanouissement", true},
                 {ItemHintTexts[19][18], "(cellule, hébergement)"},
                 {ItemHintTexts[19][5], "(en cas d’assouplissement du régime)"},
                 {QuestionTexts[16][15], "E15 Mia était ..."},
                 {QuestionTexts[16][17], "E17 Concernant Mia: où vivait cet enfant?"},
                 {ItemChoiceCaptions[16][15][0], "Mia est déjà décédé(e)"},
                 {QuestionTexts[20][14],
                  "VS14 Dans quelle mesure le service spécialisé compétent est-il satisfait de votre évolution?"}});
}

} // namespace
