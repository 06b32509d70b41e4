// The scoring steps of the recompute pipeline and of the single-item reader
// belong to the scoring engine, a higher layer.  It installs them here at
// start-up, so the core never calls up.  A step left empty is skipped and
// its results stay at the cleared values.
#pragma once

#include <cstdint>

struct Befragung;

struct ScoringHooks {
    // Before the completeness: the client's first interview into slot 0 for
    // a later interview (the scoring of the record reads it), and the answers
    // that the scoring fills from other answers and the case data.
    void (*LoadFirstInterview)(const Befragung& record) = nullptr;
    void (*CompleteDerivedAnswers)(Befragung& record) = nullptr;
    void (*EvaluateAnamnesisItems)(Befragung& record) = nullptr;
    void (*ScoreTests)(Befragung& record) = nullptr;
    void (*EvaluatePrognosisScales)(Befragung& record) = nullptr;
    // After the prognosis: the help sought weighed with the count of
    // psychological problems; true when its classes changed with it.
    bool (*EvaluateItemsWithProblemCount)(Befragung& record) = nullptr;
    void (*CountAppointmentAttendance)() = nullptr;
    void (*BuildCaseSummaryTexts)(Befragung& record) = nullptr;
    void (*EvaluateWorkingItem)(std::int32_t topic, std::int32_t item) = nullptr;
};

ScoringHooks& ScoringServices();
