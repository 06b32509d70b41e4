// The interview form TAnam_Eingabe: shows the form state of
// interview_model.h and writes what the user enters back into it, then runs
// the rule the control is bound to.
#pragma once

#include <QLabel>
#include <cstdint>

#include "forms/dialog_qt.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A label that reports clicks and context-menu requests.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();
    void contextRequested();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// Shown modally (maximised) or without waiting on top of another window; a
// form already on screen only shows the model again.  Escape and the close
// box run "Abbrechen"; Enter presses "Weiter", except after an entry its
// field refused.
class TAnam_Eingabe : public TZvDialog {
    Q_OBJECT
public:
    explicit TAnam_Eingabe(QWidget* parent = nullptr);
    ~TAnam_Eingabe() override;

    // Puts the model on the controls (no handler runs).
    void SyncFromModel() override;
    // The focus to the first answer control of the shown item.
    void FocusFirstAnswerControl();

protected:
    void CancelClick() override;
    void BeforeShow(bool modal) override;
    // After a refused step: the first control the checks marked red (the
    // answer for a red question, else the red answer or supplement edit,
    // else the fact-check verdict).
    bool FocusRefusal() override;

private:
    // Runs a rule after user input, shows the model again and closes the
    // form when the rule asked for it.
    template <class F>
    void RunRule(F rule);
    void TakeChoiceStates();
    void OnEditingFinished(int field);   // 0: Antwort_offen, 1..8: Zusatz
    // Answer controls first, then "Weiter", "Zurück", "Abbrechen", "Hilfe".
    // The first answer control that the item shows (the checked option of a
    // choice); "Weiter" when the item shows none.
    QWidget* FirstAnswerControl() const;

    TClickLabel* Thema[29] = {};
    QLabel* Label_Name_geb = nullptr;
    QLabel* Label_aktuell = nullptr;
    QLabel* Label_Kennzeichen = nullptr;
    QFrame* Panel_Anam = nullptr;
    TClickLabel* L_Sprache = nullptr;
    QGroupBox* Sprachauswahl = nullptr;
    QButtonGroup* SprachauswahlGroup = nullptr;
    QLabel* L_Frage = nullptr;
    QFrame* Vorgabe_Einfach = nullptr;
    QFrame* Vorgabe_Mehrfach = nullptr;
    QFrame* Vorgabe_offen = nullptr;
    QFrame* Vorgabe_Zusatz = nullptr;
    QFrame* Vorgabe_Entscheidung = nullptr;
    QFrame* Fakten_Bewertung = nullptr;
    QRadioButton* Einfach[10] = {};
    QButtonGroup* EinfachGroup = nullptr;
    QCheckBox* Mehrfach[10] = {};
    QLineEdit* Antwort_offen = nullptr;
    QLabel* L_Zusatzfrage = nullptr;
    QLabel* L_Zusatztext[9] = {};
    QLineEdit* Zusatz[9] = {};
    QRadioButton* Entscheidung_0 = nullptr;
    QRadioButton* Entscheidung_1 = nullptr;
    QButtonGroup* EntscheidungGroup = nullptr;
    QLabel* L_Faktencheck = nullptr;
    QRadioButton* Fakt_ja = nullptr;
    QRadioButton* Fakt_nein = nullptr;
    QRadioButton* Fakt_unsicher = nullptr;
    QButtonGroup* FaktGroup = nullptr;
    TClickLabel* L_Legende = nullptr;
    QFrame* Farbampel = nullptr;
    QFrame* Farbampel_0 = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Zurueck = nullptr;
    QPushButton* Abbrechen = nullptr;
    QPushButton* B_Hilfe = nullptr;

    bool syncing = false;
    bool validating = false;   // a validator's message box is open
    // The item the focus was last put on; a new item gets the focus on its
    // first answer control.
    std::int32_t focusTopic = 0, focusItem = 0;
};

// The form registered as TWindowId::Interview (nullptr before).
TAnam_Eingabe* Anam_EingabeWindow();

// The item the caller has put on the form (CurrentTopic, CurrentItem) with
// the face the caller set (InterviewFormFace), for the interview form's
// ShowInterviewItem entry.
void ShowInterviewItemForCaller(std::int32_t topic, std::int32_t item);
