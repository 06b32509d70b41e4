#include "forms/caption_fit_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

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

} // namespace
