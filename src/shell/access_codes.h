// The access codes of the running program: usage, administrator and
// developer mode.
//
// The factory values are not part of the program text: they come from the
// configuration file installed with the program, which the shell reads at
// start-up into FactoryAccessCodes().  The catalogue initialiser copies them
// into the three codes on every run (ApplyFactoryAccessCodes, installed by
// InstallShellServices); the options can then replace the usage and the
// administrator code.
#pragma once

#include <string>

struct TFactoryAccessCodes {
    std::string User;        // usage code
    std::string Admin;       // administrator code
    std::string Developer;   // developer-mode code
};

// The factory codes as read from the configuration (empty until the shell
// has read it).
TFactoryAccessCodes& FactoryAccessCodes();

inline std::string UserAccessCode;
inline std::string AdminAccessCode;
inline std::string DeveloperAccessCode;

// The factory codes into the three codes.
void ApplyFactoryAccessCodes();
