// Scripted user interface for tests: records every message, question and
// prompt in order and answers from queues (an empty queue answers "no",
// "Abbrechen", the empty password, or the default text).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui_services.h"

namespace zvtest {

class ScriptedUi final : public zv::UiServices {
public:
    // Installs itself; the previous services return when it is destroyed.
    ScriptedUi();
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text, zv::TAnswer safe) override;
    zv::TAnswer AskYesNoCancel(const std::string& caption, const std::string& text, zv::TAnswer safe) override;
    std::string AskPassword(const std::string& caption, const std::string& prompt) override;
    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
    void SetProgress(int position, int maximum) override;
    void ProcessPendingEvents() override;

    void QueueYesNo(bool answer) { yesNoAnswers.push_back(answer); }
    void QueueYesNoCancel(zv::TAnswer answer) { yesNoCancelAnswers.push_back(answer); }
    void QueuePassword(std::string answer) { passwordAnswers.push_back(std::move(answer)); }
    void QueueText(std::string answer) { textAnswers.push_back(std::move(answer)); }

    // Every message box text, in order.
    std::vector<std::string> messages;
    // Every question and prompt asked, in order ("caption|text").
    std::vector<std::string> questions;
    int lastProgress = -1;
    int lastProgressMaximum = -1;
    int pendingEventRuns = 0;

    void Clear() { messages.clear(); questions.clear(); }

private:
    std::deque<bool> yesNoAnswers;
    std::deque<zv::TAnswer> yesNoCancelAnswers;
    std::deque<std::string> passwordAnswers;
    std::deque<std::string> textAnswers;
    zv::UiServices* previous = nullptr;
};

} // namespace zvtest
