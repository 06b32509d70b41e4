// The effect run and the means run against a plain recomputation over a
// generated folder with control clients, in both editions: the groups and
// time points as the group tables of the two runs define them, and per
// group, time point and variable the count, the mean and the sample
// deviation in two passes of plain doubles (a value of 56789 read from a
// case is missing; nothing else is).  The folder holds a client without its
// first interview and a cell whose running sum of the income comes to
// exactly 56789 on the way.  The evaluation's criterion 7 is counted
// plainly by its table, per statistics group and time point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casegen/case_generator.h"
#include "groupstats/stat_record.h"
#include "groupstats/t_values.h"
#include "research/effect_run.h"
#include "research/evaluation_run.h"
#include "research/means_run.h"
#include "research/research_test_fixture.h"
#include "research/run_walk.h"
#include "research/stat_variables.h"

namespace reference_figures_test {

namespace fs = std::filesystem;

constexpr int TopicG = 6, TopicVF = 21, TopicT = 24;
constexpr int Clients = 60;

// The variables compared: the income item with its derived values, the
// topic RDQs and their differences, the prognosis shares, the synopsis
// values, the whole-test results and RDQs.
std::vector<TStatVariable> Variables()
{
    using R = TStatRecord;
    std::vector<TStatVariable> v;
    for (int j = 0; j <= 8; ++j) v.push_back(ItemVariable(&R::Anam_Items, TopicG, 2, j));
    for (int t = 0; t <= 25; ++t)
        for (auto field : {&R::Anam_RDQ, &R::Anam_RDQ_korr, &R::Anam_Diff_RDQ}) v.push_back(TopicVariable(field, t));
    for (int k = 1; k <= 11; ++k)
        for (auto field : {&R::prognose_vergleich_s, &R::prognose_vergleich_f}) v.push_back(ScaleVariable(field, k));
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 30; ++c) v.push_back(SynopsisVariable(&R::Syn_Var, r, c));
    for (int t = 1; t <= 20; ++t)
        for (auto field : {&R::Test_Res, &R::Test_RDQ}) v.push_back(TestVariable(field, t, 0, 0));
    return v;
}
constexpr std::size_t IncomeIndex = 0;

// The first interview's slot, empty when the folder does not hold it.
struct TFirstSlot {
    std::string Delict, Sex;
    int Age = 0;
};
TFirstSlot FirstSlot()
{
    const Befragung& s = Interviews[0];
    if (!s.Loaded) return {};
    return {s.Delict, s.ClientSex, static_cast<int>(s.AgeYears)};
}

bool Has(const std::string& answer, const char* digit) { return AnswerHasOption(answer, digit); }

// The statistics groups of the effect run, by its group table.
std::uint32_t EffectGroups(const Befragung& r)
{
    const TFirstSlot first = FirstSlot();
    std::uint32_t groups = 0;
    const auto in = [&groups](int g, bool member) {
        if (member) groups |= 1u << g;
    };
    in(1, first.Delict != "n");
    if (IsTreatmentCase(r)) {
        in(2, true);
        in(3, first.Sex == "m");
        in(4, first.Sex == "w");
        in(5, first.Age >= 22);
        in(6, first.Age < 22);
        in(7, r.Delict == "g");
        in(8, r.Delict == "s");
        in(9, r.Delict == "o");
        const struct {
            int Group;
            const char *Letter, *Digit;
        } forms[] = {{10, "e", "1"}, {11, "g", "2"}, {12, "a", "3"}, {13, "f", "4"}, {14, "t", "5"}};
        for (const auto& f : forms)
            in(f.Group, r.TherapyForm == f.Letter || r.Answers[TopicVF][2] == f.Digit ||
                            Has(r.Answers[TopicT][3], f.Digit) ||
                            (r.InterviewNumber >= 1 && Has(Interviews[r.InterviewNumber - 1].Answers[TopicT][3], f.Digit)));
    } else {
        in(15, true);
        in(16, r.ClientSex == "m");
        in(17, r.ClientSex == "w");
        in(18, first.Age >= 22);
        in(19, first.Age < 22);
        in(20, r.Delict == "g");
        in(21, r.Delict == "s");
        in(22, r.Delict == "o");
    }
    return groups;
}

// The statistics groups of the evaluation, by its group table: sex and
// offence group of the interview itself, the age of the first interview.
std::uint32_t EvaluationGroups(const Befragung& r)
{
    const TFirstSlot first = FirstSlot();
    std::uint32_t groups = 1u << 1;
    const auto in = [&groups](int g, bool member) {
        if (member) groups |= 1u << g;
    };
    const bool treatment = IsTreatmentCase(r);
    const int side = treatment ? 0 : 13;
    in(2 + side, true);
    in(3 + side, r.ClientSex == "m");
    in(4 + side, r.ClientSex == "w");
    in(5 + side, first.Age >= 22);
    in(6 + side, first.Age < 22);
    in(7 + side, r.Delict == "g");
    in(8 + side, r.Delict == "s");
    in(9 + side, r.Delict == "o");
    // The therapy-form groups are the effect run's.
    if (treatment) groups |= EffectGroups(r) & (0x1Fu << 10);
    return groups;
}

// Criterion 7 ("Erwerbsarbeit") of an interview: whether it is judged and
// whether it is met.  Every interview but a follow-up: B09 FB known, B09 FB
// = 3; otherwise B09 >= 3.  A follow-up: N05 = 3.
struct TWork {
    bool Judged = false, Met = false;
};
TWork WorkOf(const Befragung& r)
{
    constexpr int TopicB = 3, TopicN = 25;
    const auto known = [](double v) { return v != MissingValueD; };
    if (r.TherapyForm == "n") {
        const double n05 = r.ItemValuesSB[TopicN][5][0];
        return {known(n05), n05 == 3};
    }
    const double sb = r.ItemValuesSB[TopicB][9][0], fb = r.ItemValuesFB[TopicB][9][0];
    return {known(sb) || known(fb), known(fb) ? fb == 3 : known(sb) && sb >= 3};
}

// The comparison groups of the means run.  A client without its first
// interview in the folder has an empty slot 0: no offence letter, so an
// offender's interview (group 4, and 8 or 9 by the relapse criteria), of
// neither sex.
std::uint32_t MeansGroups(const Befragung& r)
{
    const TFirstSlot first = FirstSlot();
    const std::string& letter = first.Delict;
    const std::string& sex = first.Sex;
    std::uint32_t groups = 0;
    const auto in = [&groups](int g, bool member) {
        if (member) groups |= 1u << g;
    };
    in(1, letter == "n");
    in(2, letter == "n" && sex == "m");
    in(3, letter == "n" && sex == "w");
    in(4, letter != "n");
    in(5, letter == "g");
    in(6, letter == "s");
    in(7, IsDetentionCase(r));
    const std::int32_t relapse = CaseRelapseStatus();
    in(8, letter != "n" && relapse == 0);
    in(9, letter != "n" && relapse == 1);
    return groups;
}

struct TRead {
    std::string Name;
    int Slot = 0;
    int Ez = 0, ReferencePoint = 0;
    std::uint32_t Effect = 0, Means = 0, Evaluation = 0;
    TWork Work;
    bool Temporary = false;   // B09 or N05 "2" with its duration in component 2
    std::vector<double> Values;
};

// Every interview of the folder as the runs read it: in name order, each
// client loaded afresh, the interview compared with its first interview.
std::vector<TRead> ReadFolder(const std::vector<TStatVariable>& variables)
{
    std::vector<TRead> reads;
    const auto record = std::make_unique<TStatRecord>();
    ClientFilePrefix.clear();
    ReloadClientFlag = true;
    const std::int32_t files = CountInterviewFiles();
    WalkCaseFiles(files, {TRunBar::MEA, false, false}, [&](const TWalkFile& file) {
        const std::int32_t k = TakeInterviewSlot();
        if (k < 0) return;
        TRead read;
        read.Name = file.Name;
        read.Slot = k;
        read.ReferencePoint = ReferenceTimePointOf(file.Name);
        if (file.Reloaded || k == 0) CollectRelapseCriteria(ClientFilePrefix, file.Name);
        Befragung& r = Interviews[k];
        if (!ReadInterviewFile(file.Name, file.Text, r)) return;
        CompareWithFirstInterviewInWalk(r);
        StatRecordFromInterview(r, *record);
        read.Ez = EvaluationTimePointOf(r);
        read.Effect = EffectGroups(r);
        read.Means = MeansGroups(r);
        read.Evaluation = EvaluationGroups(r);
        read.Work = WorkOf(r);
        const int topic = r.TherapyForm == "n" ? 25 : 3, item = r.TherapyForm == "n" ? 5 : 9;
        read.Temporary = r.ItemValuesSB[topic][item][0] == 2 && r.ItemValuesSB[topic][item][2] != MissingValueD;
        for (const TStatVariable& v : variables) read.Values.push_back(ValueOf(*record, v));
        reads.push_back(std::move(read));
    });
    ClearAllCaseData();
    return reads;
}

// Count, mean and deviation of every variable in one cell, in two passes.
struct TPlainCell {
    std::vector<double> N, Sum, Squares;
};

class TPlainTables {
public:
    TPlainTables(int groups, int timePoints, std::size_t variables)
        : points(timePoints), cells(static_cast<std::size_t>((groups + 1) * (timePoints + 1)))
    {
        for (TPlainCell& c : cells) c.N = c.Sum = c.Squares = std::vector<double>(variables, 0.0);
    }
    TPlainCell& At(int g, int p) { return cells[static_cast<std::size_t>(g * (points + 1) + p)]; }

    // cellOf(read) gives the cells of an interview as (group, point) pairs.
    template <class Cells>
    void Compute(const std::vector<TRead>& reads, Cells&& cellsOf)
    {
        for (const TRead& read : reads)
            cellsOf(read, [&](int g, int p) {
                TPlainCell& c = At(g, p);
                for (std::size_t v = 0; v < read.Values.size(); ++v) {
                    if (read.Values[v] == MissingValueD) continue;
                    c.N[v] += 1.0;
                    c.Sum[v] += read.Values[v];
                }
            });
        for (const TRead& read : reads)
            cellsOf(read, [&](int g, int p) {
                TPlainCell& c = At(g, p);
                for (std::size_t v = 0; v < read.Values.size(); ++v) {
                    if (read.Values[v] == MissingValueD) continue;
                    const double d = read.Values[v] - c.Sum[v] / c.N[v];
                    c.Squares[v] += d * d;
                }
            });
    }

private:
    int points;
    std::vector<TPlainCell> cells;
};

// The run's cell against the plain one, variable by variable: the same
// count; with values the same mean, with two or more the same deviation,
// with one none; an empty cell has no mean and the deviation 0.
void ExpectCell(TPlainCell& plain, int g, int p, const std::vector<TStatVariable>& variables, const char* run,
                int& compared)
{
    for (std::size_t v = 0; v < variables.size(); ++v) {
        const double n = plain.N[v];
        const double count = ValueOf(StatCounts[g][p], variables[v]);
        const double mean = ValueOf(StatMeans[g][p], variables[v]);
        const double deviation = ValueOf(StatDeviations[g][p], variables[v]);
        ASSERT_EQ(count, n) << run << " group " << g << " point " << p << " variable " << v;
        if (n == 0) {
            EXPECT_EQ(mean, MissingValueD) << run << " group " << g << " point " << p << " variable " << v;
            EXPECT_EQ(deviation, 0.0) << run << " group " << g << " point " << p << " variable " << v;
            continue;
        }
        ++compared;
        const double plainMean = plain.Sum[v] / n;
        EXPECT_NEAR(mean, plainMean, 1e-9 * std::max(1.0, std::fabs(plainMean)))
            << run << " group " << g << " point " << p << " variable " << v;
        if (n == 1) {
            EXPECT_EQ(deviation, MissingValueD) << run << " group " << g << " point " << p << " variable " << v;
            continue;
        }
        const double plainDeviation = std::sqrt(plain.Squares[v] / (n - 1));
        EXPECT_NEAR(deviation, plainDeviation, 1e-9 * std::max(1.0, plainDeviation))
            << run << " group " << g << " point " << p << " variable " << v;
    }
}

class ReferenceFiguresTest : public researchtest::ResearchTest,
                             public ::testing::WithParamInterface<bool> {
protected:
    // The generated folder: three interviews per client, every third a
    // control client; the first interviews of clients 2 (therapy) and 3
    // (control) removed.
    void Generate(bool forensic)
    {
        Edition(forensic);
        casegen::Options options;
        options.Seed = 87;
        options.Interviews = 3;
        options.ProtocolEntries = 0;
        options.PlanRows = 0;
        options.ControlShare = casegen::ToolControlShare;
        options.Criminality = forensic;
        casegen::WriteClients(Clients, options);
        int removed = 0;
        for (const fs::path& file : FindCaseFiles("*.ani")) {
            const std::string name = file.filename().string();
            if ((name.rfind("0002", 0) == 0 || name.rfind("0003", 0) == 0) && name[5] == '0') {
                fs::remove(fs::path(CurrentFolder) / name);
                ++removed;
            }
        }
        ASSERT_EQ(removed, 2);
        InitCatalogue();
        ui.Clear();
    }

    // The cell of "TG all" with the most incomes: its first income of a
    // first interview after two others becomes the one that brings the
    // running sum to exactly 56789 (the generated incomes are small).  The
    // time point of that cell.
    int MakeASumOf56789(const std::vector<TRead>& reads)
    {
        std::vector<int> values(9, 0);
        for (const TRead& read : reads)
            if ((read.Effect & (1u << 2)) != 0 && read.Values[IncomeIndex] != MissingValueD)
                ++values[static_cast<std::size_t>(read.Ez)];
        const int ez = static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
        EXPECT_GE(values[static_cast<std::size_t>(ez)], 5);
        double sum = 0;
        int seen = 0;
        for (const TRead& read : reads) {
            if ((read.Effect & (1u << 2)) == 0 || read.Ez != ez || read.Values[IncomeIndex] == MissingValueD) continue;
            if (++seen < 3 || read.Slot != 0) {
                sum += read.Values[IncomeIndex];
                continue;
            }
            ClearAllCaseData();
            ClientFilePrefix.clear();
            Befragung& r = Interviews[read.Slot];
            EXPECT_TRUE(ReadInterviewFile(read.Name, r));
            r.Answers[TopicG][2] = std::to_string(static_cast<long long>(56789 - sum));
            EXPECT_TRUE(WriteInterviewFile(r));
            ClearAllCaseData();
            return ez;
        }
        ADD_FAILURE() << "no cell with three incomes";
        return -1;
    }
};

TEST_P(ReferenceFiguresTest, TheRunsGiveThePlainCountsMeansAndDeviations)
{
    const bool forensic = GetParam();
    Generate(forensic);
    const std::vector<TStatVariable> variables = Variables();
    const int ez = MakeASumOf56789(ReadFolder(variables));
    ASSERT_GE(ez, 0);
    ui.Clear();
    const std::vector<TRead> reads = ReadFolder(variables);
    ui.Clear();

    // The sum of that cell comes to 56789 on the way.
    double sum = 0;
    bool hit = false;
    for (const TRead& read : reads)
        if ((read.Effect & (1u << 2)) != 0 && read.Ez == ez && read.Values[IncomeIndex] != MissingValueD) {
            sum += read.Values[IncomeIndex];
            hit = hit || sum == 56789;
        }
    EXPECT_TRUE(hit);

    // The effect run: every named group, EZ 0 to 8.
    TPlainTables effect(StatisticsGroupCount, 8, variables.size());
    effect.Compute(reads, [](const TRead& read, auto&& cell) {
        for (int g = 1; g <= StatisticsGroupCount; ++g)
            if ((read.Effect & (1u << g)) != 0) cell(g, read.Ez);
    });
    FolderCaseFileCount = CountInterviewFiles();
    ReloadClientFlag = true;
    ASSERT_TRUE(RunEffectStatistics(FolderCaseFileCount));
    ui.Clear();
    int compared = 0;
    for (int g = 1; g <= StatisticsGroupCount; ++g) {
        if (StatisticsGroupNames[g].empty()) continue;
        for (int p = 0; p <= 8; ++p) ExpectCell(effect.At(g, p), g, p, variables, "effect", compared);
    }
    // The "all" column holds the offenders only, and the therapy-form
    // groups hold values.
    EXPECT_GT(effect.At(1, 0).N[IncomeIndex], 0);
    EXPECT_LT(effect.At(1, 0).N[IncomeIndex], effect.At(2, 0).N[IncomeIndex] + effect.At(15, 0).N[IncomeIndex]);
    EXPECT_GT(effect.At(10, 0).N[IncomeIndex] + effect.At(11, 3).N[IncomeIndex], 0);

    // The means run: every named comparison group, reference time points 1
    // to 7.
    TPlainTables means(9, 7, variables.size());
    means.Compute(reads, [](const TRead& read, auto&& cell) {
        if (read.ReferencePoint == 0) return;
        for (int g = 1; g <= 9; ++g)
            if ((read.Means & (1u << g)) != 0) cell(g, read.ReferencePoint);
    });
    ReloadClientFlag = true;
    RunNormStatistics(FolderCaseFileCount);
    ui.Clear();
    for (int g = 1; g <= 9; ++g) {
        if (ComparisonGroupNames[g].empty()) continue;
        for (int p = 1; p <= 7; ++p) ExpectCell(means.At(g, p), g, p, variables, "means", compared);
    }
    EXPECT_GT(compared, 1000);
    // The interviews of the clients without their first interview are
    // offenders' of neither sex in the means run.
    int withoutFirst = 0;
    for (const TRead& read : reads) {
        if (read.Name.rfind("0002", 0) != 0 && read.Name.rfind("0003", 0) != 0) continue;
        ++withoutFirst;
        EXPECT_EQ(read.Means & 0x7Eu, 1u << 4) << read.Name;   // of groups 1 to 6 only group 4
    }
    EXPECT_EQ(withoutFirst, 4);

    // The evaluation's criterion 7 in every named group and time point.
    std::vector<int> judged(static_cast<std::size_t>(23 * 9), 0), met(judged.size(), 0);
    int temporary = 0;
    for (const TRead& read : reads) {
        temporary += read.Temporary ? 1 : 0;
        if (!read.Work.Judged) continue;
        for (int g = 1; g <= 22; ++g) {
            if ((read.Evaluation & (1u << g)) == 0) continue;
            ++judged[static_cast<std::size_t>(g * 9 + read.Ez)];
            if (read.Work.Met) ++met[static_cast<std::size_t>(g * 9 + read.Ez)];
        }
    }
    EXPECT_GT(temporary, 0);
    ReloadClientFlag = true;
    ASSERT_TRUE(RunEvaluation(FolderCaseFileCount));
    ui.Clear();
    int judgedInAll = 0;
    for (int g = 1; g <= 22; ++g) {
        if (StatisticsGroupNames[g].empty()) continue;
        for (int point = 0; point <= 8; ++point) {
            EXPECT_EQ(CriterionApplicableCounts[g][7][point], judged[static_cast<std::size_t>(g * 9 + point)])
                << "evaluation group " << g << " point " << point;
            EXPECT_EQ(CriterionFulfilledCounts[g][7][point], met[static_cast<std::size_t>(g * 9 + point)])
                << "evaluation group " << g << " point " << point;
            if (g == 1) judgedInAll += CriterionApplicableCounts[g][7][point];
        }
    }
    EXPECT_GT(judgedInAll, 100);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ReferenceFiguresTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& edition) {
                             return edition.param ? "Offender" : "General";
                         });

} // namespace reference_figures_test
