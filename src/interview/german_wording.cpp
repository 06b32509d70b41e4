/*
 * Fits the German catalogue to one record in a fixed sequence: bounds, follow-up wording, gender
 * forms, then the topic rules. The open interview reaches it through the hook that
 * InstallGermanWording sets. ApplyInterviewRulesToRecord runs the same sequence for a given slot
 * and then derives answers, borrowing the global selection and position and putting them back
 * afterwards.
 */
#include "interview/german_wording.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/answer_bounds.h"
#include "interview/gender_forms.h"
#include "interview/interview_services.h"
#include "interview/wording_rules.h"

namespace zv::wording {

namespace {

// Topic order.
constexpr TopicRule kTopicRules[] = {
    &ApplyFamilyRules,     &ApplyFriendsRules,         &ApplyEducationRules,   &ApplyLeisureRules,
    &ApplySubstanceRules,  &ApplyMoneyRules,           &ApplyHelpRules,        &ApplyOffenceRules,
    &ApplyConvictionRules, &ApplyOffenceTimeRules,     &ApplyCustodyRules,     &ApplyDischargeRules,
    &ApplyMotivationRules, &ApplyPartnershipRules,     &ApplyIntimacyRules,    &ApplyChildrenRules,
    &ApplyReligionRules,   &ApplyAbroadRules,          &ApplyWishesRules,      &ApplyCourseRules,
    &ApplyTherapistCourseRules, &ApplySexualScaleRules, &ApplyTherapyEndRules, &ApplyFollowUpRules,
    &ApplyCaseDataRules,
};

} // namespace

std::span<const TopicRule> TopicRules() { return kTopicRules; }

std::string AdaptWording(const TWordingCall& call)
{
    MarkCatalogueChanged();
    ApplyPreludeBounds(call);
    if (!call.FirstInterview()) ApplyFollowUpWording();
    // Gender forms replace whole texts, so they come before the topic rules, whose wording they
    // could otherwise overwrite.
    std::string letter = ApplyGenderForms(CurrentInterviewIndex);
    for (TopicRule rule : kTopicRules) rule(call);
    return letter;
}

} // namespace zv::wording

void AdaptGermanItemTexts(Befragung& record)
{
    using namespace zv::wording;
    AdaptWording(TWordingCall{record, ClientValues(record)});
}

void ApplyInterviewRulesToRecord(Befragung& record, std::int32_t slot)
{
    // These are copies, so the rules can change the live arrays freely before the restore.
    const auto topics = TopicSelected;
    const auto items = ItemSelected;
    const std::int32_t index = CurrentInterviewIndex, topic = CurrentTopic, item = CurrentItem;
    FillAll(TopicSelected, Byte{1});
    // The slot has to be set before the rules run, because AdaptWording looks up the gender
    // letters by this index and not through the record.
    CurrentInterviewIndex = slot;
    CurrentTopic = 0;
    CurrentItem = 0;
    AdaptGermanItemTexts(record);
    DeriveDefaultAnswers(record);
    TopicSelected = topics;
    ItemSelected = items;
    CurrentInterviewIndex = index;
    CurrentTopic = topic;
    CurrentItem = item;
}

void InstallGermanWording() { InterviewServices().AdaptGermanItemTexts = &AdaptGermanItemTexts; }
