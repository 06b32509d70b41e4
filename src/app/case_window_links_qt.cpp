#include "app/case_window_links_qt.h"

#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/interview_slots.h"
#include "casewindow/case_protocol.h"
#include "casewindow/case_window.h"
#include "casewindow/case_window_form.h"
#include "casewindow/therapist_view.h"
#include "casewindow/therapist_view_form.h"
#include "documentation/report_window.h"
#include "casewindow/therapy_plan_form.h"
#include "documentation/protocol_services.h"
#include "documentation/protocol_window.h"
#include "documentation/synopsis_window.h"
#include "evaluation/acute_panel_qt.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/evaluation_window.h"
#include "evaluation/evaluation_window_qt.h"
#include "forms/window_registry.h"
#include "help/help_form.h"
#include "interview/interview_form.h"
#include "interview/interview_services.h"
#include "scoring/interview_comparison.h"
#include "scoring/t_value_classes.h"
#include "shell/form_links.h"
#include "shell/main_menu_targets.h"
#include "shell/master_data_form.h"
#include "shell/topic_choice_form.h"

namespace {

void RefreshSlot(std::int32_t slot)
{
    if (TInterviewSlots::InRange(slot)) RefreshCaseStatus(Interviews[slot]);
}

void CaptionOfSlot(std::int32_t slot)
{
    if (TInterviewSlots::InRange(slot)) SetCaseWindowCaption(Interviews[slot]);
}

const TNormRecord* TValuesOfRecord(const Befragung& record) { return &ComputeTValues(record); }

} // namespace

void LinkCaseWindow()
{
    TCaseWindowHooks& hooks = CaseWindowServices();
    hooks.PrepareCaseWindow = &PrepareCaseWindow;
    hooks.RefreshCaseStatusOfSlot = &RefreshSlot;
    hooks.SetCaseWindowCaption = &CaptionOfSlot;
    InterviewServices().RefreshCaseStatus = &RefreshCaseStatus;
    CaseWindowLinks().CompareAllInterviewsWithBaseline = &CompareAllInterviewsWithBaseline;
    CaseProtocolServices().ComputeTValues = &TValuesOfRecord;
    InstallCaseProtocolCommand();
    InstallReportsCommand();   // "Berichte" opens the report window
    // What the case window opens beside itself.
    TCaseWindowLinks& links = CaseWindowLinks();
    links.OpenHelpTopic = &ShowHelpTopic;
    links.OpenHelpEntry = &ShowHelpEntry;
    InstallCaseWindowLock();
    // "Synopse": the synopsis window on the open interview.
    links.SynopseClick = &RunSynopsisCommand;
    InstallTherapistView();
    // The evaluation window behind "Auswertung" (the case window passes the
    // open slot; the rules read it themselves); its protocol reads the
    // interview's own T-values.
    CaseWindowLinks().OpenEvaluationWindow = [](std::int32_t) { evaluation_window::OpenWindow(EvaluationWindowState()); };
    // The acute panel takes the place of the tests and the anamnesis.
    EvaluationWindowHooks().AcuteModeChanged = [](bool ticked) {
        if (TEinzelfallauswertung* window = EinzelfallauswertungWindow()) AcuteModeChanged(window->Area(), ticked);
    };
    EvaluationProtocolServices().OwnTValues = [](const Befragung& record, TNormRecord& own) {
        CopyNormRecord(own, ComputeTValues(record));
    };
    // The appointment protocols behind "Termine"; an entry taken into the
    // plan shows in the case window's plan panel.
    CaseWindowLinks().Terminprotokoll_anlegenClick = &OpenAppointmentProtocols;
    ProtocolServices().SetupTherapyPlanGrids = &SetupTherapyPlanGrids;
}
