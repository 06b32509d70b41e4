/*
 * Takes the place of the program's user interface while the object lives. A question or prompt is
 * first appended to one common record and then takes the oldest answer from the queue of its own
 * kind, so answers have to be queued before the tested code asks.
 */
#include "zvtest/scripted_ui.h"

namespace zvtest {

ScriptedUi::ScriptedUi() { previous = zv::SetUi(this); }
// Nested objects must go in reverse order of creation, or this puts back a pointer to one already
// destroyed.
ScriptedUi::~ScriptedUi() { zv::SetUi(previous); }

void ScriptedUi::ShowMessage(const std::string& text) { messages.push_back(text); }

// The caller's safe answer is ignored: an empty queue gives false whatever it names.
bool ScriptedUi::AskYesNo(const std::string& caption, const std::string& text, zv::TAnswer)
{
    questions.push_back(caption + "|" + text);
    if (yesNoAnswers.empty()) return false;
    const bool a = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return a;
}

zv::TAnswer ScriptedUi::AskYesNoCancel(const std::string& caption, const std::string& text, zv::TAnswer)
{
    questions.push_back(caption + "|" + text);
    if (yesNoCancelAnswers.empty()) return zv::TAnswer::Cancel;
    const zv::TAnswer a = yesNoCancelAnswers.front();
    yesNoCancelAnswers.pop_front();
    return a;
}

std::string ScriptedUi::AskPassword(const std::string& caption, const std::string& prompt)
{
    questions.push_back(caption + "|" + prompt);
    if (passwordAnswers.empty()) return {};
    // Moved out first, because pop_front destroys the element.
    std::string a = std::move(passwordAnswers.front());
    passwordAnswers.pop_front();
    return a;
}

std::string ScriptedUi::AskText(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText)
{
    questions.push_back(caption + "|" + prompt);
    if (textAnswers.empty()) return defaultText;
    std::string a = std::move(textAnswers.front());
    textAnswers.pop_front();
    return a;
}

void ScriptedUi::SetProgress(int position, int maximum)
{
    lastProgress = position;
    lastProgressMaximum = maximum;
}

void ScriptedUi::ProcessPendingEvents() { ++pendingEventRuns; }

} // namespace zvtest
