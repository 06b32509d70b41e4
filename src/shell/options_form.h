// The options dialog TOptionen ("ZELVARION Nutzerdefinierte Optionen").
#pragma once

#include "casedata/model/bounded.h"
#include "forms/dialog_qt.h"
#include "shell/user_options.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// "Abbrechen", Escape and the close box are the user's cancel: over what was
// typed or ticked since the dialog showed they ask first (the dialog base's
// question).  Enter presses "Speichern".
class TOptionen : public TZvDialog {
    Q_OBJECT
public:
    explicit TOptionen(QWidget* parent = nullptr);

    // Fills every control from the option globals; the code edits stay
    // empty, because stored codes are never shown.
    void OpenOptionsDialog();
    // Every show starts from the options in force, unless the dialog holds
    // what was typed in it: that stays until it is saved or dropped.
    void SyncFromModel() override;
    // What the controls show differs from what the showing put there.
    bool HoldsTypedInput() const override;
    // The entry as the controls show it.
    TOptionsEntry EntryFromControls() const;
    // The control (found by its object name) that shows the key's option:
    // a line edit for a text, a check box or radio button for a switch.
    QWidget* ControlOf(const TOptionKey& key) const;

    void SpeichernClick();
    void AbbrechenClick();
    void Opt_Krimi_VersionChange();

    QPushButton* Abbrechen = nullptr;
    QPushButton* Speichern = nullptr;
    QCheckBox* Opt_Krimi_Version = nullptr;
    QCheckBox* Opt_ZV_Sound = nullptr;
    QCheckBox* Opt_ZV_Widerspruch = nullptr;
    QCheckBox* Opt_ZV_Akutmodi = nullptr;
    QLabel* L_Benutzer_PW = nullptr;
    QLineEdit* Benutzer_PW = nullptr;
    QLabel* L_Experten_PW = nullptr;
    QLineEdit* Experten_PW = nullptr;
    QLabel* L_Bundesland = nullptr;
    QLineEdit* Bundesland = nullptr;
    QLabel* L_Staat = nullptr;
    QLineEdit* Staat = nullptr;
    QLabel* L_Orte_Titel = nullptr;
    Bounded<QWidget*, 1, 15> P_Ort{};
    Bounded<QLineEdit*, 1, 15> Ort_Name{};
    Bounded<QLineEdit*, 1, 15> Ort_Kurz{};
    Bounded<QRadioButton*, 1, 15> RB_amb{};
    Bounded<QRadioButton*, 1, 15> RB_stat{};
    QLabel* L_Orte_Titel1 = nullptr;
    Bounded<QLineEdit*, 1, 5> ZV_Form{};
    QWidget* P_DG = nullptr;
    QLabel* L_Deliktgruppen = nullptr;
    Bounded<QLineEdit*, 1, 3> DG{};

protected:
    void CancelClick() override { AbbrechenClick(); }

private:
    // The entry as the dialog showed it.
    TOptionsEntry shown;
    // Right-clicking the control shows help entry 16/entry in a message box.
    void AddContextHelp(QWidget* control, int entry);
};
