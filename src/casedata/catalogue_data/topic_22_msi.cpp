/*
 * Returns an empty span; a loop over it does nothing.
 */
#include "casedata/catalogue_data/item_def.h"

namespace zv::catalogue {

std::span<const ItemDef> TopicItemsMSI() { return {}; }

} // namespace zv::catalogue
