#include "interview/item_display.h"

#include <optional>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_texts.h"
#include "interview/item_view_support.h"
#include "interview/typed_supplements.h"

namespace {

std::string Digit(std::int32_t k) { return std::string(1, static_cast<char>('0' + k)); }

bool OptionExists(std::int32_t t, std::int32_t i, std::int32_t k) { return !OptionTexts[t][i][k].empty(); }

// What the record held for the shown item as the last accepted step left
// it.  The fields write an accepted number into the record at once, and "ja"
// and "weiß nicht" the client's answer into the fact check, for the display
// to show; what they wrote belongs to the step that stores the item.  Noted
// before the first such change to the item, let go by an accepted step, and
// put back when the item is left without one.
struct TShownItemBeforeChange {
    const Befragung* Record = nullptr;
    std::int32_t Topic = 0, Item = 0;
    std::string Answer;
    Bounded<std::string, 1, 8> Extras;
    std::int32_t Rating = 0;
    std::string Value;
    Bounded<std::string, 1, 8> FactExtras;
};

std::optional<TShownItemBeforeChange>& ShownItemBeforeChange()
{
    static std::optional<TShownItemBeforeChange> noted;
    return noted;
}

bool NotedFor(const Befragung& record, std::int32_t t, std::int32_t i)
{
    const std::optional<TShownItemBeforeChange>& noted = ShownItemBeforeChange();
    return noted && noted->Record == &record && noted->Topic == t && noted->Item == i;
}

void ResetItemControls()
{
    TAnamEingabeState& f = Anam_EingabeModel();
    for (std::int32_t k = 0; k <= 9; ++k) {
        TChoiceState& e = f.Einfach[k];
        e.Enabled = true;
        e.Checked = false;
        e.Color = ColorMenu;
        e.FontColor = ColorBlack;
        e.Underlined = false;
        TChoiceState& m = f.Mehrfach[k];
        m.Enabled = true;
        m.Checked = false;
        m.FontColor = ColorBlack;
        m.Underlined = false;
    }
    f.Antwort_offen.Text.clear();
    f.Antwort_offen.Color = ColorWhite;
    f.Antwort_offen.Enabled = true;
    f.L_Legende.Visible = false;
    for (std::int32_t k = 1; k <= 8; ++k) {
        TEditState& z = f.Zusatz[k];
        z.Text.clear();
        z.Left = 37;
        z.Width = 613;
        z.Color = ColorExtraField;
        z.Enabled = true;
        f.L_Zusatztext[k].Caption.clear();
    }
    f.Entscheidung_0.Checked = false;
    f.Entscheidung_1.Checked = false;
    f.Entscheidung_0.Enabled = f.Entscheidung_1.Enabled = true;
    FirstChoiceFlag = false;
}

void ShowFactCheckBar(std::int32_t t, std::int32_t i)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const Befragung& record = OpenRecord();
    f.Fakten_Bewertung.Visible = true;
    f.Caption = "ZELVARION Fehlercheck: " + TopicNames[t];
    std::string letter;
    CallClientGenderLetter(CurrentInterviewIndex, letter);
    if (letter == "w") f.L_Faktencheck.Caption = "Erscheint die Antwort der Klientin plausibel?";
    else if (letter == "m") f.L_Faktencheck.Caption = "Erscheint die Antwort des Klienten plausibel?";
    else if (letter == "d") f.L_Faktencheck.Caption = "Erscheint die Antwort des Klienten/der Klientin plausibel?";
    if (GlmItem[t][i]) f.Caption = "ZELVARION GLM-Einschätzung: " + TopicNames[t];
    CheckFactRating(record.FactRatings[t][i]);

    f.L_Legende.Visible = true;
    const std::string& answer = record.Answers[t][i];
    if (answer.empty()) {
        f.L_Legende.Caption = "Die Antwort des Klienten fehlt!";
        return;
    }
    switch (ItemTypes[t][i]) {
    case ItemTypeSingleChoice:
    case ItemTypeMultipleChoice:
        f.L_Legende.Caption = "Die Antwort des Klienten ist unterstrichen!";
        break;
    case ItemTypeNumber:
        f.L_Legende.Caption = "Die Antwort des Klienten lautet: " + answer;
        break;
    case ItemTypeOpen:
        f.L_Legende.Caption.clear();
        break;
    default:
        // A choice with numbers keeps its hint; without one the legend says
        // where the client's answer is.
        if (ItemHintTexts[t][i].empty()) f.L_Legende.Caption = "Die Antwort des Klienten ist unterstrichen!";
        break;
    }
}

void ShowChoicePanel(std::int32_t t, std::int32_t i, bool rating, bool multiple)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const Befragung& record = OpenRecord();
    TPanelState& panel = multiple ? f.Vorgabe_Mehrfach : f.Vorgabe_Einfach;
    panel.Top = 120;
    panel.Height = 224;
    if (!OptionExists(t, i, 6)) panel.Height = 135;
    if (!OptionExists(t, i, 3)) panel.Height = 65;
    panel.Visible = true;
    (multiple ? f.Vorgabe_Einfach : f.Vorgabe_Mehrfach).Visible = false;
    f.Vorgabe_offen.Visible = false;

    const std::string& compared = rating ? record.FactValues[t][i] : record.Answers[t][i];
    const std::string& own = record.Answers[t][i];
    for (std::int32_t k = 0; k <= 9; ++k) {
        TChoiceState& c = multiple ? f.Mehrfach[k] : f.Einfach[k];
        if (!OptionExists(t, i, k)) {
            c.Visible = false;
            c.Checked = false;
            continue;
        }
        c.Visible = true;
        c.Caption = OptionTexts[t][i][k];
        const std::string digit = Digit(k);
        c.Checked = multiple ? AnswerHasOption(compared, digit) : compared == digit;
        if (rating) c.Underlined = multiple ? AnswerHasOption(own, digit) : own == digit;
    }
}

void ShowExtraFields(std::int32_t t, std::int32_t i, bool rating, std::int32_t type)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const Befragung& record = OpenRecord();
    const std::int32_t count = ExtraFieldCounts[t][i];

    // 11. Follow-up question and panel position.
    f.L_Zusatzfrage.Caption = FollowUpQuestions[t][i];
    f.Vorgabe_Zusatz.Height = 128;
    f.Vorgabe_Zusatz.Top = 350;
    if (type <= ItemTypeMultipleChoice && !OptionExists(t, i, 6)) f.Vorgabe_Zusatz.Top = 270;
    if ((type <= ItemTypeMultipleChoice && !OptionExists(t, i, 2)) || type == ItemTypeNumber) {
        f.Vorgabe_Zusatz.Top = 170;
        f.Vorgabe_Zusatz.Height = 218;
    }
    if (type <= ItemTypeMultipleChoice && !OptionExists(t, i, 3)) {
        f.Vorgabe_Zusatz.Top = 195;
        f.Vorgabe_Zusatz.Height = 218;
    }

    // 12. No supplements: the follow-up question is a heading.
    if (count == 0) {
        for (std::int32_t k = 1; k <= 8; ++k) f.Zusatz[k].Visible = false;
        if (type <= ItemTypeNumber) {
            f.Vorgabe_Zusatz.Top = 83;
            f.Vorgabe_Zusatz.Height = 30;
            if (type == ItemTypeSingleChoice) {
                f.L_Frage.Top = 120;
                f.Vorgabe_Einfach.Top = 150;
            } else if (type == ItemTypeMultipleChoice) {
                f.L_Frage.Top = 120;
                f.Vorgabe_Mehrfach.Top = 150;
            } else if (type == ItemTypeNumber) {
                f.L_Frage.Top = 128;
            }
        }
    }

    // 13. The supplements.
    for (std::int32_t k = 1; k <= 8; ++k) {
        TEditState& z = f.Zusatz[k];
        TLabelState& label = f.L_Zusatztext[k];
        if (k > count) {
            z.Visible = false;
            label.Visible = false;
            continue;
        }
        z.Visible = true;
        label.Visible = true;
        label.Caption = ExtraFieldLabels[t][i][k];
        z.Left = label.Caption.empty() ? 37 : 230;
        z.Width = label.Caption.empty() ? 613 : 420;
        const std::string& fact = record.FactExtraFields[t][i][k];
        const std::string& own = record.ExtraFields[t][i][k];
        if (rating && !fact.empty()) z.Text = fact;
        else if (!own.empty()) z.Text = own;
        else z.Text = ExtraFieldDefaults[t][i][k];
    }
    if (count >= 5) f.Vorgabe_Zusatz.Height = 218;

    // 14. The client's own supplements beside the therapist's correction.
    if (!rating) return;
    auto showClientEntry = [&](std::int32_t k, const std::string& caption, const std::string& text) {
        f.Zusatz[k].Visible = true;
        f.Zusatz[k].Left = 230;
        f.Zusatz[k].Width = 420;
        f.Zusatz[k].Enabled = false;
        f.Zusatz[k].Text = text;
        f.L_Zusatztext[k].Visible = true;
        f.L_Zusatztext[k].Caption = caption;
    };
    const auto& own = record.ExtraFields[t][i];
    if (count == 1 && !record.FactExtraFields[t][i][1].empty()) {
        if (f.Fakt_ja.Checked) f.Zusatz[1].Text = own[1];
        if (f.Fakt_nein.Checked) showClientEntry(2, "Antwort des Klienten: ", own[1]);
    } else if (count == 2 && f.Fakt_nein.Checked) {
        showClientEntry(3, "Antwort des Klienten 1: ", own[1]);
        showClientEntry(4, "Antwort des Klienten 2: ", own[2]);
    } else if (count >= 3 && count <= 7 && f.Fakt_nein.Checked) {
        std::string joined;
        for (std::int32_t k = 1; k <= count; ++k) joined += own[k] + " ... ";
        showClientEntry(count + 1, "Antworten des Klienten: ", joined);
        static const int kHeights[8] = {0, 0, 0, 0, 158, 188, 208, 218};
        if (count >= 4) f.Vorgabe_Zusatz.Height = kHeights[count];
    }
}

void PlaceChoiceWithNumbers(std::int32_t t, std::int32_t i, bool rating)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    f.Vorgabe_Zusatz.Top = 115;
    const std::int32_t count = ExtraFieldCounts[t][i];
    const bool option0 = OptionExists(t, i, 0);
    if (count == 0) {
        f.Vorgabe_Zusatz.Height = 25;
        f.Vorgabe_Einfach.Top = option0 ? 145 : 125;
        return;
    }
    std::int32_t n = count + ((rating && f.Fakt_nein.Checked) ? 1 : 0);
    if (n > 4) n = 4;
    static const struct {
        int Height, TopMissing, TopPresent, Legend;
    } kRows[5] = {{0, 0, 0, 0}, {50, 155, 175, 175}, {68, 175, 195, 195}, {100, 210, 230, 230}, {128, 235, 265, 265}};
    f.Vorgabe_Zusatz.Height = kRows[n].Height;
    f.Vorgabe_Einfach.Top = option0 ? kRows[n].TopPresent : kRows[n].TopMissing;
    f.L_Legende.Top = kRows[n].Legend;
}

// The supplement block as the answer on the form has it: shown for an item
// that takes extra fields, its follow-up question and each of its edits
// with their labels, unless a live rule of the wording, run again here,
// switches the block, an edit or the question otherwise.  The display of an
// item and every change of an answer run it, so that the block shows for
// the answer clicked what it shows for that answer stored; what the client
// typed for an answer, and the answers passed on the way, are kept apart
// before it runs (typed_supplements.h).  True when the block shows.
bool ShowSupplementBlock(std::int32_t t, std::int32_t i, bool ratingWording)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    f.L_Zusatzfrage.Caption = FollowUpQuestions[t][i];
    for (std::int32_t k = 1; k <= ExtraFieldCounts[t][i] && k <= 8; ++k) {
        f.Zusatz[k].Visible = true;
        f.L_Zusatztext[k].Visible = true;
    }
    ExtraFieldsVisibleFlag = ItemTakesExtraFields(t, i);
    RebuildItemWording(ratingWording);
    f.Vorgabe_Zusatz.Visible = ExtraFieldsVisibleFlag;
    if (ExtraFieldsVisibleFlag) f.L_Zusatzfrage.Visible = true;
    return ExtraFieldsVisibleFlag;
}

// A change of an answer on the form: the wording again, with the supplement
// block of the shown item.  The live handlers take the fact-check wording
// whenever the fact check is on, whatever the topic.
void RebuildForChangedAnswer()
{
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    if (ClientIsOpen() && t >= 1 && t <= 30 && i >= 1 && i <= 60) {
        TakeSupplementsOfShownAnswer();
        ShowSupplementBlock(t, i, FactCheckModeFlag);
        ShowSupplementsAsStored();
    } else {
        RebuildItemWording(FactCheckModeFlag);
    }
}

} // namespace

bool InRatingView(std::int32_t topic) { return (FactCheckModeFlag || GlmRatingModeFlag) && topic <= 19; }

void RebuildItemWording(bool ratingView)
{
    if (ratingView) BuildGermanItemTextsFactCheck();
    else BuildGermanItemTexts();
}

void CheckSingleChoice(std::int32_t option)
{
    for (std::int32_t k = 0; k <= 9; ++k) Anam_EingabeModel().Einfach[k].Checked = k == option;
}

void CheckFactRating(std::int32_t rating)
{
    Anam_EingabeModel().Fakt_ja.Checked = rating == 1;
    Anam_EingabeModel().Fakt_nein.Checked = rating == -1;
    Anam_EingabeModel().Fakt_unsicher.Checked = rating == 2;
}

void CheckAlternative(std::int32_t which)
{
    Anam_EingabeModel().Entscheidung_0.Checked = which == 0;
    Anam_EingabeModel().Entscheidung_1.Checked = which == 1;
}

void SetInterviewFonts()
{
    TAnamEingabeState& f = Anam_EingabeModel();
    f.RightToLeft = false;
    f.OK.FontSize = 11;
    f.Zurueck.FontSize = 11;
    for (std::int32_t k = 0; k <= 9; ++k) {
        f.Einfach[k].FontSize = 11;
        f.Mehrfach[k].FontSize = 11;
    }
    for (std::int32_t k = 1; k <= 8; ++k) f.L_Zusatztext[k].FontSize = 11;
    f.Abbrechen.FontSize = 10;
    f.B_Hilfe.FontSize = 10;
    f.L_Legende.FontSize = 10;

    const std::string face = f.SprachauswahlIndex == 5 ? FontCyrillic : FontInterview;
    f.OK.FontName = f.Abbrechen.FontName = f.Zurueck.FontName = f.B_Hilfe.FontName = face;
    f.L_Frage.FontName = face;
    for (std::int32_t k = 0; k <= 9; ++k) f.Einfach[k].FontName = f.Mehrfach[k].FontName = face;
    f.L_Legende.FontName = face;
    f.L_Zusatzfrage.FontName = face;
    for (std::int32_t k = 1; k <= 8; ++k) f.L_Zusatztext[k].FontName = face;
    f.Entscheidung_0.FontName = f.Entscheidung_1.FontName = face;
}

void ShowInterviewItem(std::int32_t t, std::int32_t i)
{
    if (!ClientIsOpen() || t < 1 || t > 30 || i < 1 || i > 60) return;
    TAnamEingabeState& f = Anam_EingabeModel();
    Befragung& record = OpenRecord();
    const bool rating = InRatingView(t);
    // Another item takes the form without a step that stored this one.
    if (ShownItemBeforeChange() && !NotedFor(record, t, i)) PutBackShownItem();
    f.CloseRequested = false;

    ShowTopicLabels();
    MarkTopicLabel(t);
    f.Zurueck.Enabled = !(CurrentTopic == 1 && CurrentItem == 1);
    RebuildItemWording(rating);
    SetInterviewFonts();

    ResetItemControls();
    const bool readOnly = AnswersReadOnly();
    if (!readOnly && IsMissingText(record.Answers[t][i])) record.Answers[t][i].clear();
    RebuildItemWording(rating);

    // 7, 8. Question and hint.
    f.L_Frage.Top = 83;
    f.L_Frage.Visible = true;
    f.L_Frage.Color = ColorMenu;
    f.L_Frage.Caption = QuestionTexts[t][i];
    if (!ItemHintTexts[t][i].empty()) {
        f.L_Legende.Caption = ItemHintTexts[t][i];
        f.L_Legende.Top = 124;
        f.L_Legende.Visible = true;
    } else {
        f.L_Legende.Caption.clear();
        f.L_Legende.Visible = false;
    }

    // 9. Fact-check bar.
    if (rating) ShowFactCheckBar(t, i);
    else f.Fakten_Bewertung.Visible = false;

    // 10. Response panel.
    const std::int32_t type = ItemTypes[t][i];
    switch (type) {
    case ItemTypeSingleChoice:
    case ItemTypeChoiceNumber:
        ShowChoicePanel(t, i, rating, false);
        break;
    case ItemTypeMultipleChoice:
        ShowChoicePanel(t, i, rating, true);
        break;
    case ItemTypeNumber: {
        f.Vorgabe_offen.Visible = true;
        f.Vorgabe_Einfach.Visible = false;
        f.Vorgabe_Mehrfach.Visible = false;
        f.Antwort_offen.Text = OptionTexts[t][i][0];
        if (rating) {
            f.Antwort_offen.Text =
                !record.FactValues[t][i].empty() ? record.FactValues[t][i] : record.Answers[t][i];
        } else if (!record.Answers[t][i].empty()) {
            f.Antwort_offen.Text = record.Answers[t][i];
        }
        break;
    }
    default:
        break;
    }

    // 11 to 14. Follow-up question and supplements.
    ShowExtraFields(t, i, rating, type);

    // 15. The supplement block.
    if (!ShowSupplementBlock(t, i, rating)) {
        const std::int32_t count = ExtraFieldCounts[t][i];
        if (!readOnly)
            for (std::int32_t k = 1; k <= count && k <= 8; ++k) record.ExtraFields[t][i][k].clear();
    }

    // 16. Supplements-only items and choices with numbers.
    if (type == ItemTypeOpen) {
        f.Vorgabe_Einfach.Visible = false;
        f.Vorgabe_Mehrfach.Visible = false;
        f.Vorgabe_offen.Visible = false;
        f.Vorgabe_Zusatz.Top = 140;
    } else if (type == ItemTypeChoiceNumber) {
        PlaceChoiceWithNumbers(t, i, rating);
    } else if (type != ItemTypeSingleChoice && type != ItemTypeMultipleChoice && type != ItemTypeNumber) {
        f.Vorgabe_Einfach.Visible = false;
        f.Vorgabe_Mehrfach.Visible = false;
        f.Vorgabe_offen.Visible = false;
    }

    // 17. Marks.
    RefreshItemMarks(t, i);

    // 18. The two alternatives.
    const std::string& first = ItemChoiceCaptions[t][i][0];
    const std::string& second = ItemChoiceCaptions[t][i][1];
    if (!first.empty() && !second.empty()) {
        f.Vorgabe_Entscheidung.Visible = true;
        f.Entscheidung_0.Caption = first;
        f.Entscheidung_1.Caption = second;
    } else {
        FirstChoiceFlag = false;
        f.Vorgabe_Entscheidung.Visible = false;
        CheckAlternative(-1);
    }

    // The inspection shows the answers and takes no input.
    if (readOnly) {
        for (std::int32_t k = 0; k <= 9; ++k) f.Einfach[k].Enabled = f.Mehrfach[k].Enabled = false;
        f.Antwort_offen.Enabled = false;
        for (std::int32_t k = 1; k <= 8; ++k) f.Zusatz[k].Enabled = false;
        f.Entscheidung_0.Enabled = f.Entscheidung_1.Enabled = false;
    }
    BeginTypedSupplements(t, i);
}

void Einfach_0Change()
{
    RebuildForChangedAnswer();
    RefreshItemMarks(CurrentTopic, CurrentItem);
}

void Einfach_0Click() { RebuildForChangedAnswer(); }

void Mehrfach_0Change() { Einfach_0Change(); }

void Fakt_jaClick()
{
    if (!ClientIsOpen()) return;
    TAnamEingabeState& f = Anam_EingabeModel();
    Befragung& record = OpenRecord();
    const std::int32_t t = CurrentTopic, i = CurrentItem;
    NoteShownItem(record, t, i);
    record.FactValues[t][i] = record.Answers[t][i];
    for (std::int32_t k = 1; k <= 8; ++k) record.FactExtraFields[t][i][k] = record.ExtraFields[t][i][k];
    switch (ItemTypes[t][i]) {
    case ItemTypeSingleChoice:
        for (std::int32_t k = 0; k <= 9; ++k)
            if (f.Einfach[k].Underlined) CheckSingleChoice(k);
        break;
    case ItemTypeMultipleChoice:
        for (std::int32_t k = 0; k <= 9; ++k) f.Mehrfach[k].Checked = f.Mehrfach[k].Underlined;
        break;
    case ItemTypeNumber:
        f.Antwort_offen.Text = record.Answers[t][i];
        break;
    default:
        break;
    }
    // The tick moved to the client's answer as a click on it would: the
    // edits typed for the answer before stay with it, and the block shows
    // the client's supplements as the rules of that answer have them.
    if (t >= 1 && t <= 30 && i >= 1 && i <= 60) {
        TakeClientSupplementsForVerdict();
        ShowSupplementBlock(t, i, FactCheckModeFlag);
        ShowSupplementsAsStored();
    }
    RefreshItemMarks(t, i);
}

void NoteShownItem(const Befragung& record, std::int32_t t, std::int32_t i)
{
    if (NotedFor(record, t, i)) return;
    // An item left without a step was put back when the next one was shown.
    ShownItemBeforeChange() = TShownItemBeforeChange{&record,
                                                     t,
                                                     i,
                                                     record.Answers[t][i],
                                                     record.ExtraFields[t][i],
                                                     record.FactRatings[t][i],
                                                     record.FactValues[t][i],
                                                     record.FactExtraFields[t][i]};
}

void KeepChangesToShownItem() { ShownItemBeforeChange().reset(); }

void PutBackShownItem()
{
    std::optional<TShownItemBeforeChange>& noted = ShownItemBeforeChange();
    if (!noted) return;
    // A record that is no longer the open one is not written to.
    if (ClientIsOpen() && &OpenRecord() == noted->Record) {
        Befragung& record = OpenRecord();
        const std::int32_t t = noted->Topic, i = noted->Item;
        record.Answers[t][i] = noted->Answer;
        record.ExtraFields[t][i] = noted->Extras;
        record.FactRatings[t][i] = noted->Rating;
        record.FactValues[t][i] = noted->Value;
        record.FactExtraFields[t][i] = noted->FactExtras;
    }
    noted.reset();
}

void Fakt_neinClick()
{
    Anam_EingabeModel().L_Legende.Caption = "Bitte geben Sie die richtige Antwort ein!";
    Anam_EingabeModel().L_Legende.Visible = true;
}
