// The rules of the topics family of origin (H), friends (F), education and
// work (B), leisure (Z), substances (S), money (G) and psychological help
// (Y).
#include "casedata/catalogue/catalogue.h"
#include "interview/answer_bounds.h"
#include "interview/interview_model.h"
#include "interview/wording_rules.h"

namespace zv::wording {

namespace {

// The contact questions of the ambulant client name the electronic channels
// too.
const char* const kContactQuestionsAmbulant[] = {
    "F04 Wie oft haben Sie Kontakt zu Ihren Eltern (Treffen, Telefon, Brief, eMail, Whatsapp etc.)?",
    "F05 Wie oft haben Sie Kontakt zu Ihren Geschwistern (Treffen, Telefon, Brief, eMail, Whatsapp  etc.)?",
    "F06 Wie oft haben Sie Kontakt zu Ihrem Partner (Treffen, Telefon, Brief, eMail, Whatsapp etc.)?",
    "F07 Wie oft haben Sie Kontakt zu Ihren Kindern (Treffen, Telefon, Brief, eMail, Whatsapp etc.)?",
    "F08 Wie oft haben Sie Kontakt zu sonstigen Verwandten (Treffen, Telefon, Brief, eMail, Whatsapp etc.)?",
    "F09 Wie oft haben Sie Kontakt zu Ihren Freunden (Treffen, Telefon, Brief, eMail, Whatsapp etc.)?",
    "F10 Wie oft haben Sie Kontakt zu Ihren Bekannten (Treffen, Telefon, Brief, eMail, Whatsapp etc.)?",
};

// The follow-up question of B08 by the highest ticked box.
const char* const kTrainingFollowUps[] = {
    "Welchen Beruf möchten Sie erlernen?",
    "Für welchen Beruf absolvieren Sie Vorbereitungskurse?",
    "Welchen Beruf erlernen Sie?",
    "Welchen Beruf haben Sie gelernt?",
    "In welchem Beruf sind Sie Meister?",
    "Welches Fach studieren Sie?",
    "Welches Fach haben Sie studiert?",
    "In welchem Thema haben Sie promoviert?",
};

// An option ticked with an "empty the first supplements and hide" meaning.
void HideAndEmptyExtras(std::int32_t last)
{
    HideExtras();
    SetExtraTexts(1, last, "");
}

} // namespace

void ApplyFamilyRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    // A box "nichts davon zutreffend" rules out the others.
    if (ShownItemIn(kH, 3, 4) != 0 && BoxTicked(7)) UntickBoxes(1, 6);
    // For H9 to H15 the first option leaves nothing to add, so the supplement texts are emptied as
    // well as hidden; hiding alone would keep them in their fields.
    if (ShownItemIn(kH, 9, 15) != 0) {
        if (OptionTicked(0)) HideAndEmptyExtras(3);
        else ShowExtras();
    }

    if (IsEnabled({kH, 1})) {
        // In a later interview the listed items are dropped once they hold an answer. In the first
        // interview the whole topic is enabled, so the block below has to come second to take H17
        // to H19 out again.
        if (!call.FirstInterview()) {
            for (std::int32_t i : {5, 6, 9, 17, 18})
                if (v.Set({kH, i})) Disable({kH, i});
        } else {
            EnableRange(kH, 1, TopicItemCounts[kH]);
        }

        // The separation items ask only where the parents did not stay
        // together, or where a step-parent came in.
        bool separated = true;
        if (v.AnswerIs({kH, 1}, "3") || v.AnswerIs({kH, 1}, "4")) separated = false;
        // H2 has the last word, so this test must follow the one on H1. With "3" in H1 and option
        // 2 in H2, separated goes to false and back to true, and H17 to H19 stay in.
        if (v.HasOption({kH, 2}, '2') || v.HasOption({kH, 2}, '3')) separated = true;
        if (!separated) {
            for (std::int32_t i = 17; i <= 19; ++i) {
                Disable({kH, i});
                // The answer and the first supplement go with the item, so no text on a separation
                // stays stored for a client who is not asked about it.
                v.Clear({kH, i}, 1);
            }
        } else {
            EnableRange(kH, 17, 19);
            // With "2" in H1 the same items turn to the death of a parent. The enabling above must
            // come first, or it would bring H18 back. The new texts go into the shared tables and
            // are not set back here.
            if (v.AnswerIs({kH, 1}, "2")) {
                QuestionTexts[kH][17] = "H17 Wie alt waren Sie, als ein Elternteil von Ihnen gestorben ist?";
                Disable({kH, 18});
                v.Clear({kH, 18}, 1);
                FollowUpQuestions[kH][19] = "Was wurde aus heutiger Sicht für Sie durch den Tod eines Elternteils anders?";
            }
        }
    }

    // Whether the parents separated follows from their marital status.
    Disable({kH, 16});
    // The values 2, 3 and 4 store "0" in H16, while 0 and 1 store "1". Any other value, also an
    // empty one, leaves H16 as it was.
    const std::string& status = v.Answer({kH, 1});
    if (status == "2" || status == "3" || status == "4") v.SetAnswer({kH, 16}, "0");
    else if (status == "0" || status == "1") v.SetAnswer({kH, 16}, "1");
}

void ApplyAmbulantContactQuestions(const TWordingCall& call)
{
    // Item i takes entry i - 4, so F04 reads entry 0 and F10 entry 6; the loop bounds and the
    // array must change together.
    if (call.Ambulant())
        for (std::int32_t i = 4; i <= 10; ++i) QuestionTexts[kF][i] = kContactQuestionsAmbulant[i - 4];
}

// The steps build on each other: a zero contact is stored for F5, F9 and F10 first, and the
// support loop at the end reads it.
void ApplyFriendsRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    ApplyAmbulantContactQuestions(call);

    if (const std::int32_t shown = ShownItemIn(kF, 4, 10); shown != 0) ApplyContactFrequency({kF, shown}, "12");

    // No siblings, friends or acquaintances: no contact to ask about.
    if (TopicChosen(kF)) {
        if (v.AnswerIs({kH, 5}, "0")) {
            v.SetAnswer({kF, 5}, "0");
            Disable({kF, 5});
        } else {
            Enable({kF, 5});
        }
    }
    const struct {
        std::int32_t Count, Contact;
    } kNone[] = {{2, 9}, {3, 10}};
    for (const auto& n : kNone) {
        // A count item that is not enabled decides nothing, and its contact item is left
        // untouched.
        if (!IsEnabled({kF, n.Count})) continue;
        if (v.AnswerIs({kF, n.Count}, "0")) {
            v.SetAnswer({kF, n.Contact}, "0");
            Disable({kF, n.Contact});
        } else {
            EnableIfChosen({kF, n.Contact});
        }
    }
    // The support of people without contact is none.
    for (std::int32_t i = 11; i <= 17; ++i) {
        // Support item i belongs to contact item i - 7: F11 to F4, F17 to F10. A "0" in F2 thus
        // travels to F9 above and to F16 here in the same call.
        if (v.AnswerIs({kF, i - 7}, "0")) {
            v.SetAnswer({kF, i}, "0");
            Disable({kF, i});
        } else {
            EnableIfChosen({kF, i});
        }
    }
}

void ApplyEducationShownWording()
{
    // A result of 0 or less leaves the maximum of B2 at its earlier value.
    if (IsShown({kB, 1}))
        if (const Single classes = SchoolClassesBound(TickedOption()); classes > 0) OpenMax[kB][2] = classes;

    if (IsShown({kB, 8})) {
        bool trained = false;
        for (std::int32_t k = 1; k <= 7; ++k) trained = trained || BoxTicked(k);
        if (trained) UntickBoxes(0, 0);
        // Counting down makes the highest box win: with 3 and 5 ticked the question is entry 5, on
        // the current studies. Box 0 counts only if no other is ticked, and with no box at all the
        // follow-up stays as it was.
        for (std::int32_t k = 7; k >= 0; --k) {
            if (BoxTicked(k)) {
                SetFollowUp({kB, 8}, kTrainingFollowUps[k]);
                break;
            }
        }
    }

    if (IsShown({kB, 9}))
        SetFollowUp({kB, 9}, OptionTicked(0) ? "Wieviele Jahre sind Sie jetzt bereits arbeitlos oder in Rente?"
                                             : "Wieviele Jahre sind Sie in diesem Job bereits erwerbstätig?");
}

void ApplyEducationRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    ApplyEducationShownWording();

    if (IsShown({kB, 7})) {
        if (v.AnswerIs({kB, 7}, "0")) HideAndEmptyExtras(3);
        else ShowExtras();
    }

    // Without work now, the questions on the work ask about the past.
    if (v.AnswerIs({kB, 9}, "0")) {
        // Only the captions on the form change. The question table keeps its wording, so the rule
        // has to run each time one of the two items is shown.
        if (IsShown({kB, 11})) {
            Anam_EingabeModel().L_Frage.Caption = "B11 Wie oft fanden Sie Ihre Arbeit langweilig?";
            Anam_EingabeModel().L_Zusatzfrage.Caption = "In welchen Berufen waren Sie tätig?";
        } else if (IsShown({kB, 12})) {
            Anam_EingabeModel().L_Frage.Caption = "B12 Wie sind Sie mit Ihren Kollegen und Vorgesetzten zurechtgekommen?";
        }
    }
}

void ApplyLeisureRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    if (const std::int32_t shown = ShownItemIn(kZ, 1, 9); shown != 0) {
        // With this choice ticked all items after the shown one go off: at Z4 these are Z5 to Z10.
        // Taking it back enables them only if the topic is chosen.
        if (Anam_EingabeModel().Entscheidung_0.Checked) DisableRange(kZ, shown + 1, 10);
        else EnableRangeIfChosen(kZ, shown + 1, 10);
    }
    // Only complete leisure entries are kept: an activity, how often and
    // how long.
    for (std::int32_t i = 1; i <= 10; ++i) {
        const ItemAt x{kZ, i};
        // The answer and the supplements 1 and 3 must be filled, and neither the answer nor
        // supplement 3 may be "0". Supplement 2 is not tested, but it is emptied with the others.
        const bool incomplete = !v.Set(x) || v.AnswerIs(x, "0") || !v.ExtraSet(x, 1) || !v.ExtraSet(x, 3) ||
                                v.Extra(x, 3) == "0";
        if (incomplete) v.Clear(x, 3);
    }
    if (IsShown({kZ, 13})) {
        if (OptionTicked(0)) HideAndEmptyExtras(3);
        else ShowExtras();
    }
}

void ApplySubstanceRules(const TWordingCall& call)
{
    const std::int32_t shown = ShownItemIn(kS, 1, 7);
    if (shown == 0) return;
    TAnamEingabeState& f = Anam_EingabeModel();
    // In items 6 and 7 the amount sits in field 2 instead of field 1, which is why both branches
    // below treat them apart.
    const bool medicineOrDrugs = shown >= 6;
    if (OptionTicked(0)) {
        // Never used: every amount and age is 0.
        HideExtras();
        for (std::int32_t k = 1; k <= 3; ++k) f.L_Zusatztext[k].Caption = ExtraFieldLabels[kS][shown][k];
        SetExtraTexts(1, 3, "0");
        f.Zusatz[4].Visible = false;
        if (medicineOrDrugs) {
            // SetExtraTexts has just put "0" into fields 1 to 3. Here field 1 is emptied again,
            // and field 4 takes a zero and its own label.
            f.Zusatz[1].Text.clear();
            f.Zusatz[4].Text = "0";
            f.Zusatz[4].Visible = true;
            f.L_Zusatztext[4].Caption = ExtraFieldLabels[kS][shown][4];
        }
        return;
    }
    ShowExtras();
    if (!call.FirstInterview()) {
        // A later interview asks for the substance and the amount only.
        SetExtraVisible(2, 4, false);
        // This must follow the line above, which hides field 2 as well.
        if (medicineOrDrugs) SetExtraVisible(2, 2, true);
    }
}

void ApplyIncomeItemShown()
{
    if (!IsShown({kG, 10})) return;
    Anam_EingabeModel().Vorgabe_Zusatz.Visible = false;
    if (!OptionTicked(3)) {
        // Every option but 3 stores "-1" in place of an amount. Once option 3 is ticked the "-1"
        // is taken out again, while any other text stays.
        Anam_EingabeModel().Zusatz[1].Text = "-1";
        HideExtras();
    } else {
        ShowExtras();
        EmptyExtraIf(1, "-1");
    }
}

void ApplyMoneyRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    if (IsEnabled({kG, 3})) {
        // Without debts the questions on them get an answer outside their
        // options.
        if (v.AnswerIs({kG, 3}, "0")) {
            for (std::int32_t i : {4, 5}) {
                v.SetAnswer({kG, i}, "4");
                Disable({kG, i});
            }
        } else {
            EnableRange(kG, 4, 5);
        }
    }
    ApplyIncomeItemShown();
}

void ApplyHelpRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    if (ShownItemIn(kY, 1, 4) != 0) {
        // The fields are shown first and hidden again for option 0, so a change from option 0 to
        // another one brings them back.
        ShowExtras();
        if (OptionTicked(0)) {
            f.Zusatz[1].Text = "0";
            f.Zusatz[2].Text = "0";
            f.Zusatz[3].Text.clear();
            f.Zusatz[4].Text = "0";
            HideExtras();
        } else if (OptionTicked(1)) {
            f.Zusatz[1].Text = "1";
            f.L_Zusatztext[4].Caption = "In welchem Alter: ";
        }
    }

    if (IsEnabled({kY, 1}) || IsEnabled({kY, 2}) || IsEnabled({kY, 3})) {
        bool noHelp = true;
        // An unanswered item is not "0", so Y5 stays enabled until all four are answered with "0".
        for (std::int32_t i = 1; i <= 4; ++i) noHelp = noHelp && v.AnswerIs({kY, i}, "0");
        if (noHelp) {
            Disable({kY, 5});
            v.Clear({kY, 5}, 3);
        } else {
            Enable({kY, 5});
        }
    }

    if (IsShown({kY, 6})) {
        ShowExtras();
        // Box 0 is tested first and wins if it is ticked together with others. With no box ticked
        // the supplements simply stay visible.
        if (BoxTicked(0)) {
            UntickBoxes(1, 4);
            HideAndEmptyExtras(3);
        } else if (BoxTicked(1) || BoxTicked(2) || BoxTicked(3) || BoxTicked(4)) {
            UntickBoxes(0, 0);
            ShowExtras();
        }
    }
}

} // namespace zv::wording
