/*
 * Picks the record that serves as an interview's first one: the record itself, slot 0 if number
 * and sex match, or one shared cleared record.
 */
#include "scoring/first_interview.h"

#include <memory>

#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"

namespace zv::scoring {

bool FirstInterviewSlotHolds(const std::string& clientNumber, const std::string& clientSex)
{
    const Befragung& slot0 = Interviews[0];
    return slot0.Loaded && !clientNumber.empty() && slot0.ClientNumber == clientNumber &&
           slot0.ClientSex == clientSex;
}

const Befragung& FirstInterviewOfClient(const std::string& clientNumber, const std::string& clientSex)
{
    if (FirstInterviewSlotHolds(clientNumber, clientSex)) return Interviews[0];
    // Built on first use and kept for the whole run, so the returned reference stays valid; each
    // failed match returns this same object.
    static const std::unique_ptr<Befragung> none = [] {
        auto empty = std::make_unique<Befragung>();
        ClearCaseRecord(*empty);
        return empty;
    }();
    return *none;
}

const Befragung& FirstInterviewFor(const Befragung& record)
{
    if (&record == &Interviews[0] || record.InterviewNumberText == "0") return record;
    return FirstInterviewOfClient(record.ClientNumber, record.ClientSex);
}

} // namespace zv::scoring
