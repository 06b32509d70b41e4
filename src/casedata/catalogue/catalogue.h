// The anamnesis catalogue: topic table, item catalogue and scoring keys, and
// the initialiser that builds them together with the label tables.
//
// Every table is a fixed global indexed by topic (1..30; 0 = the statistics
// rows of the whole anamnesis where a table has it), item (1..60) and, where
// present, option (0..9), extra field (1..8) or value component (0..8).
// InitCatalogue puts all of them into their defined state; the interview
// form, the language tables and the follow-up wording overwrite texts in
// place until the next call.
//
// Whoever writes a catalogue table outside InitCatalogue calls
// MarkCatalogueChanged(), so that the next InitCatalogue restores the built
// state (it skips the restore when nothing was written since); a writer of
// a few single cells declares each with MarkCatalogueChanged(cell), and only
// those cells are restored.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/catalogue/item_types.h"
#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

// ---------------------------------------------------------------------------
// Topic table
// ---------------------------------------------------------------------------

struct TTopicTable {
    Bounded<std::string, 0, 30> TopicNames{};
    Bounded<std::string, 0, 30> TopicCodes{};       // item-key prefix ("H", "KA"); "SUM" for 0
    Bounded<std::int32_t, 0, 30> TopicItemCounts{}; // items 1..count are defined
};

inline TTopicTable TopicTable{};
inline Bounded<std::string, 0, 30>& TopicNames = TopicTable.TopicNames;
inline Bounded<std::string, 0, 30>& TopicCodes = TopicTable.TopicCodes;
inline Bounded<std::int32_t, 0, 30>& TopicItemCounts = TopicTable.TopicItemCounts;

// ---------------------------------------------------------------------------
// Item catalogue
// ---------------------------------------------------------------------------

using TItemLabelTexts = Bounded<Bounded<std::string, 1, 60>, 0, 30>;                        // [topic 0..30][item]
using TItemOptionTexts = Bounded<Bounded<Bounded<std::string, 0, 9>, 1, 60>, 1, 30>;        // [topic][item][option]
using TItemChoiceCaptions = Bounded<Bounded<Bounded<std::string, 0, 1>, 1, 60>, 1, 30>;     // [topic][item][0..1]
using TItemInts = Bounded<Bounded<std::int32_t, 1, 60>, 1, 30>;
using TItemBytes = Bounded<Bounded<Byte, 1, 60>, 1, 30>;
using TItemSingles = Bounded<Bounded<Single, 1, 60>, 1, 30>;
using TItemExtraSingles = Bounded<Bounded<Bounded<Single, 1, 8>, 1, 60>, 1, 30>;           // [topic][item][field]
using TDerivedVariableLabels = Bounded<Bounded<Bounded<std::string, 0, 8>, 1, 60>, 0, 30>;  // [topic 0..30][item][component]
using TScoringSigns = Bounded<Bounded<Bounded<std::int32_t, 0, 8>, 1, 60>, 1, 30>;          // [topic][item][component]
using TScoringCutoffs = Bounded<Bounded<Bounded<double, 0, 8>, 1, 60>, 1, 30>;

struct TItemCatalogue {
    TItemTexts QuestionTexts{};          // the question, beginning with the item key
    TItemLabelTexts ItemLabels{};        // short label; topic 0: the statistics rows
    TItemTexts ItemHintTexts{};          // hint or unit ("Jahre")
    TItemOptionTexts OptionTexts{};      // an empty option is not offered
    TItemInts ItemTypes{};               // ItemType* above; 0 for undefined items
    TItemSingles OpenMin{}, OpenMax{};   // bounds of a numeric answer; 56789 = unbounded
    TItemTexts FollowUpQuestions{};      // shown above the extra fields
    TItemInts ExtraFieldCounts{};        // 0..8
    TItemExtraTexts ExtraFieldLabels{};
    TItemExtraTexts ExtraFieldDefaults{};
    TItemExtraSingles ExtraMin{}, ExtraMax{};  // a bounded field accepts numbers only
    TItemBytes ZeroFillsExtraFields{};   // answer "0" fills the bounded extra fields with "0"
    TItemChoiceCaptions ItemChoiceCaptions{};
    TItemBytes FactCheckable{};
    TItemBytes GlmItem{};
    TItemBytes ShortFormItem{};
    TItemBytes SynopsisItem{};
    TItemBytes FlaggedItemsA{};          // risk load: read from the first interview
    TItemBytes FlaggedItemsB{};          // risk load: read from the latest interview
    TItemInts GmScaling{};               // GmScaling* above, multiple choice only
    TDerivedVariableLabels DerivedVariableLabels{};  // component 0: the item label

    // Scoring keys: per area a sign (-1 below, 0 equal, +1 above the
    // cut-off; 56789 unused) and a cut-off (56789 unused).
    TScoringSigns DeficitArea1Signs{}, ResourceAreaSigns{}, FourthAreaSigns{}, DeficitArea2Signs{};
    TScoringCutoffs DeficitArea1Weights{}, ResourceAreaWeights{}, FourthAreaWeights{}, DeficitArea2Weights{};

    friend bool operator==(const TItemCatalogue&, const TItemCatalogue&) = default;
};

extern TItemCatalogue& ItemCatalogue;

extern TItemTexts& QuestionTexts;
extern TItemLabelTexts& ItemLabels;
extern TItemTexts& ItemHintTexts;
extern TItemOptionTexts& OptionTexts;
extern TItemInts& ItemTypes;
extern TItemSingles& OpenMin;
extern TItemSingles& OpenMax;
extern TItemTexts& FollowUpQuestions;
extern TItemInts& ExtraFieldCounts;
extern TItemExtraTexts& ExtraFieldLabels;
extern TItemExtraTexts& ExtraFieldDefaults;
extern TItemExtraSingles& ExtraMin;
extern TItemExtraSingles& ExtraMax;
extern TItemBytes& ZeroFillsExtraFields;
extern TItemChoiceCaptions& ItemChoiceCaptions;
extern TItemBytes& FactCheckable;
extern TItemBytes& GlmItem;
extern TItemBytes& ShortFormItem;
extern TItemBytes& SynopsisItem;
extern TItemBytes& FlaggedItemsA;
extern TItemBytes& FlaggedItemsB;
extern TItemInts& GmScaling;
extern TDerivedVariableLabels& DerivedVariableLabels;
extern TScoringSigns& DeficitArea1Signs;
extern TScoringSigns& ResourceAreaSigns;
extern TScoringSigns& FourthAreaSigns;
extern TScoringSigns& DeficitArea2Signs;
extern TScoringCutoffs& DeficitArea1Weights;
extern TScoringCutoffs& ResourceAreaWeights;
extern TScoringCutoffs& FourthAreaWeights;
extern TScoringCutoffs& DeficitArea2Weights;

// ItemSelected and ShortFormSelection live with the interview-form state in
// stammdaten.h.

// The item key of (topic, item): the topic code and the item number in two
// digits ("H01", "KA08").
std::string ItemKey(std::int32_t topic, std::int32_t item);
// The same key written into `out`, which has room for ItemKeyCapacity
// characters (a longer topic code is cut); returns its length.
inline constexpr std::size_t ItemKeyCapacity = 40;
std::size_t WriteItemKey(std::int32_t topic, std::int32_t item, char* out);
// Every item has room for eight supplements, "_Zusatz_1" to "_Zusatz_8" in
// the case file.  The readers and writers of the file keep each one that
// holds a text, however many the wording in force shows (ExtraFieldCounts):
// a wording or an option that shows fewer fields never drops a note that
// another wording or another installation wrote.
inline constexpr std::int32_t SupplementSlots = 8;
// Fields First to Last of an item's supplements; none when First > Last.
struct TSupplementRange {
    std::int32_t First = 1, Last = 0;
    bool Holds(std::int32_t field) const { return field >= First && field <= Last; }
    friend bool operator==(const TSupplementRange&, const TSupplementRange&) = default;
};
// True when 1 <= item <= TopicItemCounts[topic].
bool ItemIsDefined(std::int32_t topic, std::int32_t item);
// Whether the item offers the option of the digit c ('0' .. '9'): its
// option text in the wording in force is not empty.
bool ItemOffersOption(std::int32_t topic, std::int32_t item, char c);

// ---------------------------------------------------------------------------
// Settings and mode flags the initialiser sets
// ---------------------------------------------------------------------------

inline bool SpecialEditionFlag = false;          // never set: the special edition is not built
#if defined(ZV_MAKER_BUILD)
inline constexpr bool MakerBuildSetting = true;
#else
inline constexpr bool MakerBuildSetting = false;
#endif
inline bool MakerBuildFlag = false;              // shows the developer sub-menu
inline std::int32_t MinCompletenessForStatistics = 10;  // percent
inline std::int32_t MinCompletenessForResults = 30;     // percent
inline bool FollowUpListModeFlag = false;
inline bool AnonymiseModeFlag = false;
inline bool MultilingualCountryFlag = false;     // country of German language
inline bool LanguageItemFlag = false;            // client grew up in this country

// Visibility of the two main-menu items the initialiser decides; the shell
// applies them to its menu (CatalogueServices().UpdateMainMenu).
inline bool RiskListMenuVisible = false;         // "Risikolist"
inline bool DeveloperMenuVisible = false;        // "Entwicklerversion"

// ---------------------------------------------------------------------------
// Operations
// ---------------------------------------------------------------------------

// Builds every catalogue and label table, sets the access-code and option
// defaults and today's date, and reloads options and reference tables.
// Never fails and shows no message.
void InitCatalogue();

// Turns the reference wording into the wording of a later interview (time
// since the last interview); undone by the next InitCatalogue.
void ApplyFollowUpWording();

// The number of supplement edits of the conditions item (KE05) for its
// answer: a whole number from 1 to 8 names them, anything else (0, a larger
// number, a text, nothing) opens all eight.  The interview's wording and the
// item hints both set ExtraFieldCounts from it.
std::int32_t ConditionsSupplementCount(const std::string& answer);

// The supplements of an item that the wording in force leaves out only
// because of the options (with the criminality option off FS06 shows one
// note where the offender version shows three) or because the interview is
// a later one (ApplyFollowUpWording), though the item's definition asks for
// them.  The rules of the interview that follow the client's answers (the
// number of children, of conditions) play no part here: this is the
// catalogue as InitCatalogue last built it, with the options it loaded.
// The interview keeps what these fields hold, since it does not show them.
TSupplementRange SupplementsLeftOutByWording(std::int32_t topic, std::int32_t item, bool laterInterview);

// Declares that a catalogue table was written outside InitCatalogue.
void MarkCatalogueChanged();

// Grows with every declaration of a change (MarkCatalogueChanged, its
// single-cell form, MarkTestCatalogueChanged, MarkLabelTablesChanged,
// SetLabelCell): a reader that set the catalogue up once for many files sees
// by it whether the catalogue may have left its built state since.
std::uint64_t CatalogueChangeCount();
namespace zv::catalogue {
void NoteCatalogueChange();
} // namespace zv::catalogue

// Declares that only the label tables of other subsystems (label_tables.h,
// e.g. SynopsisLabels) were written: the next InitCatalogue fills those
// again and leaves the item and test catalogues as they are.
void MarkLabelTablesChanged();

// Writes one cell of those label tables outside InitCatalogue: the next
// InitCatalogue puts back that cell alone instead of filling every label
// table again.  A cell written twice keeps its first original.
void SetLabelCell(std::string& cell, const std::string& text);
void SetLabelCell(Byte& cell, Byte value);

// Declares that one cell of the item catalogue (ItemCatalogue) was written
// outside InitCatalogue: the next InitCatalogue restores that cell alone, a
// cheap step where a whole restore costs a copy of every table.  A cell that
// is not part of the item catalogue declares the whole catalogue changed.
template <class T>
void MarkCatalogueChanged(T& cell);

namespace zv::catalogue {
using CellRestore = void (*)(void* live, const void* built);
void MarkCatalogueCellChanged(const void* cell, CellRestore restore);
} // namespace zv::catalogue

template <class T>
void MarkCatalogueChanged(T& cell)
{
    zv::catalogue::MarkCatalogueCellChanged(
        &cell, [](void* live, const void* built) { *static_cast<T*>(live) = *static_cast<const T*>(built); });
}

// Drops the built image, so that the next InitCatalogue builds every table
// from the item definitions again (tests compare both paths).
void DiscardCatalogueImage();
