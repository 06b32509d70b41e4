// The therapist-view dialog TTherapeut ("Therapeutensicht").  Its rules live
// in therapist_view.h; the form mirrors the model TherapeutChoice().
#pragma once

#include <QDialog>
#include <string>

class THauptM;

class TTherapeut : public QDialog {
    Q_OBJECT
public:
    explicit TTherapeut(QWidget* parent = nullptr);
    ~TTherapeut() override;

    void SyncFromModel();
    int ShowModal();

private:
    void FormCreate();
    void Clicked(const std::string& control);
    void ContextPopup(const std::string& control);
};

// The dialog created at start-up (nullptr before).
TTherapeut* TherapeutForm();

// Creates the dialog as a child of the main window and connects its links.
void CreateTherapistViewForm(THauptM& mainWindow);
// Registers CreateTherapistViewForm for the start of the program.
void RegisterTherapistViewForm();
