// The evaluation window TEinzelfallauswertung ("ZELVARION Cockpit:
// Einzelauswertung").  Its rules live in evaluation_window.h; the form
// mirrors the window model EvaluationWindowState() and the view state.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

class QImage;
class QPainter;
class QScrollArea;
class QTableWidget;
class THauptM;
struct TEvaluationWindow;

class TEinzelfallauswertung : public QDialog {
    Q_OBJECT
public:
    explicit TEinzelfallauswertung(QWidget* parent = nullptr);
    ~TEinzelfallauswertung() override;

    // The client area of 1353 x 749 pixels that holds every control.
    QWidget& Area() { return *area; }
    void SyncFromModel();
    int ShowModal();
    void DruckenClick();
    void SpeichernClick();
    void B_HilfeClick();
    // The window as it shows now, the acute chart included.
    QImage WindowImage();

private:
    void FormCreate();
    void Build();
    void Clicked(const std::string& control);
    void SyncGroupList();

    TEvaluationWindow& w;
    QScrollArea* scroll = nullptr;
    QWidget* area = nullptr;
    QTableWidget* groupList = nullptr;
    bool syncing = false;
};

// The form created at start-up (nullptr before).
TEinzelfallauswertung* Einzelfallauswertung();

// One printed page: the three header lines at (200, 200), (200, 325) and
// (200, 450) in the device's pixels, in "Zapf Humanist 601" size 10, and the
// image stretched into (200, 700) .. (pageWidth - 200, pageHeight).
void PrintEvaluationPage(QPainter& painter, int pageWidth, int pageHeight, const std::array<std::string, 3>& header,
                         const QImage& image);

// Creates the form as a child of the main window and fills its hooks.
void CreateEvaluationWindowForm(THauptM& mainWindow);
// Registers CreateEvaluationWindowForm for the start of the program.
void RegisterEvaluationWindowForm();
// The case window's "Auswertung": the opening sequence on the open
// interview, ending with the modal window.
void OpenEvaluationWindowOfSlot(std::int32_t slot);
// The caption the case window gives the evaluation window.
void SetEvaluationWindowCaptionText(const std::string& caption);
