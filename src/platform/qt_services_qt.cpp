#include "platform/qt_services_qt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSoundEffect>
#include <QSpacerItem>
#include <QUrl>
#include <algorithm>

namespace zv {

QString ToQt(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

int TitleBarWidth(const QWidget& window)
{
    // The icon at the left, the close box (and on most desktops two more
    // boxes) at the right, and the frame's margins.
    constexpr int IconAndButtons = 150;
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(window.windowTitle()) +
           IconAndButtons;
}

// ---------------------------------------------------------------------------

namespace {

// A text higher than its screen leaves room for (a long profile of a
// client) stands in a scrolled part of the box, as wide as the box wraps
// it and as high as the screen allows: the box stays inside its screen
// with its buttons, and the text scrolls.  A shorter text stays as it was.
void ScrollTextTooHighForTheScreen(QMessageBox& box, QGridLayout& grid)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    if (label == nullptr || screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    // The box wraps a long text at half its screen's width, at most 500
    // pixels: the text and its scroll bar take that width.
    const int scrollBar = QScrollBar(Qt::Vertical).sizeHint().width();
    const int width = std::min(room.width() / 2, 500) - scrollBar;
    label->setWordWrap(true);
    // What the box needs besides its text: the title bar and frame, the
    // margins, the row of buttons and the spaces between.
    constexpr int Frame = 48;
    const QMargins margins = grid.contentsMargins();
    const int buttons = 40 + std::max(grid.verticalSpacing(), 6) * 2;
    const int high = room.height() - Frame - margins.top() - margins.bottom() - buttons;
    if (label->heightForWidth(width) <= high) return;
    auto* area = new QScrollArea(&box);
    area->setObjectName(QStringLiteral("MessageText"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    delete grid.replaceWidget(label, area);
    area->setWidget(label);
    area->setFixedSize(width + scrollBar, std::max(high, 120));
}

// A box of the program: its caption, its text as plain text (it wraps where
// the box would get too wide), and at least as wide as its title needs, so
// that a short message does not cut its caption.
void SetUpBox(QMessageBox& box, const std::string& caption, const std::string& text)
{
    box.setWindowTitle(ToQt(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(text));
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
        ScrollTextTooHighForTheScreen(box, *grid);
    }
}

// The window a box or a prompt belongs to (the window in front when it
// opens).  When the box has closed, that window has the keyboard again, so
// that the next key (an Escape) reaches it at once and is not lost to no
// window or to one the open windows block.
class BoxOwner {
public:
    BoxOwner() : window(QApplication::activeWindow() ? QApplication::activeWindow() : QApplication::activeModalWidget())
    {
    }
    ~BoxOwner()
    {
        if (window && window->isVisible() && QApplication::activeWindow() != window) window->activateWindow();
    }
    BoxOwner(const BoxOwner&) = delete;
    BoxOwner& operator=(const BoxOwner&) = delete;
    QWidget* Window() const { return window; }

private:
    QPointer<QWidget> window;
};

} // namespace

void QtUiServices::ShowMessage(const std::string& text)
{
    const BoxOwner owner;
    QMessageBox box(owner.Window());
    SetUpBox(box, "ZELVARION", text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

namespace {

// The answers of a question box in their order, the one that loses nothing
// made the box's default: Return presses it and it has the keys when the
// box shows.  Returns the answer clicked ("Abbrechen" for the close box and
// Escape where the box has it, else "Nein").
TAnswer Ask(const std::string& caption, const std::string& text, TAnswer safe, bool withCancel)
{
    const BoxOwner owner;
    QMessageBox box(owner.Window());
    SetUpBox(box, caption, text);
    QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole) : nullptr;
    box.setEscapeButton(cancel != nullptr ? cancel : no);
    QPushButton* start = safe == TAnswer::Yes ? yes : safe == TAnswer::Cancel && cancel != nullptr ? cancel : no;
    box.setDefaultButton(start);
    start->setFocus(Qt::OtherFocusReason);
    box.exec();
    if (box.clickedButton() == yes) return TAnswer::Yes;
    if (box.clickedButton() == no || cancel == nullptr) return TAnswer::No;
    return TAnswer::Cancel;
}

} // namespace

bool QtUiServices::AskYesNo(const std::string& caption, const std::string& text, TAnswer safe)
{
    return Ask(caption, text, safe, false) == TAnswer::Yes;
}

TAnswer QtUiServices::AskYesNoCancel(const std::string& caption, const std::string& text, TAnswer safe)
{
    return Ask(caption, text, safe, true);
}

std::string QtUiServices::AskPassword(const std::string& caption, const std::string& prompt)
{
    const BoxOwner owner;
    bool ok = false;
    const QString answer = QInputDialog::getText(owner.Window(), ToQt(caption), ToQt(prompt),
                                                 QLineEdit::Password, QString(), &ok);
    return ok ? FromQt(answer) : std::string();
}

std::string QtUiServices::AskText(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText)
{
    const BoxOwner owner;
    bool ok = false;
    const QString answer = QInputDialog::getText(owner.Window(), ToQt(caption), ToQt(prompt),
                                                 QLineEdit::Normal, ToQt(defaultText), &ok);
    return ok ? FromQt(answer) : defaultText;
}

void QtUiServices::SetProgress(int, int)
{
    // Forms with a progress bar show the position themselves; the events
    // still have to run so the bar repaints.  Clicks and keys wait until the
    // work is done, so that none runs a second command inside it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtUiServices::ProcessPendingEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// ---------------------------------------------------------------------------

struct QtSoundPlayer::Impl {
    QSoundEffect effect;
};

QtSoundPlayer::QtSoundPlayer() : impl(std::make_unique<Impl>()) {}
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(const std::filesystem::path& wavFile)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(wavFile, ec)) return;
    impl->effect.setSource(QUrl::fromLocalFile(ToQt(wavFile.string())));
    impl->effect.play();
}

void QtSoundPlayer::PlayDefault() { QApplication::beep(); }

// ---------------------------------------------------------------------------

namespace {
std::unique_ptr<QSettings> MarkerSettings()
{
    const QByteArray dir = qgetenv("ZV_SETTINGS_DIR");
    if (!dir.isEmpty()) {
        return std::make_unique<QSettings>(QString::fromLocal8Bit(dir) + QStringLiteral("/QVX/ZV.conf"),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QStringLiteral("QVX"), QStringLiteral("ZV"));
}
} // namespace

bool QtDesktop::FirstStartMarkerExists()
{
    return MarkerSettings()->contains(QStringLiteral("Marker/created"));
}

void QtDesktop::CreateFirstStartMarker()
{
    auto settings = MarkerSettings();
    settings->setValue(QStringLiteral("Marker/created"), true);
    settings->sync();
}

bool QtDesktop::OpenDocument(const std::filesystem::path& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(file.string())));
}

ScreenMetrics QtDesktop::PrimaryScreen()
{
    ScreenMetrics m;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        m.WidthPixels = screen->geometry().width();
        m.HeightPixels = screen->geometry().height();
        m.PixelsPerInch = static_cast<int>(screen->logicalDotsPerInch() + 0.5);
    }
    return m;
}

void InstallQtPlatform()
{
    static QtUiServices ui;
    static QtSoundPlayer sound;
    static QtDesktop desktop;
    SetUi(&ui);
    SetSoundPlayer(&sound);
    SetDesktopServices(&desktop);
}

// ---------------------------------------------------------------------------

namespace {
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}
} // namespace

int ExecModal(QDialog& dialog)
{
    if (Hook()) return Hook()(dialog);
    return dialog.exec();
}

void SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

} // namespace zv
