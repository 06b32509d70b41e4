// Counts over the test answer cube: which tests hold answers, how far each
// test is completed and the three completion means of an interview.
//
// Cell codes: 0..3 the four answer steps, 8 excluded, 9 open.  Only the cells
// inside a test's catalogue size are looked at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/model/types.h"

struct Befragung;

bool CubeHasTestAnswers(const TTestAnswerCube& cube, std::int32_t test);
bool RecordHasTestAnswers(std::int32_t test, const Befragung& record);
bool WorkingHasTestAnswers(std::int32_t test);

std::int32_t TestCompletionPercent(std::int32_t test, const Befragung& record);
std::int32_t WorkingTestCompletionPercent(std::int32_t test);

// TestCompletionMean, SelfRatingCompleteness and OtherRatingCompleteness of
// the record.
void ComputeTestCompletionMeans(Befragung& record);
// WorkingTestCompletionMean, WorkingSelfRatingCompleteness and
// WorkingOtherRatingCompleteness of the current case.
void WorkingTestCompletionMeans();
// The same three as ComputeTestCompletionMeans counts them for the
// interview's record (the KV-SAS of a later interview, by
// CurrentInterviewNumberText and CurrentTherapyForm): the summary the
// current-case writer writes, so that a file's summary is the same whichever
// writer wrote it last.
void WorkingTestCompletionMeansOfInterview();

// Completion captions of the test choice and the therapist view, by the
// object name of their control ("L_all", "KV_S", ..., "L_Therapeutensicht2").
struct TestCompletionCaption {
    const char* Control;
    std::string Text;
};
inline std::vector<TestCompletionCaption> TestCompletionCaptions;
// ComputeTestCompletionMeans, then the captions; the forms show them.
void ShowTestCompletionLabels(Befragung& record);
