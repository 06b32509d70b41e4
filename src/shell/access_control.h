// Access codes and the modes they grant: the administrator right for one
// command, client mode and developer mode.
//
// A code in force is either plain (the factory codes of the installation
// settings, or a code just entered and not yet saved) or a salted password
// hash as stored in the options file.  Codes are compared exactly: whole
// text, case-sensitive, no trimming.
#pragma once

#include <functional>
#include <string>

// --- stored codes ------------------------------------------------------------

enum class AccessCodeHashStrength {
    Interactive,   // the program's strength
    Minimum,       // the weakest the library allows; keeps tests fast
};
void SetAccessCodeHashStrength(AccessCodeHashStrength strength);

// True for a stored password hash (as opposed to a plain code).
bool IsAccessCodeHash(const std::string& code);
// A salted hash of the plain code; empty when hashing failed (no memory).
std::string HashAccessCode(const std::string& plain);
// True when the answer is the code: verified against a hash, or compared
// exactly with a plain code.
bool AccessCodeMatches(const std::string& code, const std::string& answer);
// False when both codes stand for the same text.  Two hashes cannot be
// compared and count as different (each was checked when it was saved).
bool AccessCodesDiffer(const std::string& first, const std::string& second);

// --- prompts and modes -------------------------------------------------------

// Grants the administrator right in AdminRightFlag: at once in developer
// mode outside client mode, otherwise after the administrator code.
void AskAdminPassword();

// While client mode is on, asks the usage code and ends client mode when it
// is right; then, in every case, ApplyClientModeLock.
void LeaveClientMode();
// Whether the therapist's side may go on now: outside client mode at once;
// in client mode only after the usage code (LeaveClientMode).  A wrong code
// keeps client mode on.
bool OutsideClientMode();
// Whether the program may end now: as OutsideClientMode, as every other
// way out of client mode.  A wrong code keeps the program running.  Then,
// while a window holds what was typed and not saved, it is shown and the
// therapist asked whether to end all the same ("Nein" keeps it running).
bool ProgramMayEnd();

// Brings every control that client mode hides, unticks or disables in line
// with ClientModeFlag.  The forms concerned register what they do.
void ApplyClientModeLock();
// Registers a form's part of the lock; the function gets ClientModeFlag.
// Returns a number for RemoveClientModeLockTarget (forms that go away).
int AddClientModeLockTarget(std::function<void(bool clientMode)> apply);
void RemoveClientModeLockTarget(int id);

// Asks the developer code (unless developer mode is already on) and
// switches developer mode on when it is right.
void EnterDeveloperMode();
void LeaveDeveloperMode();
