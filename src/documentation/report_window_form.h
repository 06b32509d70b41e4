// The report window TBericht.  Its rules and its model live in
// report_window.h; the form mirrors the model, moves the block boxes to the
// tops the model gives and passes every click and right click on to the
// rules.
#pragma once

#include <string>

#include "forms/dialog_qt.h"

class QPlainTextEdit;

// Escape and the close box run "Beenden"; Enter presses only the focused
// button.
class TBericht : public TZvDialog {
    Q_OBJECT
public:
    explicit TBericht(QWidget* parent = nullptr);
    ~TBericht() override;

    // Brings the widgets in line with the model: captions, ticks, the
    // visible boxes and their tops, the memo's text and the caption.
    void SyncFromModel() override;

protected:
    void CancelClick() override;

private:
    void Clicked(const std::string& control);
    void ContextPopup(const std::string& control);

    QPlainTextEdit* memo = nullptr;
};

// The window registered as TWindowId::Report (nullptr before).
TBericht* BerichtWindow();
