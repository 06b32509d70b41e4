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

// Index offence, previous convictions, life at the time of the offence,
// custody, discharge.
void ApplyOffenceRules(const TWordingCall& call);
void ApplyConvictionRules(const TWordingCall& call);
void ApplyOffenceTimeRules(const TWordingCall& call);
void ApplyCustodyRules(const TWordingCall& call);
void ApplyDischargeRules(const TWordingCall& call);

} // namespace zv::wording
