#include "case_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "casedata/catalogue/catalogue.h"
#include "casedata/casefile/casefile_names.h"
#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/clearing.h"
#include "casedata/casefile/header_lines.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/options_data.h"
#include "casedata/catalogue/test_catalogue.h"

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

std::string NumberWithin(Random& rnd, Single lo, Single hi)
{
    const int a = IsMissing(lo) ? 0 : static_cast<int>(lo);
    const int b = IsMissing(hi) ? a + 40 : static_cast<int>(hi);
    return std::to_string(rnd.Between(a, std::max(a, b)));
}

std::string ChoiceAnswer(Random& rnd, int t, int i, bool multiple)
{
    std::string offered;
    for (int k = 0; k <= 9; ++k)
        if (!OptionTexts[t][i][k].empty()) offered += static_cast<char>('0' + k);
    if (offered.empty()) return std::to_string(rnd.Between(0, 3));
    if (!multiple) return std::string(1, offered[rnd.Between(0, static_cast<int>(offered.size()) - 1)]);
    std::string chosen;
    for (char c : offered)
        if (rnd.Chance(0.35)) chosen += c;
    return chosen.empty() ? std::string(1, offered[0]) : chosen;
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

void FillItems(Befragung& r, Random& rnd, const Options& o)
{
    for (int t = 1; t <= 29; ++t) {
        const int count = std::min<std::int32_t>(TopicItemCounts[t], 60);
        for (int i = 1; i <= count; ++i) {
            if (!o.AllAnswered && !rnd.Chance(o.AnswerShare)) continue;
            r.Answers[t][i] = Answer(rnd, t, i);
            const int extras = std::clamp<std::int32_t>(ExtraFieldCounts[t][i], 0, 8);
            for (int k = 1; k <= extras; ++k) {
                const bool bounded = !IsMissing(ExtraMin[t][i][k]) || !IsMissing(ExtraMax[t][i][k]);
                if (bounded) r.ExtraFields[t][i][k] = NumberWithin(rnd, ExtraMin[t][i][k], ExtraMax[t][i][k]);
                else if (o.AllAnswered || rnd.Chance(0.3)) r.ExtraFields[t][i][k] = Phrase(rnd);
            }
            if (!FactCheckable[t][i] || !rnd.Chance(0.5)) continue;
            static const int ratings[] = {1, 1, 2, -1};
            r.FactRatings[t][i] = ratings[rnd.Between(0, 3)];
            if (r.FactRatings[t][i] == -1) {
                r.FactValues[t][i] = Answer(rnd, t, i);
                if (extras > 0) r.FactExtraFields[t][i][1] = r.ExtraFields[t][i][1];
            }
        }
    }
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

void FillFirstInterviewTables(Random& rnd, const Options& o, int year)
{
    const int rows = std::clamp(o.PlanRows, 0, 200);
    TherapyPlan[1][0] = Date(rnd, year);
    TherapyPlan[2][0] = std::to_string(rows);
    for (int row = 1; row <= rows; ++row) {
        TherapyPlan[1][row] = std::to_string(rnd.Between(1, 29));
        TherapyPlan[2][row] = Phrase(rnd);
        TherapyPlan[3][row] = std::to_string(rnd.Between(10, 99));
        TherapyPlan[4][row] = Phrase(rnd);
        TherapyPlan[5][row] = std::to_string(rnd.Between(0, 100));
        TherapyPlan[6][row] = rnd.Chance(0.5) ? "offen" : "erreicht";
    }
    AppointmentProtocolCount = std::clamp(o.ProtocolEntries, 0, 1000);
    for (int n = 1; n <= AppointmentProtocolCount; ++n) {
        AppointmentProtocols[0][n] = Date(rnd, year + n / 40);
        AppointmentProtocols[1][n] = Two(rnd.Between(8, 18)) + ":00";
        AppointmentProtocols[3][n] = Places[rnd.Chance(0.5) ? 1 : 2];
        AppointmentProtocols[4][n] = rnd.Chance(0.8) ? "e" : "g";
        AppointmentProtocols[6][n] = std::to_string(rnd.Between(-1, 1));
        AppointmentProtocols[9][n] = std::to_string(rnd.Between(1, 2));
        for (int f = 10; f <= 43; ++f)
            if (rnd.Chance(0.5)) AppointmentProtocols[f][n] = Phrase(rnd);
    }
    ReportCounters[0] = rnd.Between(0, 5);
    for (int i = 1; i <= 5; ++i) ReportCounters[i] = rnd.Between(0, 2);
}

} // namespace

bool IsControlClient(int clientNumber, const Options& o)
{
    const double share = std::clamp(o.ControlShare, 0.0, 1.0);
    return std::floor(clientNumber * share + 1e-9) > std::floor((clientNumber - 1) * share + 1e-9);
}

std::string WriteClient(int clientNumber, const Options& o)
{
    Random rnd(o.Seed * 100003ull + static_cast<std::uint64_t>(clientNumber));
    ClearAllCaseData();
    const int interviews = std::clamp(o.Interviews, 1, 26);
    const bool control = IsControlClient(clientNumber, o);
    const char sex = "mwd"[rnd.Between(0, 2)];
    const std::string delict(1, "gson"[rnd.Between(0, 3)]);
    const std::string surname = Surnames[rnd.Between(0, 7)];
    const std::string firstName = FirstNames[rnd.Between(0, 7)];
    const int birthYear = rnd.Between(1950, 2000);
    const std::string birthDate = Date(rnd, birthYear);
    const int firstYear = rnd.Between(2015, 2022);
    const std::string number = Two(clientNumber / 100) + Two(clientNumber % 100);
    std::string firstName0;

    for (int k = 0; k < interviews; ++k) {
        Befragung& r = Interviews[k];
        const bool last = k == interviews - 1 && k > 0;
        std::string form = k == 0 ? std::string(1, "egaf"[rnd.Between(0, 3)])
                           : last ? (rnd.Chance(0.5) ? "n" : "z")
                                  : std::string(1, "egaft"[rnd.Between(0, 4)]);
        if (control && !last) form = "k";
        const std::string setting = rnd.Chance(0.5) ? "b" : "h";
        const std::string place = setting == "b" ? PlaceCodes[1] : PlaceCodes[2];
        r.FileName = number + sex + InterviewCodeFromNumber(k) + form + setting + (place.empty() ? "p" : place) + ".ani";
        r.ClientNumber = number;
        r.ClientSex = std::string(1, sex);
        r.InterviewNumberText = InterviewCodeFromNumber(k);
        r.InterviewNumber = k;
        r.TherapyForm = form;
        r.Setting = setting;
        r.Surname = surname;
        r.FirstName = firstName;
        r.BirthDate = birthDate;
        r.BirthPlace = rnd.Chance(0.8) ? "Köln" : "";
        r.Address = "Lindenweg " + std::to_string(rnd.Between(1, 99)) + ", 50667 Köln";
        r.Phone = "0221 " + std::to_string(rnd.Between(100000, 999999));
        r.EMail = "klient" + number + "@example.org";
        r.Delict = delict;
        r.PreliminaryTalksText = std::to_string(rnd.Between(0, 4));
        r.Therapist = "Therapeut " + std::to_string(rnd.Between(1, 5));
        r.TherapistSex = std::string(1, "mwd"[rnd.Between(0, 2)]);
        r.InYearStatistics = rnd.Chance(0.8);
        const int year = firstYear + k;
        r.InterviewDate = Date(rnd, std::min(year, 2024));
        r.AgeText = std::to_string(std::min(year, 2024) - birthYear) + ";" + std::to_string(rnd.Between(0, 11));
        BuildRecordHeaderLines(r);
        FillItems(r, rnd, o);
        FillTests(r, rnd, o);
        if (k == 0) {
            FillFirstInterviewTables(rnd, o, firstYear);
            firstName0 = r.FileName;
        }
        WriteInterviewFile(r);
    }
    return firstName0;
}

void WriteClients(int clients, const Options& options)
{
    for (int c = 1; c <= clients; ++c) WriteClient(c, options);
}

} // namespace casegen
