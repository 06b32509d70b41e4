// The catalogue cells that depend on the current case, the date and the
// options; written on every run of the initialiser.
#include <string>

#include "casedata/catalogue/catalogue_data/general_wording.h"
#include "casedata/catalogue/catalogue_steps.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"

namespace zv::catalogue {

namespace {

constexpr std::int32_t kTopicB = 3, kTopicS = 5, kTopicE = 16, kTopicA = 18, kTopicVF = 21, kTopicKH = 11,
                       kTopicT = 24, kTopicFS = 29;

std::string* WordingCell(TItemCatalogue& c, const GeneralWording& w, std::int32_t t, std::int32_t i)
{
    if (t == 0) return nullptr;
    switch (w.Field) {
    case WordingField::Question: return &c.QuestionTexts[t][i];
    case WordingField::Label: return &c.ItemLabels[t][i];
    case WordingField::Option: return &c.OptionTexts[t][i][w.Index];
    case WordingField::FollowUp: return &c.FollowUpQuestions[t][i];
    case WordingField::Hint: return &c.ItemHintTexts[t][i];
    case WordingField::ExtraLabel: return &c.ExtraFieldLabels[t][i][w.Index];
    }
    return nullptr;
}

// Options 1..9 of a place item: the first nine named places of one kind.
void FillPlaceOptions(TItemCatalogue& c, std::int32_t item, const char* none, bool ambulant)
{
    auto& options = c.OptionTexts[kTopicFS][item];
    options.Fill(std::string());
    options[0] = none;
    std::int32_t k = 1;
    for (std::int32_t p = 1; p <= 15 && k <= 9; ++p)
        if (!Places[p].empty() && PlaceAmbulantFlags[p] == ambulant) options[k++] = Places[p];
}

} // namespace

void CaptureForensicWording(const TItemCatalogue& c, BuildResult& result)
{
    result.ForensicWording.clear();
    result.WordingItems.clear();
    for (const GeneralWording& w : GeneralWordingCells()) {
        std::int32_t t = 0, i = 0;
        if (!ParseItemKey(w.Key, t, i)) t = i = 0;
        result.WordingItems.emplace_back(t, i);
        const std::string* cell = WordingCell(const_cast<TItemCatalogue&>(c), w, t, i);
        result.ForensicWording.push_back(cell != nullptr ? *cell : std::string());
    }
}

void ApplyCaseDependentTexts(TItemCatalogue& c, const BuildResult& build)
{
    const std::int32_t age = CurrentAgeYears;
    const std::int32_t year = TodayYear;

    // Bounds written as age or year.
    for (const CaseBound& b : build.CaseBounds) {
        const Single value = b.Expr.Evaluate(age, year);
        if (b.Field == 0)
            (b.IsMax ? c.OpenMax : c.OpenMin)[b.Topic][b.Item] = value;
        else
            (b.IsMax ? c.ExtraMax : c.ExtraMin)[b.Topic][b.Item][b.Field] = value;
    }

    // Beer, wine, spirits, nicotine, caffeine: "until the age of" starts with
    // the client's age ("777", still going on, while no age is known).
    for (std::int32_t i = 1; i <= 5; ++i)
        c.ExtraFieldDefaults[kTopicS][i][3] = age > 0 ? std::to_string(age) : "777";

    // The alternative captions of the five children name the child.
    for (std::int32_t child = 0; child < 5; ++child) {
        const std::int32_t i = 3 + 6 * child;
        const std::string& name = WorkingExtraFields[kTopicE][i][1];
        c.ItemChoiceCaptions[kTopicE][i][0].assign(name).append(" ist bereits gestorben");
        c.ItemChoiceCaptions[kTopicE][i][1].assign(name).append(" lebt");
    }

    // Wording that depends on the country (as the previous run left it).
    c.OptionTexts[kTopicA][1][0] = CountryName;
    c.OptionTexts[kTopicA][2][0] = CountryName;
    c.ItemLabels[kTopicA][3].assign("A03 Dauer des Aufenthaltes in ").append(CountryName);
    c.QuestionTexts[kTopicA][3].assign("A03 Wie lange leben Sie in ").append(CountryName).append("?");
    c.ItemLabels[kTopicA][6].assign("A06 Fürsorge vs. Diskriminierung in ").append(CountryName);
    c.QuestionTexts[kTopicA][6].assign("A06 Wie haben Sie sich in ").append(CountryName).append(" aufgenommen gefühlt?");
    c.DerivedVariableLabels[kTopicA][3][0] = c.ItemLabels[kTopicA][3];
    c.DerivedVariableLabels[kTopicA][6][0] = c.ItemLabels[kTopicA][6];
    c.QuestionTexts[kTopicA][7] = MultilingualCountryFlag
                                      ? "A07 Wie gut beherrschen Sie die deutsche Sprache?"
                                      : "A07 Wie gut beherrschen Sie die Landessprache in " + CountryName + "?";
    c.QuestionTexts[kTopicB][3] = MultilingualCountryFlag && LanguageItemFlag
                                      ? "B03 Welche Note hatten Sie meistens in Deutsch?"
                                      : "B03 Welche Note hatten Sie meistens in Ihrer Muttersprache?";

    FillTopicZeroLabelsFirstPass(c);
}

void ApplyOptionTexts(TItemCatalogue& c)
{
    c.OptionTexts[kTopicFS][2][0] = "in " + RegionName;
    c.OptionTexts[kTopicFS][2][1] = "außerhalb von " + RegionName;
    FillPlaceOptions(c, 5, "andere oder keine ambulante Einrichtung", true);
    FillPlaceOptions(c, 4, "andere oder keine stationäre Einrichtung", false);
    for (std::int32_t k = 1; k <= 5; ++k) {
        c.OptionTexts[kTopicVF][2][k] = TherapyFormNames[k];
        c.OptionTexts[kTopicT][3][k] = TherapyFormNames[k];
    }
}

void ApplyClienteleWording(TItemCatalogue& c, const BuildResult& build, bool general)
{
    const auto cells = GeneralWordingCells();
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const auto [t, i] = build.WordingItems[n];
        std::string* cell = WordingCell(c, cells[n], t, i);
        if (cell == nullptr) continue;
        if (general) cell->assign(cells[n].Text);
        else *cell = build.ForensicWording[n];
    }
    // The documents held on a general client need fewer notes.
    c.ExtraFieldCounts[kTopicFS][6] = general ? 1 : 3;
    // The form of the stay: in custody only the regular regime is a
    // resource, in general care every form above the second.
    c.ResourceAreaSigns[kTopicKH][4][0] = general ? +1 : 0;
}

} // namespace zv::catalogue
