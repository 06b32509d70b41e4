// The case history the benchmarks of whole histories read: a generated
// client with interviews 0 to last (40 appointment protocols), written into
// CurrentFolder and read into the interview slots.
#pragma once

#include <stdexcept>
#include <string>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/model/clearing.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "casegen/case_generator.h"

inline void ReadGeneratedHistory(int last)
{
    casegen::Options options;
    options.Seed = 11;
    options.Interviews = last + 1;
    options.ProtocolEntries = 40;
    ClearAllCaseData();
    const std::string first = casegen::WriteClient(1, options);
    ReadInterviewFile(first, Interviews[0]);
    ClientFilePrefix = Interviews[0].ClientNumber + Interviews[0].ClientSex;
    for (int k = 1; k <= last; ++k) {
        const auto file = FileOfInterview(ClientFilePrefix, k);
        if (!file.empty()) ReadInterviewFile(file.filename().string(), Interviews[k]);
    }
    for (int k = 0; k <= last; ++k)
        if (!Interviews[k].Loaded) throw std::runtime_error("interview " + std::to_string(k) + " not generated");
}
