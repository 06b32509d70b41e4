// Fixture of the lists' tests: the record-search fixture (a temporary start
// folder, the scripted user interface, the case data cleared), a fresh
// batch-tool model and case table, a stand-in for the batch-tool window,
// and case files written with the system's writer.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "forms/window_registry.h"
#include "lists/batch_tools.h"
#include "lists/case_table.h"
#include "shell/record_search_test_fixture.h"

namespace liststest {

namespace fs = std::filesystem;

// One case file.  Fill runs on the record after the fields below are set
// and before the header is built; it may also fill the case tables that
// the writer takes for first interviews (TherapyPlan, AppointmentProtocols).
struct TFile {
    std::string Name;
    std::string Surname = "Muster, Erika";
    std::string BirthDate = "15.03.1980";
    std::string Date = "10.06.2020";
    std::string Therapist = "Dr. Brenner";
    bool Active = false;
    std::function<void(Befragung&)> Fill = {};
};

class ListsTest : public recordsearchtest::RecordSearchTest {
protected:
    ListsTest()
    {
        ResetVollstaendigkeitpruefenModel();
        ClearCaseTable();
        Windows().Register(TWindowId::BatchTool, window);
        fs::create_directories(folder.Path() / "Aktuell");
    }
    ~ListsTest() override
    {
        Windows().Clear();
        ClearCaseTable();
        FolderCaseFileCount = 0;
        FollowUpListModeFlag = false;
        AnonymiseModeFlag = false;
        PlannerTasksModeFlag = false;
    }

    fs::path Folder(const std::string& sub = "Aktuell") const { return folder.Path() / sub; }

    void Write(const TFile& file, const std::string& sub = "Aktuell")
    {
        const fs::path remembered = CurrentFolder;
        CurrentFolder = Folder(sub);
        fs::create_directories(CurrentFolder);
        Befragung& r = Interviews[26];
        ClearCaseRecord(r);
        ClearCurrentCaseData();
        ParseCaseFileName(file.Name);
        StoreCurrentClientIntoRecord(r);
        r.FileName = file.Name;
        const std::size_t comma = file.Surname.find(", ");
        r.Surname = file.Surname.substr(0, comma);
        r.FirstName = comma == std::string::npos ? std::string() : file.Surname.substr(comma + 2);
        r.BirthDate = file.BirthDate;
        r.InterviewDate = file.Date;
        r.Therapist = file.Therapist;
        r.InYearStatistics = file.Active;
        r.Delict = "g";
        if (file.Fill) file.Fill(r);
        BuildRecordHeaderLines(r);
        EXPECT_TRUE(WriteInterviewFile(r)) << file.Name;
        ClearCaseRecord(r);
        ClearCurrentCaseData();
        for (int c = 1; c <= 6; ++c)
            for (int row = 0; row <= 200; ++row) TherapyPlan[c][row].clear();
        for (int c = 0; c <= 43; ++c)
            for (int e = 0; e <= AppointmentProtocolCount && e <= 1000; ++e) AppointmentProtocols[c][e].clear();
        AppointmentProtocolCount = 0;
        CurrentFolder = remembered;
        ui.Clear();
    }
    void WriteFiles(const std::vector<TFile>& files, const std::string& sub = "Aktuell")
    {
        for (const TFile& f : files) Write(f, sub);
    }

    // The bytes of a file, or "" when it is missing.
    static std::string Bytes(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    std::string CaseBytes(const std::string& name, const std::string& sub = "Aktuell") const
    {
        return Bytes(Folder(sub) / name);
    }
    // The lines of a document (CR LF ends).
    static std::vector<std::string> Lines(const fs::path& file)
    {
        std::vector<std::string> lines;
        const std::string text = Bytes(file);
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find("\r\n", from);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(from, end - from));
            from = end + 2;
        }
        return lines;
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names(const std::string& sub = "Aktuell") const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder(sub))) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static TControlState& Control(const std::string& name) { return VollstaendigkeitpruefenModel().Controls[name]; }
    static const TBatchToolModel& Model() { return VollstaendigkeitpruefenModel(); }

    // The batch-tool window as the rules see it.
    class RecordingWindow final : public TWindow {
    public:
        int ShowModal() override
        {
            calls.push_back("modal");
            return 0;
        }
        void Show() override { calls.push_back("show"); }
        void Close() override { calls.push_back("close"); }
        void Sync() override { ++syncs; }
        void SetCaption(const std::string&) override {}
        bool IsShown() const override { return false; }
        std::vector<std::string> calls;
        int syncs = 0;
    };
    RecordingWindow window;
};

} // namespace liststest
