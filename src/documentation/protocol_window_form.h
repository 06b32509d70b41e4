// The appointment-protocol window TTerminprotokoll.  Its rules and its
// plain model live in protocol_window.h, protocol_entry.h and
// protocol_model.h; the window mirrors the model (controls, caption, size,
// the place of the acute-mode panel) and passes the user's clicks, edits
// and right clicks on to the rules.  The model's size is that of the
// controls' area; the window shows it within the screen it is on: beside
// the entry the acute panel gives up width to a narrower screen and scrolls
// on its own, so that the entry and its buttons stay in view, and the
// window opens where it has the room for the panel beside the entry, so
// that the entry stays where it is when the panel comes.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

// Escape and the close box run the closing steps (save or the message on
// an incomplete entry) and close the window; over what the user typed or
// ticked in the shown entry they ask first (the dialog base's question),
// and "Ja" lets the typing go: the entry stays as it was stored.
// "Beenden" checks the entry first and stays open when it is incomplete.
// Enter presses only the focused button.
class TTerminprotokoll : public TZvDialog {
    Q_OBJECT
public:
    explicit TTerminprotokoll(QWidget* parent = nullptr);
    ~TTerminprotokoll() override;

    // Brings the widgets, the caption, the size and the acute-mode panel in
    // line with the model.
    void SyncFromModel() override;

    bool HoldsTypedInput() const override;

protected:
    void CancelClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After a refused entry: the first control the entry check marked, from
    // the top (a red label: the first input of its row, one of a group
    // where none is ticked first; an open impression pair: its first box).
    bool FocusRefusal() override;

private:
    void Clicked(const std::string& control);
    void EditingDone(const std::string& control);
    void Entered(const std::string& control);
    void ContextPopup(const std::string& control);
    // Lays the impressions out in the most columns (four at most, two at
    // least) whose width the room right of `left` has, `after` pixels of
    // the content kept beside them (a negative `after`: the panel waits
    // outside the window, at four columns), and the panel's controls below
    // the boxes; the panel's size.
    QSize LayImpressionColumns(int left, int after);
    // Puts "! ! !", the index, its light and its advice in the line at
    // `top`, in a panel `width` wide; the right edge of the longest advice.
    int LayIndexLine(int top, int width);
    // Places the impressions in that many columns; the right edge of their
    // captions.
    int SpreadImpressionColumns(int columns);
    QWidget& ImpressionBoxWidget(int k) const;
    // The pairs of impressions the edition shows.
    int ShownImpressionPairs() const;
    // The width of the model's form `formWidth` wide, and what an acute
    // panel `panelWidth` wide at `panelLeft` grew where it stands in it.
    static int ContentWidth(int formWidth, int panelLeft, int panelWidth);

    QWidget* content = nullptr;   // the form's controls at the model's size
};

// The window registered as TWindowId::AppointmentProtocolWindow (nullptr
// before).
TTerminprotokoll* TerminprotokollWindow();
