// Fixture of the synopsis: the catalogue in its base state, cleared case
// data, a fresh window model and scripted messages; the open interview is
// slot 0 until a test opens another.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "documentation/synopsis_window.h"
#include "forms/window_registry.h"
#include "zvtest/scripted_ui.h"

namespace synopsistest {

class SynopsisFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCatalogue();
        CriminalityOptionFlag = true;
        ClearAllCaseData();
        ResetSynopsisWindowModel();
        CaseWindowLinks() = {};
        SynopsisViewName.clear();
        SynopsisCompletenessPercent = 0;
        SynopsisFromCaseWindowFlag = false;
        Open(0);
    }
    void TearDown() override
    {
        CaseWindowLinks() = {};
        Windows().Clear();
        ResetSynopsisWindowModel();
        SynopsisFromCaseWindowFlag = false;
        ClearAllCaseData();
        InitCatalogue();
    }

    // Makes slot n the open interview.
    static Befragung& Open(std::int32_t n)
    {
        CurrentInterviewIndex = n;
        Interviews[n].Loaded = true;
        Interviews[n].InterviewNumber = n;
        Interviews[n].InterviewNumberText = std::to_string(n);
        return Interviews[n];
    }
    static Befragung& Record() { return Interviews[CurrentInterviewIndex]; }
    static TSynopsisWindow& Window() { return SynopseModel(); }
    static const TGridModel& Grid() { return SynopseModel().Syn_Tabelle; }

    // Ticks a view button in the model and builds the grid of the open
    // interview, as a click on it does.
    static void Show(const std::string& button)
    {
        Window().Controls.SetChecked(button, true);
        synopse::RB_ZusammenfassungChange();
    }
    static std::string Info() { return Window().Controls["L_Synopse_Info"].Text; }

    static std::vector<std::string> Column(int col)
    {
        std::vector<std::string> texts;
        for (int r = 0; r < Grid().RowCount(); ++r) texts.push_back(Grid().Cell(col, r));
        return texts;
    }
    static std::vector<std::string> Row(int row) { return SynopsisRow(Grid(), row); }
    // The first row whose column holds the text; -1 when none.
    static int FindRow(int col, const std::string& text)
    {
        for (int r = 0; r < Grid().RowCount(); ++r)
            if (Grid().Cell(col, r) == text) return r;
        return -1;
    }

    zvtest::ScriptedUi ui;
};

// Stands in for the window in the registry and records what the rules ask
// of it ("modal" with the view name at that moment, "close", "sync").
class RecordingSynopsisWindow final : public TWindow {
public:
    RecordingSynopsisWindow() { Windows().Register(TWindowId::Synopsis, *this); }
    ~RecordingSynopsisWindow() override { Windows().Unregister(*this); }
    int ShowModal() override
    {
        calls.push_back("modal " + SynopsisViewName);
        return 1;
    }
    void Show() override {}
    void Close() override { calls.push_back("close"); }
    void Sync() override { ++syncs; }
    void SetCaption(const std::string&) override {}
    bool IsShown() const override { return false; }

    std::vector<std::string> calls;
    int syncs = 0;
};

} // namespace synopsistest
