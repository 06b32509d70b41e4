/*
 * Sorts interviews into statistics groups and computes counts, means and deviations per group and
 * time point in two walks over the case files. A pairing, where one is wanted, is settled first,
 * because the walks' selection asks it which clients take part. The first walk adds up counts and
 * sums, from which the means are finished; the second needs those means for its squares. Texts the
 * pairing has read pass to the walk through TakeText, one file at a time. Group membership depends
 * on the shared Interviews slots, so an interview and its client's first one must be in place
 * before EffectGroupsOf runs.
 */
#include "research/effect_run.h"

#include "casedata/casefile/case_folder.h"
#include "casedata/casefile/case_service.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/stat_record.h"
#include "research/evaluation_run.h"
#include "research/first_interview_groups.h"
#include "research/group_samples.h"
#include "research/groupstat_window.h"
#include "research/paired_matching.h"
#include "research/run_walk.h"
#include "research/sparse_record.h"
#include "scoring/interview_comparison.h"

namespace {

constexpr int TopicVF = 21, TopicT = 24;

// A group whose catalogue name is empty still collects counts and sums in the walks, but its means
// and deviations are not finished.
bool Named(int g) { return !StatisticsGroupNames[g].empty(); }

} // namespace

std::uint32_t EffectGroupsOf(const Befragung& r)
{
    const TFirstInterviewFacts first = FirstInterviewFactsOf(Interviews[0]);
    std::uint32_t groups = first.Delict != "n" ? GroupBit(1) : 0;
    const auto add = [&groups](int g, bool member) {
        if (member) groups |= GroupBit(g);
    };
    // The two sides exclude each other, while group 1 spans both. A woman of 21 in therapy form
    // "e" with offence "g" in her first interview gets 1, 2, 4, 6, 7 and 10.
    if (IsTreatmentCase(r)) {
        add(2, true);
        add(3, first.ClientSex == "m");
        add(4, first.ClientSex == "w");
        add(5, first.AgeYears >= 22);
        add(6, first.AgeYears < 22);
        add(7, r.Delict == "g");
        add(8, r.Delict == "s");
        add(9, r.Delict == "o");
        // Interview 0 gives -1 here and so a null pointer: there is no earlier answer to compare.
        // The bounds keep the index within the slots read here.
        const std::int32_t previous = r.InterviewNumber - 1;
        const std::string* previousForms =
            previous >= 0 && previous <= 26 ? &Interviews[previous].Answers[TopicT][3] : nullptr;
        // Forms do not exclude each other, so one interview can enter several of these groups.
        for (const TTherapyFormGroup& form : TherapyFormGroups)
            add(form.Group, TherapyFormRuleHolds({r.TherapyForm, r.Answers[TopicVF][2], r.Answers[TopicT][3]},
                                                 previousForms, form.Letter, form.Digit));
    } else {
        add(15, true);
        add(16, r.ClientSex == "m");
        add(17, r.ClientSex == "w");
        add(18, first.AgeYears >= 22);
        add(19, first.AgeYears < 22);
        add(20, r.Delict == "g");
        add(21, r.Delict == "s");
        add(22, r.Delict == "o");
    }
    return groups;
}

// --- the pairing's readings --------------------------------------------------------

TEffectPairingReadings::TEffectPairingReadings() = default;
TEffectPairingReadings::~TEffectPairingReadings() = default;

// Looks in three places in turn: the file still open, the kept bytes, the disk. A first disk read
// also stores the bytes for the walk.
CaseTextFile* TEffectPairingReadings::TextOf(const TPairingName& file)
{
    if (!currentName.empty() && currentName == file.File) return &current;
    // Cleared before loading, so that a failed open cannot leave the old name standing for a text
    // that is no longer there.
    currentName.clear();
    const auto found = kept.find(file.File);
    if (found != kept.end()) {
        // The bytes are not moved out, since the walk may still want them.
        current.OpenText(found->second.Bytes);
    } else {
        // A file that cannot be read is left to the reading, which tells so.
        const std::filesystem::path path = ResolveCaseFilePath(file.File);
        if (path.empty() || !current.Open(path)) return nullptr;
        TKept& text = kept[file.File];
        // Has the form of a pairing list entry, such as "0003m", so that Finished can ask
        // PairIdUsed about the file's client.
        text.Prefix = file.ClientNumber + file.ClientSex;
        text.Bytes = current.Text();
    }
    currentName = file.File;
    return &current;
}

void TEffectPairingReadings::Finished(std::int32_t pairs)
{
    TPairingOwnReadings::Finished(pairs);
    currentName.clear();
    for (auto at = kept.begin(); at != kept.end();) {
        if (PairIdUsed(at->second.Prefix)) {
            ++at;
            continue;
        }
        at = kept.erase(at);
    }
}

// Hands the bytes over once: a second call for the same name finds nothing and returns false.
bool TEffectPairingReadings::TakeText(const std::string& name, CaseTextFile& text)
{
    const auto found = kept.find(name);
    if (found == kept.end()) return false;
    text.OpenText(std::move(found->second.Bytes));
    kept.erase(found);
    return true;
}

// --- the run -------------------------------------------------------------------------

bool RunEffectStatistics(std::int32_t fileCount)
{
    // 1.
    SetRunText("Abbrechen", "Abbrechen");
    SetRunBar(TRunBar::MEA, 0);
    SetRunBar(TRunBar::DEV, 0);
    ShowRunProgress(false);
    // The results stay in the run's samples; the three tables are given back
    // and filled from the samples only if something reads them.
    TGroupSamples& samples = EffectSamples();
    samples.Clear();
    // The fillers run at a later read, so they fetch EffectSamples() themselves and hold no
    // reference to a local of this run.
    StatCounts.Release([](TStatTable& t) { EffectSamples().FillTable(TGroupSamples::TTable::Counts, t); });
    StatMeans.Release([](TStatTable& t) { EffectSamples().FillTable(TGroupSamples::TTable::Means, t); });
    StatDeviations.Release([](TStatTable& t) { EffectSamples().FillTable(TGroupSamples::TTable::Deviations, t); });
    if (fileCount <= 0) return true;

    // 2.
    TEffectPairingReadings pairingReadings;
    // Declared before the walks, whose callback refers to it, and so destroyed after them.
    if (!PreparePairs(fileCount, &pairingReadings)) return false;

    // 3.
    TStatisticsWalks walks(fileCount);
    walks.TakeKeptTexts([&pairingReadings](const std::string& name, CaseTextFile& text) {
        return pairingReadings.TakeText(name, text);
    });
    const auto select = [&walks](const TWalkFile& file, TCountedInterview& counted) {
        // Tested before a slot is taken, so the interview of a client without a pair is not read
        // in.
        if (PairedMatchingFlag && !PairIdUsed(ClientFilePrefix)) return false;
        const std::int32_t k = TakeInterviewSlot();
        if (k < 0) return false;
        Befragung& interview = Interviews[k];
        if (!ReadInterviewFile(file.Name, file.Text, interview)) return false;
        counted.TimePoint = EvaluationTimePointOf(interview);
        // Comes before the record is made, because the record includes the comparison with the
        // first interview.
        CompareWithFirstInterviewInWalk(interview);
        StatRecordFromInterview(interview, walks.Record());
        counted.Groups = EffectGroupsOf(interview);
        return true;
    };
    const auto forEachGroup = [](const TCountedInterview& c, auto&& f) {
        for (int g = 1; g <= StatisticsGroupCount; ++g)
            if (InGroup(c.Groups, g)) f(g, c.TimePoint);
    };

    // Take sets the interview's present fields once; the calls after it add them to each of its
    // groups at its one time point.
    walks.WalkPresent({TRunBar::MEA, true, false}, select,
                      [&](std::size_t, const TCountedInterview& c, const TPresentFields& x) {
                          samples.Take(x);
                          forEachGroup(c, [&samples](int g, int ez) { samples.CountAndAccumulate(g, ez); });
                      });

    // 4.
    for (int g = 1; g <= StatisticsGroupCount; ++g)
        if (Named(g)) samples.FinishMeans(g);

    // 5.
    walks.WalkPresent({TRunBar::DEV, true, false}, select,
                      [&](std::size_t, const TCountedInterview& c, const TPresentFields& x) {
                          samples.Take(x);
                          forEachGroup(c, [&samples](int g, int ez) { samples.AccumulateSquares(g, ez); });
                      });

    // 6.
    for (int g = 1; g <= StatisticsGroupCount; ++g)
        if (Named(g)) samples.FinishDeviations(g);
    return true;
}
