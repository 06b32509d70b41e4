// The base of every dialog of the program.
//
// - It shows itself with its model: ShowModal through the one modal entry
//   (zv::ExecModal, which the form tests drive) and Show without waiting,
//   both after SyncFromModel.
// - Escape and the close box run the form's own cancel rule (CancelClick,
//   the handler of its "Abbrechen" or "Beenden" button, with its writes).
//   The handler closes the window with Close(); a handler that refuses
//   leaves it open, whichever way the user tried to close it.  Close() is
//   the program's own close and runs no cancel rule.
// - Enter has one policy per form: it presses the focused push button, else
//   the form's Enter button (SetEnterButton), else nothing.  An Enter that
//   ends the editing of a field with a message (a refused entry) presses
//   nothing more, so one key never gives two message boxes.
// - It implements TWindow, so the app registers it in the window registry
//   (forms/window_registry.h) and every layer opens it by its id.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "forms/window_registry.h"

class QLineEdit;

class TZvDialog : public QDialog, public TWindow {
    Q_OBJECT
public:
    explicit TZvDialog(QWidget* parent = nullptr);
    ~TZvDialog() override;

    // Puts the form's model on its controls; no handler runs.  The default
    // does nothing (a form without a plain model).
    virtual void SyncFromModel() {}

    int ShowModal() override;
    void Show() override;
    void Close() override;
    void Sync() override { SyncFromModel(); }
    void SetCaption(const std::string& caption) override;
    bool IsShown() const override { return isVisible(); }

    // Escape and the close box.
    void reject() override;

    // The button Enter presses (nullptr: none).
    QPushButton* EnterButton() const { return enterButton; }

protected:
    // The form's cancel rule; the default closes the window.
    virtual void CancelClick() { Close(); }
    // Steps of the form before ShowModal and Show put it on screen (after
    // SyncFromModel): the focus, a selection.
    virtual void BeforeShow() {}

    // The Enter policy: the button Enter presses when the focus is on no
    // other push button; nullptr: Enter presses nothing.
    void SetEnterButton(QPushButton* button);
    // Enter in this field does the field's own work (its returnPressed) and
    // presses no button.
    void KeepEnterInField(QLineEdit* field);
    // ShowModal and Show show the window maximised.
    void SetShownMaximised(bool maximised) { shownMaximised = maximised; }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyEnterPolicy();
    void PressEnterButton();
    bool EnterInField(QLineEdit& field, QEvent* event);

    QPointer<QPushButton> enterButton;
    bool shownMaximised = false;
    bool cancelling = false;
};

// The window's content at its design size in a frameless scroll area that
// fills the window: scroll bars when the window is smaller.  Returns the
// content, named as given.
QWidget& AddDesignSizeContent(QWidget& window, int width, int height,
                              const QString& name = QStringLiteral("ClientArea"));

// The window registered under the id, as its class (nullptr when none is,
// or another class).
template <class T>
T* WindowAs(TWindowId id)
{
    return dynamic_cast<T*>(Windows().Find(id));
}

// Creates a window of class T as a child of the parent and registers it.
template <class T>
T& CreateRegisteredWindow(TWindowId id, QWidget* parent)
{
    auto* window = new T(parent);
    Windows().Register(id, *window);
    return *window;
}
