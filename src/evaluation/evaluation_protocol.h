// The evaluation protocol: a plain-text document of one interview with the
// case data, interpretation hints, the test results as "$"-separated tables,
// optional detail tables per test, the anamnesis results, the sexuality
// sections, the acute therapy course and the prognosis estimates.
//
// What it holds follows the options of the evaluation window model at the
// moment of writing.  The document is built whole in memory and written
// once, atomically: a failed write leaves an earlier file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "casedata/model/case_tables.h"
#include "scoring/impression_indices.h"

struct Befragung;
struct TNormRecord;
struct TEvaluationWindow;

// What the protocol needs of steps that live elsewhere.  Unset entries read
// as "no value": no own T-values, no impression index.  The impression index
// is the one of the entry as its state shows it (`ShownImpressionIndex`)
// unless a test puts another in.
struct TEvaluationProtocolServices {
    // The T-values of the interview against the comparison group and time
    // point that follow from the interview itself (not the window's choice).
    std::function<void(const Befragung&, TNormRecord&)> OwnTValues;
    // The impression index 0..200 of appointment-protocol entry n of the open
    // client, 56789 when it has none or its state does not show impressions.
    std::function<double(std::int32_t)> ImpressionIndex = [](std::int32_t e) {
        return ShownImpressionIndex(AppointmentProtocols, e);
    };
};
TEvaluationProtocolServices& EvaluationProtocolServices();

// The lines of the document (without line ends) for the record and the
// window's current options.  With T-value columns CaseTValueRecord is
// replaced by the record's T-values for the chosen group and time point.
std::vector<std::string> EvaluationProtocolLines(const TEvaluationWindow& w, const Befragung& record);

// Writes the document (UTF-8, CR LF) to fileName, replacing it whole.  On
// failure the German message shows once, an earlier file stays as it was
// and the result is false.  Uses EvaluationWindowState().
bool WriteEvaluationProtocol(const Befragung& record, const std::filesystem::path& fileName);
// The same for the given window.  text (when given) receives the document
// as built, also when the write fails.
bool WriteEvaluationProtocol(const TEvaluationWindow& w, const Befragung& record,
                             const std::filesystem::path& fileName, std::string* text);
