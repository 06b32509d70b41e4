// Test fixture of the anamnesis evaluations: a record on the heap, scripted
// messages and catalogue edits that survive every InitCatalogue (they are
// applied from the options hook, which the initialiser runs after restoring
// the built tables), so a test fixes the types, supplement bounds and keys
// of the items it looks at.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "zvtest/scripted_ui.h"

namespace zvtest {

inline std::vector<std::function<void()>>& CatalogueEdits()
{
    static std::vector<std::function<void()>> edits;
    return edits;
}

inline bool& OffenderOption()
{
    static bool on = true;
    return on;
}

inline void ApplyCatalogueEdits()
{
    CriminalityOptionFlag = OffenderOption();
    if (CatalogueEdits().empty()) return;
    for (auto& edit : CatalogueEdits()) edit();
    MarkCatalogueChanged();
}

// Keys in a short notation per component: "D1<2 R>2 D2>5" (areas D1, R and
// D2 with <, = or > and the cut-off); an area not named has no key.
inline void SetKeys(int t, int i, int c, const std::string& keys)
{
    DeficitArea1Signs[t][i][c] = ResourceAreaSigns[t][i][c] = FourthAreaSigns[t][i][c] =
        DeficitArea2Signs[t][i][c] = MissingValue;
    DeficitArea1Weights[t][i][c] = ResourceAreaWeights[t][i][c] = FourthAreaWeights[t][i][c] =
        DeficitArea2Weights[t][i][c] = MissingValueD;
    std::size_t pos = 0;
    while (pos < keys.size()) {
        const std::size_t end = std::min(keys.find(' ', pos), keys.size());
        const std::string token = keys.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty()) continue;
        const std::size_t op = token.find_first_of("<=>");
        const std::string area = token.substr(0, op);
        const std::int32_t sign = token[op] == '<' ? -1 : token[op] == '=' ? 0 : 1;
        const double weight = std::stod(token.substr(op + 1));
        if (area == "D1") { DeficitArea1Signs[t][i][c] = sign; DeficitArea1Weights[t][i][c] = weight; }
        if (area == "R") { ResourceAreaSigns[t][i][c] = sign; ResourceAreaWeights[t][i][c] = weight; }
        if (area == "D2") { DeficitArea2Signs[t][i][c] = sign; DeficitArea2Weights[t][i][c] = weight; }
    }
}

class AnamnesisFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        CatalogueEdits().clear();
        OffenderOption() = true;
        CatalogueServices().LoadUserOptions = &ApplyCatalogueEdits;
        // Every item starts without keys, so only the keys a test sets class.
        Edit([] {
            for (int t = 1; t <= 30; ++t)
                for (int i = 1; i <= 60; ++i)
                    for (int c = 0; c <= 8; ++c) SetKeys(t, i, c, "");
        });
        record = std::make_unique<Befragung>();
        record->ClientNumber = "0042";
        record->ClientSex = "m";
        record->InterviewNumberText = "1";
        record->TherapyForm = "e";
        record->Setting = "b";
        record->AgeYears = 30;
        record->InterviewYear = 2024;
        record->InterviewMonth = 3;
        record->InterviewDay = 15;
        AppointmentProtocolCount = 0;
    }

    void TearDown() override
    {
        CatalogueEdits().clear();
        CatalogueServices().LoadUserOptions = nullptr;
        MarkCatalogueChanged();
        InitCatalogue();
    }

    // Adds an edit of the catalogue and applies it at once.
    void Edit(std::function<void()> edit)
    {
        CatalogueEdits().push_back(std::move(edit));
        InitCatalogue();
    }

    // The item's type, its numeric supplements, its scaling and fact check.
    void Item(int t, int i, std::int32_t type, std::vector<int> numericSupplements = {}, std::int32_t scaling = 0,
              int factCheckable = -1)
    {
        Edit([=] {
            ItemTypes[t][i] = type;
            GmScaling[t][i] = scaling;
            for (int k = 1; k <= 8; ++k) {
                ExtraMin[t][i][k] = static_cast<Single>(MissingValue);
                ExtraMax[t][i][k] = static_cast<Single>(MissingValue);
            }
            for (int k : numericSupplements) ExtraMin[t][i][k] = 0;
            if (factCheckable >= 0) FactCheckable[t][i] = static_cast<Byte>(factCheckable);
        });
    }

    void Keys(int t, int i, int c, std::string keys)
    {
        Edit([=] { SetKeys(t, i, c, keys); });
    }

    void Offender(bool on)
    {
        OffenderOption() = on;
        InitCatalogue();
    }

    ScriptedUi ui;
    std::unique_ptr<Befragung> record;
};

} // namespace zvtest
