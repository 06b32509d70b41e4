/*
 * Builds the options dialog in code and moves its values between the widgets and a TOptionsEntry.
 * The link between the two is the object name: OptionKeys pairs each entry field with a control
 * name, and ControlOf finds the widget that carries it. Opening fills the controls from the
 * globals and keeps a snapshot of what they then hold. That snapshot later tells typed input from
 * untouched content, so a refresh does not overwrite the user's work. Saving reads the controls
 * back into a new entry and closes only when SaveOptionsEntry accepts it.
 */
#include "shell/options_form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "help/help_table.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"

namespace {

// Hands back the same pointer with its concrete type, so a widget is created, named and stored in
// one expression. The name is functional: ControlOf searches by it.
template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// Input is masked on screen. The placeholder shows only while the field is empty; an empty text is
// passed on unchanged to SaveOptionsEntry.
QLineEdit* CodeEdit(const QString& name, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setPlaceholderText(QStringLiteral("leer lassen: Passwort bleibt unverändert"));
    return edit;
}

// Ticks or unticks a check box; a radio button is switched off by ticking
// the other button of its group.
void Tick(QAbstractButton* button, bool on)
{
    // Qt ignores setChecked(false) on the checked button of an exclusive group, so the partner is
    // ticked instead. With RB_amb3 to be switched off, RB_stat3 is checked and the group clears
    // RB_amb3. A check box has no group and takes the direct way below.
    if (!on && button->group() != nullptr) {
        for (QAbstractButton* other : button->group()->buttons())
            if (other != button) other->setChecked(true);
        return;
    }
    button->setChecked(on);
}

} // namespace

TOptionen::TOptionen(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Optionen"));
    setWindowTitle(QStringLiteral("ZELVARION Nutzerdefinierte Optionen"));
    auto* layout = new QVBoxLayout(this);

    auto* buttons = new QHBoxLayout;
    Abbrechen = Named(new QPushButton(QStringLiteral("Abbrechen"), this), QStringLiteral("Abbrechen"));
    Speichern = Named(new QPushButton(QStringLiteral("Speichern"), this), QStringLiteral("Speichern"));
    // Enter in a field saves (after the checks); it never closes the dialog
    // without saving.  Cancelling takes the button itself.
    SetEnterButton(Speichern);
    buttons->addWidget(Abbrechen);
    buttons->addWidget(Speichern);
    buttons->addStretch();
    layout->addLayout(buttons);

    // The options below the buttons scroll where the screen is too small
    // for them.
    QWidget& options = AddScrolledPart(*layout, QStringLiteral("Einstellungen"));
    // From here on, layout means the one inside the scrolled part; the button row above stays
    // outside it and remains in view. Widgets created with this as parent are moved under the
    // scrolled widget when their layout is added.
    layout = new QVBoxLayout(&options);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* switches = new QHBoxLayout;
    Opt_Krimi_Version = Named(new QCheckBox(QStringLiteral("Kriminalität"), this), QStringLiteral("Opt_Krimi_Version"));
    Opt_ZV_Sound = Named(new QCheckBox(QStringLiteral("Sound"), this), QStringLiteral("Opt_ZV_Sound"));
    Opt_ZV_Widerspruch =
        Named(new QCheckBox(QStringLiteral("Widersprüche anzeigen"), this), QStringLiteral("Opt_ZV_Widerspruch"));
    Opt_ZV_Akutmodi = Named(new QCheckBox(QStringLiteral("Akutmodi erfassen"), this), QStringLiteral("Opt_ZV_Akutmodi"));
    for (QCheckBox* box : {Opt_Krimi_Version, Opt_ZV_Sound, Opt_ZV_Widerspruch, Opt_ZV_Akutmodi})
        switches->addWidget(box);
    switches->addStretch();
    layout->addLayout(switches);

    auto* fields = new QGridLayout;
    L_Benutzer_PW = Named(new QLabel(QStringLiteral("Benutzer-Passwort:"), this), QStringLiteral("L_Benutzer_PW"));
    Benutzer_PW = CodeEdit(QStringLiteral("Benutzer_PW"), this);
    L_Experten_PW = Named(new QLabel(QStringLiteral("Experten-Passwort:"), this), QStringLiteral("L_Experten_PW"));
    Experten_PW = CodeEdit(QStringLiteral("Experten_PW"), this);
    L_Bundesland = Named(new QLabel(QStringLiteral("Region / Bundesland:"), this), QStringLiteral("L_Bundesland"));
    Bundesland = Named(new QLineEdit(this), QStringLiteral("Bundesland"));
    L_Staat = Named(new QLabel(QStringLiteral("Land / Staat:"), this), QStringLiteral("L_Staat"));
    Staat = Named(new QLineEdit(this), QStringLiteral("Staat"));
    fields->addWidget(L_Benutzer_PW, 0, 0);
    fields->addWidget(Benutzer_PW, 0, 1);
    fields->addWidget(L_Experten_PW, 1, 0);
    fields->addWidget(Experten_PW, 1, 1);
    fields->addWidget(L_Bundesland, 2, 0);
    fields->addWidget(Bundesland, 2, 1);
    fields->addWidget(L_Staat, 3, 0);
    fields->addWidget(Staat, 3, 1);
    layout->addLayout(fields);

    auto* titles = new QHBoxLayout;
    L_Orte_Titel = Named(new QLabel(QStringLiteral("Ausführungsort"), this), QStringLiteral("L_Orte_Titel"));
    titles->addWidget(L_Orte_Titel, 3);
    titles->addWidget(new QLabel(QStringLiteral("Abk (1 Buchstabe)"), this), 1);
    titles->addWidget(new QLabel(QStringLiteral("ambulant vs. stationär"), this), 2);
    layout->addLayout(titles);
    // Places count from 1, so the arrays must reach index 15. The number is part of each name: k =
    // 3 gives P_Ort3, Ort_Name3, Ort_Kurz3, RB_amb3 and RB_stat3.
    for (int k = 1; k <= 15; ++k) {
        const QString n = QString::number(k);
        QWidget* row = P_Ort[k] = Named(new QWidget(this), QStringLiteral("P_Ort") + n);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(new QLabel(n + QStringLiteral(")"), row));
        Ort_Name[k] = Named(new QLineEdit(row), QStringLiteral("Ort_Name") + n);
        Ort_Kurz[k] = Named(new QLineEdit(row), QStringLiteral("Ort_Kurz") + n);
        Ort_Kurz[k]->setMaxLength(1);   // a place code is one letter
        RB_amb[k] = Named(new QRadioButton(QStringLiteral("ambulant"), row), QStringLiteral("RB_amb") + n);
        RB_stat[k] = Named(new QRadioButton(QStringLiteral("stationär"), row), QStringLiteral("RB_stat") + n);
        // Tick also depends on this group: it finds the partner button through it.
        auto* group = new QButtonGroup(row);   // the two buttons of a row exclude each other
        group->addButton(RB_amb[k]);
        group->addButton(RB_stat[k]);
        rowLayout->addWidget(Ort_Name[k], 3);
        rowLayout->addWidget(Ort_Kurz[k], 1);
        rowLayout->addWidget(RB_amb[k], 1);
        rowLayout->addWidget(RB_stat[k], 1);
        layout->addWidget(row);
    }

    L_Orte_Titel1 =
        Named(new QLabel(QStringLiteral("Bezeichnung der Therapieformen"), this), QStringLiteral("L_Orte_Titel1"));
    layout->addWidget(L_Orte_Titel1);
    auto* forms = new QGridLayout;
    const char* formLetters[] = {"e - ", "g - ", "a - ", "f - ", "t - "};
    // Index, name and grid row are offset: i = 2 takes the letter at position 1, "g - ", is named
    // ZV_Form2 and sits in grid row 1.
    for (int i = 1; i <= 5; ++i) {
        forms->addWidget(new QLabel(QString::fromLatin1(formLetters[i - 1]), this), i - 1, 0);
        ZV_Form[i] = Named(new QLineEdit(this), QStringLiteral("ZV_Form") + QString::number(i));
        forms->addWidget(ZV_Form[i], i - 1, 1);
    }
    layout->addLayout(forms);

    // The offence groups have a parent widget of their own, so that title, letters and fields are
    // shown or hidden together.
    P_DG = Named(new QWidget(this), QStringLiteral("P_DG"));
    auto* groups = new QGridLayout(P_DG);
    groups->setContentsMargins(0, 0, 0, 0);
    L_Deliktgruppen = Named(new QLabel(QStringLiteral("Bezeichnung der Hauptdeliktgruppen"), P_DG),
                            QStringLiteral("L_Deliktgruppen"));
    groups->addWidget(L_Deliktgruppen, 0, 0, 1, 2);
    const char* groupLetters[] = {"g - ", "s - ", "o - "};
    // Grid row 0 holds the title, so here the row equals i: i = 3 puts "o - " and DG3 in row 3.
    for (int i = 1; i <= 3; ++i) {
        groups->addWidget(new QLabel(QString::fromLatin1(groupLetters[i - 1]), P_DG), i, 0);
        DG[i] = Named(new QLineEdit(P_DG), QStringLiteral("DG") + QString::number(i));
        groups->addWidget(DG[i], i, 1);
    }
    layout->addWidget(P_DG);

    connect(Speichern, &QPushButton::clicked, this, &TOptionen::SpeichernClick);
    // "Abbrechen" is the user's cancel, as Escape and the close box.
    connect(Abbrechen, &QPushButton::clicked, this, &TOptionen::reject);
    // The toggled signal also fires when code changes the box, so loading the options updates the
    // panel as well as a click does.
    connect(Opt_Krimi_Version, &QCheckBox::toggled, this, &TOptionen::Opt_Krimi_VersionChange);

    AddContextHelp(Opt_Krimi_Version, 2);
    AddContextHelp(Opt_ZV_Sound, 3);
    AddContextHelp(Opt_ZV_Widerspruch, 4);
    AddContextHelp(Opt_ZV_Akutmodi, 5);
    AddContextHelp(L_Benutzer_PW, 6);
    AddContextHelp(L_Experten_PW, 6);
    AddContextHelp(L_Bundesland, 7);
    AddContextHelp(L_Orte_Titel, 8);
    AddContextHelp(L_Orte_Titel1, 9);
    AddContextHelp(L_Deliktgruppen, 10);
    AddContextHelp(L_Staat, 11);
}

// The custom policy makes the control emit a signal on a context menu request instead of handling
// it itself. The entry number is captured by value because the lambda runs long after this call;
// the text is looked up at that moment.
void TOptionen::AddContextHelp(QWidget* control, int entry)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [entry](const QPoint&) { zv::ShowMessage(HelpTable[16][entry]); });
}

// Searches all descendants, so controls inside the scrolled part and the place rows are found too.
// A key's control name and the name given in the constructor must match exactly; change both
// together.
QWidget* TOptionen::ControlOf(const TOptionKey& key) const
{
    QWidget* control = findChild<QWidget*>(zv::ToQt(key.Control));
    Q_ASSERT_X(control != nullptr, "TOptionen", "an option key without its control");
    return control;
}

// Loads the current globals into the controls, discarding whatever they held.
void TOptionen::OpenOptionsDialog()
{
    TOptionsEntry entry = OptionsEntryFromGlobals();
    for (const TOptionKey& key : OptionKeys(entry)) {
        QWidget* control = ControlOf(key);
        // The widget's class decides which pointer the key must hold: a line edit needs a string,
        // any other control must be a button with a bool. A mismatched pair makes std::get throw.
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(zv::ToQt(*std::get<std::string*>(key.Field)));
        else
            Tick(qobject_cast<QAbstractButton*>(control), *std::get<bool*>(key.Field));
    }
    // Set explicitly because toggled is not emitted when the box already had the loaded state.
    P_DG->setVisible(entry.Criminality);
    Benutzer_PW->setFocus();
    // Taken last, and from the controls rather than from the entry, since a widget may alter what
    // it is given: a place code field cuts its text to one letter. Comparing with the entry would
    // then report input nobody typed.
    shown = EntryFromControls();
}

// Reloading would replace unsaved input and move the focus to the first password field, so it is
// skipped while the user has changes.
void TOptionen::SyncFromModel()
{
    if (!HoldsTypedInput()) OpenOptionsDialog();
}

// Compares contents, not keystrokes: a text changed and then restored counts as untouched. A
// hidden dialog holds no input by this rule and may be reloaded at any time.
bool TOptionen::HoldsTypedInput() const { return isVisible() && !(EntryFromControls() == shown); }

TOptionsEntry TOptionen::EntryFromControls() const
{
    TOptionsEntry entry;
    // The keys point into the local entry, so writing through them fills it. A field without a key
    // keeps its default value.
    for (const TOptionKey& key : OptionKeys(entry)) {
        QWidget* control = ControlOf(key);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            *std::get<std::string*>(key.Field) = zv::FromQt(edit->text());
        else
            *std::get<bool*>(key.Field) = qobject_cast<QAbstractButton*>(control)->isChecked();
    }
    return entry;
}

void TOptionen::SpeichernClick()
{
    // On refusal the dialog stays open with everything as typed, so the user can correct it. The
    // passwords are cleared only after a successful save, before the dialog closes, so they do not
    // linger in the widgets.
    if (SaveOptionsEntry(EntryFromControls())) {
        Benutzer_PW->clear();
        Experten_PW->clear();
        accept();
    }
}

// Drops typed passwords and closes without calling SaveOptionsEntry, so the globals are left as
// they were.
void TOptionen::AbbrechenClick()
{
    Benutzer_PW->clear();
    Experten_PW->clear();
    Close();
}

// Only visibility changes; texts in the hidden group fields remain and are still read by
// EntryFromControls if they have a key.
void TOptionen::Opt_Krimi_VersionChange() { P_DG->setVisible(Opt_Krimi_Version->isChecked()); }
