// Item-key lists of the catalogue flags (see item_flags.cpp).
#pragma once

namespace zv::catalogue {

extern const char* const kShortFormItems;
extern const char* const kFactCheckableItems;
extern const char* const kShortFormExtraSelection;   // further items of the short-form selection
extern const char* const kShortFormWholeTopics;      // topic codes selected as a whole
extern const char* const kSynopsisItems;
extern const char* const kFlaggedItemsA;
extern const char* const kFlaggedItemsB;
extern const char* const kNoZeroFillItems;
extern const char* const kGoodLivesItems;

} // namespace zv::catalogue
