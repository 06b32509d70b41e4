/*
 * Defines the label copy with an empty body; both arguments stay unchanged.
 */
#include "casedata/prognosis_catalogue.h"

namespace zv::detail {

void CopyLabelsFromItemCatalogue(TPrognosisScaleCatalogue&, TEvaluationLabels&)
{
}

} // namespace zv::detail
