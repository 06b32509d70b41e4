// The program's windows by a fixed id, so that any layer can show, close or
// refresh a window without knowing its class.  The app creates every window
// once at start-up and registers it here (src/app/program_windows_qt.cpp);
// tests register the windows they build or stand-ins of their own.
//
// A call for an id under which no window is registered does nothing (and
// ShowModal returns 0), so a core step runs to its end in a test without
// windows.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

// One id per window.  A new window adds its id here (before Count) and its
// registration in src/app/program_windows_qt.cpp.
enum class TWindowId : std::size_t {
    MainWindow,      // THauptM
    MasterData,      // TStammData
    TopicChoice,     // TThemenauswahl
    RecordSearch,    // TDatensatz_suchen
    Options,         // TOptionen
    Interview,       // TAnam_Eingabe
    TestChoice,      // Ttestauswahl
    TestRun,         // Ttestdarbietung
    CaseWindow,      // TAnam_bearbeiten
    TherapistView,   // TTherapeut
    Evaluation,      // TEinzelfallauswertung
    Report,          // TBericht
    AppointmentProtocolWindow,  // TTerminprotokoll
    Synopsis,        // TSynopse
    BatchTool,       // TVollstaendigkeitpruefen
    Groupstat,       // TGroupstat
    DataExport,      // TDatenexport
    DorakImport,     // TImport
    CaseStatistics,  // TFallstat
    TaskPlanner,     // TTerminplaner
    Count
};

// What the registry asks of a window.  The dialog base (forms/dialog_qt.h)
// implements it for every dialog.
class TWindow {
public:
    virtual ~TWindow() = default;
    // Shows the window with its model and waits until it closes; the
    // dialog's result (0 when it was cancelled).
    virtual int ShowModal() = 0;
    // Shows it with its model without waiting (brought to the front when
    // it is shown already).
    virtual void Show() = 0;
    // Closes it as the program's own step: no cancel rule runs.
    virtual void Close() = 0;
    // Shows the model again.
    virtual void Sync() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual bool IsShown() const = 0;
};

class TWindowRegistry {
public:
    // A later registration under the same id replaces the earlier one.
    void Register(TWindowId id, TWindow& window);
    // Removes the window from every id it is registered under (a window
    // that is destroyed calls it).
    void Unregister(const TWindow& window);
    void Clear() { windows.fill(nullptr); }

    TWindow* Find(TWindowId id) const { return windows[Index(id)]; }
    bool Has(TWindowId id) const { return Find(id) != nullptr; }

    int ShowModal(TWindowId id);
    void Show(TWindowId id);
    void Close(TWindowId id);
    void Sync(TWindowId id);
    void SetCaption(TWindowId id, const std::string& caption);
    bool IsShown(TWindowId id) const;

    // Client mode.  The client at the computer reaches the interview, the
    // tests and the case in hand, never a tool over the whole case folder,
    // which shows or changes other clients' cases (LockedInClientMode).
    // When client mode goes on, CloseLockedWindows closes every such tool
    // that is open; while it is on, ShowModal and Show open one only when
    // the gate lets it (the gate asks the usage code and ends client mode).
    // Without a gate they open as any other window.
    static bool LockedInClientMode(TWindowId id);
    // The gate: true when a locked window may open now.
    void SetClientModeGate(std::function<bool()> mayOpenLockedWindow)
    {
        clientModeGate = std::move(mayOpenLockedWindow);
    }
    void CloseLockedWindows();
    // Whether the window may open now (the gate for a locked one).  A tool
    // that starts its work over the case folder before its window shows
    // asks first.
    bool MayOpen(TWindowId id) const;

private:
    static std::size_t Index(TWindowId id) { return static_cast<std::size_t>(id); }
    std::array<TWindow*, static_cast<std::size_t>(TWindowId::Count)> windows{};
    std::function<bool()> clientModeGate;
};

// The one registry of the program.
TWindowRegistry& Windows();
