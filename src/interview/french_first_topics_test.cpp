// The French texts of family, friends, work, leisure, consumption, money,
// psychological help, the offence, previous convictions, custody, release
// and motivation, with a client open.
#include "casedata/model/open_case.h"
#include "interview/language_texts.h"

#include <gtest/gtest.h>

#include "interview/language_test_fixture.h"

namespace {

using namespace languagetest;
using FrenchFirstTopicsTest = LanguageTest;

TEST_F(FrenchFirstTopicsTest, LeisureAndPreviousConvictions)
{
    ShowIn(kFrench, 3, 9);
    EXPECT_EQ(OptionTexts[9][19][9], OptionTexts[8][2][9]);   // previous convictions take the offence groups
    ExpectTexts("first interview",
                {{QuestionTexts[4][7],
                  "Z07 Que faites-vous pendant votre temps libre? Dans quelles associations ou quels groupes?"},
                 {FollowUpQuestions[4][10], "Activité de loisir 10:"}});
}

// The wording that follows the answers, the options and a later interview.
TEST_F(FrenchFirstTopicsTest, WordingFollowsChargeReleaseAndFollowUpInterview)
{
    CriminalityOptionFlag = true;
    ShowIn(kFrench, 12, 4, 1);
    EXPECT_EQ(Anam_EingabeModel().L_Zusatzfrage.Caption, "Combien de temps dure votre probation?");
    CriminalityOptionFlag = false;
    ShowIn(kFrench, 12, 4, 1);
    EXPECT_EQ(Anam_EingabeModel().L_Zusatzfrage.Caption, "Quelle est la durée de votre probation?");

    // Not yet sentenced: the charge is asked about in the present.
    EXPECT_EQ(QuestionTexts[8][2], "KA02 Quelle infraction vous a été reprochée?");
    Record().Answers[8][1] = "1";
    ShowIn(kFrench, 8, 1);
    ExpectTexts("charge pending", {{QuestionTexts[8][2], "KA02 Quelle infraction vous est reprochée?"},
                                   {OptionTexts[8][1][0], "Il n’y a jamais eu de charges contre moi."}});

    // A later interview asks about new charges and recent use.
    Record().InterviewNumber = 1;
    Record().InterviewNumberText = "1";
    CurrentInterviewNumberText = "1";
    ShowIn(kFrench, 8, 1);
    ExpectTexts("later interview",
                {{OptionTexts[8][1][0], "Il n’y a pas de nouvelles charges contre moi."},
                 {QuestionTexts[8][1], "KA01 Y a-t-il une nouvelle accusation", true},
                 {QuestionTexts[5][1], "S01 Quelle quantité de bière buvez-vous ces derniers temps?"},
                 {OptionTexts[5][1][0], "pas du tout"},
                 {FollowUpQuestions[3][11], "Quel métier exercez-vous maintenant?"}});
}

} // namespace
