// Topic 27 "Validierungstests (Übernahme aus Dorak)": scores of validation
// tests taken over from the sibling product's files.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Lists 39 test scores that differ only in number and name, so one macro builds them all and uses
// the same text as label and question. The entries have no keys and therefore carry no thresholds
// for a rating.
#define ZV_SCORE(n, text) {.item = n, .type = DN, .label = text, .question = text, .range = "*..*"}

// The range "*..*" is open on both sides because some scores can be negative: item 36 is a
// difference, so 40 for SKI and 60 for PC would give -20. The combined FKK scores in items 34 to
// 36 are entries like the others, with no link in the table to the scores they combine.
const ItemDef kItems[] = {
    ZV_SCORE(1, "STAXI State Anger (SA):"),
    ZV_SCORE(2, "STAXI Anger In (AI):"),
    ZV_SCORE(3, "STAXI Anger Out (AO):"),
    ZV_SCORE(4, "STAXI Anger Control (AC):"),
    ZV_SCORE(5, "PSSI selbstbestimmt / antisozial"),
    ZV_SCORE(6, "PSSI eigenwillig / paranoid"),
    ZV_SCORE(7, "PSSI zurückhaltend / schizoid"),
    ZV_SCORE(8, "PSSI selbstkritisch / unsicher"),
    ZV_SCORE(9, "PSSI sorgfältig / zwanghaft"),
    ZV_SCORE(10, "PSSI ahnungsvoll / schizotypisch"),
    ZV_SCORE(11, "PSSI optimistisch / rhapsodisch"),
    ZV_SCORE(12, "PSSI ehrgeizig / narzißtisch"),
    ZV_SCORE(13, "PSSI kritisch / negativistisch"),
    ZV_SCORE(14, "PSSI loyal / abhängig"),
    ZV_SCORE(15, "PSSI spontan / borderline"),
    ZV_SCORE(16, "PSSI liebenswürdig / histrionisch"),
    ZV_SCORE(17, "PSSI still / depressiv"),
    ZV_SCORE(18, "PSSI hilfsbereit / selbstlos"),
    ZV_SCORE(19, "IPDE narzißtisch-paranoid"),
    ZV_SCORE(20, "IPDE schizoid-gehemmt"),
    ZV_SCORE(21, "IPDE dissozial-aggressiv"),
    ZV_SCORE(22, "IPDE impulsiv"),
    ZV_SCORE(23, "IPDE borderline"),
    ZV_SCORE(24, "IPDE histrionisch"),
    ZV_SCORE(25, "IPDE anankastisch-zwanghaft"),
    ZV_SCORE(26, "IPDE ängstlich-vermeidend"),
    ZV_SCORE(27, "IPDE asthenisch-abhängig"),
    ZV_SCORE(28, "FPI-R Offenheit"),
    ZV_SCORE(29, "ZERSSEN Krankheitsverleugnung"),
    ZV_SCORE(30, "FKK Selbstkonzept Kompetenz (SK)"),
    ZV_SCORE(31, "FKK Selbstkontrolle (I)"),
    ZV_SCORE(32, "FKK Kontrolle durch andere (P)"),
    ZV_SCORE(33, "FKK Kontrolle durch Schicksal (C)"),
    ZV_SCORE(34, "FKK sekundär: internal (SK+I)"),
    ZV_SCORE(35, "FKK sekundär: external (P+C)"),
    ZV_SCORE(36, "FKK tertiär: Balance (SKI-PC)"),
    ZV_SCORE(37, "IQ nonverbale Intelligenz"),
    ZV_SCORE(38, "IQ verbale Intelligenz"),
    ZV_SCORE(39, "IQ Intelligenz insgesamt"),
};

#undef ZV_SCORE

} // namespace

// Returns the static array as a view, without a copy.
std::span<const ItemDef> TopicItemsX() { return kItems; }

} // namespace zv::catalogue
