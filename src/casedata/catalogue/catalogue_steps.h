// The parts of the catalogue initialiser that run on every call after the
// catalogue tables have their built state (catalogue.cpp calls them in the
// order of the steps).
#pragma once

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_build.h"

namespace zv::catalogue {

// Texts and bounds that depend on the current case, the date and the options
// of the previous run: age bounds, child names, country wording, topic-0
// labels of the first pass.
void ApplyCaseDependentTexts(TItemCatalogue& c, const BuildResult& build);

// Catalogue texts taken from the options just loaded (region, places,
// therapy forms).
void ApplyOptionTexts(TItemCatalogue& c);

// The forensic wording, or with the criminality option off the wording for
// a general clientele, of the catalogue cells that have both.
void ApplyClienteleWording(TItemCatalogue& c, const BuildResult& build, bool general);

// The number of supplement edits the wording of a later interview
// (ApplyFollowUpWording) gives the item; 0 where it keeps the item's count.
std::int32_t FollowUpExtraFieldCount(std::int32_t topic, std::int32_t item);

// The topic-0 labels (statistics rows) of the first and the second pass.
void FillTopicZeroLabelsFirstPass(TItemCatalogue& c);
void FillTopicZeroLabelsSecondPass(TItemCatalogue& c);

// Label tables, in the groups of the steps that fill them.
void FillReportAddressees();
void FillGoodLivesScaleLabels();
void FillLabelTablesOfOtherSubsystems();   // personality risk .. comparison groups
void FillStatisticsLabels();               // statistics groups and criteria
void FillCaseStatisticsLabels();           // case statistics, appointment types, client list titles

// The three label steps above depend on a few options only (criminality,
// places, therapy forms, offence groups, region) and on labels of the test
// catalogue.  While these are the same as at their last run and nothing
// marked a change, their tables still hold what the steps would write.
bool LabelTablesAreCurrent();
void RememberLabelInputs();
// Puts back the cells written by SetLabelCell since the last fill.
void RestoreChangedLabelCells();
// The checked build runs the three steps again and stops when a table
// differs (it was written without MarkCatalogueChanged()).
void VerifyLabelTablesAreCurrent();

} // namespace zv::catalogue
