// Fixture of the language table tests: an open first interview in slot 0,
// ambulant, nothing answered, the texts in German.  The destructor puts back
// every global the tests change.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "interview/interview_input.h"
#include "interview/interview_model.h"
#include "interview/item_texts.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"

namespace languagetest {

// The indices of the language choice.
inline constexpr int kGerman = 0, kEnglish = 1, kFrench = 2, kSpanish = 3, kRussian = 5;

class LanguageTest : public ::testing::Test {
protected:
    zvtest::FixedClock clock{2024, 3, 7};
    zvtest::ScriptedUi ui;
    bool savedCriminality = CriminalityOptionFlag;

    LanguageTest()
    {
        InstallInterviewTextServices();
        ResetInterviewFormState();
        ClearCaseRecord(Interviews[0]);
        CurrentInterviewIndex = 0;
        SetState("b", 0);
        ShowInGerman();
    }
    ~LanguageTest() override
    {
        ClearCaseRecord(Interviews[0]);
        CriminalityOptionFlag = savedCriminality;
        WorkingExtraFields[16][15][1].clear();
        WorkingAnswers[11][1].clear();
        TopicSelected[12] = 0;
        CurrentInterviewIndex = -1;
        CurrentSetting.clear();
        CurrentInterviewNumberText = "0";
        ResetInterviewFormState();
        ShowInGerman();
    }
    static Befragung& Record() { return Interviews[0]; }

    // The setting ("b" ambulant, "h" in custody) and the number of the open
    // interview (0 the first).
    static void SetState(const char* setting, std::int32_t interview)
    {
        Record().Setting = setting;
        CurrentSetting = setting;
        Record().InterviewNumber = interview;
        Record().InterviewNumberText = std::to_string(interview);
        CurrentInterviewNumberText = Record().InterviewNumberText;
    }
    // The texts in German, the item on screen as it is.
    static void ShowInGerman()
    {
        Anam_EingabeModel().SprachauswahlIndex = kGerman;
        BuildGermanItemTexts();
    }
    // The texts in `language` with (topic, item) on screen and option
    // `chosen` checked (-1: none).
    static void ShowIn(int language, std::int32_t topic, std::int32_t item, int chosen = -1)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        for (int k = 0; k <= 9; ++k) Anam_EingabeModel().Einfach[k].Checked = k == chosen;
        Anam_EingabeModel().SprachauswahlIndex = language;
        BuildGermanItemTexts();
    }
    // Separated from the partner, in custody, the third child Mia has died.
    static void SeparatedInCustodyMiaDied()
    {
        Record().Answers[14][2] = "0";
        Record().Setting = "h";
        Record().ExtraFields[16][15][1] = "Mia";
        Record().ExtraFields[16][15][4] = "0";
        WorkingExtraFields[16][15][1] = "Mia";
    }
};

// One text as shown: `slot` is the text, `text` what it must say (with
// `opening` only how it begins).
struct ExpectedText {
    const std::string& slot;
    const char* text;
    bool opening = false;
};

inline void ExpectTexts(const char* when, std::initializer_list<ExpectedText> cases)
{
    for (const ExpectedText& c : cases) {
        if (c.opening) {
            EXPECT_EQ(c.slot.rfind(c.text, 0), 0u) << when << ": \"" << c.slot << "\" opens with \"" << c.text << "\"";
        } else {
            EXPECT_EQ(c.slot, c.text) << when;
        }
    }
}

} // namespace languagetest
