/*
 * Hands out one shared object, built on the first call.
 */
#include "casedata/access_codes.h"

TFactoryAccessCodes& FactoryAccessCodes()
{
    static TFactoryAccessCodes codes;
    return codes;
}
