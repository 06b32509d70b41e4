#include "forms/caption_fit_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

#include "forms/dialog_qt.h"
#include "platform/qt_services_qt.h"

namespace {

// A design-size form: controls placed by position, narrower than texts a
// rule or a larger font gives them.
struct PlacedForm {
    QWidget form;
    QLabel* left = new QLabel(QStringLiteral("kurz"), &form);
    QLabel* right = new QLabel(QStringLiteral("rechts"), &form);
    QCheckBox* box = new QCheckBox(QStringLiteral("Themenvorschläge"), &form);
    QRadioButton* radio = new QRadioButton(QStringLiteral("Wählen Sie einen Test aus:"), &form);
    QPushButton* button = new QPushButton(QStringLiteral("Zeile hinzufügen"), &form);
    QLabel* wrapped = new QLabel(QStringLiteral("ein langer Text, der umbricht"), &form);
    PlacedForm()
    {
        form.resize(900, 300);
        left->setGeometry(10, 10, 200, 20);
        right->setGeometry(300, 10, 40, 20);
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setGeometry(10, 40, 60, 20);
        radio->setGeometry(10, 70, 60, 20);
        button->setGeometry(10, 100, 50, 24);
        wrapped->setGeometry(10, 130, 60, 60);
        wrapped->setWordWrap(true);
    }
};

TEST(CaptionFit, ControlsGrowToTheirTextAndNeverShrink)
{
    PlacedForm f;
    zv::FitCaptions(f.form);
    EXPECT_EQ(f.left->width(), 200);   // wide enough already
    for (QWidget* w : {static_cast<QWidget*>(f.box), static_cast<QWidget*>(f.radio), static_cast<QWidget*>(f.button)}) {
        EXPECT_GE(w->width(), zv::CaptionWidth(*w)) << w->metaObject()->className();
        EXPECT_EQ(w->x(), 10);
    }
    EXPECT_GE(f.box->width(), QFontMetrics(f.box->font()).horizontalAdvance(f.box->text()));
    // Right-aligned text keeps its right edge.
    EXPECT_EQ(f.right->geometry().right(), 339);
    EXPECT_GE(f.right->width(), QFontMetrics(f.right->font()).horizontalAdvance(f.right->text()));
    // A wrapping label wraps instead.
    EXPECT_EQ(f.wrapped->width(), 60);
    f.form.show();
    EXPECT_TRUE(zv::NarrowCaptions(f.form).empty());
}

TEST(CaptionFit, TheControlsOfARowMoveAsideForOneThatGrows)
{
    QWidget form;
    form.resize(600, 100);
    auto* first = new QRadioButton(QStringLiteral("RDQ SB lang"), &form);
    auto* second = new QRadioButton(QStringLiteral("RDQ FB lang"), &form);
    auto* third = new QRadioButton(QStringLiteral("GLM"), &form);
    auto* below = new QLabel(QStringLiteral("darunter"), &form);
    first->setGeometry(0, 0, 40, 22);
    second->setGeometry(40, 0, 40, 22);
    third->setGeometry(300, 0, 60, 22);
    below->setGeometry(40, 40, 100, 20);
    zv::FitCaptions(form);
    EXPECT_GE(second->x(), first->geometry().right() + 1);
    EXPECT_GE(second->width(), zv::CaptionWidth(*second));
    EXPECT_EQ(third->x(), 300);   // not covered, stays
    EXPECT_EQ(below->pos(), QPoint(40, 40));
}

TEST(CaptionFit, TextsSetLaterAreFittedOnceInstalled)
{
    const zv::ScopedCaptionFitting fitting;
    PlacedForm f;
    f.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.form));
    QApplication::processEvents();
    EXPECT_TRUE(zv::NarrowCaptions(f.form).empty());
    // A rule sets a longer text while the form is shown.
    f.left->setText(QStringLiteral("Arbeitslosengeld II (Bürgergeld), Sozialhilfe oder Grundsicherung"));
    f.box->setText(QStringLiteral("Therapieverlauf berücksichtigen"));
    QApplication::processEvents();
    EXPECT_EQ(zv::NarrowCaptions(f.form), std::vector<std::string>{});
    // A larger font.
    QFont big = f.button->font();
    big.setPointSize(big.pointSize() * 2);
    f.button->setFont(big);
    QApplication::processEvents();
    EXPECT_EQ(zv::NarrowCaptions(f.form), std::vector<std::string>{});
    // A control shown later.
    auto* late = new QLabel(QStringLiteral("Einschätzungen des Therapeuten (61%):"), &f.form);
    late->setGeometry(10, 200, 30, 20);
    late->show();
    QApplication::processEvents();
    EXPECT_GE(late->width(), QFontMetrics(late->font()).horizontalAdvance(late->text()));
}

TEST(CaptionFit, ALayoutKeepsTheControlAtLeastAsWideAsItsText)
{
    QWidget form;
    auto* row = new QHBoxLayout(&form);
    auto* box = new QCheckBox(QStringLiteral("Fremdbilder - Tests und Checks (100%):"), &form);
    box->setMaximumWidth(40);   // a design width
    row->addWidget(box);
    form.resize(600, 40);
    zv::FitCaptions(form);
    form.show();
    QApplication::processEvents();
    EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->text()));
    EXPECT_GE(box->width(), zv::CaptionWidth(*box));
    EXPECT_TRUE(zv::NarrowCaptions(form).empty());
}

TEST(CaptionFit, AControlShownLaterDoesNotLandOnACaptionThatGrew)
{
    const zv::ScopedCaptionFitting fitting;
    QWidget form;
    form.resize(600, 100);
    auto* grown = new QCheckBox(QStringLiteral("Suchtmittelkonsum"), &form);
    auto* later = new QCheckBox(QStringLiteral("Therapiemotivation"), &form);
    grown->setGeometry(10, 10, 40, 21);
    later->setGeometry(60, 10, 40, 21);
    later->hide();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    later->show();
    QApplication::processEvents();
    EXPECT_GT(later->x(), grown->geometry().right() + 1);
    EXPECT_EQ(zv::CaptionsNotWhole(form), std::vector<std::string>{});
}

// What the check over a window finds besides narrow captions: each kind of
// fault once, and nothing on a form where every caption shows.
TEST(CaptionFit, CaptionsNotWholeNamesCutCoveredAndOutOfSightCaptions)
{
    QWidget form;
    form.resize(400, 300);
    auto* panel = new QFrame(&form);
    panel->setObjectName(QStringLiteral("Panel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(10, 10, 100, 40);
    auto* cut = new QCheckBox(QStringLiteral("Risiko-Items SB"), panel);
    cut->setObjectName(QStringLiteral("Cut"));
    cut->setGeometry(40, 10, 200, 21);
    auto* under = new QLabel(QStringLiteral("Zuständig: Dr. Jonas Weber"), &form);
    under->setObjectName(QStringLiteral("Under"));
    under->setGeometry(10, 60, 300, 20);
    auto* cover = new QFrame(&form);
    cover->setObjectName(QStringLiteral("Cover"));
    cover->setFrameShape(QFrame::StyledPanel);
    cover->setGeometry(80, 55, 200, 100);
    auto* grid = new QTableWidget(1, 2, &form);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setGeometry(10, 160, 200, 100);
    grid->setHorizontalHeaderLabels({QStringLiteral("Aus Anamnese & Tests"), QStringLiteral("Gewicht (10..99)")});
    grid->horizontalHeader()->resizeSection(0, 150);
    grid->horizontalHeader()->resizeSection(1, 120);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::vector<std::string> found = zv::CaptionsNotWhole(form);
    const auto has = [&](const std::string& text) {
        return std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Cut: Risiko-Items SB (cut by Panel)"));
    EXPECT_TRUE(has("Under: Zuständig: Dr. Jonas Weber (under Cover)"));
    EXPECT_TRUE(has("Grid column 1: Gewicht (10..99) (out of sight)"));
    EXPECT_EQ(found.size(), 3u) << ::testing::PrintToString(found);

    cut->move(4, 10);
    cut->resize(zv::CaptionWidth(*cut), 21);
    panel->resize(zv::CaptionWidth(*cut) + 10, 40);
    cover->move(320, 55);
    cover->resize(60, 100);
    grid->horizontalHeader()->resizeSection(0, 40);
    grid->horizontalHeader()->resizeSection(1, grid->horizontalHeader()->sectionSizeHint(1));
    const std::vector<std::string> left = zv::CaptionsNotWhole(form);
    ASSERT_EQ(left.size(), 1u) << ::testing::PrintToString(left);
    EXPECT_EQ(left[0].rfind("Grid column 0: Aus Anamnese & Tests (40 < ", 0), 0u);
}

TEST(CaptionFit, ColumnsSpreadWhereACaptionNeedsMoreRoomAndComeBack)
{
    const zv::ScopedCaptionFitting fitting;
    QWidget form;
    form.resize(700, 100);
    const char* texts[2][3] = {{"KV-S", "KV-SAS (S)", "KV-FAM"}, {"SOC", "STAXI", "KV-SAS (F)"}};
    std::vector<std::vector<QWidget*>> columns(3);
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 3; ++c) {
            auto* radio = new QRadioButton(QString::fromUtf8(texts[row][c]), &form);
            radio->setGeometry(10 + 40 * c, 10 + 26 * row, 38, 21);
            columns[static_cast<std::size_t>(c)].push_back(radio);
        }
    const int right = zv::SpreadColumns(columns);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(zv::CaptionsNotWhole(form), std::vector<std::string>{});
    for (const auto& column : columns) EXPECT_EQ(column[0]->x(), column[1]->x());
    EXPECT_EQ(right, columns[2][1]->x() + zv::CaptionWidth(*columns[2][1]));
    // Short captions: the columns back at their design places.
    for (const auto& column : columns)
        for (QWidget* w : column) static_cast<QRadioButton*>(w)->setText(QStringLiteral("A"));
    zv::SpreadColumns(columns);
    EXPECT_EQ(columns[1][0]->x(), 50);
    EXPECT_EQ(columns[2][0]->x(), 90);
}

// The program's message boxes: a long text wraps inside the box, a short
// one leaves the box wide enough for its caption.
TEST(CaptionFit, MessageBoxesWrapTheirTextAndShowTheirCaption)
{
    const zv::ScopedCaptionFitting fitting;
    zv::QtUiServices ui;
    std::vector<std::vector<std::string>> found;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        QApplication::processEvents();
        found.push_back(zv::CaptionsNotWhole(*box));
        box->reject();
    });
    timer.start();
    std::string text;
    for (int k = 0; k < 5; ++k)
        text += "Ein Absatz, der weit länger ist als eine Zeile der Box, damit er umbrechen muss, und der dabei nichts "
                "von seinem Ende verlieren darf.\r\n\r\n";
    ui.ShowMessage(text);
    ui.AskYesNo("ZELVARION Umbenennen", text.substr(0, 300), zv::TAnswer::Yes);
    ui.ShowMessage("Dateien umbenannt!");
    timer.stop();
    ASSERT_EQ(found.size(), 3u);
    for (const auto& faults : found) EXPECT_EQ(faults, std::vector<std::string>{});
}

// A window around a design-size content is as large as the content, within
// the free area of its screen: it follows a content that grows or shrinks,
// shown or hidden, and scrolls only where the screen ends; a window shown
// maximised keeps the screen's size.
TEST(DesignSizeContent, TheWindowFollowsItsContentUpToItsScreen)
{
    QDialog window;
    QWidget& content = AddDesignSizeContent(window, 500, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(500, 300));
    const QRect area = window.screen()->availableGeometry();
    const QMargins frame = window.windowHandle()->frameMargins();
    const int widest = area.width() - frame.left() - frame.right();
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    struct TCase {
        QSize Content, Window;
    };
    const TCase cases[] = {
        {{700, 400}, {700, 400}},
        {{600, 320}, {600, 320}},
        {{widest + 100, 320}, {widest, 320 + bar}},   // the bar below takes room
    };
    for (const TCase& c : cases) {
        content.setFixedSize(c.Content);
        EXPECT_EQ(window.size(), c.Window) << c.Content.width();
        EXPECT_TRUE(area.contains(window.frameGeometry())) << c.Content.width();
    }
    window.hide();
    content.setFixedSize(640, 320);
    window.show();
    EXPECT_EQ(window.size(), QSize(640, 320));
    window.hide();
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    const QSize maximised = window.size();
    content.setFixedSize(300, 200);
    EXPECT_EQ(window.size(), maximised);
}

// A caption that grows in a design-size content pushes the controls beside
// it right; the content widens with them and the window with it, so the
// check finds nothing behind a scroll bar.  A window left smaller than its
// content while its screen has room is named; one as wide as its screen is
// not (the scroll bar is all it can do).
TEST(DesignSizeContent, TheContentGrowsWithItsCaptionsAndTheCheckNamesAWindowThatStayedSmall)
{
    const zv::ScopedCaptionFitting fitting;
    QDialog window;
    QWidget& content = AddDesignSizeContent(window, 300, 100);
    auto* info = new QLabel(QStringLiteral("(0%)"), &content);
    info->setGeometry(150, 20, 40, 22);
    auto* end = new QPushButton(QStringLiteral("Beenden"), &content);
    end->setObjectName(QStringLiteral("Beenden"));
    end->setGeometry(200, 16, 90, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto notWhole = [&] {
        // The window's new size comes back from the platform, and its scroll
        // area hides its bars some events after that.
        (void)QTest::qWaitFor([&] { return zv::CaptionsNotWhole(window).empty(); }, 200);
        return zv::CaptionsNotWhole(window);
    };
    EXPECT_EQ(notWhole(), std::vector<std::string>{});

    info->setText(QStringLiteral("Vollständigkeit der Ansicht: (100%)"));
    QApplication::processEvents();   // the fitting on the content's request
    EXPECT_GT(end->x(), 200);
    EXPECT_EQ(content.width(), end->geometry().right() + 1 + 10);   // the room it had
    EXPECT_EQ(window.width(), content.width());
    EXPECT_EQ(notWhole(), std::vector<std::string>{});

    window.resize(content.width() - 50, content.height());
    const std::vector<std::string> found = notWhole();
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind("ClientArea (", 0), 0u) << found[0];

    const QRect area = window.screen()->availableGeometry();
    content.setFixedWidth(area.width() + 200);
    EXPECT_EQ(notWhole(), std::vector<std::string>{});
}

} // namespace
