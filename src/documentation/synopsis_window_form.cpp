#include "documentation/synopsis_window_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "documentation/synopsis_window.h"
#include "forms/caption_fit_qt.h"
#include "forms/grid_columns_qt.h"
#include "forms/form_model_qt.h"
#include "platform/qt_services_qt.h"

namespace {

QString Q(const std::string& text) { return zv::ToQt(text); }

bool IsViewButton(const std::string& name)
{
    for (const TSynopsisViewButton& b : SynopsisViewButtons)
        if (name == b.Name) return true;
    return false;
}

std::string TickedView(const TFormModel& controls)
{
    for (const TSynopsisViewButton& b : SynopsisViewButtons)
        if (controls[b.Name].Checked) return b.Name;
    return {};
}

struct TPlace {
    const char* Name;
    int Left, Top, Width, Height;
};

const TPlace kButtons[] = {
    {"B_Hilfe", 810, 16, 50, 25},
    {"Speichern", 864, 16, 60, 25},
    {"Beenden", 928, 16, 60, 25},
};

// The room between a view button's caption and the next button's circle,
// and between the push buttons.
constexpr int ViewButtonGap = 8;
constexpr int PushButtonGap = 6;

} // namespace

TSynopse* SynopseWindow() { return WindowAs<TSynopse>(TWindowId::Synopsis); }

TSynopse::TSynopse(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Synopse"));
    setWindowTitle(QString::fromUtf8(SynopsisWindowCaption));

    QWidget* content = &AddDesignSizeContent(*this, SynopsisClientWidth, SynopsisClientHeight);

    TSynopsisWindow& m = SynopseModel();
    for (const TSynopsisViewButton& b : SynopsisViewButtons) {
        auto* button = new QRadioButton(Q(m.Controls[b.Name].Text), content);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->move(b.Left, 20);
        button->adjustSize();
    }

    auto* info = new QLabel(Q(m.Controls["L_Synopse_Info"].Text), content);
    info->setObjectName(QStringLiteral("L_Synopse_Info"));
    QFont infoFont = info->font();
    infoFont.setPointSize(SynopsisInfoFontSize);
    info->setFont(infoFont);
    info->setGeometry(770, 20, 40, 22);

    for (const TPlace& place : kButtons) {
        auto* button = new QPushButton(Q(m.Controls[place.Name].Text), content);
        button->setObjectName(QString::fromLatin1(place.Name));
        button->setGeometry(place.Left, place.Top, place.Width, place.Height);
    }
    // The view buttons and the percentage side by side, each caption whole
    // and clear of the next circle; the push buttons beside them move along,
    // each as wide as its caption needs and clear of the next, and the
    // content grows with them (the window with it, up to its screen).
    std::vector<std::vector<QWidget*>> row;
    for (const TSynopsisViewButton& b : SynopsisViewButtons)
        row.push_back({content->findChild<QWidget*>(QString::fromLatin1(b.Name))});
    // The percentage keeps the room of its widest text, so that nothing
    // moves when it changes.
    const QString infoText = info->text();
    info->setText(QStringLiteral("(100%)"));
    const int infoWidth = std::max(info->width(), zv::CaptionWidth(*info));
    info->setText(infoText);
    info->setGeometry(std::max(info->x(), zv::SpreadColumns(row, ViewButtonGap) + ViewButtonGap), info->y(), infoWidth,
                      info->height());
    int right = info->geometry().right() + 1 + PushButtonGap;
    for (const TPlace& place : kButtons) {
        QWidget& button = *content->findChild<QWidget*>(QString::fromLatin1(place.Name));
        button.setGeometry(std::max(place.Left, right), place.Top, std::max(place.Width, zv::CaptionWidth(button)),
                           place.Height);
        right = button.geometry().right() + 1 + PushButtonGap;
    }
    const int lastRight = kButtons[std::size(kButtons) - 1].Left + kButtons[std::size(kButtons) - 1].Width;
    content->setFixedSize(SynopsisClientWidth + std::max(0, right - PushButtonGap - lastRight), SynopsisClientHeight);

    // The grid: row 0 of the model is the fixed header, no fixed column,
    // columns sized by the user, nothing edited.  It fills the client area
    // below the buttons.
    grid = new QTableWidget(content);
    grid->setObjectName(QStringLiteral("Syn_Tabelle"));
    grid->setGeometry(36, 56, m.Syn_Tabelle.Width, SynopsisClientHeight - 56 - 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(SynopsisRowHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(SynopsisDefaultColumnWidth);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setWordWrap(false);
    // A text cut short in its column shows whole as the cell's tooltip.
    zv::ShowCellTextsAsTooltips(*grid);

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) {
        synopse::ViewButtonContextPopup(c);
        SyncFromModel();
    };
    ConnectModelWidgets(*this, m.Controls, handlers);
    SyncFromModel();
}

TSynopse::~TSynopse()
{
    // The window lives as long as the program.
    SynopsisViewName.clear();
}

void TSynopse::SyncFromModel()
{
    const TSynopsisWindow& m = SynopseModel();
    SyncWidgetsFromModel(*this, m.Controls);
    tickedView = TickedView(m.Controls);
    SyncGrid();
}

void TSynopse::SyncGrid()
{
    const TGridModel& m = SynopseModel().Syn_Tabelle;
    const QSignalBlocker blocker(grid);
    grid->setColumnCount(m.ColCount());
    grid->setRowCount(m.RowCount() > 0 ? m.RowCount() - 1 : 0);
    QStringList header;
    for (int c = 0; c < m.ColCount(); ++c) header << Q(m.Cell(c, 0));
    grid->setHorizontalHeaderLabels(header);
    for (int r = 1; r < m.RowCount(); ++r)
        for (int c = 0; c < m.ColCount(); ++c) {
            const QString text = Q(m.Cell(c, r));
            QTableWidgetItem* item = grid->item(r - 1, c);
            if (item == nullptr) {
                item = new QTableWidgetItem(text);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                grid->setItem(r - 1, c, item);
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
    if (m.ColumnSizingRequests != sizedRequests) {
        sizedRequests = m.ColumnSizingRequests;
        SizeColumns();
    }
}

void TSynopse::SizeColumns()
{
    grid->resizeColumnsToContents();
    std::vector<int> content;
    for (int c = 0; c < grid->columnCount(); ++c) content.push_back(grid->columnWidth(c));
    const std::vector<int> widths = SynopsisColumnWidths(content);
    for (int c = 0; c < grid->columnCount(); ++c) grid->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    // A title wider than the width its column gets (the interviews' titles
    // of the longitudinal view) shows whole in lines.
    zv::WrapColumnTitles(*grid);
}

void TSynopse::CancelClick() { synopse::BeendenClick(); }

void TSynopse::Clicked(const std::string& control)
{
    if (IsViewButton(control)) {
        // A click on the button already ticked changes nothing.
        if (control != tickedView) synopse::RB_ZusammenfassungChange();
    } else if (control == "Speichern") {
        synopse::SpeichernClick();
    } else if (control == "Beenden") {
        CancelClick();
        return;
    } else if (control == "B_Hilfe") {
        synopse::B_HilfeClick();
    }
    SyncFromModel();
}
