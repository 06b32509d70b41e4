/*
 * Returns an empty span, contributing no item definitions of its own.
 */
#include "casedata/catalogue_data/item_def.h"

namespace zv::catalogue {

std::span<const ItemDef> TopicItemsF() { return {}; }

} // namespace zv::catalogue
