// The item hints: one ordered set of cross-item rules over the answers and
// values of an interview.  The record builder and the working-table builder
// run the same rows over a view of their tables; where the working builder
// behaves differently, a switch of HintSwitches says so.
//
// Every catalogue cell a rule writes is declared changed cell by cell, so
// the next InitCatalogue restores exactly these cells and the next interview
// is classed with the catalogue's own keys.
#include "scoring/item_hints.h"

#include <charconv>
#include <cmath>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/evaluation_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"
#include "scoring/anamnesis_helpers.h"
#include "scoring/appointment_attendance.h"
#include "scoring/first_interview.h"
#include "scoring/mental_problem_flags.h"
#include "scoring/numeric_routines.h"

namespace {

// Topic numbers of the items the rules name.
enum Topic : int {
    H = 1, F = 2, B = 3, Z = 4, S = 5, G = 6, Y = 7, KA = 8, KV = 9, KE = 12, I = 15, E = 16, VS = 20,
    MSI = 22, T = 24, N = 25,
};

constexpr double M = MissingValueD;

bool Present(double v) { return !IsMissing(v); }
bool PresentAbove(double v, double limit) { return Present(v) && v > limit; }

// Neither "0" nor empty.
bool ContactAnswer(const std::string& answer) { return !answer.empty() && answer != "0"; }

// The shortest decimal text of a number (a whole number without decimals).
std::string ShortestText(double v)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// The points in which the working-table builder differs from the record
// builder.
struct HintSwitches {
    bool youngestChildDecidesF07 = true;   // F07 needs a child of at most 16 and keys its resource area
    bool abuseHintNeedsPresentValue = true;// F07, F14: the contact value must be present and above 0
    bool friendsFactSide = true;           // F09, F10 are also tested on the fact values
    bool emptyContactAnswerCounts = false; // F16, F17: an empty answer counts as contact
    bool leisureFixedLimit = false;        // Z01..Z10 against 149 instead of their own threshold
    bool leisureHoursKeyAlways = false;    // Z11.2 gets 159 when B09 is not "0"
    bool treatmentHintOnY06 = true;        // Y06 gets a hint; problems from the synopsis value
};

constexpr HintSwitches kRecordSwitches{};
constexpr HintSwitches kWorkingSwitches{.youngestChildDecidesF07 = false,
                                        .abuseHintNeedsPresentValue = false,
                                        .friendsFactSide = false,
                                        .emptyContactAnswerCounts = true,
                                        .leisureFixedLimit = true,
                                        .leisureHoursKeyAlways = true,
                                        .treatmentHintOnY06 = false};

// The tables and header values one builder reads and writes.
struct HintView {
    const HintSwitches& sw;
    Befragung* record;   // nullptr for the working tables
    TItemTexts& answers;
    const TItemExtraTexts& extras;
    const TItemTexts& factValues;
    const TItemExtraTexts& factExtras;
    TItemValueTable& valuesSB;
    const TItemValueTable* recordValuesFB;
    const TItemValueTableFrom1* workingValuesFB;
    TItemHintTable& hints;
    const std::string& clientNumber;
    const std::string& clientSex;
    const std::string& setting;
    const std::string& interviewNumberText;
    const std::string& therapyForm;
    Word ageYears;
    std::int32_t preliminaryTalks;
    Word interviewYear, interviewMonth;
};

enum class Area { DA1, RA, DA2 };

// A catalogue cell written by a rule; unchanged cells need no restore.
template <class Cell, class Value>
void SetCatalogueCell(Cell& cell, const Value& value)
{
    if (cell == value) return;
    cell = value;
    MarkCatalogueChanged(cell);
}

class HintRules {
public:
    explicit HintRules(const HintView& v) : v_(v), sw_(v.sw) {}

    void Run();
    // T01 and T02 of a termination interview that are empty, from the case
    // data; with `values` their self-report values too.
    void FillTerminationAnswers(bool values);

    // Whether substance use and psychological problems call for treatment
    // in the help sought.
    struct TreatmentNeed {
        bool substances = false, problems = false;
        bool Any() const { return substances || problems; }
    };
    TreatmentNeed HelpSoughtNeed() const;
    void HelpSought();

private:
    double SB(int t, int i, int c) const { return v_.valuesSB[t][i][c]; }
    double FB(int t, int i, int c) const
    {
        return v_.recordValuesFB ? (*v_.recordValuesFB)[t][i][c] : (*v_.workingValuesFB)[t][i][c];
    }
    bool EitherAbove(int t, int i, int c, double limit) const
    {
        return PresentAbove(SB(t, i, c), limit) || PresentAbove(FB(t, i, c), limit);
    }
    bool EitherBelow(int t, int i, int c, double limit) const { return SB(t, i, c) < limit || FB(t, i, c) < limit; }
    const std::string& Answer(int t, int i) const { return v_.answers[t][i]; }
    const std::string& Extra(int t, int i, int k) const { return v_.extras[t][i][k]; }
    // The client's first interview as every rule reads it.
    const Befragung& FirstInterview() const
    {
        return v_.record ? zv::scoring::FirstInterviewFor(*v_.record)
                         : zv::scoring::FirstInterviewOfClient(v_.clientNumber, v_.clientSex);
    }
    bool HoldsEither(int t, int i, char option) const
    {
        return AnswerHasOption(v_.answers[t][i], option) || AnswerHasOption(v_.factValues[t][i], option);
    }

    static void Key(int t, int i, int c, Area area, double threshold, std::int32_t direction)
    {
        Threshold(t, i, c, area, threshold);
        auto& signs = area == Area::DA1 ? DeficitArea1Signs : area == Area::RA ? ResourceAreaSigns : DeficitArea2Signs;
        SetCatalogueCell(signs[t][i][c], direction);
    }
    static void Threshold(int t, int i, int c, Area area, double threshold)
    {
        auto& weights =
            area == Area::DA1 ? DeficitArea1Weights : area == Area::RA ? ResourceAreaWeights : DeficitArea2Weights;
        SetCatalogueCell(weights[t][i][c], threshold);
    }

    void Hint(int t, int i, const char* text) { v_.hints[t][i] = text; }
    void AppendHint(int t, int i, const char* text) { v_.hints[t][i] += text; }
    void EmptyHint(int t, int i) { v_.hints[t][i].clear(); }

    bool ChildAbuseSign() const;
    Single YoungestChildAge() const;
    bool CriminalCircle(int circleItem, int contactItem, bool facts, bool broken) const;
    std::int32_t SubstanceRating() const
    {
        return v_.record ? SubstanceProblemRating(*v_.record) : WorkingSubstanceProblemRating();
    }
    bool SexualOffence() const
    {
        return v_.record ? HasSexualOffenceClass(*v_.record) : WorkingHasSexualOffenceClass();
    }
    // Upper bound of the follow-up supplements: the length of the follow-up
    // period, else the years since the 14th birthday.
    Single FollowUpBound() const;

    void ChildrenAndFriends(bool abuse);
    void WorkAndLeisure();
    void Substances();
    void Money();
    void Offences();
    void Relationships();
    void FirstInterviewKeys();
    void Termination();
    void FollowUp(bool abuse);

    const HintView& v_;
    const HintSwitches& sw_;
};

bool HintRules::ChildAbuseSign() const
{
    if (EitherBelow(KV, 4, 0, 16) || EitherBelow(KA, 7, 0, 16) || EitherBelow(KA, 7, 1, 16)) return true;
    if (SB(MSI, 2, 0) > 1 && Present(FB(MSI, 2, 0))) return true;
    return HoldsEither(KA, 2, '6') || HoldsEither(KA, 2, '7');
}

Single HintRules::YoungestChildAge() const
{
    Single youngest = static_cast<Single>(MissingValue);
    for (int item : {3, 9, 15, 21, 27}) {
        const auto age = static_cast<Single>(SB(E, item, 2));
        if (age < youngest) youngest = age;
    }
    return youngest;
}

// Supplement 1 of the circle item (friends F02, acquaintances F03), the
// number without offences, is "0", and the contact item is answered with
// contact (or, for broken, with "0").
bool HintRules::CriminalCircle(int circleItem, int contactItem, bool facts, bool broken) const
{
    const std::string& none = facts ? v_.factExtras[F][circleItem][1] : Extra(F, circleItem, 1);
    const std::string& contact = facts ? v_.factValues[F][contactItem] : Answer(F, contactItem);
    if (none != "0") return false;
    return broken ? contact == "0" : ContactAnswer(contact);
}

Single HintRules::FollowUpBound() const
{
    const std::string& period = Answer(N, 1);
    if (!period.empty()) return static_cast<Single>(ParseFloatOrMissing(period));
    // An unknown age (0 where the dates did not fit) gives no bound.
    if (v_.ageYears == 0 || IsMissing(v_.ageYears)) return static_cast<Single>(MissingValue);
    return static_cast<Single>(static_cast<int>(v_.ageYears) - 14);
}

void HintRules::Run()
{
    const bool abuse = ChildAbuseSign();

    if (PresentAbove(SB(H, 9, 2), 5) && SB(H, 9, 2) < 15) Threshold(H, 9, 0, Area::RA, 1);

    ChildrenAndFriends(abuse);
    WorkAndLeisure();
    Substances();
    Money();
    HelpSought();
    Offences();
    Relationships();
    FirstInterviewKeys();
    Termination();
    FollowUp(abuse);
}

void HintRules::ChildrenAndFriends(bool abuse)
{
    if (abuse && (!sw_.youngestChildDecidesF07 || YoungestChildAge() <= 16)) {
        if (sw_.youngestChildDecidesF07) Key(F, 7, 0, Area::RA, 0, 0);
        Key(F, 7, 0, Area::DA2, 0, 1);
        const bool contact =
            sw_.abuseHintNeedsPresentValue ? EitherAbove(F, 7, 0, 0) : SB(F, 7, 0) > 0 || FB(F, 7, 0) > 0;
        if (contact) Hint(F, 7, "Missbrauchsgefahr! - prüfen Sie, ob der Umgang professionell begleitet wird.");
    }

    // Friends (F02, F09) and acquaintances (F03, F10) without a law-abiding one.
    struct Circle {
        int circle, contact;
        const char* criminal;
        const char* broken;
    };
    static constexpr Circle kCircles[] = {
        {2, 9, "Achtung! Freunde sind kriminell!", "Kontakt zu kriminellen Freunden abgebrochen!"},
        {3, 10, "Achtung! Bekannte sind kriminell!", "Kontakt zu kriminellen Bekannten abgebrochen!"},
    };
    for (const Circle& c : kCircles) {
        for (bool broken : {false, true}) {
            const bool holds = CriminalCircle(c.circle, c.contact, false, broken) ||
                               (sw_.friendsFactSide && CriminalCircle(c.circle, c.contact, true, broken));
            if (!holds) continue;
            if (broken) Key(F, c.contact, 0, Area::DA1, 0, -1);
            else Key(F, c.contact, 0, Area::DA2, 0, 1);
            Hint(F, c.contact, broken ? c.broken : c.criminal);
        }
    }

    if (abuse) {
        Key(F, 14, 0, Area::DA2, 0, 1);
        const bool contact =
            sw_.abuseHintNeedsPresentValue ? EitherAbove(F, 14, 0, 0) : SB(F, 14, 0) > 0 || FB(F, 14, 0) > 0;
        if (contact) Hint(F, 14, "Missbrauchsgefahr! Prüfen Sie, ob der Umgang professionell begleitet wird.");
    }
    const std::string& firstChildAge = Extra(E, 3, 2);
    if (!firstChildAge.empty() && ParseFloatOrMissing(firstChildAge) > 24) Key(F, 14, 0, Area::DA2, 0, 0);

    // Leisure with friends (F16) and with acquaintances (F17).
    for (const Circle& c : kCircles) {
        const int leisure = c.contact + 7;
        const std::string& answer = Answer(F, leisure);
        const bool contact = sw_.emptyContactAnswerCounts ? answer != "0" : ContactAnswer(answer);
        if (Extra(F, c.circle, 1) == "0" && contact) {
            Key(F, leisure, 0, Area::DA2, 0, 1);
            Hint(F, leisure, c.criminal);
        }
    }
}

constexpr const char* kInstitutionWork = "[Arbeit in Gefängnis oder Klinik zählt als „befristet“]";

void HintRules::WorkAndLeisure()
{
    if (v_.setting == "h") SetCatalogueCell(ItemHintTexts[B][9], kInstitutionWork);

    for (int k = 1; k <= 10; ++k) {
        const double limit = sw_.leisureFixedLimit ? 149.0 : DeficitArea2Weights[Z][k][0];
        // A leisure item without a threshold of its own gives no hint.
        if (IsMissing(limit) || !EitherAbove(Z, k, 0, limit)) continue;
        Hint(Z, k,
             sw_.leisureFixedLimit ? "Sehr zeitintensives Hobby! Prüfen Sie, ob Verhaltenssucht vorliegt!"
                                   : "Sehr zeitintensives Hobby! Prüfen Sie, ob Sucht vorliegt!");
    }
    if (Answer(B, 9) == "0") Threshold(Z, 11, 2, Area::DA2, 365);
    else if (sw_.leisureHoursKeyAlways) Threshold(Z, 11, 2, Area::DA2, 159);
}

void HintRules::Substances()
{
    for (int k = 1; k <= 7; ++k) {
        const double large = DeficitArea2Weights[S][k][0];
        if (EitherBelow(S, k, 0, large)) Threshold(S, k, 1, Area::DA2, M);
        EmptyHint(S, k);
        if (EitherAbove(S, k, 0, large))
            Hint(S, k, "Konsum großer Mengen! Prüfen Sie, ob eine Abhängigkeit vorliegt! ");
        const double regular = ResourceAreaWeights[S][k][0];
        const bool recent = std::fabs(static_cast<double>(v_.ageYears) - SB(S, k, 3)) < 1.5 ||
                            v_.interviewNumberText != "0";
        const auto shortAndMuch = [&](double amount, double years) {
            return amount > regular && years >= 0 && years < 1.5;
        };
        if (recent && (shortAndMuch(SB(S, k, 0), SB(S, k, 1)) || shortAndMuch(FB(S, k, 0), FB(S, k, 1))))
            AppendHint(S, k, "Prüfen Sie, ob eine akute Krise vorliegt!");
    }
    const std::int32_t r = SubstanceRating();
    if (!IsMissing(r) && r >= 4) {
        Key(S, 8, 0, Area::DA1, 1, -1);
        Key(S, 8, 0, Area::RA, 2, 1);
    }
}

void HintRules::Money()
{
    if (v_.setting == "h") Threshold(G, 1, 0, Area::DA1, 100);
    if (EitherAbove(G, 1, 0, 2499))
        Hint(G, 1,
             "Hoher Geldbedarf! Prüfen Sie die Gründe dafür (z.B. Suchtmittelkonsum, Betriebsausgaben für eigene "
             "Firma, Verschwendung)!");
    if (v_.setting == "h") Threshold(G, 2, 0, Area::DA1, 150);
    if (EitherAbove(G, 2, 2, 499)) Hint(G, 2, "Hohes Einkommen durch Schwarzarbeit! ");
    else EmptyHint(G, 2);
    if (EitherAbove(G, 2, 0, 4999))
        AppendHint(G, 2, "Hohes Einkommen insgesamt! Prüfen Sie, ob die Einkommensquellen legal sind!");
}

// A count of psychological problems that calls for treatment in the record's
// help sought: present and above 2.
bool ProblemCountCallsForTreatment(double count) { return PresentAbove(count, 2); }

HintRules::TreatmentNeed HintRules::HelpSoughtNeed() const
{
    TreatmentNeed need;
    if (sw_.treatmentHintOnY06) {
        const std::int32_t r = SubstanceRating();
        need.substances = !IsMissing(r) && r >= 4;
        need.problems = ProblemCountCallsForTreatment(v_.record->SynopsisValues[10][4]);
    } else {
        const std::int32_t count = WorkingCountMentalProblems();
        const std::int32_t r = SubstanceRating();
        need.substances = !IsMissing(r) && r >= 4;
        need.problems = !IsMissing(count) && count > 1;
    }
    return need;
}

// Help sought for substance use and psychological problems (Y01..Y06) is a
// need of treatment when either is marked.
void HintRules::HelpSought()
{
    const TreatmentNeed need = HelpSoughtNeed();
    if (!need.Any()) return;
    if (sw_.treatmentHintOnY06) {
        Hint(Y, 6,
             !need.problems    ? "Suchtmittelkonsum in großen Mengen --> Behandlungsbedarf!"
             : !need.substances ? "Massive psychische Probleme --> Behandlungsbedarf! "
                                : "Suchtmittelkonsum und psychische Probleme --> Behandlungsbedarf! ");
    }
    const struct {
        int item, component;
        double da1, ra, da2;
    } kKeys[] = {{1, 0, 7, 11, 55}, {2, 0, 7, 11, 55}, {3, 0, 31, 89, 365}, {4, 0, 31, 89, 365}, {5, 1, 28, 100, 420}};
    for (const auto& k : kKeys) {
        Key(Y, k.item, k.component, Area::DA1, k.da1, -1);
        Key(Y, k.item, k.component, Area::RA, k.ra, 1);
        Key(Y, k.item, k.component, Area::DA2, k.da2, 1);
    }
    Key(Y, 6, 0, Area::DA1, 1, -1);
    Key(Y, 6, 0, Area::RA, 1, 1);
    Key(Y, 6, 0, Area::DA2, M, MissingValue);
}

void HintRules::Offences()
{
    Key(KA, 1, 0, Area::RA, 1, -1);
    Key(KA, 1, 0, Area::DA1, 1, 1);
    SetCatalogueCell(QuestionTexts[KA][2], Answer(KA, 1) == "0" ? "KA02 Welches Delikt wird Ihnen vorgeworfen?"
                                                                : "KA02 Wofür wurden Sie verurteilt?");
    if (PresentAbove(SB(KA, 3, 2), 0))
        Hint(KA, 3, "Achtung: Klient hat eine höhere Strafe erwartet, als er erhalten hat!");
    if (Answer(KA, 5) == "1")
        Hint(KA, 5, "Achtung: Wenn Klient die Strafe als zu milde empfindet, können Straftaten unaufgedeckt geblieben "
                    "sein.");

    // Court appearances before the 18th birthday against the listed ones.
    const double stated = SB(KV, 8, 1), listed = SB(KV, 8, 3);
    if (Present(stated) && PresentAbove(listed, stated))
        v_.hints[KV][8] = "Achtung! Klient hat hier weniger Vorstrafen angegeben als in der folgenden Auflistung (" +
                          ShortestText(listed) + ")!";
    if (Present(stated) && listed < stated)
        v_.hints[KV][8] = "Achtung! Klient hat hier mehr Vorstrafen angegeben als in der folgenden Auflistung (" +
                          ShortestText(listed) + ")!";
    for (int j = 9; j <= 19; ++j)
        if (EitherBelow(KV, j, 1, DeficitArea1Weights[KV][j][1])) Hint(KV, j, "Früher Beginn der Delinquenz!");
    if (ContactAnswer(Answer(KV, 19)) || ContactAnswer(v_.factValues[KV][19]))
        Hint(KV, 19, "Achtung! Mehr als zehn Vorstrafen!");

    // Conditions imposed: the count of supplement edits, read as the
    // interview's wording reads it.
    SetCatalogueCell(ExtraFieldCounts[KE][5], ConditionsSupplementCount(Answer(KE, 5)));

    if (SexualOffence()) {
        Key(I, 10, 0, Area::DA1, 1, 1);
        Hint(I, 10, "Achtung! Erhöhtes Risiko bei homosexuellen oder bisexuellen Sexualstraftätern!");
    } else {
        Key(I, 10, 0, Area::DA1, M, MissingValue);
        EmptyHint(I, 10);
    }
}

void HintRules::Relationships()
{
    Key(E, 2, 0, Area::DA1, Answer(E, 2) == "0" ? 1 : 0, -1);
    // The relationship with the other parent of child k is judged by the
    // child's age.
    for (int k = 1; k <= 5; ++k) {
        const double age = SB(E, 6 * k - 3, 2);
        Key(E, 6 * k + 2, 0, Area::DA1, age > 2 ? 2.0 : age, -1);
        Key(E, 6 * k + 2, 0, Area::RA, age, 1);
    }
    // At the start of therapy a client who still sees the problems he came
    // for ("sehr", "äußerst stark") is aware of them: that awareness is the
    // resource, so the area turns to the values above 1.
    if (v_.interviewNumberText == "0") {
        Key(VS, 13, 0, Area::RA, 1, 1);
        Hint(VS, 13, "Problembewußtsein wird zu Therapiebeginn als Ressource gewertet!");
    }
}

// The denial scales of the sexual inventory are keyed by the present offence
// of the first interview.
void HintRules::FirstInterviewKeys()
{
    const Befragung& first = FirstInterview();
    if (!Present(first.ItemValuesFB[KA][2][0])) return;
    const std::string& offence = first.Answers[KA][2];
    if (!AnswerHasOption(offence, '6') && !AnswerHasOption(offence, '7')) {
        Key(MSI, 1, 3, Area::DA1, 13, 1);
        Key(MSI, 1, 3, Area::DA2, 4, -1);
        Key(MSI, 1, 3, Area::RA, 0, -1);
        Key(MSI, 1, 6, Area::DA1, 4, 1);
        Key(MSI, 1, 6, Area::DA2, 2, -1);
        Key(MSI, 1, 6, Area::RA, 0, -1);
    }
    if (!AnswerHasOption(offence, '8')) {
        Key(MSI, 1, 4, Area::DA1, 12, 1);
        Key(MSI, 1, 4, Area::DA2, 4, -1);
        Key(MSI, 1, 4, Area::RA, 0, -1);
    }
}

void HintRules::Termination()
{
    FillTerminationAnswers(true);
    if (PresentAbove(SB(T, 8, 0), 5)) Hint(T, 8, "Achtung! Prüfen Sie, ob eine akute Gefährdung vorliegt!");
}

void HintRules::FillTerminationAnswers(bool values)
{
    const Befragung& first = FirstInterview();
    // The appointment protocols in memory are those of the client only when
    // the client's first interview is loaded; the attendance is counted from
    // them here, not taken from whatever count ran last.
    const bool held = zv::scoring::FirstInterviewSlotHolds(v_.clientNumber, v_.clientSex);
    std::optional<TAttendance> attendance;
    if (held && v_.therapyForm == "z" && Answer(T, 1).empty()) {
        CountAppointmentAttendance();
        attendance = TAttendance{SessionsAttended, SessionsMissed, SessionsUnexcused};
    }
    const TTerminationCase c{v_.therapyForm,     v_.preliminaryTalks,
                             v_.interviewYear,   v_.interviewMonth,
                             first.InterviewYear, first.InterviewMonth,
                             attendance,          AppointmentProtocolCount};
    const TTerminationAnswers a = TerminationAnswers(c, v_.answers);
    if (a.Sessions) {
        if (values) v_.valuesSB[T][1][0] = *a.Sessions;
        v_.answers[T][1] = std::to_string(*a.Sessions);
    }
    if (a.Years) {
        if (values) v_.valuesSB[T][2][0] = *a.Years;
        v_.answers[T][2] = FormatRealWithComma(*a.Years);
    }
}

void HintRules::FollowUp(bool abuse)
{
    const std::string& jobs = Answer(N, 3);
    SetCatalogueCell(ExtraMax[N][3][1],
                     jobs.empty() ? static_cast<Single>(MissingValue) : static_cast<Single>(ParseFloatOrMissing(jobs)));
    if (v_.setting == "h") SetCatalogueCell(ItemHintTexts[N][5], kInstitutionWork);
    const Single bound = FollowUpBound();
    SetCatalogueCell(ExtraMax[N][5][1], bound);
    if (abuse) {
        Key(N, 9, 0, Area::RA, 0, 0);
        Key(N, 9, 0, Area::DA2, 0, 1);
        Hint(N, 9, "Missbrauchsgefahr! ");
        if (PresentAbove(SB(N, 9, 0), 0)) AppendHint(N, 9, "Prüfen Sie, ob der Umgang professionell begleitet wird.");
    }
    // Friends and acquaintances of the follow-up period (N11, N12), by the
    // answers of the first part.
    const struct {
        int circle, contact, item;
        const char* criminal;
        const char* broken;
    } kCircles[] = {
        {2, 9, 11, "Achtung! Freunde sind kriminell!", "Kontakt zu kriminellen Freunden abgebrochen!"},
        {3, 10, 12, "Achtung! Bekannte sind kriminell!", "Kontakt zu kriminellen Bekannten abgebrochen!"},
    };
    for (const auto& c : kCircles) {
        if (Extra(F, c.circle, 1) != "0") continue;
        if (Answer(F, c.contact) != "0") {
            Key(N, c.item, 0, Area::DA2, 0, 1);
            Hint(N, c.item, c.criminal);
        } else {
            Key(N, c.item, 0, Area::DA1, 0, -1);
            Hint(N, c.item, c.broken);
        }
    }
    for (int item = 15; item <= 18; ++item) SetCatalogueCell(ExtraMax[N][item][2], bound);
}

template <class TableSB, class TableFB>
bool HasSexualOffenceClassOf(const TableSB& sb, const TableFB& fb)
{
    const auto sexual = [](double cls) { return cls == 2 || cls == 4 || cls == 5 || cls == 7; };
    if (sexual(sb[KA][2][5]) || sexual(fb[KA][2][5])) return true;
    for (int j = 9; j <= 19; ++j)
        if (sexual(sb[KV][j][4]) || sexual(fb[KV][j][4])) return true;
    return false;
}

// The record builder's view of its record.
HintView RecordView(Befragung& record)
{
    return HintView{kRecordSwitches,
                    &record,
                    record.Answers,
                    record.ExtraFields,
                    record.FactValues,
                    record.FactExtraFields,
                    record.ItemValuesSB,
                    &record.ItemValuesFB,
                    nullptr,
                    record.ItemHints,
                    record.ClientNumber,
                    record.ClientSex,
                    record.Setting,
                    record.InterviewNumberText,
                    record.TherapyForm,
                    record.AgeYears,
                    record.PreliminaryTalks,
                    record.InterviewYear,
                    record.InterviewMonth};
}

} // namespace

void BuildItemHints(Befragung& record) { HintRules(RecordView(record)).Run(); }

// HelpSought writes every key of topic Y that a rule adapts, so the help
// sought is then classed by the keys a whole run gives, whatever was
// evaluated since.
bool WeighProblemCountInHelpSought(Befragung& record, std::int32_t count)
{
    if (!ProblemCountCallsForTreatment(count)) return false;
    const HintView view = RecordView(record);
    HintRules rules(view);
    const bool keyed = rules.HelpSoughtNeed().Any();
    record.SynopsisValues[10][4] = count;
    rules.HelpSought();
    return !keyed;
}

void FillTerminationAnswers(Befragung& record) { HintRules(RecordView(record)).FillTerminationAnswers(false); }

TTerminationAnswers TerminationAnswers(const TTerminationCase& c, const TItemTexts& answers)
{
    TTerminationAnswers a;
    if (c.TherapyForm != "z") return a;
    if (answers[T][1].empty() && c.Attendance && !IsMissing(c.PreliminaryTalks) && !IsMissing(c.ProtocolCount) &&
        !IsMissing(c.Attendance->Missed) && !IsMissing(c.Attendance->Unexcused))
        a.Sessions = c.PreliminaryTalks + c.ProtocolCount - c.Attendance->Missed - c.Attendance->Unexcused;
    if (answers[T][2].empty() && !IsMissing(c.FirstYear) && !IsMissing(c.FirstMonth) && !IsMissing(c.InterviewYear) &&
        !IsMissing(c.InterviewMonth))
        a.Years = MonthsBetween(c.InterviewYear, c.InterviewMonth, c.FirstYear, c.FirstMonth) / 12.0;
    return a;
}

void FillTerminationAnswers(const TTerminationCase& c, TItemTexts& answers)
{
    const TTerminationAnswers a = TerminationAnswers(c, answers);
    if (a.Sessions) answers[T][1] = std::to_string(*a.Sessions);
    if (a.Years) answers[T][2] = FormatRealWithComma(*a.Years);
}

void BuildWorkingItemHints()
{
    const HintView view{kWorkingSwitches,
                        nullptr,
                        WorkingAnswers,
                        WorkingExtraFields,
                        WorkingFactValues,
                        WorkingFactExtraFields,
                        WorkingItemValuesSB,
                        nullptr,
                        &WorkingItemValuesFB,
                        WorkingItemHints,
                        CurrentClientNumber,
                        CurrentClientSex,
                        CurrentSetting,
                        CurrentInterviewNumberText,
                        CurrentTherapyForm,
                        CurrentAgeYears,
                        CurrentPreliminaryTalks,
                        CurrentInterviewYear,
                        CurrentInterviewMonth};
    HintRules(view).Run();
}

bool HasSexualOffenceClass(const Befragung& record)
{
    return HasSexualOffenceClassOf(record.ItemValuesSB, record.ItemValuesFB);
}

bool WorkingHasSexualOffenceClass() { return HasSexualOffenceClassOf(WorkingItemValuesSB, WorkingItemValuesFB); }
