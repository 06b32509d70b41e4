// The synopsis window TSynopse ("ZELVARION Synopse").  Its rules and its
// model live in synopsis_window.h; the form mirrors the model and passes
// every click and right click on to the rules.
#pragma once

#include <string>
#include <vector>

#include "forms/dialog_qt.h"

class QTableWidget;

// Escape and the close box run "Beenden"; Enter presses only the focused
// button.
class TSynopse : public TZvDialog {
    Q_OBJECT
public:
    explicit TSynopse(QWidget* parent = nullptr);
    ~TSynopse() override;

    void SyncFromModel() override;

    // The grid as shown: row 0 of the model is its header.
    QTableWidget& Grid() const { return *grid; }

protected:
    void CancelClick() override;

private:
    void Clicked(const std::string& control);
    void SyncGrid();
    void SizeColumns();

    QTableWidget* grid = nullptr;
    int sizedRequests = -1;      // the model's sizing request last carried out
    std::string tickedView;      // the view button ticked at the last sync
};

// The window registered as TWindowId::Synopsis (nullptr before).
TSynopse* SynopseWindow();
