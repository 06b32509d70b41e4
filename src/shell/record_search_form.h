// The record search TDatensatz_suchen ("Befragung suchen und öffnen").  Its
// rules live in record_search.h; the form mirrors the model and passes every
// click, Return and right click on to them.
#pragma once

#include <array>
#include <string>

#include "forms/dialog_qt.h"
#include "shell/record_search.h"

class QProgressBar;

// Escape and the close box run "Abbrechen".  Return in the search field
// searches; elsewhere it presses "Nein" while the delete question is open,
// "Öffnen" while a hit list is shown and else "Suche!".  A command that
// arrives while another one runs (the second click of a double click on
// "Öffnen") does nothing.
class TDatensatz_suchen : public TZvDialog {
    Q_OBJECT
public:
    explicit TDatensatz_suchen(QWidget* parent = nullptr);

    // Brings the widgets in line with the model.
    void SyncFromModel() override;

protected:
    void CancelClick() override;
    void BeforeShow(bool modal) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clicked(const std::string& control);
    void ContextHelp(const std::string& control);
    void Search();
    void AfterHandler();
    void ChooseDefaultButton();
    void AlignHitColumns();

    // The hit list's columns: the titles, then the cells of hit row 1..10.
    static constexpr int HitColumns = 8;
    static constexpr int CircleColumn = 5;
    std::array<std::array<QWidget*, HitColumns>, HitsPerPage + 1> hitColumns{};
    QProgressBar* progress = nullptr;
    bool running = false;   // a command is under way
};

// The dialog registered as TWindowId::RecordSearch (nullptr before).
TDatensatz_suchen* Datensatz_suchenWindow();
