/*
 * Turns one interview record into the rows of the synopsis grid. Each builder calls StartView
 * first, which sets the shared view name and starts the grid with its header, then appends rows
 * while it reads the record beside the catalogue tables, and last writes the shared completeness
 * percent. The item views run through a table of topics and ask SideShown about each item and
 * supplement, so that a side with nothing to show takes no row. The percent comes from counts made
 * on the way, except in the compact view, which takes it ready from the record.
 */
#include "documentation/synopsis_views.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "documentation/synopsis_window.h"
#include "evaluation/evaluation_explanations.h"

namespace {

bool IsUtf8Start(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

bool IsSingleChoice(std::int32_t type) { return type == ItemTypeSingleChoice || type == ItemTypeChoiceNumber; }

void Append(std::string& out, const std::string& part, const char* separator)
{
    if (part.empty()) return;
    if (!out.empty()) out += separator;
    out += part;
}

// Starts a view: its name, the header row and nothing else.
void StartView(TGridModel& grid, const char* name, std::initializer_list<const char*> header)
{
    SynopsisViewName = name;
    StartSynopsisGrid(grid, static_cast<int>(header.size()));
    int col = 0;
    for (const char* title : header) grid.SetCell(col++, 0, title);
}

const char* ClassMark(std::int32_t itemClass)
{
    if (itemClass == 1) return "R";
    if (itemClass == -1) return "D";
    return "";
}

// One side (the client's or the therapist's) of an item as the item views
// read it.
struct TSide {
    // The members are references, so a side must not outlive the record it reads. Supplements
    // starts at index 1 while Values and Classes keep the item itself at 0; step 0 must therefore
    // never index Supplements.
    const std::string& Answer;
    const Bounded<std::string, 1, 8>& Supplements;
    const Bounded<double, 0, 8>& Values;
    const Bounded<std::int32_t, 0, 8>& Classes;
};

// Whether the side shows step s (0 the item, 1..8 its supplements).
bool SideShown(std::int32_t t, std::int32_t i, int s, const TSide& side)
{
    const std::int32_t type = ItemTypes[t][i];
    if (s == 0) {
        if (side.Answer.empty()) return false;
        if (type == ItemTypeOpen && side.Values[0] == 0) return false;
        // An answer that names no option (an empty option, or no digit at
        // all) shows nothing.
        if (IsSingleChoice(type) && ChosenOptionText(t, i, side.Answer).empty()) return false;
        return true;
    }
    // Supplements depend on the item's answer: with the answer "0" a filled "Hund" stays hidden,
    // with "3" it gets its row.
    if (side.Answer.empty() || side.Answer == "0") return false;
    if (side.Supplements[s].empty()) return false;
    // A supplement of an open item gets its own row only once its value is there; while value 1 is
    // missing, SynopsisAnswerText joins the supplements into the item's row.
    return !(type == ItemTypeOpen && IsMissing(side.Values[s]));
}

struct TItemViewSpec {
    TSynopsisItemView View;
    std::vector<int> Topics;
    const char* Name;
    bool BothSides;
};

const TItemViewSpec& SpecOf(TSynopsisItemView view)
{
    static const std::vector<TItemViewSpec> specs = {
        {TSynopsisItemView::Anamnesis, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, "Anamnese", true},
        {TSynopsisItemView::Course, {20, 21}, "Verlauf", false},
        {TSynopsisItemView::Msi, {22}, "MSI", false},
        {TSynopsisItemView::Transition, {23}, "Uebergangscheck", false},
        {TSynopsisItemView::Ending, {24}, "Beendigung", false},
        {TSynopsisItemView::CaseData, {29}, "Angaben zum Fall", false},
    };
    for (const TItemViewSpec& spec : specs)
        if (spec.View == view) return spec;
    return specs.front();
}

// Columns 0 and 1 of the row of step s of item (t, i).
void ItemRowStart(TGridModel& grid, int row, std::int32_t t, std::int32_t i, int s)
{
    // The topic name belongs to item 1 alone; if item 1 has no row, the rows of later items stand
    // without it.
    if (s == 0) {
        if (i == 1) grid.SetCell(0, row, TopicNames[t]);
        grid.SetCell(1, row, ItemLabelWithoutKey(ItemLabels[t][i]));
        return;
    }
    const std::string& label = ExtraFieldLabels[t][i][s];
    grid.SetCell(1, row, " > " + (label.empty() ? FollowUpQuestions[t][i] : label));
}

// The options 0..3 an answer of a Good-Lives-Model item holds, " - "
// between them, and " wichtig" after them unless the highest is among them.
std::string GoodLivesRating(std::int32_t t, std::int32_t i, const std::string& answer)
{
    // The word "wichtig" is part of the text of option 3 but not of the others: "01" gives
    // "überhaupt nicht - etwas" and then " wichtig", "3" gives "äußerst wichtig" as it is.
    std::string text;
    for (int k = 0; k <= 3; ++k)
        if (AnswerHasOption(answer, static_cast<char>('0' + k))) Append(text, OptionTexts[t][i][k], " - ");
    if (!AnswerHasOption(answer, '3')) text += " wichtig";
    return text;
}

// The rated life area of a Good-Lives-Model item: the label after its key
// and "Bedeutung von", less the closing quotation mark.
std::string GoodLivesArea(const std::string& label)
{
    // After a three-character key such as H20 the area begins at character 20, after a
    // four-character key such as KA20 at 21. The size test keeps the read of label[3] inside short
    // labels.
    const bool shortKey = label.size() >= 4 && label[3] == ' ';
    return WithoutLastCharacters(CharactersFrom(label, shortKey ? 20 : 21), 1);
}

} // namespace

std::string CharactersFrom(const std::string& text, std::size_t from)
{
    std::size_t index = 0;
    for (std::size_t b = 0; b < text.size(); ++b) {
        // Only first bytes are counted, so the cut does not fall inside a character: in "äöü-x"
        // character 4 is found at byte offset 6. A position of 0 matches nothing and gives an
        // empty text.
        if (!IsUtf8Start(text[b])) continue;
        if (++index == from) return text.substr(b);
    }
    return {};
}

std::string WithoutLastCharacters(const std::string& text, std::size_t count)
{
    std::size_t end = text.size();
    for (std::size_t removed = 0; removed < count; ++removed) {
        if (end == 0) return {};
        // Steps back over continuation bytes to the first byte of the last character: "Mü" loses
        // two bytes and leaves "M".
        do {
            --end;
        } while (end > 0 && !IsUtf8Start(text[end]));
    }
    return text.substr(0, end);
}

std::string WithZeroBeforePoint(const std::string& text)
{
    // A number between -1 and 1 is written with its zero: "0.33", "-0,5";
    // a point after a digit (a date, "1.5") or before no digit stays as it is.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string shown;
    shown.reserve(text.size() + 2);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const bool point = c == '.' || c == ',';
        // The zero is added at the start of the text or after a space, minus, opening bracket or
        // colon, and only with a digit following. "-.25" becomes "-0.25"; "10.06.2020" keeps its
        // points since a digit stands before each. Text already treated passes through unchanged.
        if (point && k + 1 < text.size() && digit(text[k + 1]) &&
            (k == 0 || text[k - 1] == ' ' || text[k - 1] == '-' || text[k - 1] == '(' || text[k - 1] == ':'))
            shown += '0';
        shown += c;
    }
    return shown;
}

std::int32_t SynopsisPercent(long part, long whole)
{
    if (whole == 0) return 0;
    // In the default rounding mode a half goes to the even neighbour: 1 of 8 is 12.5 and gives 12,
    // 3 of 8 is 37.5 and gives 38. The result is not capped at 100.
    return static_cast<std::int32_t>(std::nearbyint(100.0 * static_cast<double>(part) / static_cast<double>(whole)));
}

std::string JoinedSupplements(const Bounded<std::string, 1, 8>& supplements)
{
    std::string text;
    for (int k = 1; k <= 8; ++k) Append(text, supplements[k], ", ");
    return text;
}

std::string SynopsisAnswerText(std::int32_t t, std::int32_t i, const std::string& answer,
                               const Bounded<std::string, 1, 8>& supplements, double firstComponent)
{
    const std::int32_t type = ItemTypes[t][i];
    if (IsSingleChoice(type)) return ChosenOptionText(t, i, answer);
    if (type == ItemTypeMultipleChoice) {
        std::string text;
        for (int k = 0; k <= 9; ++k)
            if (AnswerHasOption(answer, static_cast<char>('0' + k))) Append(text, OptionTexts[t][i][k], ", ");
        return text;
    }
    if (type == ItemTypeNumber) return WithZeroBeforePoint(answer);
    // Once value 1 is there, SideShown lets supplement 1 have a row of its own, so joining it here
    // too would show it twice; the item's row then has an empty text.
    if (type == ItemTypeOpen && IsMissing(firstComponent)) return JoinedSupplements(supplements);
    return {};
}

void FillCompactView(const Befragung& r, TGridModel& grid)
{
    StartView(grid, "kompakt", {"Thema", "Facette", "aktueller Stand", "Quelle", "Trend"});
    // Read from the global index, not from the record, so the record passed in has to be the open
    // interview for the trend column to fit it.
    const bool laterInterview = CurrentInterviewIndex > 0;
    for (int t = 1; t <= 20; ++t)
        for (int k = 1; k <= 30; ++k) {
            if (SynopsisLabels[t][k].empty()) continue;
            const int row = AddSynopsisRow(grid);
            if (k == 1) grid.SetCell(0, row, SynopsisLabels[t][0]);
            grid.SetCell(1, row, SynopsisLabels[t][k]);
            grid.SetCell(2, row, WithZeroBeforePoint(r.SynopsisTexts[t][k]));
            if (r.SynopsisFlags[2][t][k]) grid.SetCell(3, row, "*");
            if (laterInterview) grid.SetCell(4, row, TrendSymbol(r.SynopsisDiffCodes[t][k]));
        }
    SynopsisCompletenessPercent = r.SynopsisCodes[0][0];
}

void FillItemView(TSynopsisItemView view, const Befragung& r, TGridModel& grid)
{
    const TItemViewSpec& spec = SpecOf(view);
    if (view == TSynopsisItemView::Anamnesis)
        StartView(grid, spec.Name, {"Thema", "Frage", "Selbstbild", "R/D", "Fremdbild", "R/D"});
    else if (view == TSynopsisItemView::Msi)
        StartView(grid, spec.Name, {"Thema", "Skale", "Wert", "R/D"});
    else
        StartView(grid, spec.Name, {"Thema", "Frage", "Einschätzung", "R/D"});

    long items = 0, answered = 0;
    for (int t : spec.Topics) {
        for (int i = 1; i <= TopicItemCounts[t] && i <= 60; ++i) {
            ++items;
            const TSide client{r.Answers[t][i], r.ExtraFields[t][i], r.ItemValuesSB[t][i], r.ItemClassesSB[t][i]};
            const TSide therapist{r.FactValues[t][i], r.FactExtraFields[t][i], r.ItemValuesFB[t][i],
                                  r.ItemClassesFacts[t][i]};
            for (int s = 0; s <= 8; ++s) {
                const bool clientShown = SideShown(t, i, s, client);
                // An item counts once, whichever side answered: here for the client, below for the
                // therapist only when the client shows nothing.
                if (clientShown && s == 0) ++answered;
                int row = -1;
                if (clientShown) {
                    row = AddSynopsisRow(grid);
                    ItemRowStart(grid, row, t, i, s);
                    grid.SetCell(2, row, s == 0 ? SynopsisAnswerText(t, i, client.Answer, client.Supplements,
                                                                     client.Values[1])
                                                : client.Supplements[s]);
                    grid.SetCell(3, row, ClassMark(client.Classes[s]));
                }
                const bool therapistShown = SideShown(t, i, s, therapist);
                // This count has to come before the skip below: in the one-sided views a
                // therapist's answer raises the percent although no row shows it.
                if (therapistShown && s == 0 && !clientShown) ++answered;
                if (!spec.BothSides || !therapistShown) continue;
                if (row < 0) {
                    row = AddSynopsisRow(grid);
                    ItemRowStart(grid, row, t, i, s);
                }
                std::string text = s == 0 ? SynopsisAnswerText(t, i, therapist.Answer, therapist.Supplements,
                                                                therapist.Values[1])
                                          : therapist.Supplements[s];
                // Compares the texts as shown, so it must come after the client's cell is written.
                // The therapist's class mark is written even beside "=".
                if (text == grid.Cell(2, row)) text = "=";
                grid.SetCell(4, row, std::move(text));
                grid.SetCell(5, row, ClassMark(therapist.Classes[s]));
            }
            if (!r.ItemHints[t][i].empty()) grid.SetCell(1, AddSynopsisRow(grid), ">>> " + r.ItemHints[t][i]);
        }
    }
    if (items > 0) SynopsisCompletenessPercent = SynopsisPercent(answered, items);
}

void FillLifeCourseView(const Befragung& r, TGridModel& grid)
{
    constexpr int TopicLifeCourse = 26;
    StartView(grid, "Lebenslauf", {"Lebensphase", "Beschreibung"});
    long items = 0, filled = 0;
    for (int i = 1; i <= TopicItemCounts[TopicLifeCourse] && i <= 60; ++i) {
        ++items;
        const auto& supplements = r.ExtraFields[TopicLifeCourse][i];
        // Supplements are counted, not items, so the percent can pass 100: 40 filled ones over 36
        // items give 111.
        for (int k = 1; k <= 8; ++k)
            if (!supplements[k].empty()) ++filled;
        const int row = AddSynopsisRow(grid);
        grid.SetCell(0, row, ItemLabelWithoutKey(ItemLabels[TopicLifeCourse][i]));
        grid.SetCell(1, row, JoinedSupplements(supplements));
    }
    if (items > 0) SynopsisCompletenessPercent = SynopsisPercent(filled, items);
}

void FillGoodLivesView(const Befragung& r, TGridModel& grid)
{
    StartView(grid, "GLM", {"Thema", "Selbstbild", "Fremdbild", "Diff", "Anmerkungen"});
    long items = 0, ratings = 0;
    int rows = 0;
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= TopicItemCounts[t] && i <= 60; ++i) {
            if (!GlmItem[t][i]) continue;
            ++items;
            const double self = r.ItemValuesSB[t][i][0];
            const double other = r.ItemValuesFB[t][i][0];
            // An item rated by neither side has no row but was already counted, so it lowers the
            // percent.
            if (IsMissing(self) && IsMissing(other)) continue;
            const int row = AddSynopsisRow(grid);
            ++rows;
            grid.SetCell(0, row, GoodLivesArea(ItemLabels[t][i]));
            if (!IsMissing(self)) {
                grid.SetCell(1, row, GoodLivesRating(t, i, r.Answers[t][i]));
                ++ratings;
            } else {
                grid.SetCell(1, row, "k.A.");
            }
            if (!IsMissing(other)) {
                grid.SetCell(2, row, GoodLivesRating(t, i, r.FactValues[t][i]));
                ++ratings;
            } else {
                grid.SetCell(2, row, "k.A.");
            }
            // Compared only when both values exist: "!" means the client's is higher, "?" the
            // therapist's, and equal ones leave the cell blank.
            if (!IsMissing(self) && !IsMissing(other)) grid.SetCell(3, row, self > other ? "!" : self < other ? "?" : "");
            const auto& own = r.ExtraFields[t][i];
            const auto& checked = r.FactExtraFields[t][i];
            std::string notes = JoinedSupplements(own);
            bool differs = false;
            // A therapist's supplement matters only when filled and different from the client's in
            // the same slot. One such slot is enough to append all of the therapist's filled
            // supplements, equal ones included.
            for (int k = 1; k <= 8; ++k)
                if (!checked[k].empty() && checked[k] != own[k]) differs = true;
            if (differs) notes += (notes.empty() ? "" : "; ") + std::string("Therapeut: ") + JoinedSupplements(checked);
            grid.SetCell(4, row, std::move(notes));
        }
    // Both sides can rate an item, hence twice the items as the whole: one item rated by both
    // among 10 gives 2 of 20, 10 percent.
    if (items > 0) SynopsisCompletenessPercent = SynopsisPercent(ratings, 2 * items);
    if (rows < 2) return;
    constexpr int TopicGoodLives = 14;
    AddSynopsisRow(grid);
    for (int v = 1; v <= 7; ++v) {
        const int row = AddSynopsisRow(grid);
        // One row holds both sides: texts 1..7 go to the client's column and 8..14 to the
        // therapist's, so v = 1 pairs texts 1 and 8.
        grid.SetCell(0, row, WithoutLastCharacters(SynopsisLabels[TopicGoodLives][v], 5));
        grid.SetCell(1, row, WithZeroBeforePoint(r.SynopsisTexts[TopicGoodLives][v]));
        grid.SetCell(2, row, WithZeroBeforePoint(r.SynopsisTexts[TopicGoodLives][v + 7]));
    }
}
