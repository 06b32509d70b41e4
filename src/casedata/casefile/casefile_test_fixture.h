// Shared fixture of the case-file tests: scripted messages, a fixed date, a
// fresh start folder whose "Aktuell" is the case folder, cleared case data
// and two places of treatment ("p" ambulant, "s" stationary); and the
// made-up interviews that the tests of other folders share.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "zvtest/fixed_clock.h"
#include "zvtest/scripted_ui.h"
#include "zvtest/temp_start_folder.h"

// The record of a made-up interview of the client the file name gives
// (number, sex, interview, therapy form, setting and place), in a cleared
// slot; the open case holds what the name gave.
inline void StartMadeUpRecord(Befragung& r, const std::string& name)
{
    ClearCaseRecord(r);
    ClearCurrentCaseData();
    ParseCaseFileName(name);
    StoreCurrentClientIntoRecord(r);
    r.FileName = name;
}

// Writes such an interview into CurrentFolder with the system's writer:
// `fill` puts in the rest (names, dates, answers) before the header lines
// are built.  The slot it uses and the open case are left cleared.  False
// when the file could not be written.
inline bool WriteMadeUpInterview(const std::string& name, const std::function<void(Befragung&)>& fill)
{
    Befragung& r = Interviews[26];
    StartMadeUpRecord(r, name);
    fill(r);
    BuildRecordHeaderLines(r);
    const bool written = WriteInterviewFile(r);
    ClearCaseRecord(r);
    ClearCurrentCaseData();
    return written;
}

// While it lives, the options loader of the catalogue gives the criminality
// option OffenderVersion, as an options file would (a test sets it between
// its steps); at its end the loader before is back and the catalogue built
// with it.
struct TCriminalityOptionLoader {
    static inline bool OffenderVersion = false;
    explicit TCriminalityOptionLoader(bool offenderVersion)
    {
        OffenderVersion = offenderVersion;
        CatalogueServices().LoadUserOptions = [] { CriminalityOptionFlag = OffenderVersion; };
    }
    ~TCriminalityOptionLoader()
    {
        CatalogueServices().LoadUserOptions = saved;
        InitCatalogue();
    }
    TCriminalityOptionLoader(const TCriminalityOptionLoader&) = delete;
    TCriminalityOptionLoader& operator=(const TCriminalityOptionLoader&) = delete;
    void (*saved)() = CatalogueServices().LoadUserOptions;
};

class CaseFileTest : public ::testing::Test {
protected:
    CaseFileTest()
    {
        StartFolder = folder.Path();
        CurrentFolder = folder / "Aktuell";
        for (int k = 1; k <= 15; ++k) {
            Places[k].clear();
            PlaceCodes[k].clear();
            PlaceAmbulantFlags[k] = true;
        }
        Places[1] = "meine Praxis";
        PlaceCodes[1] = "p";
        Places[2] = "meine Station";
        PlaceCodes[2] = "s";
        PlaceAmbulantFlags[2] = false;
        InitCatalogue();
        ClearAllCaseData();
    }
    ~CaseFileTest() override
    {
        ClearAllCaseData();
        CurrentFolder.clear();
        StartFolder.clear();
    }

    // Writes a file into the case folder.
    void PutCaseFile(const std::string& name, const std::string& bytes = "") const
    {
        folder.WriteFile("Aktuell/" + name, bytes);
    }
    std::string CaseFileText(const std::string& name) const { return folder.ReadFile("Aktuell/" + name); }

    // The case file of interview `code` (the character after the client
    // number and sex) of a generated client; empty when there is none.
    static std::string FileOf(int client, char code)
    {
        char number[8];
        std::snprintf(number, sizeof number, "%04d", client);
        for (const auto& file : FindCaseFiles(LiteralMask(number) + "*.ani")) {
            const std::string name = file.filename().string();
            if (name.size() > 5 && name[5] == code) return name;
        }
        return {};
    }

    zvtest::ScriptedUi ui;
    zvtest::FixedClock clock{2024, 5, 15};
    zvtest::TempStartFolder folder;
};
