/*
 * Puts the interview form on the screen with Qt widgets and passes the user's input to the step
 * and answer rules. The rules know nothing of the widgets: they work on the state behind
 * Anam_EingabeModel, which text edits update as the user types and choices update just before a
 * rule runs. RunRule then calls the rule, SyncFromModel copies the whole state back into the
 * widgets, and the form closes if the state asks for it. The flag syncing and blocked signals keep
 * this copying from starting rules itself. The position last focused is kept, so that a new item
 * starts on its first answer control while a repaint of the same item leaves the focus alone.
 */
#include "interview/interview_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <vector>

#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "forms/caption_fit_qt.h"
#include "forms/colours_qt.h"
#include "interview/answer_validators.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_flow.h"
#include "interview/interview_form_links.h"
#include "interview/interview_model.h"
#include "interview/item_display.h"
#include "interview/item_texts.h"
#include "platform/qt_services_qt.h"

using zv::ToQt;
using zv::FromQt;

// The click is reported on release and for the left button alone. The right button reaches the
// label's users through contextMenuEvent instead.
void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

// Accepting the event stops it here. Otherwise Qt would offer it to the parent widgets too.
void TClickLabel::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    emit contextRequested();
}

namespace {

// The question and the answer panels share this column, from 20 to 700. Options inside a panel
// keep 8 pixels free on both sides, hence the width minus 16, which gives 664.
constexpr int kPanelLeft = 20;
constexpr int kPanelWidth = 680;

// The Qt parent owns the new widget and deletes it, so the members hold plain pointers. W needs a
// constructor that takes just the parent.
template <class W>
W* Make(QWidget* parent, const QString& name)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

// ColorMenu stands for no colour of its own: the palette is reset and the parent's background
// shows through. The reset also drops a text colour held in the palette, so callers set the text
// colour after this call.
void ApplyColor(QWidget& w, int bgr)
{
    if (bgr == ColorMenu) {
        w.setPalette(QPalette());
        w.setAutoFillBackground(false);
        w.setProperty("zvColor", ColorMenu);
    } else {
        zv::SetBackgroundBgr(w, bgr);
    }
}

// An empty name or a size of 0 keeps the font the widget has. The underline is set in any case, so
// a call without that argument removes it.
void ApplyFont(QWidget& w, const std::string& name, int size, bool underline = false)
{
    QFont font = w.font();
    if (!name.empty()) font.setFamily(ToQt(name));
    if (size > 0) font.setPointSize(size);
    font.setUnderline(underline);
    w.setFont(font);
}

void ApplyLabel(QLabel& w, const TLabelState& s)
{
    w.setText(ToQt(s.Caption));
    w.setVisible(s.Visible);
    ApplyColor(w, s.Color);
    zv::SetTextColorBgr(w, s.FontColor);
    ApplyFont(w, s.FontName, s.FontSize);
}

// Inside an exclusive button group setChecked(false) cannot clear the checked button.
// SyncFromModel therefore lifts the exclusivity of a group around its calls.
void ApplyChoice(QAbstractButton& w, const TChoiceState& s)
{
    w.setText(ToQt(s.Caption));
    w.setVisible(s.Visible);
    w.setEnabled(s.Enabled);
    w.setChecked(s.Checked);
    ApplyColor(w, s.Color);
    zv::SetTextColorBgr(w, s.FontColor);
    ApplyFont(w, s.FontName, s.FontSize, s.Underlined);
    w.setProperty("zvUnderlined", s.Underlined);
}

// Left edge and width are fixed, and the top comes from the state. A height of 0 or less keeps the
// present height instead of folding the panel up.
void ApplyPanel(QFrame& w, const TPanelState& s, int height)
{
    w.setGeometry(kPanelLeft, s.Top, kPanelWidth, height > 0 ? height : w.height());
    w.setVisible(s.Visible);
    ApplyColor(w, s.Color);
}

void ApplyButton(QPushButton& w, const TButtonState& s)
{
    w.setText(ToQt(s.Caption));
    w.setEnabled(s.Enabled);
    ApplyFont(w, s.FontName, s.FontSize);
}

void ApplyMark(QFrame& w, const TMarkState& s)
{
    w.setVisible(s.Visible);
    // A style sheet needs a real colour, so ColorMenu is replaced by the window colour of the
    // default palette. The radius of 16 on the 32 by 32 frame makes the mark a circle. The
    // property keeps the colour value of the state, which the style sheet no longer shows.
    const QColor c = s.Color == ColorMenu ? QPalette().color(QPalette::Window) : zv::ColorFromBgr(s.Color);
    w.setStyleSheet(QStringLiteral("QFrame { border: 1px solid black; border-radius: 16px; background: %1; }")
                        .arg(c.name()));
    w.setProperty("zvColor", s.Color);
}

} // namespace

// Builds the widgets once and connects them. Which of them are visible, and with what text, is
// decided by SyncFromModel, which runs as the last step because it touches all members and needs
// them created.
TAnam_Eingabe::TAnam_Eingabe(QWidget* parent) : TZvDialog(parent)
{
    setObjectName("Anam_Eingabe");
    resize(1000, 700);

    Panel_Anam = Make<QFrame>(this, "Panel_Anam");
    Panel_Anam->setGeometry(0, 0, 1000, 76);
    Label_Name_geb = Make<QLabel>(Panel_Anam, "Label_Name_geb");
    Label_Name_geb->setGeometry(10, 4, 420, 20);
    Label_aktuell = Make<QLabel>(Panel_Anam, "Label_aktuell");
    Label_aktuell->setGeometry(440, 4, 200, 20);
    Label_Kennzeichen = Make<QLabel>(Panel_Anam, "Label_Kennzeichen");
    Label_Kennzeichen->setGeometry(650, 4, 200, 20);
    for (int k = 1; k <= 28; ++k) {
        Thema[k] = Make<TClickLabel>(Panel_Anam, QStringLiteral("Thema_%1").arg(k));
        // The labels stand 34 pixels apart: label 1 starts at 10, label 28 at 928 and ends at 960,
        // inside the panel of 1000.
        Thema[k]->setGeometry(10 + (k - 1) * 34, 40, 32, 20);
        connect(Thema[k], &TClickLabel::clicked, this, [this, k] { RunRule([k] { ThemaClick(k); }); });
    }
    L_Sprache = Make<TClickLabel>(Panel_Anam, "L_Sprache");
    L_Sprache->setGeometry(960, 4, 36, 20);
    connect(L_Sprache, &TClickLabel::clicked, this, [this] { RunRule(L_SpracheClick); });
    connect(L_Sprache, &TClickLabel::contextRequested, this, [this] { RunRule(L_SpracheContextPopup); });

    Sprachauswahl = Make<QGroupBox>(this, "Sprachauswahl");
    Sprachauswahl->setGeometry(820, 30, 170, 190);
    auto* languages = new QVBoxLayout(Sprachauswahl);
    SprachauswahlGroup = new QButtonGroup(this);
    for (int k = 0; k < LanguageCount; ++k) {
        auto* b = Make<QRadioButton>(Sprachauswahl, QStringLiteral("Sprachauswahl_%1").arg(k));
        b->setText(ToQt(LanguageNames[k]));
        languages->addWidget(b);
        // The button id is the language index. SprachauswahlClick receives it on a click, and
        // SyncFromModel finds the button to check by it.
        SprachauswahlGroup->addButton(b, k);
    }
    connect(SprachauswahlGroup, &QButtonGroup::idClicked, this,
            [this](int id) { RunRule([id] { SprachauswahlClick(id); }); });

    L_Frage = Make<QLabel>(this, "L_Frage");
    L_Frage->setWordWrap(true);
    // Item texts may carry what the client typed (a child's name): never
    // read as markup.
    L_Frage->setTextFormat(Qt::PlainText);

    Vorgabe_Einfach = Make<QFrame>(this, "Vorgabe_Einfach");
    Vorgabe_Mehrfach = Make<QFrame>(this, "Vorgabe_Mehrfach");
    EinfachGroup = new QButtonGroup(this);
    // Single and multiple choice have ten rows each, 22 pixels apart, so row 9 starts at 200. Both
    // sets are always created and shown or hidden through the state.
    for (int k = 0; k <= 9; ++k) {
        Einfach[k] = Make<QRadioButton>(Vorgabe_Einfach, QStringLiteral("Einfach_%1").arg(k));
        Einfach[k]->setGeometry(8, 2 + k * 22, kPanelWidth - 16, 21);
        EinfachGroup->addButton(Einfach[k], k);
        // The signal clicked comes from the user and not from setChecked, so repainting does not
        // look like an answer. The states must be taken first, since the rules read the model and
        // not the buttons.
        connect(Einfach[k], &QRadioButton::clicked, this, [this] {
            RunRule([this] {
                TakeChoiceStates();
                Einfach_0Click();
                Einfach_0Change();
            });
        });
        Mehrfach[k] = Make<QCheckBox>(Vorgabe_Mehrfach, QStringLiteral("Mehrfach_%1").arg(k));
        Mehrfach[k]->setGeometry(8, 2 + k * 22, kPanelWidth - 16, 21);
        connect(Mehrfach[k], &QCheckBox::clicked, this, [this] {
            RunRule([this] {
                TakeChoiceStates();
                Mehrfach_0Change();
            });
        });
    }

    Vorgabe_offen = Make<QFrame>(this, "Vorgabe_offen");
    Antwort_offen = Make<QLineEdit>(Vorgabe_offen, "Antwort_offen");
    Antwort_offen->setGeometry(8, 4, 200, 24);
    // textEdited is sent for typing but not for setText, so SyncFromModel does not write its own
    // text back into the state.
    connect(Antwort_offen, &QLineEdit::textEdited, this,
            [](const QString& text) { Anam_EingabeModel().Antwort_offen.Text = FromQt(text); });
    // Field 0 means the open answer; 1 to 8 mean the extra fields.
    connect(Antwort_offen, &QLineEdit::editingFinished, this, [this] { OnEditingFinished(0); });

    Vorgabe_Zusatz = Make<QFrame>(this, "Vorgabe_Zusatz");
    L_Zusatzfrage = Make<QLabel>(Vorgabe_Zusatz, "L_Zusatzfrage");
    L_Zusatzfrage->setGeometry(8, 2, kPanelWidth - 16, 22);
    L_Zusatzfrage->setWordWrap(true);
    L_Zusatzfrage->setTextFormat(Qt::PlainText);
    for (int k = 1; k <= 8; ++k) {
        L_Zusatztext[k] = Make<QLabel>(Vorgabe_Zusatz, QStringLiteral("L_Zusatztext%1").arg(k));
        L_Zusatztext[k]->setTextFormat(Qt::PlainText);
        Zusatz[k] = Make<QLineEdit>(Vorgabe_Zusatz, QStringLiteral("Zusatz%1").arg(k));
        connect(Zusatz[k], &QLineEdit::textEdited, this,
                [k](const QString& text) { Anam_EingabeModel().Zusatz[k].Text = FromQt(text); });
        connect(Zusatz[k], &QLineEdit::editingFinished, this, [this, k] { OnEditingFinished(k); });
    }

    Vorgabe_Entscheidung = Make<QFrame>(this, "Vorgabe_Entscheidung");
    Vorgabe_Entscheidung->setGeometry(kPanelLeft, 560, kPanelWidth, 50);
    EntscheidungGroup = new QButtonGroup(this);
    Entscheidung_0 = Make<QRadioButton>(Vorgabe_Entscheidung, "Entscheidung_0");
    Entscheidung_0->setGeometry(8, 2, kPanelWidth - 16, 22);
    Entscheidung_1 = Make<QRadioButton>(Vorgabe_Entscheidung, "Entscheidung_1");
    Entscheidung_1->setGeometry(8, 25, kPanelWidth - 16, 22);
    for (QRadioButton* b : {Entscheidung_0, Entscheidung_1}) {
        EntscheidungGroup->addButton(b);
        connect(b, &QRadioButton::clicked, this, [this] {
            RunRule([this] {
                TakeChoiceStates();
                Einfach_0Change();
            });
        });
    }

    Fakten_Bewertung = Make<QFrame>(this, "Fakten_Bewertung");
    Fakten_Bewertung->setGeometry(kPanelLeft, 615, kPanelWidth, 30);
    L_Faktencheck = Make<QLabel>(Fakten_Bewertung, "L_Faktencheck");
    L_Faktencheck->setGeometry(8, 4, 380, 22);
    FaktGroup = new QButtonGroup(this);
    Fakt_ja = Make<QRadioButton>(Fakten_Bewertung, "Fakt_ja");
    Fakt_ja->setGeometry(400, 4, 60, 22);
    Fakt_nein = Make<QRadioButton>(Fakten_Bewertung, "Fakt_nein");
    Fakt_nein->setGeometry(465, 4, 70, 22);
    Fakt_unsicher = Make<QRadioButton>(Fakten_Bewertung, "Fakt_unsicher");
    Fakt_unsicher->setGeometry(540, 4, 130, 22);
    for (QRadioButton* b : {Fakt_ja, Fakt_nein, Fakt_unsicher}) FaktGroup->addButton(b);
    // "ja" and "weiß nicht" run the same two rules in this order. "nein" has its own rule and does
    // not run Einfach_0Change.
    for (QRadioButton* b : {Fakt_ja, Fakt_unsicher})
        connect(b, &QRadioButton::clicked, this, [this] {
            RunRule([this] {
                TakeChoiceStates();
                Einfach_0Change();
                Fakt_jaClick();
            });
        });
    connect(Fakt_nein, &QRadioButton::clicked, this, [this] {
        RunRule([this] {
            TakeChoiceStates();
            Fakt_neinClick();
        });
    });

    L_Legende = Make<TClickLabel>(this, "L_Legende");
    L_Legende->setWordWrap(true);
    L_Legende->setTextFormat(Qt::PlainText);
    connect(L_Legende, &TClickLabel::clicked, this, [this] { RunRule(L_LegendeClick); });

    Farbampel_0 = Make<QFrame>(this, "Farbampel_0");
    Farbampel_0->setGeometry(910, 84, 32, 32);
    Farbampel = Make<QFrame>(this, "Farbampel");
    Farbampel->setGeometry(950, 84, 32, 32);

    // Enter presses "Weiter"; a button that has the focus takes Enter
    // itself, as everywhere on the desktop.
    OK = Make<QPushButton>(this, "OK");
    OK->setGeometry(560, 655, 120, 32);
    SetEnterButton(OK);
    Zurueck = Make<QPushButton>(this, "Zurueck");
    Zurueck->setGeometry(430, 655, 120, 32);
    Abbrechen = Make<QPushButton>(this, "Abbrechen");
    Abbrechen->setGeometry(20, 655, 120, 32);
    B_Hilfe = Make<QPushButton>(this, "B_Hilfe");
    B_Hilfe->setGeometry(150, 655, 120, 32);
    connect(OK, &QPushButton::clicked, this, [this] { RunRule(OKClick); });
    connect(Zurueck, &QPushButton::clicked, this, [this] { RunRule(ZurueckClick); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { RunRule(AbbrechenClick); });
    connect(B_Hilfe, &QPushButton::clicked, this, [this] { RunRule(B_HilfeClick); });
    // Cancelling and help leave the item; the fact-check verdicts ("ja" and
    // "weiß nicht" take the client's answer, "nein" asks for the right one)
    // and a display language show it anew.
    NeedNoFieldValue({Abbrechen, B_Hilfe});
    // OnEditingFinished asks for these buttons and skips the field check when one of them has
    // taken the focus. OK and Zurueck are not registered here, so leaving an edit for them does
    // run the check.
    NeedNoFieldValue(FaktGroup->buttons());
    NeedNoFieldValue(SprachauswahlGroup->buttons());

    SyncFromModel();
}

TAnam_Eingabe::~TAnam_Eingabe() = default;

// Looks in the order single choice, multiple choice, open answer, extra fields, decision and
// verdict. A checked single choice wins over the first one shown, so the keys go on from the given
// answer. OK is the fallback, so the result is never null.
QWidget* TAnam_Eingabe::FirstAnswerControl() const
{
    // isVisibleTo asks whether the control would be visible if the form were. That also gives the
    // right result before the form is on the screen, when isVisible would be false throughout.
    const auto shown = [this](QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
    QWidget* firstOption = nullptr;
    for (QRadioButton* b : Einfach)
        if (shown(b)) {
            if (b->isChecked()) return b;
            if (!firstOption) firstOption = b;
        }
    if (firstOption) return firstOption;
    for (QCheckBox* b : Mehrfach)
        if (shown(b)) return b;
    if (shown(Antwort_offen)) return Antwort_offen;
    for (int k = 1; k <= 8; ++k)
        if (shown(Zusatz[k])) return Zusatz[k];
    for (QRadioButton* b : {Entscheidung_0, Entscheidung_1, Fakt_ja, Fakt_nein, Fakt_unsicher})
        if (shown(b)) return b;
    return OK;
}

void TAnam_Eingabe::FocusFirstAnswerControl()
{
    // Moving the focus out of an edit ends its editing; that end belongs to
    // no item and must not run a number check.
    const bool wasSyncing = syncing;
    syncing = true;
    {
        const QSignalBlocker blockOpen(Antwort_offen);
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (int k = 1; k <= 8; ++k) blockers.push_back(std::make_unique<QSignalBlocker>(Zusatz[k]));
        FirstAnswerControl()->setFocus(Qt::OtherFocusReason);
    }
    syncing = wasSyncing;
    // Remembers which item the focus was set for. SyncFromModel compares this with the current
    // position and moves the focus again when they differ.
    focusTopic = CurrentTopic;
    focusItem = CurrentItem;
}

void TAnam_Eingabe::BeforeShow(bool modal)
{
    FocusFirstAnswerControl();
    if (modal) setWindowState(windowState() | Qt::WindowMaximized);
}

// Moves the focus to the control the rules marked red and returns true. It returns false when
// there is nothing to correct, and also when the search ended at OK, which holds no answer. An
// earlier hit is kept: question without an answer, open answer, extra fields 1 to 8, question with
// an answer, and last the verdict.
bool TAnam_Eingabe::FocusRefusal()
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    const auto shown = [this](QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
    // A red question: its answer is missing, and the answer's controls get
    // the keys.  Where the form shows an answer all the same (an entry that
    // the rules let go because what belongs to it is missing), the first red
    // field does.
    const auto answerShown = [&] {
        for (int k = 0; k <= 9; ++k)
            if ((Einfach[k]->isChecked() && shown(Einfach[k])) || (Mehrfach[k]->isChecked() && shown(Mehrfach[k])))
                return true;
        return shown(Antwort_offen) && !Antwort_offen->text().isEmpty();
    };
    const bool questionRed = f.L_Frage.Color == ColorRed;
    QWidget* refused = nullptr;
    if (questionRed && !answerShown()) refused = FirstAnswerControl();
    if (refused == nullptr && f.Antwort_offen.Color == ColorRed && shown(Antwort_offen)) refused = Antwort_offen;
    for (int k = 1; k <= 8 && refused == nullptr; ++k)
        if (f.Zusatz[k].Color == ColorRed && shown(Zusatz[k])) refused = Zusatz[k];
    if (refused == nullptr && questionRed) refused = FirstAnswerControl();
    if (refused == nullptr && f.Fakten_Bewertung.Visible && f.Fakten_Bewertung.Color == ColorRed)
        for (QRadioButton* b : {Fakt_ja, Fakt_nein, Fakt_unsicher})
            if (shown(b)) {
                // Takes the first button shown and replaces it by a checked one. With "nein"
                // checked the loop first holds "ja", then moves to "nein" and stops.
                refused = b->isChecked() || refused == nullptr ? b : refused;
                if (b->isChecked()) break;
            }
    if (refused == nullptr || refused == OK) return false;
    FocusRefusedControl(*refused);
    return true;
}

void TAnam_Eingabe::CancelClick()
{
    // "Abbrechen": the shown item is not stored.
    if (!Anam_EingabeModel().CloseRequested) RunRule(AbbrechenClick);
    // The flag is read again because the rule above may have set it. If it is still unset, the
    // form stays open.
    if (Anam_EingabeModel().CloseRequested) Close();
}

// The way from a widget to a rule. A call during a repaint is dropped, since it was not caused by
// the user. After the rule the widgets are always renewed, because a rule may change far more than
// the control that was clicked. The dialog ends last and only when visible, and with Accepted even
// after cancelling, so the result code does not tell the two apart.
template <class F>
void TAnam_Eingabe::RunRule(F rule)
{
    if (syncing) return;
    rule();
    SyncFromModel();
    if (Anam_EingabeModel().CloseRequested && isVisible()) done(QDialog::Accepted);
}

// Copies all choices and not just the clicked one, because checking one radio button unchecks its
// neighbour without a click of its own. Texts are missing here, as textEdited keeps them up to
// date.
void TAnam_Eingabe::TakeChoiceStates()
{
    TAnamEingabeState& f = Anam_EingabeModel();
    for (int k = 0; k <= 9; ++k) {
        f.Einfach[k].Checked = Einfach[k]->isChecked();
        f.Mehrfach[k].Checked = Mehrfach[k]->isChecked();
    }
    f.Entscheidung_0.Checked = Entscheidung_0->isChecked();
    f.Entscheidung_1.Checked = Entscheidung_1->isChecked();
    f.Fakt_ja.Checked = Fakt_ja->isChecked();
    f.Fakt_nein.Checked = Fakt_nein->isChecked();
    f.Fakt_unsicher.Checked = Fakt_unsicher->isChecked();
}

void TAnam_Eingabe::OnEditingFinished(int field)
{
    // The message box of a wrong entry takes the focus from the edit, which
    // reports the end of editing once more; that second report is ignored.
    if (syncing || validating || !ClientIsOpen()) return;
    // A button that needs no field's value runs no check of the field first;
    // the closing form ends the editing once more.
    if (Anam_EingabeModel().CloseRequested || FocusOnButtonWithoutFieldValue()) return;
    // Stays set until RefuseEnter has run, so a message box opened by the rule cannot start a
    // second check of the same field.
    validating = true;
    QLineEdit* edit = field == 0 ? Antwort_offen : Zusatz[field];
    if (field == 0) Anam_EingabeModel().Antwort_offen.Text = FromQt(edit->text());
    else Anam_EingabeModel().Zusatz[field].Text = FromQt(edit->text());
    bool accepted = true;
    // accepted is captured by reference, which holds because RunRule calls the rule before it
    // returns. It starts as true, so an entry counts as refused only when the rule says so.
    RunRule([field, &accepted] { accepted = field == 0 ? Antwort_offenEditingDone() : ZusatzEditingDone(field); });
    // An entry the field refused stays on screen for the correction: the
    // Enter that ended it does not move on.
    if (!accepted) RefuseEnter();
    validating = false;
}

// Copies the state into the widgets in one direction and in full, so a rule need not say what it
// changed. The calls are made with signals blocked and syncing set: the first silences the
// widgets, the second stops RunRule and OnEditingFinished should they be reached all the same.
void TAnam_Eingabe::SyncFromModel()
{
    const TAnamEingabeState& f = Anam_EingabeModel();
    syncing = true;
    const QList<QWidget*> all = findChildren<QWidget*>();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    blockers.reserve(static_cast<std::size_t>(all.size()));
    for (QWidget* w : all) blockers.push_back(std::make_unique<QSignalBlocker>(w));

    setWindowTitle(ToQt(f.Caption));
    setLayoutDirection(f.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    ApplyLabel(*Label_Name_geb, f.Label_Name_geb);
    ApplyLabel(*Label_aktuell, f.Label_aktuell);
    ApplyLabel(*Label_Kennzeichen, f.Label_Kennzeichen);
    for (int k = 1; k <= 28; ++k) ApplyLabel(*Thema[k], f.Thema[k]);
    ApplyLabel(*L_Sprache, f.L_Sprache);
    Sprachauswahl->setVisible(f.SprachauswahlVisible);
    // A group without a button of that id returns null, and the selection then stays as it is.
    if (QAbstractButton* b = SprachauswahlGroup->button(f.SprachauswahlIndex)) b->setChecked(true);

    ApplyLabel(*L_Frage, f.L_Frage);
    // A negative top means that the state sets no position, and the question then stands at 83.
    L_Frage->setGeometry(kPanelLeft, f.L_Frage.Top >= 0 ? f.L_Frage.Top : 83, kPanelWidth, 36);

    ApplyPanel(*Vorgabe_Einfach, f.Vorgabe_Einfach, f.Vorgabe_Einfach.Height);
    ApplyPanel(*Vorgabe_Mehrfach, f.Vorgabe_Mehrfach, f.Vorgabe_Mehrfach.Height);
    // The state is read-only here, so the default top of 130 goes into a copy and does not reach
    // the model.
    TPanelState open = f.Vorgabe_offen;
    if (open.Top <= 0) open.Top = 130;
    ApplyPanel(*Vorgabe_offen, open, 34);
    // An exclusive group does not let its checked button be cleared, so the answer of the previous
    // item would stay checked on a new one. The group is opened for the copying and closed again
    // afterwards.
    EinfachGroup->setExclusive(false);
    for (int k = 0; k <= 9; ++k) {
        ApplyChoice(*Einfach[k], f.Einfach[k]);
        ApplyChoice(*Mehrfach[k], f.Mehrfach[k]);
    }
    EinfachGroup->setExclusive(true);

    Antwort_offen->setText(ToQt(f.Antwort_offen.Text));
    Antwort_offen->setVisible(f.Antwort_offen.Visible);
    Antwort_offen->setEnabled(f.Antwort_offen.Enabled);
    ApplyColor(*Antwort_offen, f.Antwort_offen.Color);

    ApplyPanel(*Vorgabe_Zusatz, f.Vorgabe_Zusatz, f.Vorgabe_Zusatz.Height);
    ApplyLabel(*L_Zusatzfrage, f.L_Zusatzfrage);
    for (int k = 1; k <= 8; ++k) {
        const TEditState& z = f.Zusatz[k];
        const int y = 26 + (k - 1) * 24;
        ApplyLabel(*L_Zusatztext[k], f.L_Zusatztext[k]);
        // A caption longer than its place moves the start of its edit to
        // the right; the edit keeps its right edge.
        const int labelWidth = std::max(190, zv::CaptionWidth(*L_Zusatztext[k]));
        L_Zusatztext[k]->setGeometry(37, y, labelWidth, 22);
        // Example: a caption 250 wide needs 37 + 250 + 3 = 290. An edit with Left 230 and Width
        // 100 then starts at 290 and is 40 wide, so it still ends at 330. A caption of up to 190
        // gives 230 and does not move this edit. Without a caption the edit keeps its own left
        // edge.
        const int editLeft = f.L_Zusatztext[k].Caption.empty() ? z.Left : std::max(z.Left, 37 + labelWidth + 3);
        Zusatz[k]->setGeometry(editLeft, y, z.Left + z.Width - editLeft, 22);
        Zusatz[k]->setText(ToQt(z.Text));
        Zusatz[k]->setVisible(z.Visible);
        Zusatz[k]->setEnabled(z.Enabled);
        ApplyColor(*Zusatz[k], z.Color);
    }

    // This panel and the verdict panel below got their place in the constructor, so ApplyPanel,
    // which would move them, is not used for them.
    Vorgabe_Entscheidung->setVisible(f.Vorgabe_Entscheidung.Visible);
    EntscheidungGroup->setExclusive(false);
    ApplyChoice(*Entscheidung_0, f.Entscheidung_0);
    ApplyChoice(*Entscheidung_1, f.Entscheidung_1);
    EntscheidungGroup->setExclusive(true);

    Fakten_Bewertung->setVisible(f.Fakten_Bewertung.Visible);
    ApplyColor(*Fakten_Bewertung, f.Fakten_Bewertung.Color);
    ApplyLabel(*L_Faktencheck, f.L_Faktencheck);
    FaktGroup->setExclusive(false);
    ApplyChoice(*Fakt_ja, f.Fakt_ja);
    ApplyChoice(*Fakt_nein, f.Fakt_nein);
    ApplyChoice(*Fakt_unsicher, f.Fakt_unsicher);
    FaktGroup->setExclusive(true);

    ApplyLabel(*L_Legende, f.L_Legende);
    // The legend starts at 460 and is 240 wide, so it ends at 700 like the panels.
    L_Legende->setGeometry(kPanelLeft + 440, f.L_Legende.Top >= 0 ? f.L_Legende.Top : 124, 240, 60);
    ApplyMark(*Farbampel, f.Farbampel);
    ApplyMark(*Farbampel_0, f.Farbampel_0);
    ApplyButton(*OK, f.OK);
    ApplyButton(*Zurueck, f.Zurueck);
    ApplyButton(*Abbrechen, f.Abbrechen);
    ApplyButton(*B_Hilfe, f.B_Hilfe);
    // A new item starts on its first answer control.  An edit that the item
    // does not show must not keep the focus either: leaving it later would
    // run its number check.
    QWidget* focused = focusWidget();
    if (CurrentTopic != focusTopic || CurrentItem != focusItem || !focused || !focused->isVisibleTo(this))
        FocusFirstAnswerControl();
    // The signals come back after the focus has moved, and syncing falls last. In the other order,
    // the end of editing caused by that move could run a field check.
    blockers.clear();
    syncing = false;
}

TAnam_Eingabe* Anam_EingabeWindow() { return WindowAs<TAnam_Eingabe>(TWindowId::Interview); }

namespace {

// What the topic choice and the master data set on the form before they
// show it.
void TakeFormFace()
{
    // Copies one way, from the caller's settings into the state. Fields the face does not have
    // keep their value from before.
    TAnamEingabeState& f = Anam_EingabeModel();
    const TInterviewFormFace& face = InterviewFormFace;
    f.Caption = face.Caption;
    f.Label_Name_geb.Caption = face.Label_Name_geb;
    f.Label_aktuell.Caption = face.Label_aktuell;
    f.Label_Kennzeichen.Caption = face.Label_Kennzeichen;
    f.Zurueck.Enabled = face.ZurueckEnabled;
    f.L_Sprache.Visible = face.L_SpracheVisible;
    f.SprachauswahlVisible = face.SprachauswahlVisible;
    // Has to stand before the next line, which overwrites the old index. If the state still has
    // language 5 and the face asks for 0, the label returns to the first code. In other cases the
    // label is left alone.
    if (face.SprachauswahlIndex == 0 && f.SprachauswahlIndex != 0) f.L_Sprache.Caption = LanguageCodes[0];
    f.SprachauswahlIndex = face.SprachauswahlIndex;
    f.Farbampel.Visible = face.FarbampelVisible;
    f.Farbampel_0.Visible = face.Farbampel_0Visible;
}

} // namespace

// The caller's settings go in first, so ShowInterviewItem already finds the language index and the
// caption, and whatever it sets itself remains.
void ShowInterviewItemForCaller(std::int32_t topic, std::int32_t item)
{
    TakeFormFace();
    ShowInterviewItem(topic, item);
}
