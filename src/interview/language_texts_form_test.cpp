#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "casedata/model/run_state.h"
#include "interview/interview_form.h"
#include "interview/interview_form_test_fixture.h"
#include "interview/interview_test_fixture.h"
#include "interview/language_texts.h"
#include "platform/qt_services_qt.h"

namespace interviewtest {
namespace {

class LanguageFormTest : public InterviewTest {
protected:
    LanguageFormTest()
    {
        for (const TestItem& d : TestItems()) DisabledItems.insert({d.Topic, d.Item});
        DisabledItems.erase({2, 4});
        InstallLanguageItemTexts();
        InitCatalogue();
    }
    ~LanguageFormTest() override
    {
        zv::SetModalHook(nullptr);
        Anam_EingabeModel().SprachauswahlIndex = 0;
    }

    InterviewFormWindow window;

    // Chooses the language on the form and reads the question, the first
    // option and the OK button off it.
    static void ExpectShown(QDialog& form, int index, const char* questionStart, const char* option0,
                            const char* okCaption)
    {
        auto* language = form.findChild<QAbstractButton*>(QStringLiteral("Sprachauswahl_%1").arg(index));
        ASSERT_NE(language, nullptr);
        language->click();
        auto* question = form.findChild<QLabel*>("L_Frage");
        auto* option = form.findChild<QCheckBox*>("Mehrfach_0");
        auto* ok = form.findChild<QPushButton*>("OK");
        ASSERT_NE(question, nullptr);
        ASSERT_NE(option, nullptr);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(question->text().toStdString().rfind(questionStart, 0), 0u) << question->text().toStdString();
        EXPECT_EQ(option->text().toStdString(), option0);
        EXPECT_EQ(ok->text().toStdString(), okCaption);
    }
};

// The form shows the question, the first answer (the contact scale written
// over the test item's Good-Lives scale) and the buttons in
// the chosen language, Cyrillic included, and German again at the end.
TEST_F(LanguageFormTest, FormShowsTheItemInTheChosenLanguage)
{
    int shown = 0;
    zv::SetModalHook([&](QDialog& form) {
        ++shown;
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        ExpectShown(form, 1, "F04 How often are you in contact", "not at all", "Next");
        ExpectShown(form, 2, "F04 À quelle fréquence êtes-vous", "pas du tout", "Suivant");
        ExpectShown(form, 3, "F04 ¿Con qué frecuencia tiene", "en absoluto", "Siguiente");
        ExpectShown(form, 5, "F04 Как часто вы общаетесь", "совсем нет", "Следующий");
        ExpectShown(form, 0, "F04 Testfrage", "gar nicht", "Weiter");
        return 0;
    });
    CurrentTopic = 2;
    CurrentItem = 4;
    ShowInterviewItem(2, 4);
    Windows().ShowModal(TWindowId::Interview);
    EXPECT_EQ(shown, 1);
}

// Portuguese and Polish have no texts: one click on either says so once,
// although the texts are derived several times for the item shown.
TEST_F(LanguageFormTest, LanguagesWithoutTextsSayItOncePerClick)
{
    zv::SetModalHook([&](QDialog& form) {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (int index : {4, 6, 4}) {
            ui.messages.clear();
            form.findChild<QAbstractButton*>(QStringLiteral("Sprachauswahl_%1").arg(index))->click();
            EXPECT_EQ(ui.messages, std::vector<std::string>{"Noch nicht implementiert!"}) << index;
            EXPECT_EQ(form.findChild<QPushButton*>("OK")->text().toStdString(), "Weiter");
        }
        // Working on the item shows it no more.
        ui.messages.clear();
        form.findChild<QAbstractButton*>("Mehrfach_1")->click();
        form.findChild<QAbstractButton*>("Mehrfach_1")->click();
        EXPECT_TRUE(ui.messages.empty());
        return 0;
    });
    CurrentTopic = 2;
    CurrentItem = 4;
    ShowInterviewItem(2, 4);
    Windows().ShowModal(TWindowId::Interview);
}

} // namespace
} // namespace interviewtest
