// Label tables that the catalogue initialiser fills on every run and other
// subsystems print as row labels, column titles, legends and value names.
// Several entries are built from the user options; with the criminality
// option off some take a general wording or stay empty.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"
#include "casedata/model/types.h"

inline Bounded<std::string, 1, 7> GoodLivesScaleLabels{};
inline Bounded<std::string, 0, 5> ReportAddressees{};          // 0 is the title
inline Bounded<std::string, 1, 4> PersonalityRiskLabels{};
inline Bounded<std::string, 1, 10> ChildImageRatingLabels{};
inline Bounded<std::string, 1, 44> ImpressionLabels{};          // odd: favourable, even: unfavourable pole
inline Bounded<std::string, 1, 44> BehaviourPatternLabels{};
inline Bounded<std::string, 1, 18> AcuteCourseLabels{};
inline Bounded<std::string, 1, 24> LifeEventCourseLabels{};
inline Bounded<std::string, 1, 5> ContactTypeNames{};
// The risk-load list's names of the risk-load indicators 1..12 and its words
// for the subjective risk 1..3 (the indicator labels of the risk-load scale).
inline Bounded<std::string, 1, 12> RiskLoadIndicatorNames{};
inline Bounded<std::string, 1, 3> SubjectiveRiskWords{};
inline Bounded<std::string, 1, 6> TherapyPlanColumnTitles{};
inline std::string TherapyMethodLegend;
inline Bounded<std::string, 0, 43> AppointmentProtocolTitles{};
inline Bounded<Bounded<std::string, 1, 15>, 0, 42> ProtocolValueLabels{};  // [column][value]
inline std::string SettingLegendText;
inline Bounded<Byte, 1, 15> RelapseHintCodes{};
inline Bounded<std::string, 1, 9> ComparisonGroupNames{};
// The name of comparison group 1..9 in either edition (empty outside it).
// The general edition offers only groups 1 to 3 and leaves the names of
// the offender groups empty, but an inpatient interview is still compared
// with group 4: whatever shows values of a group names it by this.
std::string ComparisonGroupName(int group);
inline Bounded<std::string, 1, 22> StatisticsGroupNames{};
inline Bounded<std::string, 1, 22> StatisticsGroupCodes{};
inline Bounded<std::string, 1, 15> StatisticsRelapseCriteria{};
inline Bounded<std::string, 1, 11> PairedMatchingCriteria{};
inline Bounded<std::string, 1, 9> RelapseCriteriaLabels{};
inline Bounded<std::string, 1, 117> CaseStatisticsLabels{};
inline Bounded<std::string, 1, 36> AppointmentTypeLabels{};
inline Bounded<Bounded<std::string, 0, 30>, 1, 20> SynopsisLabels{};  // [row][facet]; facet 0 = row title

// The client list: 15 columns (0..14) by rows 0..12000; row 0 holds the
// column titles (set by the catalogue initialiser), cell [0][0] the count.
using TClientListTable = Bounded<Bounded<std::string, 0, 12000>, 0, 14>;  // [column][row]
extern TClientListTable& ClientListTable;
