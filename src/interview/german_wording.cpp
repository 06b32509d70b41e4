#include "interview/german_wording.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/interview_slots.h"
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

void InstallGermanWording() { InterviewServices().AdaptGermanItemTexts = &AdaptGermanItemTexts; }
