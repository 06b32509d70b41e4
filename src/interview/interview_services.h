// What the interview form needs of other parts of the system.
//
// The case window, the therapist view, the test completion, the adapted
// wording and the language tables are reached through these entries; the
// case data and the item evaluation are called directly unless a test
// installs a stand-in.  An entry left empty falls back to the behaviour
// described beside it (or to the case data's own routine).
#pragma once

#include <cstdint>
#include <string>

struct Befragung;

struct InterviewHooks {
    // Writes the whole record to its case file; false when the write failed
    // (the writer has shown the message).
    bool (*WriteInterviewFile)(Befragung& record) = nullptr;
    void (*ComputeRecordCompleteness)(Befragung& record) = nullptr;
    void (*ComputeFactCheckStats)(Befragung& record) = nullptr;
    void (*ComputeTestCompletionMeans)(Befragung& record) = nullptr;
    void (*ShowTestCompletionLabels)(Befragung& record) = nullptr;
    // Recomputes the record and refreshes the case window.
    void (*RefreshCaseStatus)(Befragung& record) = nullptr;
    // Rebuilds the item selection of topics 1..19 from the therapist view.
    void (*SelectFactCheckItems)() = nullptr;
    // The therapist view's box "Fehlercheck Kriminalität" is ticked.
    bool (*FactCheckCriminalityTicked)() = nullptr;
    void (*DeriveDefaultAnswers)(Befragung& record) = nullptr;
    // Empty: the built-in short-form rule (ApplyShortFormSelectionDefault).
    void (*ApplyShortFormSelection)() = nullptr;
    void (*CopyAnswersToWorkingTable)(const Befragung& record) = nullptr;
    void (*ClientGenderLetter)(std::int32_t slot, std::string& letter) = nullptr;
    void (*BuildItemHints)(Befragung& record) = nullptr;
    // The client-adapted rewriting of the German wording, bounds and item
    // selection, run inside BuildGermanItemTexts after the catalogue is
    // rebuilt.  Empty: the catalogue wording stays as built.
    void (*AdaptGermanItemTexts)(Befragung& record) = nullptr;
    // The wording of the fact check and the rating.  Empty: the catalogue is
    // rebuilt and, in a later interview, the follow-up wording applied.
    void (*FactCheckItemTexts)() = nullptr;
    // The item texts of the other interview languages, by index of the
    // language choice (1 English, 2 French, 3 Spanish, 5 Russian).
    void (*ApplyLanguageItemTexts[7])() = {};
    // The relapse hints of the appointment protocols over the period of an
    // interview slot, into RelapseHintText.  Empty: the text of a case
    // without protocols.
    void (*CollectRelapseHints)(std::int32_t slot) = nullptr;
    // Shows one help entry in the help window.  Empty: a message box with
    // the entry's text.
    void (*ShowHelpEntry)(std::int32_t topic, std::int32_t entry) = nullptr;
};

InterviewHooks& InterviewServices();

// The calls the rules make; each uses the installed entry or its fallback.
bool CallWriteInterviewFile(Befragung& record);
void CallComputeRecordCompleteness(Befragung& record);
void CallComputeFactCheckStats(Befragung& record);
void CallComputeTestCompletionMeans(Befragung& record);
void CallShowTestCompletionLabels(Befragung& record);
void CallRefreshCaseStatus(Befragung& record);
void CallSelectFactCheckItems();
bool CallFactCheckCriminalityTicked();
void CallDeriveDefaultAnswers(Befragung& record);
void CallApplyShortFormSelection();
void CallCopyAnswersToWorkingTable(const Befragung& record);
void CallClientGenderLetter(std::int32_t slot, std::string& letter);
void CallBuildItemHints(Befragung& record);
void CallEvaluateWorkingItem(std::int32_t topic, std::int32_t item);
void CallShowHelpEntry(std::int32_t topic, std::int32_t entry);
void CallCollectRelapseHints(std::int32_t slot);

// The short-form rule, while the topic choice installs none.
void ApplyShortFormSelectionDefault();

// The open interview; only valid while a client is open.
Befragung& OpenRecord();
