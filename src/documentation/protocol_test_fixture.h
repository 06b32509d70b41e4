// Fixture of the appointment protocols: the case-window fixture (start
// folder, scripted UI, fixed clock 07.03.2026, case files written with the
// system's writer), options with named places and therapy forms, a fresh
// protocol form and links that record what the window asks of others.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "casedata/model/case_tables.h"
#include "casedata/model/options_data.h"
#include "casewindow/case_window_test_fixture.h"
#include "documentation/protocol_entry.h"
#include "documentation/protocol_model.h"
#include "documentation/protocol_services.h"
#include "documentation/protocol_window.h"
#include "shell/user_options.h"

namespace protocoltest {

// The cells of one entry by column.
using TCells = std::map<int, std::string>;

inline int planReloads = 0;
inline std::vector<int> helpTopics;

class ProtocolTest : public casewindowtest::CaseWindowTest {
protected:
    ProtocolTest()
    {
        SetOptions(false, false);
        ResetProtocolFormModel();
        UpdateTherapyPlanFlag = false;
        planReloads = 0;
        helpTopics.clear();
        ProtocolServices().SetupTherapyPlanGrids = [] { ++planReloads; };
        CaseWindowLinks().OpenHelpTopic = [](std::int32_t topic) { helpTopics.push_back(topic); };
        Windows().Register(TWindowId::AppointmentProtocolWindow, protocolWindowStandIn);
        CurrentProtocolEntry = 1;
    }
    ~ProtocolTest() override
    {
        ProtocolServices() = {};
        UpdateTherapyPlanFlag = false;
        ResetProtocolFormModel();
    }

    // The options file with four places (1, 3 and 10 ambulant, 2 inpatient),
    // the five therapy forms and the two options, read in again.
    void SetOptions(bool criminality, bool acuteModes)
    {
        Bounded<std::string, 1, 100> values{};
        values[2] = criminality ? "1" : "0";
        values[6] = "Praxis Nord";
        values[8] = "1";
        values[9] = "Klinik Süd";
        values[11] = "0";
        values[12] = "Beratungsstelle";
        values[14] = "1";
        values[33] = "Außenstelle";
        values[35] = "1";
        const char* forms[5] = {"Einzeltherapie", "Gruppe G", "Gruppe A", "Familientherapie", "Sonstige"};
        for (int i = 1; i <= 5; ++i) values[50 + i] = forms[i - 1];
        values[60] = acuteModes ? "1" : "0";
        ASSERT_TRUE(WriteUserOptions(values));
        InitCatalogue();
    }

    // Writes the first interview of the client with these entries (and a
    // later interview when asked), then clears the case as a fresh start.
    void WriteClient(const std::vector<TCells>& entries, bool withLater = false, bool withFirst = true)
    {
        ClearAllCaseData();
        for (std::size_t k = 0; k < entries.size(); ++k)
            for (const auto& [column, value] : entries[k]) AppointmentProtocols[column][static_cast<int>(k) + 1] = value;
        AppointmentProtocolCount = static_cast<std::int32_t>(entries.size());
        if (withFirst) WriteCase(kFirst, "Muster", "Erika");
        ClearAllCaseData();
        if (withLater) WriteCase(kLater, "Muster", "Erika");
        ClearAllCaseData();
    }

    // A stored entry with every finding passing: ambulant at place 1,
    // individual therapy, the client present in person, the reference
    // therapist alone, no life event, one theme.
    static TCells CompleteEntry(const std::string& date, const std::string& theme = "Schlaf")
    {
        return {{0, "1"},  {1, date},    {2, "b"},  {3, "Praxis Nord"}, {4, "e"},   {5, "1"},
                {6, "1"},  {8, "1"},     {9, "0"},  {11, theme},        {17, "0"},  {25, "0"},
                {26, "2"}};
    }

    // "Termine" in the case window on the open interview.
    void OpenProtocols(const std::string& file = kFirst)
    {
        OpenInterview(file);
        OpenAppointmentProtocols();
        ui.Clear();
    }

    static TProtocolForm& Form() { return TerminprotokollModel(); }
    static TControlState& Control(const std::string& name) { return TerminprotokollModel().Controls[name]; }
    static bool Ticked(const std::string& name) { return Control(name).Checked; }
    static void Type(const std::string& name, const std::string& text) { Control(name).Text = text; }
    // A click as the window passes it on: the box or button ticked first.
    static void Click(const std::string& name, bool checked = true)
    {
        TControlState& c = Control(name);
        if (c.Kind == TControlKind::RadioButton || c.Kind == TControlKind::CheckBox)
            TerminprotokollModel().Controls.SetChecked(name, c.Kind == TControlKind::RadioButton ? true : checked);
        ProtocolFormClick(name);
    }
    // Leaves an edit after typing into it.
    static void Enter(const std::string& name, const std::string& text)
    {
        Type(name, text);
        ProtocolFormEditingDone(name);
    }

    // Fills the form with a complete entry by the user's clicks.
    static void FillCompleteEntry(const std::string& date = "15.01.2024", const std::string& theme = "Schlaf")
    {
        Type("Datum", date);
        Click("RB_ambulant");
        Click("RB_Ort_1");
        Click("RB_Teilnahme_Klient_ja");
        Click("RB_Einzel");
        Click("CB_Bezugstherapeut");
        Enter("profis_wieviele", "1");
        Click("RB_Art2");
        Click("CB_Ereignis_0");
        Type("Themen1", theme);
    }

    std::string FirstFile() const { return folder.ReadFile(std::string("Aktuell/") + kFirst); }

    static constexpr const char* kFirst = "0042w0ebp.ani";
    static constexpr const char* kLater = "0042w1ebp.ani";

    // The protocol window as the rules see it: a modal show and a close
    // are counted.
    class CountingProtocolWindow final : public TWindow {
    public:
        explicit CountingProtocolWindow(ProtocolTest& test) : t(test) {}
        int ShowModal() override
        {
            ++t.shown;
            return 0;
        }
        void Show() override {}
        void Close() override { ++t.closed; }
        void Sync() override {}
        void SetCaption(const std::string&) override {}
        bool IsShown() const override { return false; }

    private:
        ProtocolTest& t;
    };

    int shown = 0;
    int closed = 0;
    CountingProtocolWindow protocolWindowStandIn{*this};
};

} // namespace protocoltest
