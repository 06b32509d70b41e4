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

#include <string>
#include <vector>

class QWidget;

namespace zv {

// The width the control needs to show its whole caption; 0 for a control
// that is not a caption or needs no width for it.
int CaptionWidth(const QWidget& widget);

// Grows the control when it is narrower than its caption.
void FitCaption(QWidget& widget);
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

// The shown controls below root whose width is less than their caption
// needs: "objectName: text (width < needed)"; empty when all fit.
std::vector<std::string> NarrowCaptions(const QWidget& root);

} // namespace zv
