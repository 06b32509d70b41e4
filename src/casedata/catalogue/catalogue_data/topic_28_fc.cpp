// Topic 28 "Fehlercheck: Quellen".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Defines a single item that collects the sources in seven named text fields, matching extraCount,
// and offers two captions: stepping through the checks or confirming all open ones.
const ItemDef kItems[] = {
    {.item = 1, .type = OF, .label = "FC01 Quellen für Fehlercheck",
     .question = "FC01 Auf welche Quellen stützen Sie den Fehlercheck?", .extraCount = 7,
     .extras = "Urteile: |Gutachten: |Gerichtsbeschlüsse: |Dokumente: |eigene Beobachtungen: |Hausbesuche: |Sonstiges: ",
     .captions = "Fehlercheck Schritt für Schritt durchgehen|Alle offenen Fehlerchecks als plausibel bestätigen"},
};

} // namespace

std::span<const ItemDef> TopicItemsFC() { return kItems; }

} // namespace zv::catalogue
