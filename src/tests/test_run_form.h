// The test presentation form Ttestdarbietung: shows the run's model
// (test_run_model.h) and routes clicks and keys to the run (test_run.h).
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TClickLabel;
struct TRunControl;

class Ttestdarbietung : public QDialog {
    Q_OBJECT
public:
    explicit Ttestdarbietung(QWidget* parent = nullptr);
    ~Ttestdarbietung() override;

    void SyncFromModel();
    int ShowModal();

protected:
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

// The form created at start-up (nullptr before): form variable testdarbietung.
Ttestdarbietung* testdarbietung();

// Installs both forms of the tests behind the hooks of the topic choice, the
// case window and the therapist view, and the choice's part of the
// client-mode lock (once).
void InstallTestFormHooks();
// The same, and both forms created at start-up.
void RegisterTestForms();
