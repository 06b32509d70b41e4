#include "shell/shell_state.h"

#if __has_include("casedata/scrambler.h")
#include "casedata/scrambler.h"
#define ZV_SHELL_HAS_SCRAMBLER 1
#endif

#if __has_include("casedata/clearing.h")
#include "casedata/clearing.h"
#define ZV_SHELL_HAS_CLEARING 1
#endif


void SetFactoryAccessCodes(const std::string& user, const std::string& admin, const std::string& developer)
{
    FactoryAccessCodes() = TFactoryAccessCodes{user, admin, developer};
}

std::string UnscrambleLegacyCode(const std::string& stored)
{
#ifdef ZV_SHELL_HAS_SCRAMBLER
    return UnscramblePersonalText(stored);
#else
    return stored;
#endif
}

void CloseOpenClient()
{
#ifdef ZV_SHELL_HAS_CLEARING
    ClearAllCaseData();
#else
    CurrentFileName.clear();
    CurrentInterviewIndex = MissingValue;
#endif
}
