/*
 * Shows the presentation form's model in a Qt window and passes the user's actions to the rules in
 * namespace testrun. An action takes one path: signal or key, RunRule, a rule that changes the
 * model, then either closing or SyncFromModel, which copies the model back to the widgets. The
 * widgets do not decide anything themselves and are tied to the model by their object names, so a
 * renamed widget silently stops being updated. The syncing flag keeps the copying from starting
 * rules.
 */
#include "tests/test_run_form.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "casedata/model/interview_slots.h"
#include "forms/colours_qt.h"
#include "interview/interview_form.h"
#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"
#include "shell/form_links.h"
#include "tests/test_choice.h"
#include "tests/test_choice_form.h"
#include "tests/test_run.h"
#include "tests/test_run_model.h"

using namespace testrun;

namespace {

// The model's control of an object name.
TRunControl* ModelControl(const std::string& name)
{
    // The table holds pointers to members, not to objects, so it can be built once and applied to
    // the model at each call.
    TTestdarbietungState& f = TestdarbietungModel();
    static const std::pair<const char*, TRunControl TTestdarbietungState::*> controls[] = {
        {"Label_Name", &TTestdarbietungState::Label_Name},
        {"Label3", &TTestdarbietungState::Label3},
        {"Label_geb", &TTestdarbietungState::Label_geb},
        {"Label4", &TTestdarbietungState::Label4},
        {"Label_aktuell", &TTestdarbietungState::Label_aktuell},
        {"Label5", &TTestdarbietungState::Label5},
        {"Label_Kennzeichen", &TTestdarbietungState::Label_Kennzeichen},
        {"Numm", &TTestdarbietungState::Numm},
        {"L_Sprache_SB", &TTestdarbietungState::L_Sprache_SB},
        {"L_Sprache_DEU", &TTestdarbietungState::L_Sprache_DEU},
        {"L_Sprache_EN", &TTestdarbietungState::L_Sprache_EN},
        {"Label_Situation", &TTestdarbietungState::Label_Situation},
        {"Label_Reaktion", &TTestdarbietungState::Label_Reaktion},
        {"Zurueck", &TTestdarbietungState::Zurueck},
        {"Abbrechen", &TTestdarbietungState::Abbrechen},
        {"Hilfe", &TTestdarbietungState::Hilfe},
        {"Weiter", &TTestdarbietungState::Weiter},
    };
    for (const auto& [objectName, member] : controls)
        if (name == objectName) return &(f.*member);
    // The arrays are reached by number: "Antwort_2" gives Antwort[2] and "Label_3" gives
    // Label_Zahl[3]. "Label3" without the underscore is a different control, from the table above.
    for (int k = 0; k <= 3; ++k)
        if (name == "Antwort_" + std::to_string(k)) return &f.Antwort[k];
    for (int k = 1; k <= 4; ++k)
        if (name == "Label_" + std::to_string(k)) return &f.Label_Zahl[k];
    // Widgets without a control of their own end here, such as Panel_Zahlen and the sound signs,
    // whose visibility SyncFromModel sets from separate flags.
    return nullptr;
}

// Copies one control of the model to its widget, whatever its kind: the casts yield null for a
// widget of another class, so the caption goes to labels and buttons and the rest to both.
void Apply(QWidget& widget, const TRunControl& c)
{
    if (auto* label = qobject_cast<QLabel*>(&widget)) label->setText(zv::ToQt(c.Caption));
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) button->setText(zv::ToQt(c.Caption));
    widget.setVisible(c.Visible);
    widget.setEnabled(c.Enabled);
    widget.setLayoutDirection(c.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QFont font = widget.font();
    // An empty font name or a size of 0 means not set, and the widget keeps what it has.
    if (!c.FontName.empty()) font.setFamily(zv::ToQt(c.FontName));
    if (c.FontSize > 0) font.setPointSize(c.FontSize);
    font.setUnderline(c.Underlined);
    widget.setFont(font);
    QPalette palette = widget.palette();
    // Labels draw their text with WindowText and buttons with ButtonText, so both roles get the
    // colour.
    palette.setColor(QPalette::WindowText, zv::ColorFromBgr(c.FontColor));
    palette.setColor(QPalette::ButtonText, zv::ColorFromBgr(c.FontColor));
    widget.setPalette(palette);
}

} // namespace

Ttestdarbietung* TestdarbietungWindow() { return WindowAs<Ttestdarbietung>(TWindowId::TestRun); }

Ttestdarbietung::Ttestdarbietung(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("testdarbietung"));
    setWindowTitle(zv::ToQt(TestdarbietungModel().Caption));
    auto* top = new QVBoxLayout(this);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("Panel_Anam"));
    auto* headerLayout = new QHBoxLayout(header);
    // The order of the names is the order in the header.
    for (const char* name : {"Label_Name", "Label3", "Label_geb", "Label4", "Label_aktuell", "Label5",
                             "Label_Kennzeichen", "Numm"})
        headerLayout->addWidget(Label(name, header));
    headerLayout->addStretch();
    for (const char* name : {"L_Sprache_SB", "L_Sprache_DEU", "L_Sprache_EN"}) headerLayout->addWidget(Label(name, header));
    // The two signs stand side by side, and the model's two flags decide which is visible. A click
    // on the red one switches the sound off, a click on the gray one switches it on.
    auto* soundRed = new TClickLabel(QStringLiteral("\u266A"), header);
    soundRed->setObjectName(QStringLiteral("Sound_on_red"));
    soundRed->setStyleSheet(QStringLiteral("color: red"));
    auto* soundGray = new TClickLabel(QStringLiteral("\u266A"), header);
    soundGray->setObjectName(QStringLiteral("Sound_on_gray"));
    soundGray->setStyleSheet(QStringLiteral("color: gray"));
    headerLayout->addWidget(soundRed);
    headerLayout->addWidget(soundGray);
    connect(soundRed, &TClickLabel::clicked, this, [this] { RunRule(&Sound_on_redClick); });
    connect(soundGray, &TClickLabel::clicked, this, [this] { RunRule(&Sound_on_grayClick); });
    top->addWidget(header);

    Sprachauswahl = new QGroupBox(this);
    Sprachauswahl->setObjectName(QStringLiteral("Sprachauswahl"));
    auto* languages = new QVBoxLayout(Sprachauswahl);
    SprachauswahlGroup = new QButtonGroup(this);
    for (int index = 0; index < DisplayLanguageCount; ++index) {
        auto* item = new QRadioButton(zv::ToQt(DisplayLanguageItems[index]), Sprachauswahl);
        // The button's id is the language index, so the clicked id can go to SprachauswahlClick
        // and SyncFromModel can find the button by the model's index.
        SprachauswahlGroup->addButton(item, index);
        languages->addWidget(item);
    }
    // idClicked answers to a click and not to setChecked, so marking the current language from the
    // model does not choose it again.
    connect(SprachauswahlGroup, &QButtonGroup::idClicked, this,
            [this](int index) { RunRule([index] { SprachauswahlClick(index); }); });
    top->addWidget(Sprachauswahl);

    for (const char* name : {"Label_Situation", "Label_Reaktion"}) {
        TClickLabel* label = Label(name, this);
        label->setWordWrap(true);
        top->addWidget(label);
    }
    auto* answers = new QHBoxLayout();
    for (int k = 0; k <= 3; ++k) {
        const std::string name = "Antwort_" + std::to_string(k);
        QPushButton* button = Button(name.c_str(), this);
        // The outer lambda copies k, because the loop variable is gone by the time of the click.
        connect(button, &QPushButton::clicked, this, [this, k] { RunRule([k] { AntwortClick(k); }); });
        answers->addWidget(button);
    }
    top->addLayout(answers);
    Panel_Zahlen = new QFrame(this);
    Panel_Zahlen->setObjectName(QStringLiteral("Panel_Zahlen"));
    auto* keys = new QHBoxLayout(Panel_Zahlen);
    // The name comes from a temporary string that lives until the end of this statement; Label
    // makes its own copies.
    for (int k = 1; k <= 4; ++k) keys->addWidget(Label(("Label_" + std::to_string(k)).c_str(), Panel_Zahlen));
    top->addWidget(Panel_Zahlen);

    auto* buttons = new QHBoxLayout();
    // The buttons are created together with their connections and placed in the row further down,
    // where they are found again by name. This works because the dialog is already their parent.
    connect(Button("Zurueck", this), &QPushButton::clicked, this, [this] { RunRule(&ZurueckClick); });
    connect(Button("Abbrechen", this), &QPushButton::clicked, this, [this] { RunRule(&AbbrechenClick); });
    connect(Button("Hilfe", this), &QPushButton::clicked, this, [this] { RunRule(&HilfeClick); });
    connect(Button("Weiter", this), &QPushButton::clicked, this, [this] { RunRule(&WeiterClick); });
    for (const char* name : {"Zurueck", "Abbrechen", "Hilfe", "Weiter"})
        buttons->addWidget(findChild<QPushButton*>(QString::fromLatin1(name)));
    top->addLayout(buttons);

    connect(findChild<TClickLabel*>(QStringLiteral("L_Sprache_SB")), &TClickLabel::clicked, this,
            [this] { RunRule(&L_Sprache_SBClick); });
    connect(findChild<TClickLabel*>(QStringLiteral("L_Sprache_DEU")), &TClickLabel::clicked, this,
            [this] { RunRule(&L_Sprache_DEUClick); });
    connect(findChild<TClickLabel*>(QStringLiteral("L_Sprache_EN")), &TClickLabel::clicked, this,
            [this] { RunRule(&L_Sprache_ENClick); });

    SetShownMaximised(true);
    // Fills the widgets once before the window appears; until now they have no captions.
    SyncFromModel();
}

Ttestdarbietung::~Ttestdarbietung() = default;

// Creates a label under the name that links it to its model control and to its help text. The
// click is connected by the constructor for those labels that react to one.
TClickLabel* Ttestdarbietung::Label(const char* name, QWidget* parent)
{
    auto* label = new TClickLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The lambda outlives the caller's character array, so it captures a string of its own. The
    // help does not go through RunRule, as it changes nothing in the model.
    const std::string control = name;
    connect(label, &TClickLabel::contextRequested, this, [control] {
        const std::string text = TestRunContextHelp(control);
        if (!text.empty()) zv::ShowMessage(text);
    });
    return label;
}

QPushButton* Ttestdarbietung::Button(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and the Enter key could then press one
    // and store an answer nobody chose.
    button->setAutoDefault(false);
    // Without this policy a right click does not emit customContextMenuRequested, and the help
    // would not appear.
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    const std::string control = name;
    connect(button, &QWidget::customContextMenuRequested, this, [control](const QPoint&) {
        const std::string text = TestRunContextHelp(control);
        if (!text.empty()) zv::ShowMessage(text);
    });
    return button;
}

// Copies the complete model each time instead of tracking changes, so a rule may alter any control
// without telling the window.
void Ttestdarbietung::SyncFromModel()
{
    syncing = true;
    const TTestdarbietungState& f = TestdarbietungModel();
    setWindowTitle(zv::ToQt(f.Caption));
    setLayoutDirection(f.RightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The search covers all descendants, including those in the header and the panels; names the
    // model does not know are passed over.
    for (QWidget* widget : findChildren<QWidget*>()) {
        const TRunControl* control = ModelControl(zv::FromQt(widget->objectName()));
        if (control) Apply(*widget, *control);
    }
    Panel_Zahlen->setVisible(f.Panel_ZahlenVisible);
    findChild<QWidget*>(QStringLiteral("Sound_on_red"))->setVisible(f.Sound_on_redVisible);
    findChild<QWidget*>(QStringLiteral("Sound_on_gray"))->setVisible(f.Sound_on_grayVisible);
    Sprachauswahl->setVisible(f.SprachauswahlVisible);
    // button() gives null for an index without a radio button, and the marking then stays as it
    // was.
    if (QAbstractButton* chosen = SprachauswahlGroup->button(f.SprachauswahlIndex)) chosen->setChecked(true);
    syncing = false;
}

// A close request can be left over from a run that ended during the search for its first item,
// before any window handled it. It would close the new window after the first action.
void Ttestdarbietung::BeforeShow(bool) { TestdarbietungModel().CloseRequested = false; }

// Cancelling takes the same way as the Abbrechen button: the interview is written first, and a
// failed write keeps the window open.
void Ttestdarbietung::CancelClick() { RunRule(&AbbrechenClick); }

// Wraps every rule that can change the model. Calls that arrive while the widgets are being filled
// are dropped, since they stem from the copying and not from the user.
template <class F>
void Ttestdarbietung::RunRule(F rule)
{
    if (syncing) return;
    rule();
    TTestdarbietungState& f = TestdarbietungModel();
    if (f.CloseRequested) {
        // Cleared before closing, so that the request is used once. The visibility test leaves
        // alone a window that the registry has already closed.
        f.CloseRequested = false;
        if (isVisible()) done(QDialog::Accepted);
    }
    SyncFromModel();
}

// Handles the digits 1 to 4 as answers while the model's KeyPreview is set, which StartTestRun
// does in answering mode only. Everything else, including digits in show mode, goes to the base
// class.
void Ttestdarbietung::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // The size is tested before the first character is read, because many keys yield an empty
    // text. The range test also ensures that the conversion to char below is exact.
    if (TestdarbietungModel().KeyPreview && text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('4')) {
        const char key = static_cast<char>(text[0].toLatin1());
        RunRule([key] { FormKeyPress(key); });
        return;
    }
    TZvDialog::keyPressEvent(event);
}
