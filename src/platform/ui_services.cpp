#include "platform/ui_services.h"

namespace zv {
namespace {

// Answers nothing and shows nothing: used before the program installs its
// real services, and by tools that run without a user.
class SilentUi final : public UiServices {
public:
    void ShowMessage(const std::string&) override {}
    bool AskYesNo(const std::string&, const std::string&, TAnswer) override { return false; }
    std::string AskPassword(const std::string&, const std::string&) override { return {}; }
    std::string AskText(const std::string&, const std::string&, const std::string& d) override { return d; }
    void SetProgress(int, int) override {}
    void ProcessPendingEvents() override {}
};

SilentUi silentUi;
UiServices* current = &silentUi;

} // namespace

UiServices& Ui() { return *current; }

UiServices* SetUi(UiServices* services)
{
    UiServices* previous = current;
    current = services ? services : &silentUi;
    return previous == &silentUi ? nullptr : previous;
}

} // namespace zv
