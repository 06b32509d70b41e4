// What the letter says against what the case file holds: the new charge by
// the offence class the evaluation gives the chosen offences, the
// supplementary offers in the number they are named, the settings and the
// relapse events each edition's options name, and the letters of generated
// clients of both editions read as German text.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/client_scan.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/derive/recompute.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/options_data.h"
#include "casedata/model/test_score_layout.h"
#include "casegen/case_generator.h"
#include "documentation/report_test_fixture.h"
#include "scoring/t_value_classes.h"

namespace report_wording_test {

using reporttest::Contains;
using reporttest::ReportTest;

constexpr double M = MissingValueD;

const char* const kOffenceGroups[] = {"g", "s", "o", "n"};
const char* const kSettings[] = {"h", "b"};

// The line of a block that starts with `lead`, or "" when there is none.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& lead)
{
    for (const std::string& line : lines)
        if (line.rfind(lead, 0) == 0) return line;
    return "";
}

// --- the new charge ---------------------------------------------------------------------------

class NewChargeTest : public ReportTest {
protected:
    NewChargeTest()
    {
        Edition(true);
        MakeInterview(0, "0042w0ebp.ani");
        MakeInterview(1, "0042w1ebp.ani");
    }
};

// The offence list's options (the stored digits): 0 regulatory offences,
// 1 to 3 minor and property offences, 4 and 5 violent offences, 6 and 7 the
// sexual offences against children, 8 rape and sexual coercion, 9 homicide.
// The letter names the charge by the class the evaluation gives them, and
// the victims follow for a violent or sexual charge only.
TEST_F(NewChargeTest, TheNewChargeByItsOffenceClassInEveryGroupAndSetting)
{
    const std::string lead = "Gegenstand des erneuten Tatvorwurfs ist ";
    const std::string none = "kein Gewalt- oder Sexualdelikt. ", violent = "eine Gewaltstraftat. ",
                      sexual = "eine Sexualstraftat. ", both = "ein Gewalt und Sexualdelikt. ",
                      homicide = "ein Tötungsdelikt. ", sexualHomicide = "ein Sexual- und Tötungsdelikt. ";
    const struct {
        const char* Answer;
        std::string Charge;
        bool Victims;
    } cases[] = {
        {"0", none, false},     {"1", none, false},   {"2", none, false},   {"3", none, false},
        {"4", violent, true},   {"5", violent, true}, {"6", sexual, true},  {"7", sexual, true},
        {"8", sexual, true},    {"9", homicide, true},
        {"34", violent, true},          // fraud and robbery
        {"16", sexual, true},           // theft and images of child abuse
        {"48", violent, true},  {"47", both, true},   {"49", homicide, true}, {"79", sexualHomicide, true},
        {"389", sexualHomicide, true},
    };
    Befragung& r = Open();
    for (const char* group : kOffenceGroups)
        for (const char* setting : kSettings)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(group) + " " + setting + " " + c.Answer);
                r.Delict = group;
                r.Setting = setting;
                r.Answers[8][1] = "2";   // appeal lodged: new proceedings
                r.Answers[8][2] = c.Answer;
                r.Answers[8][6] = "1";   // a victim whose sex is known
                RecomputeInterviewScores(r);
                ASSERT_EQ(r.ItemValuesSB[8][1][0], 2);
                const std::vector<std::string> lines = Lines(&WriteOffenceParagraph);
                EXPECT_EQ(LineStartingWith(lines, lead), lead + c.Charge);
                EXPECT_EQ(!LineStartingWith(lines, "Die Opfer der Straftat").empty(), c.Victims);
            }
}

// --- the supplementary offers -------------------------------------------------------------------

// T06's options (the stored digits): 0 none, 1 to 5 the offers.  One offer
// named takes "wurde", several "wurden"; "none" beside an offer is not
// named.
TEST_F(ReportTest, TheSupplementaryOffersInEveryGroupSettingAndEdition)
{
    MakeInterview(0, "0042w0ebp.ani");
    const auto& o = OptionTexts[24][6];
    const struct {
        const char* Answer;
        std::string Named;
    } cases[] = {
        {"0", "wurde kein weiteres Therapieangebot"},
        {"1", "wurde " + o[1]},
        {"2", "wurde " + o[2]},
        {"3", "wurde " + o[3]},
        {"4", "wurde " + o[4]},
        {"5", "wurde " + o[5]},
        {"01", "wurde " + o[1]},
        {"05", "wurde " + o[5]},
        {"13", "wurden " + o[1] + " sowie " + o[3]},
        {"012", "wurden " + o[1] + " sowie " + o[2]},
        {"245", "wurden " + o[2] + ", " + o[4] + " sowie " + o[5]},
    };
    Befragung& r = Open();
    for (bool offender : {false, true})
        for (const char* group : kOffenceGroups)
            for (const char* setting : kSettings)
                for (const auto& c : cases) {
                    SCOPED_TRACE(std::string(offender ? "offender " : "general ") + group + " " + setting + " " + c.Answer);
                    CriminalityOptionFlag = offender;
                    r.Delict = group;
                    r.Setting = setting;
                    r.Answers[24][6] = c.Answer;
                    r.ItemValuesSB[24][6][0] = 1;
                    const std::vector<std::string> lines = Lines(&WriteTerminationParagraph);
                    ASSERT_EQ(lines.size(), 4u);
                    EXPECT_EQ(lines[3], "Ergänzend " + c.Named + " eingesetzt. ");
                }
}

// --- the editions ---------------------------------------------------------------------------------

// In the general edition the relapse item's options 1 to 4 name a breach of
// rules, a danger to oneself or others, a crisis intervention and a
// placement; the letter says what they say.  The offender edition names its
// charges and placements.
TEST_F(ReportTest, TheRelapseEventsOfTheTerminationAsEachEditionsOptionsName)
{
    for (bool offender : {false, true}) {
        SCOPED_TRACE(offender ? "offender" : "general");
        Edition(offender);
        Befragung& r = MakeInterview(0, "0042w0ebp.ani");
        r.ExtraFields[24][7][1] = "Vorfall";
        const auto& o = OptionTexts[24][7];
        const std::vector<std::string> expected =
            offender ? std::vector<std::string>{"trat der Verdacht auf einen Rückfall bzw. Weisungsverstoß auf (",
                                                "erfolgte eine " + o[2] + " (", "erfolgte eine " + o[3] + " (",
                                                "erfolgte eine " + o[4] + " ("}
                     : std::vector<std::string>{"trat der Verdacht auf einen Rückfall bzw. Regelverstoß auf (",
                                                "kam es zu einer Selbst- oder Fremdgefährdung (",
                                                "war eine akute Krisenintervention erforderlich (",
                                                "erfolgte eine stationäre Unterbringung ("};
        for (int v = 1; v <= 4; ++v) {
            r.ItemValuesSB[24][7][0] = v;
            EXPECT_EQ(Lines(&WriteTerminationParagraph)[3],
                      "Im Laufe der Therapie " + expected[static_cast<std::size_t>(v - 1)] + "Vorfall). ")
                << v;
        }
    }
}

// The relapse hints of a termination interview quote what the termination's
// relapse item notes, not the course item's note.
TEST_F(ReportTest, TheRelapseHintsOfATerminationQuoteItsOwnNote)
{
    MakeInterview(0, "0042w0ebp.ani");
    Befragung& r = MakeInterview(1, "0042w1zbp.ani");
    r.TherapyForm = "z";
    r.SynopsisValues[12][5] = 2;
    r.SynopsisFlags[2][12][5] = 1;
    r.ExtraFields[24][7][1] = "Anzeige wegen Diebstahls";
    r.ExtraFields[21][16][1] = "Notiz zum Verlauf";
    EXPECT_TRUE(Contains(Lines(&WriteCourseParagraph),
                         "Es sind allgemeine Hinweise, die auf Rückfälligkeit hindeuten können, bekannt: Anzeige wegen "
                         "Diebstahls. "));
}

// --- sentences without content ---------------------------------------------------------------------

TEST_F(ReportTest, NoHeadingOverNothingAndNoPlanWithoutATopic)
{
    MakeInterview(0, "0042w0ebp.ani");
    EXPECT_TRUE(Lines(&WriteCourseParagraph).empty());
    EXPECT_TRUE(Lines(&WriteOffenceParagraph).empty());

    // A plan saved without a row.
    TherapyPlan[1][0] = "05.01.2026";
    TherapyPlan[2][0] = "0";
    TherapyPlanRowCount = 0;
    EXPECT_EQ(Lines(&WritePlanParagraph),
              (std::vector<std::string>{"", "--- Zum aktuellen Therapieplan ---", "", "Wurde noch nicht erstellt. "}));
}

TEST_F(ReportTest, HoursOfImageConsumptionWithADecimalComma)
{
    Befragung& r = MakeInterview(0, "0042w0ebp.ani");
    r.Delict = "s";
    r.SynopsisValues[11][7] = 3;
    r.SynopsisTexts[11][7] = "3";
    r.SynopsisValues[11][8] = 1.0 / 3;
    r.SynopsisTexts[11][8] = ".33";
    const std::string lead = "Zum Anlassdelikt oder zu den Vorstrafen gehörte ";
    const std::string line = LineStartingWith(Lines(&WriteOffenceParagraph), lead);
    EXPECT_NE(line.find(", durchschnittlich 0,33 Stunden pro Woche. "), std::string::npos) << line;
}

// A situation of the same name in two tests (under two letters) is named once.
TEST_F(ReportTest, AStressfulSituationIsNamedOnce)
{
    Befragung& r = MakeInterview(0, "0042w0ebp.ani");
    int found = 0;
    for (int k = 1; k <= 11; ++k)
        for (int j = 1; j <= TestSituationCounts[k] && j <= 20; ++j)
            if (TestSituationLabels[k][j] == "Partnerkonflikte") {
                r.TestScores[TestRdq][k][j][0] = 90;
                ++found;
            }
    ASSERT_GE(found, 2) << "no situation named twice";
    TReportText out;
    TReportContext c(r, Interviews[0], Interviews[0], out);
    WriteTestsParagraph(c, ComputeTValues(r));
    int named = 0;
    for (const std::string& line : out.Lines()) named += line == "   - Partnerkonflikte" ? 1 : 0;
    EXPECT_EQ(named, 1);
}

// --- the letters of generated clients ------------------------------------------------------------------

bool IsUpperStart(const std::string& s, std::size_t at)
{
    if (at >= s.size()) return false;
    const unsigned char ch = static_cast<unsigned char>(s[at]);
    if (ch >= 'A' && ch <= 'Z') return true;
    // Ä, Ö, Ü in UTF-8.
    if (ch == 0xC3 && at + 1 < s.size()) {
        const unsigned char next = static_cast<unsigned char>(s[at + 1]);
        return next == 0x84 || next == 0x96 || next == 0x9C;
    }
    return false;
}

bool IsLetter(char ch)
{
    const unsigned char u = static_cast<unsigned char>(ch);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}

std::string Trimmed(const std::string& line)
{
    const std::size_t start = line.find_first_not_of(' ');
    const std::size_t end = line.find_last_not_of(' ');
    return start == std::string::npos ? "" : line.substr(start, end - start + 1);
}

bool IsListLine(const std::string& line) { return Trimmed(line).rfind("- ", 0) == 0; }
bool IsTableLine(const std::string& line) { return line.find(" $ ") != std::string::npos; }
bool IsHeading(const std::string& line) { return line.rfind("--- ", 0) == 0; }

// What a letter must never show, one finding per fault:
// - a doubled blank inside a sentence (the indentation of a list and the
//   letterhead, and the empty cells of a "$" table, aside);
// - a full stop that ends a sentence and runs into the next one: a full
//   stop after a word of two letters or more, or after ")" or a quote,
//   directly followed by a capital (abbreviations such as "z.B." and
//   numbers and dates such as "2.5" or "01.02.2015" are no such stop);
// - a blank before a full stop or a comma;
// - a heading without a line of content under it;
// - a line that ends in ":" and introduces nothing: it must be followed,
//   after at most one empty line, by a list or a table, and it is no list
//   line itself;
// - a count of one with a noun in the plural;
// - the same entry twice in one fixed list.
std::vector<std::string> Findings(const std::vector<std::string>& lines)
{
    std::vector<std::string> found;
    auto next = [&lines](std::size_t k, bool skipOneEmpty) -> std::string {
        if (k + 1 < lines.size() && (!skipOneEmpty || !lines[k + 1].empty())) return lines[k + 1];
        if (skipOneEmpty && k + 2 < lines.size()) return lines[k + 2];
        return "";
    };
    std::set<std::string> listEntries;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        const std::string text = Trimmed(line);
        if (!IsTableLine(line) && text.find("  ") != std::string::npos) found.push_back("doubled blank: " + line);
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i] != '.' || !IsUpperStart(line, i + 1)) continue;
            std::size_t letters = 0;
            while (letters < i && IsLetter(line[i - 1 - letters])) ++letters;
            if (letters >= 2 || line[i - 1] == ')' || line[i - 1] == '"') found.push_back("no blank after a full stop: " + line);
        }
        if (text.find(" .") != std::string::npos || text.find(" ,") != std::string::npos)
            found.push_back("blank before a stop: " + line);
        if (IsHeading(line)) {
            std::size_t c = k + 1;
            while (c < lines.size() && lines[c].empty()) ++c;
            if (c == lines.size() || IsHeading(lines[c]) || lines[c] == "Mit freundlichen Grüßen,")
                found.push_back("heading without content: " + line);
        }
        if (!text.empty() && text.back() == ':' && text != "An:") {
            const std::string after = next(k, true);
            if (IsListLine(line) || !(IsListLine(after) || IsTableLine(after)))
                found.push_back("line ending in a colon: " + line);
        }
        for (const char* plural : {" 1 Situationen", " 1 Termine ", "(1 Tests)", " 1 Tests "})
            if (line.find(plural) != std::string::npos) found.push_back("one in the plural: " + line);
        if (line.rfind("   - ", 0) == 0) {
            if (!listEntries.insert(line).second) found.push_back("named twice: " + line);
        } else {
            listEntries.clear();
        }
    }
    return found;
}

TEST(ReportLetterFindings, TheCheckFindsWhatItLooksFor)
{
    const std::vector<std::string> faulty = {
        "Es liegen mehrere  Anzeichen vor.",
        "Die Termine fanden in der Praxis statt.Die Besuche",
        "Beendigung entsprechend Auftrag .",
        "",
        "--- Zum Therapieverlauf ---",
        "",
        "   - Allgemeines Rückfallrisiko (nach LSI-R): ",
        "Mangel an Selbstkontrolle (in 1 Situationen)",
        "Folgende Situationen:",
        "   - Partnerkonflikte",
        "   - Partnerkonflikte",
        "",
        "--- Zum Anlaßdelikt ---",
    };
    const std::vector<std::string> found = Findings(faulty);
    EXPECT_EQ(found.size(), 7u) << ::testing::PrintToString(found);
    const std::vector<std::string> sound = {
        "45 Termine, z.B. am 01.02.2015 und 2.5 Stunden (d.h. wenig). Dann mehr.",
        "Der Therapieplan vom 05.01.2026 enthält folgende Themen: ",
        "",
        "Beginn $ Thema $  $ ",
        "",
        "--- Zum Therapieverlauf ---",
        "",
        "Als Stärken sind erkennbar: ",
        "- Humor",
        "                                             <Ort>, den 07.03.2026",
        "An:",
    };
    EXPECT_EQ(Findings(sound), std::vector<std::string>{});
}

// Every block of the letters of a few generated clients of each edition,
// for each of their interviews.
TEST_F(ReportTest, TheLettersOfGeneratedClientsOfBothEditionsReadAsGermanText)
{
    for (bool offender : {true, false}) {
        SCOPED_TRACE(offender ? "offender edition" : "general edition");
        Edition(offender);
        casegen::Options options;
        options.Seed = 11;
        options.Interviews = 3;
        options.ProtocolEntries = 30;
        options.Criminality = offender;
        std::vector<std::string> prefixes;
        for (int client = 1; client <= 4; ++client) {
            const std::string first = casegen::WriteClient(client, options);
            prefixes.push_back(first.substr(0, 5));
        }
        for (const std::string& prefix : prefixes)
            for (int n = 0; n < options.Interviews; ++n) {
                SCOPED_TRACE(prefix + " interview " + std::to_string(n));
                ClearAllCaseData();
                ClientFilePrefix = prefix;
                ScanClientInterviews(prefix);
                const std::filesystem::path file = FileOfInterview(prefix, n);
                ASSERT_FALSE(file.empty());
                Befragung& record = Interviews[n];
                ASSERT_TRUE(ReadInterviewFile(file.filename().string(), record));
                CurrentInterviewIndex = n;
                OpenInterviewNumberText = record.InterviewNumberText;
                PrepareReportData(record);
                TReportSelection selection;
                selection.Addressee = 3;
                for (int b = 0; b < ReportBlockCount; ++b) selection.Blocks[static_cast<std::size_t>(b)] = true;
                selection.Blocks[BlockOffence] = offender;
                const std::vector<std::string> lines = BuildReportLetter(record, selection).Lines();
                EXPECT_EQ(Findings(lines), std::vector<std::string>{});
                if (!offender)
                    for (const std::string& line : lines) {
                        EXPECT_EQ(line.find("Offenen Vollzug"), std::string::npos) << line;
                        EXPECT_EQ(line.find("Justizvollzugsanstalt"), std::string::npos) << line;
                        EXPECT_EQ(line.find("erfolgte eine Selbst"), std::string::npos) << line;
                        EXPECT_EQ(line.find("erfolgte eine akute"), std::string::npos) << line;
                    }
            }
    }
}

} // namespace report_wording_test
