// The help window THilfe: a read-only rich-text memo that shows a help topic,
// a single help entry or a caller's text with marked words.
#pragma once

#include <cstdint>
#include <string>

#include "forms/dialog_qt.h"
#include "help/help_table.h"

class QTextEdit;

// A fresh window for each text, shown modally and not registered; Escape
// and the close box close it.
class THilfe : public TZvDialog {
    Q_OBJECT
public:
    explicit THilfe(QWidget* parent = nullptr);
    // Clears the memo, sets the base font and shows the text with its ranges.
    void ShowDisplay(const THelpDisplay& display);

    QTextEdit* Hilfe_Anzeige = nullptr;
};

// Each creates a fresh help window and shows it modally.
void ShowHelpTopic(std::int32_t topic);
void ShowHelpEntry(std::int32_t topic, std::int32_t entry);
void ShowTextWithNoMarks(const std::string& text);
void ShowTextWithDeficitResourceMarks(const std::string& text);
