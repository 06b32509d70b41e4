// The interview form of the form tests, as the program has it: created and
// registered as TWindowId::Interview for as long as the object lives, and
// the wording and form entries that the app installs.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "forms/window_registry.h"
#include "interview/fact_check_wording.h"
#include "interview/german_wording.h"
#include "interview/interview_form.h"
#include "interview/interview_form_links.h"
#include "interview/item_texts.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/item_display.h"

namespace interviewtest {

class InterviewFormWindow {
public:
    InterviewFormWindow() : form(std::make_unique<TAnam_Eingabe>()) { Windows().Register(TWindowId::Interview, *form); }
    TAnam_Eingabe& Form() { return *form; }

private:
    std::unique_ptr<TAnam_Eingabe> form;
};

inline void InstallInterviewFormEntries()
{
    InstallInterviewTextServices();
    InstallGermanWording();
    InstallFactCheckWording();
    TInterviewFormHooks& hooks = InterviewFormServices();
    hooks.BuildGermanItemTexts = &BuildGermanItemTexts;
    hooks.BuildGermanItemTextsFactCheck = &BuildGermanItemTextsFactCheck;
    hooks.ShowInterviewItem = &ShowInterviewItemForCaller;
}

// The control of the form by its object name (a test failure without one).
template <class W>
W* Child(QDialog& form, const char* name)
{
    W* w = form.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Clicks a radio button or check box on its indicator.
inline void Tick(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Types into an edit in place of its text and leaves it (Enter would also
// press "Weiter").
inline void Type(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
}

// Puts the item on the form as the topic choice does and shows it.
inline void Open(std::int32_t t, std::int32_t i)
{
    CurrentTopic = t;
    CurrentItem = i;
    Anam_EingabeModel().Caption = "ZELVARION Anamnese: " + TopicNames[t];
    ShowInterviewItem(t, i);
    Windows().ShowModal(TWindowId::Interview);
}

} // namespace interviewtest
