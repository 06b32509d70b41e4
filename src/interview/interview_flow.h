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
// From topic n on, the first chosen topic with a selected item is shown:
// the topic choice's routine where the build has it, else the form's own.
void GoToTopicFromForm(std::int32_t topic);

void L_SpracheClick();
void SprachauswahlClick(int index);
void L_SpracheContextPopup();
void B_HilfeClick();
void L_LegendeClick();
