// The catalogue initialiser.
//
// The catalogue tables are built from the item definitions once; the built
// state is kept as an image.  A call restores the tables from the image only
// when something wrote them since (MarkCatalogueChanged), then rewrites the
// cells that depend on the current case, the date and the options.  Those
// cells are written on every call, into the live tables and into the image,
// so that the live tables equal the image after every call.  The result is
// the same as building every table anew on each call.
#include "casedata/catalogue/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <vector>

#include "casedata/catalogue/catalogue_build.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/catalogue_steps.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/norm_tables.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/run_state.h"
#include "platform/clock.h"

using namespace zv::catalogue;

namespace {

// A single cell written since the last call: its place in the item
// catalogue and how to copy it back from the image.
struct ChangedCell {
    std::size_t Offset;
    CellRestore Restore;
};

// More single cells than this are restored by copying the whole catalogue.
constexpr std::size_t kMaxChangedCells = 512;

struct CatalogueImage {
    std::unique_ptr<TItemCatalogue> Tables;
    BuildResult Build;
    bool Changed = true;
    std::vector<ChangedCell> ChangedCells;
};

CatalogueImage& Image()
{
    static CatalogueImage image;
    return image;
}

#if defined(ZV_BOUNDS_CHECK)
// Checked builds prove on every call that nothing wrote the tables behind
// the initialiser's back: a writer that does not call MarkCatalogueChanged
// would leave its texts in place for the next command.
void VerifyUnchanged(const TItemCatalogue& live, const TItemCatalogue& image)
{
    if (live == image) return;
#define ZV_CHECK_TABLE(name)                                                                          \
    if (!(live.name == image.name))                                                                 \
        std::fprintf(stderr, "InitCatalogue: %s was written without MarkCatalogueChanged()\n", #name);
    ZV_CHECK_TABLE(QuestionTexts) ZV_CHECK_TABLE(ItemLabels) ZV_CHECK_TABLE(ItemHintTexts)
    ZV_CHECK_TABLE(OptionTexts) ZV_CHECK_TABLE(ItemTypes) ZV_CHECK_TABLE(OpenMin) ZV_CHECK_TABLE(OpenMax)
    ZV_CHECK_TABLE(FollowUpQuestions) ZV_CHECK_TABLE(ExtraFieldCounts) ZV_CHECK_TABLE(ExtraFieldLabels)
    ZV_CHECK_TABLE(ExtraFieldDefaults) ZV_CHECK_TABLE(ExtraMin) ZV_CHECK_TABLE(ExtraMax)
    ZV_CHECK_TABLE(ZeroFillsExtraFields) ZV_CHECK_TABLE(ItemChoiceCaptions) ZV_CHECK_TABLE(FactCheckable)
    ZV_CHECK_TABLE(GlmItem) ZV_CHECK_TABLE(ShortFormItem) ZV_CHECK_TABLE(SynopsisItem)
    ZV_CHECK_TABLE(FlaggedItemsA) ZV_CHECK_TABLE(FlaggedItemsB) ZV_CHECK_TABLE(GmScaling)
    ZV_CHECK_TABLE(DerivedVariableLabels) ZV_CHECK_TABLE(DeficitArea1Signs) ZV_CHECK_TABLE(ResourceAreaSigns)
    ZV_CHECK_TABLE(FourthAreaSigns) ZV_CHECK_TABLE(DeficitArea2Signs) ZV_CHECK_TABLE(DeficitArea1Weights)
    ZV_CHECK_TABLE(ResourceAreaWeights) ZV_CHECK_TABLE(FourthAreaWeights) ZV_CHECK_TABLE(DeficitArea2Weights)
#undef ZV_CHECK_TABLE
    std::abort();
}
#endif

// Steps 5 and 7 to 13: the catalogue tables in their built state.
void RestoreCatalogueTables()
{
    CatalogueImage& image = Image();
    if (!image.Tables) {
        image.Tables = std::make_unique<TItemCatalogue>();
        BuildItemCatalogue(*image.Tables, image.Build);
        ItemCatalogue = *image.Tables;
    } else if (image.Changed) {
        ItemCatalogue = *image.Tables;
    } else {
        auto* live = reinterpret_cast<char*>(&ItemCatalogue);
        const auto* built = reinterpret_cast<const char*>(image.Tables.get());
        for (const ChangedCell& cell : image.ChangedCells) cell.Restore(live + cell.Offset, built + cell.Offset);
#if defined(ZV_BOUNDS_CHECK)
        VerifyUnchanged(ItemCatalogue, *image.Tables);
#endif
    }
    image.Changed = false;
    image.ChangedCells.clear();
}

void SetToday()
{
    const zv::CalendarDate d = zv::Today();
    TodayText = DateText(d.Day, d.Month, d.Year);
    const TDateNumbers today = DateNumbersOrMissing(TodayText);
    TodayYear = static_cast<Word>(today.Year);
    TodayMonth = static_cast<Word>(today.Month);
}

void NormaliseCountry()
{
    static const struct {
        const char* Abbreviation;
        const char* Name;
    } kCountries[] = {
        {"", "Deutschland"},       {"D", "Deutschland"},     {"Dtl", "Deutschland"}, {"DTL", "Deutschland"},
        {"Dtl.", "Deutschland"},   {"Deu", "Deutschland"},   {"DEU", "Deutschland"}, {"Austria", "Österreich"},
        {"A", "Österreich"},       {"CH", "Schweiz"},        {"Ch", "Schweiz"},      {"Li", "Liechtenstein"},
        {"LI", "Liechtenstein"},   {"Lu", "Luxemburg"},      {"LU", "Luxemburg"},
    };
    for (const auto& c : kCountries)
        if (CountryName == c.Abbreviation) {
            CountryName = c.Name;
            break;
        }
    MultilingualCountryFlag = CountryName == "Deutschland" || CountryName == "Österreich" ||
                              CountryName == "Schweiz" || CountryName == "Liechtenstein" ||
                              CountryName == "Luxemburg";
}

void SetLanguageItemFlag()
{
    const double sb = WorkingItemValuesSB[18][1][0];
    const double fb = WorkingItemValuesFB[18][1][0];
    LanguageItemFlag = MultilingualCountryFlag && (sb == 0.0 || fb == 0.0 || (IsMissing(sb) && IsMissing(fb)));
}

void ApplyOptionDefaults()
{
    if (RegionName.empty()) RegionName = "meinem Bundesland";
    if (Places[1].empty()) {
        Places[1] = "meine Praxis";
        PlaceCodes[1] = std::string(1, 'p');
        PlaceAmbulantFlags[1] = true;
    }
    if (Places[2].empty()) {
        Places[2] = "meine Station";
        PlaceCodes[2] = std::string(1, 's');
        PlaceAmbulantFlags[2] = false;
    }
    for (std::int32_t k = 3; k <= 15; ++k)
        if (Places[k].empty()) {
            PlaceCodes[k].clear();
            PlaceAmbulantFlags[k] = true;
        }
    static const char* const kTherapyForms[5] = {"Einzeltherapie", "Gruppe G", "Gruppe A", "Familientherapie",
                                                 "Sonstige"};
    for (std::int32_t k = 1; k <= 5; ++k)
        if (TherapyFormNames[k].empty()) TherapyFormNames[k] = kTherapyForms[k - 1];
    static const char* const kDelictGroups[3] = {"Gewaltdelikt", "Sexualdelikt", "Sonstige Delikte"};
    for (std::int32_t k = 1; k <= 3; ++k)
        if (DelictGroupNames[k].empty()) DelictGroupNames[k] = kDelictGroups[k - 1];
    DelictGroupNames[4] = "Ohne Tatvorwurf";
}

// Runs a per-call part on the live tables and on the image, which keeps
// both equal.
template <class F>
void OnLiveAndImage(F f)
{
    f(ItemCatalogue);
    f(*Image().Tables);
}

} // namespace

namespace {
std::uint64_t catalogueChanges = 0;
} // namespace

std::uint64_t CatalogueChangeCount() { return catalogueChanges; }

void zv::catalogue::NoteCatalogueChange() { ++catalogueChanges; }

std::int32_t ConditionsSupplementCount(const std::string& answer)
{
    const std::int32_t n = ParseIntOrMissing(answer);
    return n >= 1 && n <= 8 ? n : 8;
}

TSupplementRange SupplementsLeftOutByWording(std::int32_t topic, std::int32_t item, bool laterInterview)
{
    const CatalogueImage& image = Image();
    if (!image.Tables || topic < 1 || topic > 30 || item < 1 || item > 60) return {};
    // The image holds the count of the options' wording (it gets every
    // per-call part, and nothing else writes it).
    std::int32_t shown = image.Tables->ExtraFieldCounts[topic][item];
    if (laterInterview)
        if (const std::int32_t later = FollowUpExtraFieldCount(topic, item); later != 0) shown = later;
    const std::int32_t defined = std::min(image.Build.DefinedExtraFieldCounts[topic][item], SupplementSlots);
    if (shown < 0 || shown >= defined) return {};
    return {shown + 1, defined};
}

void MarkCatalogueChanged()
{
    zv::catalogue::NoteCatalogueChange();
    Image().Changed = true;
    MarkTestCatalogueChanged();
    MarkLabelTablesChanged();
}

void zv::catalogue::MarkCatalogueCellChanged(const void* cell, CellRestore restore)
{
    NoteCatalogueChange();
    CatalogueImage& image = Image();
    const auto at = reinterpret_cast<std::uintptr_t>(cell);
    const auto begin = reinterpret_cast<std::uintptr_t>(&ItemCatalogue);
    if (at < begin || at >= begin + sizeof(TItemCatalogue)) {
        MarkCatalogueChanged();
        return;
    }
    if (image.Changed) return;   // the whole catalogue is restored anyway
    if (image.ChangedCells.size() >= kMaxChangedCells) {
        image.Changed = true;
        return;
    }
    if (image.ChangedCells.capacity() == 0) image.ChangedCells.reserve(kMaxChangedCells);
    image.ChangedCells.push_back({at - begin, restore});
}

void DiscardCatalogueImage()
{
    Image().Tables.reset();
    Image().Changed = true;
    MarkTestCatalogueChanged();
    MarkLabelTablesChanged();
}

void InitCatalogue()
{
    // 1. Today.
    SetToday();

    // 2. Factory access codes.
    const CatalogueHooks& hooks = CatalogueServices();
    if (hooks.ApplyFactoryAccessCodes) hooks.ApplyFactoryAccessCodes();

    // 3. Option defaults and mode flags; the texts up to step 13 are built
    //    with the criminality option on.
    CriminalityOptionFlag = true;
    ShowContradictionsFlag = true;
    AcuteModesFlag = true;
    SpecialEditionFlag = false;
    MakerBuildFlag = MakerBuildSetting;
    MinCompletenessForStatistics = 10;
    MinCompletenessForResults = 30;
    FollowUpListModeFlag = false;
    AnonymiseModeFlag = false;

    // 4. Topic table.
    FillTopicTable();

    // 5, 7 to 13. Item catalogue, flags, scoring keys, short-form selection.
    RestoreCatalogueTables();
    if (!FactCheckModeFlag && !GlmRatingModeFlag && !ShortFormFlag) FillAll(ItemSelected, Byte{1});
    FillAll(WorkingItemHints, std::string());
    ShortFormSelection = Image().Build.ShortFormSelection;

    // 6, 8 (the parts that depend on the case and the previous options).
    OnLiveAndImage([](TItemCatalogue& c) { ApplyCaseDependentTexts(c, Image().Build); });
    // The sado-masochism scale of the rape scale is carried over to the
    // paraphilia scale.
    WorkingExtraFields[22][5][5] = WorkingExtraFields[22][3][5];
    FillGoodLivesScaleLabels();

    // 11. Addressees of reports.
    FillReportAddressees();

    // 14. Help table, test catalogue, user options.
    if (hooks.FillHelpTexts) hooks.FillHelpTexts();
    InitTestCatalogue();
    if (hooks.LoadUserOptions) hooks.LoadUserOptions();

    // 15. Main menu.
    RiskListMenuVisible = CriminalityOptionFlag;
    DeveloperMenuVisible = MakerBuildFlag;
    if (hooks.UpdateMainMenu) hooks.UpdateMainMenu();

    // 16, 17. Country and the language item.
    NormaliseCountry();
    SetLanguageItemFlag();

    // 18. Defaults of empty option entries.
    ApplyOptionDefaults();

    // 19, 20. Topic-0 labels with this run's options; texts from the options.
    OnLiveAndImage([](TItemCatalogue& c) {
        FillTopicZeroLabelsSecondPass(c);
        ApplyOptionTexts(c);
    });

    // 21. Label tables of other subsystems (kept from the last run when
    //     their options are the same; the report addressees were written
    //     in step 11 with the criminality option on).
    const bool labelsCurrent = LabelTablesAreCurrent();
    if (labelsCurrent) {
        RestoreChangedLabelCells();
        FillReportAddressees();
    }
    else FillLabelTablesOfOtherSubsystems();

    // 22. Reference tables: reset and load again when anything wrote them.
    if (NormTablesNeedReload()) {
        ResetNormTables();
        if (hooks.LoadReferenceValues) hooks.LoadReferenceValues();
        MarkNormTablesReloaded();
    }

    // 23. Statistics groups and criteria.
    if (!labelsCurrent) FillStatisticsLabels();

    // 24. Forensic or general wording.
    const bool general = !CriminalityOptionFlag;
    OnLiveAndImage([general](TItemCatalogue& c) { ApplyClienteleWording(c, Image().Build, general); });
    if (general) {
        TopicNames[11] = "Krankenhausaufenthalt/Unterbringung";
        TestSituationTexts[4][1] = "In meiner Vergangenheit:";
        TestSituationTexts[12][1] = "In der Vergangenheit:";
        MarkTestCatalogueChanged();
    }

    // 25. Case statistics, appointment types, client list titles.
    if (!labelsCurrent) {
        FillCaseStatisticsLabels();
        RememberLabelInputs();
    } else {
        VerifyLabelTablesAreCurrent();
    }
}
