// The rules of the offender topics: index offence (KA), previous
// convictions (KV), life at the time of the offence (KL), custody (KH) and
// discharge (KE).  The setting decides the tense ("h": in custody or
// inpatient care now, "b": living outside); the criminality option chooses
// between prison and clinic words.
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "interview/answer_bounds.h"
#include "interview/interview_model.h"
#include "interview/item_view_support.h"
#include "interview/wording_rules.h"

namespace zv::wording {

namespace {

const char* const kFrequencyPer[] = {"Häufigkeit pro Jahr: ", "Häufigkeit pro Monat: ", "Häufigkeit pro Woche: ",
                                     "Häufigkeit pro Tag: "};

// A lastExtra of 0 clears the answer alone. Clearing matters because other rules read stored
// answers without asking whether the item is enabled.
void ClearAndDisable(const TWordingValues& v, ItemAt x, std::int32_t lastExtra)
{
    Disable(x);
    v.Clear(x, lastExtra);
}

// This turns off the items but not the selection of the topic itself, so EnableRangeIfChosen can
// bring them back later.
void DisableTopic(std::int32_t topic) { DisableRange(topic, 1, TopicItemCounts[topic]); }

// A count of answers whose supplements follow it: 0 hides them.
bool ZeroTypedOrStored(const TWordingValues& v, ItemAt x)
{
    // Antwort_offen holds the typed answer of the item on the form, so callers have to check that
    // x is shown. Looking at it lets the supplements follow a typed 0 that is not stored yet.
    return Anam_EingabeModel().Antwort_offen.Text == "0" || v.AnswerIs(x, "0");
}

} // namespace

void ApplyShownChargeItem(const TWordingCall& call)
{
    if (!IsShown({kKA, 1})) return;
    TAnamEingabeState& f = Anam_EingabeModel();
    f.Einfach[0].Enabled = true;
    OptionTexts[kKA][1][0] = call.FirstInterview() ? "Es lag noch nie eine Anklage gegen mich vor."
                                                   : "Es liegt keine Anklage gegen mich vor.";
    // In custody in the first interview there is a charge.
    if (!InterviewEnablesOption(kKA, 1, 0, call.FirstInterview(), call.InCustody())) {
        f.Einfach[0].Enabled = false;
        f.Einfach[0].Checked = false;
    }
}

// The answer to KA1 decides which items of five topics are in play; wording and supplements of the
// offence items follow. Items are first enabled and then narrowed, so a changed answer undoes the
// effect of the old one.
void ApplyOffenceRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t last = TopicItemCounts[kKA];

    ApplyShownChargeItem(call);

    if (IsEnabled({kKA, 1})) {
        EnableRange(kKA, 2, last);
        for (std::int32_t topic : {kKV, kKL, kKH, kKE}) EnableRangeIfChosen(topic, 1, TopicItemCounts[topic]);
        if (v.AnswerIs({kKA, 1}, "0")) {
            // No charge: nothing to ask about the offence but the
            // importance of the law.
            for (std::int32_t i = 2; i < last; ++i) ClearAndDisable(v, {kKA, i}, 8);
            // In inspection mode the other topics stay open although there is no charge.
            if (!InspectionModeFlag) {
                DisableTopic(kKV);
                DisableTopic(kKL);
                if (call.FirstInterview()) {
                    DisableTopic(kKH);
                    // The order counts: the whole custody topic goes off, then KH2 alone comes
                    // back. The "0" stored in KH1 is what ApplyCustodyRules and
                    // ApplyDischargeRules test for a client without custody.
                    EnableIfChosen({kKH, 2});
                    v.SetAnswer({kKH, 1}, "0");
                    DisableTopic(kKE);
                }
            }
        }
    }

    // Not yet convicted: the offence is charged and the sentence expected.
    if (v.AnswerIs({kKA, 1}, "1")) {
        // Both branches write all three texts, since the tables keep what an earlier call put
        // there.
        QuestionTexts[kKA][2] = "KA02 Welches Delikt wird Ihnen vorgeworfen?";
        QuestionTexts[kKA][3] = "KA03 Welche Strafe erwarten Sie?";
        FollowUpQuestions[kKA][3] = "Wieviel Jahre Freiheitsstrafe erwarten Sie?";
    } else {
        QuestionTexts[kKA][2] = "KA02 Wofür wurden Sie verurteilt?";
        QuestionTexts[kKA][3] = "KA03 Welche Strafe haben Sie vor dem Urteil erwartet?";
        FollowUpQuestions[kKA][3] = "Wieviel Jahre Freiheitsstrafe haben Sie erwartet?";
    }

    if (IsEnabled({kKA, 1})) {
        // With "1" there is no judgment yet, so KA4 and KA5 go. The "0" case is kept out of the
        // enabling branch because the loop above has already cleared these items, and enabling the
        // range would bring them back.
        if (v.AnswerIs({kKA, 1}, "1")) {
            ClearAndDisable(v, {kKA, 4}, 1);
            ClearAndDisable(v, {kKA, 5}, 0);
        } else if (!v.AnswerIs({kKA, 1}, "0")) {
            EnableRange(kKA, 4, 5);
        }
    }

    if (const std::int32_t shown = ShownItemIn(kKA, 3, 4); shown != 0) {
        const bool sentence = shown == 4;
        if (sentence)
            f.L_Zusatzfrage.Caption =
                "Zu wieviel Jahren Freiheitsstrafe wurden Sie verurteilt? Wieviele Jahre davon sind Bewährungswiderruf?";
        // The other branch writes "-1" and "20" as fillers and may hide field 1, so all this is
        // undone before years are asked for. With option 0 or none ticked, nothing changes here.
        if (OptionTicked(3) || OptionTicked(5) || OptionTicked(6)) {
            // A term in years.
            ShowExtras();
            SetExtraVisible(1, 1, true);
            EmptyExtraIf(1, "-1");
            EmptyExtraIf(1, "20");
            EmptyExtraIf(2, "-1");
        } else if (OptionTicked(1) || OptionTicked(2) || OptionTicked(4)) {
            HideExtras();
            f.Zusatz[1].Text = "-1";
            // Only KA4 has the second supplement on revoked probation; for options 1 and 2 it gets
            // "-1" as well.
            if (sentence && !OptionTicked(4)) f.Zusatz[2].Text = "-1";
            if (sentence && OptionTicked(4)) {
                // Life: twenty years, and the revoked probation asked for.
                f.L_Zusatzfrage.Caption = "Wieviele Jahre davon sind Bewährungswiderruf?";
                f.Zusatz[1].Text = "20";
                EmptyExtraIf(2, "-1");
                // This undoes the HideExtras above: the panel has to be open for field 2, and
                // field 1 with its fixed 20 is then hidden by itself.
                ShowExtras();
                SetExtraVisible(1, 1, false);
            }
        }
    }

    // The victim's age is asked unless only property was damaged.
    if (IsEnabled({kKA, 6}) && !v.AnswerIs({kKA, 1}, "0")) {
        if (v.AnswerIs({kKA, 6}, "3")) {
            Disable({kKA, 7});
            // The bounds are lifted only where no age is stored; with a stored age they stay as
            // they are.
            if (!v.Set({kKA, 7})) {
                OpenMin[kKA][7] = kNoBound;
                OpenMax[kKA][7] = kNoBound;
            }
        } else {
            Enable({kKA, 7});
            OpenMin[kKA][7] = 0;
            OpenMax[kKA][7] = 100;
        }
    }
}

// With anyLanguage the German frequency captions are set even if the display is not German.
// ApplyConvictionRules passes false; the flag changes nothing but the captions.
void ApplyShownConvictionItems(const TWordingCall& call, bool anyLanguage)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    // The first supplement of KV1 becomes the lower bound of the second, so the second number
    // cannot be the smaller one.
    if (IsShown({kKV, 1}) && v.ExtraSet({kKV, 1}, 1))
        ExtraMin[kKV][1][2] = ToBound(v.ExtraNumber({kKV, 1}, 1));

    if (IsShown({kKV, 2})) {
        ShowExtras();
        const std::int32_t option = TickedOption();
        if (option == 0 || option == 1) {
            // Options 0 and 1 fix the count themselves, so it is filled in and not asked. With no
            // option ticked the field stays open and keeps its caption.
            f.Zusatz[1].Text = option == 0 ? "0" : "1";
            HideExtras();
        }
        // Option 2 takes entry 0 of kFrequencyPer, per year, and option 5 entry 3, per day.
        if (anyLanguage || GermanDisplay()) {
            if (option == 0 || option == 1) SetFirstExtraCaption({kKV, 2}, "Häufigkeit: ");
            else if (option >= 2 && option <= 5) SetFirstExtraCaption({kKV, 2}, kFrequencyPer[option - 2]);
        }
    }
}

void ApplyConvictionRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    ApplyShownConvictionItems(call, false);

    // With n convictions up to ten the first n conviction items remain; the
    // further convictions (KV19) only for more than ten.
    if (IsEnabled({kKV, 8})) {
        // The range is opened first, so raising the count brings items back. With n = 3 the loop
        // starts at 12: KV9 to KV11 stay, KV12 to KV19 go. With 10 only KV19 goes, with more than
        // 10 none.
        EnableRange(kKV, 9, 19);
        if (v.Set({kKV, 8})) {
            const double n = v.Number({kKV, 8});
            if (n >= 0 && n <= 10)
                for (std::int32_t i = 9 + static_cast<std::int32_t>(n); i <= 19; ++i) ClearAndDisable(v, {kKV, i}, 3);
        }
    }
}

void ApplyOffenceTimeRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();

    if (IsShown({kKL, 1}) || IsShown({kKL, 6})) {
        if (OptionTicked(0)) {
            f.Zusatz[1].Text = "0";
            HideExtras();
        } else {
            ShowExtras();
            // ShowExtras opens the panel as a whole, while these items use field 1 only.
            SetExtraVisible(2, 4, false);
        }
    }
    if (IsEnabled({kKL, 1})) {
        if (v.AnswerIs({kKL, 1}, "0")) {
            ClearAndDisable(v, {kKL, 2}, 0);
            ClearAndDisable(v, {kKL, 3}, 0);
        } else {
            EnableRange(kKL, 2, 3);
        }
    }
    if (IsEnabled({kKL, 4})) {
        if (v.AnswerIs({kKL, 4}, "0")) ClearAndDisable(v, {kKL, 5}, 1);
        else Enable({kKL, 5});
    }
    if (IsShown({kKL, 5})) {
        ShowExtras();
        const std::int32_t option = TickedOption();
        if (option == 0) {
            f.Zusatz[1].Text = "0";
            HideExtras();
        }
        // The options are shifted by one against KV2: option 1 takes entry 0, per year, and option
        // 4 entry 3, per day.
        if (GermanDisplay()) {
            if (option == 0) SetFirstExtraCaption({kKL, 5}, "Häufigkeit: ");
            else if (option >= 1 && option <= 4) SetFirstExtraCaption({kKL, 5}, kFrequencyPer[option - 1]);
        }
    }
    // The text is written on each call, so the wording follows when KL6 changes to "0" or away
    // from it.
    QuestionTexts[kKL][7] = v.AnswerIs({kKL, 6}, "0")
                                ? "KL07 Wie zufrieden waren Sie mit Ihrer damaligen Situation als Arbeitsloser?"
                                : "KL07 Wie zufrieden waren Sie mit Ihrer damaligen beruflichen Situation?";
    if (IsShown({kKL, 11})) {
        if (OptionTicked(0)) {
            f.Zusatz[1].Text.clear();
            HideExtras();
        } else {
            ShowExtras();
        }
    }
    if (IsShown({kKL, 12}) && BoxTicked(7)) UntickBoxes(1, 6);
}

void ApplyPastCustodyWording(const TWordingCall& call)
{
    if (!call.Ambulant()) return;
    QuestionTexts[kKH][4] = "KH04 In welcher Form wurde der Freiheitsentzug zuletzt gegen Sie vollstreckt?";
    QuestionTexts[kKH][6] = "KH06 Wie lange waren Sie im Vollzug in Arbeit oder Ausbildung?";
    QuestionTexts[kKH][9] = "KH09 Wurden Ihnen im Vollzug Lockerungen gewährt?";
    FollowUpQuestions[kKH][9] = "Was haben Sie dazu beigetragen, daß Ihnen Lockerungen gewährt wurden?";
}

void ApplyCustodyRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();

    // In custody now there was at least this stay.
    if (call.InCustody()) {
        // A "0" from before contradicts the setting. It has to go before the next block, which
        // would switch off and clear KH4 to KH11 because of it. If KH1 is on the form, a typed 0
        // is removed too.
        if (v.AnswerIs({kKH, 1}, "0")) v.SetAnswer({kKH, 1}, "");
        if (IsShown({kKH, 1}) && f.Antwort_offen.Text == "0") f.Antwort_offen.Text.clear();
    }

    if (TopicChosen(kKH)) {
        EnableRange(kKH, 4, 11);
        if (v.AnswerIs({kKH, 1}, "0"))
            for (std::int32_t i = 4; i <= 11; ++i) ClearAndDisable(v, {kKH, i}, 8);
    }
    // This has to come after the block above, which may just have enabled the same items. The
    // answers are kept here. KH10 is not brought back further down, since that step asks for KH9
    // to be enabled.
    if (!call.FirstInterview() && call.Ambulant()) DisableRange(kKH, 4, 11);

    if (IsShown({kKH, 2})) {
        if (BoxTicked(0)) {
            HideExtras();
            SetExtraTexts(1, 3, "");
            for (std::int32_t k = 1; k <= 3; ++k) ExtraFieldLabels[kKH][2][k].clear();
            ExtraFieldCounts[kKH][2] = 3;
            UntickBoxes(1, 9);
        } else {
            ShowExtras();
        }
    }

    // Whether the client is in custody now is the setting.
    Disable({kKH, 3});
    // The value is not asked but derived: it goes into the answer and the fact value alike, with
    // rating 1, and overwrites what was there on each call.
    const char* const now = call.InCustody() ? "1" : "0";
    call.Record.Answers[kKH][3] = now;
    call.Record.FactValues[kKH][3] = now;
    call.Record.FactRatings[kKH][3] = 1;

    ApplyPastCustodyWording(call);

    // The two tests are joined before the conditional applies, so shown is 7 or 9 if one of them
    // is on the form and 0 otherwise.
    if (const std::int32_t shown = IsShown({kKH, 7}) || IsShown({kKH, 9}) ? CurrentItem : 0; shown != 0) {
        if (OptionTicked(0)) {
            HideExtras();
            SetExtraTexts(1, 2, "");
            ExtraFieldLabels[kKH][shown][1].clear();
            ExtraFieldLabels[kKH][shown][2].clear();
        } else {
            ShowExtras();
        }
    }
    if (IsEnabled({kKH, 9})) {
        if (v.AnswerIs({kKH, 9}, "0")) ClearAndDisable(v, {kKH, 10}, 0);
        else Enable({kKH, 10});
    }
    if (IsShown({kKH, 10})) {
        if (ZeroTypedOrStored(v, {kKH, 10})) {
            HideExtras();
            SetExtraTexts(1, 3, "");
        } else {
            ShowExtras();
        }
    }
}

void ApplyDischargeRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t last = TopicItemCounts[kKE];
    // KH1 may be set to "0" by ApplyOffenceRules or emptied by ApplyCustodyRules, so the outcome
    // here depends on whether they ran before.
    const bool neverInCustody = v.AnswerIs({kKH, 1}, "0");

    if (TopicChosen(kKE)) {
        if (neverInCustody)
            for (std::int32_t i = 1; i <= 3; ++i) ClearAndDisable(v, {kKE, i}, 8);
        else
            EnableRange(kKE, 1, 3);
    }
    if (TopicChosen(kKE) && call.InCustody()) {
        QuestionTexts[kKE][1] = CriminalityOptionFlag ? "KE01 Wann werden Sie voraussichtlich aus der Haft entlassen?"
                                                      : "KE01 Wann werden Sie  voraussichtlich aus der Unterbringung entlassen?";
        // This overrides the enabling of KE3 just above. The loop stops before last, so the
        // closing item stays available.
        for (std::int32_t i = 3; i < last; ++i) ClearAndDisable(v, {kKE, i}, 8);
    }
    if (!neverInCustody && call.Ambulant()) {
        QuestionTexts[kKE][1] = CriminalityOptionFlag ? "KE01 Wann wurden Sie aus der Haft entlassen?"
                                                      : "KE01 Wann wurden Sie aus der stationären Unterbingung entlassen?";
        if (TopicChosen(kKE)) EnableRange(kKE, 3, last);
        else DisableTopic(kKE);
    }

    if (IsShown({kKE, 4})) {
        const std::int32_t option = TickedOption();
        if (option == 0 || option == 3) {
            HideExtras();
            // Options 0 and 3 need no duration from the client, so 0 or 6 is filled in. With no
            // option ticked the field is shown and the follow-up keeps its caption.
            f.Zusatz[1].Text = option == 0 ? "0" : "6";
        } else {
            ShowExtras();
            if (option == 1)
                f.L_Zusatzfrage.Caption =
                    CriminalityOptionFlag ? "Wie lange dauert Ihre Bewährung?" : "Wie lange dauert Ihre Erprobungszeit?";
            else if (option == 2)
                f.L_Zusatzfrage.Caption = CriminalityOptionFlag ? "Wie lange dauert Ihre Führungsaufsicht?"
                                                                : "Wie lange dauert die Zeit Ihrer Aufsicht?";
        }
    }
    if (IsEnabled({kKE, 4})) {
        if (v.AnswerIs({kKE, 4}, "0")) ClearAndDisable(v, {kKE, 5}, 0);
        else Enable({kKE, 5});
    }

    if (IsShown({kKE, 5})) {
        if (ZeroTypedOrStored(v, {kKE, 5})) {
            HideExtras();
            // This goes back to eight fields, as the other branch may have stored another number.
            ExtraFieldCounts[kKE][5] = 8;
        } else {
            const std::int32_t count = ConditionsSupplementCount(f.Antwort_offen.Text);
            ExtraFieldCounts[kKE][5] = count;
            ShowExtras();
            f.L_Zusatzfrage.Caption =
                count == 1 ? "Welche Auflage wurde Ihnen erteilt?" : "Welche Auflagen wurden Ihnen erteilt?";
            // With a count of 3 the fields 1 to 3 are visible and 4 to 8 hidden. ShowExtras opens
            // the panel but does not touch single fields, so each has to be set here.
            for (std::int32_t k = 1; k <= 8; ++k) f.Zusatz[k].Visible = k <= count;
        }
    }

    QuestionTexts[kKE][6] = call.InCustody() ? "KE06 Was möchten Sie zum Thema \"Entlassungssituation\" ergänzen?"
                                             : "KE06 Was möchten Sie zum Thema \"Gerichtliche Verpflichtungen\" ergänzen?";
}

} // namespace zv::wording
