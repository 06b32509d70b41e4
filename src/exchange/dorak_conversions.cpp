#include "exchange/dorak_conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"

namespace {

struct TKey {
    std::int32_t Topic = 0;
    std::int32_t Item = 0;
};

TKey KeyOf(std::string_view key)
{
    const std::string_view code = key.substr(0, key.size() - 2);
    const std::int32_t item = (key[key.size() - 2] - '0') * 10 + (key[key.size() - 1] - '0');
    for (std::int32_t t = 1; t <= 30; ++t)
        if (TopicCodes[t] == code && item >= 1 && item <= TopicItemCounts[t]) return {t, item};
    std::abort();   // a key of the rules below that the catalogue does not know
}

// --- reading the interview for the export ---------------------------------------------------

const std::string& Answer(const Befragung& r, std::string_view key)
{
    const TKey k = KeyOf(key);
    return r.Answers[k.Topic][k.Item];
}

const std::string& Extra(const Befragung& r, std::string_view key, int field)
{
    const TKey k = KeyOf(key);
    return r.ExtraFields[k.Topic][k.Item][field];
}

std::optional<std::int32_t> WholeOf(const std::string& text)
{
    const std::int32_t v = ParseIntOrMissing(text);
    if (IsMissing(v)) return std::nullopt;
    return v;
}

std::optional<double> AmountOf(const std::string& text)
{
    const double v = ParseFloatOrMissing(text);
    if (IsMissing(v)) return std::nullopt;
    return v;
}

// The number rounded to a whole number, in decimal digits; a number beyond
// the range of whole numbers keeps its general form.
std::string RoundedWholeText(double v)
{
    const double rounded = std::nearbyint(v);
    if (!(std::fabs(rounded) < 9.0e18)) return GeneralNumberText(rounded);
    return std::to_string(static_cast<long long>(rounded));
}

// "2" becomes "1", "3" becomes "2", "4" becomes "3"; others stay.
std::string LowerStep(const std::string& v)
{
    if (v == "2") return "1";
    if (v == "3") return "2";
    if (v == "4") return "3";
    return v;
}

// "1" becomes "2", "2" becomes "3", "3" becomes "4"; others stay.
std::string RaiseStep(const std::string& v)
{
    if (v == "1") return "2";
    if (v == "2") return "3";
    if (v == "3") return "4";
    return v;
}

std::string ExportSubstances(const Befragung& r)
{
    const std::string& s01 = Answer(r, "S01");
    const std::string& s02 = Answer(r, "S02");
    const std::string& s03 = Answer(r, "S03");
    std::optional<std::int32_t> largest = WholeOf(s01);
    const auto consider = [&](const std::string& text) {
        if (const auto v = WholeOf(text); v && (!largest || *v > *largest)) largest = v;
    };
    if (!s01.empty()) consider(s02);
    if (!s01.empty() && !s02.empty()) consider(s03);
    if (!largest) return {};
    const std::string text = std::to_string(*largest);
    if (text != "4") return LowerStep(text);
    const auto above = [&](const char* key, double bound) {
        const auto amount = AmountOf(Extra(r, key, 1));
        return amount && *amount > bound;
    };
    return above("S01", 3) || above("S02", 1) || above("S03", 0.5) ? "4" : "3";
}

std::string ExportAlcoholFrequency(const Befragung& r)
{
    const std::string& s07 = Answer(r, "S07");
    if (!WholeOf(s07)) return {};
    if (s07 == "4") {
        const auto amount = AmountOf(Extra(r, "S07", 2));
        return amount && *amount < 1.5 ? "3" : "4";
    }
    return LowerStep(s07);
}

std::string ExportPsychologicalHelp(const Befragung& r)
{
    const std::string& y04 = Answer(r, "Y04");
    if (!WholeOf(y04)) return {};
    if (y04 == "0") return "0";
    std::string v = y04 == "4" ? "2" : "1";
    if (const auto x = AmountOf(Extra(r, "Y04", 2))) v = *x <= 0.25 ? "1" : *x <= 0.5 ? "2" : *x <= 1 ? "3" : "4";
    return v;
}

std::string ExportOffence(const Befragung& r)
{
    // The options' digits, without the blanks the interview stores before
    // each (" 1 2 3 4").
    std::string a = Answer(r, "KA02");
    std::erase(a, ' ');
    std::string v;
    if (a == "0") v = "0";
    for (char o : {'1', '2', '3'})
        if (AnswerHasOption(a, o)) v = std::string(1, o);
    if (a == "123") v = "4";
    if (AnswerHasOption(a, '4')) v = "5";
    if (a == "1234") v = "7";
    if (AnswerHasOption(a, '5')) v = "8";
    if (a == "12345") v = "10";
    if (AnswerHasOption(a, '6')) v = "11";
    if (AnswerHasOption(a, '7')) v = "12";
    if (AnswerHasOption(a, '8')) v = "13";
    if (AnswerHasOption(a, '9')) v = "14";
    if (a.find("789") != std::string::npos) v = "15";
    return v;
}

// Indexes 26 and 27: a sanction by its code and, for codes 3 and 5, its
// length in years by brackets.
std::string ExportSanction(const Befragung& r, const char* key)
{
    const std::string& answer = Answer(r, key);
    if (answer.empty()) return "0";
    const auto v = WholeOf(answer);
    if (!v) return {};
    if (*v < 3) return answer;
    if (*v == 4 || *v == 6) return "9";
    if (*v != 3 && *v != 5) return {};
    const auto x = AmountOf(Extra(r, key, 1));
    if (!x) return {};
    constexpr struct {
        double UpTo;
        const char* Code;
    } brackets[] = {{0.5, "3"}, {1, "4"}, {2, "5"}, {4, "6"}, {10, "7"}, {15, "8"}};
    for (const auto& b : brackets)
        if (*x <= b.UpTo) return b.Code;
    return {};
}

// --- storing into the current case ----------------------------------------------------------

// The notes of the conversion that runs, if its caller wants them.
TItmConversionNotes* runningNotes = nullptr;

// The notes a conversion keeps while it runs.
class TNotesOfConversion {
public:
    explicit TNotesOfConversion(TItmConversionNotes* notes) : before(runningNotes) { runningNotes = notes; }
    ~TNotesOfConversion() { runningNotes = before; }
    TNotesOfConversion(const TNotesOfConversion&) = delete;
    TNotesOfConversion& operator=(const TNotesOfConversion&) = delete;

private:
    TItmConversionNotes* before;
};

// Where a stored value comes from: a value of the file (or one a rule
// derives from it), or a constant of the rule alone.
enum class TFrom { File, Rule };

// Stores into the answer (field 0) or an extra field, always.
void Store(std::string_view key, int field, const std::string& value, TFrom from = TFrom::File)
{
    const TKey k = KeyOf(key);
    (field == 0 ? WorkingAnswers[k.Topic][k.Item] : WorkingExtraFields[k.Topic][k.Item][field]) = value;
    if (runningNotes != nullptr && from == TFrom::File && !value.empty())
        runningNotes->NoteFromFile(k.Topic, k.Item, field);
}

// Stores only into an empty field.
void Set(std::string_view key, const std::string& value, TFrom from = TFrom::File)
{
    if (WorkingAnswer(key).empty()) Store(key, 0, value, from);
}
void SetExtra(std::string_view key, int field, const std::string& value, TFrom from = TFrom::File)
{
    if (WorkingExtra(key, field).empty()) Store(key, field, value, from);
}

// A value of the file that no code of its rule turns into an answer: left
// out whole.
void LeaveOutUnmapped(std::string_view key, const std::string& value)
{
    if (runningNotes != nullptr) runningNotes->Unmapped.emplace_back(std::string(key), value);
}

// Whether the answer of the current case came from the file in this run.
bool FilledFromFile(std::string_view key)
{
    const TKey k = KeyOf(key);
    return runningNotes != nullptr && runningNotes->FromFile(k.Topic, k.Item, 0);
}

// Whether the text is one option digit that the item offers.
bool OffersOption(std::string_view key, const std::string& text)
{
    const TKey k = KeyOf(key);
    return text.size() == 1 && ItemOffersOption(k.Topic, k.Item, text[0]);
}

std::optional<double> ImportAmountOf(const std::string& text) { return AmountOf(text); }

void ImportSanction(const char* key, const std::string& value)
{
    if (!WorkingAnswer(key).empty()) return;
    std::string stored = value;
    if (!value.empty()) {
        const std::int32_t v = WholeNumberOr0(value);
        if (v >= 3 && v <= 8) stored = "3";
        if (v == 9) stored = "4";
        Store(key, 0, stored);
        constexpr const char* lengths[10] = {"0", nullptr, nullptr, "0,5", "1", "2", "4", "10", "15", "20"};
        if (v >= 0 && v <= 9 && lengths[v] != nullptr) SetExtra(key, 1, lengths[v]);
        return;
    }
    Store(key, 0, stored);
}

// F09 from F02 and F10 from F03: contacts by their number, from the file
// when the number came from it.
void ImportContacts(const char* target, const char* source)
{
    if (!WorkingAnswer(target).empty()) return;
    const auto x = ImportAmountOf(WorkingAnswer(source));
    if (!x) return;
    const char* answer = *x == 0 ? "0" : *x < 3 ? "2" : "3";
    const char* extra = *x == 0 ? "0" : *x < 3 ? "2" : "1";
    const TFrom from = FilledFromFile(source) ? TFrom::File : TFrom::Rule;
    Store(target, 0, answer, from);
    Store(target, 1, extra, from);   // always
}

} // namespace

std::string& WorkingAnswer(std::string_view key)
{
    const TKey k = KeyOf(key);
    return WorkingAnswers[k.Topic][k.Item];
}

std::string& WorkingExtra(std::string_view key, int field)
{
    const TKey k = KeyOf(key);
    return WorkingExtraFields[k.Topic][k.Item][field];
}

std::int32_t WholeNumberOr0(std::string_view text)
{
    std::size_t start = 0;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) start = 1;
    if (start >= text.size()) return 0;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return 0;
    std::int64_t v = 0;
    for (std::size_t i = start; i < text.size() && v < 10000000000LL; ++i) v = v * 10 + (text[i] - '0');
    if (v > 2147483647LL) return 0;
    return static_cast<std::int32_t>(text[0] == '-' ? -v : v);
}

double DecimalNumberOr0(std::string_view text)
{
    if (text.empty()) return 0.0;
    bool digits = false, point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '+' || c == '-') && i == 0) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return 0.0;
        digits = true;
    }
    if (!digits) return 0.0;
    const std::string copy(text.front() == '+' ? text.substr(1) : text);
    double v = 0.0;
    const auto result = std::from_chars(copy.data(), copy.data() + copy.size(), v);
    return result.ec == std::errc() ? v : 0.0;
}

TDorakPersonal DorakPersonalDataOf(const Befragung& r)
{
    TDorakPersonal pa{};
    pa[1] = Answer(r, "P02");
    std::string h01 = Answer(r, "H01");
    if (h01 == "3") h01 = "2";
    else if (h01 == "4") h01 = "3";
    pa[2] = h01;
    const std::string& h02 = Answer(r, "H02");
    pa[3] = AnswerHasOption(h02, '3') ? "2" : AnswerHasOption(h02, '2') ? "1" : "0";
    pa[4] = AnswerHasOption(h02, '8') ? "2" : AnswerHasOption(h02, '7') ? "1" : "0";
    const std::string& h03 = Answer(r, "H03");
    std::string distinct;
    for (char c : h03)
        if (distinct.find(c) == std::string::npos) distinct += c;
    pa[5] = h03 == "7" ? "0" : distinct;
    pa[6] = Answer(r, "H05");
    pa[7] = Answer(r, "B02");
    pa[8] = Answer(r, "B01");
    pa[9] = Answer(r, "B03");
    pa[10] = Answer(r, "B04");
    pa[11] = Answer(r, "B05");
    const TKey b08 = KeyOf("B08");
    const double value = r.ItemValuesSB[b08.Topic][b08.Item][0];
    if (!IsMissing(value))
        pa[12] = value > 1 ? RoundedWholeText(value + 1) : GeneralNumberText(value);
    int activities = 0;
    for (int k = 1; k <= 10; ++k) {
        const std::string& z = Answer(r, std::string(k < 10 ? "Z0" : "Z") + std::to_string(k));
        if (z.empty() || z == "0") break;
        ++activities;
    }
    pa[13] = std::to_string(activities);
    pa[14] = Answer(r, "Z11");
    pa[15] = Extra(r, "F02", 1);
    pa[16] = Answer(r, "P03");
    pa[17] = ExportSubstances(r);
    pa[18] = ExportAlcoholFrequency(r);
    pa[19] = ExportPsychologicalHelp(r);
    pa[20] = ExportOffence(r);
    pa[21] = Answer(r, "KV02");
    pa[22] = Extra(r, "KV06", 2);
    pa[23] = Answer(r, "KV03");
    pa[24] = Answer(r, "G01");
    pa[25] = Answer(r, "KV08");
    pa[26] = ExportSanction(r, "KA03");
    pa[27] = Answer(r, "KA04").empty() ? pa[26] : ExportSanction(r, "KA04");
    pa[28] = Answer(r, "KA05");
    pa[29] = Answer(r, "VF16");
    pa[30] = Answer(r, "N02");
    return pa;
}

TDorakPersonal FillDorakPersonalData() { return DorakPersonalDataOf(Interviews[CurrentInterviewIndex]); }

void TItmConversionNotes::NoteFromFile(std::int32_t topic, std::int32_t item, std::int32_t field)
{
    fromFile.set(Bit(topic, item, field));
}

bool TItmConversionNotes::FromFile(std::int32_t topic, std::int32_t item, std::int32_t field) const
{
    return fromFile.test(Bit(topic, item, field));
}

std::size_t TItmConversionNotes::Bit(std::int32_t topic, std::int32_t item, std::int32_t field)
{
    return (static_cast<std::size_t>(topic) * 61 + static_cast<std::size_t>(item)) * 9 + static_cast<std::size_t>(field);
}

std::string ApplyPersonalDataFromItm(const TDorakPersonal& pa, bool ageKnown, TItmConversionNotes* notes)
{
    const TNotesOfConversion keep(notes);
    // 1
    Set("P02", pa[1]);
    if (WorkingAnswer("P02") == "1") Store("P01", 0, "0", pa[1].empty() ? TFrom::Rule : TFrom::File);   // always
    // 2
    std::string h01 = pa[2];
    if (h01 == "3") h01 = "4";
    else if (h01 == "2") h01 = "3";
    Set("H01", h01);
    // 3 and 4
    if (WorkingAnswer("H02").empty()) {
        std::string h02 = "01";
        if (pa[3] == "1") h02 += "2";
        if (pa[3] == "2") h02 += "23";
        if (pa[4] == "1") h02 += "7";
        if (pa[4] == "2") h02 += "78";
        Store("H02", 0, h02, pa[3].empty() && pa[4].empty() ? TFrom::Rule : TFrom::File);
    }
    // 5, always.  H03 is a set of its options, the digits 0 to 6: each
    // option of the value that H03 does not hold yet is added once, in the
    // value's order, so a file imported again (the export gives H03's
    // distinct options) adds nothing.  A character that is no option is
    // left out and named to the caller; blanks, which part the options of
    // the interview's own form (" 2 4"), are no characters of the value.
    // The value "0" alone gives option 0, "keines davon".
    std::string leftOut;
    std::string h03 = WorkingAnswer("H03");
    if (pa[5] == "0") {
        h03 = "0";
    } else {
        for (const char c : pa[5]) {
            if (c == ' ') continue;
            const bool option = c >= '0' && c <= '6';
            std::string& into = option ? h03 : leftOut;
            if (into.find(c) == std::string::npos) into += c;
        }
    }
    Store("H03", 0, h03, pa[5].empty() ? TFrom::Rule : TFrom::File);
    // 6 .. 11
    Set("H05", pa[6]);
    Set("B02", pa[7]);
    Set("B01", pa[8]);
    Set("B03", pa[9]);
    Set("B04", pa[10]);
    Set("B05", pa[11]);
    // 12: one of B08's options, the value or one less when it is above 1;
    // a value that gives none of them (a negative number, a fraction) is
    // left out whole.
    if (WorkingAnswer("B08").empty() && !pa[12].empty()) {
        const double v = DecimalNumberOr0(pa[12]);
        const std::string option = v > 1 ? RoundedWholeText(v - 1) : pa[12];
        if (OffersOption("B08", option)) Store("B08", 0, option);
        else LeaveOutUnmapped("B08", pa[12]);
    }
    // 13: the activities the file counts; the others "0", a constant.
    std::int32_t activities = std::min(WholeNumberOr0(pa[13]), 10);
    if (activities < 0) activities = 0;
    for (int k = 1; k <= 10; ++k)
        Set(std::string(k < 10 ? "Z0" : "Z") + std::to_string(k), k <= activities ? "2" : "0",
            k <= activities ? TFrom::File : TFrom::Rule);
    // 14 .. 16
    Set("Z11", pa[14]);
    Set("F02", pa[15]);
    SetExtra("F02", 1, pa[15]);
    Set("F03", pa[15]);
    SetExtra("F03", 1, pa[15]);
    Set("P03", pa[16]);
    // After index 16: contacts and family contacts by their numbers.
    ImportContacts("F09", "F02");
    ImportContacts("F10", "F03");
    if (WorkingAnswer("F06").empty()) {
        if (const auto x = ImportAmountOf(WorkingAnswer("P03"))) {
            const TFrom from = FilledFromFile("P03") ? TFrom::File : TFrom::Rule;
            Store("F06", 0, *x == 0 ? "0" : "3", from);
            SetExtra("F06", 1, *x == 0 ? "0" : "1", from);
        }
    }
    // 17
    if (DecimalNumberOr0(pa[17]) > 1) {
        SetExtra("S01", 1, "8");
        SetExtra("S02", 1, "1");
        SetExtra("S03", 1, "0,5");
    }
    constexpr struct {
        const char* Key;
        const char* Heavy;
    } substances[] = {{"S01", "12"}, {"S02", "2"}, {"S03", "1"}};
    for (const auto& s : substances) {
        if (!WorkingAnswer(s.Key).empty()) continue;
        Store(s.Key, 0, RaiseStep(pa[17]));
        if (pa[17] == "4") Store(s.Key, 1, s.Heavy);   // always
    }
    // 18, 19
    Set("S07", RaiseStep(pa[18]));
    if (!pa[19].empty()) Set("Y04", pa[19] == "0" ? "0" : pa[19] == "4" ? "2" : "1");
    if (pa[19] == "1") SetExtra("Y04", 2, "0,25");
    if (pa[19] == "2") SetExtra("Y04", 2, "0,5");
    if (pa[19] == "3") SetExtra("Y04", 2, "1");
    if (pa[19] == "4") SetExtra("Y04", 2, "2");
    // 20: the options of the code; a code the table does not know is left
    // out whole.
    if (WorkingAnswer("KA02").empty() && !pa[20].empty()) {
        static const std::pair<const char*, const char*> offences[] = {
            {"0", "0"}, {"1", "1"},   {"2", "2"},      {"3", "3"},  {"4", "123"}, {"5", "4"},  {"6", "4"},   {"7", "1234"},
            {"8", "5"}, {"9", "5"},   {"10", "12345"}, {"11", "6"}, {"12", "7"},  {"13", "8"}, {"14", "9"},  {"15", "789"}};
        const auto code = std::find_if(std::begin(offences), std::end(offences),
                                       [&](const auto& offence) { return pa[20] == offence.first; });
        if (code != std::end(offences)) Store("KA02", 0, code->second);
        else LeaveOutUnmapped("KA02", pa[20]);
    }
    // 21 .. 25
    Set("KV02", pa[21]);
    if (pa[22] == "0") SetExtra("KV06", 1, "0");
    SetExtra("KV06", 2, pa[22]);
    Set("KV03", pa[23]);
    Set("G01", pa[24]);
    Set("G02", pa[24]);
    for (int k = 1; k <= 8; ++k) SetExtra("G02", k, "0", TFrom::Rule);
    if (const auto x = ImportAmountOf(pa[24])) {
        const int field = *x < 200 ? 3 : *x <= 400 ? 4 : *x >= 600 ? 6 : 0;
        if (field != 0 && WorkingExtra("G02", field) == "0") Store("G02", field, pa[24]);
    }
    Set("KV08", pa[25]);
    // 26, 27: the sanctions; KA01 always.
    if (pa[20] == "0") Store("KA01", 0, "0");
    if (WorkingAnswer("KA01") == "0" && DecimalNumberOr0(pa[26]) > 0) Store("KA01", 0, "1");
    ImportSanction("KA03", pa[26]);
    if (DecimalNumberOr0(pa[27]) > 0) Store("KA01", 0, "5");
    ImportSanction("KA04", pa[27]);
    // 28 .. 30
    Set("KA05", pa[28]);
    Set("VF16", pa[29] == "3" ? "4" : pa[29]);
    Set("N02", pa[30] == "3" ? "4" : pa[30]);
    // At the end.  A02 offers no option 0, so its "0" is not written.
    Set("A01", "0", TFrom::Rule);
    if (ageKnown) Set("A03", std::to_string(CurrentAgeYears), TFrom::Rule);
    Set("A07", "3", TFrom::Rule);
    return leftOut;
}

void ConvertStaxiFromItm(const TDorakExtras& z, TItmConversionNotes* notes)
{
    const TNotesOfConversion keep(notes);
    Set("X01", z[1]);
    Set("X02", z[2]);
    Set("X03", z[3]);
    Set("X04", z[4]);
}

namespace {

// A count of children: the number, at most 5; none when it is not a number.
std::optional<double> ChildCount(const std::string& text)
{
    const auto v = AmountOf(text);
    if (!v) return std::nullopt;
    // At most 5 children; a count below -1 counts as -1 (no child either).
    return std::clamp(*v, -1.0, 5.0);
}

// Item key of child k's item at offset (E03 + 6 (k - 1) for the sex item).
std::string ChildKey(int first, int k)
{
    const int item = first + 6 * (k - 1);
    return "E" + std::string(item < 10 ? "0" : "") + std::to_string(item);
}

// Z23 .. Z25: a consumption level with its amount into extra field 1.
void ImportConsumption(const char* key, const std::string& value, const char* none, const char* some, const char* heavy)
{
    if (value.empty()) return;
    const char* amount = value == "0" ? none : value == "1" || value == "2" || value == "3" ? some : value == "4" ? heavy : nullptr;
    if (amount != nullptr) SetExtra(key, 1, amount);
    Set(key, value == "3" ? "4" : value);
}

// Z56 and Z69: Y01 from the number, one more when above 0.
void ImportCareYears(const std::string& value)
{
    const auto y = AmountOf(value);
    if (!y) return;
    const double years = *y > 0 ? *y + 1 : *y;
    Set("Y01", RoundedWholeText(years));
}

// Z57 and Z59: a stay in care with its length.
void ImportStay(const std::string& value, const char* kind)
{
    const auto x = AmountOf(value);
    if (!x || *x <= 0) return;
    Set("Y06", "1");
    Set("Y07", value);
    Set(kind, value);
    Set("M08", value);
}

} // namespace

void ConvertFamilyTestFromItm(const TDorakExtras& z, TItmConversionNotes* notes)
{
    const TNotesOfConversion keep(notes);
    Set("H06", z[1]);
    Set("E01", z[2]);
    if (const auto v = ChildCount(z[3]))
        for (int k = 1; k <= *v; ++k) Set(ChildKey(4, k), "0");
    if (const auto v = ChildCount(z[2])) {
        if (z[4] == "0") {
            for (int k = 1; k <= *v; ++k) Set(ChildKey(7, k), "2");
        } else {
            for (int k = 1; k <= *v - 1; ++k) Set(ChildKey(7, k), "0");
        }
        SetExtra("E03", 2, z[5]);
        Set("E03", z[44]);
        const int last = static_cast<int>(*v);
        if (last == *v && last >= 1) {
            SetExtra(ChildKey(3, last), 2, z[6]);
            Set(ChildKey(3, last), z[45]);
        }
    }
    if (const auto x = AmountOf(z[7]); x && *x >= 2) Set("E34", "1");
    Set("E46", z[10]);
    Set("P06", z[11]);
    Set("F04", z[12]);
    if (!z[12].empty()) SetExtra("F04", 1, "1");
    const std::string& partner = z[14].empty() ? z[13] : z[14];
    Set("F08", partner);
    if (!partner.empty()) SetExtra("F08", 1, "1");
    Set("F09", z[15]);
    Set("F10", z[15]);
    if (!z[15].empty()) {
        SetExtra("F09", 1, "1");
        SetExtra("F10", 1, "1");
    }
    Set("F11", z[16]);
    Set("F15", z[18].empty() ? z[17] : z[18]);
    Set("F16", z[19]);
    Set("F17", z[19]);
    Set("B09", z[20] == "1" ? "2" : z[20]);
    Set("B13", z[21]);
    Set("B14", z[21]);
    Set("H02", z[22]);
    ImportConsumption("S04", z[23], "0", "10", "25");
    ImportConsumption("S05", z[24], "0", "3", "6");
    ImportConsumption("S06", z[25], "0", "1", "3");
    if (!z[26].empty()) {
        const auto x = AmountOf(z[26]);
        const bool above6 = x && *x > 6;
        std::string w01 = z[26] == "0" ? "3" : z[26] == "1" || z[26] == "2" ? "2" : z[26] == "3" ? "1" : "";
        if (above6) w01 = "3";
        std::string w31 = z[26] == "0" ? "0" : "";
        if (x && *x > 0 && *x < 3) w31 = "1";
        if (x && *x > 2 && *x < 7) w31 = "2";
        if (above6) w31 = "3";
        Set("W01", w01);
        Set("W31", w31);
    }
    Set("X01", z[27]);
    Set("X02", z[28]);
    Set("X03", z[29]);
    Set("X04", z[30]);
    if (z[42] == "2") {
        Store("A01", 0, "3");   // always
        Store("A02", 0, "3");
    }
    if (!z[43].empty()) {
        Set("H10", z[43]);
        Set("H12", z[43]);
        Set("H14", z[43]);
        Set("H13", "1");
    }
    Set("E37", z[48]);
    Set("I02", z[52]);
    Set("P04", z[53]);
    if (!z[69].empty()) {
        Set("E48", z[69]);
        ImportCareYears(z[69]);
    } else if (!z[56].empty()) {
        Set("E48", z[56]);
        ImportCareYears(z[56]);
    } else {
        Set("E48", z[55]);
    }
    ImportStay(z[59], "M02");
    ImportStay(z[57], "M01");
    Set("E02", z[58]);
    Set("E35", z[60]);
    Set("E36", z[61] + (z[62] == "0" || z[62] == "1" ? z[62] : ""));
    Set("E40", z[63]);
    Set("E41", z[64]);
    Set("E43", z[67].empty() ? z[65] : z[67]);
    Set("E42", z[68]);
    constexpr struct {
        const char* Value;
        const char* E44;
        const char* E45;
    } living[] = {{"0", "1234", "0"}, {"1", "456", "6"}, {"2", "5", "456"}, {"3", "0", "1234"}};
    for (const auto& l : living)
        if (z[66] == l.Value) {
            Set("E44", l.E44);
            Set("E45", l.E45);
        }
    if (z[70] == "0") Set("KH03", "0");
    else if (!z[70].empty()) {
        Set("KH03", "1");
        Set("KH04", z[70]);
    }
    Set("KH09", z[71] == "5" ? "4" : z[71]);
    SetExtra("VF02", 1, z[72]);
}
