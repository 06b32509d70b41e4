// The record search TDatensatz_suchen ("Befragung suchen und öffnen").  Its
// rules live in record_search.h; the form mirrors the model and passes every
// click, Return and right click on to them.
#pragma once

#include <QDialog>
#include <string>

class QProgressBar;
class THauptM;

class TDatensatz_suchen : public QDialog {
    Q_OBJECT
public:
    explicit TDatensatz_suchen(QWidget* parent = nullptr);

    // Brings the widgets in line with the model.
    void SyncFromModel();
    // Prepared as the main menu needs it and shown modally.
    int ShowModal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Clicked(const std::string& control);
    void ContextHelp(const std::string& control);
    void Search();
    void AfterHandler();
    void ChooseDefaultButton();

    QProgressBar* progress = nullptr;
};

// The dialog created at start-up (nullptr before).
TDatensatz_suchen* DatensatzSuchenForm();

// Creates the dialog as a child of the main window and connects the main
// menu's "Befragungen öffnen", the master-data dialog of a new interview and
// the main window's caption to it.
void CreateRecordSearchForm(THauptM& mainWindow);
// Registers CreateRecordSearchForm for the start of the program.
void RegisterRecordSearchForm();
