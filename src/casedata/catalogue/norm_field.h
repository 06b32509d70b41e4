// The fields of the norm record (TNormRecord), by name.
#pragma once

#include <cstdint>

// The fields of the norm record, in their declared order; with up to three
// indexes they name one element (see NormElement).
enum class NormField : std::uint8_t {
    Anam_RDQ,                    // [topic 0..25]
    Anam_RDQ_korr,               // [topic 0..25]
    MSI,                         // [item 1..8][component 0..8]
    Test_Res,                    // [test 1..20][row 0..20][column 0..20]
    Test_RDQ,
    Test_SSW,
    prognose_vergleich_s,        // [scale 1..11]
    prognose_vergleich_f,
    Syn_Var,                     // [row 1..20][column 1..30]
    Anam_Diff_RDQ,
    Anam_Diff_RDQ_korr,
    Diff_Res,
    Diff_RDQ,
    Diff_SSW,
    diff_prognose_vergleich_s,
    diff_prognose_vergleich_f,
    Syn_Diff,
};

// The number of fields; Syn_Diff is the last.
inline constexpr int NormFieldCount = static_cast<int>(NormField::Syn_Diff) + 1;
