#include "interview/answer_bounds.h"

#include <cmath>
#include <limits>

#include "casedata/catalogue/catalogue.h"
#include "casedata/model/open_case.h"

namespace zv::wording {

namespace {

enum class Bound : std::int8_t { OpenMin, OpenMax, ExtraMin, ExtraMax };

// Where the value of a row comes from.
enum class From : std::int8_t {
    Answer,        // the number of the source's answer, when it is set
    Extra,         // the number of the source's supplement, when it is set
    Constant,      // the row's constant
    TodayYear,     // today's year plus the row's constant
    AgeMinus,      // the client's age minus the row's constant
};

// When the row runs at all.
enum class Guard : std::int8_t {
    Always,
    FirstInterview,
    InCustody,         // KH03 answered "1" or the setting "h"
    FactInCustody,     // KH03 answered "1" (the setting plays no part)
    AgeKnownAbove12,
};

// What stands in for a source that is not set.
enum class Fallback : std::int8_t {
    Keep,          // the bound keeps its value
    Constant,      // the row's fallback value
    AgeMinus,      // the client's age minus the row's fallback value
};

// What "set" means for the source beyond a text that is not empty.
enum class SetWhen : std::int8_t {
    NotEmpty,
    NotZero,       // ... and not "0"
    ChildAlive,    // ... and supplement 4 ("Lebend") of the source not "0"
};

struct BoundRow {
    Bound Slot;
    ItemAt Target;
    std::int32_t Field;            // supplement of the target (Extra* slots)
    From Source;
    ItemAt Of;
    std::int32_t OfField;          // supplement of the source (From::Extra)
    double Times, Plus;            // value = number * Times + Plus
    Fallback Else;
    double ElseValue;
    Guard When = Guard::Always;
    SetWhen IsSet = SetWhen::NotEmpty;
};

constexpr BoundRow OpenFromAnswer(Bound slot, ItemAt target, ItemAt of, double times, double plus, Fallback otherwise,
                                  double elseValue)
{
    return {slot, target, 0, From::Answer, of, 0, times, plus, otherwise, elseValue};
}

constexpr BoundRow ExtraFromAnswer(Bound slot, ItemAt target, std::int32_t field, ItemAt of, Fallback otherwise,
                                   double elseValue)
{
    return {slot, target, field, From::Answer, of, 0, 1, 0, otherwise, elseValue};
}

constexpr BoundRow FromExtra(Bound slot, ItemAt target, std::int32_t field, ItemAt of, std::int32_t ofField,
                             double plus, Fallback otherwise, double elseValue)
{
    return {slot, target, field, From::Extra, of, ofField, 1, plus, otherwise, elseValue};
}

constexpr BoundRow Fixed(Bound slot, ItemAt target, std::int32_t field, double value)
{
    return {slot, target, field, From::Constant, {}, 0, 0, value, Fallback::Keep, 0};
}

constexpr BoundRow Computed(Bound slot, ItemAt target, std::int32_t field, From source, double plus)
{
    return {slot, target, field, source, {}, 0, 0, plus, Fallback::Keep, 0};
}

constexpr BoundRow With(BoundRow row, Guard when)
{
    row.When = when;
    return row;
}

constexpr BoundRow With(BoundRow row, SetWhen isSet)
{
    row.IsSet = isSet;
    return row;
}

constexpr Bound OMin = Bound::OpenMin, OMax = Bound::OpenMax, XMin = Bound::ExtraMin, XMax = Bound::ExtraMax;
constexpr Fallback Keep = Fallback::Keep, Const = Fallback::Constant, Age = Fallback::AgeMinus;

// The bounds of every call, in their order; between the two tables the
// school classes of B02 by the certificate (B01) and the hint of B09.
constexpr BoundRow kFamilyAndFriendsRows[] = {
    OpenFromAnswer(OMax, {kH, 6}, {kH, 5}, 1, 1, Const, 21),
    FromExtra(OMin, {kF, 2}, 0, {kF, 2}, 1, 0, Const, 0),
    ExtraFromAnswer(XMax, {kF, 2}, 1, {kF, 2}, Const, 100),
    FromExtra(OMin, {kF, 3}, 0, {kF, 3}, 1, 0, Const, 0),
    ExtraFromAnswer(XMax, {kF, 3}, 1, {kF, 3}, Const, 100),
};

// G10's own answer is a choice; its bounds serve the fact check's number
// view, and its supplement (the amount saved) keeps the catalogue's bounds.
constexpr BoundRow kLaterRows[] = {
    With(FromExtra(XMin, {kS, 1}, 3, {kS, 1}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 2}, 3, {kS, 2}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 3}, 3, {kS, 3}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 4}, 3, {kS, 4}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 5}, 3, {kS, 5}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 6}, 4, {kS, 6}, 3, 1, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 7}, 4, {kS, 7}, 3, 1, Const, 5), Guard::FirstInterview),
    Fixed(XMin, {kG, 2}, 1, 0), Fixed(XMin, {kG, 2}, 2, 0), Fixed(XMin, {kG, 2}, 3, 0), Fixed(XMin, {kG, 2}, 4, 0),
    Fixed(XMin, {kG, 2}, 5, 0), Fixed(XMin, {kG, 2}, 6, 0), Fixed(XMin, {kG, 2}, 7, 0), Fixed(XMin, {kG, 2}, 8, 0),
    ExtraFromAnswer(XMax, {kG, 2}, 1, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 2, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 3, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 4, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 5, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 6, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 7, {kG, 2}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kG, 2}, 8, {kG, 2}, Const, MissingValue),
    Fixed(OMin, {kG, 10}, 0, 1),
    OpenFromAnswer(OMax, {kG, 10}, {kG, 2}, 1, 0, Const, MissingValue),
    FromExtra(XMin, {kKA, 7}, 2, {kKA, 7}, 1, 0, Keep, 0),
    FromExtra(XMax, {kKA, 7}, 1, {kKA, 7}, 2, 0, Keep, 0),
    ExtraFromAnswer(XMax, {kKV, 8}, 1, {kKV, 8}, Keep, 0),
    FromExtra(XMin, {kKV, 10}, 1, {kKV, 9}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 11}, 1, {kKV, 10}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 12}, 1, {kKV, 11}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 13}, 1, {kKV, 12}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 14}, 1, {kKV, 13}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 15}, 1, {kKV, 14}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 16}, 1, {kKV, 15}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 17}, 1, {kKV, 16}, 1, 0, Keep, 0),
    FromExtra(XMin, {kKV, 18}, 1, {kKV, 17}, 1, 0, Keep, 0),
    OpenFromAnswer(OMax, {kKH, 1}, {kKV, 8}, 1, 0, Keep, 0),
    OpenFromAnswer(OMax, {kKH, 10}, {kKV, 8}, 3, 0, Keep, 0),
    With(Computed(XMax, {kKE, 1}, 3, From::TodayYear, 30), Guard::InCustody),
    With(FromExtra(OMax, {kP, 3}, 0, {kP, 1}, 1, 0, Age, 14), SetWhen::NotZero),
    With(Computed(XMax, {kE, 3}, 2, From::AgeMinus, 12), Guard::AgeKnownAbove12),
    With(FromExtra(XMax, {kE, 9}, 2, {kE, 3}, 2, 0, Age, 12), SetWhen::ChildAlive),
    With(FromExtra(XMax, {kE, 15}, 2, {kE, 9}, 2, 0, Age, 12), SetWhen::ChildAlive),
    With(FromExtra(XMax, {kE, 21}, 2, {kE, 15}, 2, 0, Age, 12), SetWhen::ChildAlive),
    With(FromExtra(XMax, {kE, 27}, 2, {kE, 21}, 2, 0, Age, 12), SetWhen::ChildAlive),
    ExtraFromAnswer(XMax, {kN, 3}, 1, {kN, 3}, Const, MissingValue),
    ExtraFromAnswer(XMax, {kN, 5}, 1, {kN, 1}, Age, 14),
    ExtraFromAnswer(XMax, {kN, 15}, 2, {kN, 1}, Age, 14),
    ExtraFromAnswer(XMax, {kN, 16}, 2, {kN, 1}, Age, 14),
    ExtraFromAnswer(XMax, {kN, 17}, 2, {kN, 1}, Age, 14),
    ExtraFromAnswer(XMax, {kN, 18}, 2, {kN, 1}, Age, 14),
};

// The bounds of the fact check from the therapist's values: no bounds of
// the acquaintances (F03), the victims' ages (KA07) or the follow-up; the
// ages of the substance use only on checkable items, S07's "Bis" from its
// "Seit" without a year added (S06 keeps its bound); the discharge year by
// KH03 alone; P03 up to the age less 12.
constexpr BoundRow kFactCheckSubstanceRows[] = {
    With(FromExtra(XMin, {kS, 1}, 3, {kS, 1}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 2}, 3, {kS, 2}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 3}, 3, {kS, 3}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 4}, 3, {kS, 4}, 2, 0, Const, 5), Guard::FirstInterview),
    With(FromExtra(XMin, {kS, 5}, 3, {kS, 5}, 2, 0, Const, 5), Guard::FirstInterview),
};
constexpr BoundRow kFactCheckS07 = With(FromExtra(XMin, {kS, 7}, 4, {kS, 7}, 3, 0, Const, 5), Guard::FirstInterview);
constexpr BoundRow kFactCheckDischarge = With(Computed(XMax, {kKE, 1}, 3, From::TodayYear, 30), Guard::FactInCustody);
constexpr BoundRow kFactCheckPartnership = With(FromExtra(OMax, {kP, 3}, 0, {kP, 1}, 1, 0, Age, 12), SetWhen::NotZero);

bool LeftOutOfFactCheck(const BoundRow& row)
{
    const ItemAt t = row.Target;
    return t == ItemAt{kS, 1} || t == ItemAt{kS, 2} || t == ItemAt{kS, 3} || t == ItemAt{kS, 4} ||
           t == ItemAt{kS, 5} || t == ItemAt{kS, 6} || t == ItemAt{kS, 7} || t == ItemAt{kKA, 7} ||
           t.Topic == kN || t == ItemAt{kKE, 1} || t == ItemAt{kP, 3};
}

Single& BoundSlot(const BoundRow& row)
{
    const ItemAt t = row.Target;
    switch (row.Slot) {
    case Bound::OpenMin: return OpenMin[t.Topic][t.Item];
    case Bound::OpenMax: return OpenMax[t.Topic][t.Item];
    case Bound::ExtraMin: return ExtraMin[t.Topic][t.Item][row.Field];
    case Bound::ExtraMax: break;
    }
    return ExtraMax[t.Topic][t.Item][row.Field];
}

bool Guarded(const BoundRow& row, const TWordingCall& call)
{
    switch (row.When) {
    case Guard::Always: return true;
    case Guard::FirstInterview: return call.FirstInterview();
    case Guard::InCustody: return call.Values.AnswerIs({kKH, 3}, "1") || call.InCustody();
    case Guard::FactInCustody: return call.Values.AnswerIs({kKH, 3}, "1");
    case Guard::AgeKnownAbove12: break;
    }
    return call.Record.AgeYears != MissingValue && call.Record.AgeYears > 12;
}

bool SourceSet(const BoundRow& row, const TWordingValues& v)
{
    const std::string& text = row.Source == From::Extra ? v.Extra(row.Of, row.OfField) : v.Answer(row.Of);
    if (text.empty()) return false;
    switch (row.IsSet) {
    case SetWhen::NotEmpty: return true;
    case SetWhen::NotZero: return text != "0";
    case SetWhen::ChildAlive: break;
    }
    return v.Extra(row.Of, 4) != "0";
}

void ApplyRow(const BoundRow& row, const TWordingCall& call)
{
    if (!Guarded(row, call)) return;
    Single& bound = BoundSlot(row);
    const TWordingValues& v = call.Values;
    if (row.Source == From::Constant) {
        bound = static_cast<Single>(row.Plus);
        return;
    }
    if (row.Source == From::TodayYear) {
        bound = static_cast<Single>(TodayYear + row.Plus);
        return;
    }
    if (row.Source == From::AgeMinus) {
        bound = AgeBound(call.Record, static_cast<std::int32_t>(row.Plus));
        return;
    }
    if (SourceSet(row, v)) {
        const double n = row.Source == From::Extra ? v.ExtraNumber(row.Of, row.OfField) : v.Number(row.Of);
        // A source that is no number is no bound; only the sibling row adds
        // its one to it (56790).
        const bool scaled = row.Times != 1 && n == MissingValueD;
        bound = scaled ? kNoBound : ToBound(n * row.Times + row.Plus);
        return;
    }
    switch (row.Else) {
    case Fallback::Keep: return;
    case Fallback::Constant: bound = static_cast<Single>(row.ElseValue); return;
    case Fallback::AgeMinus: break;
    }
    bound = AgeBound(call.Record, static_cast<std::int32_t>(row.ElseValue));
}

} // namespace

Single ToBound(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<Single>::max()) return kNoBound;
    return static_cast<Single>(value);
}

Single SchoolClassesBound(std::int32_t option)
{
    static constexpr Single kClasses[] = {10, 9, 9, 10, 13};
    return option >= 0 && option <= 4 ? kClasses[option] : 0;
}

Single AgeBound(const Befragung& record, std::int32_t years)
{
    if (record.AgeYears == MissingValue) return kNoBound;
    const std::int32_t bound = static_cast<std::int32_t>(record.AgeYears) - years;
    return bound < 0 ? kNoBound : static_cast<Single>(bound);
}

void ApplyPreludeBounds(const TWordingCall& call)
{
    for (const BoundRow& row : kFamilyAndFriendsRows) ApplyRow(row, call);
    const std::string& certificate = call.Values.Answer({kB, 1});
    const std::int32_t option = certificate.size() == 1 ? certificate[0] - '0' : -1;
    if (const Single classes = SchoolClassesBound(option); classes > 0) OpenMax[kB][2] = classes;
    ItemHintTexts[kB][9] = call.InCustody() ? "[Arbeit in Gefängnis oder Klinik zählt als „befristet“]" : "";
    for (const BoundRow& row : kLaterRows) ApplyRow(row, call);
}

void ApplyFactCheckBounds(const TWordingCall& call)
{
    ApplyRow(kFamilyAndFriendsRows[0], call);
    ApplyRow(kFamilyAndFriendsRows[1], call);
    ApplyRow(kFamilyAndFriendsRows[2], call);
    const std::string& certificate = call.Values.Answer({kB, 1});
    const std::int32_t option = certificate.size() == 1 ? certificate[0] - '0' : -1;
    if (const Single classes = SchoolClassesBound(option); classes > 0) OpenMax[kB][2] = classes;
    ItemHintTexts[kB][9] = call.InCustody() ? "[Arbeit in Gefängnis oder Klinik zählt als „befristet“]" : "";
    for (const BoundRow& row : kFactCheckSubstanceRows)
        if (FactCheckable[row.Target.Topic][row.Target.Item] != 0) ApplyRow(row, call);
    ApplyRow(kFactCheckS07, call);
    for (const BoundRow& row : kLaterRows) {
        if (LeftOutOfFactCheck(row)) continue;
        ApplyRow(row, call);
        if (row.Target == ItemAt{kKH, 10}) {
            ApplyRow(kFactCheckDischarge, call);
            ApplyRow(kFactCheckPartnership, call);
        }
    }
}

void ApplyBoundsOf(const TWordingCall& call, ItemAt target)
{
    for (const BoundRow& row : kLaterRows)
        if (row.Target == target) ApplyRow(row, call);
}

} // namespace zv::wording
