// The open items of the catalogue, answered in their extra fields alone:
// each shows its fields on the real form, with a follow-up question or
// without one, and "Weiter" keeps what was typed into them.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "casedata/model/helpers.h"
#include "interview/answer_validators.h"
#include "interview/interview_form_test_fixture.h"
#include "interview/interview_test_fixture.h"
#include "interview/item_view_support.h"
#include "platform/qt_services_qt.h"

namespace interviewtest {
namespace {

struct ItemAt {
    std::int32_t Topic, Item;
};

// Every item of response type "open" in the built catalogue.
std::vector<ItemAt> OpenItemsOfTheCatalogue()
{
    std::vector<ItemAt> items;
    for (std::int32_t t = 1; t <= 30; ++t)
        for (std::int32_t i = 1; i <= TopicItemCounts[t] && i <= 60; ++i)
            if (ItemTypes[t][i] == ItemTypeOpen) items.push_back({t, i});
    return items;
}

// A text the field takes: a number within its bounds for a bounded field,
// words for the others.
std::string TextFor(std::int32_t t, std::int32_t i, std::int32_t k)
{
    if (!ExtraFieldIsBounded(t, i, k)) return "Antwort " + std::to_string(k) + " zu " + ItemKey(t, i);
    const float min = ExtraMin[t][i][k], max = ExtraMax[t][i][k];
    const double value = !IsMissing(min) ? min + (IsMissing(max) ? 1.0 : 0.0) : max;
    return FormatNumber(0, value);
}

class OpenItemsFormTest : public InterviewTest {
protected:
    OpenItemsFormTest()
    {
        // The catalogue as the program builds it, without the test items.
        // A client of 40, whose age bounds the fields of ages and years.
        CatalogueServices().LoadUserOptions = nullptr;
        CurrentAgeYears = 40;
        InstallInterviewFormEntries();
        InitCatalogue();
    }
    ~OpenItemsFormTest() override
    {
        zv::SetModalHook(nullptr);
        CurrentAgeYears = 0;
    }

    InterviewFormWindow window;

    template <class W>
    static W* Child(QDialog& form, const std::string& name)
    {
        W* w = form.findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void Type(QLineEdit* edit, const std::string& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, zv::ToQt(text));
        emit edit->editingFinished();
    }
    static void Open(std::int32_t t, std::int32_t i)
    {
        CurrentTopic = t;
        CurrentItem = i;
        FillAll(TopicSelected, Byte{0});
        TopicSelected[t] = 1;
        Anam_EingabeModel().Caption = "ZELVARION Anamnese: " + TopicNames[t];
        ShowInterviewItem(t, i);
        Windows().ShowModal(TWindowId::Interview);
    }
    // Leaves the form wherever the step took it.
    static void Leave(QDialog& form)
    {
        if (form.isVisible()) QTest::mouseClick(Child<QPushButton>(form, "Abbrechen"), Qt::LeftButton);
    }
};

// Every open item shows its extra fields, follow-up question or not, and
// "Weiter" stores each typed text and, as the answer, how many were filled.
TEST_F(OpenItemsFormTest, EveryOpenItemShowsItsFieldsAndKeepsWhatIsTyped)
{
    const std::vector<ItemAt> items = OpenItemsOfTheCatalogue();
    ASSERT_EQ(items.size(), 60u);
    int withoutFollowUp = 0;
    for (const ItemAt& at : items) {
        const std::int32_t t = at.Topic, i = at.Item;
        const std::string key = ItemKey(t, i);
        SCOPED_TRACE(key);
        if (FollowUpQuestions[t][i].empty()) ++withoutFollowUp;
        FillAll(Record0().Answers, std::string());
        FillAll(Record0().ExtraFields, std::string());
        ui.Clear();
        recorder.writes = 0;
        std::vector<std::pair<std::int32_t, std::string>> typed;
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            EXPECT_EQ(zv::FromQt(Child<QLabel>(form, "L_Frage")->text()), QuestionTexts[t][i]);
            for (std::int32_t k = 1; k <= 8; ++k) {
                auto* edit = Child<QLineEdit>(form, "Zusatz" + std::to_string(k));
                if (edit == nullptr || !edit->isVisible() || !edit->isEnabled()) continue;
                typed.emplace_back(k, TextFor(t, i, k));
                Type(edit, typed.back().second);
            }
            QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
            EXPECT_TRUE(CurrentTopic != t || CurrentItem != i || !form.isVisible()) << "the step was refused";
            Leave(form);
            return 1;
        });
        Open(t, i);
        ASSERT_FALSE(typed.empty()) << "no field shown";
        EXPECT_GE(recorder.writes, 1);
        for (const auto& [k, text] : typed) EXPECT_EQ(Record0().ExtraFields[t][i][k], text) << "field " << k;
        // The answer counts the filled fields (a wording rule may fill one
        // it does not show).
        int filled = 0;
        for (std::int32_t k = 1; k <= 8; ++k) filled += Record0().ExtraFields[t][i][k].empty() ? 0 : 1;
        EXPECT_GE(filled, static_cast<int>(typed.size()));
        EXPECT_EQ(Record0().Answers[t][i], std::to_string(filled));
        for (const std::string& m : ui.messages) EXPECT_EQ(m, "Vielen Dank für Ihre Angaben!");
    }
    // The catalogue's open items without a follow-up question, which the
    // table covers with the others.
    EXPECT_EQ(withoutFollowUp, 20);
}

// What is typed into an open item without a follow-up question passes the
// same checks as any other free text, in client answering and in the fact
// check's correction.
TEST_F(OpenItemsFormTest, TypedTextOfAnItemWithoutFollowUpIsChecked)
{
    constexpr std::int32_t t = 2, i = 1;   // F01
    ASSERT_EQ(ItemTypes[t][i], ItemTypeOpen);
    ASSERT_TRUE(FollowUpQuestions[t][i].empty());
    struct Case {
        const char* Name;
        bool FactCheck;
        const char* Typed;
        bool Accepted;
    };
    const Case cases[] = {
        {"client, plain text", false, "Vertrauen", true},
        {"client, dollar sign", false, "Ver$trauen", false},
        {"fact check, corrected", true, "Ehrlichkeit", true},
        {"fact check, dollar sign", true, "Ehr$lichkeit", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FactCheckModeFlag = InspectionModeFlag = c.FactCheck;
        InitCatalogue();
        FillAll(Record0().Answers, std::string());
        FillAll(Record0().ExtraFields, std::string());
        FillAll(Record0().FactExtraFields, std::string());
        FillAll(Record0().FactRatings, 0);
        Record0().Answers[t][i] = "1";
        Record0().ExtraFields[t][i][1] = "Zeit";
        ui.Clear();
        zv::SetModalHook([&](QDialog& form) {
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
            if (c.FactCheck) QTest::mouseClick(Child<QRadioButton>(form, "Fakt_nein"), Qt::LeftButton, {}, QPoint(6, 8));
            auto* edit = Child<QLineEdit>(form, "Zusatz1");
            EXPECT_TRUE(edit->isVisible());
            Type(edit, c.Typed);
            QTest::mouseClick(Child<QPushButton>(form, "OK"), Qt::LeftButton);
            EXPECT_EQ(CurrentTopic == t && CurrentItem == i && form.isVisible(), !c.Accepted);
            Leave(form);
            return 1;
        });
        Open(t, i);
        const std::string& stored = c.FactCheck ? Record0().FactExtraFields[t][i][1] : Record0().ExtraFields[t][i][1];
        if (c.Accepted) {
            EXPECT_EQ(stored, c.Typed);
        } else {
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages.front(), FreeTextRefusedMessage);
        }
    }
    FactCheckModeFlag = InspectionModeFlag = false;
}

} // namespace
} // namespace interviewtest
