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
#include <vector>

// One id per window.  A new window adds its id here (before Count) and its
// registration in src/app/program_windows_qt.cpp; it is locked in client
// mode until TWindowRegistry::LockedInClientMode names it open to the client.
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

// How a window is bound to the case in hand (TWindowRegistry::CaseBond).
enum class TCaseBond { None, ShowsTheCase, FollowsTheCase };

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
    // The caption the window shows (empty for a window that shows none).
    virtual std::string ShownCaption() const { return {}; }
    virtual bool IsShown() const = 0;
    // Client mode goes on while the window is shown and locked: it leaves
    // the screen.  The default closes it; a window that holds what the
    // therapist typed and has not saved keeps it, goes off the screen and
    // returns true, and ShowAgainAfterClientMode shows it again with what
    // it kept once the usage code has ended client mode.
    virtual bool PutAsideForClientMode()
    {
        Close();
        return false;
    }
    virtual void ShowAgainAfterClientMode() { Show(); }
    // Whether the window holds what the user typed and has not saved, on
    // screen or put aside for client mode.  Such a window is not filled
    // again by another command, and the program does not end over it
    // without a question.
    virtual bool HoldsTypedInput() const { return false; }
    // The case in hand is about to change (TWindowRegistry::
    // MayChangeCaseInHand): the window lets go of what it holds of that case
    // by its own way out, with the questions it asks there, as when the user
    // leaves it; false when it keeps it (the user said so), and the change
    // waits.  `bond` is the window's bond to the case.  The default lets go
    // at once; the registry closes a window of the case after the change.
    virtual bool LetGoOfCase(TCaseBond /*bond*/) { return true; }
};

class TWindowRegistry {
public:
    // A later registration under the same id replaces the earlier one.
    void Register(TWindowId id, TWindow& window);
    // Removes the window from every id it is registered under (a window
    // that is destroyed calls it).
    void Unregister(const TWindow& window);
    void Clear()
    {
        windows.fill(nullptr);
        putAside.clear();
    }

    TWindow* Find(TWindowId id) const { return windows[Index(id)]; }
    bool Has(TWindowId id) const { return Find(id) != nullptr; }

    int ShowModal(TWindowId id);
    void Show(TWindowId id);
    void Close(TWindowId id);
    void Sync(TWindowId id);
    void SetCaption(TWindowId id, const std::string& caption);
    std::string ShownCaption(TWindowId id) const;
    bool IsShown(TWindowId id) const;

    // Client mode.  The client at the computer reaches the interview and
    // the tests of the case in hand and the windows the client backs out
    // through without a code (the main window, whose commands ask it
    // themselves, the record search, the case window and the topic choice);
    // every other window is locked (LockedInClientMode), a window added
    // later too, until it is named here.  When client mode goes on,
    // CloseLockedWindows closes every locked window that is shown, or puts
    // it aside with what it holds; ShowWindowsPutAside shows those again
    // when client mode ends.  While client mode is on, ShowModal and Show
    // open a locked window only when the gate lets it (the gate asks the
    // usage code and ends client mode).  Without a gate they open as any
    // other window.
    static bool LockedInClientMode(TWindowId id);
    // The gate: true when a locked window may open now.
    void SetClientModeGate(std::function<bool()> mayOpenLockedWindow)
    {
        clientModeGate = std::move(mayOpenLockedWindow);
    }
    void CloseLockedWindows();
    void ShowWindowsPutAside();
    // Whether the window may open now (the gate for a locked one).  A tool
    // that starts its work over the case folder before its window shows
    // asks first.
    bool MayOpen(TWindowId id) const;

    // The case in hand.  A window bound to it shows one case's data and acts
    // on that case: when another case comes into hand (or none), such a
    // window on screen closes (ShowsTheCase), or shows the new case's own
    // data (FollowsTheCase: the case window, whose model the caller has
    // prepared for the new case; with no case in hand it closes too), so
    // that no window acts on one case with what it showed of another.  The
    // other windows show no one case (lists, tools over the case folder,
    // options) or keep to what they were opened for themselves (the
    // master-data dialog).
    using TCaseBond = ::TCaseBond;
    static TCaseBond CaseBond(TWindowId id);
    // Before the case in hand changes (shell/form_links.h:
    // MayChangeCaseInHand): every window lets go of what it holds of the
    // case (TWindow::LetGoOfCase), from the last id to the first, so that a
    // window opened from the case window goes before it; the window `by`,
    // whose own command makes the change, is left out.  False as soon as
    // one keeps what it holds: the change must wait.
    bool MayChangeCaseInHand(TWindowId by = TWindowId::Count);
    // Called where the case in hand changed (shell/form_links.h:
    // NoteCaseInHand); caseInHand: whether a case is open now.
    void CaseInHandChanged(bool caseInHand);

    // The windows that hold what the user typed and has not saved, in the
    // order of their ids.
    std::vector<TWindowId> WindowsHoldingTypedInput() const;

private:
    static std::size_t Index(TWindowId id) { return static_cast<std::size_t>(id); }
    std::array<TWindow*, static_cast<std::size_t>(TWindowId::Count)> windows{};
    std::function<bool()> clientModeGate;
    std::vector<TWindowId> putAside;   // in the order they were put aside
};

// The one registry of the program.
TWindowRegistry& Windows();
