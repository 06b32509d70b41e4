/*
 * Builds the form's default captions and holds its single state, created on first use and reset by
 * assignment so that references to it stay valid.
 */
#include "tests/test_run_model.h"

TTestdarbietungState::TTestdarbietungState()
{
    const char* answers[4] = {"nie", "manchmal", "oft", "(fast) immer"};
    for (int k = 0; k <= 3; ++k) Antwort[k] = RunControlWith(answers[k]);
    for (int k = 1; k <= 4; ++k) Label_Zahl[k] = RunControlWith("[" + std::to_string(k) + "]");
}

TTestdarbietungState& TestdarbietungModel()
{
    static TTestdarbietungState state;
    return state;
}

void ResetTestdarbietung() { TestdarbietungModel() = TTestdarbietungState(); }
