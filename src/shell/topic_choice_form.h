// The topic choice TThemenauswahl ("ZELVARION Anamnese: Themenwahl").  Its
// rules live in topic_choice.h; the form mirrors the model.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

// Shown modally (the case window's "Anamnese", after PrepareTopicChoice).
// Escape and the close box run "Abbrechen"; Enter presses "OK".
class TThemenauswahl : public TZvDialog {
    Q_OBJECT
public:
    explicit TThemenauswahl(QWidget* parent = nullptr);
    ~TThemenauswahl() override;

    void SyncFromModel() override;

protected:
    void BeforeShow(bool modal) override;

private:
    void Clicked(const std::string& control);
    void ContextHelp(const std::string& control);
    void FocusFirstTopic();
};

// The dialog registered as TWindowId::TopicChoice (nullptr before).
TThemenauswahl* ThemenauswahlWindow();
