// The help texts against the windows they explain: every caption a help
// entry quotes is a caption of its window, and the ranges and lists it
// gives are those the windows show.
#include <gtest/gtest.h>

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

// Each quoted caption of the evaluation's and the protocol's entries is a
// control's caption of that window (its acute panel's "von", "bis" and
// "ipsativ" among the evaluation's).
TEST_F(HelpClaims, TheCaptionsAHelpEntryQuotesAreTheCaptionsOfItsWindow)
{
    TEvaluationWindow evaluation;
    AddEvaluationWindowControls(evaluation);
    TCaptions evaluationCaptions = CaptionsOf(evaluation.Controls);
    for (const char* acute : {"von", "bis", "ipsativ", "AKUT"}) evaluationCaptions.insert(acute);
    TCaptions protocolCaptions = CaptionsOf(TerminprotokollModel().Controls);
    protocolCaptions.insert("Neuer Eintrag");   // "Weiter" at the last entry
    struct TCase {
        int topic, entry;
        const TCaptions* captions;
    };
    for (const TCase& c : {TCase{7, 3, &evaluationCaptions}, TCase{7, 9, &evaluationCaptions},
                           TCase{10, 1, &protocolCaptions}}) {
        const std::string text = GermanHelpEntry(c.topic, c.entry);
        SCOPED_TRACE(text);
        const std::vector<std::string> quoted = Quoted(text);
        EXPECT_FALSE(quoted.empty());
        for (const std::string& caption : quoted) EXPECT_EQ(c.captions->count(caption), 1u) << caption;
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
