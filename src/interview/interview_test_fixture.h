// Fixture of the interview tests: a small set of test items laid over the
// built catalogue (re-applied on every catalogue rebuild), an open client in
// slot 0, the scripted user interface, and recording stand-ins for the
// services the interview calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "interview/interview_flow.h"
#include "interview/interview_form_links.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_texts.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

namespace interviewtest {

inline constexpr float kNoBound = static_cast<float>(MissingValue);

struct TestExtra {
    std::string Label;
    float Min = kNoBound, Max = kNoBound;
};

struct TestItem {
    std::int32_t Topic, Item, Type;
    std::vector<std::string> Options;
    std::string FollowUp;
    std::vector<TestExtra> Extras;
    float OpenMin = kNoBound, OpenMax = kNoBound;
    bool Glm = false, ZeroFill = false, FactCheckable = false;
    std::pair<std::string, std::string> Choices{};
};

// The items of the tests.  F01..F07 carry no rule of their own; G02, Z01 and
// KA04 have the rules of their keys.
inline const std::vector<TestItem>& TestItems()
{
    static const std::vector<TestItem> items = {
        {2, 1, ItemTypeSingleChoice, {"nein", "ja", "weiß nicht"}, "Wie alt waren Sie?", {{"Alter: ", 0, 120}}},
        {2, 2, ItemTypeNumber, {}, "", {}},
        {2, 3, ItemTypeNumber, {}, "", {}, 0, 120},
        {2, 4, ItemTypeMultipleChoice, {"gar nicht", "wenig", "mittel", "sehr"}, "", {}, kNoBound, kNoBound, true},
        {2, 5, ItemTypeOpen, {}, "Was war wichtig?", {{"Erstens: "}, {"Zweitens: "}, {"Drittens: "}}},
        {2, 6, ItemTypeSingleChoice, {"nie", "selten", "oft"}, "Wie oft?", {{"höchstens: ", kNoBound, 10}, {"mindestens: ", 1, kNoBound}}},
        {2, 7, ItemTypeSingleChoice, {"nie", "einmal", "mehrmals"}, "Wann?", {{"Jahre: ", 0, 99}, {"Monate: ", 0, 11}, {"Anmerkung: "}},
         kNoBound, kNoBound, false, true, true},
        {6, 2, ItemTypeNumber, {}, "Woher kommt Ihr Einkommen?", {{"Arbeit: ", 0, kNoBound}, {"Sonstiges: ", 0, kNoBound}}, 0, kNoBound,
         false, false, true},
        {4, 1, ItemTypeSingleChoice, {"nie", "manchmal", "oft"}, "Welche Freizeitbeschäftigung?",
         {{"Tätigkeit: "}, {"seit Jahren: ", 0, 99}, {"Stunden: ", 0, 99}}, kNoBound, kNoBound, false, true, true,
         {"Ich habe keine weiteren Freizeitbeschäftigungen", "Ich habe weitere Freizeitbeschäftigungen"}},
        {24, 1, ItemTypeNumber, {}, "", {}, 0, 120},
        {28, 1, ItemTypeSingleChoice, {"weiter"}, "", {}, kNoBound, kNoBound, false, false, false,
         {"Fehlercheck Schritt für Schritt durchgehen", "Alle offenen Fehlerchecks als plausibel bestätigen"}},
        {8, 4, ItemTypeSingleChoice, {"nein", "ja"}, "Wie lange?", {{"Jahre: ", 0, 99}, {"Anzahl: ", 0, 99}}, kNoBound, kNoBound, false,
         true},
    };
    return items;
}

// Items of the test topics that stay selected (all test items unless a test
// takes some out).
inline std::set<std::pair<std::int32_t, std::int32_t>> DisabledItems;

inline void ApplyTestItems()
{
    TItemCatalogue& c = ItemCatalogue;
    std::set<std::int32_t> topics;
    for (const TestItem& d : TestItems()) topics.insert(d.Topic);
    // As the initialiser: the selection is rebuilt outside the rating modes
    // and the short form only.
    const bool select = !FactCheckModeFlag && !GlmRatingModeFlag && !ShortFormFlag;
    if (select)
        for (std::int32_t t : topics)
            for (std::int32_t i = 1; i <= 60; ++i) ItemSelected[t][i] = 0;
    for (const TestItem& d : TestItems()) {
        const std::int32_t t = d.Topic, i = d.Item;
        c.QuestionTexts[t][i] = ItemKey(t, i) + " Testfrage";
        c.ItemHintTexts[t][i].clear();
        c.ItemTypes[t][i] = d.Type;
        for (std::int32_t k = 0; k <= 9; ++k)
            c.OptionTexts[t][i][k] = k < static_cast<std::int32_t>(d.Options.size()) ? d.Options[k] : std::string();
        c.FollowUpQuestions[t][i] = d.FollowUp;
        c.ExtraFieldCounts[t][i] = static_cast<std::int32_t>(d.Extras.size());
        for (std::int32_t k = 1; k <= 8; ++k) {
            const bool has = k <= static_cast<std::int32_t>(d.Extras.size());
            c.ExtraFieldLabels[t][i][k] = has ? d.Extras[k - 1].Label : std::string();
            c.ExtraFieldDefaults[t][i][k].clear();
            c.ExtraMin[t][i][k] = has ? d.Extras[k - 1].Min : kNoBound;
            c.ExtraMax[t][i][k] = has ? d.Extras[k - 1].Max : kNoBound;
        }
        c.OpenMin[t][i] = d.OpenMin;
        c.OpenMax[t][i] = d.OpenMax;
        c.GlmItem[t][i] = d.Glm;
        c.ZeroFillsExtraFields[t][i] = d.ZeroFill;
        c.FactCheckable[t][i] = d.FactCheckable;
        c.ItemChoiceCaptions[t][i][0] = d.Choices.first;
        c.ItemChoiceCaptions[t][i][1] = d.Choices.second;
        if (select && !DisabledItems.count({t, i})) ItemSelected[t][i] = 1;
        if (TopicItemCounts[t] < i) TopicItemCounts[t] = i;
    }
    MarkCatalogueChanged();
}

// Recording stand-ins for the services of other parts.
struct Recorder {
    std::vector<std::string> calls;
    bool writeSucceeds = true;
    int writes = 0;
};
inline Recorder* ActiveRecorder = nullptr;

inline void Record(const std::string& what)
{
    if (ActiveRecorder) ActiveRecorder->calls.push_back(what);
}

// For its lifetime the interview writes real case files into a temporary
// start folder ("Aktuell"), with the system's completeness and fact-check
// counts; the hooks come back with the fixture's.
struct RealCaseFiles {
    zvtest::TempStartFolder folder;
    RealCaseFiles()
    {
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        InterviewServices().WriteInterviewFile = nullptr;
        InterviewServices().ComputeRecordCompleteness = nullptr;
        InterviewServices().ComputeFactCheckStats = nullptr;
    }
    ~RealCaseFiles()
    {
        StartFolder.clear();
        CurrentFolder.clear();
    }
    RealCaseFiles(const RealCaseFiles&) = delete;
    RealCaseFiles& operator=(const RealCaseFiles&) = delete;
};

class InterviewTest : public ::testing::Test {
protected:
    InterviewTest() : clock(2026, 12, 16)
    {
        ActiveRecorder = &recorder;
        DisabledItems.clear();
        savedCatalogueHooks = CatalogueServices();
        CatalogueServices().LoadUserOptions = &ApplyTestItems;
        CatalogueServices().LoadReferenceValues = nullptr;
        savedHooks = InterviewServices();
        InterviewHooks& h = InterviewServices();
        h = InterviewHooks{};
        h.WriteInterviewFile = [](Befragung&) {
            Record("write");
            ++ActiveRecorder->writes;
            return ActiveRecorder->writeSucceeds;
        };
        h.ComputeRecordCompleteness = [](Befragung&) { Record("completeness"); };
        h.ComputeFactCheckStats = [](Befragung&) { Record("factstats"); };
        h.ComputeTestCompletionMeans = [](Befragung&) { Record("testmeans"); };
        h.ShowTestCompletionLabels = [](Befragung&) { Record("testlabels"); };
        h.RefreshCaseStatus = [](Befragung&) { Record("refresh"); };
        h.SelectFactCheckItems = [] { Record("select"); };
        // The start and jump routines of the topic choice reach the form's
        // wording and display through these hooks.
        savedFormHooks = InterviewFormServices();
        InterviewFormServices().BuildGermanItemTexts = &BuildGermanItemTexts;
        InterviewFormServices().BuildGermanItemTextsFactCheck = &BuildGermanItemTextsFactCheck;
        InterviewFormServices().ShowInterviewItem = [](std::int32_t topic, std::int32_t item) {
            Anam_EingabeModel().Caption = InterviewFormFace.Caption;
            ShowInterviewItem(topic, item);
        };

        FactCheckModeFlag = GlmRatingModeFlag = InspectionModeFlag = ShortFormFlag = false;
        CompletenessCheckFlag = true;
        // A change an earlier test left on the form belongs to no item of
        // this one.
        KeepChangesToShownItem();
        CurrentInterviewIndex = 0;
        CurrentInterviewNumberText = "0";
        Befragung& r = Interviews[0];
        FillAll(r.Answers, std::string());
        FillAll(r.ExtraFields, std::string());
        FillAll(r.FactValues, std::string());
        FillAll(r.FactExtraFields, std::string());
        FillAll(r.FactRatings, 0);
        r.ClientSex = "m";
        r.ClientGenderQualifier.clear();
        r.InterviewNumber = 0;
        r.InterviewNumberText = "0";
        ResetInterviewFormState();
        InitCatalogue();
        FillAll(TopicSelected, Byte{0});
        TopicSelected[2] = 1;
    }
    ~InterviewTest() override
    {
        InterviewServices() = savedHooks;
        InterviewFormServices() = savedFormHooks;
        CatalogueServices() = savedCatalogueHooks;
        DisabledItems.clear();
        ActiveRecorder = nullptr;
        InitCatalogue();
        CurrentInterviewIndex = MissingValue;
        FactCheckModeFlag = GlmRatingModeFlag = InspectionModeFlag = CompletenessCheckFlag = false;
        FillAll(TopicSelected, Byte{0});
    }

    TInterviewFormHooks savedFormHooks;
    Befragung& Record0() { return Interviews[0]; }
    TAnamEingabeState& Form() { return Anam_EingabeModel(); }

    // Puts the form on an item as a caller does.
    void Show(std::int32_t t, std::int32_t i)
    {
        CurrentTopic = t;
        CurrentItem = i;
        ShowInterviewItem(t, i);
    }

    zvtest::ScriptedUi ui;
    zvtest::FixedClock clock;
    Recorder recorder;
    CatalogueHooks savedCatalogueHooks;
    InterviewHooks savedHooks;
};

} // namespace interviewtest
