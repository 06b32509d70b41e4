// The test presentation form Ttestdarbietung: shows the run's model
// (test_run_model.h) and routes clicks and keys to the run (test_run.h).
#pragma once

#include <cstdint>
#include <string>

#include "forms/dialog_qt.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TClickLabel;
struct TRunControl;

// Shown maximised; Escape and the close box run "Abbrechen", which keeps
// the form open while the answer cannot be written.
class Ttestdarbietung : public TZvDialog {
    Q_OBJECT
public:
    explicit Ttestdarbietung(QWidget* parent = nullptr);
    ~Ttestdarbietung() override;

    void SyncFromModel() override;

protected:
    void CancelClick() override;
    void BeforeShow(bool modal) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class F>
    void RunRule(F rule);
    TClickLabel* Label(const char* name, QWidget* parent);
    QPushButton* Button(const char* name, QWidget* parent);

    QWidget* Panel_Zahlen = nullptr;
    QGroupBox* Sprachauswahl = nullptr;
    QButtonGroup* SprachauswahlGroup = nullptr;
    bool syncing = false;
};

// The form registered as TWindowId::TestRun (nullptr before).
Ttestdarbietung* TestdarbietungWindow();
