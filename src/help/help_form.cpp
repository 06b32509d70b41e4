/*
 * Puts a computed help display on screen: the paragraphs go into a read-only text widget as plain
 * text, and the ranges are then laid over them as character formats. The free functions at the end
 * each compute a display and pass it to ShowInFreshWindow, which builds a THilfe, fills it through
 * ShowDisplay and only then shows it modally.
 */
#include "help/help_form.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "forms/colours_qt.h"
#include "platform/qt_services_qt.h"

THilfe::THilfe(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("ZELVARION Hilfe"));
    resize(532, 679);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Hilfe_Anzeige = new QTextEdit(this);
    Hilfe_Anzeige->setObjectName(QStringLiteral("Hilfe_Anzeige"));
    Hilfe_Anzeige->setReadOnly(true);
    Hilfe_Anzeige->setAcceptRichText(false);
    Hilfe_Anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Hilfe_Anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(Hilfe_Anzeige);
}

void THilfe::ShowDisplay(const THelpDisplay& display)
{
    Hilfe_Anzeige->clear();
    QFont base(QStringLiteral("Zapf Humanist 601"));
    base.setPointSize(10);
    Hilfe_Anzeige->document()->setDefaultFont(base);

    // Joins the paragraphs with one line break, as THelpDisplay::Text does, because the range
    // positions count each break as one character.
    QString text;
    for (std::size_t i = 0; i < display.Paragraphs.size(); ++i) {
        if (i > 0) text += QLatin1Char('\n');
        text += zv::ToQt(display.Paragraphs[i]);
    }
    Hilfe_Anzeige->setPlainText(text);

    QTextCursor cursor(Hilfe_Anzeige->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setFont(base);
    plain.setForeground(QColor(Qt::black));
    // setCharFormat replaces the whole format, so this must run before the ranges or it would wipe
    // them out.
    cursor.setCharFormat(plain);

    for (const THelpFormatRange& range : display.Ranges) {
        cursor.setPosition(range.Start);
        cursor.setPosition(range.Start + range.Length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontPointSize(range.PointSize);
        format.setForeground(zv::ColorFromBgr(range.Color));
        if (range.Bold) format.setFontWeight(QFont::Bold);
        // Merging changes only the properties set above, so a range without Bold keeps the weight
        // already there.
        cursor.mergeCharFormat(format);
    }
    Hilfe_Anzeige->moveCursor(QTextCursor::Start);
}

namespace {
void ShowInFreshWindow(const THelpDisplay& display)
{
    // The window lives on the stack and is gone once ShowModal returns.
    THilfe window(QApplication::activeWindow());
    window.ShowDisplay(display);
    window.ShowModal();
}
} // namespace

void ShowHelpTopic(std::int32_t topic) { ShowInFreshWindow(HelpTopicDisplay(topic)); }
void ShowHelpEntry(std::int32_t topic, std::int32_t entry) { ShowInFreshWindow(HelpEntryDisplay(topic, entry)); }
void ShowTextWithNoMarks(const std::string& text) { ShowInFreshWindow(TextWithNoMarksDisplay(text)); }
void ShowTextWithDeficitResourceMarks(const std::string& text)
{
    ShowInFreshWindow(TextWithDeficitResourceMarksDisplay(text));
}
