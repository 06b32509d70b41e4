/*
 * Builds the dialog's widgets from a table of places and keeps them a mirror of TherapeutModel().
 * The constructor takes kind and caption of each control from the model and its place from the
 * table, then connects the widgets. A click goes through Clicked() to the rules in
 * TherapistViewClick(), which work on the model, and SyncFromModel() then brings the result back
 * to the widgets.
 */
#include "casewindow/therapist_view_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "casewindow/therapist_view.h"
#include "forms/form_model_qt.h"
#include "platform/qt_services_qt.h"
#include "shell/topic_choice.h"

namespace {

struct TPlace {
    const char* Name;
    int Left, Top, Width, Height;
};

// Each name serves both as the key into the model and as the widget's object name, so it must be
// spelled as in the model.
const TPlace kPlaces[] = {
    {"L_Therapeutensicht1", 24, 24, 210, 20}, {"Thema_VF", 24, 64, 270, 24},
    {"Katam_T", 24, 92, 258, 24},             {"Katam_N", 24, 120, 259, 24},
    {"Thema_FS", 24, 162, 148, 24},           {"FC_All", 24, 200, 160, 24},
    {"FC_Krim", 24, 224, 171, 24},            {"FC_GLM", 24, 248, 250, 24},
    {"L_Therapeutensicht2", 378, 24, 201, 20}, {"KV_SAS_F", 378, 64, 171, 24},
    {"PSY_F", 378, 92, 143, 24},              {"EFA_F", 378, 120, 217, 24},
    {"MSI", 378, 162, 277, 24},               {"Anam_Inspekt", 378, 224, 154, 24},
    {"Eingabe_Check", 378, 248, 162, 24},     {"Button_Abbruch", 25, 304, 125, 34},
    {"B_Hilfe", 200, 304, 125, 34},           {"Zuruecksetzen", 378, 304, 125, 34},
    {"Button_OK", 560, 304, 125, 34},
};

} // namespace

TTherapeut* TherapeutWindow() { return WindowAs<TTherapeut>(TWindowId::TherapistView); }

TTherapeut::TTherapeut(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Therapeut"));
    setWindowTitle(zv::ToQt(TherapistViewCaption));
    TFormModel& m = TherapeutModel();
    for (const TPlace& place : kPlaces) {
        const TControlState& state = m[place.Name];
        QWidget* widget = nullptr;
        switch (state.Kind) {
        case TControlKind::Label: widget = new QLabel(zv::ToQt(state.Text), this); break;
        case TControlKind::Button: widget = new QPushButton(zv::ToQt(state.Text), this); break;
        default: widget = new QCheckBox(zv::ToQt(state.Text), this); break;
        }
        widget->setObjectName(QString::fromLatin1(place.Name));
        widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
    }
    // Tab goes down the therapist's column, then the column of the other
    // ratings, then the buttons, in the order of the table above.
    SetTabOrderOfTable(kPlaces);
    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextPopup(c); };
    ConnectModelWidgets(*this, m, handlers);
    resize(TherapistViewWidth, TherapistViewHeight);
    // The loop sets only caption and place; the ticks, such as the one of "Eingabe_Check", come
    // from this first sync.
    SyncFromModel();
}

TTherapeut::~TTherapeut() = default;

void TTherapeut::SyncFromModel() { SyncWidgetsFromModel(*this, TherapeutModel()); }

void TTherapeut::Clicked(const std::string& control)
{
    TherapistViewClick(control);
    // One click can change other controls: ticking "Anam_Inspekt" unticks and disables all eleven
    // choice boxes. So the whole form is synced, not just the clicked widget.
    SyncFromModel();
}

void TTherapeut::ContextPopup(const std::string& control) { TherapistViewContextPopup(control); }
