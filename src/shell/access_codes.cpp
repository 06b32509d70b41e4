/*
 * Holds the factory codes in a function-local static and copies them by value, so later changes
 * need another ApplyFactoryAccessCodes.
 */
#include "shell/access_codes.h"

TFactoryAccessCodes& FactoryAccessCodes()
{
    static TFactoryAccessCodes codes;
    return codes;
}

void ApplyFactoryAccessCodes()
{
    const TFactoryAccessCodes& factory = FactoryAccessCodes();
    UserAccessCode = factory.User;
    AdminAccessCode = factory.Admin;
    DeveloperAccessCode = factory.Developer;
}
