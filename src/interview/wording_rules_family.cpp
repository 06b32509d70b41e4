// The rules of the topics treatment motivation (M), partnership (P),
// intimacy (I), parenthood and children (E), religion (R), experience
// abroad (A) and wishes and needs (W).  A partnership that has ended and a
// child that has died put their questions into the past; a child's first
// name goes into the questions about that child.
#include <array>
#include <cmath>
#include <string>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "interview/interview_model.h"
#include "interview/wording_rules.h"

namespace zv::wording {

namespace {

// The questions of an ended partnership; the catalogue holds the present
// forms.
struct PastText {
    ItemAt Item;
    // The whole question text with its item number, because SetPast replaces the catalogue entry
    // outright and edits nothing inside it.
    const char* Past;
};

// Serves only as the caption of a shown P02 whose option 0 is not ticked; it is not written into
// QuestionTexts.
constexpr const char* kLivingWithPartner = "P02 Ich lebe momentan mit meinem Partner:";

// The first row has to stay P02: ApplyPartnershipRules takes the caption of a shown P02 from index
// 0. The rows run from P02 to P19, so P01 and P20 have no past form.
constexpr PastText kPartnershipPast[] = {
    {{kP, 2}, "P02 Ich bin von meinem Partner:"},
    {{kP, 3}, "P03 Wie lange währte Ihre letzte Partnerschaft?"},
    {{kP, 4}, "P04 Wie zufrieden waren Sie mit Ihrer letzten Partnerschaft?"},
    {{kP, 5}, "P05 Was meinen Sie: Wie zufrieden war Ihr Partner mit Ihrer Partnerschaft?"},
    {{kP, 6}, "P06 Wie zufrieden waren Sie mit der Aufgabenteilung in Ihrer Partnerschaft?"},
    {{kP, 7}, "P07 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 8}, "P08 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 9}, "P09 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 10}, "P10 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 11}, "P11 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 12}, "P12 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 13}, "P13 Wie oft haben Sie mit Ihrem Partner gestritten über:"},
    {{kP, 14}, "P14 Wie sehr belastete es Sie, Ihren Partner zu unterstützen?"},
    {{kP, 15}, "P15 Wie offen konnten Sie mit Ihrem Partner über Ihre Probleme sprechen?"},
    {{kP, 16}, "P16 Wie sehr belasteten Ihre Probleme Ihren Partner?"},
    {{kP, 17}, "P17 Wie häufig dachten Sie über Trennung oder Scheidung nach?"},
    {{kP, 18}, "P18 Was meinen Sie: Wie oft dachte Ihr Partner über eine Trennung nach?"},
    {{kP, 19}, "P19 Inwieweit ist es Ihnen gelungen, die Trennung zu akzeptieren?"},
};

// Kept apart from the table because ApplyIntimacyRules uses this row again under its own condition
// and compares the current I09 text with it.
constexpr PastText kPartnerFulfilmentPast{
    {kI, 9}, "I09 Welche Erfüllung, glauben Sie, empfand Ihr Partner, wenn Sie Sex miteinander hatten?"};

// Needed because SetPast cannot lead back from the past form; ApplyIntimacyRules writes this text
// when I09 stands in the past although there was no partnership.
constexpr const char* kPartnerFulfilmentPresent =
    "I09 Was meinen Sie: Wie erfüllt fühlt sich Ihr Partner beim Sex mit Ihnen?";

// The present form is the one the catalogue was built with.
void SetPast(const PastText& row, bool past)
{
    // Works in one direction: with past false the entry stays as it is. The present form therefore
    // has to be in QuestionTexts before the rules run.
    if (past) QuestionTexts[row.Item.Topic][row.Item.Item] = row.Past;
}

// Hiding the supplement fields does not by itself remove what was typed, so slots 1 to last are
// emptied as well. The slots count from 1, and last is included.
void HideAndEmpty(std::int32_t last)
{
    HideExtras();
    SetExtraTexts(1, last, "");
}

// --- Children ---------------------------------------------------------------

constexpr std::int32_t kChildBlocks = 5;
// E33 follows directly on the fifth child block: FirstItemOfChild(6) would be 3 + 6 * 5 = 33. A
// change to the number of blocks or to their length of six items would move this number too.
constexpr std::int32_t kFurtherChildren = 33;
// Read with n - 1 for child n, so it needs an entry for each of the kChildBlocks blocks.
constexpr const char* kOrdinals[] = {"erstes", "zweites", "drittes", "viertes", "fünftes"};

// The first item of child n (1 .. 5).
constexpr std::int32_t FirstItemOfChild(std::int32_t n) { return 3 + 6 * (n - 1); }

// Gives the item number with a trailing space, such as "E04 ", to which the callers append the
// question.
std::string Key(std::int32_t item) { return ItemKey(kE, item) + " "; }

// Dead or alive as the decision on the form and the stored "Lebend"
// supplement say.
bool ShownChildDead(const std::string& storedAlive)
{
    // The form takes precedence over the store. A ticked "dead" decides at once; a ticked "alive"
    // overrules a stored "0"; with neither ticked the stored "0" means dead, and any other stored
    // value, an empty one included, means alive.
    const bool deadTicked = Anam_EingabeModel().Entscheidung_0.Checked;
    const bool aliveTicked = Anam_EingabeModel().Entscheidung_1.Checked;
    return deadTicked || (storedAlive == "0" && !aliveTicked);
}

// The questions k+1 .. k+5 of child n.
void ChildQuestions(const TWordingValues& v, std::int32_t n)
{
    // For child 2 this gives k = 9, so the texts go to E10 to E14. The text of item k itself is
    // left to ShownChildBlock.
    const std::int32_t k = FirstItemOfChild(n);
    const std::string& name = v.Extra({kE, k}, 1);
    // Just the stored "0" puts the questions into the past; a supplement not yet filled in counts
    // as a living child.
    const bool dead = v.Extra({kE, k}, 4) == "0";
    // Item k + 4 asks about the relationship with the other parent (E07 for child 1). Its answer
    // sets the tense of the duration question at k + 5 in the named form, independently of whether
    // the child is alive.
    const bool relationEnded = v.AnswerIs({kE, k + 4}, "0");
    std::array<std::string, 5> q;
    if (!name.empty()) {
        q = {name + (dead ? " war:" : " ist:"), std::string(dead ? "Wo lebte " : "Wo lebt ") + name + "?",
             std::string(dead ? "Welchen Kontakt hatten Sie zu " : "Welchen Kontakt haben Sie zu ") + name + "?",
             std::string(dead ? "Welche Beziehung hatten Sie zum anderen Elternteil von "
                              : "Welche Beziehung haben Sie zum anderen Elternteil von ") +
                 name + "?",
             std::string(relationEnded ? "Wie lange bestand die Beziehung zum anderen Elternteil von "
                                       : "Wie lange besteht die Beziehung zum anderen Elternteil von ") +
                 name + "?"};
    } else {
        // Without a name the child is identified by its number, for example "E11 Angaben zum 2.
        // Kind: Wo lebt es?".
        const std::string about = "Angaben zum " + std::to_string(n) + ". Kind: ";
        q = {about + (dead ? "Es war:" : "Es ist:"), about + (dead ? "Wo lebte es?" : "Wo lebt es?"),
             about + (dead ? "Wie war Ihr Kontakt zu ihm?" : "Wie ist Ihr Kontakt zu ihm"),
             about + (dead ? "Wie war Ihre Beziehung zum anderen Elternteil?"
                           : "Wie ist Ihre Beziehung zum anderen Elternteil?"),
             about + "Dauer Ihrer Beziehung zum anderen Elternteil:"};
    }
    // All five texts are written anew on each call, whichever form applies, so a name added or
    // removed or a corrected "Lebend" replaces the earlier wording in both directions.
    for (std::int32_t j = 0; j < 5; ++j) QuestionTexts[kE][k + 1 + j] = Key(k + 1 + j) + q[static_cast<std::size_t>(j)];
}

// The forms of a single child.
void OneChildWording(const TWordingValues& v)
{
    // A single child sits in block 1, whose first item is E03; supplement 4 there holds "0" for a
    // dead child.
    const bool dead = v.Extra({kE, 3}, 4) == "0";
    if (dead) {
        QuestionTexts[kE][37] = "E37 Die Geburt und die erste Zeit mit dem Kind empfanden Sie...";
        // E38 to E45 concern life with the child and are skipped after its death. The other branch
        // enables them again, so that a corrected entry brings them back.
        DisableRange(kE, 38, 45);
    } else {
        QuestionTexts[kE][37] = "E37 Die Geburt und das erste Lebensjahr empfanden Sie...";
        EnableRange(kE, 38, 45);
    }
    FollowUpQuestions[kE][35] = "Wie verhielt es sich im einzelnen?";
    FollowUpQuestions[kE][37] = "Wie verhielt es sich im einzelnen?";
    QuestionTexts[kE][38] = "E38 Wie wünschen Sie sich den Kontakt zu Ihrem Kind?";
    QuestionTexts[kE][39] = "E39 Was tun Sie, wenn Ihr Kind keinen Kontakt zu Ihnen haben möchte?";
    QuestionTexts[kE][44] = "E44 Wie reagieren Sie, wenn Schwierigkeiten mit Ihrem Kind auftreten?";
    // ChildQuestions has already written the numbered forms ("Angaben zum 1. Kind: ..."). With one
    // unnamed child the number is dropped here, which is why this function has to run after it. If
    // a name is set, the named forms stay.
    if (!v.ExtraSet({kE, 3}, 1)) {
        const char* const alive[] = {"Es ist:", "Wo lebt es?", "Ihr Kontakt zu ihm", "Ihre Beziehung zum anderen Elternteil"};
        const char* const past[] = {"Es war:", "Wo lebte es?", "Wie war Ihr Kontakt zu ihm?",
                                    "Wie war Ihre Beziehung zum anderen Elternteil?"};
        // Index j = 0 .. 3 stands for E04 to E07, so both arrays must keep the order of these
        // items.
        for (std::int32_t j = 0; j < 4; ++j)
            QuestionTexts[kE][4 + j] = Key(4 + j) + "Angaben zum Kind: " + (dead ? past[j] : alive[j]);
        // E08 has one wording for a living and a dead child and so stands outside the two arrays.
        QuestionTexts[kE][8] = "E08 Angaben zum Kind: Dauer Ihrer Beziehung zum anderen Elternteil";
    }
}

// The number of supplement fields for E35 and E37: one per child up to three, otherwise four. An
// answer of "5" gives 4, and so does an empty one.
std::int32_t PregnancyExtraCount(const TWordingValues& v)
{
    const std::string& children = v.Answer({kE, 1});
    // The comparisons admit just the one-character answers "1" to "3", so subtracting '0' from the
    // first character yields the number itself.
    if (children == "1" || children == "2" || children == "3") return children[0] - '0';
    return 4;
}

// The first item of a child block on the form: dead or alive.
void ShownChildBlock(const TWordingValues& v, std::int32_t n)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t k = FirstItemOfChild(n);
    const ItemAt x{kE, k};
    // Supplement 4 carries the "Lebend" mark as "0" or "1". It is set from the decision on the
    // form, so its field and label are kept out of sight.
    f.Zusatz[4].Visible = false;
    f.L_Zusatztext[4].Visible = false;
    const bool dead = ShownChildDead(v.Extra(x, 4));
    const char* const alive = dead ? "0" : "1";
    f.Zusatz[4].Text = alive;
    // Stored as well as shown, because ChildQuestions and OneChildWording read the mark from the
    // stored supplement. ApplyChildrenRules calls them after this function, so a decision just
    // ticked already sets their tense.
    v.SetExtra(x, 4, alive);
    if (GermanDisplay()) {
        // For child 2 who has died this gives "E09 Ihr zweites Kind war".
        const std::string question =
            Key(k) + "Ihr " + kOrdinals[n - 1] + (dead ? " Kind war" : " Kind ist");
        QuestionTexts[kE][k] = question;
        // The item is on the form at this moment, so the caption has to change together with the
        // stored question text.
        f.L_Frage.Caption = question;
        SetFollowUp(x, dead ? "Wie hieß Ihr Kind? Wie alt war es, als es starb? Woran ist es gestorben?"
                            : "Wie heißt Ihr Kind? Wie alt ist es?");
    }
    // Supplement 3 takes the cause of death and is visible for a dead child alone. For a living
    // child the field is also emptied, so that no cause remains after the decision is changed.
    SetExtraVisible(3, 3, dead);
    if (!dead) f.Zusatz[3].Text.clear();
}

// Follows ShownChildBlock for the children after the fifth, with other slots: here the "Lebend"
// mark is supplement 6 and the cause of death supplement 5. One decision covers all these children
// together.
void ShownFurtherChildren(const TWordingValues& v)
{
    TAnamEingabeState& f = Anam_EingabeModel();
    const ItemAt x{kE, kFurtherChildren};
    f.Zusatz[6].Visible = false;
    f.L_Zusatztext[6].Visible = false;
    const bool dead = ShownChildDead(v.Extra(x, 6));
    f.Zusatz[6].Text = dead ? "0" : "1";
    v.SetExtra(x, 6, dead ? "0" : "1");
    if (dead) {
        SetFollowUp(x, "Wie hießen sie? Wie alt waren sie? Bei wem lebten sie? Welchen Kontakt hatten sie zu ihnen?");
        SetExtraVisible(5, 5, true);
    } else {
        SetFollowUp(x, "Wie heißen sie? Wie alt sind sie? Beim wem leben sie? Welchen Kontakt haben Sie zu ihnen?");
        f.L_Legende.Caption.clear();
        SetExtraVisible(5, 5, false);
        f.Zusatz[5].Text.clear();
    }
}

// Child items beyond the stated number: skipped, with their bounds open.
void OpenBoundsOf(ItemAt x)
{
    // Removes the limits of the answer and of supplements 1 to 3, so that no range applies to an
    // item that is not asked.
    OpenMin[x.Topic][x.Item] = kNoBound;
    OpenMax[x.Topic][x.Item] = kNoBound;
    for (std::int32_t k = 1; k <= 3; ++k) {
        ExtraMin[x.Topic][x.Item][k] = kNoBound;
        ExtraMax[x.Topic][x.Item][k] = kNoBound;
    }
}

} // namespace

void ApplyMotivationRules(const TWordingCall&)
{
    if (!IsShown({kM, 1})) return;
    HideExtras();
    // Option 0 leaves nothing to add, so both supplements are emptied; any other choice shows them
    // again.
    if (OptionTicked(0)) HideAndEmpty(2);
    else ShowExtras();
}

void ApplyShownPartnerCount(const TWordingCall& call)
{
    if (!IsShown({kP, 1})) return;
    TAnamEingabeState& f = Anam_EingabeModel();
    // No partners at all also means "0" in the supplement, which is filled in without asking.
    if (f.Antwort_offen.Text == "0") f.Zusatz[1].Text = "0";
    // After the first interview the supplement is not asked. This step comes second on purpose: it
    // also removes the "0" that the line above may have written.
    if (!call.FirstInterview()) {
        HideExtras();
        f.Zusatz[1].Text.clear();
    }
}

void ApplyPartnershipRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::int32_t last = TopicItemCounts[kP];

    ApplyShownPartnerCount(call);
    // The skips follow P01 only while P01 itself is asked; otherwise the selection of the other
    // items is left alone.
    if (IsEnabled({kP, 1})) {
        if (v.AnswerIs({kP, 1}, "0")) {
            // Never a partner: nothing to ask but how much one would matter.
            for (std::int32_t i = 2; i < last; ++i) {
                Disable({kP, i});
                // Answers and supplements go with the skip, so a later change of P01 enables the
                // items again but does not bring back their contents.
                v.Clear({kP, i}, 8);
            }
        } else {
            EnableRange(kP, 2, last);
        }
    }
    // The caption follows the option ticked on the form, while the question texts below follow the
    // stored answer to P02.
    if (IsShown({kP, 2}))
        f.L_Frage.Caption = OptionTicked(0) ? kPartnershipPast[0].Past : kLivingWithPartner;

    // Read after the skip above, which empties P02 when there was never a partner. Such a client
    // therefore counts as not separated and gets no past forms.
    const bool separated = v.AnswerIs({kP, 2}, "0");
    for (const PastText& row : kPartnershipPast) SetPast(row, separated);
    SetPast(kPartnerFulfilmentPast, separated);

    // With option 0 at P13 the supplement does not apply: its text is removed and its field gets
    // the normal colour back.
    if (IsShown({kP, 13}) && OptionTicked(0)) {
        f.Zusatz[1].Text.clear();
        f.Zusatz[1].Color = ColorExtraField;
    }
}

void ApplyChildOffenceItems(const TWordingCall& call)
{
    // The two questions on sexual contact with children are asked only
    // where an offence against a child was stated or found.
    const Befragung& r = call.Record;
    // An item counts if option 6 or 7 is present and the item has been evaluated, meaning that its
    // value in slot 0 is not missing. The client's statement and the facts are tested separately,
    // each against its own value, so an evaluated statement does not make an unevaluated fact
    // count.
    const auto childOffence = [&](ItemAt x) {
        const bool byClient = r.ItemValuesSB[x.Topic][x.Item][0] != MissingValue &&
                              (AnswerHasOption(r.Answers[x.Topic][x.Item], '6') ||
                               AnswerHasOption(r.Answers[x.Topic][x.Item], '7'));
        const bool byFacts = r.ItemValuesFB[x.Topic][x.Item][0] != MissingValue &&
                             (AnswerHasOption(r.FactValues[x.Topic][x.Item], '6') ||
                              AnswerHasOption(r.FactValues[x.Topic][x.Item], '7'));
        return byClient || byFacts;
    };
    bool againstChildren = childOffence({kKA, 2});
    // One matching item among KA 2 and KV 9 to 19 is enough.
    for (std::int32_t i = 9; i <= 19; ++i) againstChildren = againstChildren || childOffence({kKV, i});
    // Disabling first makes the result depend on the present record alone: if the offence is taken
    // out, I13 and I14 are skipped again.
    DisableRange(kI, 13, 14);
    if (againstChildren) EnableRange(kI, 13, 14);
}

void ApplyIntimacyRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    const bool noPartner = v.AnswerIs({kP, 1}, "0");
    // I09 is switched on or off only if the topic was chosen; otherwise Enable would bring a
    // question of an unchosen topic into the interview.
    if (TopicChosen(kI)) {
        if (noPartner) {
            Disable({kI, 9});
            v.SetAnswer({kI, 9}, "");
        } else {
            Enable({kI, 9});
        }
    }
    // The partnership's tense decides for I09 once more: without any
    // partnership it keeps the present form.
    if (noPartner && QuestionTexts[kI][9] == kPartnerFulfilmentPast.Past) QuestionTexts[kI][9] = kPartnerFulfilmentPresent;
    // Both conditions are needed: an old "0" at P02 must not put I09 into the past once P01 says
    // there was no partner.
    SetPast(kPartnerFulfilmentPast, !noPartner && v.AnswerIs({kP, 2}, "0"));

    ApplyChildOffenceItems(call);

    ApplyShownI14();
}

void ApplyShownI14()
{
    if (!IsShown({kI, 14})) return;
    TAnamEingabeState& f = Anam_EingabeModel();
    // Takes the label from the catalogue tables again before the field is shown or hidden.
    f.L_Zusatztext[1].Caption = ExtraFieldLabels[kI][14][1];
    if (OptionTicked(0)) {
        HideExtras();
        // Option 0 already states the number, so "0" is entered although the field is hidden.
        f.Zusatz[1].Text = "0";
    } else {
        ShowExtras();
        // The "0" named here is the one the other branch enters, so an automatic zero does not
        // pass for a typed answer after the option changes.
        EmptyExtraIf(1, "0");
    }
}

// The order of the steps matters. Selection comes first, from wide to narrow. Then the shown child
// block stores its "Lebend" mark, ChildQuestions words all blocks from the stored marks, and
// OneChildWording replaces some of these texts last.
void ApplyChildrenRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    TAnamEingabeState& f = Anam_EingabeModel();
    const std::string& children = v.Answer({kE, 1});

    if (IsShown({kE, 2})) {
        if (children == "0") {
            QuestionTexts[kE][2] = "E02 Wünschen Sie sich ein Kind oder Kinder?";
            f.L_Frage.Caption = QuestionTexts[kE][2];
        }
        if (OptionTicked(0)) {
            f.Zusatz[1].Text = "0";
            HideExtras();
        } else {
            ShowExtras();
        }
    }

    if (IsEnabled({kE, 1})) {
        if (children == "0") {
            // Every supplement goes with the answer: E33 keeps a child's
            // cause of death and "Lebend" in supplements 5 and 6, which no
            // step could show or empty once the item is disabled.
            for (std::int32_t i = 3; i <= 48; ++i) {
                Disable({kE, i});
                v.Clear({kE, i}, SupplementSlots);
            }
        } else {
            // Opens the whole range first; the steps below close parts of it again (E35 to E37,
            // the unused blocks, E38 to E45). Moved behind them, this line would undo their skips.
            EnableRange(kE, 3, 48);
        }

        if (!call.FirstInterview()) {
            const double before = std::trunc(ParseFloatOrMissing(Interviews[0].Answers[kE][1]));
            const double now = std::trunc(v.Number({kE, 1}));
            // E35 to E37 are asked again only if children were added since the first interview. A
            // count missing in the first interview also ends here, so the questions are skipped.
            if (before >= now) {
                DisableRange(kE, 35, 37);
            } else {
                EnableRange(kE, 35, 37);
                std::string hint = "[in Bezug auf Ihr neues Kind]";
                // Only children 1 to 5 have a block with a name. The newest child is taken to be
                // the last one: with 1 child before and 2 now, the name comes from E09. Without a
                // name the general hint stays.
                if (now >= 1 && now <= kChildBlocks) {
                    const std::string& name = v.Extra({kE, FirstItemOfChild(static_cast<std::int32_t>(now))}, 1);
                    if (!name.empty()) hint = "[in Bezug auf " + name + "]";
                }
                ItemHintTexts[kE][35] = hint;
                ItemHintTexts[kE][37] = hint;
            }
        }

        if (children != "0") {
            if (children.size() == 1 && children[0] >= '1' && children[0] <= '5') {
                // With "2" children the first unused item is 3 + 6 * 2 = 15, so E15 to E33 are
                // skipped. With "5" it is 33, and just the item for further children drops out.
                const std::int32_t firstUnused = FirstItemOfChild(children[0] - '0' + 1);
                for (std::int32_t i = firstUnused; i <= kFurtherChildren; ++i) {
                    Disable({kE, i});
                    OpenBoundsOf({kE, i});
                }
            } else {
                EnableRange(kE, 8, kFurtherChildren);
            }
        }
    }

    // Must come before ChildQuestions, which reads the "Lebend" mark stored here.
    for (std::int32_t n = 1; n <= kChildBlocks; ++n)
        if (IsShown({kE, FirstItemOfChild(n)})) ShownChildBlock(v, n);

    ExtraFieldCounts[kE][35] = PregnancyExtraCount(v);
    ExtraFieldCounts[kE][37] = PregnancyExtraCount(v);

    for (std::int32_t n = 1; n <= kChildBlocks; ++n) ChildQuestions(v, n);
    if (children == "1") OneChildWording(v);

    // The fourth item of a block (E06, E12, E18, E24, E30) asks about contact. Box 0 excludes the
    // others, so boxes 1 to 5 are unticked.
    for (std::int32_t n = 1; n <= kChildBlocks; ++n)
        if (IsShown({kE, FirstItemOfChild(n) + 3}) && BoxTicked(0)) UntickBoxes(1, 5);

    if (IsShown({kE, kFurtherChildren})) ShownFurtherChildren(v);

    // Puts the matching singular or plural follow-up on the form, which may be showing E35 or E37
    // right now.
    for (std::int32_t i : {35, 37}) {
        if (!IsShown({kE, i})) continue;
        SetFollowUp({kE, i}, children == "1" ? "Wie verhielt es sich im einzelnen?"
                                             : "Wie verhielt es sich im einzelnen bei den Kindern?");
    }

    ApplyShownYouthOfficeItem();
}

void ApplyShownYouthOfficeItem()
{
    // Looks at the option ticked on the form, so the two supplements disappear as soon as option 0
    // is chosen.
    if (IsShown({kE, 48}) && OptionTicked(0)) HideAndEmpty(2);
}

void ApplyReligionRules(const TWordingCall&)
{
    // These three items share one pattern: option 0 hides and empties supplements 1 to 3, another
    // choice shows them.
    for (std::int32_t i : {3, 4, 6}) {
        if (!IsShown({kR, i})) continue;
        if (OptionTicked(0)) HideAndEmpty(3);
        else ShowExtras();
    }
}

void ApplyAbroadRules(const TWordingCall& call)
{
    const TWordingValues& v = call.Values;
    if (IsShown({kA, 4})) {
        // Decides by the stored answer, not by the ticked option, and so agrees with the skip of
        // A05 below.
        if (v.AnswerIs({kA, 4}, "0")) HideAndEmpty(2);
        else ShowExtras();
    }
    if (IsEnabled({kA, 4})) {
        if (v.AnswerIs({kA, 4}, "0")) {
            Disable({kA, 5});
            // A05 depends on A04, so its answer and supplements are emptied together with the
            // skip.
            v.Clear({kA, 5}, 3);
        } else {
            Enable({kA, 5});
        }
    }
}

namespace {

// The flag tells what a row replaces: true the whole question, false the hint beside it. The first
// text belongs to setting "h", the second to "b". W19 has a row of each kind, since its question
// and its hint both change.
constexpr SettingText kWishesBySetting[] = {
    {false, {kW, 5}, "(im Falle von Lockerung)", ""},
    {false, {kW, 13}, "(nach Entlassung)", ""},
    {false, {kW, 15}, "(Rente bzw. nach Entlassung: Bürgergeld, ALG I)", "(Rente, Bürgergeld, ALG I)"},
    {true, {kW, 17}, "W17 Wieviel ist zu tun, damit mit Ihrem Geld zurecht kommen?",
     "W17 Wieviel ist zu tun, damit mit Ihrem Geld, Konto, Versandhandel zurecht kommen?"},
    {false, {kW, 18}, "(Haftraum, Unterbringung)", "(Wohnung, Unterkunft, WG)"},
    {true, {kW, 19}, "W19 Wieviel ist zu tun, damit Sie mit den Kosten für Ihre Unterbringung zufrieden sein können?",
     "W19 Wieviel ist zu tun, damit Sie mit der Höhe der Miete und Betriebskosten zufrieden sein können?"},
    {false, {kW, 19}, "(falls Sie Haftkosten zahlen)", ""},
    {false, {kW, 20}, "(auf der Station oder in Ihrem Bereich)", ""},
    {false, {kW, 21}, "(auf der Station oder in Ihrem Bereich)", "(Einkaufen, ÖPNV, Natur)"},
    {false, {kW, 24}, "(kulturelle Angebote in der Anstalt)", ""},
    {false, {kW, 25}, "(nach der Entlassung)", ""},
    {true, {kW, 26}, "W26 Wieviel ist zu tun, damit die Zusammenarbeit mit den Fachdiensten zufriedenstellend verläuft?",
     "W26 Wieviel ist zu tun, damit die Bewährungshilfe / Führungsaufsicht zufriedenstellend verläuft?"},
    {false, {kW, 27}, "(nach der Entlassung)", ""},
};

} // namespace

void ApplyWishesRules(const TWordingCall& call) { ApplySettingTexts(call, kWishesBySetting); }

} // namespace zv::wording
