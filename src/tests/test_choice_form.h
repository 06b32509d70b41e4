// The test choice Ttestauswahl ("ZELVARION Testauswahl").  Its rules live in
// test_choice.h; the form mirrors the model and routes clicks to the rules.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

// Escape and the close box run "Abbrechen"; Enter presses only the focused
// button.
class Ttestauswahl : public TZvDialog {
    Q_OBJECT
public:
    explicit Ttestauswahl(QWidget* parent = nullptr);
    ~Ttestauswahl() override;

    void SyncFromModel() override;

protected:
    void BeforeShow(bool modal) override;

private:
    void Clicked(const std::string& control, bool checked);
    void ContextHelp(const std::string& control);
    bool syncing = false;
};

// The dialog registered as TWindowId::TestChoice (nullptr before).
Ttestauswahl* TestauswahlWindow();
