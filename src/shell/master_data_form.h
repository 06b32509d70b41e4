// The master-data dialog TStammData ("ZELVARION Stammdaten und Befragung
// einrichten").  Its rules live in master_data.h; the form mirrors the model
// and passes every edit, click and right click on to them.
#pragma once

#include <QDialog>
#include <string>

class TStammData : public QDialog {
    Q_OBJECT
public:
    explicit TStammData(QWidget* parent = nullptr);
    ~TStammData() override;

    // Brings the widgets in line with the model.
    void SyncFromModel();
    // "Neuer Klient": the empty slot 0 into the dialog, shown without waiting.
    void OpenForNewClient();
    // Shown modally (the case window's "Stammdaten").
    int ShowModal();

private:
    void EditingDone(const std::string& control);
    void Entered(const std::string& control);
    void Clicked(const std::string& control);
    void ContextHelp(const std::string& control);
    void FormCreate();
    void FocusFirstEditableField();

protected:
    // Every opening starts with the focus in the first field that takes input.
    void showEvent(QShowEvent* event) override;
};

// The dialog created at start-up (nullptr before).
TStammData* StammDataForm();

class THauptM;

// Creates the master-data dialog and the topic choice as children of the
// main window and connects "Neuer Klient" to the dialog.
void CreateNewClientForms(THauptM& mainWindow);

// Creates the master-data dialog and the topic choice at start-up, connects
// "Neuer Klient" to the dialog and the case-file readers to
// ShowMasterDataOfRecord.  Called once before the program starts.
void RegisterNewClientForms();
