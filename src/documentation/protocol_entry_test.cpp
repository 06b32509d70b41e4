/*
 * Runs the appointment-protocol entry through the form's model and the table
 * AppointmentProtocols[column][entry], without a real window. Tests put codes into cells or click
 * and type on the form, call ShowProtocolEntry, StoreProtocolEntry or CheckProtocolEntry, and
 * compare the 44 cells, ticks, captions, colours and width. The table, AppointmentProtocolCount,
 * CurrentProtocolEntry and the form are shared state, so tests that run several cases in a loop
 * reset what the next case would otherwise inherit. The entry AppointmentProtocolCount + 1 counts
 * as new, which is why the tests set the count before they show an entry. The check tests build on
 * the same helpers and add the list of red controls.
 */
#include "documentation/protocol_entry.h"

#include "casedata/catalogue/catalogue.h"
#include "casedata/catalogue/label_tables.h"
#include "casedata/model/helpers.h"
#include "casegen/case_generator.h"
#include "documentation/protocol_export.h"
#include "documentation/protocol_test_fixture.h"
#include "evaluation/cell_colours.h"
#include "scoring/impression_indices.h"

namespace {

using protocoltest::TCells;

// Static helpers over the shared table and form. Both lists of names and cells are compared whole,
// so a stray tick or an unexpected cell fails a test just as a missing one does.
class ProtocolEntryTest : public protocoltest::ProtocolTest {
protected:
    // The 44 cells of entry e.
    static std::vector<std::string> CellsOf(int e)
    {
        std::vector<std::string> cells;
        for (int c = 0; c <= 43; ++c) cells.push_back(AppointmentProtocols[c][e]);
        return cells;
    }
    static std::vector<std::string> Expected(const TCells& cells)
    {
        // Columns a test doesn't list are expected to be empty, so a case needs to name only the
        // cells that its inputs fill.
        std::vector<std::string> all(44);
        for (const auto& [c, v] : cells) all[static_cast<std::size_t>(c)] = v;
        return all;
    }
    // The names of the ticked radio buttons and check boxes.
    static std::vector<std::string> TickedControls()
    {
        // The names come in the order of the form's control list, not in the order of the clicks;
        // expected lists have to follow that order.
        std::vector<std::string> ticked;
        for (const std::string& name : Form().Controls.Names())
            if (Control(name).Checked) ticked.push_back(name);
        return ticked;
    }
    static void Show(int n)
    {
        // ShowProtocolEntry takes no argument and reads the entry from this global, so it has to
        // be set first.
        CurrentProtocolEntry = n;
        ShowProtocolEntry();
    }
};

TEST_F(ProtocolEntryTest, TermineOnACaseWithoutEntriesOpensTheNewFirstEntry)
{
    WriteClient({});
    OpenProtocols();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CurrentProtocolEntry, 1);
    // The place is the count plus one for a new entry, hence place 1 of 0.
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 1. Termin (von 0)");
    EXPECT_FALSE(Control("Zurueck").Enabled);
    EXPECT_EQ(Control("Weiter").Text, "Neuer Eintrag");
    EXPECT_EQ(Control("Datum").Text, "07.03.2026");
    EXPECT_EQ(Control("L_Eindruck_1").Text, "Akutmodus am 07.03.2026");
    EXPECT_EQ(Control("L_Eindruck_3").Text, "");
    EXPECT_FALSE(Control("Farbampel").Visible);
    EXPECT_TRUE(TickedControls().empty());
    EXPECT_EQ(Form().Width, ProtocolFormWidth);

    // Only "m" gives the masculine heading; "d" shares the feminine one with "w".
    for (const auto& [sex, heading] : {std::pair{"m", "Klient wirkte heute"}, std::pair{"w", "Klientin wirkte heute"},
                                       std::pair{"d", "Klientin wirkte heute"}}) {
        CurrentClientSex = sex;
        ShowProtocolEntry();
        EXPECT_EQ(Control("L_Eindruck_2").Text, std::string(heading) + " (markieren Sie jeweils, was eher zutrifft):")
            << sex;
    }
}

TEST_F(ProtocolEntryTest, TermineOpensTheLastOfTwelveEntriesAndStopsInClientMode)
{
    std::vector<TCells> entries;
    // The k-th entry is dated the k-th of January, so the date on the form tells which entry was
    // opened: 12.01.2024 stands for entry 12.
    for (int k = 1; k <= 12; ++k) entries.push_back(CompleteEntry(DateText(k, 1, 2024)));
    WriteClient(entries);
    OpenProtocols();
    EXPECT_EQ(CurrentProtocolEntry, 12);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 12. Termin (von 12)");
    EXPECT_TRUE(Control("Zurueck").Enabled);
    EXPECT_EQ(Control("Datum").Text, "12.01.2024");

    // Client mode stays on with a wrong code: nothing opens.
    ClientModeFlag = true;
    // Set beforehand so that the test can see it being cleared: the flag goes off even though the
    // wrong code stops the opening.
    FactCheckModeFlag = true;
    // A place other than the last one, 12; had the opening gone on, it would have moved there.
    CurrentProtocolEntry = 3;
    ui.QueuePassword("falsch");
    OpenAppointmentProtocols();
    EXPECT_FALSE(FactCheckModeFlag);
    EXPECT_EQ(CurrentProtocolEntry, 3);
    // Still the one showing from the first, successful opening.
    EXPECT_EQ(shown, 1);
}

// Each case fills a new entry 4, stores it and compares the whole row of cells, then shows it
// again and expects the same ticks. The first comparison covers the way into the table, the second
// the way back.
TEST_F(ProtocolEntryTest, StoringAndShowingAnEntryIsARoundTrip)
{
    const struct {
        const char* What;
        void (*Fill)();
        TCells Cells;
    } cases[] = {
        {"inpatient group with two functions, pairs, events, plan",
         [] {
             Click("RB_stationaer");
             Click("RB_Ort_2");
             Click("RB_Aufbaustufe");
             Click("RB_Teilnahme_Klient_ja");
             Type("Klienten_wieviele", "4");
             Type("Klienten_wer", "Gruppe");
             // Each ticked function adds its digit to column 9: the reference therapist 0 and the
             // co-therapist 1, which gives "01".
             Click("CB_Bezugstherapeut");
             Click("CB_Cotherapeut");
             Type("profis_wieviele", "2");
             Type("profis_wer", "Frau Kern");
             Click("RB_Art2");
             // Boxes 2p - 1 and 2p belong to pair p. Ticking both 7 and 8 gives pair 4 the code
             // "0" in column 21; box 18 alone is the second box of pair 9 and gives "-1" in column
             // 30. The pair columns are not contiguous: 25 to 28 hold the events, the contact kind
             // and the other event's text and valence.
             Click(ImpressionBox(7));
             Click(ImpressionBox(8));
             Click(ImpressionBox(18));
             // Events are stored as a blank and one character each, with letters from 10 on: 6
             // becomes " 6" and 12 becomes " c", together " 6 c".
             Click("CB_Ereignis_6");
             Click("CB_Ereignis_12");
             Type("Themen1", "Arbeit");
             Type("Interventionen1", "Rollenspiel");
             Click("RB_Therapieplan_ja");
         },
         {{0, "4"}, {1, "20.02.2024"}, {2, "h"}, {3, "Klinik Süd"}, {4, "a"}, {5, "4"}, {6, "1"}, {7, "Gruppe"},
          {8, "2"}, {9, "01"}, {10, "Frau Kern"}, {11, "Arbeit"}, {14, "Rollenspiel"}, {17, "1"}, {21, "0"},
          {25, " 6 c"}, {26, "2"}, {30, "-1"}}},
        {"no event",
         [] {
             // "kein" is stored as a bare "0", without the blank that precedes the other event
             // codes.
             Click("CB_Ereignis_0");
             Click("RB_Therapieplan_nein");
         },
         {{0, "4"}, {1, "20.02.2024"}, {17, "0"}, {25, "0"}}},
        {"the other event, negative",
         [] {
             // Event 15 is the letter f, so the cell reads " 4 f". Its tick is also what lets the
             // text and the valence into columns 27 and 28; "0" is the negative valence.
             Click("CB_Ereignis_4");
             Click("CB_Ereignis_15");
             Type("sonstiges_Ereignis", "Umzug");
             Click("sonst_negativ");
             Click("RB_Therapieplan_nein");
         },
         {{0, "4"}, {1, "20.02.2024"}, {17, "0"}, {25, " 4 f"}, {27, "Umzug"}, {28, "0"}}},
        {"case conference by e-mail",
         [] {
             Type("Klienten_wieviele", "0");
             Click("RB_Fallbesprechung");
             Click("RB_Art5");
             Click("RB_Therapieplan_nein");
         },
         {{0, "4"}, {1, "20.02.2024"}, {4, "i"}, {5, "0"}, {17, "0"}, {26, "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Cells, ticks and texts of the case before would otherwise end up in this one, and the
        // comparison covers the columns that should be empty too.
        ClearAllCaseData();
        ResetProtocolFormModel();
        // With three entries accepted, place 4 is the new entry.
        AppointmentProtocolCount = 3;
        Show(4);
        Type("Datum", "20.02.2024");
        c.Fill();
        // Taken before storing, so that the later comparison is with what was entered and not with
        // anything that storing might change.
        const std::vector<std::string> ticked = TickedControls();
        StoreProtocolEntry(4);
        EXPECT_EQ(CellsOf(4), Expected(c.Cells));

        // Entry 4 now counts as an accepted entry and is no longer shown as a new one.
        AppointmentProtocolCount = 4;   // accepted
        // Showing the empty entry 1 in between overwrites the form; without it the ticks could
        // simply be left over from the input instead of coming from the table.
        Show(1);
        Show(4);
        EXPECT_EQ(TickedControls(), ticked);
        EXPECT_EQ(Control("Datum").Text, "20.02.2024");
    }
    // The form still shows the last case, where contact by e-mail turns the case conference into a
    // report.
    EXPECT_EQ(Control("RB_Fallbesprechung").Text, "Bericht, Nachricht");
    EXPECT_EQ(Control("P_sonstiges_Ereignis").Visible, false);
}

TEST_F(ProtocolEntryTest, EventRuleAndCellsThatHoldNoCode)
{
    // "kein" with event 1 keeps only the event; with event 2 both.
    for (const auto& [second, stored] : {std::pair{"CB_Ereignis_1", " 1"}, std::pair{"CB_Ereignis_2", "0 2"}}) {
        // Both the form and the event cell start empty in each round, so the stored code comes
        // from the two ticks alone.
        ResetProtocolFormModel();
        AppointmentProtocols[25][1].clear();
        Show(1);
        // The ticks are set directly because a click on "kein" runs the rule that clears the other
        // events, and the combination would never reach the store.
        Control("CB_Ereignis_0").Checked = true;
        Control(second).Checked = true;
        StoreProtocolEntry(1);
        EXPECT_EQ(AppointmentProtocols[25][1], stored);
    }

    // Codes outside their lists tick nothing and are stored back empty; the
    // method letter is turned into lower case in the table.
    AppointmentProtocolCount = 1;
    for (int c = 0; c <= 43; ++c) AppointmentProtocols[c][1].clear();
    // Each cell tests one way of missing the list: an unknown letter, place or number, and "1 "
    // with a trailing blank, which is not the code "1". The upper-case "A" is still accepted, and
    // the last event letter b means event 11.
    const TCells odd = {{2, "x"}, {3, "Unbekannt"}, {4, "A"}, {6, "2"}, {18, "1 "}, {26, "7"}, {25, " 1 3 b"}};
    for (const auto& [c, v] : odd) AppointmentProtocols[c][1] = v;
    Show(1);
    EXPECT_EQ(AppointmentProtocols[4][1], "a");
    EXPECT_EQ(TickedControls(),
              (std::vector<std::string>{"RB_Aufbaustufe", "CB_Ereignis_1", "CB_Ereignis_3", "CB_Ereignis_11"}));
    // Storing writes from the ticks, so a code that ticked nothing is lost here, while the event
    // cell comes back character for character.
    StoreProtocolEntry(1);
    for (int c : {2, 3, 6, 18, 26}) EXPECT_EQ(AppointmentProtocols[c][1], "") << c;
    EXPECT_EQ(AppointmentProtocols[25][1], " 1 3 b");
}

TEST_F(ProtocolEntryTest, NoValueOfTheEntryShownBeforeSurvives)
{
    AppointmentProtocolCount = 1;
    // Fills texts, numbers, choices and the other event together. The " f" in column 25 is needed:
    // without that event the entry's state hides columns 27 and 28, and there would be no panel to
    // disappear later.
    const TCells full = {{1, "01.02.2024"}, {2, "b"},  {3, "Beratungsstelle"}, {4, "f"}, {5, "3"}, {6, "1"},
                         {7, "Mutter"},     {8, "1"},  {9, "0"},               {11, "A"}, {14, "B"}, {17, "1"},
                         {18, "1"},         {25, " f"}, {26, "2"},             {27, "Umzug"}, {28, "1"}};
    for (const auto& [c, v] : full) AppointmentProtocols[c][1] = v;
    Show(1);
    EXPECT_TRUE(Control("P_sonstiges_Ereignis").Visible);
    EXPECT_EQ(Control("sonstiges_Ereignis").Text, "Umzug");
    // Place 2 is new and its cells are empty, so whatever is still on the form would have to come
    // from entry 1.
    Show(2);
    EXPECT_TRUE(TickedControls().empty());
    for (const char* edit : ProtocolEdits) EXPECT_EQ(Control(edit).Text, "") << edit;
    // The date is the exception among the inputs: a new entry gets a preset date instead of an
    // empty text.
    EXPECT_EQ(Control("Datum").Text, "07.03.2026");
    EXPECT_FALSE(Control("P_sonstiges_Ereignis").Visible);
    EXPECT_EQ(Form().Caption, "ZELVARION Protokoll vom 2. Termin (von 1)");
    EXPECT_TRUE(Control("Zurueck").Enabled);
}

TEST_F(ProtocolEntryTest, ChoicesFollowTheirLabelsAndTheEdition)
{
    // Place 4 has no name: hidden.  A label emptied later hides its button
    // for the rest of the run; the places are looked at afresh each time.
    Show(1);
    EXPECT_TRUE(Control("RB_Ort_3").Visible);
    EXPECT_FALSE(Control("RB_Ort_4").Visible);
    EXPECT_EQ(Control("RB_Ort_1").Text, "Praxis Nord");
    EXPECT_EQ(Control("RB_stationaer").Text, "stationär");
    EXPECT_FALSE(Control("CB_BWH").Visible);
    EXPECT_FALSE(Control(ImpressionBox(11)).Visible);
    EXPECT_EQ(Control("CB_FA").Text, "Fachaufsicht");
    // The two emptied labels behave differently afterwards: one belongs to a button that stays
    // hidden, the other to a place that is looked up again at each showing.
    SetLabelCell(ProtocolValueLabels[3][5], "");
    SetLabelCell(ProtocolValueLabels[2][3], "");
    Show(1);
    EXPECT_FALSE(Control("RB_Kunst").Visible);
    EXPECT_FALSE(Control("RB_Ort_3").Visible);
    // Restores the labels. The place comes back with the next showing, whereas RB_Kunst stays
    // hidden although its label has a text again.
    InitCatalogue();
    Show(1);
    EXPECT_FALSE(Control("RB_Kunst").Visible);
    EXPECT_TRUE(Control("RB_Ort_3").Visible);

    // The first argument switches the offender questions, the second the acute mode. The first
    // brings in CB_BWH and the boxes of pair 6, the second the panel.
    SetOptions(true, true);
    Show(1);
    EXPECT_EQ(Control("RB_stationaer").Text, "stationär, intramural");
    EXPECT_TRUE(Control("CB_BWH").Visible);
    EXPECT_EQ(Control("CB_FA").Text, "FA");
    EXPECT_TRUE(Control(ImpressionBox(11)).Visible);
    EXPECT_TRUE(Control("P_Akutmodus").Visible);
    EXPECT_EQ(Control(ImpressionBox(12)).Text, "sucht Kontakt zu potentiellen Opfern");
}

TEST_F(ProtocolEntryTest, TheGeneralEditionKeepsTheHiddenFunctionDigits)
{
    AppointmentProtocolCount = 1;
    // The digits stand for the reference therapist (0), CB_BWH (2) and CB_sonstige (5). The box
    // for 2 is hidden in this edition and can't show its tick, so storing has to take that digit
    // from the cell; otherwise opening and storing an entry would drop it.
    AppointmentProtocols[9][1] = "025";
    Show(1);
    EXPECT_TRUE(Ticked("CB_Bezugstherapeut"));
    EXPECT_FALSE(Ticked("CB_BWH"));
    EXPECT_TRUE(Ticked("CB_sonstige"));
    StoreProtocolEntry(1);
    EXPECT_EQ(AppointmentProtocols[9][1], "025");
    // The shown boxes still decide: the reference therapist unticked.
    Control("CB_Bezugstherapeut").Checked = false;
    // Only the digit of a visible box can go: "025" loses the 0, and the hidden 2 stays.
    StoreProtocolEntry(1);
    EXPECT_EQ(AppointmentProtocols[9][1], "25");

    // With the option on, the boxes decide alone.
    SetOptions(true, false);
    // The stores above have changed the cell, so it is written anew. Now the box for 2 is visible,
    // and unticking it does remove its digit: "025" becomes "05".
    AppointmentProtocols[9][1] = "025";
    Show(1);
    Control("CB_BWH").Checked = false;
    StoreProtocolEntry(1);
    EXPECT_EQ(AppointmentProtocols[9][1], "05");
}

// Each block makes a choice that contradicts an earlier one and expects the earlier one to be
// unticked and, where it no longer fits, disabled. Disabling alone would not do, since storing
// reads the ticks.
TEST_F(ProtocolEntryTest, RefreshKeepsTheInputsConsistent)
{
    Show(1);
    // Ambulant closes the inpatient place, inpatient the ambulant ones.
    Click("RB_Ort_2");
    Click("RB_ambulant");
    EXPECT_FALSE(Control("RB_Ort_2").Enabled);
    EXPECT_FALSE(Ticked("RB_Ort_2"));
    EXPECT_TRUE(Control("RB_Ort_1").Enabled);
    Click("RB_Ort_1");
    Click("RB_stationaer");
    EXPECT_TRUE(Control("RB_Ort_2").Enabled);
    EXPECT_FALSE(Control("RB_Ort_1").Enabled);
    EXPECT_FALSE(Ticked("RB_Ort_1"));
    EXPECT_FALSE(Control("RB_Ort_3").Enabled);

    // No groups in outreach work.
    Click("RB_Grundstufe");
    Click("RB_aufsuchend");
    EXPECT_FALSE(Ticked("RB_Grundstufe"));
    EXPECT_FALSE(Control("RB_Grundstufe").Enabled);
    EXPECT_FALSE(Control("RB_Aufbaustufe").Enabled);

    // "kein Kontakt" by the number of people.
    Enter("Klienten_wieviele", "1");
    Enter("profis_wieviele", "1");
    EXPECT_FALSE(Ticked("RB_Art1"));
    EXPECT_FALSE(Control("RB_Art1").Enabled);
    Enter("Klienten_wieviele", "0");
    EXPECT_TRUE(Ticked("RB_Art1"));
    EXPECT_TRUE(Control("RB_Art1").Enabled);

    // A service of the professionals makes a case conference.
    Enter("Klienten_wieviele", "2");
    Click("RB_Angehoerige");
    EXPECT_EQ(Control("L_Interventionen").Text, "Interventionen:");
    // The function box changes the kind of appointment by itself, replacing the family
    // appointment, and takes the case conference back when it is unticked. The caption of
    // L_Interventionen follows both times.
    Click("CB_FA");
    EXPECT_TRUE(Ticked("RB_Fallbesprechung"));
    EXPECT_FALSE(Ticked("RB_Angehoerige"));
    EXPECT_EQ(Control("L_Interventionen").Text, "Quintessenz:");
    Click("CB_FA", false);
    EXPECT_FALSE(Ticked("RB_Fallbesprechung"));
    EXPECT_EQ(Control("L_Interventionen").Text, "Interventionen:");

    // "kein" clears the events, the other event shows its panel.
    Click("CB_Ereignis_15");
    EXPECT_TRUE(Control("P_sonstiges_Ereignis").Visible);
    Click("CB_Ereignis_0");
    EXPECT_FALSE(Ticked("CB_Ereignis_15"));
    EXPECT_FALSE(Control("P_sonstiges_Ereignis").Visible);
}

TEST_F(ProtocolEntryTest, RefreshHidesTheNamesThatFollowFromTheCounts)
{
    Show(1);
    // An individual appointment counts the index client alone.
    Click("RB_Teilnahme_Klient_entschuldigt");
    Type("Klienten_wer", "Bruder");
    Click("RB_Einzel");
    EXPECT_EQ(Control("Klienten_wieviele").Text, "0");
    EXPECT_FALSE(Control("Klienten_wer").Visible);
    EXPECT_EQ(Control("Klienten_wer").Text, "");
    // The reference therapist alone needs no names.
    Type("profis_wer", "Herr Roth");
    Click("CB_Bezugstherapeut");
    // This click makes the rules run: the box of the reference therapist runs none itself, as the
    // end of this test shows.
    Click("RB_Teilnahme_Klient_ja");
    EXPECT_EQ(Control("profis_wieviele").Text, "1");
    EXPECT_FALSE(Control("profis_wer").Visible);
    EXPECT_EQ(Control("profis_wer").Text, "");
    // A second function means that someone besides the reference therapist took part, so the names
    // are asked for again.
    Click("CB_Cotherapeut");
    EXPECT_TRUE(Control("profis_wer").Visible);

    // A report by message: the case conference's caption.
    Type("Klienten_wieviele", "0");
    Click("RB_Fallbesprechung");
    EXPECT_TRUE(Ticked("RB_Fallbesprechung"));
    Click("RB_Art4");
    EXPECT_EQ(Control("RB_Fallbesprechung").Text, "Bericht, Nachricht");
    Click("RB_Art3");
    EXPECT_EQ(Control("RB_Fallbesprechung").Text, "Fallbesprechung");

    // The reference therapist's box runs no rule.
    Type("profis_wer", "Herr Roth");
    Click("CB_Cotherapeut", false);
    // Typed again because the click before left the reference therapist alone, the state in which
    // the rules empty this input. The two clicks that follow end in that same state, yet the text
    // stays, which shows that no rule ran.
    Type("profis_wer", "Herr Roth");
    Click("CB_Bezugstherapeut", false);
    Click("CB_Bezugstherapeut");
    EXPECT_EQ(Control("profis_wer").Text, "Herr Roth");
}

TEST_F(ProtocolEntryTest, TheAcuteDisplayShowsTheIndexOfTheStoredEntry)
{
    SetOptions(true, true);
    AppointmentProtocolCount = 4;
    // The expected indices fit 200 times the share of first poles among the coded pairs: entry 1
    // has 1 of 2 and gets 100, entry 2 has 3 of 4 and gets 150, entry 4 has 0 of 1 and gets 0.
    // Entry 3 has no code and therefore no index.
    AppointmentProtocols[18][1] = "1";   // pair 1, first pole
    AppointmentProtocols[19][1] = "-1";  // pair 2, second pole
    for (int column : {18, 19, 20}) AppointmentProtocols[column][2] = "1";
    AppointmentProtocols[21][2] = "-1";
    AppointmentProtocols[23][4] = "-1";  // contact to potential victims
    // Each client met in person, so that the entry shows its impressions.
    for (int e = 1; e <= 4; ++e) {
        // Column 6 "1" means that the client was present, column 26 "2" in person. Without both
        // the state hides the pairs, and no index would appear.
        AppointmentProtocols[6][e] = "1";
        AppointmentProtocols[26][e] = "2";
    }
    const struct {
        int Entry;
        const char* Rdq;
        const char* Advice;
        bool Light;
        std::int32_t Colour;
        bool Attention;
    } cases[] = {
        {1, "RDQ = 100", "> Hilfen organisieren", true, 0x4080FF, false},
        {2, "RDQ = 150", "", true, 0x27D3D8, false},
        {3, "", "", false, 0, false},
        {4, "RDQ = 0", "> Akutmaßnahmen ergreifen", true, 0xFF00FF, true},
    };
    // The order matters for entry 3: it follows one that shows "RDQ = 150", and since a missing
    // index leaves the captions alone, the empty texts prove that showing an entry clears them
    // first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        Show(c.Entry);
        EXPECT_EQ(Control("L_Eindruck_3").Text, c.Rdq);
        EXPECT_EQ(Control("L_Eindruck_4").Text, c.Advice);
        EXPECT_EQ(Control("Farbampel").Visible, c.Light);
        // With the light hidden its colour has no meaning, so it is left unchecked.
        if (c.Light) {
            EXPECT_EQ(Control("Farbampel").Color, c.Colour);
        }
        EXPECT_EQ(Control("L_Achtung").Visible, c.Attention);
    }
}

// The bands overlap and the last one that fits wins: 105 is below 135 and also at most 105, so it
// gets the second advice of the two. From 135 up to just under 200 there is no advice, and the
// exact value 200 has its own.
TEST_F(ProtocolEntryTest, AdviceBandsTakeTheLastMatch)
{
    const struct {
        double Rdq;
        const char* Advice;
    } cases[] = {
        {200, "> Eindruck realistisch ??"}, {199.9, ""}, {135, ""}, {134.99, "> Selbstfürsorge stärken"},
        {105.01, "> Selbstfürsorge stärken"}, {105, "> Hilfen organisieren"}, {85, "> Krisenintervention"},
        {65.5, "> Krisenintervention"}, {65, "> Akutmaßnahmen ergreifen"}, {0, "> Akutmaßnahmen ergreifen"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImpressionAdvice(c.Rdq), c.Advice) << c.Rdq;
}

TEST_F(ProtocolEntryTest, WidthGrowsForTheClientMetInPersonOrByPhoneInAcuteMode)
{
    AppointmentProtocolCount = 2;
    // Entry 1 has the client present by telephone or video, entry 2 a contact in person without
    // the client. The wide form needs presence, a suitable contact kind and the acute mode
    // together, so only one of the three combinations gets 1620.
    AppointmentProtocols[6][1] = "1";
    AppointmentProtocols[26][1] = "3";
    AppointmentProtocols[6][2] = "0";
    AppointmentProtocols[26][2] = "2";
    for (const auto& [acute, entry, width] : {std::tuple{false, 1, 800}, std::tuple{true, 1, 1620}, std::tuple{true, 2, 800}}) {
        SetOptions(false, acute);
        Show(entry);
        EXPECT_EQ(Form().Width, width) << acute << entry;
    }
    // The form still shows entry 2 in acute mode, lacking only the client's presence; the click
    // supplies it, and the contact by message then takes the width back.
    Click("RB_Teilnahme_Klient_ja");
    EXPECT_EQ(Form().Width, 1620);
    Click("RB_Art4");
    EXPECT_EQ(Form().Width, 800);
}

// What an entry's state hides is not part of the entry: the impressions
// unless the client was met in person or by telephone or video, the other
// life event unless it is ticked.  An entry read with such cells (an older
// file) shows none of them, keeps none when it is stored and exports none;
// ticks made while the panel was in stay on the form until the state shows
// the panel again.
TEST_F(ProtocolEntryTest, AnEntryKeepsOnlyWhatItsStateShows)
{
    SetOptions(false, true);
    // The bar after each code keeps the positions apart, so an entry without any code gives
    // exactly 22 bars.
    const auto pairsOf = [](int e) {
        std::string codes;
        for (int p = 1; p <= 22; ++p) codes += AppointmentProtocols[ImpressionPairColumn(p)][e] + "|";
        return codes;
    };
    const std::string none(22, '|');
    // A complete entry is the base, so that the check further down can pass; the overrides then
    // add cells that contradict its state.
    TCells older = CompleteEntry("10.01.2024", "Absage");
    older[6] = "0";                 // excused
    older[26] = "1";                // no contact
    older[39] = "-1";               // "überheblich, eingebildet"
    older[18] = "1";
    older[27] = "Umzug";            // the other event without its tick
    older[28] = "1";
    WriteClient({older});
    OpenProtocols();
    // Opening leaves the cells in the table as they were read. They are missing on the form
    // because showing leaves them out, and they go from the table only when the entry is stored.
    ASSERT_EQ(AppointmentProtocols[39][1], "-1");
    for (int k = 1; k <= 44; ++k) EXPECT_FALSE(Ticked(ImpressionBox(k))) << k;
    EXPECT_EQ(Control("L_Eindruck_3").Text, "");
    EXPECT_FALSE(Control("Farbampel").Visible);
    const std::string exported = ProtocolExportText();
    // Finds the last line that begins with "1$" and skips the two characters of the line break
    // before it, so that the searches below can't hit a heading or another line.
    const std::string line = exported.substr(exported.rfind("\r\n1$") + 2);
    EXPECT_EQ(line.find("überheblich"), std::string::npos) << line;
    EXPECT_EQ(line.find("Umzug"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 5), "$ $\r\n");
    // The check stores the entry from the form before it looks at it, and that store empties the
    // pairs and columns 27 and 28.
    EXPECT_TRUE(CheckProtocolEntry(1));
    EXPECT_EQ(pairsOf(1), none);
    for (int c : {27, 28}) EXPECT_EQ(AppointmentProtocols[c][1], "") << c;

    // Present in person again: the panel slides in, a tick is kept.
    Click("RB_Teilnahme_Klient_ja");
    Enter("Klienten_wieviele", "1");
    Click("RB_Art2");
    ASSERT_EQ(Form().Width, ProtocolFormWideWidth);
    // Box 36 is the second box of pair 18, whose column is 39, hence the code "-1" there.
    Click(ImpressionBox(36));
    StoreProtocolEntry(1);
    EXPECT_EQ(AppointmentProtocols[39][1], "-1");

    // The panel laid over the entry; an absence takes it back beside the
    // entry, out of view, and the entry keeps no tick; back in person, the
    // tick is there again.
    Click("L_Eindruck_vorn");
    ASSERT_EQ(Form().AcutePanelLeft, AcutePanelOverLeft);
    Click("RB_Teilnahme_Klient_entschuldigt");
    EXPECT_EQ(Form().AcutePanelLeft, AcutePanelRightLeft);
    EXPECT_EQ(Form().Width, ProtocolFormWidth);
    EXPECT_EQ(Control("L_Eindruck_vorn").Text, "<<<");
    StoreProtocolEntry(1);
    EXPECT_EQ(pairsOf(1), none);
    // Storing left the pair empty in the table but did not touch the box, so the tick can return
    // with the client.
    EXPECT_TRUE(Ticked(ImpressionBox(36)));
    Click("RB_Teilnahme_Klient_ja");
    Click("RB_Art2");   // the absence had ticked "kein Kontakt"
    StoreProtocolEntry(1);
    EXPECT_EQ(AppointmentProtocols[39][1], "-1");
}

// --- the entry check ------------------------------------------------------------------------

class ProtocolCheckTest : public ProtocolEntryTest {
protected:
    // Looks at the Color of the controls only. The boxes of an open impression pair are marked in
    // another way and don't appear here.
    static std::vector<std::string> Red()
    {
        std::vector<std::string> red;
        for (const std::string& name : Form().Controls.Names())
            if (Control(name).Color == FormColorRed) red.push_back(name);
        return red;
    }
    // A new entry on the form, filled completely.
    void NewCompleteEntry()
    {
        ResetProtocolFormModel();
        // A check writes the entry into the table even when it refuses it, so the place after the
        // last accepted entry may hold cells of the previous case, which the showing would bring
        // back.
        for (int c = 0; c <= 43; ++c) AppointmentProtocols[c][AppointmentProtocolCount + 1].clear();
        Show(AppointmentProtocolCount + 1);
        FillCompleteEntry();
    }
};

// The generator writes its entries as the form stores them: in either
// edition, with the acute mode on or off, every one passes the check, is the
// entry as its state shows it, and showing and storing it changes no cell
// (the impressions stand only where the client was met in person or by
// telephone or video, and there every pair is ticked).
TEST_F(ProtocolCheckTest, EveryGeneratedEntryPassesTheCheckAndIsStoredAsItWasWritten)
{
    casegen::Options options;
    options.Seed = 5;
    options.Interviews = 2;
    options.ProtocolEntries = 80;
    for (const bool criminality : {false, true})
        for (const bool acute : {false, true}) {
            SCOPED_TRACE(std::string(criminality ? "with the offender questions" : "general edition") +
                         (acute ? ", acute mode" : ""));
            SetOptions(criminality, acute);
            const std::string first = casegen::WriteClient(criminality ? 8 : 7, options);
            OpenProtocols(first);
            ASSERT_EQ(AppointmentProtocolCount, 80);
            // Copied before the first check, because each check stores its entry and could change
            // the very cells it is compared with.
            std::vector<std::vector<std::string>> written;
            int met = 0;
            for (int n = 1; n <= AppointmentProtocolCount; ++n) {
                written.push_back(CellsOf(n));
                const TProtocolEntryCells asShown = ProtocolEntryAsShown(AppointmentProtocols, n);
                EXPECT_EQ(std::vector<std::string>(asShown.begin(), asShown.end()), written.back()) << n;
                met += ProtocolImpressionsShown(written.back()[6], written.back()[26]);
            }
            // Both kinds have to occur among the generated entries; otherwise the rule about
            // hidden impressions would be tested from one side only.
            EXPECT_GT(met, 0);
            EXPECT_LT(met, AppointmentProtocolCount);
            for (int n = 1; n <= AppointmentProtocolCount; ++n) {
                SCOPED_TRACE(n);
                Show(n);
                // No separate store is needed before the cells are compared, since the check
                // itself writes the form back.
                EXPECT_TRUE(CheckProtocolEntry(n)) << testing::PrintToString(Red());
                EXPECT_EQ(CellsOf(n), written[static_cast<std::size_t>(n - 1)]);
            }
        }
}

TEST_F(ProtocolCheckTest, AnEmptyNewEntryFailsEveryRequiredField)
{
    Show(1);
    // Showing a new entry presets the date, so it has to be emptied for the date finding to apply.
    Type("Datum", "");
    EXPECT_FALSE(CheckProtocolEntry(1));
    EXPECT_EQ(Control("Datum").Text, "TT.MM.JJJJ");
    // The table keeps the empty text that was entered; the placeholder is put on the form only
    // after the store.
    EXPECT_EQ(AppointmentProtocols[1][1], "");
    EXPECT_EQ(Red(), (std::vector<std::string>{"Datum", "Klienten_wer", "profis_wieviele", "L_Setting", "L_Form",
                                                "L_Klienten", "L_Profis", "L_Kontaktart", "L_Ereignis", "L_Themen"}));

    // The complete entry passes and gives every colour back.
    FillCompleteEntry();
    EXPECT_TRUE(CheckProtocolEntry(1));
    EXPECT_TRUE(Red().empty());
    // The controls have different resting colours, so the check has to give each its own back
    // instead of one common colour.
    EXPECT_EQ(Control("Datum").Color, FormColorMenu);
    EXPECT_EQ(Control("profis_wieviele").Color, ProtocolEntryColour);
    EXPECT_EQ(AppointmentProtocols[1][1], "15.01.2024");
}

// A rejected date fails for one reason each: the year, missing leading zeros, a 29 February
// outside a leap year, a trailing blank, or the placeholder itself.
TEST_F(ProtocolCheckTest, DatesFromTheYear2000OnPass)
{
    const struct {
        const char* Date;
        bool Passes;
    } cases[] = {{"01.01.2000", true}, {"31.12.1999", false}, {"1.1.2021", false}, {"29.02.2023", false},
                 {"29.02.2024", true}, {"15.03.2024 ", false}, {"TT.MM.JJJJ", false}};
    for (const auto& c : cases) {
        NewCompleteEntry();
        Type("Datum", c.Date);
        EXPECT_EQ(CheckProtocolEntry(1), c.Passes) << c.Date;
        // A failing date keeps the text in the entry and shows the placeholder.
        EXPECT_EQ(AppointmentProtocols[1][1], c.Date);
        EXPECT_EQ(Control("Datum").Text, c.Passes ? c.Date : "TT.MM.JJJJ");
    }
}

// Each case starts from an entry that would pass, changes one thing and expects exactly the listed
// controls in red, so a finding that colours too much fails as well.
TEST_F(ProtocolCheckTest, FindingsOfPeopleThemesAndEventsColourTheirControls)
{
    const struct {
        const char* What;
        void (*Change)();
        std::vector<std::string> Red;
    } cases[] = {
        {"the reference therapist alone with two professionals", [] { Type("profis_wieviele", "2"); },
         {"profis_wieviele"}},
        {"fewer professionals than functions",
         [] {
             // Set directly instead of clicked, so that the rules that follow a click can't adjust
             // the counts and names before the check sees the contradiction.
             Control("CB_Cotherapeut").Checked = true;
             Type("profis_wer", "Frau Kern");
         },
         {"profis_wieviele"}},
        {"a case conference with one function, whatever the number",
         [] {
             Control("RB_Fallbesprechung").Checked = true;
             Control("RB_Einzel").Checked = false;
             Type("profis_wieviele", "1");
             Type("Klienten_wer", "Mutter");
         },
         {"profis_wieviele"}},
        {"a group level with one client, even with a name",
         [] {
             Click("RB_Grundstufe");
             Type("Klienten_wieviele", "1");
             Type("Klienten_wer", "Anna");
         },
         {"Klienten_wer"}},
        {"a family appointment without names",
         [] {
             Click("RB_Angehoerige");
             Type("Klienten_wieviele", "3");
         },
         {"Klienten_wer"}},
        {"the index client present but no client counted", [] { Type("Klienten_wieviele", "0"); },
         {"Klienten_wieviele"}},
        {"a co-therapist without a name",
         [] {
             Control("CB_Cotherapeut").Checked = true;
             Type("profis_wieviele", "2");
         },
         {"profis_wer"}},
        {"plan update, theme 3 without its intervention",
         [] {
             // The first theme gets its intervention, so only the third row is incomplete; the
             // finding goes by rows and not by whether some intervention was written.
             Click("RB_Therapieplan_ja");
             Type("Interventionen1", "Gespräch");
             Type("Themen3", "Wohnen");
         },
         {"Interventionen3"}},
        {"the other event without a valence",
         [] {
             // "kein" has to go first, as it excludes the other events.
             Click("CB_Ereignis_0", false);
             Click("CB_Ereignis_15");
             Type("sonstiges_Ereignis", "Umzug");
         },
         {"P_sonstiges_Ereignis"}},
        {"no theme", [] { Type("Themen1", ""); }, {"L_Themen"}},
    };
    for (const auto& c : cases) {
        NewCompleteEntry();
        c.Change();
        EXPECT_FALSE(CheckProtocolEntry(1)) << c.What;
        EXPECT_EQ(Red(), c.Red) << c.What;
    }
}

TEST_F(ProtocolCheckTest, TheAcuteFindingAsksForEveryPairWhenTheClientWasMet)
{
    SetOptions(false, true);
    WriteClient({}, true);
    OpenInterview(kFirst);
    // One tick is enough for a pair, so the first box of each will do. Pairs whose boxes the
    // edition hides are passed over, as a user couldn't tick them either.
    const auto tickAllPairsBut = [](int pair) {
        for (int p = 1; p <= 22; ++p)
            if (p != pair && Control(ImpressionBox(2 * p - 1)).Visible) Control(ImpressionBox(2 * p - 1)).Checked = true;
    };
    NewCompleteEntry();
    Click("RB_Art3");
    tickAllPairsBut(5);
    EXPECT_FALSE(CheckProtocolEntry(1));
    // Pair 5 has the boxes 9 and 10, and both get the mark because a tick in either would close
    // the pair.
    EXPECT_EQ(Control(ImpressionBox(9)).Text, "? abstinent / maßvoller Konsum");
    EXPECT_EQ(Control(ImpressionBox(10)).Text, "? mißbraucht Alkohol / Drogen");
    EXPECT_EQ(Control(ImpressionBox(1)).Text, "konstruktiv");
    // The open pair makes the check fail without a red Color on any control, so this list alone
    // does not tell whether an entry passed.
    EXPECT_TRUE(Red().empty());
    // Pairs 6 and 7 are not asked for in the general edition.
    EXPECT_EQ(Control(ImpressionBox(11)).Text, "hält Abstand zu potentiellen Opfern");
    Control(ImpressionBox(10)).Checked = true;
    EXPECT_TRUE(CheckProtocolEntry(1));
    EXPECT_EQ(Control(ImpressionBox(9)).Text, "abstinent / maßvoller Konsum");

    // Not in person: the captions stay as they are.
    Control(ImpressionBox(10)).Checked = false;
    // Fails on purpose to put the marks back on. Contact by e-mail then asks for no pairs, and the
    // check passes without touching the captions, so the old mark remains.
    EXPECT_FALSE(CheckProtocolEntry(1));
    Click("RB_Art5");
    EXPECT_TRUE(CheckProtocolEntry(1));
    EXPECT_EQ(Control(ImpressionBox(9)).Text, "? abstinent / maßvoller Konsum");

    // A follow-up interview open: no pair is required.
    WriteCase("0042w2nbp.ani");
    // The finding also depends on the open interview: the same contact kind, with no pair ticked,
    // passes here.
    OpenInterview("0042w2nbp.ani");
    NewCompleteEntry();
    Click("RB_Art3");
    EXPECT_TRUE(CheckProtocolEntry(1));

    // The offender edition asks for pairs 6 and 7 as well.
    SetOptions(true, true);
    // Back to the first interview, since with the follow-up open no pair would be asked for. Pair
    // 6 is now visible, and leaving it out marks its boxes 11 and 12.
    OpenInterview(kFirst);
    NewCompleteEntry();
    tickAllPairsBut(6);
    EXPECT_FALSE(CheckProtocolEntry(1));
    EXPECT_EQ(Control(ImpressionBox(12)).Text, "? sucht Kontakt zu potentiellen Opfern");
}

} // namespace
