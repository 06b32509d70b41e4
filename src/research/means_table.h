// The means table of the means run: "ZV_Mittelwerte.csv" (in archive mode
// "ZV_Mittelwerte_Archiv.csv") in "Statistiken", one line per variable and
// reference time point 1..7 with mean, standard deviation and count of
// every named comparison group, fields separated by " ; ", UTF-8 with CR LF.
#pragma once

#include <string>

// The table's text from StatMeans, StatDeviations and StatCounts.
std::string MeansTableText();

// Writes it; false (after a message naming the file) when it could not be
// written, the previous file then stays as it was.
bool WriteMeansCsv();

// A field as a statistics program reads it: one with ";" or a double quote
// in double quotes, inner quotes doubled; every other field as it is.
std::string CsvField(const std::string& text);
