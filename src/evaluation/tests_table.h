// The tests grid of the evaluation window: the overviews of all tests
// (RDQ, DEA), the single-test modes with their summary rows, the test
// chooser lists, and the words of an ICD-11 summary cell.
#pragma once

#include <cstdint>
#include <string>

#include "evaluation/evaluation_model.h"

struct Befragung;

// Fills Tabelle_Tests, L_Testlegende and the bars CB_Test_k from the record
// (the open interview) and the window's options.  May show a message and
// then fill once more with no test selected.
void FillTestsTable(TEvaluationWindow& w, const Befragung& record);

// The chooser lists: every test with values, and the situational tests
// with enough answered situations for SGB (more than 2) and KOM (more
// than 3).  Both clear the selected test.
void ListTestsWithValues(TEvaluationWindow& w, const Befragung& record);
void ListSituationalTests(TEvaluationWindow& w, const Befragung& record);

// The words of an ICD-11 summary cell of a test: column 0 the severity
// class, 1..8 the domain labels; empty for any other column.
std::string PersonalityClassText(const Befragung& record, std::int32_t test, std::int32_t column);

