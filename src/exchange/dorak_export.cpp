/*
 * Writes the chosen evaluation data of interviews as DORAK itm files, together with an options
 * file that holds the labels. DorakExtraCriteria turns the ticked boxes into one ordered list of
 * criteria, and DorakValueLines reads that list against a record to make its "Z" lines. A
 * criterion's place in the list is both its Z number and the place of its label, so the two
 * outputs must come from the same list. TDorakStep builds the list once in FirstFile, uses it for
 * each interview in File and reports in Finish; a list over the limit stops the writing
 * altogether.
 */
#include "exchange/dorak_export.h"

#include <cmath>
#include <filesystem>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "exchange/dorak_itm.h"
#include "exchange/dorak_options.h"
#include "exchange/export_dialog.h"
#include "exchange/export_run.h"
#include "exchange/export_tables.h"
#include "platform/ui_services.h"

namespace fs = std::filesystem;

namespace {

using Src = TExportSource;

// What a to d mean depends on the source. For TestScore they are the kind of score, the test, the
// situation and the scale, with 0 where a column is not about one situation or scale.
TExportColumn Criterion(Src source, int a, int b, int c, int d, std::string label)
{
    return MakeExportColumn(source, TExportFormat::Real, a, b, c, d, std::move(label));
}

// The tests with a display code, in their order.
template <class F>
void ForEachTest(F f)
{
    for (int t = 1; t <= 20; ++t)
        if (!TestDisplayCodes[t].empty()) f(t, TestDisplayCodes[t], TestSituationCounts[t]);
}

template <class F>
void ForEachPrognosisScale(F f)
{
    for (int s = 1; s <= 11; ++s)
        if (!PrognosisScaleCodes[s].empty()) f(s, PrognosisScaleCodes[s]);
}

using TColumns = std::vector<TExportColumn>;

// A test with one situation gives its total alone, one with two adds a column for each situation,
// and from three on the two shares follow. With S = 3 that makes 1 + 3 + 2 = 6 columns.
TColumns TestRdqStep()
{
    TColumns out;
    ForEachTest([&](int t, const std::string& c, int S) {
        out.push_back(Criterion(Src::TestScore, 0, t, 0, 0, "RDQ " + c));
        if (S > 1)
            for (int s = 1; s <= S; ++s)
                out.push_back(Criterion(Src::TestScore, 1, t, s, 0, "RDQ " + c + " " + TestSituationLetters[t][s]));
        // The shares are addressed one place past the last situation, at scales 3 and 4.
        if (S > 2) {
            out.push_back(Criterion(Src::TestScore, 0, t, S + 1, 3, "PK-Anteil " + c));
            out.push_back(Criterion(Src::TestScore, 0, t, S + 1, 4, "SIT-Anteil " + c));
        }
    });
    return out;
}

// Unlike the RDQ columns, these are made for a test with a single situation too, and they read
// score kind 0 instead of 1.
TColumns SituationLoadStep()
{
    TColumns out;
    ForEachTest([&](int t, const std::string& c, int S) {
        for (int s = 1; s <= S; ++s)
            out.push_back(Criterion(Src::TestScore, 0, t, s, 0, "SBW " + c + " " + TestSituationLetters[t][s]));
    });
    return out;
}

TColumns DimensionStep()
{
    TColumns out;
    ForEachTest([&](int t, const std::string& c, int) {
        for (int d = 1; d <= TestScaleCounts[t]; ++d)
            out.push_back(Criterion(Src::TestScore, 0, t, 0, d, "DIM " + c + " " + TestScaleCodes[t][d]));
    });
    return out;
}

TColumns StrengthsWeaknessesStep()
{
    TColumns out;
    ForEachTest([&](int t, const std::string& c, int S) {
        if (S > 1)
            for (int s = 1; s <= S; ++s)
                out.push_back(Criterion(Src::TestScore, 2, t, s, 0, "SSW " + c + " " + TestSituationLetters[t][s]));
        for (int d = 1; d <= TestScaleCounts[t]; ++d)
            out.push_back(Criterion(Src::TestScore, 2, t, 0, d, "SSW " + c + " " + TestScaleCodes[t][d]));
    });
    return out;
}

TColumns TopicRdqSBStep()
{
    TColumns out;
    for (int t = 0; t <= 20; ++t)
        if (!TopicCodes[t].empty()) out.push_back(Criterion(Src::TopicRdqSB, 0, t, 0, 0, "RDQ SB " + TopicCodes[t]));
    return out;
}

TColumns TopicRdqFBStep()
{
    TColumns out;
    for (int t = 0; t <= 25; ++t)
        if (t != 13 && t != 19 && t != 20 && t != 22 && !TopicCodes[t].empty())
            out.push_back(Criterion(Src::TopicRdqFB, 0, t, 0, 0, "RDQ FB " + TopicCodes[t]));
    return out;
}

// The item columns of the chosen topics, each topic without its last item.
TColumns ItemStep(const TExportData& data)
{
    // The choice of topics comes from the global ExportTopicChoice, not from `data`, so it must be
    // set before the walk.
    TColumns out;
    for (int t = 0; t <= 30; ++t)
        if (ExportTopicChoice[t] != 0) AppendItemColumns(out, data, t, TopicItemCounts[t] - 1);
    return out;
}

TColumns SynopsisStep()
{
    TColumns out;
    // Column 0 of a row is its heading, which is put before the label; the fields start at 1, and
    // a field without a label gives no column.
    for (int r = 1; r <= 20; ++r)
        for (int f = 1; f <= 30; ++f)
            if (!SynopsisLabels[r][f].empty())
                out.push_back(Criterion(Src::Synopsis, 0, 0, r, f, SynopsisLabels[r][0] + " - " + SynopsisLabels[r][f]));
    return out;
}

TColumns PrognosisStep(Src share, Src cls, const char* view)
{
    TColumns out;
    ForEachPrognosisScale([&](int s, const std::string& p) {
        out.push_back(Criterion(share, 0, s, 0, 0, std::string("Risiko ") + view + " " + p));
        out.push_back(Criterion(cls, 0, s, 0, 0, std::string("Risikoklasse ") + view + " " + p));
    });
    return out;
}

TColumns IndicatorStep(Src source, const char* view)
{
    TColumns out;
    ForEachPrognosisScale([&](int s, const std::string& p) {
        for (int k = 1; k <= PrognosisIndicatorCounts[s]; ++k)
            out.push_back(Criterion(source, 0, s, k, 0, std::string(view) + " " + p + " " + PrognosisIndicatorLabels[s][k]));
    });
    return out;
}

// The steps after the relapse criteria: whether the box is ticked, how its
// criteria are made and the text of its message.
struct TStep {
    bool Ticked;
    // A plain function pointer, so the lambdas in the table must not capture anything. ItemStep
    // has this signature itself and is entered directly.
    TColumns (*Make)(const TExportData&);
    const char* Text;
};

constexpr const char* Overflow = ": Zuviele Zusatzangaben für das DORAK-itm-Format (max. ";

} // namespace

// The relapse criteria come first and count towards the limit; they alone are marked Whole, which
// later drops their decimals. The order of the steps below fixes the Z numbers, so moving a step
// renumbers the criteria after it.
TDorakCriteria DorakExtraCriteria(const TExportData& data, bool relapse)
{
    TDorakCriteria walk;
    if (relapse)
        for (const TExportColumn& c : RelapseColumns()) walk.Criteria.push_back({c, true});
    walk.Count = static_cast<std::int32_t>(walk.Criteria.size());

    const TStep steps[] = {
        {data.TestRdq, [](const TExportData&) { return TestRdqStep(); }, " RDQ-Tests"},
        {data.SituationLoad, [](const TExportData&) { return SituationLoadStep(); }, " SBW-Tests"},
        {data.Dimensions, [](const TExportData&) { return DimensionStep(); }, " DIM-Tests"},
        {data.StrengthsWeaknesses, [](const TExportData&) { return StrengthsWeaknessesStep(); }, " SSW-Tests"},
        {data.AnamnesisRdqSB, [](const TExportData&) { return TopicRdqSBStep(); }, " Anam RDQ SB"},
        {data.AnamnesisRdqFB, [](const TExportData&) { return TopicRdqFBStep(); }, " Anam RDQ FB"},
        {data.ItemValues || data.ItemClasses, ItemStep, " Anam Themen"},
        {data.Synopsis, [](const TExportData&) { return SynopsisStep(); }, " Syn kompakt"},
        {data.PrognosisSB, [](const TExportData&) { return PrognosisStep(Src::ShareSB, Src::ClassSB, "SB"); }, " Risiko SB"},
        {data.PrognosisFB, [](const TExportData&) { return PrognosisStep(Src::ShareFB, Src::ClassFB, "FB"); }, " Risiko FB"},
        {data.IndicatorsSB, [](const TExportData&) { return IndicatorStep(Src::IndicatorSB, "SB"); }, " Risiko-Items SB"},
        {data.IndicatorsFB, [](const TExportData&) { return IndicatorStep(Src::IndicatorFB, "FB"); }, " Risiko-Items FB"},
    };
    for (const TStep& step : steps) {
        // The synopsis step is recognised by its place 7 in the table, so a step inserted before
        // it needs this index changed. It runs even after the limit was hit, but then it only
        // raises Count: no criterion is added and no second message is made.
        const bool synopsis = step.Make == steps[7].Make;
        if (!step.Ticked || (walk.LimitHit && !synopsis)) continue;
        const bool hitBefore = walk.LimitHit;
        for (TExportColumn& c : step.Make(data)) {
            // Counting goes on after the limit, so the message gives the number reached at the end
            // of the step that went over. The criterion that lands exactly on the limit is still
            // taken.
            if (++walk.Count > DorakExtraLimit) walk.LimitHit = true;
            else walk.Criteria.push_back({std::move(c), false});
        }
        if (walk.LimitHit && !hitBefore)
            walk.Messages.push_back(std::to_string(walk.Count) + step.Text + Overflow + std::to_string(DorakExtraLimit) +
                                    ") - bitte legen Sie die Datenauswahl neu fest!");
    }
    return walk;
}

// The result has one entry per criterion. A criterion without a value for this record leaves its
// entry empty instead of closing the gap, so the fifth one is "Z5" in every file.
std::vector<std::string> DorakValueLines(const std::vector<TDorakCriterion>& criteria, const Befragung& record)
{
    std::vector<std::string> lines(criteria.size());
    for (std::size_t k = 0; k < criteria.size(); ++k) {
        const std::optional<double> v = ExportValue(criteria[k].Column, record);
        if (!v) continue;
        std::string& line = lines[k];   // most lines fit into the text's own buffer
        line += 'Z';
        AppendFormattedNumber(line, 0, static_cast<double>(k + 1));
        line += ' ';
        AppendFormattedNumber(line, criteria[k].Whole ? 0 : 3, *v);
    }
    return lines;
}

// The last three characters are taken as the extension and replaced, so "abc.xyz" becomes
// "abc.itm"; a shorter name leaves just "itm". The completion of the test adds a letter: 5 percent
// gives "abc.itmx", 45 percent "abc.itmy", and 100 percent none.
std::string DorakItmFileName(const Befragung& r, std::int32_t test)
{
    std::string name = r.FileName.size() >= 3 ? r.FileName.substr(0, r.FileName.size() - 3) : std::string();
    name += "itm";
    const std::int32_t percent = TestCompletionPercent(test, r);
    if (percent < 10) name += "x";
    else if (percent < 100) name += "y";
    return name;
}

namespace {

class TDorakStep final : public TExportFormatStep {
public:
    void FirstFile(const TExportRunState& run) override
    {
        // The labels are the catalogue's, not those the scoring of the last
        // interview read put in place of some synopsis labels.
        InitCatalogue();
        test = ChosenReferenceTest();
        walk = DorakExtraCriteria(run.Data, ExportRelapseFlag);
        for (const std::string& message : walk.Messages) zv::ShowMessage(message);
        folder = DorakFolder(test);
        // The folder as this system writes it: below the case folder.
        fs::path caseFolder = CurrentFolder;
        // A path that ends in a separator has an empty last part; its parent is the same folder
        // without the separator, which gives the name for the message.
        if (caseFolder.filename().empty()) caseFolder = caseFolder.parent_path();
        folderText = caseFolder.filename().string() + "/Dorak_" + TestFileCodes[test] + "/";
        // Leaves before any folder or file is made; File and Finish test the same flag.
        if (walk.LimitHit) return;
        started = true;
        // A folder that cannot be made is told once, not once per file.
        folderReady = EnsureExportFolder(folder / "optio.dll");
        if (!folderReady) {
            failed = true;
            return;
        }
        // Taken in list order, so that the label at place k belongs to the line "Zk".
        std::vector<std::string> labels;
        for (const TDorakCriterion& c : walk.Criteria) labels.push_back(c.Column.RowName);
        if (!WriteDorakOptionsFile(folder, test, labels)) failed = true;
    }

    void File(const TExportRunState& run) override
    {
        if (walk.LimitHit || !folderReady || run.OutOfRange) return;
        Befragung& r = Interviews[run.Index];
        // Set in the slot's record itself, before the values and the file name are read from it.
        r.InterviewNumberText = OpenInterviewNumberText;
        const std::vector<std::string> lines = DorakValueLines(walk.Criteria, r);
        if (!WriteDorakItm(folder, DorakItmFileName(r, test), test, lines)) failed = true;
        lostNames.Note(r);
    }

    bool LimitHit() const override { return walk.LimitHit; }

    void Finish(const TExportRunState&) override
    {
        // `failed` is never reset, so one file that could not be written is enough to hold back
        // the success message, although the later files are still tried.
        if (started && !failed && !walk.LimitHit)
            zv::ShowMessage("Ausgewählte Daten als itm und optio.dll in " + folderText + " gespeichert!" +
                            lostNames.Notice());
    }

private:
    std::int32_t test = 0;
    TDorakCriteria walk;
    std::filesystem::path folder;
    std::string folderText;
    bool started = false;
    bool folderReady = false;
    bool failed = false;
    TLostNames lostNames;
};

} // namespace

std::unique_ptr<TExportFormatStep> MakeDorakStep() { return std::make_unique<TDorakStep>(); }
