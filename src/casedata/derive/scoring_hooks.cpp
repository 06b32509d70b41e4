/*
 * Holds the one hook table shared by all callers, created empty on first use.
 */
#include "casedata/derive/scoring_hooks.h"

ScoringHooks& ScoringServices()
{
    static ScoringHooks hooks;
    return hooks;
}
