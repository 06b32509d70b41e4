#include "documentation/report_window_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "documentation/report_window.h"
#include "forms/form_model_qt.h"
#include "platform/qt_services_qt.h"

namespace {

constexpr int ClientWidth = 900;
constexpr int ClientHeight = 560;
constexpr int ColumnLeft = 736;
constexpr int ColumnWidth = 150;

QString Q(const std::string& text) { return zv::ToQt(text); }

// The height of each kind of control in the column.
int HeightOf(TControlKind kind)
{
    switch (kind) {
    case TControlKind::Button: return 25;
    case TControlKind::Label: return 17;
    default: return 21;
    }
}

QWidget* NewControl(QWidget& parent, const std::string& name, const TControlState& state)
{
    QWidget* widget = nullptr;
    const QString text = Q(state.Text);
    switch (state.Kind) {
    case TControlKind::Label: widget = new QLabel(text, &parent); break;
    case TControlKind::RadioButton: widget = new QRadioButton(text, &parent); break;
    case TControlKind::CheckBox: widget = new QCheckBox(text, &parent); break;
    case TControlKind::Button: widget = new QPushButton(text, &parent); break;
    default: return nullptr;
    }
    widget->setObjectName(Q(name));
    widget->setGeometry(ColumnLeft, state.Top, ColumnWidth, HeightOf(state.Kind));
    return widget;
}

} // namespace

TBericht* BerichtWindow() { return WindowAs<TBericht>(TWindowId::Report); }

TBericht::TBericht(QWidget* parent) : TZvDialog(parent)
{
    setObjectName(QStringLiteral("Bericht"));
    QFont font(QStringLiteral("Zapf Humanist 601"));
    font.setPixelSize(13);
    setFont(font);

    const TFormModel& m = BerichtModel();
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Bericht_Anzeige"));
    memo->setGeometry(40, 33, 666, 498);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The memo shows the letter as "Speichern" files it; every change of a
    // box or the addressee builds it anew.  It takes no typing, so that
    // nothing shown is lost on the next change or left out of the filed
    // report: the letter is edited in the saved document.
    memo->setReadOnly(true);
    for (const std::string& name : m.Names())
        if (name != "Bericht_Anzeige") NewControl(*this, name, m[name]);

    TFormModelHandlers handlers;
    handlers.Clicked = [this](const std::string& c) { Clicked(c); };
    handlers.ContextHelp = [this](const std::string& c) { ContextPopup(c); };
    ConnectModelWidgets(*this, BerichtModel(), handlers);
    // The letter is the window's text: Enter in it never files the report.
    KeepEnterInTexts(memo);

    resize(ClientWidth, ClientHeight);
    SyncFromModel();
}

TBericht::~TBericht() = default;

void TBericht::SyncFromModel()
{
    const TFormModel& m = BerichtModel();
    SyncWidgetsFromModel(*this, m);
    for (const std::string& name : m.Names()) {
        QWidget* widget = findChild<QWidget*>(Q(name));
        if (widget == nullptr || widget == memo || m[name].Top < 0) continue;
        widget->move(widget->x(), m[name].Top);
    }
    const QString text = Q(m["Bericht_Anzeige"].Text);
    if (memo->toPlainText() != text) memo->setPlainText(text);
    setWindowTitle(Q(ReportWindowCaption));
}

void TBericht::CancelClick() { Clicked("Beenden"); }

void TBericht::Clicked(const std::string& control)
{
    ReportWindowClick(control);
    SyncFromModel();
}

void TBericht::ContextPopup(const std::string& control) { ReportWindowContextPopup(control); }
