// The help texts against the windows they explain: every caption a help
// entry quotes is a caption of its window, and the ranges and lists it
// gives are those the windows show.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casewindow/case_window.h"
#include "documentation/protocol_model.h"
#include "evaluation/evaluation_window.h"
#include "help/help_table.h"
#include "interview/interview_model.h"
#include "lists/case_statistics_window.h"
#include "shell/master_data.h"
#include "shell/record_search.h"
#include "shell/topic_choice.h"
#include "tests/test_run_model.h"
#include "documentation/report_window.h"
#include "documentation/synopsis_window.h"

namespace help_claims_test {

using TCaptions = std::set<std::string>;

TCaptions CaptionsOf(const TFormModel& m)
{
    TCaptions out;
    for (const std::string& name : m.Names()) {
        std::string text = m[name].Text;
        while (!text.empty() && text.back() == ' ') text.pop_back();
        if (!text.empty()) out.insert(text);
    }
    return out;
}

// The texts an entry quotes ("..." or „...“).
std::vector<std::string> Quoted(const std::string& text)
{
    std::vector<std::string> out;
    static const std::regex quote("\"([^\"]+)\"|„([^“]+)“");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quote); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    return out;
}

class HelpClaims : public ::testing::Test {
protected:
    void SetUp() override { InitCatalogue(); }
};

// The body of an entry: what follows its heading's line (the headings are
// the fixed titles of the help, not claims about a window).
std::string Body(int topic, int entry)
{
    const std::string text = GermanHelpEntry(topic, entry);
    const std::size_t end = text.find("\r\n");
    return end == std::string::npos ? text : text.substr(end + 2);
}

TCaptions Joined(std::initializer_list<const TCaptions*> parts, std::initializer_list<const char*> more = {})
{
    TCaptions out;
    for (const TCaptions* p : parts) out.insert(p->begin(), p->end());
    for (const char* m : more) out.insert(m);
    return out;
}

// Each text an entry quotes in its body is a caption of the window it
// explains.  The few quoted texts that are no caption of a window's model
// stand beside it by name: folder names, the main menu's items (a table
// of the menu's form), the options' boxes (the options dialog is a form
// only), captions a window sets in a mode (the record search in the
// archive, "Weiter" at the last protocol entry, the AKUT chart's panel)
// and the names the case window shows for a therapy form.
TEST_F(HelpClaims, TheCaptionsAHelpEntryQuotesAreTheCaptionsOfItsWindow)
{
    TEvaluationWindow evaluation;
    AddEvaluationWindowControls(evaluation);
    const TCaptions evaluationWindow = CaptionsOf(evaluation.Controls);
    const TCaptions masterData = CaptionsOf(StammDataModel());
    const TCaptions recordSearch = CaptionsOf(Datensatz_suchenModel());
    const TCaptions topicChoice = CaptionsOf(ThemenauswahlModel());
    const TCaptions protocol = CaptionsOf(TerminprotokollModel().Controls);
    const TCaptions synopsis = CaptionsOf(SynopseModel().Controls);
    const TCaptions report = CaptionsOf(BerichtModel());
    const TCaptions yearStatistics = CaptionsOf(FallstatModel().Controls);
    const TAnamEingabeState interview;
    const TTestdarbietungState testRun;

    struct TCase {
        int topic, entry;
        TCaptions captions;
    };
    const TCase cases[] = {
        {1, 1, Joined({&masterData}, {"Klienten", "Neuer Klient"})},
        {1, 4, Joined({&masterData, &yearStatistics}, {"Kontrollgruppe (keine Therapie)", "Kontrollgruppe"})},
        {1, 5, masterData},
        {1, 6, masterData},
        {1, 8, masterData},
        {2, 1, {"Befragung suchen und öffnen"}},
        {2, 3, recordSearch},
        {2, 5, Joined({&recordSearch}, {"Fall reaktivieren"})},
        {2, 6, Joined({&recordSearch}, {"Widersprüche anzeigen"})},
        {3, 1, topicChoice},
        {3, 2, {interview.OK.Caption, interview.Zurueck.Caption}},
        {4, 7, {testRun.Zurueck.Caption}},
        {7, 3, evaluationWindow},
        {7, 7, evaluationWindow},
        {7, 9, Joined({&evaluationWindow}, {"von", "bis", "ipsativ"})},
        {7, 10, {"Auswertungen"}},
        {8, 1, synopsis},
        {9, 3, {"Plaene"}},
        {10, 1, Joined({&protocol}, {"Neuer Eintrag"})},
        {10, 10, {"Termine"}},
        {11, 2, Joined({&report}, {"Berichte"})},
        {11, 3, {"Berichte"}},
        {12, 1, yearStatistics},
        {12, 4, {"Statistiken"}},
        {13, 3, {"Listen"}},
        {13, 4, {"Kriminalität"}},
        {16, 1, {"Essential"}},
        {16, 2, {"Kriminalität"}},
        {16, 6, {"Statistiken"}},
        {16, 10, {"Ohne Tatvorwurf"}},
    };
    for (const TCase& c : cases) {
        const std::string body = Body(c.topic, c.entry);
        SCOPED_TRACE(std::to_string(c.topic) + "," + std::to_string(c.entry) + ": " + body);
        const std::vector<std::string> quoted = Quoted(body);
        EXPECT_FALSE(quoted.empty());
        for (const std::string& caption : quoted) EXPECT_EQ(c.captions.count(caption), 1u) << caption;
    }
    // The entries that name a window's controls are all in the table: an
    // entry whose body quotes a text and is left out of it is a mistake.
    for (int topic = 1; topic <= 16; ++topic) {
        for (int entry = 1; entry <= 11; ++entry) {
            const bool listed = std::any_of(std::begin(cases), std::end(cases),
                                            [&](const TCase& c) { return c.topic == topic && c.entry == entry; });
            if (!listed) {
                EXPECT_TRUE(Quoted(Body(topic, entry)).empty()) << topic << "," << entry;
            }
        }
    }
}

// The ranges and lists the entries give: the RDQ's scale of 0 to 200 with
// 100 balanced; the five kinds of contact of the protocol; the control
// group's therapy form and its row in the year statistics; the lights as
// the case window's right click names them; an AKUT chart that needs no
// acute modes.
TEST_F(HelpClaims, TheRangesAndListsOfTheHelpAreThoseOfTheWindows)
{
    const std::string rdq = GermanHelpEntry(7, 2);
    EXPECT_NE(rdq.find("0 bis 200"), std::string::npos);
    EXPECT_NE(rdq.find("über 100"), std::string::npos);
    EXPECT_EQ(rdq.find("über 1 "), std::string::npos);

    const std::string contact = GermanHelpEntry(10, 6);
    for (int k = 1; k <= 5; ++k) EXPECT_NE(contact.find(ContactTypeNames[k]), std::string::npos) << ContactTypeNames[k];

    const std::string control = GermanHelpEntry(1, 4);
    EXPECT_NE(control.find("\"" + CaseStatisticsLabels[12] + "\""), std::string::npos);
    EXPECT_NE(control.find("\"Kontrollgruppe (keine Therapie)\""), std::string::npos);

    const std::string lights = GermanHelpEntry(5, 3);
    for (const char* claim : {"linke Farbampel", "konkrete Rückfallhinweise", "rechte", "Rückfallgefährdung durch den Therapeuten",
                              "ZELVARION Steckbrief", "Anlaßdelikt", "subjektiven Gefährlichkeit"})
        EXPECT_NE(lights.find(claim), std::string::npos) << claim;

    const std::string akut = GermanHelpEntry(7, 9);
    EXPECT_EQ(akut.find("nur zur Verfügung"), std::string::npos);
    EXPECT_EQ(GermanHelpEntry(7, 3).find(" oben"), std::string::npos);
}

} // namespace help_claims_test
