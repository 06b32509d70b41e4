// The document of all stored appointment protocols of the open case: a
// short client header and one "$"-separated line per appointment, codes
// replaced by their names, with the impression index and a risk hint.
#pragma once

#include <string>

// "ZV_" + ClientFilePrefix + "_Terminprotokolle.doc".
std::string ProtocolExportFileName();
// The document (UTF-8 as it stands, CR LF line ends).
std::string ProtocolExportText();
// The risk hint of an impression index (empty between 105 and 155).
std::string ImpressionRiskHint(double rdq);
// Writes the document into the folder "Termine" of the start folder
// (created when missing), replacing an earlier one, and tells where; on a
// failed write a message names the file and the earlier one stays.
bool ExportProtocols();
