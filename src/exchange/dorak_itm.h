// The DORAK interview file ("*.itm"): one interview of one client with the
// answers of one situational test, the personal values and the extra
// values, in code page 1252 with the field separator 0xF5.
//
// The writer produces the file of the export; the reader is a set of rules
// the import applies in its order.  Positions are byte positions of the
// line as stored (the first at 1); values are turned into UTF-8 after they
// were cut out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "casedata/model/types.h"
#include "exchange/dorak_conversions.h"

struct Befragung;

inline constexpr char ItmSeparator = '\xF5';

// --- writing --------------------------------------------------------------------------------

// The bytes of the file: header, age, one line per situation of the test,
// the personal block (indexes 1 .. 30 that hold a value), an empty line,
// the extra heading and the non-empty extra lines; code page 1252, CR LF.
std::string DorakItmText(const Befragung& record, const std::string& fileName, std::int32_t test,
                         const TDorakPersonal& personal, const std::vector<std::string>& extraLines);

// The folder of the DORAK files of a test: CurrentFolder / "Dorak_" + file code.
std::filesystem::path DorakFolder(std::int32_t test);

// Writes the interview in the slot CurrentInterviewIndex as fileName into
// the folder (created when missing), with FillDorakPersonalData for the
// personal block.  A failure is shown with the file's name; false then.
bool WriteDorakItm(const std::filesystem::path& folder, const std::string& fileName, std::int32_t test,
                   const std::vector<std::string>& extraLines);

// --- reading --------------------------------------------------------------------------------

// The lines of a file as stored; CR LF, LF and CR end a line.
std::vector<std::string> SplitItmLines(std::string_view bytes);

struct TItmHeader {
    std::string Surname, FirstName, BirthDate, TestDate, AgeText;
    std::int32_t BirthYear = MissingValue;   // characters 7 .. 10 of the dates
    std::int32_t TestYear = MissingValue;
    std::int32_t TestMonth = MissingValue;   // characters 4 .. 5
};
// Lines 1 and 2.
TItmHeader ReadItmHeader(const std::vector<std::string>& lines);

// What the first situation line tells about the test.
struct TItmFigures {
    std::int32_t SituationLines = 0;   // from line 3 on, at most 6
    std::int32_t Separators = 0;
    std::int32_t Scales = 0;
    std::int32_t ItemsPerScale = 0;
};
TItmFigures ItmRecognitionFigures(const std::vector<std::string>& lines);
// The test the figures stand for; 0 when none.
std::int32_t RecogniseItmTest(const TItmFigures& figures);

// The answers of the test from its situation lines into the cube, only
// into cells that hold no answer (8 or 9).  Characters that are no answer
// code leave the cell alone.  True when a situation line was read.
bool ReadItmAnswers(const std::vector<std::string>& lines, std::int32_t test, TTestAnswerCube& cube);

// The "Z" lines numbered 1 .. 200; true when one was stored.  `notKept`
// (when given) gets the values of earlier lines of a number that a later
// line gives again with another value.
struct TItmValueNotKept;
bool ReadItmExtras(const std::vector<std::string>& lines, TDorakExtras& extras,
                   std::vector<TItmValueNotKept>* notKept = nullptr);
// The "$$" lines indexed 1 .. 32; true when a non-empty value was stored.
// `notKept` (when given) gets the non-empty values that no conversion
// takes, as the file wrote them: of a line whose index is none of 1 .. 30
// (31 and 32 carry a value of neither program; "$$40", "$$x"), and of an
// earlier line of an index that a later line gives again with another value.
struct TItmValueNotKept {
    enum class TWhy {
        Unknown,    // its index or number names no value the programs share
        Repeated,   // a later line of the index replaced it
        NoBlank,    // no blank in its line bounds the value, so the reader takes none
    };
    std::string Label;   // the line up to its first blank ("$$40")
    std::string Value;
    TWhy Why = TWhy::Unknown;
};
bool ReadItmPersonal(const std::vector<std::string>& lines, TDorakPersonal& personal,
                     std::vector<TItmValueNotKept>* notKept = nullptr);

// The questionnaire lines into the empty answers of topic X of the current
// case, one pass per kind in the order of the enum.
enum class TItmQuestionnaire { Staxi, Pssi, Ipde, LieScales, Fkk, Iq };
struct TItmQuestionnaireFlags {
    bool Stored[6] = {};
    bool Any() const;
    bool operator[](TItmQuestionnaire kind) const { return Stored[static_cast<int>(kind)]; }
};
// `notes` (when given) gets what each line of a kind makes of its answer,
// stored or not, and the line as the file wrote it; `notKept` the lines of
// a kind whose number names no answer ("$$$$5", "IQ4"), and those that hold
// text where their value stands but no blank that bounds it ("$$$1 x"
// without a blank after the "x"), with that text.
TItmQuestionnaireFlags ReadItmQuestionnaires(const std::vector<std::string>& lines,
                                             TItmConversionNotes* notes = nullptr,
                                             std::vector<TItmValueNotKept>* notKept = nullptr);
