// What the evaluation window explains: the meaning of a selected grid cell
// (the explanation labels L_Testhilfe, L_Anamhilfe and L_Prognosehilfe),
// the detailed texts behind an anamnesis topic and a prognosis scale, and
// the help text of every control that has one.
//
// The rules read the grids as the fillers wrote them and change nothing but
// the three explanation labels of the model and, for the test choice in the
// tests overview, SelectedEvaluationTest.  The Qt side shows the texts.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "evaluation/evaluation_model.h"

struct Befragung;

// The help topic of the evaluation window.
inline constexpr std::int32_t EvaluationHelpTopic = 7;

// The three explanation labels, hidden.
void HideExplanationLabels(TEvaluationWindow& w);

// A cell of the tests grid was selected (column and row from 0, row 0 the
// header row).  In the chooser list of a single-test mode the row's test is
// chosen and fillTests runs (the tests grid drawn again) before the row is
// explained.  Returns true when a test was chosen.
bool Tabelle_TestsSelection(TEvaluationWindow& w, const Befragung& record, int col, int row,
                            const std::function<void()>& fillTests);

// A cell of the anamnesis grid was selected.  Returns the topic's item text
// when the item column of a topic row was selected (shown with the deficit
// and resource marks), else the empty text.
std::string Tabelle_AnamSelection(TEvaluationWindow& w, const Befragung& record, int col, int row);

// A cell of the prognosis grid was selected.  Returns the scale's indicator
// text when the share column of a scale row was selected (shown with the
// yes/no marks), else the empty text.
std::string Tabelle_PrognoseSelection(TEvaluationWindow& w, const Befragung& record, int col, int row);

// The answers, fact check and classes of every item of topic t (1..30),
// with CR LF line ends; empty for any other topic.
std::string TopicItemText(const Befragung& record, std::int32_t topic);
// The self-report and therapist ratings of every indicator of prognosis
// scale k (1..11), with CR LF line ends; empty for any other scale.
std::string PrognosisIndicatorText(const Befragung& record, std::int32_t scale);

// The label of an item without its key ("H01 " or "KA01 "): from the fifth
// character when the fourth is a blank, else from the sixth; empty when the
// label is shorter.
std::string ItemLabelWithoutKey(const std::string& label);
// The text of the option an answer names; empty unless the answer is one
// digit 0..9.
const std::string& ChosenOptionText(std::int32_t topic, std::int32_t item, const std::string& answer);

// The context help of the window's controls.
enum class TContextHelpKind : std::uint8_t {
    HelpEntry,     // the help window with one entry of the window's help topic
    EntryMessage,  // a plain message box with the entry's text as it stands
    Message,       // a plain message box with a fixed text
};

struct TContextHelp {
    const char* Handler;  // the right-click handler of the form
    const char* Control;  // the control's object name
    TContextHelpKind Kind;
    std::int32_t Entry;   // the entry of help topic 7 (HelpEntry, EntryMessage)
    const char* Text;     // the fixed text (Message)
};

// Every control with context help; the prognosis and time-point buttons,
// the grids and the other labels have none.
std::span<const TContextHelp> EvaluationContextHelp();
// The help of a control; null for a control without help.
const TContextHelp* FindContextHelp(std::string_view control);
// The text of a plain message box of the context help: the help entry as it
// stands in the help table (heading included) or the fixed text; empty for
// a help-window entry.
std::string ContextHelpMessage(const TContextHelp& help);
