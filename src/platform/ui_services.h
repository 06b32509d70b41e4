// What core code may ask of the user interface.
//
// Core routines show messages, ask questions and passwords and move progress
// bars only through this interface.  The program installs the Qt
// implementation; tests install a scripted one that records every message
// and returns queued answers.
#pragma once

#include <string>

namespace zv {

// The answer to a question with "Ja", "Nein" and "Abbrechen".
enum class TAnswer { Yes, No, Cancel };

// Every question names the answer that loses nothing of the user's work:
// where "Ja" drops typed input, deletes or overwrites a file, that is "Nein"
// (or "Abbrechen"); where "Ja" only keeps or saves the work, it is "Ja".
// The box starts on that answer: it is the button Return presses and has
// the keys, so that a Return typed on into the box never loses anything.

class UiServices {
public:
    virtual ~UiServices() = default;

    // A plain-text message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A yes/no question; true for yes.  `safe` (Yes or No) is the answer
    // that loses nothing.
    virtual bool AskYesNo(const std::string& caption, const std::string& text, TAnswer safe) = 0;
    // A question with "Ja", "Nein" and "Abbrechen"; the close box and Escape
    // answer "Abbrechen", as do services that cannot ask it.  `safe` is the
    // answer that loses nothing.
    virtual TAnswer AskYesNoCancel(const std::string& /*caption*/, const std::string& /*text*/, TAnswer /*safe*/)
    {
        return TAnswer::Cancel;
    }
    // A masked input box; a cancelled box gives the empty text.
    virtual std::string AskPassword(const std::string& caption, const std::string& prompt) = 0;
    // A plain input box; a cancelled box gives the default text.
    virtual std::string AskText(const std::string& caption, const std::string& prompt,
                                const std::string& defaultText) = 0;
    // Progress of a long run: position within [0, maximum].
    virtual void SetProgress(int position, int maximum) = 0;
    // Lets pending window events run during a long scan.
    virtual void ProcessPendingEvents() = 0;
};

// The installed services; a silent default is in place until one is set.
UiServices& Ui();
// Installs services; returns the previous ones.  Passing nullptr restores
// the silent default.
UiServices* SetUi(UiServices* services);

// Services installed for as long as they live, passing every call on to the
// services they replaced; a subclass overrides what it handles itself (for
// example collecting messages, or following the progress).
class ForwardingUiServices : public UiServices {
public:
    ForwardingUiServices() : outer_(Ui()) { previous_ = SetUi(this); }
    ~ForwardingUiServices() override { SetUi(previous_); }
    ForwardingUiServices(const ForwardingUiServices&) = delete;
    ForwardingUiServices& operator=(const ForwardingUiServices&) = delete;

    void ShowMessage(const std::string& text) override { outer_.ShowMessage(text); }
    bool AskYesNo(const std::string& caption, const std::string& text, TAnswer safe) override
    {
        return outer_.AskYesNo(caption, text, safe);
    }
    TAnswer AskYesNoCancel(const std::string& caption, const std::string& text, TAnswer safe) override
    {
        return outer_.AskYesNoCancel(caption, text, safe);
    }
    std::string AskPassword(const std::string& caption, const std::string& prompt) override
    {
        return outer_.AskPassword(caption, prompt);
    }
    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override
    {
        return outer_.AskText(caption, prompt, defaultText);
    }
    void SetProgress(int position, int maximum) override { outer_.SetProgress(position, maximum); }
    void ProcessPendingEvents() override { outer_.ProcessPendingEvents(); }

protected:
    UiServices& Outer() { return outer_; }

private:
    UiServices& outer_;
    UiServices* previous_ = nullptr;
};

// Shorthand used all over the core.
inline void ShowMessage(const std::string& text) { Ui().ShowMessage(text); }

} // namespace zv
