// The ten offence categories shared by the offence and the previous
// conviction items, from the least to the most severe.
#pragma once

#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

inline constexpr Options kOffenceCategories{
    "Ordnungswidrigkeiten / Leistungserschleichung",
    "Fahren ohne Führerschein / kein Unterhalt",
    "Diebstahl / Einbruch / Sachbeschädigung",
    "Betrug / Menschenhandel / Verstoß gegen BtMG",
    "Raub / Erpressung / Körperverletzung / fahrlässige Tötung",
    "Brandstiftung / Landfriedensbruch / Mitglied terr. Vereinigung",
    "Nutzen oder Verbreiten von Kinderpornographie",
    "Sexueller Mißbrauch von Kindern oder Schutzbefohlenen",
    "(versuchte) Vergewaltigung / sexuelle Nötigung",
    "(versuchter) Totschlag / Mord"};

} // namespace zv::catalogue
