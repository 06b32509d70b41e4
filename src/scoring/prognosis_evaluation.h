// Evaluation of the eleven prognosis scales of an interview: from the
// indicators of each side (self-report SB, therapist view FB) to the number
// of present indicators, the share, the completeness, the T-value class of
// the share and its word.
#pragma once

#include <cstdint>

struct Befragung;

// Evaluates scale k (1..11) of the record, both sides.  Nothing happens for
// a scale without a name or without indicators.  With more than 75 % of a
// side's indicators missing, the side's count and share are 56789 and its
// class and word stay as they were.  On the therapist side of scales 3 to 11
// an indicator the therapist did not rate becomes missing.
void EvaluatePrognosisScale(std::int32_t k, Befragung& record);

// The prognosis step of the recompute: the client's first interview (slot 0
// of Interviews, read from the case folder when the slot is empty) is
// derived, then a later interview is derived and every indicator it lacks
// is taken over from the first interview, and its scales are evaluated
// again.  Only a first interview of the record's own client (number and sex
// letter) is used; without one nothing is taken over.  A first interview
// read here leaves the current-case header as it found it.
void EvaluatePrognosisScales(Befragung& record);

// The take-over of a later interview: every indicator of the record that is
// missing on one side while the first interview has it, with its carry flag
// and count (a therapist-view indicator also with its rating flag); then
// every scale with a present count on either side is evaluated again.
void CarryOverPrognosisIndicators(Befragung& record, const Befragung& first);

// Within its scope EvaluatePrognosisScales reads an empty slot 0 for the
// carry-over only: the first interview's file read up to its item classes
// (TReadingEnd::ItemClasses: the help sought weighed with the count of its
// psychological problems, its test scores), which is all the prognosis takes
// of it; the rest of a full reading's recompute (the attendance count and
// the summary texts; the first interview's own prognosis, which the
// carry-over derives anew, only for that count) is left out, so the slot
// holds less than a full reading leaves.  For a loop that clears all case
// data after each case and reads from every case only the prognosis of a
// later interview.  Scopes do not nest.
class TFirstInterviewsForCarryOverOnly {
public:
    TFirstInterviewsForCarryOverOnly();
    ~TFirstInterviewsForCarryOverOnly();
    TFirstInterviewsForCarryOverOnly(const TFirstInterviewsForCarryOverOnly&) = delete;
    TFirstInterviewsForCarryOverOnly& operator=(const TFirstInterviewsForCarryOverOnly&) = delete;
};

// The client's first interview into slot 0 as EvaluatePrognosisScales reads
// it, when the slot is empty; the recompute runs it before the evaluation.
void LoadFirstInterviewOf(const Befragung& record);

// Installs EvaluatePrognosisScales and LoadFirstInterviewOf into the
// recompute pipeline.
void InstallPrognosisEvaluation();
