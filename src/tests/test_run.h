// The test run: the chosen tests presented one cell at a time on the
// presentation form (test_run_model.h), every answer stored in the open
// interview's answer cube and the case file written after it; or, in show
// mode, the stored answers shown without a change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct Befragung;

struct TRunPosition {
    std::int32_t Test = 1;
    std::int32_t Situation = 1;
    std::int32_t Scale = 1;
    std::int32_t Item = 1;
};
inline TRunPosition RunPosition{};
inline bool RunEndReached = false;
inline bool ShowAnswersMode = false;

// The tone at the end of a situation: StartFolder/Essential/ZV_Test_Tone.wav.
std::filesystem::path TestTonePath();

void StartTestRun(Befragung& record, bool showAnswers);
void PrepareTestForContinuation(std::int32_t test, Befragung& record);
void StepForward();
void StepBack();
bool IsCellAnswered(std::int32_t test, std::int32_t situation, std::int32_t scale, std::int32_t item);
void ShowTestItem(std::int32_t test, std::int32_t situation, std::int32_t scale, std::int32_t item);

// Handlers of the presentation form (in a namespace of their own: the
// interview form's handlers carry some of the same names).
namespace testrun {
void AntwortClick(std::int32_t k);        // Antwort_0Click .. Antwort_3Click
void FormKeyPress(char key);              // "1" .. "4" in answering mode
void WeiterClick();
void ZurueckClick();
void AbbrechenClick();
void L_Sprache_SBClick();
void SprachauswahlClick(std::int32_t index);
void L_Sprache_DEUClick();
void L_Sprache_ENClick();
void Sound_on_grayClick();
void Sound_on_redClick();
void HilfeClick();
// The text a right click on the control shows; empty when it has none.
std::string TestRunContextHelp(const std::string& control);
} // namespace testrun
