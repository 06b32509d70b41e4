// What the shell reads and writes of the shared state: the data module, the
// option and access-code globals, and the mode flags the catalogue
// initialiser sets.
#pragma once

#include <string>

#include "casedata/bounded.h"
#include "casedata/catalogue.h"
#include "casedata/stammdaten.h"

#if __has_include("casedata/options_data.h")
#include "casedata/access_codes.h"
#include "casedata/options_data.h"
#else
struct TFactoryAccessCodes {
    std::string User;
    std::string Admin;
    std::string Developer;
};
TFactoryAccessCodes& FactoryAccessCodes();
inline std::string UserAccessCode;
inline std::string AdminAccessCode;
inline std::string DeveloperAccessCode;

inline Bounded<std::string, 1, 100> OptionValues{};
inline bool SoundFlag = false;
inline bool CriminalityOptionFlag = false;
inline bool ShowContradictionsFlag = false;
inline bool AcuteModesFlag = false;
inline std::string RegionName;
inline std::string CountryName;
inline Bounded<std::string, 1, 5> TherapyFormNames{};
inline Bounded<std::string, 1, 4> DelictGroupNames{};

inline bool SpecialEditionFlag = false;
#ifdef ZV_MAKER_BUILD
inline bool MakerBuildFlag = true;
#else
inline bool MakerBuildFlag = false;
#endif
inline bool FollowUpListModeFlag = false;
inline bool AnonymiseModeFlag = false;
#define ZV_SHELL_OWN_OPTION_GLOBALS 1
#endif

// Hands the factory codes read from the installation settings to the
// catalogue initialiser, which puts them in force on every run.
void SetFactoryAccessCodes(const std::string& user, const std::string& admin, const std::string& developer);

// Closes the open client: every interview slot and the current case cleared.
void CloseOpenClient();

// The plain form of a code stored scrambled by earlier versions.
std::string UnscrambleLegacyCode(const std::string& stored);
