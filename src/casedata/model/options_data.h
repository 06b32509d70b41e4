// The user options as the rest of the system reads them.
//
// The options file reader fills OptionValues (by key number) and the
// interpreted globals below; the catalogue initialiser then puts in the
// defaults of empty names.
#pragma once

#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

// Option values by key number 1..100; empty when the key is absent.
inline Bounded<std::string, 1, 100> OptionValues{};

inline bool SoundFlag = false;                 // key 001
inline bool CriminalityOptionFlag = false;     // key 002: offender-related questions and wording
inline bool ShowContradictionsFlag = false;    // key 059
inline bool AcuteModesFlag = false;            // key 060
inline std::string RegionName;                 // key 005, at most 30 bytes
inline std::string CountryName;                // key 061, at most 30 bytes

// Names of the five therapy forms (letters e, g, a, f, t), keys 051..055.
inline Bounded<std::string, 1, 5> TherapyFormNames{};
// Names of the offence groups (letters g, s, o from keys 056..058; group 4,
// letter n, is always "Ohne Tatvorwurf").
inline Bounded<std::string, 1, 4> DelictGroupNames{};

// The places of treatment.
inline Bounded<std::string, 1, 15> Places{};          // names of the places of treatment
inline Bounded<std::string, 1, 15> PlaceCodes{};      // one-character code of each place
inline Bounded<bool, 1, 15> PlaceAmbulantFlags{};     // true: ambulant, false: stationary
