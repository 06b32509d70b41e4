// The catalogue tables: one heap block for the whole run, reached through
// the names the rest of the system uses.
#include "casedata/catalogue/catalogue.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "casedata/catalogue/label_tables.h"
#include "casedata/model/types.h"

// Allocates the item catalogue once and binds references to its tables, so QuestionTexts[t][i] and
// ItemCatalogue.QuestionTexts[t][i] are the same cell and a write through either name is seen
// through both. The references are bound in the order written here, so ItemCatalogue must stay
// above the names that refer into it. The functions below them turn a topic and item number into a
// key such as KA08, or answer from the topic table and the option texts whether an item or option
// exists.
TItemCatalogue& ItemCatalogue = *new TItemCatalogue();

TItemTexts& QuestionTexts = ItemCatalogue.QuestionTexts;
TItemLabelTexts& ItemLabels = ItemCatalogue.ItemLabels;
TItemTexts& ItemHintTexts = ItemCatalogue.ItemHintTexts;
TItemOptionTexts& OptionTexts = ItemCatalogue.OptionTexts;
TItemInts& ItemTypes = ItemCatalogue.ItemTypes;
TItemSingles& OpenMin = ItemCatalogue.OpenMin;
TItemSingles& OpenMax = ItemCatalogue.OpenMax;
TItemTexts& FollowUpQuestions = ItemCatalogue.FollowUpQuestions;
TItemInts& ExtraFieldCounts = ItemCatalogue.ExtraFieldCounts;
TItemExtraTexts& ExtraFieldLabels = ItemCatalogue.ExtraFieldLabels;
TItemExtraTexts& ExtraFieldDefaults = ItemCatalogue.ExtraFieldDefaults;
TItemExtraSingles& ExtraMin = ItemCatalogue.ExtraMin;
TItemExtraSingles& ExtraMax = ItemCatalogue.ExtraMax;
TItemBytes& ZeroFillsExtraFields = ItemCatalogue.ZeroFillsExtraFields;
TItemChoiceCaptions& ItemChoiceCaptions = ItemCatalogue.ItemChoiceCaptions;
TItemBytes& FactCheckable = ItemCatalogue.FactCheckable;
TItemBytes& GlmItem = ItemCatalogue.GlmItem;
TItemBytes& ShortFormItem = ItemCatalogue.ShortFormItem;
TItemBytes& SynopsisItem = ItemCatalogue.SynopsisItem;
TItemBytes& FlaggedItemsA = ItemCatalogue.FlaggedItemsA;
TItemBytes& FlaggedItemsB = ItemCatalogue.FlaggedItemsB;
TItemInts& GmScaling = ItemCatalogue.GmScaling;
TDerivedVariableLabels& DerivedVariableLabels = ItemCatalogue.DerivedVariableLabels;
TScoringSigns& DeficitArea1Signs = ItemCatalogue.DeficitArea1Signs;
TScoringSigns& ResourceAreaSigns = ItemCatalogue.ResourceAreaSigns;
TScoringSigns& FourthAreaSigns = ItemCatalogue.FourthAreaSigns;
TScoringSigns& DeficitArea2Signs = ItemCatalogue.DeficitArea2Signs;
TScoringCutoffs& DeficitArea1Weights = ItemCatalogue.DeficitArea1Weights;
TScoringCutoffs& ResourceAreaWeights = ItemCatalogue.ResourceAreaWeights;
TScoringCutoffs& FourthAreaWeights = ItemCatalogue.FourthAreaWeights;
TScoringCutoffs& DeficitArea2Weights = ItemCatalogue.DeficitArea2Weights;

TClientListTable& ClientListTable = *new TClientListTable();

std::string ItemKey(std::int32_t topic, std::int32_t item)
{
    // WriteItemKey sets no terminating zero, so the string is built from the buffer with the
    // returned length.
    char key[ItemKeyCapacity];
    return std::string(key, WriteItemKey(topic, item, key));
}

std::size_t WriteItemKey(std::int32_t topic, std::int32_t item, char* out)
{
    // The number takes at most 11 characters and a leading zero.
    const std::string& code = TopicCodes[topic];
    // Clipping the code leaves 12 characters free, enough for the zero and "-2147483648", so
    // to_chars has room for any item number.
    std::size_t length = std::min<std::size_t>(code.size(), ItemKeyCapacity - 12);
    std::memcpy(out, code.data(), length);
    if (item < 10) out[length++] = '0';
    // The result is the length written: topic 8, item 8 gives KA, 0 and 8, so 4.
    return static_cast<std::size_t>(std::to_chars(out + length, out + ItemKeyCapacity, item).ptr - out);
}

bool ItemIsDefined(std::int32_t topic, std::int32_t item)
{
    // The topic range is tested first because the topic then serves as index.
    return topic >= 0 && topic <= 30 && item >= 1 && item <= TopicItemCounts[topic];
}

bool ItemOffersOption(std::int32_t topic, std::int32_t item, char c)
{
    // An empty text means not offered; topic and item must already be valid indexes.
    return c >= '0' && c <= '9' && !OptionTexts[topic][item][c - '0'].empty();
}
