// The Qt implementations of the platform interfaces.
#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/desktop.h"
#include "platform/sound.h"
#include "platform/ui_services.h"

class QDialog;
class QWidget;

namespace zv {

// Message boxes and input boxes.  Client text is shown as plain text only.
class QtUiServices final : public UiServices {
public:
    void ShowMessage(const std::string& text) override;
    bool AskYesNo(const std::string& caption, const std::string& text, TAnswer safe) override;
    TAnswer AskYesNoCancel(const std::string& caption, const std::string& text, TAnswer safe) override;
    std::string AskPassword(const std::string& caption, const std::string& prompt) override;
    std::string AskText(const std::string& caption, const std::string& prompt,
                        const std::string& defaultText) override;
    void SetProgress(int position, int maximum) override;
    void ProcessPendingEvents() override;
};

// Plays WAV files with QSoundEffect; silent without file or device.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void Play(const std::filesystem::path& wavFile) override;
    // The desktop's beep.
    void PlayDefault() override;
private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// First-start marker in the user settings (organisation "QVX", application
// "ZV"); the settings location can be moved with ZV_SETTINGS_DIR, which the
// tests use.  Documents open through QDesktopServices.
class QtDesktop final : public Desktop {
public:
    bool FirstStartMarkerExists() override;
    void CreateFirstStartMarker() override;
    bool OpenDocument(const std::filesystem::path& file) override;
    ScreenMetrics PrimaryScreen() override;
};

// Installs the three Qt implementations (call once a QApplication exists).
void InstallQtPlatform();

// Shows a form modally through one place, so tests can drive dialogs that
// the code shows with exec().  With a hook installed the hook runs instead
// of the event loop and its result is returned.
using ModalHook = std::function<int(QDialog&)>;
int ExecModal(QDialog& dialog);
void SetModalHook(ModalHook hook);

// The width a window needs to show its whole caption in its title bar: the
// caption in the title font and room for the window's icon and buttons.
int TitleBarWidth(const QWidget& window);

QString ToQt(const std::string& utf8);
std::string FromQt(const QString& text);

} // namespace zv
