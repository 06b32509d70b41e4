/*
 * Builds the case window's widgets from the captions in the Anam_bearbeiten model and carries
 * clicks back to the rules that work on that model. A click, whether from a connected widget or a
 * watched label, ends in Clicked, which hands it to the plan panel or to CaseWindowClick and then
 * copies the model back into the widgets. SyncFromModel also places the lights and the plan panel
 * anew, since both depend on how wide the current captions are. The constructor creates the
 * widgets first, then connects them, then creates the plan panel and syncs once.
 */
#include "casewindow/case_window_form.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "casewindow/case_window.h"
#include "casewindow/therapy_plan_form.h"
#include "forms/caption_fit_qt.h"
#include "forms/colour_light_qt.h"
#include "forms/colours_qt.h"
#include "forms/form_model_qt.h"
#include "help/help_form.h"
#include "platform/qt_services_qt.h"

namespace {

constexpr int ClientWidth = 1006;
constexpr int ClientHeight = 667;
constexpr int PlanPanelLeft = 192;    // the panel at its design place ...
constexpr int PlanPanelRight = 992;   // ... ends here
constexpr int PlanPanelGap = 8;       // between a caption and the panel moved right of it
constexpr int LightsLeft = 138;       // the lights at their design place ...
constexpr int LightsGap = 6;          // ... this far right of the labels beside them ...
constexpr int LightsPanelGap = 4;     // ... and this far left of the panel

QString Q(const std::string& text) { return zv::ToQt(text); }

// Position and size in pixels, relative to the parent widget. Name is both the key into the model
// and the widget's object name, so the two must stay identical.
struct TPlace {
    const char* Name;
    int Left, Top, Width, Height;
};

const TPlace kLabels[] = {
    {"L_Delikt", 32, 42, 100, 16}, {"L_RBI", 32, 58, 100, 16},     {"L_DRP", 32, 74, 100, 16},
    {"L_Methode", 32, 90, 150, 16}, {"L_Setting", 32, 106, 300, 16}, {"L_Bearbeiter", 32, 122, 300, 16},
};

// The left column ends at x = 182, ten pixels before the plan panel's design place at 192.
const TPlace kButtons[] = {
    {"Stammdaten_bearbeiten", 32, 162, 150, 26},
    {"Themen_bearbeiten", 32, 192, 150, 26},
    {"Tests_bearbeiten", 32, 224, 150, 26},
    {"Therapeutensicht_bearbeiten", 32, 256, 150, 26},
    {"Auswertung_starten", 32, 288, 150, 26},
    {"Synopse", 32, 320, 150, 26},
    {"Therapieplan", 32, 352, 150, 26},
    {"Berichte", 32, 384, 150, 26},
    {"Terminprotokoll_anlegen", 32, 416, 150, 26},
    {"Protokoll_anlegen", 32, 448, 150, 26},
    {"Fall_senden", 32, 480, 150, 26},
    {"B_Hilfe", 32, 512, 150, 26},
    {"Beenden", 32, 608, 150, 36},
};

void Place(QWidget& widget, const TPlace& place)
{
    widget.setGeometry(place.Left, place.Top, place.Width, place.Height);
}

} // namespace

TAnam_bearbeiten* Anam_bearbeitenWindow() { return WindowAs<TAnam_bearbeiten>(TWindowId::CaseWindow); }

TAnam_bearbeiten::TAnam_bearbeiten(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Anam_bearbeiten"));
    SetShownMaximised(true);
    QFont font(QStringLiteral("Zapf Humanist 601"));
    font.setPixelSize(13);
    setFont(font);
    zv::SetBackgroundBgr(*this, CaseWindowColour);

    // The content at its design size; scroll bars when the window is smaller.
    content = &AddDesignSizeContent(*this, ClientWidth, ClientHeight);
    zv::SetBackgroundBgr(*content, CaseWindowColour);
    const TFormModel& m = Anam_bearbeitenModel();

    auto* interviews = new QFrame(content);
    interviews->setObjectName(QStringLiteral("P_Befragung"));
    interviews->setFrameShape(QFrame::StyledPanel);
    interviews->setGeometry(24, 0, 968, 33);
    for (int n = 0; n <= HighestInterviewButton; ++n) {
        auto* button = new QRadioButton(Q(m[InterviewButtonName(n)].Text), interviews);
        button->setObjectName(Q(InterviewButtonName(n)));
        // One-digit buttons sit 32 apart, two-digit ones 40 apart with more width. Button 9 ends
        // at 8 + 288 + 27 = 323, button 10 starts at 328, and button 25 ends at 328 + 600 + 34 =
        // 962, inside the 968 wide frame.
        if (n <= 9) button->setGeometry(8 + 32 * n, 8, 27, 21);
        else button->setGeometry(328 + 40 * (n - 10), 8, 34, 21);
    }

    for (const TPlace& place : kLabels) {
        auto* label = new QLabel(Q(m[place.Name].Text), content);
        label->setObjectName(QString::fromLatin1(place.Name));
        Place(*label, place);
        zv::SetTextColorBgr(*label, CaseWindowLabelColour);
        // A QLabel has no clicked signal, so eventFilter turns the mouse release into a click
        // under the label's object name.
        label->installEventFilter(this);
    }

    auto* hints = new QWidget(content);
    hints->setObjectName(QStringLiteral("Hinweise"));
    hints->setGeometry(LightsLeft, 42, 50, 30);
    hints->setCursor(Qt::PointingHandCursor);
    hints->installEventFilter(this);
    // The left and the right light side by side, each in its half of the
    // panel (circles that would overlap hid half of one light).
    const TPlace lights[] = {{"Farbampel_1", 0, 2, 24, 26}, {"Farbampel_2", 26, 2, 24, 26}};
    for (const TPlace& place : lights) {
        auto* light = new TColourLight(hints);
        light->setObjectName(QString::fromLatin1(place.Name));
        Place(*light, place);
        // Mouse events pass through the circles to Hinweise, so a click on a light arrives in
        // eventFilter under that panel's name.
        light->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    progress = new QProgressBar(content);
    progress->setObjectName(QStringLiteral("ProgressBar"));
    progress->setGeometry(32, 146, 150, 10);
    progress->setRange(0, 100);
    progress->setTextVisible(false);

    for (const TPlace& place : kButtons) {
        auto* button = new QPushButton(Q(m[place.Name].Text), content);
        button->setObjectName(QString::fromLatin1(place.Name));
        Place(*button, place);
        zv::SetTextColorBgr(*button, 0);
    }

    auto* plan = new QFrame(content);
    plan->setObjectName(QStringLiteral("P_Therapieplan"));
    plan->setFrameShape(QFrame::StyledPanel);
    plan->setGeometry(PlanPanelLeft, 40, 800, 616);
    // PlacePlanPanel moves this frame, so it must be set before the first SyncFromModel.
    planFrame = plan;

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextPopup(c); };
    ConnectModelWidgets(*this, Anam_bearbeitenModel(), handlers);

    planPanel = CreateTherapyPlanPanel(*this);
    SyncFromModel();
}

TAnam_bearbeiten::~TAnam_bearbeiten() = default;

void TAnam_bearbeiten::SyncFromModel()
{
    SyncWidgetsFromModel(*this, Anam_bearbeitenModel());
    setWindowTitle(Q(CaseWindowCaption));
    progress->setValue(CaseWindowProgress);
    if (planPanel) planPanel->SyncFromModel();
    // Comes last because it measures the captions that the sync above has just set.
    PlacePlanPanel();
}

// Starts from the design places on each run, so lights and panel also move back when captions get
// shorter.
void TAnam_bearbeiten::PlacePlanPanel()
{
    // A long offence group beside the lights moves them right of it; a long
    // therapist's name or setting does not run under the panel, nor do the
    // lights: the panel moves right of them, and the content grows with it.
    QWidget& lights = *content->findChild<QWidget*>(QStringLiteral("Hinweise"));
    int lightsLeft = LightsLeft;
    int left = PlanPanelLeft;
    for (const TPlace& place : kLabels) {
        const QWidget* label = content->findChild<QWidget*>(QString::fromLatin1(place.Name));
        // isHidden is true only for a label hidden itself. isVisible would be false for every
        // label while the window is not yet shown, as during the constructor's sync.
        if (label == nullptr || label->isHidden()) continue;
        const int end = label->x() + zv::CaptionWidth(*label);
        // Tests whether the vertical spans overlap. With the lights at 42 to 72, the labels at 42
        // and 58 count at their design places, and the one at 74 does not.
        const bool besideLights = label->y() < lights.y() + lights.height() && lights.y() < label->y() + label->height();
        if (besideLights) lightsLeft = std::max(lightsLeft, end + LightsGap);
        // A caption 170 wide at x = 32 ends at 202 and pushes the panel to 210; up to 152 wide it
        // leaves the panel at 192.
        left = std::max(left, end + PlanPanelGap);
    }
    lights.move(lightsLeft, lights.y());
    // With the lights at their design place this gives 138 + 50 + 4 = 192, exactly the panel's own
    // design place.
    left = std::max(left, lightsLeft + lights.width() + LightsPanelGap);
    planFrame->move(left, planFrame->y());
    // QRect::right() is left + width - 1, hence the + 1. The design margin of 1006 - 992 = 14
    // stays to the right of the panel: at 192 the content is 1006 wide, at 210 it is 1024.
    content->setFixedSize(std::max(ClientWidth, planFrame->geometry().right() + 1 + ClientWidth - PlanPanelRight),
                          ClientHeight);
}

// Takes the same path as the Beenden button, so cancelling the dialog runs the same command.
void TAnam_bearbeiten::CancelClick() { Clicked("Beenden"); }

// A window that is not visible agrees at once, without asking about plan rows. Otherwise
// LeavePlanPanel decides, and false means the changed rows stay. The widgets are synced on either
// answer, since the panel may have been hidden.
bool TAnam_bearbeiten::LetGoOfCase(TCaseBond)
{
    if (!isVisible()) return true;
    const bool letGo = LeavePlanPanel();
    SyncFromModel();
    return letGo;
}

bool TAnam_bearbeiten::FocusRefusal() { return planPanel != nullptr && planPanel->FocusFirstRefusedPlanCell(); }

void TAnam_bearbeiten::Clicked(const std::string& control)
{
    // The plan panel handles its own opening button; the other names go to CaseWindowClick, which
    // ignores those it does not know.
    if (control == "Therapieplan") {
        if (planPanel) planPanel->TherapieplanClick();
    } else {
        CaseWindowClick(control);
    }
    SyncFromModel();
}

void TAnam_bearbeiten::ContextPopup(const std::string& control)
{
    CaseWindowContextPopup(control);
    SyncFromModel();
}

// The type test must come before the cast, because only a mouse event may be read as QMouseEvent.
// A handled release returns true and goes no further; other events, right button releases
// included, go on to the base class.
bool TAnam_bearbeiten::eventFilter(QObject* watched, QEvent* event)
{
    // A click on one of the labels this window watches; its buttons click
    // themselves.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QAbstractButton*>(watched) == nullptr &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Clicked(watched->objectName().toStdString());
        return true;
    }
    return TZvDialog::eventFilter(watched, event);
}
