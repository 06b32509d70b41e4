// The topic choice before an interview.  Its "OK" starts the interview form
// through the interview's topic navigation (interview/topic_navigation.h).
//
// The choice is global (TopicSelected, ItemSelected, ShortFormSelection,
// ShortFormFlag, CompletenessCheckFlag, ClientModeFlag) and stays in force
// for the interview form and the test run until it is set again.
#pragma once

#include <cstdint>
#include <string>

#include "forms/form_model.h"

struct Befragung;

inline const char* const TopicChoiceCaption = "ZELVARION Anamnese: Themenwahl";

// The dialog's controls, and the controls of the therapist-view dialog,
// whose check boxes the preparation presets.
TFormModel& ThemenauswahlModel();
TFormModel& TherapeutModel();
void ResetTopicChoiceModels();

// The topic box of a topic (1..30), or the empty text for the therapist's
// topics, which have none.
std::string TopicBoxOfTopic(std::int32_t topic);

// Top positions of KH, KE and M with and without the criminality boxes.
inline constexpr std::int32_t TopicBoxTopsWithCriminality[3] = {288, 312, 336};
inline constexpr std::int32_t TopicBoxTopsWithoutCriminality[3] = {216, 240, 264};

void PrepareTopicChoice(Befragung& record);
void ApplyShortFormSelection();

// Handlers (the caller has already ticked or unticked the box).
void Button_OKClick();
void Einstellung_KlientenmodusClick();
void Kurzfassung_aktivierenChange();
void ZuruecksetzenClick();

// The fixed text a right click on the control shows; empty when it has none.
std::string TopicChoiceContextHelp(const std::string& control);
