// The program's links between the main menu and the batch-tool window: the
// menu's commands reach the set-ups and runs of the lists subsystem only
// through its target table.
#pragma once

void LinkBatchTools();
