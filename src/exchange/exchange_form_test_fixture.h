// The fixture of the exchange's offscreen form tests: the window created and
// registered under its id, its controls found by object name, clicks, an
// opening through the dialog's opener with steps run while it is shown, and
// the help texts a step shows.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "exchange/exchange_test_fixture.h"
#include "forms/dialog_qt.h"
#include "forms/window_registry.h"
#include "help/help_table.h"
#include "platform/qt_services_qt.h"

namespace exchangetest {

template <class TForm>
class ExchangeFormTest : public ExchangeTest {
protected:
    ExchangeFormTest(TWindowId id, void (*opener)()) : openDialog(opener)
    {
        CreateRegisteredWindow<TForm>(id, &parent);
        form = WindowAs<TForm>(id);
    }
    ~ExchangeFormTest() override
    {
        zv::SetModalHook(nullptr);
        Windows().Clear();
    }

    template <class W = QWidget>
    W* Find(const std::string& name) const
    {
        W* widget = form->template findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const std::string& name) const { QTest::mouseClick(Find(name), Qt::LeftButton, {}, QPoint(8, 10)); }

    // The main menu's command: the steps run while the dialog is shown.
    void Open(const std::function<void()>& steps)
    {
        zv::SetModalHook([&](QDialog& dialog) {
            EXPECT_EQ(&dialog, form);
            dialog.show();
            steps();
            dialog.hide();
            return 0;
        });
        openDialog();
        zv::SetModalHook(nullptr);
    }

    // The texts of the help windows that a click of the control shows in an
    // opened dialog, and the text of help entry topic/entry to compare.
    std::vector<QString> HelpShownByClicking(const std::string& control)
    {
        std::vector<QString> shown;
        Open([&] {
            zv::SetModalHook([&](QDialog& dialog) {
                if (auto* memo = dialog.findChild<QTextEdit*>(QStringLiteral("Hilfe_Anzeige")))
                    shown.push_back(memo->toPlainText());
                return 0;
            });
            Click(control);
        });
        return shown;
    }
    static QString HelpEntryText(int topic, int entry)
    {
        const std::u32string text = HelpEntryDisplay(topic, entry).Text();
        return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    }

    QWidget parent;
    TForm* form = nullptr;

private:
    void (*openDialog)();
};

} // namespace exchangetest
