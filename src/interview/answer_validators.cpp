#include "interview/answer_validators.h"

#include <charconv>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/item_types.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_display.h"
#include "interview/item_texts.h"
#include "interview/item_view_support.h"
#include "platform/ui_services.h"

namespace {

// A bound is held in single precision; it is shown as the shortest decimal
// that gives the same single-precision value, as the catalogue writes it
// ("0,1", not the double 0,100000001490116 of that float).
std::string BoundText(float bound)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, bound);
    double value = bound;
    std::from_chars(text, written.ptr, value);
    return GeneralNumberText(value);
}

void RebuildValidatorWording()
{
    if (FactCheckModeFlag) BuildGermanItemTextsFactCheck();
    else BuildGermanItemTexts();
}

// The therapist's corrected values take the entry only in the rating view;
// topics from 20 on are answered as in client answering in every mode.
bool StoresCorrectedValue(std::int32_t topic) { return FactCheckModeFlag && topic <= 19; }

bool FreeTextSupplement(std::int32_t t, std::int32_t i, std::int32_t k)
{
    return IsMissing(ExtraMin[t][i][k]) && IsMissing(ExtraMax[t][i][k]);
}

} // namespace

const char* const FreeTextRefusedMessage =
    "Das Zeichen \"$\" und Zeilenumbrüche sind in den Antworten nicht möglich. Bitte korrigieren Sie die Angabe!";

bool FreeTextAllowed(const std::string& text) { return text.find_first_of("$\r\n") == std::string::npos; }

bool CheckFreeTextSupplements(std::int32_t t, std::int32_t i, bool ratingView)
{
    if (!ItemTakesExtraFields(t, i)) return false;
    // The rating view stores only the item's own supplements; the edits
    // after them show the client's answers.
    const std::int32_t count = ExtraFieldCounts[t][i];
    const std::int32_t last = ratingView ? (IsMissing(count) ? 0 : count) : 8;
    bool refused = false;
    for (std::int32_t k = 1; k <= last && k <= 8; ++k) {
        if (!FreeTextSupplement(t, i, k)) continue;
        TEditState& edit = Anam_EingabeModel().Zusatz[k];
        const bool allowed = FreeTextAllowed(edit.Text);
        edit.Color = allowed ? ColorExtraField : ColorRed;
        if (!allowed) refused = true;
    }
    if (refused) zv::ShowMessage(FreeTextRefusedMessage);
    return refused;
}

std::string BoundsMessage(float min, float max)
{
    const bool hasMin = !IsMissing(min), hasMax = !IsMissing(max);
    if (hasMin && hasMax) return "Zahl zwischen " + BoundText(min) + " und " + BoundText(max) + "!";
    if (hasMax) return "Zahl kleiner " + BoundText(max) + "!";
    if (hasMin) return "Zahl größer " + BoundText(min) + "!";
    return "Falsche Eingabe!";
}

bool NumberWithinBounds(const std::string& text, float min, float max, double& value)
{
    value = ParseFloatOrMissing(text);
    if (IsMissing(value)) return false;
    // The bounds are single precision; the entry is compared at the same
    // precision, so that a bound such as 0.1 accepts the text "0.1".
    const float v = static_cast<float>(value);
    const bool hasMin = !IsMissing(min), hasMax = !IsMissing(max);
    if (hasMin && v < min) return false;
    if (hasMax && v > max) return false;
    return true;
}

bool ZusatzEditingDone(std::int32_t k)
{
    if (!ClientIsOpen() || k < 1 || k > 8) return true;
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    TEditState& edit = Anam_EingabeModel().Zusatz[k];
    bool accepted = true;
    if (FreeTextSupplement(t, i, k)) {
        // A free text is stored by the step; here it is only told at once
        // when it cannot be stored.
        if (!FreeTextAllowed(edit.Text)) {
            accepted = false;
            edit.Color = ColorRed;
            zv::ShowMessage(FreeTextRefusedMessage);
        } else if (!edit.Text.empty()) {
            edit.Color = ColorExtraField;
        }
    } else {
        RebuildValidatorWording();
        const float min = ExtraMin[t][i][k], max = ExtraMax[t][i][k];
        double value = 0.0;
        if (!NumberWithinBounds(edit.Text, min, max, value)) {
            accepted = false;
            edit.Color = ColorRed;
            zv::ShowMessage(BoundsMessage(min, max));
        } else {
            edit.Color = ColorExtraField;
            const std::string text = GeneralNumberText(value);
            Befragung& record = OpenRecord();
            NoteShownItem(record, t, i);
            (StoresCorrectedValue(t) ? record.FactExtraFields : record.ExtraFields)[t][i][k] = text;
            edit.Text = text;
        }
    }
    RefreshItemMarks(t, i);
    return accepted;
}

bool Antwort_offenEditingDone()
{
    if (!ClientIsOpen()) return true;
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    TEditState& edit = Anam_EingabeModel().Antwort_offen;
    RebuildValidatorWording();
    const float min = OpenMin[t][i], max = OpenMax[t][i];
    double value = 0.0;
    if (!NumberWithinBounds(edit.Text, min, max, value)) {
        edit.Color = ColorRed;
        zv::ShowMessage(BoundsMessage(min, max));
        return false;
    }
    edit.Color = ColorWhite;
    const std::string text = GeneralNumberText(value);
    Befragung& record = OpenRecord();
    NoteShownItem(record, t, i);
    if (StoresCorrectedValue(t)) {
        record.FactValues[t][i] = text;
        Anam_EingabeModel().L_Legende.Caption = "Die Antwort des Klienten lautet: " + record.Answers[t][i];
    } else {
        record.Answers[t][i] = text;
    }
    edit.Text = text;
    RefreshItemMarks(t, i);
    return true;
}

namespace {

// The edits of the item that hold numbers, each with its bounds: the answer
// edit of a number item, the bounded supplements.
template <class F>
void ForEachShownNumberEdit(std::int32_t t, std::int32_t i, F visit)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    if (ItemTypes[t][i] == ItemTypeNumber && f.Antwort_offen.Visible && f.Antwort_offen.Enabled)
        visit(f.Antwort_offen, OpenMin[t][i], OpenMax[t][i]);
    for (std::int32_t k = 1; k <= 8; ++k) {
        TEditState& edit = f.Zusatz[k];
        if (!edit.Visible || !edit.Enabled || FreeTextSupplement(t, i, k)) continue;
        visit(edit, ExtraMin[t][i][k], ExtraMax[t][i][k]);
    }
}

// A text the store cannot keep as a number (it would clear it); a number
// outside the bounds is kept as typed, as the store keeps it.
bool Refused(const TEditState& edit) { return !edit.Text.empty() && NumberMissingOrInvalid(edit.Text); }

} // namespace

bool CheckRefusedNumberEntries(std::int32_t t, std::int32_t i)
{
    if (!ClientIsOpen() || t < 1 || t > 30 || i < 1 || i > 60) return false;
    std::string message;
    ForEachShownNumberEdit(t, i, [&message](TEditState& edit, float min, float max) {
        if (!Refused(edit)) return;
        edit.Color = ColorRed;
        if (message.empty()) message = BoundsMessage(min, max);
    });
    if (message.empty()) return false;
    zv::ShowMessage(message);
    return true;
}
