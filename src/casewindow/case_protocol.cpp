/*
 * Turns one interview into a list of text lines and writes it as a document into the folder
 * "Auswertungen". RunCaseProtocolCommand checks that a client is open and client mode is off, then
 * WriteCaseProtocol recomputes the record, compares a later interview with the first, builds the
 * lines and reports the result. CaseProtocolLines sets the order of the sections, which all append
 * to the same list. The small functions in namespace protocol format single values and replace
 * missing ones by a fixed text. InstallCaseProtocolCommand connects the command to the case
 * window.
 */
#include "casewindow/case_protocol.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "casedata/catalogue/prognosis_catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/helpers.h"
#include "casedata/model/interview_slots.h"
#include "casedata/model/open_case.h"
#include "casedata/model/run_state.h"
#include "casewindow/case_window.h"
#include "platform/atomic_file.h"
#include "platform/ui_services.h"
#include "shell/access_control.h"

namespace protocol {

// The line is built on the first call and shared afterwards, so the reference stays valid while
// the program runs.
const std::string& SeparatorLine()
{
    static const std::string line(61, '-');
    return line;
}

// This and the next formatters test Present first, so that a missing value prints as
// UnknownValueText and not as the number 56789.
std::string Whole(std::int32_t value) { return Present(value) ? std::to_string(value) : UnknownValueText; }

std::string Short(double value) { return Present(value) ? GeneralNumberText(value) : UnknownValueText; }

std::string Padded(double value)
{
    std::string out;
    return Present(value) ? NumberToStrSpacePad(3, out, value) : UnknownValueText;
}

std::string Decimals(double value, std::int32_t n) { return Present(value) ? FormatNumber(n, value) : UnknownValueText; }

// Drops the unit together with the value, so no "%" or the like ends up behind the text for an
// unknown value.
std::string Unit(double value, const char* unit) { return Present(value) ? unit : ""; }

std::string Label(const std::string& text, std::int32_t width)
{
    std::string out;
    return PadRightText(text, width, out);
}

std::string TrendText(double trendClass)
{
    // Sorts out NaN and infinities before the cast, for which converting them to an integer would
    // be undefined. The marker 56789 also falls outside the range and gives an empty text.
    if (!std::isfinite(trendClass) || trendClass <= -6.0 || trendClass >= 6.0) return {};
    // Truncation goes toward zero: 5.9 becomes 5 and -5.9 becomes -5, which is why the limits
    // above are 6 and not 5.
    const auto c = static_cast<std::int32_t>(std::trunc(trendClass));
    if (c < -5 || c > 5) return {};
    return TrendWord(c);
}

// Goes by the number as text: anything but "0", even an empty text, counts as a later interview.
bool IsFollowUp(const Befragung& record) { return record.InterviewNumberText != "0"; }

} // namespace protocol

using namespace protocol;

// A single hooks object, created on the first call. Callers get a modifiable reference, so what
// one of them sets is seen by the others.
TCaseProtocolHooks& CaseProtocolServices()
{
    static TCaseProtocolHooks hooks;
    return hooks;
}

std::string CaseProtocolName(const std::string& fileName, const Befragung& record)
{
    // The name keeps the first 8 characters of the file name, or 9 with a client number of length
    // 4: "12345678xyz" gives "ZV_12345678_Protokoll.doc". A shorter file name is used whole.
    const std::size_t n = record.ClientNumberLength == 4 ? 9 : 8;
    return "ZV_" + fileName.substr(0, n) + "_Protokoll.doc";
}

namespace {

// A null result tells the header to leave the line out. The letters are compared exactly, so a
// capital "S" finds nothing.
const char* OffenceGroupLine(const std::string& letter)
{
    if (letter == "s") return "Sexualstraftäter";
    if (letter == "g") return "Gewaltstraftäter";
    if (letter == "o") return "Straftäter Allgemein";
    return nullptr;
}

const char* TherapyFormLine(const std::string& letter)
{
    static const struct {
        const char* letter;
        const char* line;
    } kForms[] = {
        {"e", "Beratung / Therapie: einzeln"},
        {"g", "Beratung / Therapie: Gruppe (Grundstufe)"},
        {"a", "Beratung / Therapie: Gruppe (Aufbaustufe)"},
        {"f", "Beratung / Therapie: mit Angehörigen, Familie"},
        {"t", "Beratung / Therapie: Kunsttherapie, Kreativtherapie"},
        {"k", "Kontrollgruppe (keine Therapie)"},
        {"z", "Therapiebeendigung"},
        {"n", "Nachbefragung (Katamnese)"},
    };
    // letter is a std::string, so this compares the characters and not the pointers.
    for (const auto& f : kForms)
        if (letter == f.letter) return f.line;
    return nullptr;
}

const char* SettingLine(const std::string& letter)
{
    if (letter == "b") return "Betreuung: ambulant";
    if (letter == "h") return "Betreuung: stationär";
    return nullptr;
}

} // namespace

// Personal data lines are written even when their field is empty. Only the year of death, the case
// conferences, the three coded lines and the appointments depend on their values.
void AppendProtocolHeader(TDocumentLines& doc, const Befragung& r)
{
    doc.push_back("ZELVARION Protokoll vom " + TodayText);
    doc.emplace_back();
    doc.push_back("Name: " + r.Surname);
    doc.push_back("Vorname: " + r.FirstName);
    doc.push_back("geb. am: " + r.BirthDate + " in " + r.BirthPlace);
    if (!r.DeathText.empty()) doc.push_back("verstorben im Jahr: " + r.DeathText);
    doc.push_back("Anschrift: " + r.Address);
    doc.push_back("Tel.: " + r.Phone);
    doc.push_back("eMail: " + r.EMail);
    doc.emplace_back();
    doc.push_back("Zelvarion-Nr.: " + ClientFilePrefix);
    doc.push_back("Interview: " + r.Therapist);
    doc.push_back(std::string("Aufnahme in Fallstatistik: ") + (r.InYearStatistics ? "ja" : "nein"));
    if (Present(r.CaseConferences)) doc.push_back("Fallbesprechungen: " + Whole(r.CaseConferences));
    if (const char* line = OffenceGroupLine(r.Delict)) doc.emplace_back(line);
    if (const char* line = TherapyFormLine(r.TherapyForm)) doc.emplace_back(line);
    if (const char* line = SettingLine(r.Setting)) doc.emplace_back(line);
    if (AppointmentProtocolCount > 0) {
        // Without a count of preliminary talks the protocols alone were offered.
        const std::int64_t talks = Present(r.PreliminaryTalks) ? r.PreliminaryTalks : 0;
        const std::int64_t offered = talks + AppointmentProtocolCount;
        // Both kinds of absence are taken off separately: 2 talks and 10 protocols make 12
        // offered, and with 1 missed and 2 unexcused 9 remain as attended.
        const std::int64_t attended = offered - SessionsMissed - SessionsUnexcused;
        doc.push_back("Angebotene Termine: " + std::to_string(offered) + ", wahrgenommen: " + std::to_string(attended) +
                      ", unentschuldigt gefehlt: " + Whole(SessionsUnexcused));
    }
    doc.emplace_back();
    // Number 0 is the first interview; a later one prints its own number, so 2 gives "2.
    // Befragung".
    if (r.InterviewNumber == 0)
        doc.push_back("Befragung vom " + r.InterviewDate + " - Erstbefragung");
    else
        doc.push_back("Befragung vom " + r.InterviewDate + " - " + Whole(r.InterviewNumber) + ". Befragung");
    doc.emplace_back();
    // Index 0 of the topic tables stands for the whole anamnesis, not for a topic.
    doc.push_back("Vollständigkeit Anamnese insgesamt: " + Whole(r.TopicCompleteness[0]) + "% (" +
                  Whole(r.TopicAnswered[0]) + " von " + Whole(r.TopicApplicable[0]) +
                  "),  Tests & Checks: " + Whole(r.TestCompletionMean) + "%");
    doc.push_back("- SB: " + Whole(r.ClientCompleteness) + "%, Tests & Checks: " + Whole(r.SelfRatingCompleteness) +
                  "%");
    doc.push_back("- FB: " + Whole(r.TherapistCompleteness) + "%, Fremdbilder: " + Whole(r.OtherRatingCompleteness) +
                  "%");
    doc.emplace_back();
    AppendFactCheckSummary(doc, r.FactCheckStats);
    doc.push_back(SeparatorLine());
}

// The order of these calls is the order of the sections in the document. The header comes first
// and closes with the separator line.
TDocumentLines CaseProtocolLines(const Befragung& record)
{
    TDocumentLines doc;
    AppendProtocolHeader(doc, record);
    AppendTestSummary(doc, record);
    AppendAnamnesisSummary(doc, record);
    AppendTherapyPlanAndTopics(doc, record);
    AppendTestTablesAndPrognosis(doc, record);
    return doc;
}

// Changes the record, since the scores are recomputed in it. The result is true only once the file
// is written; the user gets a message either way.
bool WriteCaseProtocol(const std::string& fileName, Befragung& record)
{
    // 1. The values as they stand now, and the comparison with the first
    //    interview for a later one.
    RecomputeInterviewScores(record);
    // The link may be unset, so it is tested before the call. The first interview is left out
    // because it is the baseline itself.
    if (IsFollowUp(record) && CaseWindowLinks().CompareAllInterviewsWithBaseline)
        CaseWindowLinks().CompareAllInterviewsWithBaseline(record);
    // 2. The folder; a folder that cannot be made shows up as a failed write.
    const std::filesystem::path folder = StartFolder / "Auswertungen";
    std::error_code ec;
    // With the error_code argument a failure does not throw, so control still reaches the write
    // and its message.
    std::filesystem::create_directories(folder, ec);
    // 3.-5. The document, written as a whole.
    const std::string name = CaseProtocolName(fileName, record);
    const zv::WriteResult written = zv::WriteFileAtomically(folder / name, DocumentText(CaseProtocolLines(record)));
    if (!written) {
        zv::ShowMessage(zv::WriteFailureMessage(written));
        return false;
    }
    // 6.
    zv::ShowMessage("Protokoll im Ordner \"Auswertungen\" unter \"" + name + "\" gespeichert!");
    return true;
}

void RunCaseProtocolCommand()
{
    // Leaving the plan panel can be refused; the command then ends before it has changed any mode.
    if (!LeavePlanPanel()) return;
    FactCheckModeFlag = false;
    LeaveClientMode();
    // Client mode can stay on after the call above, so the flag is read again.
    if (ClientModeFlag) return;
    // Must come before the slot is looked up, because the current index holds 56789 while no
    // client is open.
    if (!ClientIsOpen()) return;
    Befragung& record = Interviews[CurrentInterviewIndex];
    RefreshCaseStatus(record);
    WriteCaseProtocol(record.FileName, record);
}

// Stores a plain function pointer, so a repeated call changes nothing.
void InstallCaseProtocolCommand() { CaseWindowLinks().Protokoll_anlegenClick = &RunCaseProtocolCommand; }
