/*
 * Builds the wording of the form in layers: catalogue text first, then the changes for the open
 * record, then another display language. Later steps work on what earlier ones left, so their
 * order matters. The selected language index steers the path, and 0 stands for German.
 */
#include "interview/item_texts.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/language_texts.h"
#include "platform/ui_services.h"

std::string WithoutBlanks(const std::string& text)
{
    std::string out;
    RemoveBlanks(text, out);
    return out;
}

void InstallInterviewTextServices() { InstallLanguageItemTexts(); }

namespace {

// The button captions of the display language into the form.
void TakeButtonCaptions()
{
    Anam_EingabeModel().OK.Caption = InterviewButtonCaptions.OK;
    Anam_EingabeModel().Abbrechen.Caption = InterviewButtonCaptions.Abbrechen;
    Anam_EingabeModel().Zurueck.Caption = InterviewButtonCaptions.Zurueck;
    Anam_EingabeModel().B_Hilfe.Caption = InterviewButtonCaptions.B_Hilfe;
}

// The language index whose notice was shown since the last choice; -1 for
// none.
int languageNoticeShownFor = -1;

} // namespace

void ShowLanguageNotYetAvailable()
{
    const int index = Anam_EingabeModel().SprachauswahlIndex;
    // Repeated calls for the same index end here; after RearmLanguageNotice the stored -1 matches
    // neither 4 nor 6, so the notice can appear again.
    if (languageNoticeShownFor == index) return;
    languageNoticeShownFor = index;
    zv::ShowMessage("Noch nicht implementiert!");
}

void RearmLanguageNotice() { languageNoticeShownFor = -1; }

void ApplyInterviewLanguage()
{
    const int index = Anam_EingabeModel().SprachauswahlIndex;
    // Keeps the index inside the function table below; 0 needs no function.
    if (index < 1 || index >= LanguageCount) return;
    if (auto f = InterviewServices().ApplyLanguageItemTexts[index]) {
        f();
        return;
    }
    // Reached when no function is registered for the index; other languages then keep the present
    // wording without a notice.
    if (index == 4 || index == 6) ShowLanguageNotYetAvailable();
}

void BuildGermanItemTexts()
{
    const bool german = Anam_EingabeModel().SprachauswahlIndex == 0;
    if (german) {
        SetGermanInterviewCaptions();
        InitCatalogue();
    }
    if (ClientIsOpen()) {
        Befragung& record = OpenRecord();
        if (auto adapt = InterviewServices().AdaptGermanItemTexts) adapt(record);
        CallDeriveDefaultAnswers(record);
        CallApplyShortFormSelection();
        if (record.InterviewNumber > 0) ApplyFollowUpWording();
    } else {
        CallApplyShortFormSelection();
    }
    if (!german) ApplyInterviewLanguage();
    // Comes last so that the form receives the captions as the steps above left them.
    TakeButtonCaptions();
}

void BuildGermanItemTextsFactCheck()
{
    // A registered function replaces the whole fallback, including the follow-up wording.
    if (auto f = InterviewServices().FactCheckItemTexts) {
        f();
        return;
    }
    InitCatalogue();
    if (ClientIsOpen() && OpenRecord().InterviewNumberText != "0") ApplyFollowUpWording();
}
