// The views of the synopsis that read one interview record: the compact view
// of the case summary, the item views (the whole anamnesis and five single
// topic areas), the life course and the Good-Lives-Model ratings.
//
// Each builder fills the grid anew and sets SynopsisViewName and
// SynopsisCompletenessPercent; column widths and the percent label are the
// window's.
#pragma once

#include <cstdint>
#include <string>

#include "casedata/model/bounded.h"

struct Befragung;
struct TGridModel;

// The views that list the items of topics one per row.
enum class TSynopsisItemView : std::uint8_t {
    Anamnesis,    // RB_Gesamtschau: topics 1..19 with both views side by side
    Course,       // RB_Verlauf: topics 20 and 21
    Msi,          // RB_MSI: topic 22
    Transition,   // RB_Uebergang: topic 23
    Ending,       // RB_Ende: topic 24
    CaseData,     // RB_FS: topic 29
};

void FillCompactView(const Befragung& record, TGridModel& grid);
void FillItemView(TSynopsisItemView view, const Befragung& record, TGridModel& grid);
void FillLifeCourseView(const Befragung& record, TGridModel& grid);
void FillGoodLivesView(const Befragung& record, TGridModel& grid);

// The text of an answer (the client's or the fact-checked one) of item
// (t, i) by its type: the option text of a single choice (none for an answer
// that is not one digit), the texts of every option a multiple choice holds
// joined by ", ", a number as it stands, and for an open item its filled
// supplements joined by ", " while `firstComponent` is missing.
std::string SynopsisAnswerText(std::int32_t t, std::int32_t i, const std::string& answer,
                               const Bounded<std::string, 1, 8>& supplements, double firstComponent);
// The filled supplements 1..8 joined by ", ".
std::string JoinedSupplements(const Bounded<std::string, 1, 8>& supplements);

// Percent rounded half to even; 0 for a count of 0.
std::int32_t SynopsisPercent(long part, long whole);
// A text of the synopsis with the zero before the point of each number
// between -1 and 1 (".33 Jahre" is shown as "0.33 Jahre").
std::string WithZeroBeforePoint(const std::string& text);

// The text from character `from` (1-based, UTF-8 characters) on, and the
// text less its last `count` characters; both empty when the text is
// shorter.
std::string CharactersFrom(const std::string& text, std::size_t from);
std::string WithoutLastCharacters(const std::string& text, std::size_t count);
