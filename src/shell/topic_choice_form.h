// The topic choice TThemenauswahl ("ZELVARION Anamnese: Themenwahl").  Its
// rules live in topic_choice.h; the form mirrors the model.
#pragma once

#include <QDialog>
#include <string>

class TThemenauswahl : public QDialog {
    Q_OBJECT
public:
    explicit TThemenauswahl(QWidget* parent = nullptr);
    ~TThemenauswahl() override;

    void SyncFromModel();
    // Shown modally (the case window's "Anamnese", after PrepareTopicChoice).
    int ShowModal();

private:
    void Clicked(const std::string& control);
    void ContextHelp(const std::string& control);
    void FocusFirstTopic();
};

// The dialog created at start-up (nullptr before).
TThemenauswahl* ThemenauswahlForm();
