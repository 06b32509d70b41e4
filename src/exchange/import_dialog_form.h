// The import dialog TImport (form variable "Import"): the choice between
// recognising the test of every DORAK file and one of the three other-rating
// tests, and the run behind "Start" with its progress.  Its state lives in
// the plain model of dorak_import.h.
#pragma once

#include "forms/dialog_qt.h"

class QProgressBar;

class TImport : public TZvDialog {
    Q_OBJECT
public:
    explicit TImport(QWidget* parent = nullptr);
    ~TImport() override;

    void SyncFromModel() override;

    void OKClick();
    void HilfeClick();

protected:
    // "Abbrechen" (or "Beenden" after a run): the current file name emptied,
    // "Start" enabled again, and the form closed.
    void CancelClick() override;

private:
    void Clicked(const std::string& control);
    void ShowProgressNow();
    // The bar and the figure beside it.
    void ShowProgress();

    QProgressBar* progressBar = nullptr;
};

// The window registered as TWindowId::DorakImport (nullptr before).
TImport* ImportWindow();
