// The program's links between the case window and the windows that open it
// or that it refreshes: the main menu, the record search, the master-data
// dialog and the interview form reach it only through their hook tables.
#pragma once

void LinkCaseWindow();
