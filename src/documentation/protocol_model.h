// The appointment-protocol form TTerminprotokoll as a plain model: every
// control by its object name, the form's caption and size and the place of
// the acute-mode panel.  The rules of the form work on this model; the Qt
// window mirrors it and writes the user's input back.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "forms/form_model.h"

inline constexpr const char* ProtocolFormDesignCaption = "Terminprotokoll";
inline constexpr const char* DatePlaceholder = "TT.MM.JJJJ";
// The light yellow of the edits (RGB 253, 253, 200).
inline constexpr std::int32_t ProtocolEntryColour = 13172221;
inline constexpr std::int32_t ProtocolFormWidth = 800;
inline constexpr std::int32_t ProtocolFormWideWidth = 1620;
inline constexpr std::int32_t ProtocolFormHeight = 625;
inline constexpr std::int32_t ProtocolFormDeleteHeight = 666;
inline constexpr std::int32_t AcutePanelRightLeft = 800;   // the panel beside the entry
inline constexpr std::int32_t AcutePanelOverLeft = 24;     // the panel over the entry
inline constexpr std::int32_t AcutePanelTop = 4;
inline constexpr std::int32_t AcutePanelWidth = 800;
inline constexpr std::int32_t AcutePanelHeight = 388;

struct TProtocolForm {
    TFormModel Controls;
    std::string Caption = ProtocolFormDesignCaption;
    std::int32_t Width = ProtocolFormWidth;
    std::int32_t Height = ProtocolFormHeight;
    std::int32_t AcutePanelLeft = AcutePanelRightLeft;
    // The ticks of the two buttons whose change runs a handler, as the last
    // handler left them (code-driven changes run no handler).
    bool SeenOrt10 = false;
    bool SeenAufbaustufe = false;
    // The shown entry's cells as ShowProtocolEntry found them; a window left
    // on an incomplete stored entry puts them back.
    std::int32_t ShownEntry = 0;
    std::array<std::string, 44> ShownCells{};
    // The controls as ShowProtocolEntry left them (or the last save of the
    // shown entry): an input that differs is what the user typed or ticked
    // and has not saved.
    TFormModel ShownControls;
    // The choices hidden because their label was empty: they stay hidden for
    // the rest of the run, even once the label is filled (the place buttons
    // are looked at afresh for each entry and never join).
    std::set<std::string> HiddenForTheRun;
};

TProtocolForm& TerminprotokollModel();
// The model in its first state, with the captions of the design.
void ResetProtocolFormModel();
// Every control, the height and the place of the acute-mode panel as the
// design has them, so that showing an entry keeps nothing of the one shown
// before; the caption, the width, what the form remembers of the shown
// entry and the choices hidden for the rest of the run stay.
void RestoreProtocolFormDesign(TProtocolForm& form);

// A button of a group that stands for one code of a protocol column.
struct TCodeControl {
    const char* Control;
    const char* Code;
};
// Setting (column 2), method (4), participation (6), contact kind (26), the
// function boxes (the digits of column 9), the plan flag (17) and the
// valence of the other life event (28), in the order of the table.
extern const TCodeControl SettingButtons[3];
extern const TCodeControl MethodButtons[6];
extern const TCodeControl ParticipationButtons[3];
extern const TCodeControl ContactKindButtons[5];
extern const TCodeControl FunctionBoxes[6];
extern const TCodeControl OtherEventValenceButtons[2];

// "RB_Ort_" + k, "CB_Ereignis_" + k, "CB_Eindruck_" + k.
std::string PlaceButton(int k);
std::string EventBox(int k);
std::string ImpressionBox(int k);

// The edits of the form that carry entry data.
extern const char* const ProtocolEdits[11];
