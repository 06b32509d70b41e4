// The batch-tool window TVollstaendigkeitpruefen.  Its rules and its model
// live in batch_tools.h; the form mirrors the model and passes every button
// on to the handlers there.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

class QPlainTextEdit;
class QProgressBar;

// Escape and the close box run "Abbrechen"/"Beenden"; Enter presses only
// the focused button.
class TVollstaendigkeitpruefen : public TZvDialog {
    Q_OBJECT
public:
    explicit TVollstaendigkeitpruefen(QWidget* parent = nullptr);
    ~TVollstaendigkeitpruefen() override;

    // Brings the widgets in line with the model; the progress bar and the
    // info text are painted at once, since a run lets no events through.
    void SyncFromModel() override;
    // Shown without waiting, and painted before the caller goes on.
    void Show() override;

protected:
    void CancelClick() override;

private:
    void Clicked(const std::string& control);
    void SetBusy(bool busy);

    QProgressBar* progress = nullptr;
    QPlainTextEdit* results = nullptr;
    bool busy = false;
};

// The window registered as TWindowId::BatchTool (nullptr before).
TVollstaendigkeitpruefen* VollstaendigkeitpruefenWindow();
