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
#include "evaluation/evaluation_protocol.h"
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

// The interview form without waiting above the modal therapist view, so
// that it takes input there.
void ShowInterviewFormAboveDialog()
{
    TAnam_Eingabe& form = Anam_Eingabe();
    const bool wasVisible = form.isVisible();
    ShowInterviewForm(false);
    if (wasVisible) return;
    form.hide();
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    form.raise();
    QObject::connect(&form, &QDialog::finished, &form, [&form] { form.setWindowModality(Qt::NonModal); },
                     Qt::SingleShotConnection);
}

} // namespace

void LinkCaseWindow()
{
    MainMenuTargets().OpenCaseWindow = [] {
        PrepareCaseWindow();
        Windows().ShowModal(TWindowId::CaseWindow);
    };
    TCaseWindowHooks& hooks = CaseWindowServices();
    hooks.PrepareCaseWindow = &PrepareCaseWindow;
    hooks.RefreshCaseStatus = &RefreshSlot;
    hooks.SetCaseWindowCaption = &CaptionOfSlot;
    InterviewServices().RefreshCaseStatus = &RefreshCaseStatus;
    CaseWindowLinks().CompareAllInterviewsWithBaseline = &CompareAllInterviewsWithBaseline;
    CaseProtocolServices().ComputeTValues = &TValuesOfRecord;
    InstallCaseProtocolCommand();
    InstallReportsCommand();   // "Berichte" opens the report window
    // What the case window opens beside itself.
    TCaseWindowLinks& links = CaseWindowLinks();
    links.ShowMasterDataModal = [] {
        if (TStammData* dialog = StammDataForm()) dialog->ShowModal();
    };
    links.ShowTopicChoiceModal = [] {
        if (TThemenauswahl* dialog = ThemenauswahlForm()) dialog->ShowModal();
    };
    links.ShowHelpTopic = &ShowHelpTopic;
    links.ShowHelpEntry = &ShowHelpEntry;
    InstallCaseWindowLock();
    // "Synopse": the synopsis window on the open interview, with its help.
    links.SynopseClick = &RunSynopsisCommand;
    SynopsisServices().ShowHelpTopic = &ShowHelpTopic;
    SynopsisServices().ShowHelpEntry = &ShowHelpEntry;
    InstallTherapistView();
    TherapistViewLinks().ShowInterviewForm = &ShowInterviewFormAboveDialog;
    RegisterTherapistViewForm();
    // The evaluation window behind "Auswertung", with the caption the case
    // window gives it; its protocol reads the interview's own T-values.
    CaseWindowLinks().OpenEvaluationWindow = &OpenEvaluationWindowOfSlot;
    CaseWindowLinks().SetEvaluationWindowCaption = &SetEvaluationWindowCaptionText;
    EvaluationProtocolServices().OwnTValues = [](const Befragung& record, TNormRecord& own) {
        CopyNormRecord(own, ComputeTValues(record));
    };
    RegisterEvaluationWindowForm();
    // The appointment protocols behind "Termine"; an entry taken into the
    // plan shows in the case window's plan panel.
    CaseWindowLinks().Terminprotokoll_anlegenClick = &OpenAppointmentProtocols;
    ProtocolServices().SetupTherapyPlanGrids = &SetupTherapyPlanGrids;
    ProtocolServices().ShowHelpTopic = &ShowHelpTopic;
}
