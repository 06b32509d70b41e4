#include "case_generator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/casefile/scrambler.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "interview/answer_bounds.h"
#include "interview/answer_validators.h"
#include "interview/german_wording.h"
#include "interview/item_store.h"
#include "interview/item_view_support.h"
#include "scoring/anamnesis_evaluation.h"
#include "scoring/impression_indices.h"
#include "shell/master_data.h"
#include "tests/test_item_texts.h"

namespace casegen {

Random::Random(std::uint64_t seed)
{
    // Spread neighbouring seeds apart, so their sequences do not overlap.
    std::uint64_t z = seed + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 33)) * 0xFF51AFD7ED558CCDull;
    z = (z ^ (z >> 33)) * 0xC4CEB9FE1A85EC53ull;
    state = z ^ (z >> 33);
}

std::uint32_t Random::Next()
{
    // splitmix64
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::Between(int lo, int hi)
{
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
}

bool Random::Chance(double p) { return Next() < p * 4294967296.0; }

namespace {

const char* const Surnames[] = {"Becker", "Schäfer", "Krüger", "Wagner", "Hoffmann", "Öztürk", "Lehmann", "Novak"};
const char* const FirstNames[] = {"Anna", "Jürgen", "Sören", "Katrin", "Mehmet", "Lena", "Paul", "Zoë"};
const char* const Words[] = {"Arbeit", "Familie", "Streit", "Umzug", "Schule", "Verein", "Freunde", "Geld"};

std::string Two(int n)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string Date(Random& rnd, int year) { return Two(rnd.Between(1, 28)) + "." + Two(rnd.Between(1, 12)) + "." + std::to_string(year); }

std::string Phrase(Random& rnd)
{
    return std::string(Words[rnd.Between(0, 7)]) + " " + Words[rnd.Between(0, 7)];
}

// A whole number within the bounds (both inclusive), as the interview's
// check takes them; the lower bound itself where no whole number lies
// between them, and nothing where no number does.
std::string NumberWithin(Random& rnd, Single lo, Single hi)
{
    if (!IsMissing(lo) && !IsMissing(hi) && lo > hi) return {};
    const int a = IsMissing(lo) ? 0 : static_cast<int>(std::ceil(lo));
    // Without an upper bound mostly a small number, now and then a large one
    // (an income, debts).
    const int b = IsMissing(hi) ? a + (rnd.Chance(0.3) ? 4000 : 40) : static_cast<int>(std::floor(hi));
    const std::string drawn = std::to_string(rnd.Between(a, std::max(a, b)));
    double value = 0.0;
    if (NumberWithinBounds(drawn, lo, hi, value) || IsMissing(lo)) return drawn;
    return GeneralNumberText(lo);
}

// The parents' origin (A02) is drawn from its regions 1 to 8 only, as the
// files of earlier versions of this tool drew it: a seed keeps writing the
// same clients although the interview offers the country as option 0 too.
constexpr int TopicA = 18, ParentsOrigin = 2;

std::string ChoiceAnswer(Random& rnd, int t, int i, bool multiple)
{
    std::string offered;
    for (int k = (t == TopicA && i == ParentsOrigin) ? 1 : 0; k <= 9; ++k)
        if (!OptionTexts[t][i][k].empty()) offered += static_cast<char>('0' + k);
    if (offered.empty()) return std::to_string(rnd.Between(0, 3));
    if (!multiple) return std::string(1, offered[rnd.Between(0, static_cast<int>(offered.size()) - 1)]);
    // The interview stores a multiple choice as a blank before each ticked
    // option's digit (" 1 3 6"), in the order of the options.
    std::string chosen;
    for (char c : offered)
        if (rnd.Chance(0.35)) chosen += std::string(" ") + c;
    if (chosen.empty()) chosen = std::string(" ") + offered[0];
    // A Good-Lives-Model item takes one box or two neighbouring ones: of
    // the boxes drawn, the first, and the next with it when it was drawn too.
    if (GlmItem[t][i] && !GlmAnswerPlausible(chosen)) {
        const std::string pair = chosen.substr(0, 2) + " " + std::string(1, static_cast<char>(chosen[1] + 1));
        chosen = GlmAnswerPlausible(pair) && chosen.find(pair) == 0 ? pair : chosen.substr(0, 2);
    }
    return chosen;
}

// The lowest option of a choice item ("0" for an item without option texts).
std::string FirstOption(int t, int i)
{
    for (int k = 0; k <= 9; ++k)
        if (!OptionTexts[t][i][k].empty()) return std::string(1, static_cast<char>('0' + k));
    return "0";
}

std::string Answer(Random& rnd, int t, int i)
{
    switch (ItemTypes[t][i]) {
    case ItemTypeMultipleChoice: return ChoiceAnswer(rnd, t, i, true);
    case ItemTypeNumber: return NumberWithin(rnd, OpenMin[t][i], OpenMax[t][i]);
    case ItemTypeOpen: return {};
    default: return ChoiceAnswer(rnd, t, i, false);
    }
}

constexpr int TopicVF = 21, TopicN = 25;

// A number for a bounded supplement.  Of an item whose answer "0" fills its
// numbers with zeros, "Weiter" empties a "0" typed beside another answer: a
// "0" drawn there is drawn again from 1 (and the follow-up's carrying of
// N05's years into B09, whose years start above 0, takes none).
std::string SupplementNumber(Random& rnd, int t, int i, int k)
{
    const Single lo = ExtraMin[t][i][k], hi = ExtraMax[t][i][k];
    std::string drawn = NumberWithin(rnd, lo, hi);
    if (drawn == "0" && ZeroFillsExtraFields[t][i] && ItemTypes[t][i] != ItemTypeOpen && (IsMissing(hi) || hi >= 1))
        drawn = NumberWithin(rnd, 1, hi);
    return drawn;
}

// The bounds the interview checks the numbers of an item against while the
// client answers it: the catalogue's for the client's age and today's year
// (built when the record's answering begins), and those its wording derives
// from the answers given so far.
void ApplyBoundsOfAnswersSoFar(Befragung& r)
{
    MarkCatalogueChanged();
    zv::wording::ApplyPreludeBounds(zv::wording::TWordingCall{r, zv::wording::ClientValues(r)});
}

// A child's "Lebend" is the decision the form shows beside the item
// ("ist bereits gestorben" 0, "lebt" 1), which the step stores there; the
// cause of death is asked only of a child that died.
void TakeAliveFromTheDecision(Befragung& r, Random& rnd, int t, int i)
{
    int alive = 0, cause = 0;
    for (int k = 1; k <= 8; ++k) {
        if (ExtraFieldLabels[t][i][k] == "Lebend: ") alive = k;
        if (ExtraFieldLabels[t][i][k] == "Todesursache: ") cause = k;
    }
    if (alive == 0) return;
    r.ExtraFields[t][i][alive] = rnd.Chance(0.85) ? "1" : "0";
    if (cause != 0 && r.ExtraFields[t][i][alive] == "1") r.ExtraFields[t][i][cause].clear();
}

// An open item is answered in its supplements alone; "Weiter" stores as its
// answer how many of them hold a text.
void AnswerOpenItemsBySupplements(Befragung& r)
{
    for (int t = 1; t <= 29; ++t) {
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) {
            if (ItemTypes[t][i] != ItemTypeOpen) continue;
            int filled = 0;
            for (const std::string& s : r.ExtraFields[t][i]) filled += !s.empty();
            if (filled > 0 || !r.Answers[t][i].empty()) r.Answers[t][i] = std::to_string(filled);
        }
    }
}

// The bounds the interview checks the numbers of an item against when it
// shows the item of the record in slot `slot`: the catalogue built for the
// client's age, and the wording's rules with the item shown (those of a
// shown item among them, as the "Bis" age of KV01 from its "Von").  What the
// rules write into the record is put back.
void ApplyBoundsOfShownItem(Befragung& r, int slot, int t, int i)
{
    const TItemTexts answers = r.Answers;
    const TItemExtraTexts extras = r.ExtraFields;
    const auto topics = TopicSelected;
    const auto items = ItemSelected;
    const std::int32_t index = CurrentInterviewIndex, topic = CurrentTopic, item = CurrentItem;
    FillAll(TopicSelected, Byte{1});
    CurrentInterviewIndex = slot;
    CurrentTopic = t;
    CurrentItem = i;
    CurrentAgeYears = r.AgeYears;
    InitCatalogue();
    AdaptGermanItemTexts(r);
    TopicSelected = topics;
    ItemSelected = items;
    CurrentInterviewIndex = index;
    CurrentTopic = topic;
    CurrentItem = item;
    r.Answers = answers;
    r.ExtraFields = extras;
}

// How many numbers the item holds: its answer of a number item, its bounded
// supplements that are filled.
int NumbersHeld(const Befragung& r, int t, int i)
{
    int n = ItemTypes[t][i] == ItemTypeNumber;
    for (int k = 1; k <= 8; ++k) n += !r.ExtraFields[t][i][k].empty() && ExtraFieldIsBounded(t, i, k);
    return n;
}

// Whether the interview refuses the answer "0" of the number item of the
// record: its store fills the item's bounded supplements with "0", and one
// it shows has a bound above 0 (no partnership in P01, whose longest
// partnership lasted 0.2 years at least).
bool ZeroFillRefused(const Befragung& r, int t, int i)
{
    if (!ZeroFillsExtraFields[t][i] || !ItemTakesExtraFields(t, i)) return false;
    const bool later = r.InterviewNumber > 0 || r.InterviewNumberText != "0";
    const TSupplementRange unshown = SupplementsLeftOutByWording(t, i, later);
    const int shown = std::clamp<std::int32_t>(ExtraFieldCounts[t][i], 0, 8);
    for (int k = 1; k <= shown; ++k)
        if (!unshown.Holds(k) && !IsMissing(ExtraMin[t][i][k]) && ExtraMin[t][i][k] > 0) return true;
    return false;
}

// After the rules: every number of the record within the bounds the
// interview checks it against, with the whole record answered (a rule that
// emptied an answer moves the bounds it gave, as the discharge year's upper
// bound without a stay in custody); a number outside them is drawn again
// within them.  And an item whose answer a rule emptied keeps no
// supplements: the interview shows it no more, and no step writes them
// again.  (The first supplement of VF02, which the reading gives every
// interview, stays.)
void KeepAnswersTheInterviewTakes(Befragung& r, int slot, Random& rnd)
{
    CurrentAgeYears = r.AgeYears;
    InitCatalogue();
    for (int t = 1; t <= 29; ++t) {
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) {
            if (!r.Answers[t][i].empty() || (t == TopicVF && i == 2)) continue;
            for (std::string& s : r.ExtraFields[t][i]) s.clear();
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        bool drawn = false;
        for (int t = 1; t <= 29; ++t) {
            const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
            for (int i = 1; i <= count; ++i) {
                if (r.Answers[t][i].empty()) continue;
                const int numbers = NumbersHeld(r, t, i);
                if (numbers == 0) continue;
                // The bounds that every build of the wording gives, and those
                // of the item shown where one of its numbers can bound another
                // (the rules of a shown item give only such bounds).
                if (numbers == 1) ApplyBoundsOfAnswersSoFar(r);
                else ApplyBoundsOfShownItem(r, slot, t, i);
                double value = 0.0;
                std::string& answer = r.Answers[t][i];
                if (ItemTypes[t][i] == ItemTypeNumber && !IsMissingText(answer) &&
                    !NumberWithinBounds(answer, OpenMin[t][i], OpenMax[t][i], value)) {
                    answer = NumberWithin(rnd, OpenMin[t][i], OpenMax[t][i]);
                    drawn = true;
                }
                if (ItemTypes[t][i] == ItemTypeNumber && answer == "0" && ZeroFillRefused(r, t, i)) {
                    const Single lo = OpenMin[t][i];
                    answer = NumberWithin(rnd, IsMissing(lo) ? 1 : std::max<Single>(lo, 1), OpenMax[t][i]);
                    drawn = true;
                }
                for (int k = 1; k <= 8; ++k) {
                    std::string& extra = r.ExtraFields[t][i][k];
                    if (extra.empty() || !ExtraFieldIsBounded(t, i, k) ||
                        NumberWithinBounds(extra, ExtraMin[t][i][k], ExtraMax[t][i][k], value))
                        continue;
                    extra = SupplementNumber(rnd, t, i, k);
                    drawn = true;
                }
            }
        }
        if (!drawn) break;
    }
}

void FillItems(Befragung& r, Random& rnd, const Options& o)
{
    // The catalogue's bounds for the client's age, as the interview opened
    // for the record builds them.
    CurrentAgeYears = r.AgeYears;
    InitCatalogue();
    for (int t = 1; t <= 29; ++t) {
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) {
            if (!o.AllAnswered && !rnd.Chance(o.AnswerShare)) continue;
            ApplyBoundsOfAnswersSoFar(r);
            r.Answers[t][i] = Answer(rnd, t, i);
            // The years since the therapy ended of a follow-up: one to four,
            // so that the follow-ups spread over the evaluation's three
            // follow-up time points.
            if (t == TopicN && i == 1 && r.TherapyForm == "n")
                r.Answers[t][i] = NumberWithin(rnd, std::max<Single>(OpenMin[t][i], 1), 4);
            const int extras = std::clamp<std::int32_t>(ExtraFieldCounts[t][i], 0, 8);
            for (int k = 1; k <= extras; ++k) {
                ApplyBoundsOfAnswersSoFar(r);
                if (ExtraFieldIsBounded(t, i, k))
                    r.ExtraFields[t][i][k] = SupplementNumber(rnd, t, i, k);
                else if (o.AllAnswered || rnd.Chance(0.3)) r.ExtraFields[t][i][k] = Phrase(rnd);
            }
            TakeAliveFromTheDecision(r, rnd, t, i);
            // A number answer that its own supplements bound (friends no
            // fewer than the friends without offences) is drawn again within
            // the bounds they give.
            ApplyBoundsOfAnswersSoFar(r);
            double value = 0.0;
            if (ItemTypes[t][i] == ItemTypeNumber &&
                !NumberWithinBounds(r.Answers[t][i], OpenMin[t][i], OpenMax[t][i], value))
                r.Answers[t][i] = NumberWithin(rnd, OpenMin[t][i], OpenMax[t][i]);
            if (!FactCheckable[t][i] || !rnd.Chance(0.5)) continue;
            static const int ratings[] = {1, 1, 2, -1};
            r.FactRatings[t][i] = ratings[rnd.Between(0, 3)];
            if (r.FactRatings[t][i] == -1) {
                r.FactValues[t][i] = Answer(rnd, t, i);
                if (extras > 0) r.FactExtraFields[t][i][1] = r.ExtraFields[t][i][1];
            }
        }
    }
    AnswerOpenItemsBySupplements(r);
}

void FillTests(Befragung& r, Random& rnd, const Options& o)
{
    for (int test = 1; test <= 15; ++test) {
        if (!o.AllAnswered && !rnd.Chance(o.TestShare)) continue;
        for (int s = 1; s <= TestSituationCounts[test]; ++s)
            for (int c = 1; c <= TestScaleCounts[test]; ++c)
                for (int i = 1; i <= TestItemCounts[test]; ++i)
                    r.TestAnswers[test][s][c][i] = (o.AllAnswered || rnd.Chance(0.9)) ? rnd.Between(0, 3) : 9;
    }
}

// The day of a date "dd.mm.yyyy" as a number of days, and back: for dates
// spread over a period.
int DayNumber(const std::string& date) { return static_cast<int>(::DayNumber(DateNumbersOrMissing(date))); }

std::string DateOfDayNumber(int n)
{
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{n}}};
    return DateText(static_cast<int>(unsigned{ymd.day()}), static_cast<int>(unsigned{ymd.month()}),
                    static_cast<int>(ymd.year()));
}

// A later interview follows the one before by two months at least: more than
// the tenth of a year within which the import takes a DORAK file's test date
// for an interview's date, so that each interview's DORAK file goes back into
// that interview.
constexpr int DaysBetweenInterviewsAtLeast = 61;

// The age "years;months" at the interview, as the header reader and the
// master-data dialog give it from the birth and the interview date.
std::string AgeTextAt(const std::string& birthDate, const std::string& interviewDate)
{
    const TAgeResult age = RealAge(birthDate, interviewDate, MissingValue);
    return AgeText(age.Years, age.Months);
}

// The program's options that files are written for or read with, in force
// while it lives: the installed options loader runs as always, and the
// criminality option of the generation then takes the place of its own.  The
// catalogue is built with them at once and, after a replaced option, built
// again at the end with the options as they were.  Within another it does
// nothing.
class TProgramOptions {
public:
    explicit TProgramOptions(const Options& o)
    {
        if (depth++ > 0) return;
        if (o.Criminality) {
            installed = CatalogueServices().LoadUserOptions;
            criminality = *o.Criminality;
            CatalogueServices().LoadUserOptions = &LoadOptions;
            replaced = true;
        }
        InitCatalogue();
    }
    ~TProgramOptions()
    {
        if (--depth > 0 || !replaced) return;
        CatalogueServices().LoadUserOptions = installed;
        InitCatalogue();
    }
    TProgramOptions(const TProgramOptions&) = delete;
    TProgramOptions& operator=(const TProgramOptions&) = delete;

private:
    static void LoadOptions()
    {
        if (installed) installed();
        CriminalityOptionFlag = criminality;
    }
    static inline void (*installed)() = nullptr;
    static inline bool criminality = false;
    static inline int depth = 0;
    bool replaced = false;
};

// What one interview of the client is, decided before any file is written
// (the first interview's protocols lie in the period of all of them).
struct TInterviewPlan {
    std::string Form, Setting, Date;
};

// The impression pair code: mostly the first pole, now and then the other
// or both.  Never none: the acute mode's check asks for a tick in every pair
// an entry shows.
std::string PairCode(Random& rnd)
{
    static const char* const codes[] = {"1", "1", "1", "1", "1", "-1", "-1", "0"};
    return codes[rnd.Between(0, 7)];
}

// One appointment as the protocol form stores it: the counts, functions and
// kind of contact agree with the method and the participation the way the
// form's own rules keep them.
void FillProtocolEntry(Random& rnd, int n, const std::string& date, const std::string& caseSetting)
{
    TAppointmentProtocolTable& p = AppointmentProtocols;
    const std::string setting = caseSetting == "b" && rnd.Chance(0.15) ? "a" : caseSetting;
    static const char* const methods[] = {"e", "e", "e", "e", "e", "e", "g", "a", "f", "t", "i", "i"};
    std::string method = methods[rnd.Between(0, 11)];
    if (setting == "a" && (method == "g" || method == "a")) method = "e";   // no groups in outreach work
    static const char* const participations[] = {"1", "1", "1", "1", "1", "1", "1", "1", "0", "-1"};
    const std::string participation = participations[rnd.Between(0, 9)];
    const bool present = participation == "1";

    int clients = present ? 1 : 0;
    std::string functions = "0";
    if (method == "g" || method == "a" || method == "t") {
        clients += rnd.Between(2, 6);
        if (rnd.Chance(0.3)) functions = "01";
    } else if (method == "f") {
        clients += rnd.Between(1, 3);
    } else if (method == "i") {
        // A conference of two functions at least; the services of the
        // justice system (2 to 4) only in the edition that shows them.
        static const char* const conferences[] = {"03", "02", "013", "05", "0134"};
        static const char* const generalConferences[] = {"01", "05", "015", "05", "01"};
        functions = (CriminalityOptionFlag ? conferences : generalConferences)[rnd.Between(0, 4)];
    }
    const int professionals = static_cast<int>(functions.size());

    p[0][n] = std::to_string(n);
    p[1][n] = date;
    p[2][n] = setting;
    p[3][n] = Places[setting == "h" ? 2 : 1];
    p[4][n] = method;
    p[5][n] = std::to_string(clients);
    p[6][n] = participation;
    if (clients > (present ? 1 : 0)) p[7][n] = Phrase(rnd);
    p[8][n] = std::to_string(professionals);
    p[9][n] = functions;
    if (professionals > 1) p[10][n] = Phrase(rnd);
    const int themes = rnd.Between(1, 3);
    for (int k = 0; k < themes; ++k) {
        p[11 + k][n] = Phrase(rnd);
        p[14 + k][n] = Phrase(rnd);
    }
    p[17][n] = rnd.Chance(0.3) ? "1" : "0";
    if (rnd.Chance(0.7)) {
        p[25][n] = "0";
    } else {
        for (int event = 1; event <= 15; ++event)
            if (rnd.Chance(0.15)) p[25][n] += " " + InterviewCodeFromNumber(event);
        if (p[25][n].empty()) p[25][n] = " " + InterviewCodeFromNumber(rnd.Between(1, 15));
        if (p[25][n].find('f') != std::string::npos) {
            p[27][n] = Phrase(rnd);
            p[28][n] = rnd.Chance(0.5) ? "1" : "0";
        }
    }
    // "kein Kontakt" exactly when fewer than two people met.
    static const char* const kinds[] = {"2", "2", "2", "2", "3", "4", "5"};
    p[26][n] = clients + professionals < 2 ? "1" : kinds[rnd.Between(0, 6)];
    // The impressions only where the form shows them (the client met in
    // person or by telephone or video): the form stores none elsewhere.
    if (ProtocolImpressionsShown(p[6][n], p[26][n])) {
        for (int f = 18; f <= 24; ++f) p[f][n] = PairCode(rnd);
        for (int f = 29; f <= 43; ++f) p[f][n] = PairCode(rnd);
    }
}

void FillFirstInterviewTables(Random& rnd, const Options& o, int year, const std::vector<TInterviewPlan>& plan)
{
    const int rows = std::clamp(o.PlanRows, 0, 200);
    TherapyPlan[1][0] = Date(rnd, year);
    TherapyPlan[2][0] = std::to_string(rows);
    for (int row = 1; row <= rows; ++row) {
        // As the plan panel keeps a row: taken in on a day of the year, a
        // weight 10 to 99 (0 for a finished topic, with the day it ended),
        // a progress 10 to 99.
        TherapyPlan[1][row] = Date(rnd, year);
        TherapyPlan[2][row] = Phrase(rnd);
        TherapyPlan[3][row] = std::to_string(rnd.Between(10, 99));
        TherapyPlan[4][row] = Phrase(rnd);
        TherapyPlan[5][row] = std::to_string(rnd.Between(10, 99));
        if (rnd.Chance(0.2)) {
            TherapyPlan[3][row] = "0";
            TherapyPlan[6][row] = Date(rnd, year + 1);
        }
    }
    // The appointments lie between the first and the last interview (a
    // year after the first when there is no later one), in date order.
    AppointmentProtocolCount = std::clamp(o.ProtocolEntries, 0, 1000);
    const int first = DayNumber(plan.front().Date);
    int last = first;
    for (const TInterviewPlan& p : plan) last = std::max(last, DayNumber(p.Date));
    if (last - first < 30) last = first + 365;
    std::vector<int> days(static_cast<std::size_t>(AppointmentProtocolCount));
    for (int& day : days) day = rnd.Between(first, last);
    std::sort(days.begin(), days.end());
    for (int n = 1; n <= AppointmentProtocolCount; ++n)
        FillProtocolEntry(rnd, n, DateOfDayNumber(days[static_cast<std::size_t>(n - 1)]), plan.front().Setting);
    ReportCounters[0] = rnd.Between(0, 5);
    for (int i = 1; i <= 5; ++i) ReportCounters[i] = rnd.Between(0, 2);
}

// The supplements a step of the interview keeps, with the wording of the
// record in force (as the interview's rules left it): those the item shows
// (none when it takes no extra fields) and those its wording leaves
// out only for the options or a later interview.  The others a step empties.
void DropSupplementsNotShown(Befragung& r)
{
    const bool later = r.InterviewNumber > 0 || r.InterviewNumberText != "0";
    for (int t = 1; t <= 29; ++t) {
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) {
            const int shown = ItemTakesExtraFields(t, i) ? std::clamp<std::int32_t>(ExtraFieldCounts[t][i], 0, 8) : 0;
            const TSupplementRange kept = SupplementsLeftOutByWording(t, i, later);
            for (int k = shown + 1; k <= 8; ++k) {
                if (kept.Holds(k)) continue;
                r.ExtraFields[t][i][k].clear();
                r.FactExtraFields[t][i][k].clear();
            }
        }
    }
}

// The steps that reading the file gives the record (the follow-up answers,
// the defaults of the master data, the offence age as a number), the
// interview count of VF02 and the case conferences of the interview's year,
// which the reader and the evaluation derive.
void ApplyReadingSteps(Befragung& r, const std::vector<TInterviewPlan>& plan, int k)
{
    DeriveDefaultAnswers(r);
    ApplyRecordDefaults(r);
    MoveWordsOutOfOffenceAge(r.ExtraFields, r.FactExtraFields);
    // The evaluation's answers (the consistent facts, a termination's
    // sessions and years) with the first interview open, as the program
    // opens a case.
    const bool opened = Interviews[0].Loaded;
    Interviews[0].Loaded = true;
    CompleteDerivedAnswers(r);
    Interviews[0].Loaded = opened;
    int sameForm = k;
    if (k > 1) {
        sameForm = 0;
        for (int j = 1; j <= k; ++j)
            sameForm += plan[static_cast<std::size_t>(j)].Form == r.TherapyForm &&
                        plan[static_cast<std::size_t>(j)].Setting == r.Setting;
    }
    r.ExtraFields[TopicVF][2][1] = std::to_string(sameForm);
    const std::int32_t year = DateNumbersOrMissing(r.InterviewDate).Year;
    r.CaseConferences = CountCaseConferences(AppointmentProtocols, AppointmentProtocolCount, year).Held;
}

} // namespace

bool IsControlClient(int clientNumber, const Options& o)
{
    const double share = std::clamp(o.ControlShare, 0.0, 1.0);
    return std::floor(clientNumber * share + 1e-9) > std::floor((clientNumber - 1) * share + 1e-9);
}

namespace {

std::string WriteClientInOptions(int clientNumber, const Options& o)
{
    Random rnd(o.Seed * 100003ull + static_cast<std::uint64_t>(clientNumber));
    ClearAllCaseData();
    const int interviews = std::clamp(o.Interviews, 1, 26);
    const bool control = IsControlClient(clientNumber, o);
    const char sex = "mwd"[rnd.Between(0, 2)];
    std::string delict(1, "gson"[rnd.Between(0, 3)]);
    const std::string surname = Surnames[rnd.Between(0, 7)];
    const std::string firstName = FirstNames[rnd.Between(0, 7)];
    const int birthYear = rnd.Between(1950, 2000);
    const std::string birthDate = Date(rnd, birthYear);
    const int firstYear = rnd.Between(2015, 2022);
    const std::string number = Two(clientNumber / 100) + Two(clientNumber % 100);
    // The master data every interview of the client shares.
    // Every client has a birth place: the master data are saved only with one.
    const std::string birthPlace = rnd.Chance(0.8) ? "Köln" : "Bonn";
    const std::string preliminaryTalks = std::to_string(rnd.Between(0, 4));
    const bool inYearStatistics = rnd.Chance(0.8);

    std::vector<TInterviewPlan> plan(static_cast<std::size_t>(interviews));
    for (int k = 0; k < interviews; ++k) {
        TInterviewPlan& p = plan[static_cast<std::size_t>(k)];
        const bool last = k == interviews - 1 && k > 0;
        p.Form = k == 0 ? std::string(1, "egaf"[rnd.Between(0, 3)])
                 : last ? (rnd.Chance(0.5) ? "n" : "z")
                        : std::string(1, "egaft"[rnd.Between(0, 4)]);
        if (control && !last) p.Form = "k";
        p.Setting = rnd.Chance(0.5) ? "b" : "h";
        // In the year after the one before (in 2024 for all later ones), but
        // never sooner than the least distance after it: the interviews of a
        // client with many go on past 2024.
        int day = DayNumber(Date(rnd, std::min(firstYear + k, 2024)));
        if (k > 0)
            day = std::max(day, DayNumber(plan[static_cast<std::size_t>(k - 1)].Date) + DaysBetweenInterviewsAtLeast);
        p.Date = DateOfDayNumber(day);
    }

    std::string firstFile;
    for (int k = 0; k < interviews; ++k) {
        const TInterviewPlan& p = plan[static_cast<std::size_t>(k)];
        Befragung& r = Interviews[k];
        const std::string place = p.Setting == "b" ? PlaceCodes[1] : PlaceCodes[2];
        r.FileName = number + sex + InterviewCodeFromNumber(k) + p.Form + p.Setting + (place.empty() ? "p" : place) +
                     ".ani";
        r.ClientNumber = number;
        r.ClientSex = std::string(1, sex);
        r.InterviewNumberText = InterviewCodeFromNumber(k);
        r.InterviewNumber = k;
        r.TherapyForm = p.Form;
        r.Setting = p.Setting;
        r.Surname = surname;
        r.FirstName = firstName;
        r.BirthDate = birthDate;
        r.BirthPlace = birthPlace;
        r.Address = "Lindenweg " + std::to_string(rnd.Between(1, 99)) + ", 50667 Köln";
        r.Phone = "0221 " + std::to_string(rnd.Between(100000, 999999));
        r.EMail = "klient" + number + "@example.org";
        r.Delict = delict;
        r.PreliminaryTalksText = preliminaryTalks;
        r.Therapist = "Therapeut " + std::to_string(rnd.Between(1, 5));
        r.TherapistSex = std::string(1, "mwd"[rnd.Between(0, 2)]);
        r.InYearStatistics = inYearStatistics;
        r.InterviewDate = p.Date;
        // The numbers the header reader takes from the texts, which the
        // derived answers read.
        const TDateNumbers date = DateNumbersOrMissing(p.Date);
        r.InterviewYear = static_cast<Word>(date.Year);
        r.InterviewMonth = static_cast<Word>(date.Month);
        r.InterviewDay = static_cast<Word>(date.Day);
        r.PreliminaryTalks = ParseIntOrMissing(preliminaryTalks);
        r.AgeText = AgeTextAt(birthDate, p.Date);
        const TAgeResult age = RealAge(birthDate, p.Date, MissingValue);
        r.AgeYears = static_cast<Word>(age.Years);
        r.AgeMonths = static_cast<Word>(age.Months);
        rnd.Next();   // the draw the age took once: a seed keeps the answers it gave
        BuildRecordHeaderLines(r);
        FillItems(r, rnd, o);
        // A follow-up takes F18 from N04, where the master data's save puts
        // the setting's default into an empty F18: only an answered N04 keeps
        // both saves to the same file.
        // (Its first option, so that the draws of the other answers stay.)
        if (p.Form == "n" && r.Answers[TopicN][4].empty()) r.Answers[TopicN][4] = FirstOption(TopicN, 4);
        FillTests(r, rnd, o);
        // As the first test item shown marks them, whether any test was
        // taken or not: a test run saves them so.
        ExcludeScalesThatDoNotApply(r);
        if (k == 0) {
            FillFirstInterviewTables(rnd, o, firstYear, plan);
            firstFile = r.FileName;
        }
        // What the program does when it opens and saves the interview: the
        // reading's steps, the interview's rules, and the reading's steps of
        // the next opening.
        ApplyReadingSteps(r, plan, k);
        ApplyInterviewRulesToRecord(r, k);
        DropSupplementsNotShown(r);
        KeepAnswersTheInterviewTakes(r, k, rnd);
        AnswerOpenItemsBySupplements(r);
        // What the save of the master data adds: the answers it fills where
        // they are empty (its count of VF02 is the reading's, which the
        // reading's steps give from the plan), and the offence group its
        // dialog takes from the charges, which the later interviews share.
        PresetMasterDataAnswers(r);
        ApplyReadingSteps(r, plan, k);
        if (k == 0) {
            TakeOffenceGroupFromCharges(r);
            delict = r.Delict;
        }
        WriteInterviewFile(r);
    }
    return firstFile;
}

} // namespace

std::string WriteClient(int clientNumber, const Options& options)
{
    const TProgramOptions inForce(options);
    return WriteClientInOptions(clientNumber, options);
}

void WriteClients(int clients, const Options& options)
{
    const TProgramOptions inForce(options);
    for (int c = 1; c <= clients; ++c) WriteClientInOptions(c, options);
}

std::string WithPersonalFieldsDecoded(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (int line = 0; from < text.size(); ++line) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) end = text.size();
        std::string value = text.substr(from, end - from);
        if (line < 2) {
            value = UnscramblePersonalText(value);
        } else {
            for (const char* key : ScrambledLineKeys)
                if (value.rfind(key, 0) == 0) value = key + UnscramblePersonalText(value.substr(std::strlen(key)));
        }
        out += value;
        out += "\r\n";
        from = end + 2;
    }
    return out;
}

namespace {

// The record of the interview as the program opens it, or nullptr when a
// file cannot be read.
Befragung* OpenedInterview(const std::string& name)
{
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    const std::string prefix = name.substr(0, digits + 1);
    const std::int32_t number = InterviewNumberFromCode(name.substr(digits + 1, 1));
    if (number < 0 || number > 25) return nullptr;
    // Opening: the client's first interview, then the interview itself.
    ClearAllCaseData();
    CurrentInterviewIndex = 0;
    const std::filesystem::path first = FileOfInterview(prefix, 0);
    if (!first.empty() && !ReadInterviewFile(first.filename().string(), Interviews[0])) return nullptr;
    CurrentInterviewIndex = number;
    Befragung& record = Interviews[number];
    if (!record.Loaded && !ReadInterviewFile(name, record)) return nullptr;
    return &record;
}

} // namespace

std::string TextSavedUnchanged(const std::string& name, bool interviewRules)
{
    Befragung* record = OpenedInterview(name);
    if (record == nullptr) return {};
    if (interviewRules) ApplyInterviewRulesToRecord(*record, CurrentInterviewIndex);
    return BuildInterviewFileText(*record, nullptr);
}

std::string TextSavedUnchanged(const std::string& name, const Options& options, bool interviewRules)
{
    const TProgramOptions generatedFor(options);
    Befragung* record = OpenedInterview(name);
    if (record == nullptr) return {};
    BuildRecordHeaderLines(*record);
    if (interviewRules) ApplyInterviewRulesToRecord(*record, CurrentInterviewIndex);
    return BuildInterviewFileText(*record, nullptr);
}

} // namespace casegen
