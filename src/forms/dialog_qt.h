// The base of every dialog of the program.
//
// - It shows itself with its model: ShowModal through the one modal entry
//   (zv::ExecModal, which the form tests drive) and Show without waiting,
//   both after SyncFromModel.  ShowModal always waits: a window on screen
//   without waiting (another mode of it) is closed first; only a window
//   that is waited for already shows its model again.  Show on a window on
//   screen shows its model again.  Shown without waiting while a modal
//   window is open, it is modal itself until it closes, so that it takes
//   input above the other (a window shown before that modal window opened
//   is shown afresh above it).
// - Escape and the close box run the form's own cancel rule (CancelClick,
//   the handler of its "Abbrechen" or "Beenden" button, with its writes).
//   The handler closes the window with Close(); a handler that refuses
//   leaves it open, whichever way the user tried to close it.  Close() is
//   the program's own close and runs no cancel rule.  Escape at a question
//   the window asks in itself (SetQuestion) answers it "Nein" instead.
// - Enter has one policy per form: it presses the focused push button, else
//   the form's Enter button (SetEnterButton), else nothing.  An Enter that
//   ends the editing of a field with a message, or that the form refused
//   (RefuseEnter), presses nothing more, so one key never gives two message
//   boxes.  In a window of texts (KeepEnterInTexts) Enter stays in the text.
// - After a refusal the keys are in the refused field, its text selected,
//   so that the correction replaces it (FocusRefusedField; a grid's cell:
//   FocusRefusedCell).  A field whose check shows a message as the keys
//   leave it (Tab, a click elsewhere) gets them back by itself, as after a
//   message of its own Enter.  After a message of a button (a click, Enter,
//   Space, Escape or the close box) the form's FocusRefusal gives them to
//   what its rules refused, whichever control had them.
// - Escape, the close box and the user's "Abbrechen" (reject) over typed
//   input (HoldsTypedInput) ask "Eingaben verwerfen?" first, starting on
//   "Nein", which keeps the input; a window with nothing typed closes at
//   once.  The field with the keys runs no check beneath the question (one
//   box at a time); after "Nein" the keys are back in it, its text
//   selected.
// - A field the user leaves for a button that needs no field's value
//   (NeedNoFieldValue: cancelling, help) runs no check: the form asks
//   FocusOnButtonWithoutFieldValue where the field ends its editing.
// - Tab runs through the controls in the order the form declares
//   (SetTabOrder), the rest as a reader meets them: a panel's controls
//   from the top, a row from the left, the panels and the columns of a
//   layout in their order.  A radio group is one stop
//   (forms/form_model_qt.h), in which the arrow keys move the tick with the
//   focus; a grid and a multi-line text are one stop each.
//   Only a control the user sees is a stop: one that is hidden, disabled,
//   outside the visible part of its window or covered by a panel laid
//   over it is passed by, in the state the window is in at each key, and
//   the focus leaves a control that goes out of sight.
// - Each showing starts in the first stop (or where the form put the
//   focus before it), with the focus frame shown; a window that closes
//   gives the keyboard back to the window it came from.  The control that
//   has the keys is framed in the colour of the selection, so that every
//   stop shows it has the focus (a grid, a list, a default button too).
// - It implements TWindow, so the app registers it in the window registry
//   (forms/window_registry.h) and every layer opens it by its id.
#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>
#include <QPushButton>
#include <memory>
#include <set>
#include <string>

#include "forms/window_registry.h"

class QAbstractButton;
class QBoxLayout;
class QLineEdit;
class QTableWidget;
class TFocusMark;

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
    std::string ShownCaption() const override;
    bool IsShown() const override { return isVisible(); }

    // Escape, the close box and the window's "Abbrechen": the user's cancel.
    // Over typed input it asks first; then the form's cancel rule runs.
    void reject() override;
    // A window that shows the case in hand lets go of it as the user leaves
    // it (reject: the question over typed input, then the cancel rule);
    // true once it is closed.
    bool LetGoOfCase(TCaseBond bond) override;

    // The button Enter presses (nullptr: none).
    QPushButton* EnterButton() const { return enterButton; }

protected:
    // The form's cancel rule; the default closes the window.
    virtual void CancelClick() { Close(); }
    // Steps of the form before ShowModal and Show put it on screen (after
    // SyncFromModel): the focus, a selection.
    virtual void BeforeShow(bool /*modal*/) {}

    // The Enter policy: the button Enter presses when the focus is on no
    // other push button; nullptr: Enter presses nothing.
    void SetEnterButton(QPushButton* button);
    // Enter in this field does the field's own work (its returnPressed) and
    // presses no button.
    void KeepEnterInField(QLineEdit* field);
    // The window's main controls are texts (a letter, the fields of an
    // entry): it has no Enter button, Enter stays in the text, and on a push
    // button Enter presses it only when Tab brought the focus there.  With a
    // start text, every showing puts the focus in it.
    void KeepEnterInTexts(QWidget* startText = nullptr);
    // ShowModal and Show show the window maximised.
    void SetShownMaximised(bool maximised) { shownMaximised = maximised; }
    // Tab reaches the controls of this panel after all others (in their own
    // order by place); panels given later come later.
    void SetTabStopsLast(QWidget& panel) { tabLast.emplace_back(&panel); }
    // The order of the Tab stops by the controls' names: a control, a panel
    // (its stops by place) or a radio button (its whole group); what is not
    // named follows by place.
    void SetTabOrder(const std::vector<std::string>& names);
    // The same by a table of the form's controls, in the table's order.
    template <class Table>
    void SetTabOrderOfTable(const Table& table)
    {
        std::vector<std::string> names;
        for (const auto& row : table) names.emplace_back(row.Name);
        SetTabOrder(names);
    }
    // Puts the focus on the first Tab stop the user sees (the window's
    // first field).
    void FocusFirstStop();
    // Puts the focus on the control for the keyboard: its frame shows, and
    // in a window of texts Enter presses the button there.
    void PutFocusOn(QWidget& control);
    // A question the window asks in a panel of its own ("Wirklich löschen?
    // Ja / Nein"), by the names of the button that asks it and of its two
    // answers.  While it is asked (its "Nein" shown) Escape answers "Nein"
    // (it clicks that button) and leaves the window open; the close box
    // still runs the window's cancel rule.
    struct TQuestionButtons {
        const char* Ask;
        const char* No;
        const char* Yes;
    };
    void SetQuestion(const TQuestionButtons& buttons) { windowQuestion = buttons; }
    // Called after the handler of the clicked button, once the controls
    // show the model: while the question is asked the keys are at its
    // "Nein"; answered "Nein", back at the button that asked it; answered
    // "Ja", in the window's first field.  Nothing when the click closed the
    // window.
    void KeysFollowQuestion(const std::string& clicked);
    // Called while a field ends its editing on Enter: the entry was refused,
    // so the Enter presses no button.
    void RefuseEnter() { enterRefused = true; }
public:
    // Sends the keys back to a field whose entry was refused, its text
    // selected, so that what the user types next replaces the refused text.
    // A field that keeps the keys through a message of its own Enter (its
    // check, or the button the Enter pressed), or that a message of its
    // check follows as the keys leave it, gets the same by itself.
    void FocusRefusedField(QLineEdit& field);
    // The same for a cell of a grid of the window: the cell is the grid's
    // current one and open for editing, its text selected.
    void FocusRefusedCell(QTableWidget& grid, int row, int column);
    // The same for any control: a field's text selected, another control
    // (an option of a choice) only given the keys.
    void FocusRefusedControl(QWidget& control);

protected:
    // Gives the keys to what the window's rules refused last (with
    // FocusRefusedField, FocusRefusedCell or FocusRefusedControl); false when
    // nothing on the window stands refused.  The base calls it after a
    // message that a button showed, so that the keys are in the refused
    // field after every refusal, not on the button that ran the rule.
    virtual bool FocusRefusal() { return false; }
    // This field's check runs whenever the keys leave it (Tab, Backtab, a
    // click elsewhere), also when nothing was typed since its last check: a
    // field that must not stay empty refuses the emptiness as it is left.
    void CheckOnEveryLeave(QLineEdit* field);

protected:
    // These buttons do not need the value of the field the user leaves for
    // them (cancelling, help, a choice that shows the item anew): a click
    // takes the focus before it presses the button, and a message of the
    // field's check then would swallow the click.
    void NeedNoFieldValue(const QList<QAbstractButton*>& buttons);
    // Whether the focus has gone to such a button: the field that ends its
    // editing now runs no check.
    static bool FocusOnButtonWithoutFieldValue();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Backtab, and Qt's move of the focus away from a control that
    // is hidden or disabled: the next stop the user sees.
    bool focusNextPrevChild(bool next) override;

private:
    void ApplyEnterPolicy();
    // Sets the controls up as Tab stops and gives Qt their order; returns
    // the chain.
    std::vector<QWidget*> OrderTabChain();
    // Every Tab stop in its order, those out of sight too.
    std::vector<QWidget*> TabChain() const;
    // The same of these stops.
    std::vector<QWidget*> TabChain(const std::set<QWidget*>& stops) const;
    // FocusFirstStop in a chain built already.
    void FocusFirstStopIn(const std::vector<QWidget*>& chain);
    std::vector<QWidget*> DeclaredOrder(const std::vector<QWidget*>& byPlace) const;
    // Shown, enabled and in sight; a Tab stop besides.
    bool InSight(const QWidget& control) const;
    bool IsTabStop(const QWidget& control) const;
    // The focus on a control in sight, after the window's state changed.
    void FollowFocus();
    void QueueFollowFocus();
    // Clears the focus the last showing left, before the next one (or once
    // the window no longer has the keyboard).
    void ForgetLeftFocus();
    bool WatchFocus(QObject* watched, QEvent* event);
    void PressEnterButton();
    bool EnterInField(QLineEdit& field, QEvent* event);
    // The keys leave the field (its check runs): back to it when the check
    // showed a message.
    bool LeaveField(QLineEdit& field, QEvent* event);
    // A button pressed by a click or Space: after a message of its rule the
    // keys go to what the rule refused (FocusRefusal).
    bool PressButton(QAbstractButton& button, QEvent* event);
    // After a message of a button's rule: the keys to the refused control;
    // false when the form names none.
    bool KeysToRefusal();
    // The "Nein" of the question while it is asked, else nullptr.
    QAbstractButton* QuestionAsked() const;
    // An arrow key on a button of a radio group: the tick goes with the
    // focus.  Whether the key is done with.
    bool ArrowInRadioGroup(QAbstractButton& button, QEvent& event);
    // The focus mark follows the keys to this widget (one of another
    // window or none: it goes).
    void MarkFocus(QWidget* focus);

    QPointer<QPushButton> enterButton;
    QPointer<QWidget> mainText;
    QPointer<QWidget> tabbedTo;
    std::vector<QPointer<QWidget>> tabLast;
    std::vector<QString> tabOrder;
    TQuestionButtons windowQuestion{};
    QPointer<QWidget> opener;          // the window that had the keyboard when this one showed
    std::unique_ptr<QObject> focusWatch;   // watches the controls for FollowFocus, gone before they are
    QPointer<QWidget> focusAtHide;     // the focus the last showing left, until forgotten
    QPointer<TFocusMark> focusMark;    // the frame over the control with the keys
    QMetaObject::Connection focusFollower;
    bool followQueued = false;
    bool shownMaximised = false;
    bool waitedFor = false;   // ShowModal waits for it now
    bool textWindow = false;
    bool cancelling = false;
    // The field that had the keys while the question before typed input goes
    // is asked.
    QPointer<QLineEdit> editingBeneathQuestion;
    bool enterRefused = false;
    // The keys go back to a refused field: the control they leave for it
    // runs no check (FocusOnButtonWithoutFieldValue).
    static inline bool keysReturning = false;
};

// The window's content at its design size in a frameless scroll area that
// fills the window: scroll bars when the window is smaller.  Returns the
// content, named as given.  The window follows the content's size, up to
// the free area of its screen: when the content gets another size (a form
// that sets it, captions that grow in it: zv::GrowWithCaptions) and when
// the window is shown; a window shown maximised keeps its size.
QWidget& AddDesignSizeContent(QWidget& window, int width, int height,
                              const QString& name = QStringLiteral("ClientArea"));

// Gives that content a new design size and the window a fixed size to show
// it, within the screen the window is on: never larger than the screen's
// free area (the scroll bars show the rest), and a shown window that grows
// past the area's edge moves back onto it, left or up.
void FitDesignSizeContent(QWidget& window, QWidget& content, int width, int height);

// The part of a window placed by its layout that scrolls where the window
// would not fit its screen: a frameless scroll area added to the layout
// (it takes the room the layout has to spare) around the returned widget,
// named as given, on which the form sets the layout of its fields.  The
// window is from then on as large as its layout wants (and never smaller
// than it is), up to the free area of its screen, and stays on that
// screen, whenever it shows and whenever its layout wants more room; the
// buttons the form keeps outside this part stay in reach, and the focus
// scrolls the part to show the control it goes to.
QWidget& AddScrolledPart(QBoxLayout& layout, const QString& name);

// Lets a panel of a window's design-size content scroll on its own: a
// frameless scroll area takes the panel's name and place in the content
// and holds the panel, named as given, at the panel's own size; the focus
// scrolls it to show the control it goes to.  Returns the area.
QWidget& LetPanelScroll(QWidget& panel, const QString& panelName);

// Puts that area at `place` in the content (the panel's place and size; the
// panel takes the size): as wide as the panel where the window's screen has
// room for the content at that width, else only as wide as the free area of
// the screen leaves it with `after` pixels of the content right of it, and
// a scroll bar below it shows the rest of the panel.  The rest of the
// content, its buttons, stays in view.  A negative `after`: the panel lies
// beyond the content's width (the window does not show it), at its width.
void PlaceScrolledPanel(QWidget& window, QWidget& area, const QRect& place, int after);

// The window's client area may grow to `widest` while it shows (a panel
// that comes beside its controls): from its next showing on it opens where
// it has the room to grow to that size on its screen (or to as much of it
// as the screen's free area holds) to the right and down, as near its usual
// place as that allows, so that it grows without moving and its controls
// stay under the pointer.  An invalid size: it opens at its usual place.
void KeepRoomToGrow(QWidget& window, QSize widest);

// A shown window that is neither maximised nor full screen at most as large
// as the free area of its screen leaves inside its frame, and that frame
// inside the area (moved back onto it, left or up); it never grows.
void FitToFreeArea(QWidget& window);

// The room the free area of the window's screen leaves inside the window's
// frame (an invalid size when the window has no screen).
QSize FreeClientSize(const QWidget& window);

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
