/*
 * Returns an empty span, so callers receive zero item definitions.
 */
#include "casedata/catalogue_data/item_def.h"

namespace zv::catalogue {

std::span<const ItemDef> TopicItemsS() { return {}; }

} // namespace zv::catalogue
