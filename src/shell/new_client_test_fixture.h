// Fixture of the new-client road: the shell fixture, cleared case data,
// fresh dialog models, no forms installed behind the hooks, and helpers that
// fill the master-data dialog as a therapist would.
#pragma once

#include <string>

#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_form_links.h"
#include "interview/topic_navigation.h"
#include "shell/form_links.h"
#include "shell/main_menu_targets.h"
#include "shell/master_data.h"
#include "shell/shell_test_fixture.h"
#include "shell/topic_choice.h"

namespace newclienttest {

class NewClientTest : public shelltest::ShellTest {
protected:
    NewClientTest()
    {
        CriminalityOptionFlag = false;
        InitCatalogue();
        ClearAllCaseData();
        CurrentInterviewIndex = MissingValue;
        ResetStammDataModel();
        ResetTopicChoiceModels();
        InterviewFormServices() = {};
        MainMenuTargets().StartNewClient = nullptr;
        CaseWindowServices() = {};
        TestChoiceServices() = {};
        InterviewFormFace = {};
        NewClientFlag = false;
        NewInterviewFlag = false;
        PreviousInterviewIndex = MissingValue;
        ShortFormFlag = false;
        FactCheckModeFlag = false;
        GlmRatingModeFlag = false;
        InspectionModeFlag = false;
        MasterDataCloseRequested = false;
        MasterDataSourceFile.clear();
    }
    ~NewClientTest() override
    {
        InterviewFormServices() = {};
        MainMenuTargets().StartNewClient = nullptr;
        CaseWindowServices() = {};
        TestChoiceServices() = {};
        ClearAllCaseData();
        CurrentInterviewIndex = MissingValue;
        NewClientFlag = false;
        NewInterviewFlag = false;
    }

    static TControlState& Control(const std::string& name) { return StammDataModel()[name]; }
    static void Type(const std::string& name, const std::string& text) { StammDataModel()[name].Text = text; }
    static void Click(const std::string& name, bool checked = true)
    {
        StammDataModel().SetChecked(name, checked);
        MasterDataClick(name);
    }

    // "Neuer Klient": cleared case data, both flags, the empty slot 0 shown.
    static void OpenForNewClient()
    {
        ClearAllCaseData();
        NewClientFlag = true;
        NewInterviewFlag = true;
        ReloadClientFlag = true;
        ShowMasterDataOfRecord(Interviews[0]);
    }

    // Every required field of a new client, as typed and clicked.
    static void FillNewClient(const std::string& number = "0011", const std::string& sex = "w")
    {
        Type("Name_Proband", "Muster");
        Type("Vorname", "Erika");
        Type("Geburtstag", "15.03.1980");
        Type("Geburtsort", "Hamm");
        Click(sex == "m" ? "Prob_m" : sex == "d" ? "Prob_d" : "Prob_w");
        Type("Proband_nr", number);
        Type("Adresse_Proband", "Lindenweg 4, Hamm");
        Type("Tel_Proband", "02381 12345");
        Type("eMail_Proband", "erika@example.org");
        Type("Num_Vorgespraeche", "2");
        Click("RB_ambulant");
        Click("RB_Ort_1");
        Click("RB_Einzel");
        Type("Bearbeiter", "Dr. Brenner");
        Click("Ther_m");
        Type("Datum", "10.06.2020");
    }

    // "Neue Befragung" from the first interview: the number (and the date)
    // typed, then saved.
    static TMasterDataSaveResult SaveNextInterview(const std::string& number, const std::string& date = {})
    {
        NewInterviewFlag = true;
        PreviousInterviewIndex = 0;
        ShowMasterDataOfRecord(Interviews[0]);
        Type("Num_Befr", number);
        Num_BefrEditingDone();
        if (!date.empty()) Type("Datum", date);
        return Stammdaten_OKClick();
    }

    // The case window's "Stammdaten" of the interview in the slot, once the
    // client's files are read: the client scanned, the record shown for its
    // correction.
    static void ShowForCorrection(std::int32_t slot)
    {
        BuildClientFilePrefix();
        CurrentInterviewIndex = slot;
        NewClientFlag = false;
        NewInterviewFlag = false;
        ShowMasterDataOfRecord(Interviews[slot]);
    }

    std::string AktuellFile(const std::string& name) const { return folder.ReadFile("Aktuell/" + name); }
    bool InAktuell(const std::string& name) const { return std::filesystem::exists(folder / "Aktuell" / name); }
};

} // namespace newclienttest
