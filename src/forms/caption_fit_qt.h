// Captions that fit: labels, push buttons, check boxes and radio buttons
// are at least as wide as their text in the font they are drawn with.
//
// The forms keep their design sizes; where a caption needs more (a longer
// text set by a rule, a larger font than the design's), its control grows,
// never shrinks.  A control a layout places gets a minimum width; one placed
// by its position grows to the right, or to the left when its text is
// aligned right.  Labels that wrap their text, show a picture or rich text
// are left alone.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QTableView;
class QWidget;

namespace zv {

// The width the control needs to show its whole caption; 0 for a control
// that is not a caption or needs no width for it.
int CaptionWidth(const QWidget& widget);

// Grows the control when it is narrower than its caption.
void FitCaption(QWidget& widget);
// A content placed by positions (a window's design-size content) that
// widens when a caption fitted in it, or the controls moved aside for one,
// reach further right than before: its controls keep the room they had
// before its right edge.  Its window follows it (AddDesignSizeContent).
void GrowWithCaptions(QWidget& content);

// FitCaption for the widget and all its descendants.
void FitCaptions(QWidget& root);

// Keeps every caption of the program fitting from now on: when a control
// is shown, changes its font, or its parent is told that a child's size
// wish changed (a new text), its caption is fitted again.
void InstallCaptionFitting();
// Ends it (for tests that install it for a while).
void RemoveCaptionFitting();
// Caption fitting for as long as it lives.
struct ScopedCaptionFitting {
    ScopedCaptionFitting() { InstallCaptionFitting(); }
    ~ScopedCaptionFitting() { RemoveCaptionFitting(); }
    ScopedCaptionFitting(const ScopedCaptionFitting&) = delete;
    ScopedCaptionFitting& operator=(const ScopedCaptionFitting&) = delete;
};

// Widens every column of the grid that is narrower than its title.
void FitColumnTitles(QTableView& grid);

// The grid's column titles wrap into lines as wide as their columns (broken
// between words, never cut short), and its header is as tall as the title
// of the most lines needs, whenever the columns or the titles change.  The
// columns keep their widths.
void WrapColumnTitles(QTableView& grid);

// Controls placed by their position in columns (check boxes or radio
// buttons side by side in rows), each column a list of its controls: a
// column is as wide as the widest caption of its shown controls, and where
// that is wider than the design gives, the columns right of it move right,
// so that every caption ends at least a few pixels before the next column.
// A column stands at its design place or right of it, whatever it showed
// before (the caption fitting grows the controls themselves).  The right
// edge of the last column's captions is returned.
int SpreadColumns(const std::vector<std::vector<QWidget*>>& columns);
// The same with at least `gap` pixels between the captions of a column and
// the next column (a row of radio buttons side by side, where a caption
// must not come near the next button's circle).
int SpreadColumns(const std::vector<std::vector<QWidget*>>& columns, int gap);
// The same for columns whose design places the caller gives (one a column):
// for controls that a form lays into another number of columns, where the
// first control of a column is not always the same.  Every column keeps
// room for a mark its captions may get before them later (`mark`, such as
// "? "): a column is as wide as its widest caption with the mark, whether
// the captions carry it now or not, so that the columns stay where they are
// when it comes and when it goes.
int SpreadColumns(const std::vector<std::vector<QWidget*>>& columns, const std::vector<int>& designLefts,
                  const QString& mark = {});

// The shown controls below root whose width is less than their caption
// needs: "objectName: text (width < needed)"; empty when all fit.
std::vector<std::string> NarrowCaptions(const QWidget& root);

// Every shown caption below root that does not show whole, one line each:
// the narrow ones above; a caption that runs past the edge of a control it
// stands in (a scrolled area's content excepted) or that a control stacked
// above it covers or touches; a wrapped text taller than its label; the
// column title of a grid that is narrower than its title (in a header that
// wraps its titles: than a word of it, or whose lines the header is too low
// for) or, for a column whose start is in sight, does not end in sight; a
// message box narrower
// than its caption; and a window's content behind scroll bars while the
// window is smaller than its screen allows (it should have grown with its
// content).  Empty when every caption shows whole.
std::vector<std::string> CaptionsNotWhole(const QWidget& root);

} // namespace zv
