// The case window TAnam_bearbeiten ("ZELVARION Befragung öffnen, ergänzen
// und auswerten").  Its rules live in case_window.h; the form mirrors the
// model and passes every click and right click on to them.
#pragma once

#include <QDialog>
#include <string>

class QProgressBar;
class THauptM;

class TAnam_bearbeiten : public QDialog {
    Q_OBJECT
public:
    explicit TAnam_bearbeiten(QWidget* parent = nullptr);
    ~TAnam_bearbeiten() override;

    // Brings the widgets in line with the model.
    void SyncFromModel();
    // Shown maximised and modally.
    int ShowModal();

private:
    void FormCreate();
    void Clicked(const std::string& control);
    void ContextPopup(const std::string& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QProgressBar* progress = nullptr;
};

// The window created at start-up (nullptr before).
TAnam_bearbeiten* Anam_bearbeitenForm();

// Creates the case window as a child of the main window and connects the
// links that need the windows (captions, modal dialogs, help).
void CreateCaseWindowForm(THauptM& mainWindow);
// Registers CreateCaseWindowForm for the start of the program.
void RegisterCaseWindowForm();
