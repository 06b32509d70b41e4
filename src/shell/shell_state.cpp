#include "shell/shell_state.h"

#ifdef ZV_HAVE_CASEDATA_SCRAMBLER
#include "casedata/scrambler.h"
#endif
#ifdef ZV_HAVE_CASEDATA_CLEARING
#include "casedata/clearing.h"
#endif

void SetFactoryAccessCodes(const std::string& user, const std::string& admin, const std::string& developer)
{
    FactoryAccessCodes() = TFactoryAccessCodes{user, admin, developer};
}

std::string UnscrambleLegacyCode(const std::string& stored)
{
#ifdef ZV_HAVE_CASEDATA_SCRAMBLER
    return UnscramblePersonalText(stored);
#else
    return stored;
#endif
}

void CloseOpenClient()
{
#ifdef ZV_HAVE_CASEDATA_CLEARING
    ClearAllCaseData();
#else
    CurrentFileName.clear();
    CurrentInterviewIndex = MissingValue;
#endif
}
