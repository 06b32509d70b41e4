// The evaluation window TEinzelfallauswertung ("ZELVARION Cockpit:
// Einzelauswertung").  Its rules live in evaluation_window.h; the form
// mirrors the window model EvaluationWindowState() and the view state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/dialog_qt.h"

class QImage;
class QPainter;
class QScrollArea;
class QTableWidget;
struct TEvaluationWindow;

// Shown maximised; Escape and the close box run "Beenden".
class TEinzelfallauswertung : public TZvDialog {
    Q_OBJECT
public:
    explicit TEinzelfallauswertung(QWidget* parent = nullptr);
    ~TEinzelfallauswertung() override;

    // The client area of 1353 x 749 pixels that holds every control.
    QWidget& Area() { return *area; }
    void SyncFromModel() override;
    void DruckenClick();
    void SpeichernClick();
    void B_HilfeClick();
    // The whole content area as it shows now (the acute chart included),
    // however small the window is.
    QImage WindowImage();

protected:
    void CancelClick() override;

private:
    void Build();
    void Clicked(const std::string& control);
    void SyncGroupList();
    void FitTimePoints();

    TEvaluationWindow& w;
    QScrollArea* scroll = nullptr;
    QWidget* area = nullptr;
    QTableWidget* groupList = nullptr;
    bool groupListShown = false;   // at the last sync
    bool syncing = false;
};

// The window registered as TWindowId::Evaluation (nullptr before).
TEinzelfallauswertung* EinzelfallauswertungWindow();

// One printed page: the three header lines at (200, 200), (200, 325) and
// (200, 450) in the device's pixels, in "Zapf Humanist 601" size 10, and the
// image stretched into (200, 700) .. (pageWidth - 200, pageHeight).
void PrintEvaluationPage(QPainter& painter, int pageWidth, int pageHeight, const std::array<std::string, 3>& header,
                         const QImage& image);
