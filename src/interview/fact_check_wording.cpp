/*
 * Fits the questions, the switched-on items and the shown form to the therapist's checking of the
 * client's answers. BuildGermanItemTextsFactCheckAdapted, reached through the interview services,
 * bundles the open record and the therapist's values into one call object, and ApplyFactCheckRules
 * passes it through the topics in a fixed order. The rules share the catalogue tables, the record
 * and the form edits, so a later rule can undo an earlier one: many blocks first open a range and
 * then close part of it. Two derivations do not touch wording but propose a value and a rating
 * from the client's other answers.
 */
#include "interview/fact_check_wording.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/test_completion.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/run_state.h"
#include "interview/answer_bounds.h"
#include "interview/interview_model.h"
#include "interview/interview_services.h"
#include "interview/wording_rules.h"
#include "platform/ui_services.h"

namespace zv::wording {

namespace {

// The therapist's rating of social sexual behaviour.
constexpr std::int32_t kSexualBehaviourTest = 12;
// Ratings as kept in FactRatings. The derivations below fill in an item only while it is unchecked
// or without evidence; 1 and -1 count as decided.
constexpr std::int32_t kNotChecked = 0, kConsistent = 1, kInconsistent = -1, kNoEvidence = 2;

bool Checkable(ItemAt x) { return FactCheckable[x.Topic][x.Item] != 0; }

// Switches an item on only where the therapist may check it.
void EnableIfCheckable(ItemAt x)
{
    if (Checkable(x)) Enable(x);
}

// Both ends are included; items that may not be checked keep their present state instead of being
// closed.
void EnableRangeIfCheckable(std::int32_t topic, std::int32_t first, std::int32_t last)
{
    for (std::int32_t i = first; i <= last; ++i) EnableIfCheckable({topic, i});
}

// Empties the therapist's value, supplements 1 .. lastExtra and rating.
void ClearFact(Befragung& r, ItemAt x, std::int32_t lastExtra)
{
    // Only the therapist's side is emptied; the client's own answer and supplements stay in the
    // record.
    r.FactValues[x.Topic][x.Item].clear();
    for (std::int32_t k = 1; k <= lastExtra; ++k) r.FactExtraFields[x.Topic][x.Item][k].clear();
    r.FactRatings[x.Topic][x.Item] = kNotChecked;
}

// --- Family, money -------------------------------------------------------------

void FamilyFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    if (!IsEnabled({kH, 1})) return;
    // In a follow-up, items 5, 6 and 17 are closed once they hold a value. In a first interview
    // the checkable items of the topic are reopened before the rules below narrow them again.
    if (!call.FirstInterview()) {
        for (std::int32_t i : {5, 6, 17})
            if (v.Set({kH, i})) Disable({kH, i});
    } else {
        EnableRangeIfCheckable(kH, 1, TopicItemCounts[kH]);
    }
    // Answer 3 or 4 to item 1 clears the flag, and option 2 or 3 of item 2 sets it again, so the
    // second test must come last. With "3" in item 1 and option 2 in item 2, item 17 is asked.
    bool separated = true;
    if (v.AnswerIs({kH, 1}, "3") || v.AnswerIs({kH, 1}, "4")) separated = false;
    if (v.HasOption({kH, 2}, '2') || v.HasOption({kH, 2}, '3')) separated = true;
    if (!separated) {
        Disable({kH, 17});
    } else {
        Enable({kH, 17});
        if (v.AnswerIs({kH, 1}, "2"))
            QuestionTexts[kH][17] = "H17 Wie alt waren Sie, als ein Elternteil von Ihnen gestorben ist?";
    }
}

void FriendsAndWorkFacts(const TWordingCall& call)
{
    ApplyAmbulantContactQuestions(call);
    // ShownItemIn gives 0 when no item of the range is on the form, so the contact rule runs only
    // for an item that is both shown and switched on.
    if (const std::int32_t shown = ShownItemIn(kF, 4, 10); shown != 0 && IsEnabled({kF, shown}))
        ApplyContactFrequency({kF, shown}, "12", false);
    ApplyEducationShownWording();
    ApplySubstanceRules(call);
}

void HelpFacts(const TWordingCall& call)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    if (ShownItemIn(kY, 1, 4) == 0) return;
    // Shown first, so that the edits come back when the user moves from option 0, which hides
    // them, to another option.
    ShowExtras();
    if (OptionTicked(0)) {
        // The edits are filled before they are hidden, so option 0 leaves definite values in them
        // instead of whatever was typed before.
        f.Zusatz[1].Text = "0";
        f.Zusatz[2].Text = "0";
        f.Zusatz[3].Text = " ";
        f.Zusatz[4].Text = "0";
        HideExtras();
    } else if (OptionTicked(1) && call.FirstInterview()) {
        f.Zusatz[1].Text = "1";
        f.L_Zusatztext[4].Caption = "In welchem Alter: ";
    }
}

void MoneyFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    if (IsEnabled({kG, 3})) {
        // Answer 0 to item 3 settles item 4 as well: it is set to 4 and closed, so the therapist
        // is not asked for it.
        if (v.AnswerIs({kG, 3}, "0")) {
            v.SetAnswer({kG, 4}, "4");
            Disable({kG, 4});
        } else {
            Enable({kG, 4});
        }
    }
    ApplyIncomeItemShown();
}

// --- Offence, convictions, custody, discharge --------------------------------------

void OffenceFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    Befragung& r = call.Record;
    TAnamEingabeState& f = Anam_EingabeModel();
    ApplyShownChargeItem(call);
    if (IsEnabled({kKA, 1})) {
        if (v.AnswerIs({kKA, 1}, "0")) {
            // Answer 0 to KA1 also settles the number of prison sentences in a first interview. A
            // follow-up leaves KH and KE alone here.
            if (call.FirstInterview()) v.SetAnswer({kKH, 1}, "0");
            DisableRange(kKA, 2, TopicItemCounts[kKA] - 1);
            DisableRange(kKV, 1, TopicItemCounts[kKV]);
            DisableRange(kKL, 1, TopicItemCounts[kKL]);
            if (call.FirstInterview()) {
                DisableRange(kKH, 1, TopicItemCounts[kKH]);
                // Has to come after the whole range is closed, or this one item would be closed
                // again with the rest.
                EnableIfCheckable({kKH, 2});
                DisableRange(kKE, 1, TopicItemCounts[kKE]);
            }
        } else {
            EnableRangeIfCheckable(kKA, 2, TopicItemCounts[kKA]);
            for (std::int32_t topic : {kKV, kKL, kKH, kKE}) EnableRangeIfCheckable(topic, 1, TopicItemCounts[topic]);
        }
    }

    // The convictions can be no fewer than the prison sentences: the number
    // just typed is compared, and named in the message.
    const std::string& typed = f.Antwort_offen.Text;
    // Compares the text in the edit, not yet stored, with the stored number of sentences: 2 typed
    // against 3 stored brings the message. A text that is no number reads as the large missing
    // value and so does not trigger it.
    if (IsShown({kKV, 8}) && !typed.empty() && v.Set({kKH, 1})) {
        if (ParseFloatOrMissing(typed) < v.Number({kKH, 1})) {
            zv::ShowMessage("Es wurden " + v.Answer({kKH, 1}) + " Haftstrafen, aber nur " + typed +
                            " Vorstrafen angegeben - bitte korrigieren!");
            // The entry is only reported, not changed; the items are opened so that it can be
            // corrected.
            Enable({kKV, 8});
            EnableRangeIfCheckable(kKV, 8, TopicItemCounts[kKV]);
        }
    }

    if (IsEnabled({kKV, 8})) {
        // The whole range is opened first because the count may have grown since the last run.
        // With a count of 3, items 9 to 11 stay open and 12 to 19 are emptied and closed; with 0,
        // or no count, it starts at 9. A count above 10 closes nothing, nor does an unreadable
        // one, which reads as the missing value.
        EnableRange(kKV, 9, 19);
        const double count = v.Set({kKV, 8}) ? v.Number({kKV, 8}) : 0;
        if (count >= 0 && count <= 10) {
            for (std::int32_t i = 9 + static_cast<std::int32_t>(count); i <= 19; ++i) {
                ClearFact(r, {kKV, i}, 3);
                Disable({kKV, i});
            }
        }
    }

    QuestionTexts[kKA][2] =
        v.AnswerIs({kKA, 1}, "1") ? "KA02 Welches Delikt wird Ihnen vorgeworfen?" : "KA02 Wofür wurden Sie verurteilt?";
    if (IsEnabled({kKA, 1})) {
        if (v.AnswerIs({kKA, 1}, "0") || v.AnswerIs({kKA, 1}, "1")) DisableRange(kKA, 4, 5);
        else EnableRange(kKA, 4, 5);
    }
    // The expected and the given sentence: the years only.
    if (ShownItemIn(kKA, 3, 4) != 0) {
        // These options need the years from the user. The edits are shown, and filler values that
        // the other branch may have left, -1 or 20, are taken out so that they do not pass for
        // typed years.
        if (OptionTicked(3) || OptionTicked(5) || OptionTicked(6)) {
            ShowExtras();
            EmptyExtraIf(1, "-1");
            EmptyExtraIf(1, "20");
            EmptyExtraIf(3, "-1");
        } else if (OptionTicked(1) || OptionTicked(2) || OptionTicked(4)) {
            // These options need no years: the edits are hidden and filled with fixed values, with
            // 20 in the first for option 4 and -1 for options 1 and 2.
            HideExtras();
            f.Zusatz[1].Text = OptionTicked(4) ? "20" : "-1";
            f.Zusatz[2].Text = "0";
            f.Zusatz[3].Text = "-1";
        }
    }
    if (IsEnabled({kKA, 6})) {
        if (v.AnswerIs({kKA, 6}, "3")) Disable({kKA, 7});
        else Enable({kKA, 7});
    }
    ApplyShownConvictionItems(call, true);
    if ((IsShown({kKL, 1}) || IsShown({kKL, 6})) && OptionTicked(0)) f.Zusatz[1].Text = "0";
    if (IsShown({kKL, 11}) && OptionTicked(0)) f.Zusatz[1].Text.clear();
}

void CustodyFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    Befragung& r = call.Record;
    TAnamEingabeState& f = Anam_EingabeModel();
    if (IsShown({kKH, 1})) {
        // For a client in custody a 0 is removed from the edit. This comes before the comparison,
        // which then skips the empty edit.
        if (call.InCustody() && f.Antwort_offen.Text == "0") f.Antwort_offen.Text.clear();
        const std::string& typed = f.Antwort_offen.Text;
        // The counterpart of the check in OffenceFacts, for the case that the sentences are typed
        // and the convictions are stored: 3 typed against 1 stored brings the message. Both
        // directions are needed because either number can be entered last.
        if (v.Set({kKV, 8}) && !typed.empty() && v.Number({kKV, 8}) < ParseFloatOrMissing(typed)) {
            zv::ShowMessage("Es wurden " + typed + " Haftstrafen, aber nur " + v.Answer({kKV, 8}) +
                            " Vorstrafen angegeben - bitte korrigieren!");
            Enable({kKV, 8});
        }
    }
    if (IsEnabled({kKH, 1})) {
        if (call.Ambulant()) {
            if (!call.FirstInterview()) DisableRange(kKH, 4, 10);
            else EnableRangeIfCheckable(kKH, 4, 10);
        }
        if (v.AnswerIs({kKH, 1}, "0")) DisableRange(kKH, 4, 10);
        else EnableRangeIfCheckable(kKH, 4, 10);
    }
    ApplyPastCustodyWording(call);
    if ((IsShown({kKH, 7}) || IsShown({kKH, 9})) && OptionTicked(0)) SetExtraTexts(1, 2, "");
    if (IsEnabled({kKH, 9})) {
        if (v.AnswerIs({kKH, 9}, "0")) Disable({kKH, 10});
        else Enable({kKH, 10});
    }
    if (IsShown({kKH, 10}) && f.Antwort_offen.Text == "0") SetExtraTexts(1, 2, "");
    if (IsEnabled({kKH, 1})) {
        // Without a prison sentence the first three KE items make no sense, so their therapist
        // values go too, with all eight supplements; closing them alone would leave old entries in
        // the record.
        if (v.AnswerIs({kKH, 1}, "0")) {
            for (std::int32_t i = 1; i <= 3; ++i) {
                Disable({kKE, i});
                ClearFact(r, {kKE, i}, 8);
            }
        } else {
            EnableRangeIfCheckable(kKE, 1, 3);
        }
    }
    // The ranges below end one short of this, so the last item keeps its state there.
    const std::int32_t lastKE = TopicItemCounts[kKE];
    if (IsEnabled({kKE, 1})) {
        if (call.InCustody()) {
            QuestionTexts[kKE][1] = "KE01 Wann werden Sie voraussichtlich aus der Haft entlassen?";
            DisableRange(kKE, 3, 5);
        } else {
            EnableRange(kKE, 3, 5);
        }
    }
    // Runs after the custody block and writes the same question and overlapping ranges, so for an
    // ambulant client the text and the states set here are the ones that remain.
    if (IsEnabled({kKE, 1}) && call.Ambulant()) {
        QuestionTexts[kKE][1] = "KE01 Wann wurden Sie aus der Haft entlassen?";
        if (!v.AnswerIs({kKH, 1}, "0")) {
            EnableRange(kKE, 1, lastKE - 1);
        } else {
            DisableRange(kKE, 1, 3);
            EnableRangeIfCheckable(kKE, 4, lastKE - 1);
        }
    }
    if (IsShown({kKE, 4})) {
        // Options 0 and 3 have a fixed entry. Otherwise a 0 left by option 0 is removed, and for
        // options 1 and 2 the follow-up question asks for the matching duration.
        if (OptionTicked(0)) {
            f.Zusatz[1].Text = "0";
        } else if (OptionTicked(3)) {
            f.Zusatz[1].Text = "6";
        } else {
            EmptyExtraIf(1, "0");
            if (OptionTicked(1)) f.L_Zusatzfrage.Caption = "Wie lange dauert Ihre Bewährung?";
            else if (OptionTicked(2)) f.L_Zusatzfrage.Caption = "Wie lange dauert Ihre Führungsaufsicht?";
        }
    }
    // Answer 0 leaves nothing to ask in item 5, which is emptied as well as closed.
    if (IsEnabled({kKE, 4})) {
        if (v.AnswerIs({kKE, 4}, "0")) {
            Disable({kKE, 5});
            ClearFact(r, {kKE, 5}, 8);
        } else {
            Enable({kKE, 5});
        }
    }
}

// --- Partnership, intimacy ---------------------------------------------------------

void PartnershipFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    if (IsEnabled({kP, 1})) {
        if (v.AnswerIs({kP, 1}, "0")) DisableRange(kP, 2, 3);
        else EnableRangeIfCheckable(kP, 2, 3);
    }
    ApplyShownPartnerCount(call);
    // The caption on the form follows the option ticked at this moment, while the catalogue texts
    // below follow the stored answer; the two can differ until the item is stored.
    if (IsShown({kP, 2}))
        Anam_EingabeModel().L_Frage.Caption =
            OptionTicked(0) ? "P02 Ich bin von meinem Partner:" : "P02 Ich lebe momentan mit meinem Partner:";
    const bool separated = v.AnswerIs({kP, 2}, "0");
    QuestionTexts[kP][2] = separated ? "P02 Ich bin von meinem Partner:" : "P02 Ich lebe momentan mit meinem Partner:";
    QuestionTexts[kP][3] =
        separated ? "P03 Wie lange währte Ihre letzte Partnerschaft?" : "P03 Wie lange besteht Ihre Partnerschaft bereits?";
}

// --- Children ------------------------------------------------------------------------

constexpr const char* kOrdinals[] = {"erstes", "zweites", "drittes", "viertes", "fünftes"};
constexpr const char* kAliveLegend = "[0 - bereits verstorben, 1 - lebt]";

std::string Key(std::int32_t item) { return ItemKey(kE, item) + " "; }

// Words the five questions that follow a child's first item. The name, when given, is put into the
// sentence; otherwise the child is called by its number. Supplement 4 of the first item holds "0"
// for a child that has died and turns the questions to the past tense.
void ChildFactQuestions(const TWordingValues& v, std::int32_t child)
{
    // Each child has six items in a row starting at 3: child 1 begins at 3, child 2 at 9, child 5
    // at 27.
    const std::int32_t g = 3 + 6 * (child - 1);
    const std::string& name = v.Extra({kE, g}, 1);
    const bool dead = v.Extra({kE, g}, 4) == "0";
    std::string q[5];
    if (!name.empty()) {
        q[0] = name + (dead ? " war:" : " ist:");
        q[1] = (dead ? "Wo lebte " : "Wo lebt ") + name + "?";
        q[2] = (dead ? "Welchen Kontakt hatten Sie zu " : "Welchen Kontakt haben Sie zu ") + name + "?";
        q[3] = (dead ? "Welche Beziehung hatten Sie zum anderen Elternteil von "
                     : "Welche Beziehung haben Sie zum anderen Elternteil von ") +
               name + "?";
        // The tense here depends on whether the relationship with the other parent still exists,
        // as answered in item g + 4, and not on whether the child is alive.
        q[4] = (v.AnswerIs({kE, g + 4}, "0") ? "Wie lange bestand die Beziehung zum anderen Elternteil von "
                                             : "Wie lange besteht die Beziehung zum anderen Elternteil von ") +
               name + "?";
    } else {
        const std::string about = "Angaben zum " + std::to_string(child) + ". Kind: ";
        const bool first = child == 1;
        q[0] = about + (dead ? "Es war:" : "Es ist:");
        q[1] = about + (dead ? "Wo lebte es?" : "Wo lebt es?");
        q[2] = about + (dead ? "Wie war Ihr Kontakt zu ihm?" : first ? "Wie ist Ihr Kontakt zu ihm?" : "Ihr Kontakt zu ihm");
        q[3] = about + (dead    ? "Wie war Ihre Beziehung zum anderen Elternteil?"
                        : first ? "Wie ist Ihre Beziehung zum anderen Elternteil?"
                                : "Ihre Beziehung zum anderen Elternteil");
        q[4] = about + (first ? "Dauer Ihrer Beziehung zum anderen Elternteil:" : "Dauer Ihrer Beziehung zum anderen Elternteil");
    }
    // The five texts go to the items after the group's first one; for child 2 these are items 10
    // to 14.
    for (std::int32_t j = 0; j < 5; ++j) QuestionTexts[kE][g + 1 + j] = Key(g + 1 + j) + q[j];
}

void ChildrenFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    if (IsEnabled({kE, 1})) {
        if (v.AnswerIs({kE, 1}, "0")) DisableRange(kE, 3, 48);
        else EnableRangeIfCheckable(kE, 3, 48);

        // The children's items are closed before the count is read, so that a lower count than
        // before does not leave items of the former children open.
        DisableRange(kE, 3, 33);
        // Becomes the first item of the last child's group: 3 children give 6 * 2 + 3 = 15. More
        // than five give 33, the joint item for the others. With no children, or with a count that
        // cannot be read, it stays 0 and nothing is opened.
        std::int32_t k = 0;
        if (v.Set({kE, 1})) {
            const std::int32_t n = ParseIntOrMissing(v.Answer({kE, 1}));
            if (n > 5 && n != MissingValue) k = 33;
            else if (n >= 1 && n <= 5) k = 6 * (n - 1) + 3;
        }
        if (k > 0) {
            EnableRange(kE, 3, 8);
            if (k < 33) EnableRange(kE, k, k + 5);
            else Enable({kE, 33});
        }
    }

    // An alive mark other than "0", an empty one included, becomes "1", so the tests below need to
    // look only for "0". The joint item 33 keeps its mark in supplement 6 instead of 4.
    for (std::int32_t g : {3, 9, 15, 21, 27})
        if (v.Extra({kE, g}, 4) != "0") v.SetExtra({kE, g}, 4, "1");
    if (v.Extra({kE, 33}, 6) != "0") v.SetExtra({kE, 33}, 6, "1");

    for (std::int32_t child = 1; child <= 5; ++child) {
        const std::int32_t g = 3 + 6 * (child - 1);
        if (!IsShown({kE, g})) continue;
        f.L_Legende.Caption = kAliveLegend;
        // A "0" in the record or in the edit is enough. The result is then written to both, so the
        // form and the record agree before the captions are chosen.
        const bool dead = v.Extra({kE, g}, 4) == "0" || f.Zusatz[4].Text == "0";
        f.Zusatz[4].Text = dead ? "0" : "1";
        v.SetExtra({kE, g}, 4, dead ? "0" : "1");
        f.L_Frage.Caption = Key(g) + "Ihr " + kOrdinals[child - 1] + (dead ? " Kind war" : " Kind ist");
        f.L_Zusatzfrage.Caption = dead ? "Wie hieß Ihr Kind? Wie alt war es, als es starb? Woran ist es gestorben?"
                                       : "Wie heißt Ihr Kind? Wie alt ist es?";
        // A living child is asked only for name and age, so the third supplement is emptied.
        if (!dead) f.Zusatz[3].Text.clear();
    }
    // Must follow the loop above, which may have just changed the alive mark that these questions
    // read.
    for (std::int32_t child = 1; child <= 5; ++child) ChildFactQuestions(v, child);
    // In the fourth item of a child's group, 6 for the first child, box 0 excludes the others:
    // ticking it unticks boxes 1 to 5.
    for (std::int32_t child = 1; child <= 5; ++child)
        if (IsShown({kE, 3 + 6 * (child - 1) + 3}) && BoxTicked(0)) UntickBoxes(1, 5);

    if (IsShown({kE, 33})) {
        f.L_Legende.Caption = kAliveLegend;
        if (f.Zusatz[6].Text == "0") {
            f.L_Zusatzfrage.Caption =
                "Wie hießen sie? Wie alt waren sie? Bei wem lebten sie? Welchen Kontakt hatten sie zu ihnen?";
        } else if (f.Zusatz[6].Text == "1") {
            f.L_Zusatzfrage.Caption =
                "Wie heißen sie? Wie alt sind sie? Beim wem leben sie? Welchen Kontakt haben Sie zu ihnen?";
            f.L_Legende.Caption.clear();
            f.Zusatz[5].Text.clear();
        }
    }
    const std::string& children = v.Answer({kE, 1});
    for (std::int32_t i : {35, 37}) {
        if (!IsShown({kE, i})) continue;
        SetFollowUp({kE, i}, children == "1" ? "Wie verhielt es sich im einzelnen?"
                                             : "Wie verhielt es sich im einzelnen bei den Kindern?");
        // One supplement per child, for one to three children. The comparison leaves only these
        // single digits, so subtracting '0' gives the number itself: "2" gives 2. Other counts
        // keep the number of fields as it is.
        if (children == "1" || children == "2" || children == "3") ExtraFieldCounts[kE][i] = children[0] - '0';
    }
    ApplyShownYouthOfficeItem();
}

// --- Religion, abroad, wishes --------------------------------------------------------

void LaterTopicFacts(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    for (std::int32_t i : {3, 4, 6})
        if (IsShown({kR, i}) && OptionTicked(0)) SetExtraTexts(1, 3, "");
    if (IsEnabled({kA, 4})) {
        if (v.AnswerIs({kA, 4}, "0")) Disable({kA, 5});
        else Enable({kA, 5});
    }
    ApplyWishesRules(call);
    // Set after ApplyWishesRules, so that for a client in custody these two hints are the ones
    // that remain.
    if (call.InCustody()) {
        ItemHintTexts[kW][13] = "(nach ihrer Entlassung)";
        ItemHintTexts[kW][15] = "(Rente bzw. nach ihrer Entlassung: Bürgergeld, ALG I)";
    }
}

// --- The test of social sexual behaviour -----------------------------------------

std::int32_t T(const Befragung& r, std::int32_t s, std::int32_t d, std::int32_t i)
{
    return r.TestAnswers[kSexualBehaviourTest][s][d][i];
}
// Both limits are included.
bool In(std::int32_t code, std::int32_t low, std::int32_t high) { return code >= low && code <= high; }
// Situation 1 or 2.
bool TIn(const Befragung& r, std::int32_t d, std::int32_t i, std::int32_t low, std::int32_t high)
{
    return In(T(r, 1, d, i), low, high) || In(T(r, 2, d, i), low, high);
}
// Any of situations 1 to 3.
bool AnyTIn(const Befragung& r, std::int32_t d, std::int32_t i, std::int32_t low, std::int32_t high)
{
    return TIn(r, d, i, low, high) || In(T(r, 3, d, i), low, high);
}

// A typed 0 means none, just like an empty field.
bool Present(const std::string& text) { return !text.empty() && text != "0"; }

// The missing value is a large number and would otherwise exceed the limits used here, turning a
// missing answer into a finding.
bool Above(double value, double limit) { return value != MissingValue && value > limit; }

} // namespace

// Proposes the therapist's value for item 10 from the victims entered in the supplements and from
// the test answers, then rates the client's own answer against it. "1" is given for the opposite
// sex, "2" for the same sex and "3" for both. A rating of 1 or -1 ends it at once, including one
// written here on an earlier run; only an open rating is derived again.
void DeriveSexualOrientationFact(Befragung& r)
{
    const std::int32_t rating = r.FactRatings[kI][10];
    if (rating != kNotChecked && rating != kNoEvidence) return;
    std::string& fact = r.FactValues[kI][10];
    const std::string& sex = r.ClientSex;
    const bool girls = Present(r.ExtraFields[kMSI][2][6]);
    const bool boys = Present(r.ExtraFields[kMSI][2][7]);
    fact.clear();
    if (girls) {
        if (sex == "m") fact = "1";
        if (sex == "w") fact = "2";
    }
    if (boys) {
        if (sex == "m") fact = "2";
        if (sex == "w") fact = "1";
    }
    if (girls && boys && r.Answers[kI][10] != "3") fact = "3";
    // The test answers give the "1" only when the supplements gave nothing, but the next two steps
    // can still change a "1" to "2" or "3". For sex "m", with code 2 for item 3 and code 1 for
    // item 4, the value goes from "1" to "2" and ends as "3".
    if (fact.empty()) {
        if ((sex == "m" && AnyTIn(r, 8, 3, 1, 3)) || (sex == "w" && AnyTIn(r, 8, 4, 1, 3))) fact = "1";
    }
    if (fact != "2" && fact != "3") {
        if ((sex == "w" && AnyTIn(r, 8, 3, 1, 3)) || (sex == "m" && AnyTIn(r, 8, 4, 1, 3))) fact = "2";
    }
    if (fact != "3" && AnyTIn(r, 8, 3, 1, 3) && AnyTIn(r, 8, 4, 1, 3)) fact = "3";
    r.FactRatings[kI][10] = fact == r.Answers[kI][10] ? kConsistent : kInconsistent;
    // Overrides the comparison above when there was nothing to compare: no victims entered and, in
    // the three situations, both codes above 4. A single code of 4 counts as an answer and keeps
    // the result of the comparison.
    bool unanswered = !girls && !boys;
    for (std::int32_t s = 1; s <= 3; ++s) unanswered = unanswered && T(r, s, 8, 3) > 4 && T(r, s, 8, 4) > 4;
    if (unanswered) r.FactRatings[kI][10] = kNoEvidence;
}

// Collects the options of item 11 that other answers support and rates the client's own choice
// against them. As with item 10, an existing rating of 1 or -1 is left alone.
void DeriveSexualPreferenceFact(Befragung& r)
{
    const std::int32_t rating = r.FactRatings[kI][11];
    if (rating != kNotChecked && rating != kNoEvidence) return;
    const auto msi05 = [&](std::int32_t k) { return static_cast<double>(r.ItemValuesSB[kMSI][5][k]); };
    // One entry per option. Each holds if one of its signs does: an item value above its limit, or
    // a test answer inside a range in situation 1 or 2; situation 3 is not asked. Option 3 rests
    // on the test alone.
    const struct {
        char option;
        bool holds;
    } pieces[] = {
        {'1', Above(msi05(1), 0) || TIn(r, 5, 4, 2, 3)},
        {'3', TIn(r, 4, 5, 2, 3)},
        {'4', Above(msi05(2), 1) || TIn(r, 5, 5, 2, 3)},
        {'5', Above(r.ItemValuesSB[kMSI][4][0], 1) || TIn(r, 5, 1, 0, 1)},
        {'6', Above(msi05(4), 0) || Above(msi05(5), 0) || TIn(r, 1, 5, 1, 3) || TIn(r, 1, 6, 0, 2) ||
                  TIn(r, 6, 3, 2, 3)},
        {'8', Above(r.ItemValuesSB[kMSI][2][0], 0) || TIn(r, 7, 1, 0, 1) || TIn(r, 7, 2, 0, 1) || TIn(r, 7, 3, 2, 3) ||
                  TIn(r, 7, 4, 1, 3) || TIn(r, 7, 5, 1, 3) || TIn(r, 7, 6, 0, 1) || TIn(r, 9, 1, 2, 3) ||
                  TIn(r, 9, 2, 2, 3)},
    };
    std::string& fact = r.FactValues[kI][11];
    fact.clear();
    // Each option is added with a blank before it, so options 1 and 4 give " 1 4". The result is
    // compared as a whole text, so the order of the table and the blanks decide whether it matches
    // the stored answer.
    for (const auto& p : pieces)
        if (p.holds) fact += std::string(" ") + p.option;
    r.FactRatings[kI][11] = fact == r.Answers[kI][11] ? kConsistent : kInconsistent;
    bool noParts = true;
    for (std::int32_t k = 1; k <= 5; ++k) noParts = noParts && r.ExtraFields[kMSI][5][k].empty();
    // Comes last to replace the comparison when there is no basis for one: the five supplements
    // are empty and the test is at 0 percent. One filled supplement is enough to keep the
    // comparison.
    if (noParts && TestCompletionPercent(kSexualBehaviourTest, r) == 0) r.FactRatings[kI][11] = kNoEvidence;
}

// The order matters where topics share items. OffenceFacts may close KH1, and the blocks of
// CustodyFacts that depend on KH1 being switched on are then skipped; run the other way round,
// they would work on the former state.
void ApplyFactCheckRules(const TWordingCall& call)
{
    FamilyFacts(call);
    FriendsAndWorkFacts(call);
    MoneyFacts(call);
    HelpFacts(call);
    OffenceFacts(call);
    CustodyFacts(call);
    PartnershipFacts(call);
    DeriveSexualOrientationFact(call.Record);
    DeriveSexualPreferenceFact(call.Record);
    ApplyChildOffenceItems(call);
    ApplyShownI14();
    ChildrenFacts(call);
    LaterTopicFacts(call);
}

} // namespace zv::wording

void BuildGermanItemTextsFactCheckAdapted()
{
    using namespace zv::wording;
    // Without an open client there is no record to take the values from, so the catalogue stays
    // untouched.
    if (!ClientIsOpen()) return;
    Befragung& record = OpenRecord();
    MarkCatalogueChanged();
    const TWordingCall call{record, TherapistValues(record)};
    ApplyFactCheckBounds(call);
    if (!call.FirstInterview()) ApplyFollowUpWording();
    // The bounds and the follow-up wording above apply without the flag too; the topic rules,
    // which also write to the record and the form, run only in the fact check.
    if (!FactCheckModeFlag) return;
    ApplyFactCheckRules(call);
}

void InstallFactCheckWording() { InterviewServices().FactCheckItemTexts = &BuildGermanItemTextsFactCheckAdapted; }
