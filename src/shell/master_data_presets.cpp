/*
 * Fills a record's answers that follow from its setting and therapy form, just before the record
 * is saved. Fixed presets and the computed sessions and duration of a termination go only into
 * empty answers, while the interview count is written on every call. ApplyRecordDefaults runs
 * last, so it sees the filled answers.
 */
#include "shell/master_data.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"

namespace {

// Catalogue positions of the items preset.
constexpr std::int32_t TopicF = 2, TopicKH = 11, TopicVF = 21, TopicT = 24;

// Rounds to whole thousandths before the text is made: 7 months are 0.58333 years, which times
// 1000 rounds to 583 and gives 0.583.
std::string FormatRealWithComma(double x) { return GeneralNumberText(std::nearbyint(x * 1000.0) / 1000.0); }

// An answer already given wins, so calling the presets again changes no entry.
void PresetIfEmpty(std::string& answer, const std::string& value)
{
    if (answer.empty()) answer = value;
}

} // namespace

void PresetMasterDataAnswers(Befragung& record)
{
    if (record.Setting == "h") {
        PresetIfEmpty(record.Answers[TopicF][18], "2");
        PresetIfEmpty(record.Answers[TopicKH][3], "1");
        PresetIfEmpty(record.Answers[TopicVF][3], "0");
    } else if (record.Setting == "b") {
        PresetIfEmpty(record.Answers[TopicF][18], "7");
        PresetIfEmpty(record.Answers[TopicKH][3], "0");
        PresetIfEmpty(record.Answers[TopicVF][3], "2");
    }
    const std::pair<const char*, const char*> methods[] = {{"e", "1"}, {"g", "2"}, {"a", "3"}, {"f", "4"}};
    for (const auto& [form, option] : methods) {
        if (record.TherapyForm == form) PresetIfEmpty(record.Answers[TopicVF][2], option);
    }
    if (record.TherapyForm == "z") {
        // Without protocol entries the missed and unexcused counts are
        // missing, not 0: the sessions are not known then.
        if (!IsMissing(record.PreliminaryTalks) && !IsMissing(AppointmentProtocolCount) &&
            !IsMissing(SessionsMissed) && !IsMissing(SessionsUnexcused)) {
            // Talks and protocol entries less both kinds of absence: 4 + 10 - 2 - 1 = 11.
            const std::int32_t attended =
                record.PreliminaryTalks + AppointmentProtocolCount - SessionsMissed - SessionsUnexcused;
            PresetIfEmpty(record.Answers[TopicT][1], std::to_string(attended));
        }
        const Befragung& first = Interviews[0];
        if (!IsMissing(record.InterviewYear) && !IsMissing(first.InterviewYear)) {
            const double years =
                MonthsBetween(record.InterviewYear, record.InterviewMonth, first.InterviewYear, first.InterviewMonth) /
                12.0;
            // June 2020 to December 2021 is 18 months; dividing by 12.0 keeps the fraction, 1.5.
            PresetIfEmpty(record.Answers[TopicT][2], FormatRealWithComma(years));
        }
    }
    if (record.TherapyForm == "t") {
        PresetIfEmpty(record.Answers[TopicVF][5], "1");
        PresetIfEmpty(record.Answers[TopicT][6], "1");
    }
    // Assigned without the empty check, because the count changes with the form, setting or number
    // of the interview and an old value must not stay.
    record.ExtraFields[TopicVF][2][1] =
        std::to_string(CountInterviewsUpTo(record.TherapyForm, record.Setting, record.InterviewNumber));
    // The answers the reader derives from the master data, so that the saved
    // record is the one its file reads back as (completeness, suggestions).
    ApplyRecordDefaults(record);
}
