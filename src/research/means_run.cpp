/*
 * Fills the group tables in two walks over the case files. The first adds up counts and sums,
 * which are then turned into means in place; the second adds up squared distances from those
 * means, which become the deviations. One selection function serves both walks: it reads an
 * interview into its slot and gives it a time point and a bit mask of groups. The group functions
 * read the shared slot 0 and the current relapse criteria, so they hold only while that client's
 * data are loaded.
 */
#include "research/means_run.h"

#include <memory>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "groupstats/stat_arithmetic.h"
#include "groupstats/t_values.h"
#include "research/first_interview_groups.h"
#include "research/groupstat_window.h"
#include "research/means_table.h"
#include "research/norm_source.h"
#include "research/run_walk.h"
#include "research/sparse_record.h"
#include "scoring/interview_comparison.h"

namespace {

constexpr int TopicKA = 8;
constexpr int TopicKH = 11;
constexpr int TopicFS = 29;

bool AnswerIs(const Befragung& r, int topic, int item, std::initializer_list<const char*> answers)
{
    for (const char* a : answers)
        if (r.Answers[topic][item] == a) return true;
    return false;
}

} // namespace

bool IsDetentionCase(const Befragung& r)
{
    // The lists differ by topic: "4" counts under TopicKH but not under TopicKA.
    return AnswerIs(r, TopicKA, 4, {"5", "6"}) || AnswerIs(r, TopicKH, 4, {"4", "5"}) ||
           AnswerIs(r, TopicFS, 3, {"3", "4", "5"});
}

std::int32_t CaseRelapseStatus()
{
    bool allMissing = true;
    bool relapse = false;
    for (int c = 2; c <= 4; ++c) {
        const std::int32_t v = CurrentRelapseCriteria[c];
        // Must come before the comparison, because the missing mark is itself above 0. Criteria of
        // missing, 0, missing give 0, and 1, missing, missing give 1.
        if (IsMissing(v)) continue;
        allMissing = false;
        if (v > 0) relapse = true;
    }
    if (allMissing) return MissingValue;
    return relapse ? 1 : 0;
}

std::uint32_t OffenceAndSexGroupsOf()
{
    const TFirstInterviewFacts first = FirstInterviewFactsOf(Interviews[0]);
    const std::string_view letter = first.Delict;
    const std::string_view sex = first.ClientSex;
    std::uint32_t groups = 0;
    // Every letter but "n" leads to group 4, the empty one included. "g" gives groups 4 and 5, "o"
    // group 4 alone, and "n" with a sex other than "m" or "w" group 1 alone.
    if (letter == "n") {
        groups |= GroupBit(1);
        if (sex == "m") groups |= GroupBit(2);
        if (sex == "w") groups |= GroupBit(3);
    } else {
        groups |= GroupBit(4);
        if (letter == "g") groups |= GroupBit(5);
        if (letter == "s") groups |= GroupBit(6);
    }
    return groups;
}

std::uint32_t ComparisonGroupsOf(const Befragung& interview)
{
    std::uint32_t groups = OffenceAndSexGroupsOf();
    // Relapse is asked for offenders only, and a missing status sets neither bit. An offender "g"
    // with detention answers and criteria 0, 2, 0 ends in groups 4, 5, 7 and 9.
    if ((groups & GroupBit(4)) != 0) {
        const std::int32_t status = CaseRelapseStatus();
        if (status == 0) groups |= GroupBit(8);
        if (status == 1) groups |= GroupBit(9);
    }
    if (IsDetentionCase(interview)) groups |= GroupBit(7);
    return groups;
}

void RunNormStatistics(std::int32_t total)
{
    // 1.
    SetRunText("Abbrechen", "Abbrechen");
    SetRunBar(TRunBar::MEA, 0);
    SetRunBar(TRunBar::DEV, 0);
    ShowRunProgress(false);
    // Stands before the test of total, so a run without files leaves cleared tables and not those
    // of the run before.
    ClearGroupStatistics();

    // 2.-7.
    if (total > 0) {
        TStatisticsWalks walks(total);
        // A file refused here is counted in no cell. With the cache on, the second walk replays
        // the kept records, so nothing may depend on this function running twice per file.
        const auto select = [&walks](const TWalkFile& file, TCountedInterview& counted) {
            const std::int32_t slot = TakeInterviewSlot();
            if (slot < 0) return false;
            const Byte t = ReferenceTimePointOf(file.Name);
            // The relapse criteria of every client as soon as it is loaded,
            // whether or not its first interview is in the folder.
            if (file.Reloaded || slot == 0) CollectRelapseCriteria(ClientFilePrefix, file.Name);
            // Tested only after the relapse criteria are collected, so a file without a time point
            // can still supply them for its client.
            if (t == 0) return false;
            Befragung& interview = Interviews[slot];
            if (!ReadInterviewFile(file.Name, file.Text, interview)) return false;
            CompareWithFirstInterviewInWalk(interview);
            StatRecordFromInterview(interview, walks.Record());
            counted.TimePoint = t;
            // Needs the interview already read: in slot 0 it is itself the first interview that
            // decides groups 1 to 6.
            counted.Groups = ComparisonGroupsOf(interview);
            return true;
        };

        // The walks add each record's present elements only, which leaves
        // the tables as the whole-record operations would.
        const std::int32_t firstFiles =
            walks.WalkPresent({TRunBar::MEA}, select,
                              [](std::size_t, const TCountedInterview& c, const TPresentFields& x) {
                                  for (int g = 1; g <= ComparisonGroupCount; ++g) {
                                      if (!InGroup(c.Groups, g)) continue;
                                      // The groups overlap, so one interview adds to several cells
                                      // and the counts of the groups must not be summed.
                                      CountAndAccumulatePresent(StatCounts[g][c.TimePoint], StatMeans[g][c.TimePoint], x);
                                  }
                              });

        // The means have to be finished before the second walk, which measures each value against
        // them.
        if (firstFiles > 0) {
            for (int g = 1; g <= ComparisonGroupCount; ++g) {
                // Groups without a name keep their raw sums: incomes of 40, 41 and 42 leave 123 in
                // place of a mean.
                if (ComparisonGroupNames[g].empty()) continue;
                for (int t = 0; t <= ReferenceTimePointCount; ++t)
                    CellMeansStatRecord(StatMeans[g][t], StatCounts[g][t], StatMeans[g][t]);
            }
        }

        const std::int32_t secondFiles =
            walks.WalkPresent({TRunBar::DEV}, select,
                              [](std::size_t, const TCountedInterview& c, const TPresentFields& x) {
                                  for (int g = 1; g <= ComparisonGroupCount; ++g) {
                                      if (!InGroup(c.Groups, g)) continue;
                                      AccumulateSquaredDeviations(StatDeviations[g][c.TimePoint],
                                                                  StatMeans[g][c.TimePoint],
                                                                  StatCounts[g][c.TimePoint], x);
                                  }
                              });

        // The divisor is the count less one: 10 and 20 with mean 15 give squares of 50 and a
        // deviation of about 7.07. A single value gives the missing mark.
        if (secondFiles > 0) {
            for (int g = 1; g <= ComparisonGroupCount; ++g) {
                if (ComparisonGroupNames[g].empty()) continue;
                for (int t = 1; t <= ReferenceTimePointCount; ++t)
                    CellDeviationsStatRecord(StatDeviations[g][t], StatCounts[g][t], StatDeviations[g][t]);
            }
            // The source is written only after the table succeeded and only if the box is ticked
            // at this moment, after the walks. If either write fails, the closing texts are left
            // out.
            const bool written =
                WriteMeansCsv() && (!GroupstatModel()["ZV_Code"].Checked || WriteNormTableSource());
            if (written) {
                SetRunText("Info", "Ergebnisse im Ordner \"Statistiken\" gespeichert.");
                SetRunText("Ergebnisse", "ZV Mittelwerte und Streuungen");
            }
        }
    }

    // 8.
    SetRunText("Abbrechen", "Beenden");
    // Reached without files and after a failed write too, so "Beenden" here tells that the run is
    // over, not that it saved anything.
    ShowRunProgress(false);
}
