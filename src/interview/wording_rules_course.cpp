// The rules of the topics course of treatment by the client (VS) and by the
// therapist (VF), the sexual-offence scale (MSI), the end of therapy (T),
// the follow-up after therapy (N) and the case data (FS).  Some wording
// draws on the appointment protocols and on the client's other interview
// files.
#include <string>

#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "interview/answer_bounds.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/item_view_support.h"
#include "interview/wording_rules.h"

namespace zv::wording {

namespace {

// Options 1 to 4 of the talk-frequency items map to entries 0 to 3, so the order here must follow
// the order of the options.
const char* const kTalksPer[] = {"Häufigkeit pro Jahr: ", "Häufigkeit pro Quartal: ", "Häufigkeit pro Monat: ",
                                 "Häufigkeit pro Woche: "};

// The therapy-form letters of VF02's options.
const char* const kTherapyForms[] = {"k", "e", "g", "a", "f", "t"};

// Hides the supplement block and clears edits 1 to `last`. Clearing matters as much as hiding, or
// a text typed for an earlier choice would stay in an edit that the client can no longer see.
void HideAndEmpty(std::int32_t last)
{
    HideExtras();
    SetExtraTexts(1, last, "");
}

// Option 0 ("nie", "keine" ...) hides and empties the supplements 1 .. last.
void NoneHides(std::int32_t last)
{
    if (OptionTicked(0)) HideAndEmpty(last);
    else ShowExtras();
}

// The talks-per-period caption of VS01 and VF01 by the ticked option.
void TalkFrequencyCaption(ItemAt x)
{
    // Option 3, for example, takes entry 2, "Häufigkeit pro Monat: ". With option 0 or nothing
    // ticked no branch applies and the caption stays as it is.
    for (std::int32_t k = 1; k <= 4; ++k)
        if (OptionTicked(k)) SetFirstExtraCaption(x, kTalksPer[k - 1]);
}

void RelapseHint(ItemAt x, std::int32_t slot)
{
    // The call leaves its result in the global RelapseHintText, so it has to run before the hint
    // is put together. With no collector installed the hint reads "k.A.".
    CallCollectRelapseHints(slot);
    ItemHintTexts[x.Topic][x.Item] = "Lt. Terminprotokoll: " + RelapseHintText;
}

// A total made of supplements first .. last, when the item is shown with
// them; one that is empty or no number adds nothing.  An item that shows no
// supplements keeps its total as the client gives it (typed or held): its
// parts are not on the form, so nothing could be entered that makes the
// sum.
void StoreSum(const TWordingValues& v, ItemAt x, std::int32_t last)
{
    // Without this guard an item whose parts are not on the form would have its total replaced by
    // the sum of empty parts, "0".
    if (!IsShown(x) || !ItemTakesExtraFields(x.Topic, x.Item)) return;
    double sum = 0;
    // ExtraNumber gives MissingValueD for an empty or non-numeric part. Parts "1", "2", "", "x"
    // therefore make 3, and five empty parts make 0.
    for (std::int32_t k = 1; k <= last; ++k) {
        const double n = v.ExtraNumber(x, k);
        if (n != MissingValueD) sum += n;
    }
    const std::string text = GeneralNumberText(sum);
    // The total goes to the values and to the open edit alike, so the form and the record agree.
    // "0,5", "1" and "2" give "3,5", with a decimal comma.
    v.SetAnswer(x, text.c_str());
    Anam_EingabeModel().Antwort_offen.Text = text;
}

// Rows marked true carry a whole question with its key, rows marked false a bracketed hint. The
// first text is worded for custody, the second for life outside, and may be empty. VF35 has a row
// of each kind.
constexpr SettingText kTherapistCourseBySetting[] = {
    {false, {kVF, 21}, "(im Falle von Lockerung)", ""},
    {false, {kVF, 29}, "(nach Entlassung)", ""},
    {false, {kVF, 31}, "(Rente bzw. nach ihrer Entlassung: Bürgergeld, ALG I)", "(Rente, Bürgergeld, ALG I)"},
    {true, {kVF, 33}, "VF33 Wieviel Handlungsbedarf besteht für den Umgang mit Geld?",
     "VF33 Wieviel Handlungsbedarf besteht für den Umgang mit Geld, Konto, Versandhandel?"},
    {false, {kVF, 34}, "(Haftraum, Unterbringung)", "(Wohnung, Unterkunft, WG)"},
    {true, {kVF, 35}, "VF35 Wieviel Handlungsbedarf besteht, um die Kosten für die Unterbringung aufzubringen?",
     "VF35 Wieviel Handlungsbedarf besteht für die Höhe der Miete und Betriebskosten?"},
    {false, {kVF, 35}, "(falls der Klient Haftkostenbeitrag zahlt)", ""},
    {false, {kVF, 36}, "(auf der Station oder in seinem Bereich)", ""},
    {false, {kVF, 37}, "(auf der Station oder in seinem Bereich)", "(Einkaufen, ÖPNV, Natur)"},
    {false, {kVF, 40}, "(kulturelle Angebote in der Anstalt)", ""},
    {false, {kVF, 41}, "(nach Entlassung)", ""},
    {true, {kVF, 42}, "VF42 Wieviel Handlungsbedarf besteht für die Zusammenarbeit mit den Fachdiensten?",
     "VF42 Wieviel Handlungsbedarf besteht für die Zusammenarbeit mit der Bewährungshilfe / Führungsaufsicht?"},
    {false, {kVF, 43}, "(nach Entlassung)", ""},
};

} // namespace

// The supplement rules come first and run in every display language; the rewording of VS14 below
// is limited to the German display.
void ApplyCourseRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    for (std::int32_t i : {1, 7, 8}) {
        if (!IsShown({kVS, i})) continue;
        // Option 0 counts as "none" just for a single-choice item. If the catalogue gives the item
        // another type, its supplements stay on the form.
        if (ItemTypes[kVS][i] == ItemTypeSingleChoice && OptionTicked(0)) {
            HideAndEmpty(3);
        } else {
            ShowExtras();
            if (i == 1) TalkFrequencyCaption({kVS, 1});
        }
    }
    if (!GermanDisplay()) return;
    // Two separate tests, not an else: when both hold, such as KH03 "1" with an ambulant client,
    // the later one wins and the question names the Bewährungshelfer. When neither holds, the text
    // stays as it was.
    if (v.AnswerIs({kKH, 3}, "1") || call.InCustody())
        QuestionTexts[kVS][14] = "VS14 Wie zufrieden ist Ihr zuständiger Fachdienst mit Ihrer Entwicklung?";
    if (v.AnswerIs({kKH, 3}, "0") || call.Ambulant())
        QuestionTexts[kVS][14] = "VS14 Wie zufrieden ist Ihr Bewährungshelfer mit Ihrer Entwicklung?";
    if (IsShown({kVS, 14})) SetFollowUp({kVS, 14}, OptionTicked(0) ? "Womit unzufrieden?" : "Womit?");
}

// Sets the supplements of the shown VF item from its ticked option, and ends with the texts by
// setting, which do not depend on the item shown.
void ApplyTherapistCourseRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    if (IsShown({kVF, 1})) {
        if (OptionTicked(0)) {
            HideAndEmpty(1);
        } else {
            ShowExtras();
            TalkFrequencyCaption({kVF, 1});
        }
    }
    if (IsShown({kVF, 2})) {
        // The supplement of VF02 is computed here and not asked for, so its field is kept off the
        // form while its edit still carries the number.
        ExtraFieldsVisibleFlag = false;
        if (call.FirstInterview()) {
            f.Zusatz[1].Text = "0";
        } else {
            // How many of the client's interviews so far had this form of
            // therapy in this setting.
            const std::int32_t option = TickedOption();
            // The range check keeps the index inside the six letters; with nothing ticked, or a
            // higher option, the form is the empty string.
            const std::string form = option >= 0 && option <= 5 ? kTherapyForms[option] : "";
            const std::string count =
                std::to_string(CountClientInterviewsUpTo(form, call.Record.Setting, call.Record.InterviewNumber));
            // Both the value and the edit take the count, so they cannot differ. In interview 3,
            // setting "b", option 1 looks for form "e"; files of that form for interviews 1 and 3
            // give "2".
            v.SetExtra({kVF, 2}, 1, count);
            f.Zusatz[1].Text = count;
        }
    }
    if (IsShown({kVF, 4})) {
        if (OptionTicked(4)) ShowExtras();
        else HideAndEmpty(1);
    }
    if (IsShown({kVF, 5})) {
        // Box 0 excludes the others: with 0 and 3 ticked, box 3 is unticked again and the
        // supplement emptied. To choose another box the client has to untick 0 first.
        if (BoxTicked(0)) {
            HideAndEmpty(1);
            UntickBoxes(1, 5);
        } else {
            ShowExtras();
        }
    }
    if (IsShown({kVF, 16})) {
        // The hint is set before the answer is looked at, so it is there even when option 0 hides
        // the supplement. The slot is the open interview's index, whereas T07 asks for slot 0.
        RelapseHint({kVF, 16}, CurrentInterviewIndex);
        NoneHides(1);
    }
    ApplySettingTexts(call, kTherapistCourseBySetting);
}

// The order of these steps matters: the fifth part of MSI05 must be copied from MSI03 before MSI05
// is summed, or its total would be short of that part or use an old one.
void ApplySexualScaleRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    StoreSum(v, {kMSI, 2}, 5);
    StoreSum(v, {kMSI, 3}, 5);
    // The fifth part of MSI05 is the one of MSI03.
    v.SetExtra({kMSI, 5}, 5, v.Extra({kMSI, 3}, 5));
    // The default is set as well as the value, so that both name the same fifth part.
    ExtraFieldDefaults[kMSI][5][5] = v.Extra({kMSI, 3}, 5);
    StoreSum(v, {kMSI, 4}, 4);
    // The edit is shared by all items. It is locked while MSI05 is shown, because its fifth part
    // is changed in MSI03, and it has to be enabled again for any other item.
    f.Zusatz[5].Enabled = !IsShown({kMSI, 5});
    StoreSum(v, {kMSI, 5}, 5);
    StoreSum(v, {kMSI, 6}, 4);
}

void ApplyTherapyEndRules(const TWordingCall&)
{
    if (IsShown({kT, 7})) {
        RelapseHint({kT, 7}, 0);
        NoneHides(1);
    }
    if (IsShown({kT, 9})) NoneHides(1);
}

void ApplyFollowUpRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    if (IsShown({kN, 2})) NoneHides(1);

    // N01 and N02 are outside this range, so the "not found out" mark has no effect on them here.
    if (CurrentTopic == kN && CurrentItem >= 3 && CurrentItem <= TopicItemCounts[kN]) {
        const ItemAt x{kN, CurrentItem};
        if (f.Entscheidung_0.Checked) {
            // Not found out: the missing value, every control empty.
            v.SetAnswer(x, "56789");
            // The shared controls are emptied whatever the item's type, so no text or tick is left
            // beside the missing value.
            f.Antwort_offen.Text.clear();
            SetExtraTexts(1, 8, "");
            for (std::int32_t k = 0; k <= 9; ++k) {
                f.Einfach[k].Checked = false;
                f.Mehrfach[k].Checked = false;
            }
            // The colours go back to their normal state too, so a field marked before does not
            // stay marked once nothing is expected in it.
            f.L_Frage.Color = ColorMenu;
            for (std::int32_t k = 1; k <= 8; ++k) f.Zusatz[k].Color = ColorExtraField;
        } else if (CurrentItem == 3 || CurrentItem == 5 || (CurrentItem >= 15 && CurrentItem <= 18)) {
            // Bounds are applied only when the answer was found out; an item marked as missing has
            // nothing to check.
            ApplyBoundsOf(call, x);
        }
    }

    if (IsShown({kN, 5})) {
        const bool jobless = OptionTicked(0);
        f.L_Zusatztext[1].Caption = jobless ? "Dauer Arbeitslosigkeit: " : "Dauer Arbeitstätigkeit: ";
        f.L_Zusatztext[2].Caption = jobless ? "Vorige Erwerbstätigkeiten: " : "Bisherige Erwerbstätigkeiten: ";
        SetFollowUp({kN, 5}, jobless ? "Wieviele Jahre sind Sie jetzt bereits arbeitlos?"
                                     : "Wieviele Jahre sind Sie in diesem Job bereits erwerbstätig?");
    }
    // Set on every call, also to the empty string, so that the custody hint does not linger when
    // the setting changes.
    ItemHintTexts[kN][5] = call.InCustody() ? "[Arbeit in Gefängnis oder Klinik zählt als „befristet“]" : "";

    // ShownItemIn gives 0 when none of N06 to N12 is on the form. The "13" is the count entered
    // for daily contact.
    if (const std::int32_t shown = ShownItemIn(kN, 6, 12); shown != 0) ApplyContactFrequency({kN, shown}, "13");

    if (ShownItemIn(kN, 15, 18) != 0) {
        // The block is shown first and hidden again for option 0, so a change from option 0 to
        // another brings it back. Option 0 stores zeros in the first two fields and empties the
        // third; option 1 presets just the first.
        ShowExtras();
        if (OptionTicked(0)) {
            f.Zusatz[1].Text = "0";
            f.Zusatz[2].Text = "0";
            f.Zusatz[3].Text.clear();
            HideExtras();
        } else if (OptionTicked(1)) {
            f.Zusatz[1].Text = "1";
        }
    }
}

void ApplyCaseDataRules(const TWordingCall& call)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    std::string letter;
    CallClientGenderLetter(CurrentInterviewIndex, letter);

    // Any letter other than "w" or "d", an empty one included, falls back to the masculine form.
    // The same holds for the accusative below.
    const char* placed = letter == "w" ? "die Klientin" : letter == "d" ? "der Klient/die Klientin" : "der Klient";
    // The past-tense question is for letter "m" outside custody. The other letters keep the
    // present tense in either setting.
    QuestionTexts[kFS][3] = letter == "m" && !call.InCustody()
                                ? "FS03 In welcher Einrichtung war der Klient zuletzt untergebracht?"
                                : std::string("FS03 In welcher Einrichtungsform ist ") + placed + " untergebracht?";

    const char* forClient = letter == "w" ? "die Klientin" : letter == "d" ? "den Klienten/die Klientin" : "den Klienten";
    // The option picks the noun, custody picks tense and closing words, independently of each
    // other. With the option off, in custody and letter "d" it reads "FS04 Welche stationäre
    // Einrichtung ist für den Klienten/die Klientin momentan zuständig?".
    QuestionTexts[kFS][4] = std::string("FS04 Welche ") + (CriminalityOptionFlag ? "JVA" : "stationäre Einrichtung") +
                            (call.InCustody() ? " ist für " : " war für ") + forClient +
                            (call.InCustody() ? " momentan zuständig?" : " zuletzt zuständig?");

    for (std::int32_t i : {4, 5}) {
        if (!IsShown({kFS, i})) continue;
        if (OptionTicked(0)) {
            ShowExtras();
        } else {
            // Runs for every option but 0 and also when nothing is ticked; the text is cleared so
            // that a hidden entry is not kept.
            f.Zusatz[1].Text.clear();
            HideExtras();
        }
    }

    if (IsShown({kFS, 9}))
        ItemHintTexts[kFS][9] = "im Jahr " + std::to_string(call.Record.InterviewYear) + " lt. Terminprotokoll: " +
                                std::to_string(call.Record.CaseConferencesAttended);
}

} // namespace zv::wording
