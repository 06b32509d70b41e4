// Fixture of the tests of the client-adapted wording: the language-test
// client (slot 0, ambulant, first interview) with the wording installed and
// the offender topics and the topics of the first interview chosen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "interview/german_wording.h"
#include "interview/interview_services.h"
#include "interview/language_test_fixture.h"
#include "interview/wording_support.h"

namespace wordingtest {

using namespace zv::wording;

class WordingTest : public languagetest::LanguageTest {
protected:
    WordingTest()
    {
        InstallGermanWording();
        InspectionModeFlag = false;
        for (std::int32_t t = 1; t <= 19; ++t) TopicSelected[t] = 1;
        Record().AgeYears = 40;
        Record().ClientSex = "m";
        Build();
    }
    ~WordingTest() override
    {
        InterviewServices().AdaptGermanItemTexts = savedAdapt;
        InspectionModeFlag = false;
        FillAll(TopicSelected, Byte{0});
        CurrentTopic = 1;
        CurrentItem = 1;
        ResetInterviewFormState();
    }

    // A run of the wording in German with no item of the rules shown.
    static void Build()
    {
        CurrentTopic = 30;
        CurrentItem = 60;
        Anam_EingabeModel().SprachauswahlIndex = languagetest::kGerman;
        BuildGermanItemTexts();
    }
    // A run with (topic, item) shown and, on the form, option `option`
    // ticked (-1: none).
    static void BuildShown(std::int32_t topic, std::int32_t item, int option = -1)
    {
        CurrentTopic = topic;
        CurrentItem = item;
        for (int k = 0; k <= 9; ++k) Anam_EingabeModel().Einfach[k].Checked = k == option;
        BuildGermanItemTexts();
    }
    static std::string& Answer(std::int32_t t, std::int32_t i) { return Record().Answers[t][i]; }
    static std::string& Extra(std::int32_t t, std::int32_t i, std::int32_t k) { return Record().ExtraFields[t][i][k]; }
    static bool Selected(std::int32_t t, std::int32_t i) { return ItemSelected[t][i] != 0; }

    void (*savedAdapt)(Befragung&) = InterviewServices().AdaptGermanItemTexts;
};

} // namespace wordingtest
