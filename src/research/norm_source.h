// The reference-value source: the results of the means run as C++ modules
// that compile in place of the built-in reference values, one per named
// comparison group g = 1..G: "t_msn.cpp" (group 1, with the master loader
// T_Werte_laden) and "t_msn_<g>.cpp" (with T_Werte_laden_<g>), written into
// the working folder.  Each module has one procedure T_MSN_Werte_<g>_<k> per
// reference time point k that assigns mean, deviation and count of every
// cell counted more than 9 times to T_MEA, T_DEV and T_NNN, and its loader.
//
// The reference filler (tools/reference_filler) turns the modules into the
// data tables of src/reference; the modules themselves are never compiled
// into the program.
#pragma once

#include <string>

// The number G of named comparison groups (groups 1..G get modules).
int NamedComparisonGroupCount();

// The file name and the text of the module of group g.
std::string NormSourceFileName(int group);
std::string NormSourceText(int group, int groupCount);

// Writes the modules of groups 1..G, each replacing an older one.  A module
// that cannot be written stops the writing with a message naming it (the
// modules written before stay); false then.
bool WriteNormTableSource();
