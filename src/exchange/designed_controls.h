// A control of a dialog as designed: its object name, kind, caption and
// radio group, for the tables the dialogs of the exchange build their plain
// models from.
#pragma once

#include "forms/form_model.h"

struct TDesignedControl {
    const char* Name;
    TControlKind Kind;
    const char* Text;
    const char* Group;
};

inline void AddDesignedControl(TFormModel& model, const TDesignedControl& c) { model.Add(c.Name, c.Kind, c.Text, c.Group); }
