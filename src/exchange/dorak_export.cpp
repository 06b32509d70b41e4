#include "exchange/export_run.h"

std::unique_ptr<TExportFormatStep> MakeDorakStep() { return nullptr; }
