// The master-data dialog TStammData ("ZELVARION Stammdaten und Befragung
// einrichten").  Its rules live in master_data.h; the form mirrors the model
// and passes every edit, click and right click on to them.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

// Escape, the close box and "Abbrechen" are the user's cancel (asked first
// over typed input); Enter presses "Übernehmen ".
class TStammData : public TZvDialog {
    Q_OBJECT
public:
    explicit TStammData(QWidget* parent = nullptr);
    ~TStammData() override;

    // Brings the widgets in line with the model.
    void SyncFromModel() override;
    // Every showing notes what the dialog is shown for (the save keeps to
    // it).
    int ShowModal() override;
    void Show() override;
    // Client mode puts the dialog aside with what the therapist typed; it
    // shows again with it once the usage code has ended client mode.
    bool PutAsideForClientMode() override;
    void ShowAgainAfterClientMode() override;
    bool HoldsTypedInput() const override;
    // Over a typed correction or next interview of the case in hand, a
    // change of that case asks first, as the user's cancel does ("Eingaben
    // verwerfen?"); a typed new client stays as it is.
    bool LetGoOfCase(TCaseBond bond) override;

protected:
    void CancelClick() override;
    void BeforeShow(bool modal) override;
    // After a refused save or field: the field of the first red label, in
    // the order of Tab (a group's ticked button, else its first one).
    bool FocusRefusal() override;

private:
    void EditingDone(const std::string& control);
    void Entered(const std::string& control);
    void Clicked(const std::string& control);
    // What every click ends with: the close a rule asked for, the controls.
    void AfterClick();
    void ContextHelp(const std::string& control);
    // Every opening starts with the focus in the first field that takes input.
    void FocusFirstEditableField();
};

// The dialog registered as TWindowId::MasterData (nullptr before).
TStammData* StammDataWindow();
