// The program's links between the main menu and the windows of the
// exchange: "Export" and "Import" reach them only through the menu's target
// table.
#pragma once

void LinkExchange();
