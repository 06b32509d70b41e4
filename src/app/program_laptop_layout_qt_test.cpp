// The windows at the edge of their screen: on a laptop's screen and under a
// desktop that frames them (these tests run offscreen and, where Xvfb and
// openbox are installed, once more under that window manager), the
// appointment protocol grows for its acute panel without moving the entry,
// and the panel shows its captions whole and stays where it is through a
// refusal, which marks what is missing and gives it the keys; the AKUT
// chart shows its bar labels whole and its event labels inside the plot,
// none over another; the evaluation window's comparison-group list shows
// its groups with the preset one selected; the task planner lies inside its
// screen without scroll bars of its own; the case window's lights and its
// plan panel, and the synopsis' buttons, stand apart; and no window shows a
// scroll bar that it could do without.
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/program_forms_test_fixture.h"
#include "casedata/model/case_tables.h"
#include "casegen/case_generator.h"
#include "evaluation/acute_chart.h"
#include "evaluation/acute_panel_qt.h"
#include "forms/caption_fit_qt.h"
#include "forms/colours_qt.h"
#include "lists/task_planner.h"
#include "lists/task_planner_form.h"
#include "zvtest/real_ui.h"

namespace programtest {
namespace laptop_layout_test {

using TNames = std::vector<std::string>;

std::string NameOf(const QWidget& widget)
{
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName().toStdString();
}

std::string Place(const QRect& r)
{
    return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) + " x " +
           std::to_string(r.height());
}

// Whether the desktop frames windows (a window manager, not offscreen).
bool DesktopFramesWindows() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// The window's frame where the desktop has put it.  (Qt's widget can
// still hold the frame's corner where it was asked for the client area
// after a dialog's first placing; the platform window knows better.)
QRect Frame(const QWidget& window)
{
    return window.windowHandle() != nullptr ? window.windowHandle()->frameGeometry() : window.frameGeometry();
}

// Lets the window's events run until it stands still: under a desktop that
// frames it, until the desktop has told its frame and the window has
// fitted itself to it.
void Settle(QWidget& window)
{
    QApplication::processEvents();
    if (DesktopFramesWindows() && window.windowHandle() != nullptr) {
        for (int k = 0; k < 150 && window.windowHandle()->frameMargins().isNull(); ++k) QTest::qWait(20);
        EXPECT_FALSE(window.windowHandle()->frameMargins().isNull()) << NameOf(window) << ": no frame";
    }
    QRect before = Frame(window);
    for (int still = 0, k = 0; still < 3 && k < 60; ++k) {
        QTest::qWait(DesktopFramesWindows() ? 40 : 1);
        const QRect now = Frame(window);
        still = now == before ? still + 1 : 0;
        before = now;
    }
}

// The windows the program shows maximised (the case window, the
// evaluation, the test run).
bool ShownMaximised(const QWidget& window)
{
    const QString name = window.objectName();
    return name == QLatin1String("Anam_bearbeiten") || name == QLatin1String("Einzelfallauswertung") ||
           name == QLatin1String("testdarbietung");
}

// Shows the window as it is, maximised where the program shows it so.
void ShowAsItIs(QWidget& window)
{
    if (ShownMaximised(window)) window.showMaximized();
    else window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle(window);
}

void HideAgain(QWidget& window)
{
    window.hide();
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
}

void Click(QDialog& window, const char* name)
{
    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->click();
    else QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

void Type(QDialog& window, const char* name, const char* text)
{
    auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    field->setText(QString::fromUtf8(text));
    Q_EMIT field->editingFinished();
}

// The shown captions of the scroll area's content that do not lie whole in
// the part of it the area shows.
TNames CaptionsOutOfSight(const QScrollArea& area)
{
    TNames out;
    const QWidget* view = area.viewport();
    for (const QWidget* control : area.widget()->findChildren<QWidget*>()) {
        const int width = zv::CaptionWidth(*control);
        if (width == 0 || !control->isVisible()) continue;
        const QRect caption(control->mapTo(view, QPoint(0, 0)), QSize(width, control->height()));
        if (!view->rect().contains(caption)) out.push_back(NameOf(*control));
    }
    return out;
}

// The faults of the protocol's acute panel: where it shows all it holds,
// each caption of it out of sight; where the screen is too narrow for that
// and the panel scrolls what it holds, each caption that does not lie whole
// in what it scrolls, a panel cut at its foot, a button of the window out
// of view and a control of the panel that has the keys out of sight.
TNames AcutePanelFaults(const QWidget& window, const QScrollArea& panel)
{
    if (panel.horizontalScrollBar()->maximum() == 0) return CaptionsOutOfSight(panel);
    TNames out;
    const QWidget& held = *panel.widget();
    for (const QWidget* control : held.findChildren<QWidget*>()) {
        const int width = zv::CaptionWidth(*control);
        if (width == 0 || !control->isVisible()) continue;
        if (!held.rect().contains(QRect(control->mapTo(&held, QPoint(0, 0)), QSize(width, control->height()))))
            out.push_back(NameOf(*control));
    }
    if (held.height() > panel.viewport()->height()) out.push_back("P_Akutmodus " + Place(held.rect()));
    const QWidget& view = *window.findChild<QWidget*>(QStringLiteral("ClientArea"))->parentWidget();
    const QRect room = window.screen()->availableGeometry();
    for (const char* name : {"Zurueck", "Loesch", "Export", "Hilfe", "Speichern", "Weiter"}) {
        const QWidget& button = *window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!button.isVisible() || !view.rect().contains(QRect(button.mapTo(&view, QPoint(0, 0)), button.size())) ||
            !room.contains(QRect(button.mapToGlobal(QPoint(0, 0)), button.size())))
            out.push_back(name);
    }
    if (const QWidget* keys = QApplication::focusWidget(); keys != nullptr && held.isAncestorOf(keys) &&
        !panel.viewport()->rect().contains(QRect(keys->mapTo(panel.viewport(), QPoint(0, 0)), keys->size())))
        out.push_back("Fokus " + NameOf(*keys));
    return out;
}

// What of the window's own scroll areas shows a scroll bar where the
// window could have grown on its screen instead, or a bar squeezed below
// its size; and the window's frame past the free area of its screen.
TNames NeedlessScrollBars(const QWidget& window)
{
    TNames out;
    const QRect room = window.screen()->availableGeometry();
    const QRect outer = Frame(window);
    if (!room.contains(outer)) out.push_back("Rahmen " + Place(outer) + " außerhalb " + Place(room));
    for (const QScrollArea* area : window.findChildren<QScrollArea*>()) {
        if (!area->isVisible()) continue;
        const QScrollBar* across = area->horizontalScrollBar();
        const QScrollBar* down = area->verticalScrollBar();
        if (across->isVisible() && (outer.width() < room.width() || across->height() < across->sizeHint().height()))
            out.push_back("waagerechte Bildlaufleiste: " + NameOf(*area->widget()));
        if (down->isVisible() && (outer.height() < room.height() || down->width() < down->sizeHint().width()))
            out.push_back("senkrechte Bildlaufleiste: " + NameOf(*area->widget()));
    }
    return out;
}

// The case `key` of the folder opened, its case window's button `button`
// pressed (after `interview`'s, where given); `look` gets the window that
// button opens (named `window`), shown.
void FromTheCaseWindow(const char* key, const char* interview, const char* button, const char* window,
                       const std::function<void(QDialog&)>& look)
{
    bool looked = false;
    zv::SetModalHook([&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("Anam_bearbeiten")) {
            dialog.show();
            if (interview != nullptr) Click(dialog, interview);
            Click(dialog, button);
        } else if (dialog.objectName() == QLatin1String(window) && !looked) {
            looked = true;
            ShowAsItIs(dialog);
            look(dialog);
        }
        dialog.hide();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(OpenPlannerCase(key));
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(looked) << window;
}

// The general edition's acute panel beside a new entry of a client met in
// person, everything filled but the impressions, of which only the first
// poles of pairs 1, 2 and 4 are ticked: the index is 200 and its advice the
// longest one.  Every caption shows whole, in the panel's view too (on a
// screen too narrow for the panel beside the entry, the panel scrolls what
// it holds, whole, the window's buttons stay in view and the box with the
// keys in sight); "Neuer Eintrag" refuses the entry, the boxes of the open
// pairs get their mark and turn red, the keys go to the first of them (pair
// 3's), and the window keeps its place and size with every caption whole.
// The keys on the last box bring it into sight.
TEST_F(ProgramFormsTest, TheAcutePanelKeepsItsPlaceAndItsLabelsWholeThroughARefusalAndMarksWhatIsMissing)
{
    const TKeyboardFolder folder(false);
    FromTheCaseWindow("0012m", nullptr, "Terminprotokoll_anlegen", "Terminprotokoll", [this](QDialog& window) {
        for (const char* name : {"RB_ambulant", "RB_Ort_1", "RB_Einzel", "RB_Teilnahme_Klient_ja", "RB_Art2",
                                 "CB_Bezugstherapeut", "CB_Ereignis_0", "CB_Eindruck_1", "CB_Eindruck_3",
                                 "CB_Eindruck_7"})
            Click(window, name);
        Type(window, "profis_wieviele", "1");
        Type(window, "Themen1", "Arbeit");
        Settle(window);
        const auto* panel = window.findChild<QScrollArea*>(QStringLiteral("P_Akutmodus"));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        const auto* advice = window.findChild<QLabel*>(QStringLiteral("L_Eindruck_4"));
        EXPECT_EQ(advice->text(), QStringLiteral("> Eindruck realistisch ??"));
        EXPECT_EQ(zv::CaptionsNotWhole(window), TNames{});
        EXPECT_EQ(AcutePanelFaults(window, *panel), TNames{});
        const QRect before = Frame(window);

        ui.Clear();
        auto* next = window.findChild<QPushButton*>(QStringLiteral("Weiter"));
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key_Space);
        Settle(window);
        EXPECT_EQ(ui.messages, TNames{"Zuerst den aktuellen Eintrag vervollständigen!"});
        EXPECT_EQ(Place(Frame(window)), Place(before));
        EXPECT_EQ(advice->text(), QStringLiteral("> Eindruck realistisch ??"));
        EXPECT_EQ(zv::CaptionsNotWhole(window), TNames{});
        EXPECT_EQ(AcutePanelFaults(window, *panel), TNames{});

        // Pairs 6 and 7 stay hidden in this edition and are not asked for.
        TNames marked, red;
        for (int k = 1; k <= 44; ++k) {
            const auto* box = window.findChild<QCheckBox*>(QStringLiteral("CB_Eindruck_%1").arg(k));
            if (box->isHidden()) continue;
            if (box->text().startsWith(QStringLiteral("? "))) marked.push_back(NameOf(*box));
            if (box->palette().color(QPalette::WindowText) == zv::ColorFromBgr(255)) red.push_back(NameOf(*box));
        }
        TNames open;
        for (int pair = 1; pair <= 22; ++pair)
            if (pair != 1 && pair != 2 && pair != 4 && pair != 6 && pair != 7)
                for (const int k : {2 * pair - 1, 2 * pair}) open.push_back("CB_Eindruck_" + std::to_string(k));
        std::sort(open.begin(), open.end());
        std::sort(marked.begin(), marked.end());
        std::sort(red.begin(), red.end());
        EXPECT_EQ(marked, open);
        EXPECT_EQ(red, open);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(NameOf(*QApplication::focusWidget()), "CB_Eindruck_5");

        // Ticked, a pair loses its mark and its red at the next check.
        Click(window, "CB_Eindruck_5");
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key_Space);
        Settle(window);
        const auto* ticked = window.findChild<QCheckBox*>(QStringLiteral("CB_Eindruck_6"));
        EXPECT_FALSE(ticked->text().startsWith(QStringLiteral("? ")));
        EXPECT_NE(ticked->palette().color(QPalette::WindowText), zv::ColorFromBgr(255));
        EXPECT_EQ(NameOf(*QApplication::focusWidget()), "CB_Eindruck_9");
        EXPECT_EQ(Place(Frame(window)), Place(before));
        window.findChild<QWidget*>(QStringLiteral("CB_Eindruck_44"))->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(AcutePanelFaults(window, *panel), TNames{});
        EXPECT_EQ(Place(Frame(window)), Place(before));

        // Slid over the entry (which it covers then), the panel shows its
        // captions whole as well.
        Click(window, "L_Eindruck_vorn");
        Settle(window);
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("L_Eindruck_vorn"))->text(), QStringLiteral(">>>"));
        EXPECT_EQ(AcutePanelFaults(window, *panel), TNames{});

        // The typed entry let go as the user lets it go: nothing of it is
        // left for a later showing.
        ui.QueueYesNo(true);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
}

// The texts of the chart's items that show, zero-width spaces left out.
QStringList ShownTexts(QChart& chart)
{
    QStringList texts;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
            texts << text->toPlainText().remove(QChar(0x200B));
    return texts;
}

// A generated client whose first interview has 29 appointments in its
// period, eleven of them with events, most with long lists of them: each
// bar's label shows whole, and the event labels lie inside the plot area,
// none over another.
TEST_F(ProgramFormsTest, TheAkutChartShowsEveryBarLabelWholeAndItsEventLabelsInsideThePlotNoneOverAnother)
{
    const TKeyboardFolder folder(false);
    casegen::Options options;
    options.Seed = 7;
    options.Criminality = false;
    casegen::WriteClient(1, options);
    FromTheCaseWindow("0001d", "Befrag_0", "Auswertung_starten", "Einzelfallauswertung", [](QDialog& window) {
            Click(window, "CB_AKUT");
            Settle(window);
            const TAcuteChart& model = ShownAcuteChart();
            ASSERT_GE(model.Bars.size(), 20u);
            QChart& chart = *window.findChild<QChartView*>(QStringLiteral("Akut_Chart"))->chart();
            const QStringList texts = ShownTexts(chart);
            EXPECT_FALSE(texts.contains(QStringLiteral("..."))) << texts.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(texts.contains(QString(QChar(0x2026))));
            for (const TAcuteBar& bar : model.Bars)
                EXPECT_TRUE(texts.contains(QString::fromStdString(bar.Label))) << bar.Label;

            std::vector<QRectF> labels;
            for (QGraphicsItem* item : chart.childItems())
                if (item->data(0).isValid() && item->isVisible()) labels.push_back(item->sceneBoundingRect());
            std::size_t events = 0;
            for (const TAcutePoint& p : model.Events) events += p.Text.empty() ? 0 : 1;
            EXPECT_EQ(labels.size(), events);
            EXPECT_GE(events, 8u);
            const QRectF plot = chart.mapRectToScene(chart.plotArea()).adjusted(-0.5, -0.5, 0.5, 0.5);
            for (std::size_t a = 0; a < labels.size(); ++a) {
                EXPECT_TRUE(plot.contains(labels[a])) << a;
                for (std::size_t b = a + 1; b < labels.size(); ++b)
                    EXPECT_FALSE(labels[a].intersects(labels[b])) << a << " " << b;
            }
    });
}

// The labels drawn under the bars of the AKUT chart (the texts below its
// plot that show), in the scene's coordinates.
struct TDrawnLabel {
    QString Text;
    QRectF Box;
};
std::vector<TDrawnLabel> BarLabelsDrawn(QChart& chart)
{
    const double plotBottom = chart.mapRectToScene(chart.plotArea()).bottom();
    std::vector<TDrawnLabel> labels;
    for (QGraphicsItem* item : chart.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text != nullptr && text->isVisible())
            if (text->sceneBoundingRect().top() >= plotBottom)
                labels.push_back({text->toPlainText().remove(QChar(0x200B)), text->sceneBoundingRect()});
    std::sort(labels.begin(), labels.end(),
              [](const TDrawnLabel& a, const TDrawnLabel& b) { return a.Box.center().x() < b.Box.center().x(); });
    return labels;
}

// Generated clients with 32 and with 60 rated appointments in the period
// of the first interview (the offender and the general edition): from 26
// on, the bars are labelled by the year, and every label drawn is whole,
// the label of the bar it stands under, inside the chart and over no other;
// where the bars are too narrow for each to carry its label, every so many
// in a row carry theirs.
TEST_F(ProgramFormsTest, TheAkutChartOfManyRatedAppointmentsDrawsEachBarLabelWhole)
{
    struct TCase {
        bool offenderEdition;
        std::uint32_t seed;
        int entries;
        int rated;
    };
    for (const TCase c : {TCase{true, 7, 50, 32}, TCase{false, 6, 99, 60}}) {
        SCOPED_TRACE(c.rated);
        const TKeyboardFolder folder(c.offenderEdition);
        casegen::Options options;
        options.Seed = c.seed;
        options.Criminality = c.offenderEdition;
        options.Interviews = 1;
        options.ProtocolEntries = c.entries;
        const std::string key = casegen::WriteClient(2, options).substr(0, 5);
        FromTheCaseWindow(key.c_str(), "Befrag_0", "Auswertung_starten", "Einzelfallauswertung", [&c](QDialog& window) {
            Click(window, "CB_AKUT");
            Settle(window);
            const TAcuteChart& model = ShownAcuteChart();
            ASSERT_EQ(model.RatedCount, c.rated);
            QChartView& view = *window.findChild<QChartView*>(QStringLiteral("Akut_Chart"));
            QChart& chart = *view.chart();
            const std::vector<TDrawnLabel> labels = BarLabelsDrawn(chart);
            ASSERT_FALSE(labels.empty());
            const QRectF plot = chart.mapRectToScene(chart.plotArea());
            const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
            const double bar = plot.width() / static_cast<double>(model.Bars.size());
            std::vector<std::size_t> bars;
            for (const TDrawnLabel& label : labels) {
                const auto k = static_cast<std::size_t>((label.Box.center().x() - plot.left()) / bar);
                ASSERT_LT(k, model.Bars.size()) << label.Text.toStdString();
                EXPECT_EQ(label.Text.toStdString(), model.Bars[k].Label);
                EXPECT_EQ(model.Bars[k].Label.size(), 2u);  // the year alone
                EXPECT_TRUE(shown.contains(label.Box)) << label.Text.toStdString();
                bars.push_back(k);
            }
            for (std::size_t a = 0; a + 1 < labels.size(); ++a)
                EXPECT_FALSE(labels[a].Box.intersects(labels[a + 1].Box)) << a;
            // The first bar carries its label, and so does every so many after it.
            EXPECT_EQ(bars.front(), 0u);
            const std::size_t step = bars.size() > 1 ? bars[1] - bars[0] : 1;
            for (std::size_t a = 0; a < bars.size(); ++a) EXPECT_EQ(bars[a], a * step);
            EXPECT_EQ(bars.size(), (model.Bars.size() + step - 1) / step);
        });
    }
}

// The profile of a generated full case of the offender edition, shown by a
// click on the lights: the box lies inside the free area of its screen with
// its button, and its text is whole, in view or in a part that scrolls it
// (on a laptop's screen the text is higher than the screen).
TEST_F(ProgramFormsTest, TheProfileBoxFitsItsScreenAndScrollsItsText)
{
    const TKeyboardFolder folder(true);
    casegen::Options options;
    options.Seed = 7;
    options.Criminality = true;
    const std::string key = casegen::WriteClient(3, options).substr(0, 5);
    zvtest::RealUi real;
    bool looked = false;
    real.OnBox = [&looked](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        ASSERT_NE(box, nullptr);
        if (!box->text().startsWith(QStringLiteral("ZELVARION Steckbrief"))) return;
        looked = true;
        Settle(*box);
        const QRect room = box->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(Frame(*box))) << Place(Frame(*box)) << " in " << Place(room);
        for (const QAbstractButton* button : box->buttons())
            EXPECT_TRUE(room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                << button->text().toStdString();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const auto* area = box->findChild<QScrollArea*>(QStringLiteral("MessageText"));
        if (room.height() <= 768) {
            EXPECT_NE(area, nullptr) << "the profile is higher than a laptop's screen";
        }
        if (area == nullptr) {
            EXPECT_TRUE(box->rect().contains(QRect(label->mapTo(box, QPoint(0, 0)), label->size())));
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            return;
        }
        // The scrolled part lies in the box; scrolled down, it shows the
        // text's last line, and no line is wider than the part.
        EXPECT_TRUE(box->rect().contains(QRect(area->mapTo(box, QPoint(0, 0)), area->size())));
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_EQ(area->verticalScrollBar()->maximum(), label->height() - area->viewport()->height());
        EXPECT_LE(label->width(), area->viewport()->width());
        EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    };
    real.QueueButton("OK");
    bool shown = false;
    zv::SetModalHook([&](QDialog& window) {
        if (window.objectName() == QLatin1String("Anam_bearbeiten") && !shown) {
            shown = true;
            ShowAsItIs(window);
            Click(window, "Hinweise");
        }
        window.hide();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(OpenPlannerCase(key));
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(looked);
}

// The offender edition's evaluation of a generated case, maximised as the
// program shows it, before and after "T-Werte": its frame inside the free
// area of its screen; "Beenden", "Hilfe", "Protokollieren" and "Drucken"
// whole in view and outside the part that scrolls, however little of the
// area the window shows; every other control inside that area; with the
// T-values the comparison controls and the protocol scrolled into view, the
// protocol in whole lines above its scroll bar, and no colour bar of the
// prognosis over its grid.
TEST_F(ProgramFormsTest, TheEvaluationWindowKeepsEveryControlInReach)
{
    const TKeyboardFolder folder(true);
    casegen::Options options;
    options.Seed = 7;
    options.Criminality = true;
    const std::string key = casegen::WriteClient(3, options).substr(0, 5);
    FromTheCaseWindow(key.c_str(), "Befrag_0", "Auswertung_starten", "Einzelfallauswertung", [](QDialog& window) {
        const QRect room = window.screen()->availableGeometry();
        const auto& scroll = *window.findChild<QScrollArea*>(QStringLiteral("Einzelfallauswertung_Rollbereich"));
        const QWidget& area = *scroll.widget();
        const QWidget& view = *scroll.viewport();
        const auto onScreen = [&](const QWidget& w) {
            const QRect r(w.mapToGlobal(QPoint(0, 0)), w.size());
            return room.contains(r) && QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).contains(r);
        };
        const auto inView = [&view](const QWidget& w) {
            return view.rect().contains(QRect(w.mapTo(&view, QPoint(0, 0)), w.size()));
        };
        const auto faults = [&] {
            TNames out;
            if (!room.contains(Frame(window))) out.push_back("Rahmen " + Place(Frame(window)) + " außerhalb " + Place(room));
            for (const char* name : {"Beenden", "B_Hilfe", "Speichern", "Drucken"}) {
                const QWidget& button = *window.findChild<QPushButton*>(QString::fromLatin1(name));
                if (!button.isVisible() || area.isAncestorOf(&button) || !onScreen(button)) out.push_back(name);
            }
            for (const QWidget* control : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (control->isVisible() && !area.rect().contains(control->geometry()))
                    out.push_back(NameOf(*control) + " " + Place(control->geometry()));
            return out;
        };
        EXPECT_EQ(faults(), TNames{});
        Click(window, "CB_T_Werte");
        Settle(window);
        EXPECT_EQ(faults(), TNames{});
        for (const char* name : {"P_BZ", "L_VG_Legende", "Tabelle_Vergleichsgruppen", "Auswertungshinweisfenster"}) {
            const QWidget& control = *area.findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_TRUE(control.isVisible()) << name;
            EXPECT_TRUE(inView(control)) << name << " " << Place(QRect(control.mapTo(&view, QPoint(0, 0)), control.size()))
                                         << " in " << Place(view.rect()) << " scrolled " << scroll.verticalScrollBar()->value()
                                         << " of " << scroll.verticalScrollBar()->maximum();
        }
        const auto& memo = *area.findChild<QPlainTextEdit*>(QStringLiteral("Auswertungshinweisfenster"));
        const int line = static_cast<int>(std::lround(
            memo.document()->documentLayout()->blockBoundingRect(memo.document()->firstBlock()).height()));
        const int lines = memo.viewport()->height() - 2 * static_cast<int>(std::ceil(memo.document()->documentMargin()));
        EXPECT_TRUE(memo.horizontalScrollBar()->isVisible());
        ASSERT_GT(line, 0);
        EXPECT_GE(lines / line, 4);
        EXPECT_EQ(lines % line, 0) << lines << " pixels for lines of " << line;
        const QWidget& grid = *area.findChild<QWidget*>(QStringLiteral("Tabelle_Prognose"));
        int bars = 0;
        for (int k = 1; k <= 11; ++k) {
            const QWidget& bar = *area.findChild<QWidget*>(QStringLiteral("CB_Prognose_%1").arg(k));
            if (!bar.isVisible()) continue;
            ++bars;
            EXPECT_GT(bar.x(), grid.geometry().right()) << k << " " << Place(bar.geometry()) << " " << Place(grid.geometry());
        }
        EXPECT_GT(bars, 0);
        Click(window, "Beenden");
    });
}

// The AKUT chart of generated clients of the general edition with 60 and
// with 200 appointments in the period, each of which records one to three
// events: the labels drawn are whole, inside the plot, over
// no other label and over no bar's top; those left out are counted under the
// chart and their texts stand in its tooltip.
TEST_F(ProgramFormsTest, TheAkutChartOfManyEventsDrawsTheLabelsThatFitAndCountsTheOthers)
{
    struct TCase {
        int entries;
        std::size_t events;   // at least, in the period
    };
    for (const TCase c : {TCase{99, 60}, TCase{330, 200}}) {
        SCOPED_TRACE(c.events);
        const TKeyboardFolder folder(false);
        casegen::Options options;
        options.Seed = 6;
        options.Criminality = false;
        options.Interviews = 1;
        options.ProtocolEntries = c.entries;
        const std::string key = casegen::WriteClient(2, options).substr(0, 5);
        FromTheCaseWindow(key.c_str(), "Befrag_0", "Auswertung_starten", "Einzelfallauswertung", [c](QDialog& window) {
            // Every appointment records one to three events.
            static const char* const events[] = {"5", "e", "25", "1ae", "7", "6d"};
            for (int e = 1; e <= AppointmentProtocolCount; ++e) AppointmentProtocols[25][e] = events[e % 6];
            Click(window, "CB_AKUT");
            Settle(window);
            const TAcuteChart& model = ShownAcuteChart();
            std::size_t withText = 0;
            for (const TAcutePoint& p : model.Events) withText += p.Text.empty() ? 0 : 1;
            ASSERT_GE(withText, c.events);
            QChartView& view = *window.findChild<QChartView*>(QStringLiteral("Akut_Chart"));
            QChart& chart = *view.chart();
            const QRectF plot = chart.mapRectToScene(chart.plotArea()).adjusted(-0.5, -0.5, 0.5, 0.5);
            std::vector<QRectF> labels;
            for (QGraphicsItem* item : chart.childItems())
                if (item->data(0).isValid() && item->isVisible()) labels.push_back(item->sceneBoundingRect());
            EXPECT_GT(labels.size(), 5u);
            QAbstractSeries* bars = nullptr;
            for (QAbstractSeries* series : chart.series())
                if (series->objectName() == QLatin1String("RDQ_Bar")) bars = series;
            ASSERT_NE(bars, nullptr);
            for (std::size_t a = 0; a < labels.size(); ++a) {
                EXPECT_TRUE(plot.contains(labels[a])) << a;
                for (std::size_t b = a + 1; b < labels.size(); ++b)
                    EXPECT_FALSE(labels[a].intersects(labels[b])) << a << " " << b;
                for (const TAcuteBar& bar : model.Bars) {
                    const QPointF top = chart.mapToScene(chart.mapToPosition(QPointF(bar.X - 1, bar.Y), bars));
                    EXPECT_FALSE(labels[a].contains(top)) << a << " over the bar " << bar.X;
                }
            }
            const auto& note = *window.findChild<QLabel*>(QStringLiteral("L_Akut_ohne_Platz"));
            const std::size_t leftOut = withText - labels.size();
            if (leftOut == 0) {
                EXPECT_FALSE(note.isVisible());
                return;
            }
            EXPECT_TRUE(note.isVisible());
            EXPECT_TRUE(note.text().startsWith(QString::number(leftOut) + QStringLiteral(" Ereignis"))) << note.text().toStdString();
            EXPECT_EQ(zv::CaptionsNotWhole(window), TNames{});
            EXPECT_EQ(view.toolTip().count(QLatin1Char('\n')), static_cast<qsizetype>(leftOut));
            Click(window, "CB_AKUT");
            Settle(window);
        });
    }
}

// The comparison-group list of the offender edition with T-values on: its
// nine groups in view and in whole rows, the protocol under it, both within
// the window's view, and at each opening the preset group selected, whose
// name the legend gives, whichever group the evaluation before chose.
TEST_F(ProgramFormsTest, TheComparisonGroupListShowsItsNineGroupsWithThePresetOneSelected)
{
    const TKeyboardFolder folder(true);
    casegen::Options options;
    options.Seed = 7;
    options.Criminality = true;
    const std::string key = casegen::WriteClient(3, options).substr(0, 5);
    const auto legendGroup = [](QDialog& window) {
        return window.findChild<QLabel*>(QStringLiteral("L_VG_Legende"))
            ->text()
            .section(QStringLiteral(": "), 1)
            .section(QStringLiteral(" (N="), 0, 0);
    };
    const auto selectedGroup = [](const QTableWidget& list) {
        const QList<QTableWidgetItem*> selected = list.selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QStringLiteral("(%1 selected)").arg(selected.size());
    };
    QString preset;
    FromTheCaseWindow(key.c_str(), "Befrag_0", "Auswertung_starten", "Einzelfallauswertung", [&](QDialog& window) {
        Click(window, "CB_T_Werte");
        Settle(window);
        auto& list = *window.findChild<QTableWidget*>(QStringLiteral("Tabelle_Vergleichsgruppen"));
        const auto& memo = *window.findChild<QWidget*>(QStringLiteral("Auswertungshinweisfenster"));
        const auto& view = *window.findChild<QScrollArea*>()->viewport();
        ASSERT_EQ(list.rowCount(), 9);
        EXPECT_EQ(list.verticalScrollBar()->maximum(), 0);
        EXPECT_GE(list.viewport()->height(), list.rowViewportPosition(8) + list.rowHeight(8));
        const auto inView = [&view](const QWidget& w) {
            return view.rect().contains(QRect(w.mapTo(&view, QPoint(0, 0)), w.size()));
        };
        EXPECT_TRUE(inView(list)) << Place(QRect(list.mapTo(&view, QPoint(0, 0)), list.size()));
        EXPECT_TRUE(inView(memo)) << Place(QRect(memo.mapTo(&view, QPoint(0, 0)), memo.size()));
        EXPECT_GT(memo.y(), list.geometry().bottom());
        preset = legendGroup(window);
        EXPECT_EQ(selectedGroup(list), preset);
        // The user chooses another group, by a click on its row.
        const int other = list.currentRow() == 8 ? 7 : 8;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(other, 0)).center());
        Settle(window);
        EXPECT_EQ(legendGroup(window), list.item(other, 0)->text());
        EXPECT_EQ(selectedGroup(list), list.item(other, 0)->text());
        Click(window, "Beenden");
    });
    FromTheCaseWindow(key.c_str(), "Befrag_0", "Auswertung_starten", "Einzelfallauswertung", [&](QDialog& window) {
        Click(window, "CB_T_Werte");
        Settle(window);
        const auto& list = *window.findChild<QTableWidget*>(QStringLiteral("Tabelle_Vergleichsgruppen"));
        EXPECT_EQ(legendGroup(window), preset);
        EXPECT_EQ(selectedGroup(list), preset);
        Click(window, "Beenden");
    });
}

// The task planner before its run and after it, when the list is in: its
// frame inside the free area of its screen, the client area and the grid
// whole in the window and no scroll bar of the window (the grid scrolls its
// rows and columns itself).
TEST_F(ProgramFormsTest, TheTaskPlannerStaysInsideItsScreenWithoutScrollBarsOfItsOwn)
{
    const TKeyboardFolder folder(false);
    PlannerTasksModeFlag = true;
    OpenTaskPlanner();
    TTerminplaner& planner = *TerminplanerWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&planner));
    Settle(planner);
    const QScrollArea& area = *planner.findChild<QScrollArea*>();
    const QTableWidget& grid = *planner.Grid();
    const auto faults = [&] {
        TNames out = NeedlessScrollBars(planner);
        if (area.horizontalScrollBar()->maximum() > 0 || area.verticalScrollBar()->maximum() > 0)
            out.push_back("ClientArea scrolls");
        if (!planner.rect().contains(QRect(grid.mapTo(&planner, QPoint(0, 0)), grid.size())))
            out.push_back("Termine " + Place(QRect(grid.mapTo(&planner, QPoint(0, 0)), grid.size())));
        return out;
    };
    EXPECT_EQ(faults(), TNames{});
    planner.findChild<QAbstractButton*>(QStringLiteral("Starten"))->click();
    Settle(planner);
    EXPECT_GT(grid.rowCount(), 1);
    EXPECT_EQ(faults(), TNames{});
    planner.hide();
    PlannerTasksModeFlag = false;
}

// Every window of the start-up, shown as it is (among them the master data,
// the record search, the options and the topic choice), the master data of
// a new client and the record search with clients found: a scroll bar shows
// only where the window cannot grow on its screen to do without it, and its
// frame lies inside the free area of its screen.
TEST_F(ProgramFormsTest, NoWindowShowsAScrollBarItDoesNotNeed)
{
    const TKeyboardFolder folder;
    ExpectNoneInAnyWindow([](QWidget& window) {
        // The protocol keeps its acute panel outside the window until an
        // entry shows it; that state is looked at above.
        if (window.objectName() == QLatin1String("Terminprotokoll")) return TNames{};
        ShowAsItIs(window);
        TNames out = NeedlessScrollBars(window);
        HideAgain(window);
        return out;
    });
    NewClientFlag = true;
    QDialog& masterData = *WindowAs<QDialog>(TWindowId::MasterData);
    ShowAsItIs(masterData);
    EXPECT_EQ(NeedlessScrollBars(masterData), TNames{});
    Windows().Close(TWindowId::MasterData);
    NewClientFlag = false;

    // The record search with every client of the folder found.
    QDialog& search = *WindowAs<QDialog>(TWindowId::RecordSearch);
    ShowAsItIs(search);
    QTest::keyClick(search.findChild<QLineEdit*>(QStringLiteral("Such_Name_Eingabe")), Qt::Key_Return);
    Settle(search);
    EXPECT_FALSE(search.findChild<QLabel*>(QStringLiteral("Name_Liste_1"))->text().isEmpty());
    EXPECT_EQ(NeedlessScrollBars(search), TNames{});
    Windows().Close(TWindowId::RecordSearch);
}


// The name of the control of the window at a point of the screen.
std::string ControlAt(const QDialog& window, QPoint global)
{
    const QWidget* at = QApplication::widgetAt(global);
    return at != nullptr && at->window() == &window ? NameOf(*at) : std::string();
}

// The offender edition's protocol opened on a new entry: the first
// "Präsenz" brings the acute panel beside the entry, from x = 800 of the
// window's client area, and the window grows to the right for it without
// moving, so that the next clicks meet the controls they were aimed at;
// its frame lies inside the free area of its screen before and after.
TEST_F(ProgramFormsTest, TheProtocolWindowKeepsTheEntryInPlaceWhenTheAcutePanelComes)
{
    const TKeyboardFolder folder(true);
    FromTheCaseWindow("0012m", nullptr, "Terminprotokoll_anlegen", "Terminprotokoll", [this](QDialog& window) {
        const QRect room = window.screen()->availableGeometry();
        const QRect before = window.geometry();
        EXPECT_TRUE(room.contains(Frame(window))) << Place(Frame(window)) << " in " << Place(room);
        const auto* panel = window.findChild<QScrollArea*>(QStringLiteral("P_Akutmodus"));
        ASSERT_NE(panel, nullptr);
        // Where the user aims next: "Telefonat, Video" and "Entlassung".
        std::vector<std::pair<std::string, QPoint>> aims;
        for (const char* name : {"RB_Art3", "CB_Ereignis_1", "Weiter"}) {
            const QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
            aims.emplace_back(name, control->mapToGlobal(control->rect().center()));
        }
        for (const char* name : {"RB_ambulant", "RB_Einzel", "RB_Teilnahme_Klient_ja", "RB_Art2"}) Click(window, name);
        Settle(window);
        ASSERT_TRUE(panel->isVisible());
        const QRect after = window.geometry();
        EXPECT_EQ(after.topLeft(), before.topLeft()) << Place(before) << " -> " << Place(after);
        EXPECT_GT(after.width(), before.width());
        EXPECT_TRUE(room.contains(Frame(window))) << Place(Frame(window)) << " in " << Place(room);
        const QWidget& client = *window.findChild<QWidget*>(QStringLiteral("ClientArea"));
        EXPECT_EQ(panel->mapTo(&client, QPoint(0, 0)).x(), 800);
        EXPECT_LE(panel->mapTo(&window, QPoint(panel->width(), 0)).x(), window.width());
        for (const auto& [name, point] : aims) EXPECT_EQ(ControlAt(window, point), name);

        ui.QueueYesNo(true);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
}

// The smallest room between two controls that stand side by side.
constexpr int Apart = 4;

// Where a control draws its caption (a check box's or radio button's with
// its indicator), in the window's coordinates.
QRect CaptionIn(const QWidget& window, const QWidget& control)
{
    return {control.mapTo(&window, QPoint(0, 0)), QSize(zv::CaptionWidth(control), control.height())};
}

QRect PlaceIn(const QWidget& window, const QWidget& control)
{
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// "a | b" for each pair of the row whose first ends less than Apart pixels
// before the second begins.
TNames TooClose(const std::vector<std::pair<std::string, QRect>>& row)
{
    TNames out;
    for (std::size_t k = 0; k + 1 < row.size(); ++k)
        if (row[k].second.right() + 1 + Apart > row[k + 1].second.left())
            out.push_back(row[k].first + " " + Place(row[k].second) + " | " + row[k + 1].first + " " +
                          Place(row[k + 1].second));
    return out;
}

// The offender edition's case window, maximised, of a client of other
// offences whose therapist rated the relapse risk, with its plan open: the
// lights stand clear of the offence group and the risk levels beside them,
// the plan panel clear of the lights and of every status caption, and the
// plan's grids reach every column without a scroll bar.
TEST_F(ProgramFormsTest, TheCaseWindowsLightsStandClearOfTheOffenceGroupAndOfThePlanPanel)
{
    const TKeyboardFolder folder(true);
    EXPECT_TRUE(WriteMadeUpInterview("0030m0ebp.ani", [](Befragung& r) {
        r.Surname = "Muster";
        r.FirstName = "Otto";
        r.BirthDate = "15.03.1980";
        r.InterviewDate = "10.06.2020";
        r.Delict = "o";
        r.Answers[29][10] = "2";
        const char* const row[6] = {"01.02.2021", "D: Inanspruchnahme psychosozialer Hilfen und Beratungsangebote", "52",
                                    "Notfallplan, Krisenintervention und Rückfallprävention besprechen", "10", ""};
        for (int c = 1; c <= 6; ++c) TherapyPlan[c][1] = row[c - 1];
        TherapyPlan[2][0] = "1";
    }));
    bool looked = false;
    zv::SetModalHook([&](QDialog& window) {
        if (window.objectName() == QLatin1String("Anam_bearbeiten") && !looked) {
            looked = true;
            ShowAsItIs(window);
            Click(window, "Therapieplan");
            Settle(window);
            const auto control = [&window](const char* name) -> QWidget& {
                return *window.findChild<QWidget*>(QString::fromLatin1(name));
            };
            EXPECT_EQ(qobject_cast<QLabel*>(&control("L_Delikt"))->text(), QStringLiteral("Sonstige Delikte"));
            EXPECT_TRUE(control("Farbampel_2").isVisible());
            const QRect panel = PlaceIn(window, control("P_Therapieplan"));
            for (const char* label : {"L_Delikt", "L_RBI"})
                EXPECT_EQ(TooClose({{label, CaptionIn(window, control(label))},
                                    {"Farbampel_1", PlaceIn(window, control("Farbampel_1"))}}),
                          TNames{});
            EXPECT_EQ(TooClose({{"Farbampel_2", PlaceIn(window, control("Farbampel_2"))}, {"P_Therapieplan", panel}}),
                      TNames{});
            for (const char* label : {"L_Delikt", "L_RBI", "L_DRP", "L_Methode", "L_Setting", "L_Bearbeiter"})
                EXPECT_EQ(TooClose({{label, CaptionIn(window, control(label))}, {"P_Therapieplan", panel}}), TNames{});
            for (const char* name : {"Tabelle_1", "Tabelle_2", "Tabelle_3"})
                EXPECT_FALSE(window.findChild<QTableWidget*>(QString::fromLatin1(name))->horizontalScrollBar()->isVisible())
                    << name;
            EXPECT_EQ(NeedlessScrollBars(window), TNames{});
        }
        window.hide();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(OpenPlannerCase("0030m"));
    zv::SetModalHook(nullptr);
    EXPECT_TRUE(looked);
}

// The offender edition's synopsis: its view buttons side by side, each
// caption clear of the next button's circle, and "Hilfe", "Speichern" and
// "Beenden" clear of the percentage and of each other.
TEST_F(ProgramFormsTest, TheSynopsisViewButtonsAndItsButtonsStandApart)
{
    const TKeyboardFolder folder(true);
    FromTheCaseWindow("0012m", nullptr, "Synopse", "Synopse", [](QDialog& window) {
        std::vector<std::pair<std::string, QRect>> row;
        for (const char* name : {"RB_Zusammenfassung", "RB_Gesamtschau", "RB_Lebenslauf", "RB_GLM", "RB_FS",
                                 "RB_Uebergang", "RB_Verlauf", "RB_Ende", "RB_MSI", "RB_Katamnese", "L_Synopse_Info"}) {
            const QWidget& control = *window.findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_TRUE(control.isVisible()) << name;
            row.emplace_back(name, CaptionIn(window, control));
        }
        for (const char* name : {"B_Hilfe", "Speichern", "Beenden"})
            row.emplace_back(name, PlaceIn(window, *window.findChild<QWidget*>(QString::fromLatin1(name))));
        EXPECT_EQ(TooClose(row), TNames{});
        EXPECT_EQ(zv::CaptionsNotWhole(window), TNames{});
        EXPECT_EQ(NeedlessScrollBars(window), TNames{});
    });
}

} // namespace laptop_layout_test
} // namespace programtest
