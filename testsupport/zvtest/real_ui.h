// The program's own Qt user interface for a form test: real message boxes
// and questions, each shown in its own event loop as in the program, and
// answered by a timer as soon as it is the modal window on top.  A form
// test that runs under it sees the faults of focus and event order that the
// scripted interface hides (a key that reaches a second handler after a
// box has closed, a box that opens twice).
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt_services_qt.h"
#include "platform/ui_services.h"

namespace zvtest {

class RealUi {
public:
    // Installs the Qt services; the previous ones return when it goes.
    RealUi() : previous(zv::SetUi(&real))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { AnswerTheBoxOnTop(); });
        timer.start();
    }
    ~RealUi()
    {
        timer.stop();
        zv::SetUi(previous);
    }
    RealUi(const RealUi&) = delete;
    RealUi& operator=(const RealUi&) = delete;

    // The caption of the button that answers the next box ("Ja", "Nein",
    // "Abbrechen", "OK"); without one the box is closed by Escape.
    void QueueButton(const char* caption) { buttons.emplace_back(caption); }
    // The next box is answered by Return, as the keys it shows with take
    // it; the caption of the answer that took it is noted in `returned`.
    void QueueReturn() { buttons.emplace_back(ReturnKey); }
    // The answer typed into the next prompt for a password or a text;
    // without one the prompt is cancelled.
    void QueueAnswer(std::string answer) { answers.push_back(std::move(answer)); }

    // Runs on every box and prompt on the screen before it is answered (a
    // test looks at the box, or at the window behind it).
    std::function<void(QWidget&)> OnBox;

    // The text of every box shown, in order ("caption|text" for a box with
    // its own caption and for a prompt, the text alone for a plain message).
    std::vector<std::string> boxes;
    // For each box answered by Return: the caption of the button it pressed
    // ("(keiner)" when the box stayed open).
    std::vector<std::string> returned;

private:
    static constexpr const char* ReturnKey = "\n";
    static constexpr int MaxTicksBeforeActive = 40;   // 200 ms

    void AnswerTheBoxOnTop()
    {
        // A prompt for a password or a text is noted and answered, or
        // cancelled.
        if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            prompt != nullptr && prompt->isVisible() && !prompt->property("zvAnswered").toBool()) {
            prompt->setProperty("zvAnswered", true);
            boxes.push_back(zv::FromQt(prompt->windowTitle()) + "|" + zv::FromQt(prompt->labelText()));
            if (OnBox) OnBox(*prompt);
            if (answers.empty()) {
                prompt->reject();
                return;
            }
            prompt->setTextValue(zv::ToQt(answers.front()));
            answers.pop_front();
            prompt->accept();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("zvAnswered").toBool()) return;
        // A user answers a box once it has taken the keys: the desktop
        // activates a new window some events after it shows, and the window
        // behind it loses the keys only then.  A box the desktop never
        // activates is answered after a while all the same.
        if (QApplication::activeWindow() != box && ++ticksWaited < MaxTicksBeforeActive) return;
        ticksWaited = 0;
        box->setProperty("zvAnswered", true);
        const std::string caption = zv::FromQt(box->windowTitle());
        const std::string text = zv::FromQt(box->text());
        boxes.push_back(caption == "ZELVARION" ? text : caption + "|" + text);
        if (OnBox) OnBox(*box);
        if (!buttons.empty() && buttons.front() == ReturnKey) {
            buttons.pop_front();
            QWidget* keys = box->focusWidget() != nullptr ? box->focusWidget() : box;
            returned.emplace_back("(keiner)");
            const QMetaObject::Connection noted = QObject::connect(
                box, &QMessageBox::buttonClicked, box,
                [this](QAbstractButton* button) { returned.back() = zv::FromQt(button->text()); });
            QTest::keyClick(keys, Qt::Key_Return);
            QObject::disconnect(noted);
            if (box->isVisible()) box->reject();
            return;
        }
        QAbstractButton* chosen = nullptr;
        if (!buttons.empty()) {
            for (QAbstractButton* button : box->buttons())
                if (zv::FromQt(button->text()).find(buttons.front()) != std::string::npos) chosen = button;
            buttons.pop_front();
        }
        if (chosen != nullptr) chosen->click();
        else box->reject();
    }

    zv::QtUiServices real;
    zv::UiServices* previous;
    QTimer timer;
    std::deque<std::string> buttons;
    std::deque<std::string> answers;
    int ticksWaited = 0;
};

} // namespace zvtest
