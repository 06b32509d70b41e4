// The catalogue initialiser and the catalogue tables it builds.
#pragma once

// Builds every catalogue and label table, sets the access-code and option
// defaults and today's date, and reloads options and reference tables.
void InitCatalogue();
