// Test fixture of the evaluation grids: the catalogue in its base state,
// cleared interview slots 0 and 1, no reference values, a fresh window
// model and scripted messages.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "evaluation/evaluation_model.h"
#include "zvtest/scripted_ui.h"

namespace zvtest {

class EvaluationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        CriminalityOptionFlag = true;
        ResetNormTables();
        SetNormRecordMissing(CaseTValueRecord);
        ResetSlot(Interviews[0]);
        ResetSlot(Interviews[1]);
        CurrentInterviewIndex = 0;
        ScreenPixelsPerInch = 96;
        w = std::make_unique<TEvaluationWindow>();
    }
    void TearDown() override
    {
        CurrentInterviewIndex = MissingValue;
        ScreenPixelsPerInch = 96;
        InitCatalogue();
    }

    // A slot as a new record holds it: every value and difference missing.
    static void ResetSlot(Befragung& record)
    {
        static const std::unique_ptr<Befragung> fresh = std::make_unique<Befragung>();
        CopyInterviewRecord(record, *fresh);
    }

    // Opens interview 1, a follow-up of the first interview in slot 0.
    Befragung& FollowUp()
    {
        CurrentInterviewIndex = 1;
        return Interviews[1];
    }
    Befragung& Open() { return Interviews[CurrentInterviewIndex]; }

    // The texts of one grid column, rows 0 to the last.
    static std::vector<std::string> Column(const TGridModel& g, int col)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < g.RowCount(); ++r) texts.push_back(g.Cell(col, r));
        return texts;
    }
    static int FindTest(const std::string& code)
    {
        for (int t = 1; t <= 20; ++t)
            if (TestDisplayCodes[t] == code) return t;
        return 0;
    }

    ScriptedUi ui;
    std::unique_ptr<TEvaluationWindow> w;
};

} // namespace zvtest
