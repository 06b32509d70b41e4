/*
 * Compares typed codes with plain or hashed ones and switches the global mode flags accordingly.
 * Each prompt goes through AccessCodeMatches. OutsideClientMode and ProgramMayEnd both leave
 * client mode by way of LeaveClientMode, which ends by passing the flag to the registered lock
 * targets.
 */
#include "shell/access_control.h"

#include <map>
#include <vector>
#include <sodium.h>

#include "casedata/model/run_state.h"
#include "forms/window_registry.h"
#include "platform/sound.h"
#include "platform/ui_services.h"
#include "shell/shell_state.h"

namespace {

// Affects new hashes only: a stored hash carries its own limits, so it still verifies after the
// strength has changed.
AccessCodeHashStrength hashStrength = AccessCodeHashStrength::Interactive;

bool SodiumReady()
{
    // sodium_init gives 0 on the first call, 1 when already initialised and -1 on failure. The
    // static keeps the first outcome, so a failure lasts for the whole run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const char* const PasswordCaption = "Passwort";
const char* const WrongPassword = "Falsches Passwort!";
const char* const UnsavedInputQuestion =
    "Ihre Eingaben sind noch nicht gespeichert und gehen beim Beenden verloren. Wollen Sie ZELVARION trotzdem "
    "beenden?";

} // namespace

void SetAccessCodeHashStrength(AccessCodeHashStrength strength) { hashStrength = strength; }

bool IsAccessCodeHash(const std::string& code) { return code.rfind("$argon2", 0) == 0; }

std::string HashAccessCode(const std::string& plain)
{
    if (!SodiumReady()) return {};
    const bool minimum = hashStrength == AccessCodeHashStrength::Minimum;
    const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_STRBYTES];
    // Each call draws a new salt, so hashing the same code twice gives different strings; compare
    // with AccessCodeMatches, not with ==.
    if (crypto_pwhash_str(hash, plain.data(), plain.size(), ops, mem) != 0) return {};
    return std::string(hash);
}

bool AccessCodeMatches(const std::string& code, const std::string& answer)
{
    if (!IsAccessCodeHash(code)) return code == answer;
    if (!SodiumReady()) return false;
    return crypto_pwhash_str_verify(code.c_str(), answer.data(), answer.size()) == 0;
}

bool AccessCodesDiffer(const std::string& first, const std::string& second)
{
    const bool firstHash = IsAccessCodeHash(first);
    const bool secondHash = IsAccessCodeHash(second);
    if (!firstHash && !secondHash) return first != second;
    if (firstHash && secondHash) return true;
    // One side is plain here and serves as the answer to the other side's hash. If the library is
    // not ready, the codes count as different.
    return firstHash ? !AccessCodeMatches(first, second) : !AccessCodeMatches(second, first);
}

// ---------------------------------------------------------------------------

void AskAdminPassword()
{
    // Puts the codes in force before the comparison, since the catalogue run copies the factory
    // codes and applies the options.
    InitCatalogue();
    // Developer mode grants the right without a code, but never while the
    // program is handed to a client: then the code is asked as in a
    // delivered build.
    if (DeveloperModeFlag && !ClientModeFlag) {
        AdminRightFlag = true;
        return;
    }
    if (AdminRightFlag) return;
    const std::string answer =
        zv::Ui().AskPassword(PasswordCaption, "Geben Sie das Passwort für Administratoren von ZELVARION ein!");
    if (AccessCodeMatches(AdminAccessCode, answer)) {
        AdminRightFlag = true;
    } else {
        zv::ShowMessage(WrongPassword);
        AdminRightFlag = false;
    }
}

void LeaveClientMode()
{
    if (ClientModeFlag) {
        const std::string answer =
            zv::Ui().AskPassword(PasswordCaption, "Geben Sie das Passwort für die Benutzung von ZELVARION ein!");
        if (AccessCodeMatches(UserAccessCode, answer)) {
            ClientModeFlag = false;
        } else {
            zv::ShowMessage(WrongPassword);
        }
    }
    // Has to come after the flag is settled, because the targets are given its current value.
    ApplyClientModeLock();
}

bool OutsideClientMode()
{
    if (!ClientModeFlag) return true;
    LeaveClientMode();
    // LeaveClientMode returns nothing, so the flag tells whether the code was right.
    return !ClientModeFlag;
}

bool ProgramMayEnd()
{
    // Comes first, so that a wrong usage code brings no window with typed input to the front.
    if (!OutsideClientMode()) return false;
    // Typed work goes only with the therapist's say: the windows that hold
    // it come to the front, and "Nein" leaves them as they are.
    const std::vector<TWindowId> holding = Windows().WindowsHoldingTypedInput();
    if (holding.empty()) return true;
    for (TWindowId id : holding) Windows().Show(id);
    return zv::Ui().AskYesNo("ZELVARION", UnsavedInputQuestion, zv::TAnswer::No);
}

namespace {
std::map<int, std::function<void(bool)>>& LockTargets()
{
    static std::map<int, std::function<void(bool)>> targets;
    return targets;
}
} // namespace

void ApplyClientModeLock()
{
    // A copy, so that a target may register or remove targets while it runs.
    const auto targets = LockTargets();
    // Targets run in ascending id, which is the order of registration. One removed during the loop
    // is still called from the copy, so what it captures must live until the loop ends; one added
    // is first called next time.
    for (const auto& [id, apply] : targets) apply(ClientModeFlag);
}

// Registering does not call the function; a form that opens in client mode needs
// ApplyClientModeLock afterwards. Ids start at 1 and are not reused, so an old id cannot remove a
// newer target.
int AddClientModeLockTarget(std::function<void(bool clientMode)> apply)
{
    static int nextId = 1;
    const int id = nextId++;
    LockTargets()[id] = std::move(apply);
    return id;
}

// An id that is not registered is ignored.
void RemoveClientModeLockTarget(int id) { LockTargets().erase(id); }

void EnterDeveloperMode()
{
    // As in AskAdminPassword, the catalogue run sets the developer code that the answer is
    // compared with.
    InitCatalogue();
    if (DeveloperModeFlag) return;
    const std::string answer =
        zv::Ui().AskPassword(PasswordCaption, "Geben Sie das Passwort für den ZELVARION-Entwicklermodus ein!");
    if (AccessCodeMatches(DeveloperAccessCode, answer)) {
        if (SoundFlag) zv::Sound().Play(StartFolder / "Essential" / "ZV_Test_Tone.wav");
        DeveloperModeFlag = true;
    } else {
        zv::ShowMessage(WrongPassword);
        DeveloperModeFlag = false;
    }
}

void LeaveDeveloperMode() { DeveloperModeFlag = false; }
