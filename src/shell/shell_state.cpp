/*
 * Thin bridges from the shell to shared case state, which is kept elsewhere and not in this code.
 */
#include "shell/shell_state.h"

#include "shell/form_links.h"

#include "casedata/model/clearing.h"
#include "casedata/model/run_state.h"
#include "casedata/casefile/scrambler.h"

void SetFactoryAccessCodes(const std::string& user, const std::string& admin, const std::string& developer)
{
    FactoryAccessCodes() = TFactoryAccessCodes{user, admin, developer};
}

std::string UnscrambleLegacyCode(const std::string& stored)
{
    return UnscramblePersonalText(stored);
}

bool CloseOpenClient(TWindowId by)
{
    if (!MayChangeCaseInHand(by)) return false;
    // Cleared only after the check above has allowed it; NoteCaseInHand follows, so what it notes
    // is the emptied case.
    ClearAllCaseData();
    NoteCaseInHand();
    return true;
}

std::string NoCaseOpenCaption()
{
    return ArchiveModeFlag ? "ZELVARION Archiv: Katamnese und Auswertung beendeter Fälle"
                           : "ZELVARION Aktuell: Anamnese, Diagnostik, Prognose, Dokumentation und Therapieplanung";
}
