// The rules of the German wording by topic: they skip items that an earlier
// answer makes pointless, fill the answers that follow from earlier ones,
// reword questions by setting and earlier answers, and keep the interview
// form consistent while the client answers the shown item.  Each runs on
// every call, in topic order.
#pragma once

#include "interview/wording_support.h"

namespace zv::wording {

// Family of origin, friends, education and work, leisure, substances,
// money, psychological help.
void ApplyFamilyRules(const TWordingCall& call);
void ApplyFriendsRules(const TWordingCall& call);
void ApplyEducationRules(const TWordingCall& call);
void ApplyLeisureRules(const TWordingCall& call);
void ApplySubstanceRules(const TWordingCall& call);
void ApplyMoneyRules(const TWordingCall& call);
void ApplyHelpRules(const TWordingCall& call);
// Parts of those the fact check runs on its own: the contact questions of
// the ambulant client, the shown B01, B08 and B09, the shown G10.
void ApplyAmbulantContactQuestions(const TWordingCall& call);
void ApplyEducationShownWording();
void ApplyIncomeItemShown();

// Index offence, previous convictions, life at the time of the offence,
// custody, discharge.
void ApplyOffenceRules(const TWordingCall& call);
void ApplyConvictionRules(const TWordingCall& call);
void ApplyOffenceTimeRules(const TWordingCall& call);
void ApplyCustodyRules(const TWordingCall& call);
void ApplyDischargeRules(const TWordingCall& call);
// The option texts of the shown KA01; the past-tense custody questions of
// the ambulant client.
void ApplyShownChargeItem(const TWordingCall& call);
void ApplyPastCustodyWording(const TWordingCall& call);
// The shown KV01 (the "bis" age no lower than the "von") and KV02 (its
// frequency caption, in German display only unless `anyLanguage`).
void ApplyShownConvictionItems(const TWordingCall& call, bool anyLanguage);

// Treatment motivation, partnership, intimacy, parenthood and children,
// religion, experience abroad, wishes and needs.
void ApplyMotivationRules(const TWordingCall& call);
void ApplyPartnershipRules(const TWordingCall& call);
void ApplyIntimacyRules(const TWordingCall& call);
// I13 and I14 only where a sexual offence against children is on record in
// the client's answers or the therapist's values.
void ApplyChildOffenceItems(const TWordingCall& call);
// The shown P01 (the longest partnership), I14 (how often) and E48 (help
// from the youth office).
void ApplyShownPartnerCount(const TWordingCall& call);
void ApplyShownI14();
void ApplyShownYouthOfficeItem();
void ApplyChildrenRules(const TWordingCall& call);
void ApplyReligionRules(const TWordingCall& call);
void ApplyAbroadRules(const TWordingCall& call);
void ApplyWishesRules(const TWordingCall& call);

// The course of treatment (client and therapist), the sexual-offence scale,
// the end of therapy, the follow-up and the case data.
void ApplyCourseRules(const TWordingCall& call);
void ApplyTherapistCourseRules(const TWordingCall& call);
void ApplySexualScaleRules(const TWordingCall& call);
void ApplyTherapyEndRules(const TWordingCall& call);
void ApplyFollowUpRules(const TWordingCall& call);
void ApplyCaseDataRules(const TWordingCall& call);

} // namespace zv::wording
