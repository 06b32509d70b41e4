// The step logic of the interview form: "Weiter", "Zurück", "Abbrechen",
// the topic jumps of the inspection, the start at the first chosen topic,
// the display language, help and the legend.
#pragma once

#include <cstdint>

// An item is enabled when its topic is chosen, it is selected and it exists.
bool ItemEnabled(std::int32_t topic, std::int32_t item);

void OKClick();
void ZurueckClick();
void AbbrechenClick();
// Topic label n (1..28) clicked: Thema_28 jumps to topic 29.
void ThemaClick(std::int32_t label);
void JumpToTopic(std::int32_t topic);
// From topic n on, the first chosen topic with a selected item is shown.
void GoToTopic(std::int32_t topic);

enum class InterviewStart { None, Modal, Modeless };
// Prepares the form for the start at the first chosen topic (or, in the
// fact check, at its start item) and says how the form is to be shown.
InterviewStart BeginInterviewAtFirstTopic();

void L_SpracheClick();
void SprachauswahlClick(int index);
void L_SpracheContextPopup();
void B_HilfeClick();
void L_LegendeClick();
