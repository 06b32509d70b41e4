// The report letter: BuildReportText turns the open case into the text of a
// report, sentence by sentence, from fixed German fragments chosen by rules.
//
// The text is built in memory as lines (one paragraph per line) and then
// written to "Bericht.tmp" in the case folder (UTF-8, CR LF).  Each text
// block is one function of the report context below, so the rules of every
// block run on small records without the window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Befragung;
struct TNormRecord;

// The lines of the report being built and the paragraph buffer.
class TReportText {
public:
    // One line of its own.
    void Line(const std::string& text) { lines_.push_back(text); }
    void EmptyLine() { lines_.emplace_back(); }
    // A block's heading between two empty lines.
    void Heading(const std::string& title)
    {
        EmptyLine();
        Line(title);
        EmptyLine();
    }
    // The buffer as one line when it is not empty; the buffer is emptied.
    void WriteBuffer();
    // Takes back a heading written when the text had `start` lines, with
    // everything after it, when no line after the heading holds text: a
    // heading stands only over content.
    void DropHeadingWithoutContent(std::size_t start);

    std::string Buffer;

    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines, each ended by CR LF.
    std::string FileText() const;

private:
    std::vector<std::string> lines_;
};

// The addressee (0 none, 1..5 for RB_1..RB_5) and the ticked blocks.
enum TReportBlock : int {
    BlockSetting = 0,
    BlockAnamnesis,
    BlockTests,
    BlockOffence,
    BlockPrognosis,
    BlockCourse,
    BlockPlan,
    BlockTermination,
};
inline constexpr int ReportBlockCount = 8;

struct TReportSelection {
    std::int32_t Addressee = 0;
    std::array<bool, ReportBlockCount> Blocks{};
};

// A fragment in its three forms, in the order the rules name them: for the
// client male, female, diverse; for the therapist female, male, diverse.
struct TGenderedText {
    const char* A;
    const char* B;
    const char* C;
};

// What every block reads: the open interview, the first and the latest
// interview of the client, the two gender letters and the client's name.
struct TReportContext {
    TReportContext(const Befragung& record, const Befragung& first, const Befragung& latest, TReportText& out);

    const Befragung& Record;
    const Befragung& First;
    const Befragung& Latest;
    TReportText& Out;
    std::string ClientLetter;       // "m", "w" or "d"
    std::string TherapistLetter;
    std::string Name;               // first name, a blank, surname

    // The fragment for the client's letter, given in the order m, w, d;
    // nothing for any other letter.
    std::string G(const char* male, const char* female, const char* diverse) const;
    // The fragment for the therapist's letter, given in the order w, m, d.
    std::string T(const char* female, const char* male, const char* diverse) const;
    std::string G(const TGenderedText& text) const { return G(text.A, text.B, text.C); }
    std::string T(const TGenderedText& text) const { return T(text.A, text.B, text.C); }
};

// --- the blocks -------------------------------------------------------------------------

void WriteSettingParagraph(TReportContext& c);
void WriteAnamnesisParagraph(TReportContext& c);
// T-values of the record against its reference cell (their Test_Res and
// Test_SSW fields are read).
void WriteTestsParagraph(TReportContext& c, const TNormRecord& tValues);
void WriteOffenceParagraph(TReportContext& c);
void WritePrognosisParagraph(TReportContext& c);
void WriteCourseParagraph(TReportContext& c);
void WritePlanParagraph(TReportContext& c);
void WriteTerminationParagraph(TReportContext& c);

// --- the letter -----------------------------------------------------------------------------

// The address template of an addressee 1..5 (empty for any other number).
std::string ReportAddressTemplate(std::int32_t addressee);
// The place of the letterhead: the option of FS05 chosen in the record, or
// "<Ort>" when it is missing or no option 0..9.
std::string ReportPlace(const Befragung& record);
// The whole letter for the record with the current case data (no
// re-evaluation, nothing read or written).
TReportText BuildReportLetter(const Befragung& record, const TReportSelection& selection);

// The items in order, ", " between them and the last joiner before the
// last one.
std::string JoinedList(const std::vector<std::string>& items, const std::string& lastJoiner);

// The text of an answer option 0..9 of an item chosen by a value; the empty
// text for a missing value or one that is no option.
std::string OptionTextOfValue(std::int32_t topic, std::int32_t item, double value);

// The text of a synopsis facet of the record when the facet has a value; the
// empty text when its value is missing.  The case summary gives such a facet
// the text "k.A." for the synopsis, which no sentence of a letter may state.
const std::string& FacetTextWithValue(const Befragung& record, int row, int facet);

// "1 Termin", "3 Termine": a count with its noun in the singular for 1 and
// in the plural for every other count.
std::string CountedNoun(std::int32_t count, const char* singular, const char* plural);

// The reports saved so far for the case (a missing counter counts as 0).
std::int32_t SavedReportCount();

// "ZELVARION Bericht " + the number the next saved report will have.
std::string ReportWindowCaptionText();

// Brings the case up to date for the report: the comparison of the client's
// interviews with the first one (or the recompute of a first interview), and
// the latest interview read into its slot when it is not there.
void PrepareReportData(Befragung& record);

// The whole rebuild behind the report window: caption, preparation, the
// letter for the window's addressee and blocks, "Bericht.tmp" written anew
// and the memo loaded from it.  When the file cannot be written a message
// says so and the memo keeps its text.  False in that case.
bool BuildReportText(Befragung& record);
