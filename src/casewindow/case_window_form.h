// The case window TAnam_bearbeiten ("ZELVARION Befragung öffnen, ergänzen
// und auswerten").  Its rules live in case_window.h; the form mirrors the
// model and passes every click and right click on to them.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

class QProgressBar;
class TTherapyPlanPanel;

// Shown maximised; Escape and the close box run "Beenden", Enter presses
// only the focused button.
class TAnam_bearbeiten : public TZvDialog {
    Q_OBJECT
public:
    explicit TAnam_bearbeiten(QWidget* parent = nullptr);
    ~TAnam_bearbeiten() override;

    // Brings the widgets in line with the model.
    void SyncFromModel() override;

protected:
    void CancelClick() override;
    // A change of the case in hand: the plan panel goes as before the
    // window's own commands, after the changed plan's question ("Der
    // Therapieplan wurde geändert. Änderungen speichern?"); the window then
    // follows the case.
    bool LetGoOfCase(TCaseBond bond) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After a refusal (the plan's save refused as the window leaves it):
    // the plan's refused cell.
    bool FocusRefusal() override;

private:
    void Clicked(const std::string& control);
    void ContextPopup(const std::string& control);
    // The lights right of the captions beside them, the plan panel right of
    // the captions and the lights.
    void PlacePlanPanel();

    QWidget* content = nullptr;
    QWidget* planFrame = nullptr;
    QProgressBar* progress = nullptr;
    TTherapyPlanPanel* planPanel = nullptr;   // in P_Therapieplan, behind "Therapieplan"
};

// The window registered as TWindowId::CaseWindow (nullptr before).
TAnam_bearbeiten* Anam_bearbeitenWindow();
