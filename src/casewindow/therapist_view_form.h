// The therapist-view dialog TTherapeut ("Therapeutensicht").  Its rules live
// in therapist_view.h; the form mirrors the model TherapeutModel().
#pragma once

#include <string>

#include "forms/dialog_qt.h"

// Escape and the close box run "Abbrechen"; Enter presses only the focused
// button.
class TTherapeut : public TZvDialog {
    Q_OBJECT
public:
    explicit TTherapeut(QWidget* parent = nullptr);
    ~TTherapeut() override;

    void SyncFromModel() override;

protected:
    void CancelClick() override { Clicked("Button_Abbruch"); }

private:
    void Clicked(const std::string& control);
    void ContextPopup(const std::string& control);
};

// The dialog registered as TWindowId::TherapistView (nullptr before).
TTherapeut* TherapeutWindow();
