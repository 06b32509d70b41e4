/*
 * Drives the acute-mode panel through its own widgets on a bare form and reads back what was
 * drawn: series, axes, event marks, labels and message texts. Appointments go into the global
 * protocol tables and their ratings into a map that the impression service reads. Ticking the
 * mode, typing a period or clicking then makes the panel build its chart from them. The tables,
 * the window model and the services outlive a test, so the fixture resets them around each one.
 * Appointments and the current interview must be set before the mode is ticked, since that call
 * fixes the period and draws.
 */
#include "evaluation/acute_panel_qt.h"

#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTest>
#include <QValueAxis>
#include <QWidget>

#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "evaluation/acute_chart.h"
#include "evaluation/evaluation_protocol.h"
#include "evaluation/evaluation_test_fixture.h"
#include "forms/colours_qt.h"
#include "platform/qt_services_qt.h"

namespace {

// The same eight names that the panel hides when the mode is ticked. The panel finds these areas
// by object name, so a plain label under the right name is enough here.
const char* const kAreas[] = {"P_Tests", "L_Tests", "L_Testlegende", "L_Testhilfe",
                              "L_Anam", "P_Anam", "L_Anamlegende", "L_Anamhilfe"};
// Written out again because the panel's own constant is local to its source; the two texts must
// stay identical.
const std::string kPeriodMessage =
    "Bitte geben Sie das Jahr des Beginns und des Endes des Zeitraums als Zahl ein (Dezimalstellen sind möglich).";

class AcutePanelQtTest : public zvtest::EvaluationFixture {
protected:
    void SetUp() override
    {
        EvaluationFixture::SetUp();
        ClearProtocols();
        // A new panel prefers a period text kept in the window model to its placeholder "JJJJ", so
        // the texts of an earlier test must go before CreateAcutePanel runs.
        for (const char* name : {"Eingabe_Start", "Eingabe_Ende"}) EvaluationWindowState().Controls[name].Text.clear();
        EvaluationProtocolServices() = {};
        // An appointment without an entry in the map counts as unrated. The function holds a
        // pointer to this fixture, which is why TearDown empties the services again.
        EvaluationProtocolServices().ImpressionIndex = [this](std::int32_t e) {
            const auto found = impressions.find(e);
            return found == impressions.end() ? MissingValueD : found->second;
        };
        // These values decide the opening periods: interview 0 is expected to give 2019 to 2027,
        // the end being the year after TodayYear, and interview 1, dated 2021.5, the year before
        // it, 2020.5 to 2021.5.
        TodayYear = 2026;
        Interviews[0].InterviewYear = 2019;
        Interviews[1].InterviewDateDecimal = 2021.5f;
        form = std::make_unique<QWidget>();
        form->resize(1353, 749);
        for (const char* name : kAreas) {
            auto* area = new QLabel(form.get());
            area->setObjectName(QString::fromLatin1(name));
        }
        panel = CreateAcutePanel(*form);
        // isVisible() is true only when the parents are visible too, so without this the
        // visibility checks on the panel and the areas could not succeed.
        form->show();
    }
    void TearDown() override
    {
        // Takes the panel and its connections along, so no widget is left to start a redraw once
        // the services are empty.
        form.reset();
        EvaluationProtocolServices() = {};
        ClearProtocols();
        // Hiding an area also clears its Visible flag in the shared window model, and unticking
        // never restores the two help labels, so the flags are set back here for later tests.
        for (const char* name : kAreas)
            if (EvaluationWindowState().Controls.Has(name)) EvaluationWindowState().Controls[name].Visible = true;
        EvaluationFixture::TearDown();
    }
    static void ClearProtocols()
    {
        // Covers appointments up to 40; a test that adds more has to clear the higher ones itself.
        for (int c = 0; c <= 43; ++c)
            for (int e = 0; e <= 40; ++e) AppointmentProtocols[c][e].clear();
        AppointmentProtocolCount = 0;
    }
    void Add(const std::string& date, bool attended, double impression, const std::string& events = {})
    {
        // Appointments count from 1, so the first one added is number 1, and the same number is
        // its key in the impressions map.
        const std::int32_t e = ++AppointmentProtocolCount;
        AppointmentProtocols[1][e] = date;
        AppointmentProtocols[6][e] = attended ? "1" : "2";
        AppointmentProtocols[25][e] = events;
        // A missing impression leaves no entry, so the service reports the appointment as unrated.
        if (!IsMissing(impression)) impressions[e] = impression;
    }
    template <typename T>
    T& Find(const char* name)
    {
        auto* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    std::string Text(const char* name) { return zv::FromQt(Find<QLabel>(name).text()); }
    QChart& Chart() { return *Find<QChartView>("Akut_Chart").chart(); }
    template <typename T>
    std::vector<T*> Series(const char* name)
    {
        std::vector<T*> found;
        for (QAbstractSeries* s : Chart().series())
            if (s->objectName() == QLatin1String(name))
                if (auto* typed = qobject_cast<T*>(s)) found.push_back(typed);
        return found;
    }
    // The drawn height of bar k and the colour of its set (none for a bar of
    // height 0).
    std::pair<double, int> Bar(int k)
    {
        const auto bars = Series<QStackedBarSeries>("RDQ_Bar");
        EXPECT_EQ(bars.size(), 1u);
        // Render gives each colour one set with zeros at the bars of other colours. Two bars of 90
        // and 110 in different colours make the sets 90, 0 and 0, 110, so the first value other
        // than zero at k is the bar's own.
        for (QBarSet* set : bars[0]->barSets())
            if (set->at(k) != 0) return {set->at(k), set->property("zvColor").toInt()};
        return {0.0, -1};
    }
    QStringList Categories()
    {
        QStringList labels;
        for (QAbstractAxis* axis : Chart().axes(Qt::Horizontal))
            if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                for (QString label : categories->categories()) labels << label.remove(QChar(0x200B));
        return labels;
    }
    // The texts of the event marks drawn on the chart.
    QStringList MarkTexts()
    {
        QStringList texts;
        for (QGraphicsItem* item : Chart().childItems())
            if (item->data(0).isValid()) texts << item->data(0).toString();
        return texts;
    }
    QValueAxis& ValueAxis() { return *qobject_cast<QValueAxis*>(Chart().axes(Qt::Vertical).at(0)); }
    void Type(const char* edit, const char* text)
    {
        // setText emits textChanged, which stores the text in the window model, but not
        // editingFinished. That signal starts the redraw, so it is emitted by hand.
        Find<QLineEdit>(edit).setText(QString::fromUtf8(text));
        Q_EMIT Find<QLineEdit>(edit).editingFinished();
    }

    std::map<std::int32_t, double> impressions;
    std::unique_ptr<QWidget> form;
    QWidget* panel = nullptr;
};

TEST_F(AcutePanelQtTest, TickingShowsThePanelWithThePeriodOfTheOpenInterviewAndUntickingBringsTheAreasBack)
{
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(Text("L_Akut"), "RDQ Akutmodus (persönlicher Eindruck): ");
    EXPECT_EQ(Text("L_Terminzahl"), "Termine");
    EXPECT_EQ(Text("L_Startjahr"), "von");
    EXPECT_EQ(Text("L_Endejahr"), "bis ");
    EXPECT_EQ(Text("L_Baseline"), "ipsativ");
    EXPECT_EQ(Text("L_Akutlegende"), "Ressourcen-Defizite-Quotienten");
    EXPECT_EQ(Find<QLineEdit>("Eingabe_Start").text(), QStringLiteral("JJJJ"));

    struct Case {
        int interview;
        const char* start;
        const char* end;
    } const cases[] = {{0, "2019", "2027"}, {1, "2020.5", "2021.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interview);
        CurrentInterviewIndex = c.interview;
        // Ticked beforehand to show that entering the mode always clears the box and so opens in
        // the plain view.
        Find<QCheckBox>("CB_Diff_AKUT").setChecked(true);
        AcuteModeChanged(*form, true);
        EXPECT_TRUE(panel->isVisible());
        for (const char* name : kAreas) EXPECT_FALSE(Find<QWidget>(name).isVisible()) << name;
        EXPECT_FALSE(Find<QCheckBox>("CB_Diff_AKUT").isChecked());
        EXPECT_EQ(Find<QLineEdit>("Eingabe_Start").text().toStdString(), c.start);
        EXPECT_EQ(Find<QLineEdit>("Eingabe_Ende").text().toStdString(), c.end);
        // The protocol reads the period from the window model.
        EXPECT_EQ(EvaluationWindowState().Controls["Eingabe_Start"].Text, c.start);
        EXPECT_FALSE(EvaluationWindowState().Controls["L_Testlegende"].Visible);

        AcuteModeChanged(*form, false);
        EXPECT_FALSE(panel->isVisible());
        for (const char* name : {"L_Tests", "P_Tests", "L_Anam", "P_Anam", "L_Anamlegende", "L_Testlegende"})
            EXPECT_TRUE(Find<QWidget>(name).isVisible()) << name;
        // The help labels are hidden with the rest but are not among the areas brought back.
        EXPECT_FALSE(Find<QWidget>("L_Testhilfe").isVisible());
        EXPECT_FALSE(Find<QWidget>("L_Anamhilfe").isVisible());
        EXPECT_TRUE(EvaluationWindowState().Controls["L_Testlegende"].Visible);
    }
}

TEST_F(AcutePanelQtTest, AMissedUnratedAppointmentWithAnEventIsAnEmptyBarWithItsMarkOnTheMeanLine)
{
    Add("05.02.2021", true, 90);
    Add("06.03.2021", false, MissingValueD, "5");  // "Arbeit verloren"
    Add("07.04.2021", true, 110);
    CurrentInterviewIndex = 1;
    // Moves the opening period to 2021 up to 2022, which takes in all three appointments.
    Interviews[1].InterviewDateDecimal = 2022.0f;
    AcuteModeChanged(*form, true);

    EXPECT_EQ(Text("L_Terminzahl"), "3 Termine");
    // The mean comes from the two rated appointments, (90 + 110) / 2 = 100; the missed one does
    // not lower it.
    EXPECT_EQ(Text("L_Akutlegende"), "Ressourcen-Defizite-Quotienten (Mittelwert: 100, Min: 90, Max: 110 )");
    EXPECT_EQ(Categories(), (QStringList{"2/21", "3/21", "4/21"}));
    EXPECT_EQ(ValueAxis().min(), 0);
    EXPECT_EQ(ValueAxis().max(), 200);
    EXPECT_EQ(Bar(0).first, 90);
    EXPECT_EQ(Bar(1).first, 0);
    // A bar of height 0 cannot be found through Bar(), so its colour is read from the model, and
    // the loop below checks that a set was made for it all the same.
    EXPECT_EQ(ShownAcuteChart().Bars.at(1).Color, UnratedBarColor);
    bool unratedSet = false;
    for (QBarSet* set : Series<QStackedBarSeries>("RDQ_Bar")[0]->barSets())
        unratedSet = unratedSet || set->property("zvColor").toInt() == UnratedBarColor;
    EXPECT_TRUE(unratedSet);
    for (QBarSet* set : Series<QStackedBarSeries>("RDQ_Bar")[0]->barSets()) EXPECT_EQ(set->color().alpha(), 128);

    const auto points = Series<QScatterSeries>("Ereignispunkt");
    ASSERT_EQ(points.size(), 1u);
    // The model counts bars from 1 and the category axis from 0, so the second bar is drawn at x =
    // 1.
    EXPECT_EQ(points[0]->points(), (QList<QPointF>{{1, 100}}));  // second bar, on the mean
    EXPECT_EQ(MarkTexts(), QStringList{"Arbeit verloren"});

    const auto baseline = Series<QLineSeries>("Baseline");
    const auto trend = Series<QLineSeries>("Trendlinie");
    ASSERT_EQ(baseline.size(), 1u);
    ASSERT_EQ(trend.size(), 1u);
    EXPECT_EQ(baseline[0]->points(), (QList<QPointF>{{0, 100}, {2, 100}}));
    EXPECT_EQ(baseline[0]->pen().style(), Qt::DashLine);
    EXPECT_EQ(trend[0]->points(), (QList<QPointF>{{0, 90}, {2, 100}}));
    EXPECT_EQ(trend[0]->pen().color(), zv::ColorFromBgr(0x0000FF));
    EXPECT_EQ(trend[0]->pen().width(), 2);
}

TEST_F(AcutePanelQtTest, TypedPeriodsRedrawWithPointOrCommaAndUnreadableYearsShowTheMessageAfterTheRedraw)
{
    Add("05.06.2019", true, 80);
    Add("05.08.2019", true, 120);
    Add("05.02.2020", true, 150);
    AcuteModeChanged(*form, true);
    Type("Eingabe_Ende", "2020");

    // With the end at 2020, which is itself excluded, February 2020 drops out, and the start
    // 2019.5 drops June 2019, leaving August alone. The model keeps the text as typed, comma
    // included.
    for (const char* start : {"2019.5", "2019,5"}) {
        ui.Clear();
        Type("Eingabe_Start", start);
        EXPECT_TRUE(ui.messages.empty()) << start;
        EXPECT_EQ(Categories(), (QStringList{"8/19"})) << start;
        EXPECT_EQ(Text("L_Terminzahl"), "1 Termin") << start;
        EXPECT_EQ(EvaluationWindowState().Controls["Eingabe_Start"].Text, start);
    }

    ui.Clear();
    Type("Eingabe_Start", "abc");
    EXPECT_TRUE(Categories().isEmpty());  // redrawn: the chart is empty
    // An empty chart brings no new count text, and ShowAcuteMode then leaves the label as it was.
    EXPECT_EQ(Text("L_Terminzahl"), "1 Termin");  // and the labels keep their text
    EXPECT_EQ(ui.messages, std::vector<std::string>{kPeriodMessage});

    // An unreadable end takes every appointment from the start on.
    ui.Clear();
    // The end is still 2020 at this point, so this redraw raises no message; the single one
    // expected below comes from the unreadable end.
    Type("Eingabe_Start", "2019");
    Type("Eingabe_Ende", "bis dann");
    EXPECT_EQ(Categories(), (QStringList{"6/19", "8/19", "2/20"}));
    EXPECT_EQ(ui.messages, std::vector<std::string>{kPeriodMessage});

    // A new window shows the period typed last.
    QWidget second;
    CreateAcutePanel(second);
    EXPECT_EQ(second.findChild<QLineEdit*>("Eingabe_Start")->text(), QStringLiteral("2019"));
    EXPECT_EQ(second.findChild<QLineEdit*>("Eingabe_Ende")->text(), QStringLiteral("bis dann"));
}

TEST_F(AcutePanelQtTest, TheIpsativeBoxAndItsLabelSwitchToTheDifferenceView)
{
    Add("05.02.2021", true, 90);
    Add("07.04.2021", true, 110);
    CurrentInterviewIndex = 1;
    Interviews[1].InterviewDateDecimal = 2022.0f;
    AcuteModeChanged(*form, true);

    // A real click is needed, because the redraw hangs on clicked, which setChecked does not emit.
    QTest::mouseClick(&Find<QCheckBox>("CB_Diff_AKUT"), Qt::LeftButton);
    EXPECT_TRUE(Find<QCheckBox>("CB_Diff_AKUT").isChecked());
    EXPECT_TRUE(ShownAcuteChart().DifferenceView);
    EXPECT_EQ(ValueAxis().min(), -100);
    EXPECT_EQ(ValueAxis().max(), 100);
    // The bar now shows its distance from the mean: 90 - 100 = -10.
    EXPECT_EQ(Bar(0).first, -10);
    EXPECT_EQ(Text("L_Akutlegende"),
              "Differenz der Ressourcen-Defizite-Quotienten zum Mittelwert: 100 (Min: -10, Max: 10 )");
    EXPECT_TRUE(Series<QLineSeries>("Baseline")[0]->points().isEmpty());
    EXPECT_EQ(Series<QLineSeries>("Trendlinie")[0]->pen().color(), zv::ColorFromBgr(0xFF0000));

    // The label's event filter flips the box with its signals blocked and then redraws itself.
    QTest::mouseClick(&Find<QLabel>("L_Baseline"), Qt::LeftButton);
    EXPECT_FALSE(Find<QCheckBox>("CB_Diff_AKUT").isChecked());
    EXPECT_FALSE(ShownAcuteChart().DifferenceView);
    EXPECT_EQ(ValueAxis().max(), 200);
    EXPECT_EQ(Bar(0).first, 90);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(AcutePanelQtTest, TwentySixRatedAppointmentsAreLabelledByYear)
{
    // The months run from 01 to 09, so the single digit after the zero always makes a valid date.
    for (int k = 1; k <= 26; ++k) Add("01.0" + std::to_string(1 + k % 9) + ".2021", true, 100 + k);
    CurrentInterviewIndex = 1;
    Interviews[1].InterviewDateDecimal = 2022.0f;
    AcuteModeChanged(*form, true);
    const QStringList labels = Categories();
    // All texts are equal, so the count holds only if each bar kept a category of its own.
    ASSERT_EQ(labels.size(), 26);
    for (const QString& label : labels) EXPECT_EQ(label, QStringLiteral("21"));
    EXPECT_EQ(Text("L_Terminzahl"), "26 Termine");
}

// The bar labels under the chart: upright while they fit their bars side by
// side, turned to read upwards where they do not, and where even so they
// are higher than a bar is wide, every so many bars carry theirs.  The
// categories stay one per bar.
TEST_F(AcutePanelQtTest, BarLabelsTurnWhereTheyDoNotFitAndThinOutWhereTheyDoNotFitTurned)
{
    struct TCase {
        int rated;
        int angle;
        bool thinned;
    };
    for (const TCase c : {TCase{10, 0, false}, TCase{25, -90, false}, TCase{60, -90, true}}) {
        SCOPED_TRACE(c.rated);
        ClearProtocols();
        // The pass with 60 appointments fills numbers beyond the reach of ClearProtocols.
        for (int e = 41; e <= 60; ++e)
            for (int col = 0; col <= 43; ++col) AppointmentProtocols[col][e].clear();
        impressions.clear();
        for (int k = 1; k <= c.rated; ++k) Add("01.1" + std::to_string(k % 3) + ".2021", true, 100 + k % 50);
        CurrentInterviewIndex = 1;
        Interviews[1].InterviewDateDecimal = 2022.0f;
        AcuteModeChanged(*form, true);
        // Making room for the labels changes the chart's margins, and with them the plot area.
        // Pending events are worked off so that the labels are read after that second layout.
        QApplication::processEvents();
        QBarCategoryAxis* axis = nullptr;
        for (QAbstractAxis* a : Chart().axes(Qt::Horizontal)) axis = qobject_cast<QBarCategoryAxis*>(a);
        ASSERT_NE(axis, nullptr);
        EXPECT_EQ(axis->labelsAngle(), c.angle);
        const QStringList labels = Categories();
        ASSERT_EQ(labels.size(), c.rated);
        // The step from one label to the next.
        int every = 1;
        while (every < c.rated && labels[every].isEmpty()) ++every;
        // The first bar always keeps its label, so the search starts at the second. If only every
        // third bar were labelled, the second and third would be empty and the step would be 3;
        // with all labels shown it stays 1.
        EXPECT_EQ(every > 1, c.thinned);
        // Thinning works on a copy of the bars, so the shown model still holds every full label to
        // compare with.
        for (int k = 0; k < c.rated; ++k)
            EXPECT_EQ(labels[k], k % every == 0 ? zv::ToQt(ShownAcuteChart().Bars[static_cast<std::size_t>(k)].Label)
                                                : QString())
                << k;
    }
    ClearProtocols();
    for (int e = 41; e <= 60; ++e)
        for (int col = 0; col <= 43; ++col) AppointmentProtocols[col][e].clear();
}

} // namespace
