// The catalogue of the situational tests and checklists.
#pragma once

void InitTestCatalogue();
