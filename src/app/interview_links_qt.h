// The program's links between the interview and the windows it opens
// beside its own.  The interview reaches them only through its hook table;
// these entries are filled here, where both are known.
#pragma once

// The interview's help entries open in the help window.
void LinkInterviewToShell();
