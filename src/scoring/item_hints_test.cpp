/*
 * Puts one small case before both hint builders, the one for a record and the one for the working
 * tables, and pins the hints, keys, texts and bounds they leave, including the places where the
 * two differ. The fixture's setters write a value to both sides, Build runs the catalogue and then
 * one builder, and the accessors read back the side that builder wrote. Keys, question texts and
 * bounds sit in global tables that both builders change, so a test reads them right after the
 * build they belong to and copies catalogue values beforehand. The first interview in slot 0 and
 * the appointment entries are global as well, which is why the fixture clears them before and
 * after a test.
 */
#include "scoring/item_hints.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_engine.h"
#include "scoring/anamnesis_evaluation.h"
#include "zvtest/scripted_ui.h"

namespace item_hints_test {

// Short form for an empty numeric cell in the case tables below. The value compares equal to
// itself, so expectations can use it like a number.
constexpr double M = MissingValueD;
// First index of the answer, value, hint and key tables. The values have gaps, for instance from 9
// to 12, so they cannot be counted through in a loop.
enum Topic { H = 1, F = 2, B = 3, Z = 4, S = 5, G = 6, Y = 7, KA = 8, KV = 9, KE = 12, I = 15, E = 16, VS = 20,
             MSI = 22, T = 24, N = 25 };

enum class Builder { Record, Working };
// The record builder comes first in the loops. Nothing may rest on that order for the keys, since
// the second build starts from the catalogue again.
const Builder kBoth[] = {Builder::Record, Builder::Working};
const char* Name(Builder b) { return b == Builder::Record ? "record" : "working"; }

// The six key cells of one component.
struct Keys {
    // Weight and sign for the first deficit area, the resource area and the second deficit area,
    // in the order in which the tests write their brace lists, for example {7, 11, 55, -1, 1, 1}:
    // three weights, then three signs. The comparison is exact, without a tolerance for the
    // weights.
    double d1w, rw, d2w;
    std::int32_t d1s, rs, d2s;
    bool operator==(const Keys&) const = default;
};

// Copies the six cells out of the global tables. The copy keeps its values when a later build or
// InitCatalogue rewrites the tables, so a test can hold the catalogue's keys against those of a
// build.
Keys KeysOf(int t, int i, int c)
{
    return {DeficitArea1Weights[t][i][c], ResourceAreaWeights[t][i][c], DeficitArea2Weights[t][i][c],
            DeficitArea1Signs[t][i][c],   ResourceAreaSigns[t][i][c],   DeficitArea2Signs[t][i][c]};
}

// Lets a failed comparison of two Keys print weights and signs as numbers. It has to stay in the
// namespace of Keys, where the test library finds it by its argument.
std::ostream& operator<<(std::ostream& os, const Keys& k)
{
    return os << "DA1 " << k.d1w << "/" << k.d1s << " RA " << k.rw << "/" << k.rs << " DA2 " << k.d2w << "/" << k.d2s;
}

// Both builders over a small case: every setter writes the record and the
// working tables alike, so one case serves both.
class ItemHintsTest : public ::testing::Test {
public:
    // Besides the run before a test, several tests call this again for each builder and case, so
    // that no answer or value of the case before is left. It therefore has to set up everything
    // from scratch: a new record, the header globals with the same values as the record, and
    // emptied working tables. The defaults matter to the expectations: age 30, July 2024,
    // interview number "0" and no preliminary talks.
    void SetUp() override
    {
        InitCatalogue();
        record = std::make_unique<Befragung>();
        record->ClientNumber = CurrentClientNumber = "0042";
        record->ClientSex = CurrentClientSex = "m";
        record->InterviewNumberText = CurrentInterviewNumberText = "0";
        record->TherapyForm = CurrentTherapyForm = "e";
        record->Setting = CurrentSetting = "b";
        record->AgeYears = CurrentAgeYears = 30;
        record->InterviewYear = CurrentInterviewYear = 2024;
        record->InterviewMonth = CurrentInterviewMonth = 7;
        record->PreliminaryTalks = CurrentPreliminaryTalks = 0;
        // Slot 0 is where the termination and denial tests place the client's first interview.
        // Left filled, it would give later cases a duration, sessions or denial keys of their own.
        ClearCaseRecord(Interviews[0]);
        FillAll(WorkingAnswers, std::string());
        FillAll(WorkingExtraFields, std::string());
        FillAll(WorkingFactValues, std::string());
        FillAll(WorkingFactExtraFields, std::string());
        FillAll(WorkingItemValuesSB, M);
        FillAll(WorkingItemValuesFB, M);
        FillAll(WorkingItemClasses, MissingValue);
        FillAll(WorkingItemClassesFacts, MissingValue);
        for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
        AppointmentProtocolCount = 0;
        FillAll(AppointmentProtocols, std::string());
    }

    // The tables outlive the fixture, so the first interview, test answers and appointment entries
    // are emptied and the catalogue's keys restored for whatever test runs next in the same
    // program.
    void TearDown() override
    {
        ClearCaseRecord(Interviews[0]);
        for (int test = 1; test <= 20; ++test) ResetWorkingAnswers(test);
        AppointmentProtocolCount = 0;
        FillAll(AppointmentProtocols, std::string());
        InitCatalogue();
    }

    // Writes the text only; the numeric cells that SB and FB set stay as they are, so a test that
    // needs both has to set both. Supplements not passed keep what an earlier call wrote.
    void Answer(int t, int i, const char* text, std::vector<const char*> supplements = {})
    {
        record->Answers[t][i] = WorkingAnswers[t][i] = text;
        // Supplements are numbered from 1 in the tables while the vector starts at 0: {"0"} goes
        // to supplement 1, and cell 0 is not touched.
        for (std::size_t k = 0; k < supplements.size(); ++k)
            record->ExtraFields[t][i][k + 1] = WorkingExtraFields[t][i][k + 1] = supplements[k];
    }
    // The fact-checked counterpart of Answer, with the same shift of the supplements by one. The
    // self-reported answer stays unchanged, so the two can be made to disagree.
    void Fact(int t, int i, const char* text, std::vector<const char*> supplements = {})
    {
        record->FactValues[t][i] = WorkingFactValues[t][i] = text;
        for (std::size_t k = 0; k < supplements.size(); ++k)
            record->FactExtraFields[t][i][k + 1] = WorkingFactExtraFields[t][i][k + 1] = supplements[k];
    }
    // Sets a self-reported value directly, without an answer text to derive it from. FB does the
    // same for the fact-checked value; SetUp leaves both missing, so a test names just the side it
    // wants known.
    void SB(int t, int i, int c, double v) { record->ItemValuesSB[t][i][c] = WorkingItemValuesSB[t][i][c] = v; }
    void FB(int t, int i, int c, double v) { record->ItemValuesFB[t][i][c] = WorkingItemValuesFB[t][i][c] = v; }
    void Setting(const char* s) { record->Setting = CurrentSetting = s; }
    void InterviewNumber(const char* n) { record->InterviewNumberText = CurrentInterviewNumberText = n; }
    void TherapyForm(const char* f) { record->TherapyForm = CurrentTherapyForm = f; }
    void Age(Word years) { record->AgeYears = CurrentAgeYears = years; }

    // Runs one builder the way its callers do: the catalogue first.
    void Build(Builder b)
    {
        // Without this, the second builder would start from the keys the first one adapted, and a
        // setting changed back would keep the old limits. It also means that a key or text altered
        // by a test before Build is lost.
        InitCatalogue();
        if (b == Builder::Record) BuildItemHints(*record);
        else BuildWorkingItemHints();
    }
    const std::string& Hint(Builder b, int t, int i) const
    {
        return b == Builder::Record ? record->ItemHints[t][i] : WorkingItemHints[t][i];
    }
    const std::string& AnswerOf(Builder b, int t, int i) const
    {
        return b == Builder::Record ? record->Answers[t][i] : WorkingAnswers[t][i];
    }
    double ValueOf(Builder b, int t, int i) const
    {
        return b == Builder::Record ? record->ItemValuesSB[t][i][0] : WorkingItemValuesSB[t][i][0];
    }
    // Empties the hints of both sides, so that an expected empty hint cannot be hidden or faked by
    // the case before. Tests that want to see a builder remove an old hint leave this out on
    // purpose.
    void ClearHints()
    {
        FillAll(record->ItemHints, std::string());
        FillAll(WorkingItemHints, std::string());
    }
    // The catalogue's own keys of one component.
    static Keys CatalogueKeys(int t, int i, int c)
    {
        // Resets the tables for the whole program, not just for the component asked for. Call it
        // before Build; between a build and its checks it would wipe out the adapted keys under
        // test.
        InitCatalogue();
        return KeysOf(t, i, c);
    }

    zvtest::ScriptedUi ui;
    std::unique_ptr<Befragung> record;
};

// The two texts differ just after the exclamation mark, a dash with a small letter against a
// capital one, so they cannot share one constant.
constexpr const char* kF07Abuse = "Missbrauchsgefahr! - prüfen Sie, ob der Umgang professionell begleitet wird.";
constexpr const char* kF14Abuse = "Missbrauchsgefahr! Prüfen Sie, ob der Umgang professionell begleitet wird.";

// Three rounds over one conviction: children of 12 and 19 with contact, the same children without
// contact, then contact again with children of 17 and 19. The first gives hints and keys, the
// second keeps the keys but drops the request to check the contact, and the third separates the
// builders, since both ages now lie above 16.
TEST_F(ItemHintsTest, ContactWithChildrenOfAClientConvictedOfChildAbuse)
{
    const Keys catalogueF07 = CatalogueKeys(F, 7, 0);
    Answer(KA, 2, " 7");
    SB(E, 3, 2, 12);     // the youngest child
    SB(E, 9, 2, 19);
    SB(F, 7, 0, 3);      // weekly contact
    SB(F, 14, 0, 2);
    SB(N, 9, 0, 1);
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        ClearHints();
        Build(b);
        EXPECT_EQ(Hint(b, F, 7), kF07Abuse);
        const Keys f07 = KeysOf(F, 7, 0);
        EXPECT_EQ(f07.d2w, 0);
        EXPECT_EQ(f07.d2s, 1);
        // The second deficit area is re-keyed alike by both builders, but the record builder also
        // takes the contact out of the resources, while the working builder leaves the catalogue's
        // resource keys standing.
        if (b == Builder::Record) {
            EXPECT_EQ(f07.rw, 0);
            EXPECT_EQ(f07.rs, 0);
        } else {
            EXPECT_EQ(f07.rw, catalogueF07.rw);
            EXPECT_EQ(f07.rs, catalogueF07.rs);
        }
        EXPECT_EQ(Hint(b, F, 14), kF14Abuse);
        EXPECT_EQ(Hint(b, N, 9), std::string("Missbrauchsgefahr! ") + "Prüfen Sie, ob der Umgang professionell begleitet wird.");
        EXPECT_EQ(KeysOf(F, 14, 0).d2s, 1);
        // The keys of the first deficit area are read from the table itself, so they are not
        // checked here. What is pinned is a resource weight and sign of 0 and a second deficit
        // weight of 0 with sign 1.
        EXPECT_EQ(KeysOf(N, 9, 0), (Keys{KeysOf(N, 9, 0).d1w, 0, 0, KeysOf(N, 9, 0).d1s, 0, 1}));
    }

    // No contact on either side: the keys still change, the hints that ask
    // for contact stay out.
    for (int item : {7, 14}) {
        // Zero has to be entered on both sides: SetUp left the fact-checked cells missing, and a
        // missing contact value is not the same as no contact for the working builder, as the next
        // test shows.
        SB(F, item, 0, 0);
        FB(F, item, 0, 0);
    }
    SB(N, 9, 0, 0);
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        ClearHints();
        Build(b);
        EXPECT_EQ(Hint(b, F, 7), "");
        EXPECT_EQ(Hint(b, F, 14), "");
        // This hint is built from two parts. The warning, with its trailing space, comes from the
        // abuse sign alone, and the request to check the contact is added for a contact value such
        // as the 1 of the first round.
        EXPECT_EQ(Hint(b, N, 9), "Missbrauchsgefahr! ");
        EXPECT_EQ(KeysOf(F, 7, 0).d2s, 1);
    }

    // Every child older than 16: the record builder leaves F07 alone, the
    // working builder does not ask for the children's ages.
    SB(F, 7, 0, 3);
    SB(E, 3, 2, 17);
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        ClearHints();
        Build(b);
        if (b == Builder::Record) {
            EXPECT_EQ(Hint(b, F, 7), "");
            EXPECT_EQ(KeysOf(F, 7, 0), catalogueF07);
        } else {
            EXPECT_EQ(Hint(b, F, 7), kF07Abuse);
            EXPECT_EQ(KeysOf(F, 7, 0).d2s, 1);
        }
    }
}

// The contact cells are left as SetUp made them, missing on both sides. With a child of 8 and
// option 6 the sign is given, so the contact value alone decides: the record builder wants a known
// contact, the working builder just one that is not known to be absent.
TEST_F(ItemHintsTest, MissingContactValueCountsAsContactOnlyForTheWorkingBuilder)
{
    Answer(KA, 2, " 6");
    SB(E, 3, 2, 8);
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        ClearHints();
        Build(b);
        const bool working = b == Builder::Working;
        EXPECT_EQ(Hint(b, F, 7), working ? kF07Abuse : "");
        EXPECT_EQ(Hint(b, F, 14), working ? kF14Abuse : "");
    }
}

// The child-abuse sign, seen in the N09 hint that it alone decides.
TEST_F(ItemHintsTest, ChildAbuseSign)
{
    // Each row changes a fresh case through its function and names the expected sign. The MSI rows
    // show that the two sides are weighed together: a fact-checked 0 gives the sign while the
    // self-report is missing, but not beside a self-reported 1. The KA07 rows keep the components
    // apart: 16 in component 0 gives no sign, 9 in component 1 does.
    const struct {
        const char* what;
        std::function<void(ItemHintsTest&)> setup;
        bool sign;
    } cases[] = {
        {"nothing", [](ItemHintsTest&) {}, false},
        {"SB MSI02.0 missing, FB 0", [](ItemHintsTest& c) { c.FB(MSI, 2, 0, 0); }, true},
        {"both totals missing", [](ItemHintsTest& c) { c.Answer(KA, 2, " 1 4"); }, false},
        {"SB MSI02.0 1, FB 0", [](ItemHintsTest& c) { c.SB(MSI, 2, 0, 1); c.FB(MSI, 2, 0, 0); }, false},
        {"SB MSI02.0 2, FB missing", [](ItemHintsTest& c) { c.SB(MSI, 2, 0, 2); }, false},
        {"FB KV04.0 15", [](ItemHintsTest& c) { c.FB(KV, 4, 0, 15); }, true},
        {"SB KA07.0 16", [](ItemHintsTest& c) { c.SB(KA, 7, 0, 16); }, false},
        {"SB KA07.1 9", [](ItemHintsTest& c) { c.SB(KA, 7, 1, 9); }, true},
        {"fact value KA02 with option 6", [](ItemHintsTest& c) { c.Fact(KA, 2, " 6"); }, true},
        {"KA02 rape and homicide", [](ItemHintsTest& c) { c.Answer(KA, 2, " 8 9"); }, false},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(c.what) + ", " + Name(b));
            // A repeated SetUp drops what the previous row's function wrote; otherwise a row
            // expecting no sign would inherit the one before it.
            SetUp();
            c.setup(*this);
            Build(b);
            EXPECT_EQ(Hint(b, N, 9), c.sign ? "Missbrauchsgefahr! " : "");
        }
    }
}

// A count of "0" in the first supplement turns contact into a deficit and broken contact into
// something that is not one. An empty contact answer or a count of "3" changes neither hint nor
// keys.
TEST_F(ItemHintsTest, FriendsWithoutALawAbidingOne)
{
    const Keys catalogueF09 = CatalogueKeys(F, 9, 0);
    const struct {
        const char* friends;   // F02 supplement 1
        const char* contact;   // F09
        const char* hint;
        bool contactIsDeficit;
    } cases[] = {
        {"0", "2", "Achtung! Freunde sind kriminell!", true},
        {"0", "0", "Kontakt zu kriminellen Freunden abgebrochen!", false},
        {"0", "", "", false},
        {"3", "2", "", false},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(c.friends) + "/" + c.contact + ", " + Name(b));
            SetUp();
            Answer(F, 2, "2", {c.friends});
            Answer(F, 9, c.contact);
            Build(b);
            EXPECT_EQ(Hint(b, F, 9), c.hint);
            if (c.contactIsDeficit) {
                // The builders adapt keys and do not class, so the class is asked for here with
                // the value 2 handed over directly. ClassOf works with the keys the build has just
                // left, which makes the changed key visible as class -1.
                EXPECT_EQ(zv::scoring::AnamnesisEvaluation::ClassOf(F, 9, 0, 2), -1);
                EXPECT_EQ(Hint(b, N, 11), c.hint);
            }
            if (std::string(c.contact) == "0") {
                EXPECT_NE(zv::scoring::AnamnesisEvaluation::ClassOf(F, 9, 0, 0), -1);
                // With contact broken off, the first deficit area gets weight 0 and sign -1, and
                // the value 0 must still not be classed as a deficit under these keys.
                EXPECT_EQ(KeysOf(F, 9, 0).d1w, 0);
                EXPECT_EQ(KeysOf(F, 9, 0).d1s, -1);
                EXPECT_EQ(Hint(b, N, 11), c.hint);
            }
            if (std::string(c.hint).empty()) { EXPECT_EQ(KeysOf(F, 9, 0), catalogueF09); }
        }
    }

    // The therapist's corrections count for the record builder only; an
    // empty answer of the leisure item counts as contact for the working one.
    SetUp();
    // The fact-checked side gives both the count "0" and the contact "1", while the answers give
    // the count only. F10 and F17 have no answer, so each builder shows its hint on a different
    // item, and both agree on N12.
    Fact(F, 3, "2", {"0"});
    Fact(F, 10, "1");
    Answer(F, 3, "2", {"0"});
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        ClearHints();
        Build(b);
        const bool working = b == Builder::Working;
        EXPECT_EQ(Hint(b, F, 10), working ? "" : "Achtung! Bekannte sind kriminell!");
        EXPECT_EQ(Hint(b, F, 17), working ? "Achtung! Bekannte sind kriminell!" : "");
        EXPECT_EQ(Hint(b, N, 12), "Achtung! Bekannte sind kriminell!");   // F10 is not "0"
    }
}

// Goes through the whole evaluation instead of Build, to show that it starts each record from the
// catalogue. The first record leaves its adapted keys in the global tables; the second, with the
// same contact answer but no count of friends, must not be classed with them.
TEST_F(ItemHintsTest, RecordsAfterARekeyedOneAreClassedWithTheCatalogueKeys)
{
    const Keys catalogueF09 = CatalogueKeys(F, 9, 0);
    Answer(F, 2, "2", {"0"});
    Answer(F, 9, "2");
    EvaluateAnamnesisItems(*record);
    EXPECT_EQ(record->ItemHints[F][9], "Achtung! Freunde sind kriminell!");
    EXPECT_EQ(record->ItemClassesSB[F][9][0], -1);
    EXPECT_NE(KeysOf(F, 9, 0), catalogueF09);

    auto other = std::make_unique<Befragung>();
    other->InterviewNumberText = "0";
    other->Answers[F][9] = "2";
    EvaluateAnamnesisItems(*other);
    EXPECT_EQ(KeysOf(F, 9, 0), catalogueF09);
    EXPECT_EQ(other->ItemHints[F][9], "");
    // The expected class is worked out after the keys were found equal to the catalogue's, so it
    // is the class the catalogue gives for the second record's value.
    EXPECT_EQ(other->ItemClassesSB[F][9][0],
              zv::scoring::AnamnesisEvaluation::ClassOf(F, 9, 0, other->ItemValuesSB[F][9][0]));
}

// Build is run twice without clearing the hints, so a builder that appended to the old text would
// show it doubled. The last row, with both incomes missing, also expects the hint of the row
// before to be gone. The rows bracket the limits: 600 undeclared counts and 499 does not, 6000 in
// total counts and 4999 does not.
TEST_F(ItemHintsTest, IncomeHintsAreTheSameAfterBuildingTwice)
{
    const struct {
        double undeclared, total;
        const char* hint;
    } cases[] = {
        {600, 6000,
         "Hohes Einkommen durch Schwarzarbeit! Hohes Einkommen insgesamt! Prüfen Sie, ob die Einkommensquellen legal "
         "sind!"},
        {499, 6000, "Hohes Einkommen insgesamt! Prüfen Sie, ob die Einkommensquellen legal sind!"},
        {600, 4999, "Hohes Einkommen durch Schwarzarbeit! "},
        {M, M, ""},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::to_string(c.undeclared) + ", " + Name(b));
            SB(G, 2, 2, c.undeclared);
            FB(G, 2, 0, c.total);
            Build(b);
            Build(b);
            EXPECT_EQ(Hint(b, G, 2), c.hint);
        }
    }
}

TEST_F(ItemHintsTest, StationarySettingChangesTheEmploymentTextsAndTheMoneyThresholds)
{
    InitCatalogue();
    // Copied as strings, not held by reference, because the builds below overwrite these table
    // cells.
    const std::string b09 = ItemHintTexts[B][9], n05 = ItemHintTexts[N][5];
    const double g01 = DeficitArea1Weights[G][1][0], g02 = DeficitArea1Weights[G][2][0];
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        Setting("h");
        Build(b);
        EXPECT_EQ(ItemHintTexts[B][9], "[Arbeit in Gefängnis oder Klinik zählt als „befristet“]");
        EXPECT_EQ(ItemHintTexts[N][5], "[Arbeit in Gefängnis oder Klinik zählt als „befristet“]");
        EXPECT_EQ(DeficitArea1Weights[G][1][0], 100);
        EXPECT_EQ(DeficitArea1Weights[G][2][0], 150);
        // Changing the setting back has to bring back texts and weights too. The builder has
        // nothing to undo: the catalogue run inside Build restores them, and setting "b" leaves
        // them alone.
        Setting("b");
        Build(b);
        EXPECT_EQ(ItemHintTexts[B][9], b09);
        EXPECT_EQ(ItemHintTexts[N][5], n05);
        EXPECT_EQ(DeficitArea1Weights[G][1][0], g01);
        EXPECT_EQ(DeficitArea1Weights[G][2][0], g02);
    }
}

// The stated number is compared with the listed one in both directions, and the hint quotes the
// listed 3. Equal numbers or a missing stated number give no hint. The hint on KV19 needs an entry
// other than empty or "0" on one side only: answer "1" without a fact is enough, and so is fact
// "2" against answer "0".
TEST_F(ItemHintsTest, PriorConvictionHints)
{
    const struct {
        double stated, listed;   // SB KV08.1, KV08.3
        const char* kv19Answer;
        const char* kv19Fact;
        const char* kv08;
        bool kv19;
    } cases[] = {
        {M, 3, "", "", "", false},
        {1, 3, "0", "0", "Achtung! Klient hat hier weniger Vorstrafen angegeben als in der folgenden Auflistung (3)!",
         false},
        {5, 3, "1", "", "Achtung! Klient hat hier mehr Vorstrafen angegeben als in der folgenden Auflistung (3)!", true},
        {3, 3, "0", "2", "", true},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::to_string(c.stated) + ", " + Name(b));
            ClearHints();
            SB(KV, 8, 1, c.stated);
            SB(KV, 8, 3, c.listed);
            Answer(KV, 19, c.kv19Answer);
            Fact(KV, 19, c.kv19Fact);
            Build(b);
            EXPECT_EQ(Hint(b, KV, 8), c.kv08);
            EXPECT_EQ(Hint(b, KV, 19), c.kv19 ? "Achtung! Mehr als zehn Vorstrafen!" : "");
        }
    }
    // Age at a conviction below the catalogue's limit of 25.
    SB(KV, 12, 1, 19);
    // Exactly 25 is not below the limit, so this one gets no hint, while the 19 above does. The
    // two ages are put on different sides, one self-reported and one fact-checked.
    FB(KV, 13, 1, 25);
    Build(Builder::Record);
    EXPECT_EQ(record->ItemHints[KV][12], "Früher Beginn der Delinquenz!");
    EXPECT_EQ(record->ItemHints[KV][13], "");
}

// The interview number decides: "0" is the first interview and sets the resource weight to 1,
// while "3" has to leave the six catalogue keys untouched and the hint empty.
TEST_F(ItemHintsTest, ProblemAwarenessCountsAsAResourceInTheFirstInterviewOnly)
{
    const Keys catalogue = CatalogueKeys(VS, 13, 0);
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        ClearHints();
        InterviewNumber("0");
        Build(b);
        EXPECT_EQ(Hint(b, VS, 13), "Problembewußtsein wird zu Therapiebeginn als Ressource gewertet!");
        EXPECT_EQ(ResourceAreaWeights[VS][13][0], 1);
        ClearHints();
        InterviewNumber("3");
        Build(b);
        EXPECT_EQ(Hint(b, VS, 13), "");
        EXPECT_EQ(KeysOf(VS, 13, 0), catalogue);
    }
}

TEST_F(ItemHintsTest, LargeAndRecentConsumption)
{
    InitCatalogue();
    // The limit is taken from the catalogue instead of written out, so the rows follow a changed
    // catalogue: 40 above it is a large amount, the limit itself is not.
    const double large = DeficitArea2Weights[S][1][0];
    constexpr const char* kLarge = "Konsum großer Mengen! Prüfen Sie, ob eine Abhängigkeit vorliegt! ";
    const struct {
        // The client is 30, so an end at 30 is current use and one at 25 lies five years back. In
        // the first interview the latter gives no crisis hint, in interview "2" it does. Three
        // years of use instead of one also rule the crisis hint out, and the hint on the amount
        // does not depend on any of this.
        double amount, years, until;
        const char* interview;
        std::string hint;
    } cases[] = {
        {large + 40, 1, 30, "0", std::string(kLarge) + "Prüfen Sie, ob eine akute Krise vorliegt!"},
        {large + 40, 1, 25, "0", kLarge},                                       // ended years ago
        {large + 40, 1, 25, "2", std::string(kLarge) + "Prüfen Sie, ob eine akute Krise vorliegt!"},
        {large + 40, 3, 30, "0", kLarge},                                       // for years
        {large, 1, 30, "0", "Prüfen Sie, ob eine akute Krise vorliegt!"},      // not above the large amount
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::to_string(c.until) + " " + c.interview + ", " + Name(b));
            // An old text is planted on both sides to show that the builder replaces the hint and
            // does not add to it.
            record->ItemHints[S][1] = WorkingItemHints[S][1] = "alt";
            SB(S, 1, 0, c.amount);
            SB(S, 1, 1, c.years);
            SB(S, 1, 3, c.until);
            InterviewNumber(c.interview);
            Build(b);
            EXPECT_EQ(Hint(b, S, 1), c.hint);
        }
    }
}

// The stored count of conditions is read as the interview's wording reads
// the typed one: only 1 to 8 count, anything else (nothing included) opens
// all eight, whatever count an earlier answer left.
TEST_F(ItemHintsTest, SupplementCountOfImposedConditions)
{
    const struct {
        const char* answer;
        std::int32_t count;
    } cases[] = {
        {"3", 3}, {"8", 8}, {"0", 8}, {"1", 1}, {"9", 8}, {"12", 8}, {"-3", 8}, {"drei", 8}, {"", 8},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(c.answer) + ", " + Name(b));
            // The count an earlier answer left, with no new catalogue between.
            Answer(KE, 5, "2");
            Build(b);
            // Stops the test if the 2 did not arrive, because the check below would then prove
            // little: for the answer "0" the count has to move from 2 to 8, not merely be 8.
            ASSERT_EQ(ExtraFieldCounts[KE][5], 2);
            Answer(KE, 5, c.answer);
            if (b == Builder::Record) BuildItemHints(*record);
            else BuildWorkingItemHints();
            EXPECT_EQ(ExtraFieldCounts[KE][5], c.count);
        }
    }
}

TEST_F(ItemHintsTest, SexualOffenceClasses)
{
    // The class sits in component 5 for KA02 and in component 4 for the listed convictions. The
    // rows take both ends of the list, 9 and 19, and one from its middle, on either side, with
    // classes that count (7, 4, 5, 2), classes that do not (6, 3, 1) and a missing one.
    const struct {
        int item, component;
        bool facts;
        double cls;
        bool sexual;
    } cases[] = {
        {2, 5, false, 7, true},  {2, 5, true, 4, true},   {2, 5, false, 6, false}, {2, 5, false, M, false},
        {9, 4, false, 5, true},  {19, 4, true, 2, true},  {14, 4, true, 3, false}, {19, 4, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + " " + std::to_string(c.cls));
        SetUp();
        const int t = c.item == 2 ? KA : KV;
        if (c.facts) FB(t, c.item, c.component, c.cls);
        else SB(t, c.item, c.component, c.cls);
        EXPECT_EQ(HasSexualOffenceClass(*record), c.sexual);
        EXPECT_EQ(WorkingHasSexualOffenceClass(), c.sexual);
        for (Builder b : kBoth) {
            record->ItemHints[I][10] = WorkingItemHints[I][10] = "alt";
            Build(b);
            EXPECT_EQ(Hint(b, I, 10),
                      c.sexual ? "Achtung! Erhöhtes Risiko bei homosexuellen oder bisexuellen Sexualstraftätern!" : "");
            // The sign is checked in both directions: without a sexual offence it has to be back
            // at missing, even though the row before may have set it to 1.
            EXPECT_EQ(DeficitArea1Signs[I][10][0], c.sexual ? 1 : MissingValue);
        }
    }
}

TEST_F(ItemHintsTest, TreatmentNeedOnHelpSought)
{
    // Substance use and problems can call for treatment separately or together, and the hint tells
    // which it was. A rating of 4 is enough and 3 is not; a count of 3 is enough and 2 is not. The
    // last row stays below both limits and must keep the catalogue's keys.
    const struct {
        double rating;     // SB S08.2
        double problems;   // the synopsis value of the record
        const char* hint;
    } cases[] = {
        {4, M, "Suchtmittelkonsum in großen Mengen --> Behandlungsbedarf!"},
        {3, 3, "Massive psychische Probleme --> Behandlungsbedarf! "},
        {12, 5, "Suchtmittelkonsum und psychische Probleme --> Behandlungsbedarf! "},
        {3, 2, ""},
    };
    const Keys catalogueY01 = CatalogueKeys(Y, 1, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        ClearHints();
        SB(S, 8, 2, c.rating);
        record->SynopsisValues[10][4] = c.problems;
        Build(Builder::Record);
        EXPECT_EQ(record->ItemHints[Y][6], c.hint);
        if (*c.hint) {
            EXPECT_EQ(KeysOf(Y, 1, 0), (Keys{7, 11, 55, -1, 1, 1}));
            EXPECT_EQ(KeysOf(Y, 4, 0), (Keys{31, 89, 365, -1, 1, 1}));
            EXPECT_EQ(KeysOf(Y, 5, 1), (Keys{28, 100, 420, -1, 1, 1}));
            // Y06 has no second deficit area under these keys: weight and sign are both missing
            // there, unlike in the other keys checked above.
            EXPECT_EQ(KeysOf(Y, 6, 0), (Keys{1, 1, M, -1, 1, MissingValue}));
        } else {
            EXPECT_EQ(KeysOf(Y, 1, 0), catalogueY01);
        }
    }

    // The working builder writes no hint; it counts the problems of the
    // working tables, more than one re-keys.
    SB(S, 8, 2, M);
    // The rating was set to missing just before, so only the problems can re-key now. This first
    // answer makes one problem, which is not enough for the working builder; the second one below
    // makes two, which is. A record's stored count of 2 does not re-key, so the builders differ in
    // their limit.
    WorkingTestAnswers[7][1][2][1] = 3;
    Build(Builder::Working);
    EXPECT_EQ(KeysOf(Y, 1, 0), catalogueY01);
    WorkingTestAnswers[7][1][3][1] = 2;
    Build(Builder::Working);
    EXPECT_EQ(WorkingItemHints[Y][6], "");
    EXPECT_EQ(KeysOf(Y, 1, 0), (Keys{7, 11, 55, -1, 1, 1}));
    EXPECT_EQ(MentalProblemFlags[1], 1);
    EXPECT_EQ(MentalProblemFlags[2], 1);
}

TEST_F(ItemHintsTest, OffenceQuestionFollowsTheStateOfTheProceedings)
{
    InitCatalogue();
    // Kept as a copy, since the builds write their wording into the same cell; the last check
    // needs the original text to show that InitCatalogue restores it.
    const std::string catalogue = QuestionTexts[KA][2];
    Answer(KA, 1, "0");
    Build(Builder::Record);
    EXPECT_EQ(QuestionTexts[KA][2], "KA02 Welches Delikt wird Ihnen vorgeworfen?");
    Answer(KA, 1, "2");
    Build(Builder::Working);
    EXPECT_EQ(QuestionTexts[KA][2], "KA02 Wofür wurden Sie verurteilt?");
    InitCatalogue();
    EXPECT_EQ(QuestionTexts[KA][2], catalogue);
}

// A termination interview gets the number of sessions from the appointment
// protocols of its own client only.
TEST_F(ItemHintsTest, SessionsOfATerminationInterview)
{
    // The number appears only when slot 0 is loaded and belongs to the same client. An answer
    // already given, here "12", is kept, even though the entries would give another number.
    const struct {
        const char* what;
        bool loaded;
        const char* slot0Client;
        const char* answer;
        const char* expected;
    } cases[] = {
        {"own protocols", true, "0042", "", "28"},
        {"another client in slot 0", true, "0043", "", ""},
        {"slot 0 not loaded", false, "0042", "", ""},
        {"answered already", true, "0042", "12", "12"},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(c.what) + ", " + Name(b));
            SetUp();
            TherapyForm("z");
            record->PreliminaryTalks = CurrentPreliminaryTalks = 2;
            Interviews[0].Loaded = c.loaded;
            Interviews[0].ClientNumber = c.slot0Client;
            Interviews[0].ClientSex = "m";
            AppointmentProtocolCount = 30;
            // Of the 30 entries three hold "0" and one "-1", four missed sessions in all, and 26
            // hold "1". With the 2 preliminary talks the result is 2 + 30 - 4 = 28.
            for (int n = 1; n <= 30; ++n) AppointmentProtocols[6][n] = n <= 3 ? "0" : n == 4 ? "-1" : "1";
            // A count made for another client before.
            SessionsMissed = 20;
            // The old counts have to be replaced by a fresh count of the entries. Used as they
            // stand, they would give 2 + 30 - 20 = 12 sessions instead of 28.
            SessionsUnexcused = 0;
            Answer(T, 1, c.answer);
            Build(b);
            EXPECT_EQ(AnswerOf(b, T, 1), c.expected);
            if (std::string(c.expected) == "28") { EXPECT_EQ(ValueOf(b, T, 1), 28); }
        }
    }
}

// The duration runs from the client's own first interview; slot 0 holding
// another client's interview gives none.
TEST_F(ItemHintsTest, DurationOfTherapyOfATerminationInterview)
{
    // January 2022 to July 2024 is 30 months, so 30 / 12 = 2.5 years, written into the answer with
    // a decimal comma. Twelve months give "1" without decimals. If the first year or either month
    // is missing, or slot 0 belongs to someone else, the answer stays empty.
    const struct {
        const char* slot0Client;
        Word firstYear, firstMonth, year, month;
        const char* answer;
        double years;
    } cases[] = {
        {"0042", 2022, 1, 2024, 7, "2,5", 2.5},
        {"0042", 2022, 1, 2024, MissingValue, "", M},
        {"0042", 2022, MissingValue, 2024, 7, "", M},
        {"0042", MissingValue, 1, 2024, 7, "", M},
        {"0042", 2023, 7, 2024, 7, "1", 1},
        {"0043", 2022, 1, 2024, 7, "", M},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(c.slot0Client) + " " + std::to_string(c.firstYear) + " " + Name(b));
            SetUp();
            TherapyForm("z");
            record->InterviewNumberText = CurrentInterviewNumberText = "3";
            Interviews[0].Loaded = true;
            Interviews[0].ClientNumber = c.slot0Client;
            Interviews[0].ClientSex = "m";
            Interviews[0].InterviewYear = c.firstYear;
            Interviews[0].InterviewMonth = c.firstMonth;
            record->InterviewYear = CurrentInterviewYear = c.year;
            record->InterviewMonth = CurrentInterviewMonth = c.month;
            Build(b);
            EXPECT_EQ(AnswerOf(b, T, 2), c.answer);
            // The numeric value is checked for the record builder only; for the working tables the
            // answer text is the result that is pinned.
            if (b == Builder::Record) { EXPECT_EQ(record->ItemValuesSB[T][2][0], c.years); }
        }
    }
}

// The denial scales of the sexual inventory are keyed by the offence of the
// client's own first interview: slot 0 holding another client's interview
// keys nothing.
TEST_F(ItemHintsTest, DenialScalesFollowTheOffenceOfTheClientsOwnFirstInterview)
{
    for (const char* slot0Client : {"0042", "0043"}) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(slot0Client) + " " + Name(b));
            SetUp();
            InterviewNumber("2");
            Interviews[0].Loaded = true;
            Interviews[0].ClientNumber = slot0Client;
            Interviews[0].ClientSex = "m";
            // The offence is entered in slot 0 alone. The current interview, number "2", has none,
            // so changed keys can only come from the first interview.
            Interviews[0].Answers[KA][2] = "1";
            Interviews[0].ItemValuesFB[KA][2][0] = 1;
            // Has to be read before Build, because reading it resets the tables. The copy then
            // serves both outcomes: different from the keys for the client's own interview, equal
            // to them for another client's.
            const Keys catalogue = CatalogueKeys(MSI, 1, 3);
            Build(b);
            const Keys keyed = KeysOf(MSI, 1, 3);
            if (std::string(slot0Client) == "0042") {
                EXPECT_NE(keyed, catalogue);
                EXPECT_EQ(keyed.d1w, 13);
                EXPECT_EQ(keyed.d1s, 1);
            } else {
                EXPECT_EQ(keyed, catalogue);
            }
        }
    }
}

TEST_F(ItemHintsTest, FollowUpBoundsFromThePeriodOrTheAge)
{
    // The period goes before the age: "5" gives the bound 5 although the client is 30, and "2,5"
    // is read with its decimal comma. Only without a period does the age count, 30 giving 16. With
    // neither, an age of 0 being treated like a missing one, the bound is 56789.
    const struct {
        const char* period;   // N01
        Word age;
        Single bound;
    } cases[] = {
        {"", 30, 16}, {"5", 30, 5}, {"2,5", 0, 2.5f}, {"", 0, 56789}, {"", MissingValue, 56789},
    };
    for (const auto& c : cases) {
        for (Builder b : kBoth) {
            SCOPED_TRACE(std::string(c.period) + " " + std::to_string(c.age) + ", " + Name(b));
            Answer(N, 1, c.period);
            Age(c.age);
            Build(b);
            EXPECT_EQ(ExtraMax[N][5][1], c.bound);
            // The same bound has to reach supplement 2 of the items 15 to 18; the item is printed
            // on failure, since the loop would otherwise hide which one differed.
            for (int item = 15; item <= 18; ++item) EXPECT_EQ(ExtraMax[N][item][2], c.bound) << item;
        }
    }
    // A separate bound: the answer to N03 limits its own first supplement, whatever the period or
    // the age gave for the other items.
    Answer(N, 3, "4");
    Build(Builder::Record);
    EXPECT_EQ(ExtraMax[N][3][1], 4);
}

TEST_F(ItemHintsTest, LeisureHoursAgainstTheFixedLimitOnlyForTheWorkingBuilder)
{
    // Read before the builds, since the first pass expects the record builder to leave this weight
    // as the catalogue has it.
    const double catalogueHours = CatalogueKeys(Z, 11, 2).d2w;
    SB(Z, 3, 0, 150);
    FB(Z, 4, 0, 149);
    for (Builder b : kBoth) {
        SCOPED_TRACE(Name(b));
        Build(b);
        const bool working = b == Builder::Working;
        // 150 hours reach the working builder's limit and 149 do not, which the two items show
        // side by side. The same limit is of no concern to the record builder, which gives no hint
        // for either.
        EXPECT_EQ(Hint(b, Z, 3), working ? "Sehr zeitintensives Hobby! Prüfen Sie, ob Verhaltenssucht vorliegt!" : "");
        EXPECT_EQ(Hint(b, Z, 4), "");
        EXPECT_EQ(DeficitArea2Weights[Z][11][2], working ? 159 : catalogueHours);
        Answer(B, 9, "0");
        Build(b);
        // With "0" for B09 both builders arrive at 365, whatever they had before: the catalogue's
        // weight for the record, 159 for the working tables.
        EXPECT_EQ(DeficitArea2Weights[Z][11][2], 365);
        // Takes the answer back, so that the working builder's pass starts without it and can show
        // its 159 first.
        Answer(B, 9, "");
    }
}

} // namespace item_hints_test
