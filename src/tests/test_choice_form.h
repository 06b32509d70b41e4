// The test choice Ttestauswahl ("ZELVARION Testauswahl").  Its rules live in
// test_choice.h; the form mirrors the model and routes clicks to the rules.
#pragma once

#include <QDialog>
#include <string>

class Ttestauswahl : public QDialog {
    Q_OBJECT
public:
    explicit Ttestauswahl(QWidget* parent = nullptr);
    ~Ttestauswahl() override;

    void SyncFromModel();
    int ShowModal();

private:
    void Clicked(const std::string& control, bool checked);
    void ContextHelp(const std::string& control);
    bool syncing = false;
};

// The dialog created at start-up (nullptr before): form variable testauswahl.
Ttestauswahl* testauswahl();
