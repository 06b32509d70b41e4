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
#include "interview/item_view_support.h"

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

// Where a stored value comes from: a value of the file, or none for a
// constant of the rule alone.
using TFrom = TItmValueId;
constexpr TFrom Rule{};
constexpr TFrom P(std::int32_t k) { return PersonalValue(k); }
constexpr TFrom Z(std::int32_t n) { return ExtraValue(n); }

// How a rule puts a value of the file into a field: as the value's own
// field, as its own field with a value the rule makes of it even where the
// text is the same (KH03 "1" for any custody form of Z70), or as a field a
// further rule derives from it (the intent of those is noted only where
// they store: their condition is an empty field).
enum class TWay { Own, Turned, Derived };

// What the rule makes of the value for the field, stored there or not.
void Intend(const TKey& k, int field, const std::string& value, TFrom from, TWay way, bool options = false)
{
    if (runningNotes == nullptr || from.Kind == 0 || value.empty()) return;
    TItmIntent intent{from, k.Topic, k.Item, field, value, options, way != TWay::Own};
    intent.Derived = way == TWay::Derived;
    runningNotes->Intend(std::move(intent));
}

// The field `derived` of the rule goes with the source field when the
// import leaves that out.
void Derive(std::string_view derived, int field, std::string_view source)
{
    if (runningNotes == nullptr) return;
    const TKey d = KeyOf(derived), s = KeyOf(source);
    runningNotes->Derivations.push_back({d.Topic, d.Item, field, s.Topic, s.Item, 0});
}


// Stores into the answer (field 0) or an extra field, always: what earlier
// rules made of the field is replaced.
void Store(std::string_view key, int field, const std::string& value, TFrom from = Rule, TWay way = TWay::Own)
{
    const TKey k = KeyOf(key);
    (field == 0 ? WorkingAnswers[k.Topic][k.Item] : WorkingExtraFields[k.Topic][k.Item][field]) = value;
    if (runningNotes == nullptr) return;
    runningNotes->Replace(k.Topic, k.Item, field);
    Intend(k, field, value, from, way);
}

// Stores only into an empty field; a value meant for a field that holds
// another is noted all the same.
void SetField(std::string_view key, int field, const std::string& value, TFrom from, TWay way)
{
    const TKey k = KeyOf(key);
    const std::string& now = field == 0 ? WorkingAnswers[k.Topic][k.Item] : WorkingExtraFields[k.Topic][k.Item][field];
    if (now.empty()) Store(key, field, value, from, way);
    else if (way != TWay::Derived) Intend(k, field, value, from, way);
}
void Set(std::string_view key, const std::string& value, TFrom from = Rule, TWay way = TWay::Own)
{
    SetField(key, 0, value, from, way);
}
void SetExtra(std::string_view key, int field, const std::string& value, TFrom from = Rule, TWay way = TWay::Own)
{
    SetField(key, field, value, from, way);
}

// What the rule gives the empty answer without a value of the file that
// gives it: stored, or, where the import keeps defaults out, noted.
void Default(std::string_view key, const std::string& value, TItmValueId from = {})
{
    const TKey k = KeyOf(key);
    if (runningNotes != nullptr && runningNotes->KeepDefaultsOut)
        runningNotes->Defaults.push_back({from, k.Topic, k.Item, value});
    else
        Set(key, value);
}

// A value of the file that no code of its rule turns into an answer: left
// out whole.  `about`: the item it is about; empty for the value's line.
void LeaveOutUnmapped(TFrom from, std::string about)
{
    if (runningNotes != nullptr) runningNotes->Unmapped.push_back({from, std::move(about)});
}

// The value of the file that the answer holds, as its index gives it, for
// a rule that derives another answer from it; none where the answer holds
// something else (the case's own answer, which the rule derives from).
TFrom HoldingFileValue(std::string_view key, const std::string& value, TFrom from)
{
    return !value.empty() && WorkingAnswer(key) == value ? from : Rule;
}

// Whether the text is one option digit that the case's interview offers.
bool OffersOption(std::string_view key, const std::string& text)
{
    const TKey k = KeyOf(key);
    return text.size() == 1 && CaseOffersOption(k.Topic, k.Item, text[0]);
}

std::optional<double> ImportAmountOf(const std::string& text) { return AmountOf(text); }

// Indexes 26 and 27: when the sanction's answer is empty, its code and, by
// the code, the length into extra field 1; beside a sanction the case holds
// both are noted as what the value would have given.
void ImportSanction(const char* key, const std::string& value, TFrom from)
{
    if (value.empty()) return;
    const std::int32_t v = WholeNumberOr0(value);
    const std::string code = v >= 3 && v <= 8 ? "3" : v == 9 ? "4" : value;
    constexpr const char* lengths[10] = {"0", nullptr, nullptr, "0,5", "1", "2", "4", "10", "15", "20"};
    const char* length = v >= 0 && v <= 9 ? lengths[v] : nullptr;
    const bool empty = WorkingAnswer(key).empty();
    Set(key, code, from);
    if (length == nullptr) return;
    if (empty) SetExtra(key, 1, length, from);
    else Intend(KeyOf(key), 1, length, from, TWay::Own);
}

// F09 from F02 and F10 from F03: contacts by their number, from the value
// of the file where the number is that value.
void ImportContacts(const char* target, const char* source, const std::string& value, TFrom valueFrom)
{
    if (!WorkingAnswer(target).empty()) return;
    const auto x = ImportAmountOf(WorkingAnswer(source));
    if (!x) return;
    const char* answer = *x == 0 ? "0" : *x < 3 ? "2" : "3";
    const char* extra = *x == 0 ? "0" : *x < 3 ? "2" : "1";
    const TFrom from = HoldingFileValue(source, value, valueFrom);
    Store(target, 0, answer, from, TWay::Derived);
    Store(target, 1, extra, from, TWay::Derived);   // always
    if (from.Kind != 0) {
        Derive(target, 0, source);
        Derive(target, 1, source);
    }
}

// A code of DORAK: a whole number from 0 on, digits alone.
bool IsCode(const std::string& v)
{
    return !v.empty() && std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The count of leisure activities of index 13: a code, more than 10
// counting as 10; none for any other text.
std::optional<std::int32_t> ActivityCount(const std::string& v)
{
    if (!IsCode(v)) return std::nullopt;
    return v.size() > 2 ? 10 : std::min(std::stoi(v), 10);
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

std::string DorakNumberReading(const std::string& text)
{
    const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
    const std::size_t start = sign ? 1 : 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (start >= text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), digit))
        return text;
    const std::size_t first = std::min(text.find_first_not_of('0', start), text.size() - 1);
    const std::string digits = text.substr(first);
    return text[0] == '-' && digits != "0" ? "-" + digits : digits;
}

std::string ItmValueLabel(const TItmValueId& id)
{
    return (id.Kind == 'P' ? "$$" : "Z") + std::to_string(id.Index);
}

void TItmConversionNotes::Intend(TItmIntent intent) { Intents.push_back(std::move(intent)); }

void TItmConversionNotes::Replace(std::int32_t topic, std::int32_t item, std::int32_t field)
{
    std::erase_if(Intents, [&](const TItmIntent& i) { return i.Topic == topic && i.Item == item && i.Field == field; });
}

bool CaseOffersOption(std::int32_t topic, std::int32_t item, char c)
{
    return ItemOffersOption(topic, item, c) &&
           InterviewEnablesOption(topic, item, c - '0', CurrentInterviewNumberText == "0", CurrentSetting == "h");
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
    // "nichts davon zutreffend" alone, as the interview stores it (" 7") or
    // as an import wrote it ("7"), is the file's "0".
    const bool noneApplies = h03 == "7" || h03 == " 7";
    pa[5] = noneApplies ? "0" : distinct;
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

void ApplyPersonalDataFromItm(const TDorakPersonal& values, bool ageKnown, TItmConversionNotes* notes)
{
    const TNotesOfConversion keep(notes);
    // Every value read once as a number where it is one ("07" as 7), for
    // every index alike; H03's value is a set of option digits and KV06's
    // supplement a free text, both taken as the file wrote them.
    TDorakPersonal pa{};
    for (std::int32_t k = 1; k <= 30; ++k) pa[k] = DorakNumberReading(values[k]);
    // 1
    Set("P02", pa[1], P(1));
    if (WorkingAnswer("P02") == "1") Store("P01", 0, "0", pa[1] == "1" ? P(1) : Rule, TWay::Turned);   // always
    // 2
    std::string h01 = pa[2];
    if (h01 == "3") h01 = "4";
    else if (h01 == "2") h01 = "3";
    Set("H01", h01, P(2));
    // 3 and 4: H02 := "01" when empty, with the options the codes add; a
    // code of neither is left out.
    const auto options = [](const std::string& code, const char* one, const char* two) -> std::optional<std::string> {
        if (code.empty() || code == "0") return std::string();
        if (code == "1") return std::string(one);
        if (code == "2") return std::string(two);
        return std::nullopt;
    };
    const std::optional<std::string> h3 = options(pa[3], "2", "23");
    const std::optional<std::string> h4 = options(pa[4], "7", "78");
    // Codes that name no option give H02 only the rule's default "01",
    // which no value of the file says.
    if (!h3) LeaveOutUnmapped(P(3), "H02");
    if (!h4) LeaveOutUnmapped(P(4), "H02");
    const bool optionNamed = (h3 && !h3->empty()) || (h4 && !h4->empty());
    const bool h02Empty = WorkingAnswer("H02").empty();
    if (h02Empty && optionNamed) Store("H02", 0, "01" + h3.value_or("") + h4.value_or(""));
    if (h02Empty && !optionNamed && pa[3] != "0" && pa[4] != "0") Default("H02", "01");
    const TKey h02 = KeyOf("H02");
    if (h3 && !h3->empty()) Intend(h02, 0, *h3, P(3), TWay::Own, true);
    if (h4 && !h4->empty()) Intend(h02, 0, *h4, P(4), TWay::Own, true);
    // A code "0": H02 holds neither of the value's options.
    for (const auto& [k, excluded] : {std::pair{3, "23"}, std::pair{4, "78"}}) {
        if (pa[k] != "0") continue;
        if (h02Empty && !optionNamed) {
            if (k == 4 && pa[3] == "0" && WorkingAnswer("H02") == "01") continue;   // given by $$3's default
            Default("H02", "01", P(k));
        } else if (runningNotes != nullptr) {
            TItmIntent intent{P(k), h02.Topic, h02.Item, 0, "", true, true};
            intent.Excluded = excluded;
            runningNotes->Intend(std::move(intent));
        }
    }
    // 5, always.  H03 is a set of its options: each option of the value
    // that H03 does not hold yet is added once, in the value's order, so a
    // file imported again (the export gives H03's distinct options) adds
    // nothing.  Blanks, which part the options of the interview's own form
    // (" 2 4"), are no characters of the value.  The value "0" alone, the
    // file's "none of them", gives option 7, "nichts davon zutreffend".  A
    // value with a character that is no option of the case's H03 is left out
    // whole.
    const std::string& v5 = values[5] == "0" ? std::string("7") : values[5];
    if (!v5.empty()) {
        const TKey h03Key = KeyOf("H03");
        std::string taken;
        bool offered = true;
        for (const char c : v5) {
            if (c == ' ') continue;
            offered = offered && CaseOffersOption(h03Key.Topic, h03Key.Item, c);
            if (taken.find(c) == std::string::npos) taken += c;
        }
        if (!offered || taken.empty()) {
            LeaveOutUnmapped(P(5), "H03");
        } else {
            std::string h03 = values[5] == "0" ? std::string("7") : WorkingAnswer("H03");
            if (values[5] != "0")
                for (const char c : taken)
                    if (h03.find(c) == std::string::npos) h03 += c;
            Store("H03", 0, h03);
            Intend(h03Key, 0, taken, P(5), TWay::Own, true);
        }
    }
    // 6 .. 11
    Set("H05", pa[6], P(6));
    Set("B02", pa[7], P(7));
    Set("B01", pa[8], P(8));
    Set("B03", pa[9], P(9));
    Set("B04", pa[10], P(10));
    Set("B05", pa[11], P(11));
    // 12: one of B08's options, the value or one less when it is above 1;
    // a value that gives none of them (a negative number, a fraction) is
    // left out whole.
    if (!pa[12].empty()) {
        const double v = DecimalNumberOr0(pa[12]);
        const std::string option = v > 1 ? RoundedWholeText(v - 1) : pa[12];
        if (OffersOption("B08", option)) Set("B08", option, P(12));
        else LeaveOutUnmapped(P(12), "B08");
    }
    // 13: the activities the file counts; the others "0", a constant.  A
    // value that is no count leaves them all "0", as an empty one does.
    const std::optional<std::int32_t> count = ActivityCount(pa[13]);
    if (!pa[13].empty() && !count) LeaveOutUnmapped(P(13), "");
    const std::int32_t activities = count.value_or(0);
    // A count of none is the file's "0" for every activity.
    const TFrom none = count == 0 ? P(13) : Rule;
    for (int k = 1; k <= 10; ++k) {
        const std::string key = std::string(k < 10 ? "Z0" : "Z") + std::to_string(k);
        if (k <= activities) Set(key, "2", P(13));
        else Set(key, "0", none, TWay::Turned);
    }
    // 14 .. 16
    Set("Z11", pa[14], P(14));
    Set("F02", pa[15], P(15));
    SetExtra("F02", 1, pa[15], P(15));
    Set("F03", pa[15], P(15));
    SetExtra("F03", 1, pa[15], P(15));
    Set("P03", pa[16], P(16));
    // After index 16: contacts and family contacts by their numbers.
    ImportContacts("F09", "F02", pa[15], P(15));
    ImportContacts("F10", "F03", pa[15], P(15));
    if (WorkingAnswer("F06").empty()) {
        if (const auto x = ImportAmountOf(WorkingAnswer("P03"))) {
            const TFrom from = HoldingFileValue("P03", pa[16], P(16));
            Store("F06", 0, *x == 0 ? "0" : "3", from, TWay::Derived);
            SetExtra("F06", 1, *x == 0 ? "0" : "1", from, TWay::Derived);
            if (from.Kind != 0) {
                Derive("F06", 0, "P03");
                Derive("F06", 1, "P03");
            }
        }
    }
    // 17: the amounts of a consumption above 1 are the rule's estimates.
    if (DecimalNumberOr0(pa[17]) > 1) {
        SetExtra("S01", 1, "8", P(17), TWay::Derived);
        SetExtra("S02", 1, "1", P(17), TWay::Derived);
        SetExtra("S03", 1, "0,5", P(17), TWay::Derived);
    }
    constexpr struct {
        const char* Key;
        const char* Heavy;
    } substances[] = {{"S01", "12"}, {"S02", "2"}, {"S03", "1"}};
    for (const auto& s : substances) {
        const bool empty = WorkingAnswer(s.Key).empty();
        Set(s.Key, RaiseStep(pa[17]), P(17));
        if (empty && pa[17] == "4") Store(s.Key, 1, s.Heavy, P(17), TWay::Derived);   // always
    }
    // 18, 19.  Y04 takes "1" for any code but 0 and 4; a value that is no
    // code (no whole number from 0 on) is left out.
    Set("S07", RaiseStep(pa[18]), P(18));
    if (!pa[19].empty() && !IsCode(pa[19])) LeaveOutUnmapped(P(19), "Y04");
    else if (!pa[19].empty()) Set("Y04", pa[19] == "0" ? "0" : pa[19] == "4" ? "2" : "1", P(19));
    if (pa[19] == "1") SetExtra("Y04", 2, "0,25", P(19));
    if (pa[19] == "2") SetExtra("Y04", 2, "0,5", P(19));
    if (pa[19] == "3") SetExtra("Y04", 2, "1", P(19));
    if (pa[19] == "4") SetExtra("Y04", 2, "2", P(19));
    // 20: the options of the code; a code the table does not know is left
    // out whole.
    if (!pa[20].empty()) {
        static const std::pair<const char*, const char*> offences[] = {
            {"0", "0"}, {"1", "1"},   {"2", "2"},      {"3", "3"},  {"4", "123"}, {"5", "4"},  {"6", "4"},   {"7", "1234"},
            {"8", "5"}, {"9", "5"},   {"10", "12345"}, {"11", "6"}, {"12", "7"},  {"13", "8"}, {"14", "9"},  {"15", "789"}};
        const auto code = std::find_if(std::begin(offences), std::end(offences),
                                       [&](const auto& offence) { return pa[20] == offence.first; });
        if (code != std::end(offences)) Set("KA02", code->second, P(20));
        else LeaveOutUnmapped(P(20), "KA02");
    }
    // 21 .. 25
    Set("KV02", pa[21], P(21));
    if (pa[22] == "0") SetExtra("KV06", 1, "0", P(22));
    SetExtra("KV06", 2, values[22], P(22));
    Set("KV03", pa[23], P(23));
    // 24: the income and its sources, each "0" but the one the amount falls
    // into; all of them only with a value.
    if (!pa[24].empty()) {
        Set("G01", pa[24], P(24));
        Set("G02", pa[24], P(24));
        for (int k = 1; k <= 8; ++k) SetExtra("G02", k, "0");
        if (const auto x = ImportAmountOf(pa[24])) {
            const int field = *x < 200 ? 3 : *x <= 400 ? 4 : *x >= 600 ? 6 : 0;
            if (field != 0 && WorkingExtra("G02", field) == "0") Store("G02", field, pa[24], P(24));
        }
    }
    Set("KV08", pa[25], P(25));
    // 26, 27: the sanctions; KA01 always.
    if (pa[20] == "0") Store("KA01", 0, "0", P(20), TWay::Derived);
    if (WorkingAnswer("KA01") == "0" && DecimalNumberOr0(pa[26]) > 0) Store("KA01", 0, "1", P(26), TWay::Derived);
    ImportSanction("KA03", pa[26], P(26));
    if (DecimalNumberOr0(pa[27]) > 0) Store("KA01", 0, "5", P(27), TWay::Derived);
    ImportSanction("KA04", pa[27], P(27));
    // 28 .. 30
    Set("KA05", pa[28], P(28));
    Set("VF16", pa[29] == "3" ? "4" : pa[29], P(29));
    Set("N02", pa[30] == "3" ? "4" : pa[30], P(30));
    // At the end.  A01 and A02 "0" (the country itself) and A07 "3" are the
    // rules' defaults, which no value of the file gives.
    if (WorkingAnswer("A01").empty()) Default("A01", "0");
    if (WorkingAnswer("A02").empty()) Default("A02", "0");
    if (ageKnown) Set("A03", std::to_string(CurrentAgeYears));
    if (WorkingAnswer("A07").empty()) Default("A07", "3");
}

void ConvertStaxiFromItm(const TDorakExtras& z, TItmConversionNotes* notes)
{
    const TNotesOfConversion keep(notes);
    Set("X01", z[1], Z(1));
    Set("X02", z[2], Z(2));
    Set("X03", z[3], Z(3));
    Set("X04", z[4], Z(4));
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
void ImportConsumption(const char* key, const std::string& value, TFrom from, const char* none, const char* some,
                       const char* heavy)
{
    if (value.empty()) return;
    const char* amount = value == "0" ? none : value == "1" || value == "2" || value == "3" ? some : value == "4" ? heavy : nullptr;
    if (amount != nullptr) SetExtra(key, 1, amount, from);
    Set(key, value == "3" ? "4" : value, from);
}

// Z56 and Z69: Y01 from the number, one more when above 0.
void ImportCareYears(const std::string& value, TFrom from)
{
    const auto y = AmountOf(value);
    if (!y) return;
    const double years = *y > 0 ? *y + 1 : *y;
    Set("Y01", RoundedWholeText(years), from);
}

// Z57 and Z59: a stay in care with its length.
void ImportStay(const std::string& value, TFrom from, const char* kind)
{
    const auto x = AmountOf(value);
    if (!x || *x <= 0) return;
    Set("Y06", "1", from, TWay::Derived);
    Set("Y07", value, from);
    Set(kind, value, from);
    Set("M08", value, from);
}

} // namespace

void ConvertFamilyTestFromItm(const TDorakExtras& z, TItmConversionNotes* notes)
{
    const TNotesOfConversion keep(notes);
    Set("H06", z[1], Z(1));
    Set("E01", z[2], Z(2));
    if (const auto v = ChildCount(z[3])) {
        for (int k = 1; k <= *v; ++k) Set(ChildKey(4, k), "0", Z(3));
    } else if (!z[3].empty()) {
        LeaveOutUnmapped(Z(3), "");
    }
    if (const auto v = ChildCount(z[2])) {
        const TFrom status = z[4].empty() ? Z(2) : Z(4);
        if (z[4] == "0") {
            for (int k = 1; k <= *v; ++k) Set(ChildKey(7, k), "2", status);
        } else {
            for (int k = 1; k <= *v - 1; ++k) Set(ChildKey(7, k), "0", status);
        }
        SetExtra("E03", 2, z[5], Z(5));
        Set("E03", z[44], Z(44));
        const int last = static_cast<int>(*v);
        if (last == *v && last >= 1) {
            SetExtra(ChildKey(3, last), 2, z[6], Z(6));
            Set(ChildKey(3, last), z[45], Z(45));
        }
    }
    if (const auto x = AmountOf(z[7]); x && *x >= 2) Set("E34", "1", Z(7));
    Set("E46", z[10], Z(10));
    Set("P06", z[11], Z(11));
    // The frequency of a contact comes with its answer: only where the
    // answer is the file's (a case that holds another answer keeps it, and
    // the file's value then derives nothing).
    const auto withFrequency = [](const char* key, const std::string& value, TFrom from) {
        Set(key, value, from);
        if (!value.empty() && WorkingAnswer(key) == value) SetExtra(key, 1, "1", from, TWay::Derived);
    };
    withFrequency("F04", z[12], Z(12));
    const TFrom partnerFrom = z[14].empty() ? Z(13) : Z(14);
    withFrequency("F08", z[14].empty() ? z[13] : z[14], partnerFrom);
    withFrequency("F09", z[15], Z(15));
    withFrequency("F10", z[15], Z(15));
    Set("F11", z[16], Z(16));
    if (z[18].empty()) Set("F15", z[17], Z(17));
    else Set("F15", z[18], Z(18));
    Set("F16", z[19], Z(19));
    Set("F17", z[19], Z(19));
    Set("B09", z[20] == "1" ? "2" : z[20], Z(20));
    Set("B13", z[21], Z(21));
    Set("B14", z[21], Z(21));
    Set("H02", z[22], Z(22));
    ImportConsumption("S04", z[23], Z(23), "0", "10", "25");
    ImportConsumption("S05", z[24], Z(24), "0", "3", "6");
    ImportConsumption("S06", z[25], Z(25), "0", "1", "3");
    if (!z[26].empty()) {
        const auto x = AmountOf(z[26]);
        const bool above6 = x && *x > 6;
        std::string w01 = z[26] == "0" ? "3" : z[26] == "1" || z[26] == "2" ? "2" : z[26] == "3" ? "1" : "";
        if (above6) w01 = "3";
        std::string w31 = z[26] == "0" ? "0" : "";
        if (x && *x > 0 && *x < 3) w31 = "1";
        if (x && *x > 2 && *x < 7) w31 = "2";
        if (above6) w31 = "3";
        if (w01.empty() && w31.empty()) LeaveOutUnmapped(Z(26), "W01");
        Set("W01", w01, Z(26));
        Set("W31", w31, Z(26));
    }
    Set("X01", z[27], Z(27));
    Set("X02", z[28], Z(28));
    Set("X03", z[29], Z(29));
    Set("X04", z[30], Z(30));
    if (z[42] == "2") {
        Store("A01", 0, "3", Z(42));   // always
        Store("A02", 0, "3", Z(42));
    }
    if (!z[43].empty()) {
        Set("H10", z[43], Z(43));
        Set("H12", z[43], Z(43));
        Set("H14", z[43], Z(43));
        Set("H13", "1", Z(43), TWay::Derived);
    }
    Set("E37", z[48], Z(48));
    Set("I02", z[52], Z(52));
    Set("P04", z[53], Z(53));
    if (!z[69].empty()) {
        Set("E48", z[69], Z(69));
        ImportCareYears(z[69], Z(69));
    } else if (!z[56].empty()) {
        Set("E48", z[56], Z(56));
        ImportCareYears(z[56], Z(56));
    } else {
        Set("E48", z[55], Z(55));
    }
    ImportStay(z[59], Z(59), "M02");
    ImportStay(z[57], Z(57), "M01");
    Set("E02", z[58], Z(58));
    Set("E35", z[60], Z(60));
    Set("E36", z[61] + (z[62] == "0" || z[62] == "1" ? z[62] : ""), Z(61));
    Set("E40", z[63], Z(63));
    Set("E41", z[64], Z(64));
    if (z[67].empty()) Set("E43", z[65], Z(65));
    else Set("E43", z[67], Z(67));
    Set("E42", z[68], Z(68));
    // The side without any of its reactions gets "7", the box "nichts davon
    // zutreffend" of E44 and E45.
    constexpr struct {
        const char* Value;
        const char* E44;
        const char* E45;
    } living[] = {{"0", "1234", "7"}, {"1", "456", "6"}, {"2", "5", "456"}, {"3", "7", "1234"}};
    const auto place =
        std::find_if(std::begin(living), std::end(living), [&](const auto& l) { return z[66] == l.Value; });
    if (place != std::end(living)) {
        Set("E44", place->E44, Z(66));
        Set("E45", place->E45, Z(66));
    } else if (!z[66].empty()) {
        LeaveOutUnmapped(Z(66), "E44");
    }
    if (z[70] == "0") {
        Set("KH03", "0", Z(70));
    } else if (!z[70].empty()) {
        Set("KH03", "1", Z(70), TWay::Turned);
        Set("KH04", z[70], Z(70));
    }
    Set("KH09", z[71] == "5" ? "4" : z[71], Z(71));
    SetExtra("VF02", 1, z[72], Z(72));
}
