#include "platform/application_qt.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "platform/qt_services_qt.h"
#include "zvtest/scripted_ui.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// A click whose handler throws.  Qt's event delivery is not written for
// exceptions: when one unwinds through it to the application's boundary, the
// event objects Qt held on the way are not freed.  That is the known price of
// a boundary that keeps the program running, not a leak of ours, so the leak
// check of the sanitizer build does not count what such a click allocates.
void ClickThatThrows(QWidget* widget)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler unwindingThroughQt;
#endif
    QTest::mouseClick(widget, Qt::LeftButton);
}

// A button whose click runs the given handler, as a form's button does.
struct ThrowingButton {
    explicit ThrowingButton(std::function<void()> handler)
    {
        QObject::connect(&button, &QPushButton::clicked, &button, std::move(handler));
        button.resize(80, 24);
        button.show();
    }
    QPushButton button{QStringLiteral("Los")};
};

TEST(ExceptionBoundary, AnExceptionOfAHandlerEndsTheActionWithAGermanMessageAndTheProgramRunsOn)
{
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* reason;
    } cases[] = {
        {"short date text", [] { (void)std::string("7.3").substr(6, 4); }, "basic_string::substr"},
        {"memory", [] { throw std::bad_alloc(); }, "Der Arbeitsspeicher reicht nicht aus"},
        {"file system",
         [] { (void)std::filesystem::file_size("/nicht/vorhanden/0011w0ebp.ani"); },
         "/nicht/vorhanden/0011w0ebp.ani"},
        {"other", [] { throw 42; }, "unbekannte Ausnahme"},
    };
    for (const auto& c : cases) {
        zvtest::ScriptedUi ui;
        int clicks = 0;
        bool fail = true;
        ThrowingButton form([&] {
            ++clicks;
            if (fail) c.raise();
        });
        ClickThatThrows(&form.button);
        ASSERT_EQ(ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(ui.messages[0].rfind("Bei der Ausführung ist ein unerwarteter Fehler aufgetreten", 0), 0u)
            << ui.messages[0];
        const std::size_t reason = ui.messages[0].find("\n\nGrund: ");
        ASSERT_NE(reason, std::string::npos) << ui.messages[0];
        EXPECT_NE(ui.messages[0].find(c.reason, reason), std::string::npos) << ui.messages[0];

        // The next event is handled as usual.
        fail = false;
        QTest::mouseClick(&form.button, Qt::LeftButton);
        EXPECT_EQ(clicks, 2) << c.name;
        EXPECT_EQ(ui.messages.size(), 1u) << c.name;
    }
}

// A message box that runs events while it is open, as a real one does.
class EventRunningUi final : public zv::UiServices {
public:
    EventRunningUi() : previous(zv::SetUi(this)) {}
    ~EventRunningUi() override { zv::SetUi(previous); }
    void ShowMessage(const std::string& text) override
    {
        messages.push_back(text);
        if (whileOpen) whileOpen();
    }
    bool AskYesNo(const std::string&, const std::string&, zv::TAnswer) override { return false; }
    std::string AskPassword(const std::string&, const std::string&) override { return {}; }
    std::string AskText(const std::string&, const std::string&, const std::string& d) override { return d; }
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}

    std::vector<std::string> messages;
    std::function<void()> whileOpen;

private:
    zv::UiServices* previous;
};

TEST(ExceptionBoundary, AFailureWhileTheReportIsOpenOpensNoSecondBox)
{
    EventRunningUi ui;
    ThrowingButton form([] { throw std::runtime_error("Zeichnen fehlgeschlagen"); });
    ui.whileOpen = [&] { ClickThatThrows(&form.button); };
    ClickThatThrows(&form.button);
    EXPECT_EQ(ui.messages.size(), 1u);

    // Once the box is closed, the next failure is reported again.
    ui.whileOpen = nullptr;
    ClickThatThrows(&form.button);
    EXPECT_EQ(ui.messages.size(), 2u);
}

// The password box of the program, read while it is open and then
// cancelled.
QStringList PasswordBoxButtons()
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        for (QAbstractButton* button : box->findChild<QDialogButtonBox*>()->buttons())
            texts << button->text().remove(QLatin1Char('&'));
        box->reject();
    });
    zv::QtUiServices ui;
    EXPECT_EQ(ui.AskPassword("Passwort", "Geben Sie das Passwort für Administratoren von ZELVARION ein!"), "");
    return texts;
}

TEST(GermanQtTranslations, StandardButtonsOfThePasswordBoxReadGerman)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translations are not installed (" << folder.toStdString()
                     << "/qtbase_de.qm is missing; Debian package qt6-translations-l10n, see scripts/install-deps)";

    std::unique_ptr<QTranslator> german = zv::InstallGermanQtTranslations();
    ASSERT_NE(german, nullptr);
    QStringList buttons = PasswordBoxButtons();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));

    // Without the translations Qt's own English texts stay.
    german.reset();
    buttons = PasswordBoxButtons();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Cancel"))) << buttons.join(',').toStdString();
}

} // namespace
