// The group-statistics window TGroupstat (form variable Groupstat).  Its
// rules and its model live in groupstat_window.h; the form mirrors the
// model, sizes itself to the model's height and passes every click on to the
// rules.  It keeps its designed pixel sizes on every screen.
#pragma once

#include "forms/dialog_qt.h"

class QPlainTextEdit;
class QProgressBar;

// Escape and the close box run "Abbrechen" (refused while a run is busy);
// Enter presses only the focused button.
class TGroupstat : public TZvDialog {
    Q_OBJECT
public:
    explicit TGroupstat(QWidget* parent = nullptr);
    ~TGroupstat() override;

    // Captions, ticks, visibility, the progress bars, the memo, the window
    // caption and height; the progress is painted at once, so that a run
    // that lets no input through still shows it.
    void SyncFromModel() override;

    // The handlers of the buttons and boxes.
    void AbbrechenClick();
    void HilfeClick();
    void StartClick();
    void Start_SummenClick();
    void Start_EffekteClick();
    void Start_KorrelationenClick();
    void PairedmatchChange();
    void pm_listChange();

protected:
    void CancelClick() override;

private:
    void Clicked(const std::string& control);

    QProgressBar* barMEA = nullptr;
    QProgressBar* barDEV = nullptr;
    QPlainTextEdit* memo = nullptr;
};

// The window registered as TWindowId::Groupstat (nullptr before).
TGroupstat* GroupstatWindow();
