// The export dialog TDatenexport (form variable "Datenexport").  Its state
// lives in the plain model of export_dialog.h; the form mirrors it, applies
// the layout rule when a format or an item box changes and runs the export
// behind "Start", repainting its progress without taking user input.
#pragma once

#include "forms/dialog_qt.h"

class QProgressBar;

class TDatenexport : public TZvDialog {
    Q_OBJECT
public:
    explicit TDatenexport(QWidget* parent = nullptr);
    ~TDatenexport() override;

    // Captions, ticks, edits, the visible detail boxes with the top
    // of the topic box, the form's height, the bar and Info.
    void SyncFromModel() override;

    void OKClick();
    void HilfeClick();

protected:
    // "Abbrechen" (or "Beenden" after a run): closes the form.
    void CancelClick() override;

private:
    void Clicked(const std::string& control);
    void ShowProgressNow();
    QWidget* Find(const std::string& name) const;
    // Places the boxes' columns for their captions; the dialog's width.
    int ArrangeColumns();

    QProgressBar* progressBar = nullptr;
    // RB_Dorak as the form saw it last, so that only a change of it applies
    // the layout rule.
    bool dorakChosen = false;
};

// The window registered as TWindowId::DataExport (nullptr before).
TDatenexport* DatenexportWindow();
