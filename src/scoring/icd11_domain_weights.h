// The weights with which a test's scales enter the seven ICD-11 personality
// domains (NEG, DIS, ANT, ENT, ANA, PSY, BOR) of the domain row.
#pragma once

#include <array>
#include <cstdint>

namespace zv::scoring {

struct Icd11Term {
    std::int8_t scale = 0;   // 0 ends a domain's list
    double weight = 0.0;
};
using Icd11DomainTerms = std::array<Icd11Term, 7>;
using Icd11TestWeights = std::array<Icd11DomainTerms, 7>;   // [domain 1..7 - 1]

// The domain weights of the test, or nullptr for a test without domain
// values (tests 9, 10 and 15..20).
const Icd11TestWeights* Icd11WeightsOf(std::int32_t test);

} // namespace zv::scoring
