// The import of DORAK files into the case folder: the matching to a known
// client's interview by date, the names of new case files, what goes into
// the case and what the assignment log says, the files that give nothing,
// and that the import changes none of the user's DORAK files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <fstream>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/casefile/casefile_test_fixture.h"
#include "casedata/catalogue/catalogue_hooks.h"
#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/case_tables.h"
#include "casedata/model/open_case.h"
#include "exchange/dorak_conversions.h"
#include "exchange/dorak_import.h"
#include "exchange/dorak_itm.h"
#include "exchange/dorak_import_test_fixture.h"
#include "exchange/exchange_test_fixture.h"
#include "interview/german_wording.h"
#include "exchange/export_run.h"
#include "zvtest/temp_start_folder.h"

namespace dorak_import_test {

namespace fs = std::filesystem;

TEST_F(DorakImportTest, AFileOfAKnownClientGoesToTheInterviewOfItsDate)
{
    const std::vector<std::string> names = Client(12, 2, 5, [](Befragung& r) {
        if (r.InterviewNumber != 1) return;
        ClearRecordAnswers(r);
        ClearRecordTests(r);
    });
    const THeader second = HeaderOf(names[1]);
    TItm itm{second.Surname, second.FirstName, second.BirthDate, second.InterviewDate, KvSLines('2')};
    itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$21 1", "", "Zusatzkriterien:", "Z1 2", "$$$$1 30 ", "$$$$2 24 "});
    Itm("0012m7ebp.itm", itm);
    Import();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    const std::string line = LogOf("0012m7ebp.itm");
    EXPECT_NE(line.find(" $ " + names[1] + " $ "), std::string::npos) << line;
    // The found interview takes no default of the rules, and the log names
    // the STAXI line beside the X01 that Z1 filled first.
    EXPECT_NE(line.find("OK, Befragung zugeordnet: Test PA Staxi (H02: \"01\", A01: \"0\", A02: \"0\" und A07: \"3\" wurden "
                        "nicht übernommen, weil sie keine Antworten der Datei sind, nur Voreinstellungen) ($$$$1: "
                        "\"30\" (als X01: \"10\") wurde nicht übernommen, weil die Befragung dort schon \"2\" "
                        "enthält) importiert"),
              std::string::npos)
        << line;
    EXPECT_FALSE(Exists("0012m7ebp.ani"));

    Open(names[1]);
    EXPECT_EQ(WorkingTestAnswers[1][6][17][4], 2);
    EXPECT_EQ(WorkingAnswer("X01"), "2");    // Z1 came first
    EXPECT_EQ(WorkingAnswer("X02"), "10");
    EXPECT_EQ(WorkingAnswer("KV02"), "1");
}

TEST_F(DorakImportTest, ATestDateBeforeTheFirstInterviewGoesToInterviewZero)
{
    const std::vector<std::string> names = Client(12, 2);
    const THeader first = HeaderOf(names[0]);
    Itm("0012m5ebp.itm", TItm{first.Surname, first.FirstName, first.BirthDate, YearsLater(first.InterviewDate, -3),
                              {"$$21 1"}});
    Import();
    const std::string line = LogOf("0012m5ebp.itm");
    EXPECT_NE(line.find(" $ " + names[0] + " $ "), std::string::npos) << line;
    EXPECT_NE(line.find("OK, Befragung zugeordnet: PA (H02: \"01\" und A02: \"0\" wurden nicht übernommen, weil sie "
                        "keine Antworten der Datei sind, nur Voreinstellungen) importiert"),
              std::string::npos)
        << line;
}

// The tables of the current case that a case file fills when it is read
// back, to compare what two runs made of the same itm file.
struct TReadBack {
    std::unique_ptr<TItemTexts> Answers = std::make_unique<TItemTexts>(WorkingAnswers);
    std::unique_ptr<TItemExtraTexts> Extras = std::make_unique<TItemExtraTexts>(WorkingExtraFields);
    std::unique_ptr<TTestAnswerCube> Tests = std::make_unique<TTestAnswerCube>(WorkingTestAnswers);
    std::unique_ptr<TTherapyPlan> Plan = std::make_unique<TTherapyPlan>(ScannedTherapyPlan);
    std::unique_ptr<TAppointmentProtocolTable> Entries =
        std::make_unique<TAppointmentProtocolTable>(ScannedAppointmentProtocols);
    std::int32_t EntryCount = ScannedProtocolCount;

    bool operator==(const TReadBack& o) const
    {
        return *Answers == *o.Answers && *Extras == *o.Extras && *Tests == *o.Tests && *Plan == *o.Plan &&
               *Entries == *o.Entries && EntryCount == o.EntryCount;
    }
};

TEST_F(DorakImportTest, ACaseAfterAFoundFirstInterviewTakesNothingFromIt)
{
    Itm("0099w0ebp.itm", TItm{"Neu", "Nora", "05.06.1990", "03.04.2020", KvSLines('1')});
    Import();
    Open("0099w0ebp.ani");
    const TReadBack alone;
    ClearAllCaseData();
    fs::remove(CurrentFolder / "0099w0ebp.ani");

    // The same itm file again, imported right after a found first interview
    // with answers, tests, a plan and appointment entries.
    const std::vector<std::string> names = Client(12, 2);
    const THeader first = HeaderOf(names[0]);
    Itm("0012m5ebp.itm", TItm{first.Surname, first.FirstName, first.BirthDate, YearsLater(first.InterviewDate, -3),
                              {"$$21 1"}});
    Import();
    ASSERT_NE(LogOf("0012m5ebp.itm").find(" $ " + names[0] + " $ "), std::string::npos) << LogOf("0012m5ebp.itm");
    Open(names[0]);
    ASSERT_EQ(ScannedProtocolCount, 6);
    Open("0099w0ebp.ani");
    EXPECT_TRUE(TReadBack() == alone);
}

TEST_F(DorakImportTest, AKnownClientWithoutAFittingInterviewGetsANameOfItsOwnAndNeverAnother)
{
    const std::vector<std::string> names = Client(12, 2);
    const THeader first = HeaderOf(names[0]);
    const std::string later = YearsLater(first.InterviewDate, 9);
    const std::string before = zvtest::ReadWholeFile(CurrentFolder / names[1]);
    // Found by identity: the client's prefix, whatever the itm name's sex letter.
    const std::string own = names[0].substr(0, 5) + "5ebp.ani";
    Itm("0012m5ebp.itm", TItm{first.Surname, first.FirstName, first.BirthDate, later, {"$$21 1"}});
    // The name of the client's second interview, but a date of its own.
    const std::string taken = names[1].substr(0, names[1].size() - 4) + ".itm";
    Itm(taken, TItm{first.Surname, first.FirstName, first.BirthDate, later, {"$$21 1"}});
    Import();
    EXPECT_NE(LogOf("0012m5ebp.itm").find(" $ " + own + " $ " + later + " $ - $ "), std::string::npos)
        << LogOf("0012m5ebp.itm");
    EXPECT_NE(LogOf("0012m5ebp.itm").find("XX, Befragung nicht zugeordnet: PA importiert"), std::string::npos);
    EXPECT_TRUE(Exists(own));
    EXPECT_NE(LogOf(taken).find(" $ x" + names[1] + " $ "), std::string::npos) << LogOf(taken);
    EXPECT_TRUE(Exists("x" + names[1]));
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / names[1]), before);
}

TEST_F(DorakImportTest, AnUnknownClientNeverOverwritesTheCaseFileOfAnotherPerson)
{
    const std::vector<std::string> names = Client(13, 1);
    const std::string before = zvtest::ReadWholeFile(CurrentFolder / names[0]);
    const std::string itm = names[0].substr(0, names[0].size() - 4) + ".itm";
    Itm(itm, TItm{"Zorn", "Eva", "09.09.1999", "01.01.2023", {"$$21 1"}});
    Import();
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / names[0]), before);
    EXPECT_TRUE(Exists("x" + names[0]));
    EXPECT_NE(LogOf(itm).find("neuer Fall: Zorn, Eva: PA importiert"), std::string::npos) << LogOf(itm);
}

TEST_F(DorakImportTest, AnXCaseIsNeverWrittenOverByALaterFileOrALaterRun)
{
    const std::vector<std::string> names = Client(12, 2);
    const THeader first = HeaderOf(names[0]);
    const std::string later = YearsLater(first.InterviewDate, 9);
    // Two files of the client, by name and by identity, that both get the
    // name of the second interview with an "x".
    const std::string byName = names[1].substr(0, names[1].size() - 4) + ".itm";
    std::string byIdentity = byName;
    byIdentity[4] = byIdentity[4] == 'w' ? 'm' : 'w';
    const auto [taken, other] = std::minmax(byName, byIdentity);   // the run meets `taken` first
    Itm(taken, TItm{first.Surname, first.FirstName, first.BirthDate, later, {"$$21 1"}});
    Itm(other, TItm{first.Surname, first.FirstName, first.BirthDate, later, {"$$21 2"}});
    const std::string x = "x" + names[1];
    Import();
    EXPECT_NE(LogOf(taken).find(" $ " + x + " $ "), std::string::npos) << LogOf(taken);
    EXPECT_NE(LogOf(taken).find("XX, Befragung nicht zugeordnet: PA importiert"), std::string::npos);
    EXPECT_NE(LogOf(other).find(" $ " + x + " $ "), std::string::npos) << LogOf(other);
    EXPECT_NE(LogOf(other).find("XX, Befragung nicht zugeordnet: PA - nicht gespeichert, Name belegt"),
              std::string::npos)
        << LogOf(other);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), "1 DORAK-Datei wurde nicht gespeichert, weil der Name der neuen Befragung schon "
                                  "belegt ist (siehe Zuordnungsprotokoll.doc).");

    // The therapist works on the x case; a second run leaves it as it is.
    Open(x);
    EXPECT_EQ(WorkingAnswer("KV02"), "1");
    WorkingAnswer("G01") = "3";
    ASSERT_TRUE(WriteCaseFile(x));
    ClearAllCaseData();
    const std::string saved = zvtest::ReadWholeFile(CurrentFolder / x);
    ui.Clear();
    Import();
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / x), saved);
    for (const std::string& itm : {taken, other})
        EXPECT_NE(LogOf(itm).find(": PA - nicht gespeichert, Name belegt"), std::string::npos) << LogOf(itm);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), "2 DORAK-Dateien wurden nicht gespeichert, weil der Name der neuen Befragung schon "
                                  "belegt ist (siehe Zuordnungsprotokoll.doc).");
}

TEST_F(DorakImportTest, AFileImportedAgainLeavesItsCaseAsItWas)
{
    TItm itm{"Neu", "Nora", "05.06.1990", "03.04.2020", KvSLines('1')};
    itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$5 7134", "$$13 3", "$$17 2", "$$21 1", "$$24 300", "",
                                     "Zusatzkriterien:", "Z1 2", "$$$$1 30 ", "F1 ja"});
    Itm("0099w0ebp.itm", itm);
    std::unique_ptr<TReadBack> firstRun;
    std::vector<std::string> firstLog;
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ui.Clear();
        Import();
        EXPECT_NE(LogOf("0099w0ebp.itm").find(" $ 0099w0ebp.ani $ "), std::string::npos) << LogOf("0099w0ebp.itm");
        Open("0099w0ebp.ani");
        EXPECT_EQ(WorkingAnswer("H03"), " 1 3 4 7");   // as the interview stores it
        if (run == 1) firstRun = std::make_unique<TReadBack>();
        else EXPECT_TRUE(TReadBack() == *firstRun);
        ClearAllCaseData();
        // A run that changes nothing leaves the log of the first as it is.
        if (run == 1) firstLog = Log();
        else EXPECT_EQ(Log(), firstLog);
    }
}

TEST_F(DorakImportTest, ASurnameAndBirthDateAloneGoToANewCase)
{
    const std::vector<std::string> names = Client(12, 1);
    const THeader h = HeaderOf(names[0]);
    ASSERT_FALSE(h.FirstName.empty());
    const std::string before = zvtest::ReadWholeFile(CurrentFolder / names[0]);
    const std::string later = YearsLater(h.InterviewDate, 9);
    std::string shouted = h.FirstName;
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Itm("0060w1ebp.itm", TItm{h.Surname, "Mehmet", h.BirthDate, later, {"$$21 1"}});
    Itm("0061w2ebp.itm", TItm{h.Surname, shouted, h.BirthDate, later, {"$$21 1"}});
    Itm("0062w3ebp.itm", TItm{h.Surname, "", h.BirthDate, YearsLater(h.InterviewDate, 11), {"$$21 1"}});
    Import();
    EXPECT_EQ(LogOf("0060w1ebp.itm"), h.Surname + ", Mehmet $ 0060w1ebp.ani $ " + later + " $ - $ 0060w1ebp.itm $ " +
                                          later + " $ neuer Fall: " + h.Surname +
                                          ", Mehmet (Name und Geburtsdatum wie in " + names[0] +
                                          ", aber anderer Vorname): PA importiert");
    EXPECT_TRUE(Exists("0060w1ebp.ani"));
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / names[0]), before);
    // The same first name in other letters: the client.  None in the file
    // fits the client and the namesake the run made just before: neither.
    const std::string prefix = names[0].substr(0, 5);
    EXPECT_NE(LogOf("0061w2ebp.itm").find(" $ " + prefix + "2ebp.ani $ "), std::string::npos) << LogOf("0061w2ebp.itm");
    EXPECT_NE(LogOf("0062w3ebp.itm").find(" $ 0062w3ebp.ani $ "), std::string::npos) << LogOf("0062w3ebp.itm");
    EXPECT_NE(LogOf("0062w3ebp.itm").find("(Name und Geburtsdatum wie in " + names[0] +
                                          " und 0060w1ebp.ani: mehrere Klienten möglich): PA importiert"),
              std::string::npos)
        << LogOf("0062w3ebp.itm");
}

TEST_F(DorakImportTest, TheEndMessageNamesThePartlyAnsweredFilesLeft)
{
    for (const char* name : {"0031m0ebp.itmx", "0032m0ebp.itmy", "0033m0ebp.itmy"})
        Itm(name, TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    Itm("0034m0ebp.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    Import();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(), "3 DORAK-Dateien unvollständig beantworteter Tests (*.itmx, *.itmy) wurden nicht "
                                  "importiert; importiert werden nur *.itm-Dateien.");
    EXPECT_TRUE(Exists("0034m0ebp.ani"));
    EXPECT_FALSE(Exists("0031m0ebp.ani"));
    EXPECT_EQ(Log().size(), 4u);
}

TEST_F(DorakImportTest, ATestAnsweredToHalfTakesNoAnswersFromTheFile)
{
    const std::vector<std::string> names = Client(12, 1, 5, [](Befragung& r) {
        for (int s = 1; s <= 6; ++s)
            for (int d = 1; d <= 17; ++d)
                for (int i = 1; i <= 4; ++i) r.TestAnswers[1][s][d][i] = s <= 3 ? 1 : 9;
    });
    const THeader h = HeaderOf(names[0]);
    TItm itm{h.Surname, h.FirstName, h.BirthDate, h.InterviewDate, KvSLines('3')};
    itm.Body.push_back("$$21 1");
    Itm("0012m0ebp.itm", itm);
    Import();
    const std::string line = LogOf("0012m0ebp.itm");
    EXPECT_NE(line.find("OK, Befragung zugeordnet: PA (KV02: \"1\" wurde nicht übernommen, weil die Befragung dort "
                        "schon \"5\" enthält) importiert"),
              std::string::npos)
        << line;
    Open(names[0]);
    EXPECT_EQ(WorkingTestAnswers[1][6][1][1], 9);
    EXPECT_EQ(WorkingTestAnswers[1][1][1][1], 1);
}

TEST_F(DorakImportTest, NewCasesTheirNamesHeadersAndTheLog)
{
    // Three digits and four; one file with header lines only.
    TItm meier;
    meier.Body = {"$$21 1", "$$1 2"};
    Itm("012m0ebp.itm", meier);
    TItm zorn{"Zorn", "", "02.02.2022", "01.06.2021", {"Z7 1"}};   // born after the test: no age
    Itm("0014m0ehp.itm", zorn);
    Itm("0015m0ebp.itm", TItm{"Leer", "Lisa", "02.02.1990", "01.06.2021", {}});
    Import();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"0014m0ehp.itm: Kein passender Test identifiziert!",
                                                     "0015m0ebp.itm: Kein passender Test identifiziert!",
                                                     "012m0ebp.itm: Kein passender Test identifiziert!"}));
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "ZELVARION Protokoll: Import aus DORAK vom 15.05.2024");
    EXPECT_EQ(log[1], "");
    EXPECT_EQ(log[2], "Proband $ Zelvariondatei $ vom  $ - $ Dorakdatei $ vom $ Status");
    EXPECT_EQ(LogOf("012m0ebp.itm"),
              "Meier, Anna $ 012m0ebp.ani $ 03.04.2020 $ - $ 012m0ebp.itm $ 03.04.2020 $ neuer Fall: Meier, Anna: PA "
              "importiert");
    EXPECT_EQ(LogOf("0014m0ehp.itm"),
              "Zorn $ 0014m0ehp.ani $ 01.06.2021 $ - $ 0014m0ehp.itm $ 01.06.2021 $ neuer Fall: Zorn, : (Z7: von "
              "keiner Regel gelesen) importiert");
    EXPECT_EQ(LogOf("0015m0ebp.itm"), "Leer, Lisa $ 0015m0ebp.ani $ 01.06.2021 $ - $ 0015m0ebp.itm $ 01.06.2021 $ "
                                      "neuer Fall: Leer, Lisa - nichts importiert");
    EXPECT_FALSE(Exists("0015m0ebp.ani"));

    Open("012m0ebp.ani");
    EXPECT_NE(CurrentHeaderLines[1].find("$Anamnese$012m0ebp.ani$Meier, Anna$01.02.1980$03.04.2020$"),
              std::string::npos)
        << CurrentHeaderLines[1];
    EXPECT_EQ(WorkingAnswer("P02"), "2");
    EXPECT_EQ(WorkingAnswer("A03"), "40");
    Open("0014m0ehp.ani");
    EXPECT_EQ(WorkingAnswer("A03"), "");
    // Inpatient: the presets.
    EXPECT_EQ(WorkingAnswer("F18"), "2");
    EXPECT_EQ(WorkingAnswer("KA01"), "5");
    EXPECT_EQ(WorkingAnswer("KH03"), "1");
}

TEST_F(DorakImportTest, ACaseTheImportWroteIsFoundByTheFilesAfterIt)
{
    Itm("0016m0ebp.itm", TItm{"Korn", "Kai", "03.03.1970", "01.06.2019", {"$$21 1"}});
    Itm("0016m1ebp.itm", TItm{"Korn", "Kai", "03.03.1970", "01.06.2021", {"$$21 2"}});
    Import();
    EXPECT_NE(LogOf("0016m0ebp.itm").find("neuer Fall: Korn, Kai"), std::string::npos);
    EXPECT_NE(LogOf("0016m1ebp.itm").find(" $ 0016m1ebp.ani $ "), std::string::npos);
    EXPECT_NE(LogOf("0016m1ebp.itm").find("XX, Befragung nicht zugeordnet: PA importiert"), std::string::npos)
        << LogOf("0016m1ebp.itm");
}

TEST_F(DorakImportTest, ANameOutsideTheSchemeGivesNothingAndAMessageNamingIt)
{
    Itm("meier.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    Itm("0017m0ebp.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    Import();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages[1].find("\"meier.itm\""), std::string::npos) << ui.messages[1];
    EXPECT_EQ(LogOf("meier.itm").substr(LogOf("meier.itm").size() - 20), " - nichts importiert");
    EXPECT_FALSE(Exists("meier.ani"));
    EXPECT_TRUE(Exists("0017m0ebp.ani"));
}

TEST_F(DorakImportTest, ACaseFileThatCannotBeWrittenIsReportedAndTheLogSaysSo)
{
    fs::create_directories(CurrentFolder / "0018m0ebp.ani");   // a folder in the way
    Itm("0018m0ebp.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    Import();
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_NE(ui.messages[1].find("0018m0ebp.ani"), std::string::npos) << ui.messages[1];
    EXPECT_NE(LogOf("0018m0ebp.itm").find(": PA - nicht gespeichert"), std::string::npos) << LogOf("0018m0ebp.itm");
    EXPECT_EQ(ui.messages[2], "1 DORAK-Datei wurde nicht gespeichert, weil sich die Befragung nicht schreiben ließ "
                              "(siehe Zuordnungsprotokoll.doc).");
}

// The end box counts both kinds of files not saved.
TEST_F(DorakImportTest, TheEndBoxCountsTheFilesOfATakenNameAndThoseThatCouldNotBeWritten)
{
    const std::vector<std::string> names = Client(13, 1);
    const std::string base = names[0].substr(0, names[0].size() - 4);
    fs::copy_file(CurrentFolder / names[0], CurrentFolder / ("x" + names[0]));   // the "x" name taken too
    Itm(base + ".itm", TItm{"Zorn", "Eva", "09.09.1999", "01.01.2023", {"$$21 1"}});
    for (const char* blocked : {"0018m0ebp", "0019m0ebp"}) {
        fs::create_directories(CurrentFolder / (std::string(blocked) + ".ani"));
        Itm(std::string(blocked) + ".itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    }
    Import();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back(),
              "1 DORAK-Datei wurde nicht gespeichert, weil der Name der neuen Befragung schon belegt ist (siehe "
              "Zuordnungsprotokoll.doc).\n\n2 DORAK-Dateien wurden nicht gespeichert, weil sich die Befragung nicht "
              "schreiben ließ (siehe Zuordnungsprotokoll.doc).");
}

TEST_F(DorakImportTest, TheChosenOtherRatingTestIsReadWithItsOwnDimensions)
{
    // One situation of 4 scales of 6 items: recognised as "EFA (S)", read as "EFA (F)".
    Itm("0019m0ebp.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {SituationLine(1, 4, 6, '2')}});
    Import("RB_3");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NE(LogOf("0019m0ebp.itm").find("neuer Fall: Meier, Anna: Test importiert"), std::string::npos);
    ASSERT_TRUE(ReadTestAnswersFromFile("0019m0ebp.ani"));
    EXPECT_EQ(WorkingTestAnswers[13][1][4][6], 2);
    EXPECT_EQ(WorkingTestAnswers[6][1][1][1], 9);
}

TEST_F(DorakImportTest, TheImportChangesNoDorakFileHoweverOftenItRuns)
{
    Itm("0020m0ebp.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"Z1 2"}});
    folder.WriteFile("Aktuell/0020pers.dat", "$$21 1\r\n$$1 2\r\n");
    const std::string itm = zvtest::ReadWholeFile(CurrentFolder / "0020m0ebp.itm");
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ui.Clear();
        Import();
        EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / "0020m0ebp.itm"), itm);
        EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / "0020pers.dat"), "$$21 1\r\n$$1 2\r\n");
        EXPECT_NE(LogOf("0020m0ebp.itm").find(": PA (Z1: von keiner Regel gelesen) importiert"), std::string::npos)
            << LogOf("0020m0ebp.itm");
    }
    Open("0020m0ebp.ani");
    EXPECT_EQ(WorkingAnswer("KV02"), "1");
    EXPECT_EQ(WorkingAnswer("P02"), "2");
}

TEST_F(DorakImportTest, TheDialogBeforeAndAfterARun)
{
    PrepareImportDialog();
    TFormModel& m = ImportModel().Controls;
    EXPECT_FALSE(m["OK"].Enabled);
    EXPECT_EQ(m["Info_Anzeige"].Text, "0 itm-Dateien in Zelvarion zu konvertieren!");
    RunDorakImport();   // no file: nothing happens
    EXPECT_FALSE(Exists(ImportLogName));
    EXPECT_EQ(m["Abbrechen"].Text, "Abbrechen");

    Itm("0021m0ebp.itm", TItm{});
    Itm("0022m0ebp.itm", TItm{});
    PrepareImportDialog();
    EXPECT_TRUE(m["OK"].Enabled);
    EXPECT_TRUE(m["RB_0"].Checked);
    EXPECT_EQ(m["Prozentwert_Anzeige"].Text, "0%");
    EXPECT_EQ(m["Info_Anzeige"].Text, "2 itm-Dateien in Zelvarion zu konvertieren!");
    RunDorakImport();
    EXPECT_EQ(m["Info_Anzeige"].Text, "0 itm-Dateien zu konvertieren!");
    EXPECT_EQ(ImportModel().Progress, 100);
    EXPECT_EQ(m["Abbrechen"].Text, "Beenden");
    EXPECT_FALSE(m["OK"].Enabled);
    EXPECT_TRUE(ClientFilePrefix.empty());
    CurrentFileName = "0021m0ebp.ani";
    ImportCancelled();
    EXPECT_TRUE(CurrentFileName.empty());
    EXPECT_TRUE(m["OK"].Enabled);
}

TEST_F(DorakImportTest, AnExportedInterviewComesBackWithItsTestAnswers)
{
    const std::vector<std::string> names = Client(12, 1, 5, [](Befragung& r) {
        for (int s = 1; s <= 6; ++s)
            for (int d = 1; d <= 17; ++d)
                for (int i = 1; i <= 4; ++i) r.TestAnswers[1][s][d][i] = (s * d + i) % 4;
    });
    ASSERT_TRUE(ReadTestAnswersFromFile(names[0]));
    const auto answers = std::make_unique<TTestAnswerCube>(WorkingTestAnswers);
    Tick({"RB_Dorak", "RB_1", "CB_SBW"});
    Range("0", "0");
    RunExport();
    const std::string itm = names[0].substr(0, names[0].size() - 3) + "itm";
    ASSERT_TRUE(Exists("Dorak_KV_S/" + itm));

    // Into a folder where the client is unknown.
    CurrentFolder = folder / "Archiv";
    fs::create_directories(CurrentFolder);
    fs::copy_file(folder / "Aktuell/Dorak_KV_S" / itm, CurrentFolder / itm);
    ui.Clear();
    Import();
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
    EXPECT_NE(LogOf(itm).find("neuer Fall: "), std::string::npos) << LogOf(itm);
    ASSERT_TRUE(Exists(names[0]));
    ClearAllCaseData();
    ASSERT_TRUE(ReadTestAnswersFromFile(names[0]));
    for (int s = 1; s <= 6; ++s)
        for (int d = 1; d <= 17; ++d)
            for (int i = 1; i <= 4; ++i) EXPECT_EQ(WorkingTestAnswers[1][s][d][i], (*answers)[1][s][d][i]);
}


// What the import writes is the file that opening it and saving it
// unchanged writes: its defaults, counts and summary follow from the case
// alone, not from which step ran last or which case was open before.
TEST_F(DorakImportTest, EveryFileTheImportWritesIsTheFileSavedUnchangedAfterReadingIt)
{
    const std::vector<std::string> known = Client(12, 3);
    const THeader first = HeaderOf(known[0]), second = HeaderOf(known[1]);
    const std::vector<std::string> other = Client(15, 2);
    const auto itm = [](const std::string& surname, const std::string& firstName, const std::string& birthDate,
                        const std::string& testDate) {
        TItm t{surname, firstName, birthDate, testDate, KvSLines('2')};
        t.Body.insert(t.Body.end(), {"Pers”nliche Angaben:", "$$21 1", "$$1 2"});
        return t;
    };
    // New cases: ambulant, inpatient, a later interview of a client the
    // folder does not know and follow-up interviews of both settings, whose
    // F18 takes the empty N04.
    Itm("0031m0ebp.itm", itm("Neu", "Nora", "05.06.1990", "03.04.2020"));
    Itm("0032w0ehs.itm", itm("Stern", "Ida", "07.08.1985", "01.02.2021"));
    Itm("0033d2ebp.itm", itm("Wolf", "Tom", "09.10.1975", "11.12.2022"));
    Itm("0034m1nbp.itm", itm("Kern", "Jan", "02.03.1970", "04.05.2023"));
    Itm("0035w1nhp.itm", itm("Lenz", "Eva", "02.03.1971", "04.05.2023"));
    // The known client's first and second interview, found by their dates.
    Itm("0012m5ebp.itm", itm(first.Surname, first.FirstName, first.BirthDate, first.InterviewDate));
    Itm("0012m6ebp.itm", itm(second.Surname, second.FirstName, second.BirthDate, second.InterviewDate));
    // Another client's case is open when the import starts.
    ReadInterviewFile(other[0], Interviews[0]);
    ASSERT_TRUE(Interviews[0].Loaded);

    Import();
    EXPECT_NE(LogOf("0012m5ebp.itm").find(" $ " + known[0] + " $ "), std::string::npos) << LogOf("0012m5ebp.itm");
    EXPECT_NE(LogOf("0012m6ebp.itm").find(" $ " + known[1] + " $ "), std::string::npos) << LogOf("0012m6ebp.itm");
    ClearAllCaseData();
    for (const std::string& name : {std::string("0031m0ebp.ani"), std::string("0032w0ehs.ani"),
                                    std::string("0033d2ebp.ani"), std::string("0034m1nbp.ani"),
                                    std::string("0035w1nhp.ani"), known[0], known[1]}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Exists(name));
        const std::string saved = casegen::WithPersonalFieldsDecoded(casegen::TextSavedUnchanged(name));
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / name)), saved);
    }
}

// A birth date or test date that is no date gives no case: a message names
// the file, the log says why, and a second run adds no "x" case either.
TEST_F(DorakImportTest, AFileWhoseDatesAreNoDatesIsRefusedAndNamed)
{
    const struct {
        const char* itm;
        const char* birth;
        const char* test;
        const char* status;
    } cases[] = {
        {"0041m0ebp.itm", "/etc/passwd", "03.04.2020", "Geburtsdatum ungültig"},
        {"0042m0ebp.itm", "31.02.1980", "03.04.2020", "Geburtsdatum ungültig"},
        {"0043m0ebp.itm", "", "03.04.2020", "Geburtsdatum ungültig"},
        {"0044m0ebp.itm", "01.02.1980", "/etc/passwd", "Testdatum ungültig"},
        {"0045m0ebp.itm", "01.02.1980", "31.02.2020", "Testdatum ungültig"},
        {"0046m0ebp.itm", "01.02.1980", "", "Testdatum ungültig"},
        {"0047m0ebp.itm", "", "1.4.2020", "Geburts- und Testdatum ungültig"},
    };
    for (const auto& c : cases) Itm(c.itm, TItm{"Meier", "Anna", c.birth, c.test, {"$$21 1"}});
    Itm("0048m0ebp.itm", TItm{"Meier", "Anna", "29.02.1980", "03.04.2020", {"$$21 1"}});   // a leap day
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ui.Clear();
        Import();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.itm);
            const std::string base = std::string(c.itm).substr(0, 9);
            EXPECT_FALSE(Exists(base + ".ani"));
            EXPECT_FALSE(Exists("x" + base + ".ani"));
            const std::string line = LogOf(c.itm);
            EXPECT_NE(line.find(std::string(" $ ") + c.status + " - nichts importiert"), std::string::npos) << line;
            const auto named = std::count_if(ui.messages.begin(), ui.messages.end(), [&](const std::string& m) {
                return m.find("\"" + std::string(c.itm) + "\"") != std::string::npos;
            });
            EXPECT_EQ(named, 1);
        }
        EXPECT_TRUE(Exists("0048m0ebp.ani"));
    }
    EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(),
                        "Die DORAK-Datei \"0041m0ebp.itm\" hat kein gültiges Geburtsdatum (\"/etc/passwd\"); aus ihr "
                        "wird nichts importiert."),
              ui.messages.end());
    EXPECT_NE(std::find(ui.messages.begin(), ui.messages.end(),
                        "Die DORAK-Datei \"0047m0ebp.itm\" hat kein gültiges Geburtsdatum (\"\") und kein gültiges "
                        "Testdatum (\"1.4.2020\"); aus ihr wird nichts importiert."),
              ui.messages.end());
}

// Twins: a file without a first name fits both; it goes to neither, and the
// log names them.  With a first name, or while only one of them is known, it
// finds its client.
TEST_F(DorakImportTest, AFileThatFitsTwoClientsBecomesANewCaseAndTheLogNamesThem)
{
    const auto twin = [](const char* firstName) {
        return [firstName](Befragung& r) {
            r.Surname = "Oeztuerk";
            r.FirstName = firstName;
            r.BirthDate = "22.09.1976";
        };
    };
    const std::vector<std::string> lena = Client(60, 2, 5, twin("Lena"));
    const std::string lenaPrefix = lena[0].substr(0, 5);
    Itm("0072w4ebp.itm", TItm{"Oeztuerk", "", "22.09.1976", "03.04.2030", {"$$21 1"}});
    Import();
    EXPECT_NE(LogOf("0072w4ebp.itm").find(" $ " + lenaPrefix + "4ebp.ani $ "), std::string::npos)
        << LogOf("0072w4ebp.itm");
    fs::remove(CurrentFolder / "0072w4ebp.itm");

    const std::vector<std::string> mehmet = Client(61, 1, 6, twin("Mehmet"));
    const std::string lenaBefore = zvtest::ReadWholeFile(CurrentFolder / lena[1]);
    const std::string mehmetBefore = zvtest::ReadWholeFile(CurrentFolder / mehmet[0]);
    Itm("0070w5ebp.itm", TItm{"Oeztuerk", "", "22.09.1976", "03.04.2031", {"$$21 1"}});
    Itm("0071w5ebp.itm", TItm{"Oeztuerk", "lena", "22.09.1976", "03.04.2031", {"$$21 1"}});
    Import();
    EXPECT_EQ(LogOf("0070w5ebp.itm"), "Oeztuerk $ 0070w5ebp.ani $ 03.04.2031 $ - $ 0070w5ebp.itm $ 03.04.2031 $ "
                                      "neuer Fall: Oeztuerk,  (Name und Geburtsdatum wie in " +
                                          lena[0] + " und " + mehmet[0] +
                                          ": mehrere Klienten möglich): PA importiert");
    EXPECT_TRUE(Exists("0070w5ebp.ani"));
    // The first name of the file is the twin's, before the new case that
    // has none.
    EXPECT_NE(LogOf("0071w5ebp.itm").find(" $ " + lenaPrefix + "5ebp.ani $ "), std::string::npos)
        << LogOf("0071w5ebp.itm");
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / lena[1]), lenaBefore);
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / mehmet[0]), mehmetBefore);
}

// A file that cannot be read whole (here the memory file of the process,
// whose reading fails after the opening) gives nothing, with a message
// naming it; so does an itm file whose companion cannot be read.
TEST_F(DorakImportTest, AFileOrCompanionThatCannotBeReadGivesNothing)
{
    const fs::path unreadable = zvtest::FileWhoseReadFails();
    if (unreadable.empty()) GTEST_SKIP() << "no file whose reading fails";
    fs::create_symlink(unreadable, CurrentFolder / "0051m0ebp.itm");
    Itm("0052m0ebp.itm", TItm{"Meier", "Anna", "01.02.1980", "03.04.2020", {"$$21 1"}});
    fs::create_symlink(unreadable, CurrentFolder / "0052pers.dat");
    Itm("0053m0ebp.itm", TItm{"Korn", "Kai", "03.03.1970", "03.04.2020", {"$$21 1"}});
    Import();
    const auto named = [&](const std::string& name) {
        return std::count_if(ui.messages.begin(), ui.messages.end(),
                             [&](const std::string& m) { return m.find("\"" + name + "\"") != std::string::npos; });
    };
    EXPECT_FALSE(Exists("0051m0ebp.ani"));
    EXPECT_EQ(named("0051m0ebp.itm"), 1);
    EXPECT_NE(LogOf("0051m0ebp.itm").find(" - nichts importiert"), std::string::npos) << LogOf("0051m0ebp.itm");
    EXPECT_TRUE(Exists("0053m0ebp.ani"));
    EXPECT_NE(LogOf("0051m0ebp.itm").find(" $ Datei nicht lesbar - nichts importiert"), std::string::npos)
        << LogOf("0051m0ebp.itm");
    EXPECT_FALSE(Exists("0052m0ebp.ani"));
    EXPECT_EQ(named("0052pers.dat"), 1);
    EXPECT_NE(LogOf("0052m0ebp.itm").find(" $ 0052pers.dat nicht lesbar - nichts importiert"), std::string::npos)
        << LogOf("0052m0ebp.itm");
}

// The program's own DORAK export of a small generated folder, imported into
// an empty folder and then once more: every file the first run writes is the
// file that opening it and saving it unchanged writes, every line compared
// (the summary lines among them), and the second run finds every case and
// changes none of them.
TEST_F(DorakImportTest, AnImportRepeatedChangesNothingAndEachFileIsItsUnchangedSave)
{
    // Four tests answered whole, but KV-SAS of every second client in one of
    // its two situations only, which a later interview counts as whole.
    for (int client = 1; client <= 6; ++client)
        Client(client, 4, 40 + static_cast<std::uint32_t>(client), [client](Befragung& r) {
            for (int test : {1, 4, 5, 12})
                for (int s = 1; s <= TestSituationCounts[test]; ++s)
                    for (int c = 1; c <= TestScaleCounts[test]; ++c)
                        for (int i = 1; i <= TestItemCounts[test]; ++i)
                            r.TestAnswers[test][s][c][i] =
                                (test == 4 || test == 12) && s == 2 && client % 2 == 0 ? 9 : (s + c + i + client) % 4;
        });
    const fs::path source = CurrentFolder;
    const struct {
        const char* exportButton;
        std::int32_t test;
        const char* importButton;
        bool offenderVersion;   // the criminality option
    } runs[] = {{"RB_1", 1, "RB_0", false},
                {"RB_4", 4, "RB_0", false},
                {"RB_5", 5, "RB_0", false},
                {"RB_12", 12, "RB_2", false},
                {"RB_4", 4, "RB_0", true}};
    const TCriminalityOptionLoader loader(false);
    for (const auto& run : runs) {
        SCOPED_TRACE(::testing::Message() << run.exportButton << (run.offenderVersion ? ", offender version" : ""));
        TCriminalityOptionLoader::OffenderVersion = run.offenderVersion;
        CurrentFolder = source;
        ResetExportDialogModel();
        Tick({"RB_Dorak", run.exportButton, "CB_SBW"});
        RunExport();
        const fs::path target =
            folder / ("Import_" + std::to_string(run.test) + (run.offenderVersion ? "_Kriminalität" : ""));
        fs::create_directories(target);
        const std::vector<std::string> itms = CopyExportedItmFiles(run.test, target);
        ASSERT_GE(itms.size(), 8u);
        CurrentFolder = target;

        ui.Clear();
        Import(run.importButton);
        std::map<std::string, std::string> first;
        for (const fs::directory_entry& e : fs::directory_iterator(target))
            if (e.path().extension() == ".ani")
                first[e.path().filename().string()] = casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(e.path()));
        ASSERT_GE(first.size(), 8u);
        for (const auto& [name, text] : first) {
            SCOPED_TRACE(name);
            EXPECT_EQ(zvtest::DifferingLines(text, casegen::WithPersonalFieldsDecoded(casegen::TextSavedUnchanged(name))),
                      std::vector<std::string>{});
            ClearAllCaseData();
        }

        const std::vector<std::string> firstLog = Log();
        ui.Clear();
        Import(run.importButton);
        // It changes nothing, so the log of the first run stays.
        EXPECT_EQ(Log(), firstLog);
        std::size_t files = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(target))
            if (e.path().extension() == ".ani") {
                ++files;
                const std::string name = e.path().filename().string();
                SCOPED_TRACE(name);
                EXPECT_EQ(zvtest::DifferingLines(first[name],
                                                 casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(e.path()))),
                          std::vector<std::string>{});
            }
        EXPECT_EQ(files, first.size());
    }
}

// A case the therapist saved as a step of the interview holds what the
// interview's rules made of it (incomplete leisure entries emptied, the
// answers they derive added, in a follow-up the items it does not ask
// emptied).  Importing the same DORAK files again takes none of that back:
// each file the import writes is already what such a save writes, and the
// save and the import after it change nothing, new cases, found first
// interviews and found follow-ups alike.
TEST_F(DorakImportTest, AnImportOverCasesSavedThroughTheInterviewChangesNothing)
{
    const std::vector<std::string> known = Client(12, 2);
    const THeader first = HeaderOf(known[0]), second = HeaderOf(known[1]);
    const auto itm = [](const std::string& surname, const std::string& firstName, const std::string& birthDate,
                        const std::string& testDate) {
        TItm t{surname, firstName, birthDate, testDate, KvSLines('2')};
        t.Body.insert(t.Body.end(), {"Pers”nliche Angaben:", "$$1 2", "$$5 24", "$$13 3", "$$16 1", "$$17 2",
                                     "$$21 1", "$$24 300"});
        return t;
    };
    Itm("0031m0ebp.itm", itm("Neu", "Nora", "05.06.1990", "03.04.2020"));
    Itm("0034m1nbp.itm", itm("Kern", "Jan", "02.03.1970", "04.05.2023"));
    Itm("0012m5ebp.itm", itm(first.Surname, first.FirstName, first.BirthDate, first.InterviewDate));
    Itm("0012m6ebp.itm", itm(second.Surname, second.FirstName, second.BirthDate, second.InterviewDate));
    // Each case file by the DORAK file that goes into it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0031m0ebp.itm", "0031m0ebp.ani"},
        {"0034m1nbp.itm", "0034m1nbp.ani"},
        {"0012m5ebp.itm", known[0]},
        {"0012m6ebp.itm", known[1]}};

    Import();
    ClearAllCaseData();
    const std::vector<std::string> firstLog = Log();
    std::map<std::string, std::string> stepSaved;
    for (const auto& [itmName, name] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Exists(name));
        const std::string saved = casegen::TextSavedUnchanged(name, true);
        ASSERT_FALSE(saved.empty());
        stepSaved[name] = casegen::WithPersonalFieldsDecoded(saved);
        EXPECT_EQ(zvtest::DifferingLines(casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / name)),
                                         stepSaved[name]),
                  std::vector<std::string>{});
        folder.WriteFile("Aktuell/" + name, saved);
        ClearAllCaseData();
    }
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ui.Clear();
        Import();
        ClearAllCaseData();
        for (const auto& [itmName, name] : cases) {
            SCOPED_TRACE(name);
            EXPECT_NE(LogOf(itmName).find(" $ " + name + " $ "), std::string::npos) << LogOf(itmName);
            EXPECT_EQ(zvtest::DifferingLines(
                          casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / name)), stepSaved[name]),
                      std::vector<std::string>{});
        }
        // Nothing changed: the log of the first run stays.
        EXPECT_EQ(Log(), firstLog);
    }
}

// Every answer and extra field of a case, by its key ("P02", "P02_Zusatz_1"),
// as reading the case file gives it: only those that hold a value.
std::map<std::string, std::string> HeldFieldsOf(const std::string& name)
{
    ClearAllCaseData();
    LoadCaseHeader(name);
    std::map<std::string, std::string> held;
    if (!ReadInterviewFileForImport(name)) return held;
    for (int t = 1; t <= 30; ++t)
        for (int i = 1; i <= TopicItemCounts[t]; ++i) {
            const std::string key = ItemKey(t, i);
            if (!WorkingAnswers[t][i].empty()) held[key] = WorkingAnswers[t][i];
            for (int k = 1; k <= 8; ++k)
                if (!WorkingExtraFields[t][i][k].empty())
                    held[key + "_Zusatz_" + std::to_string(k)] = WorkingExtraFields[t][i][k];
        }
    ClearAllCaseData();
    return held;
}

// The case files of the folder, each by its name, as HeldFieldsOf reads them.
std::map<std::string, std::map<std::string, std::string>> HeldFieldsOfFolder()
{
    std::map<std::string, std::map<std::string, std::string>> cases;
    for (const fs::directory_entry& e : fs::directory_iterator(CurrentFolder))
        if (e.path().extension() == ".ani") cases[e.path().filename().string()] = HeldFieldsOf(e.path().filename().string());
    return cases;
}

// What a case held before and holds no longer, "key: before -> after".
std::vector<std::string> ChangedHeldFields(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [key, value] : before) {
        const auto it = after.find(key);
        const std::string now = it == after.end() ? "(leer)" : it->second;
        if (now != value) changed.push_back(key + ": \"" + value + "\" -> \"" + now + "\"");
    }
    return changed;
}

// A folder's own DORAK export imported back into it changes and empties
// none of the answers and extra fields its cases hold: partnerships whose
// P02 would make the personal value 1 set P01 to "0", leisure entries,
// KA01 beside a sanction that would set it to "5", the program's own H03,
// and follow-ups without an offence group, also after another client was
// opened and saved (its first interview then still in memory).  What the
// import adds survives a step of the interview saving each case: the next
// import changes nothing.
TEST_F(DorakImportTest, TheImportOfAFoldersOwnExportKeepsWhatItsCasesHold)
{
    int client = 0;
    const auto held = [&client](Befragung& r) {
        for (int s = 1; s <= TestSituationCounts[1]; ++s)
            for (int d = 1; d <= TestScaleCounts[1]; ++d)
                for (int i = 1; i <= TestItemCounts[1]; ++i) r.TestAnswers[1][s][d][i] = (s + d + i) % 4;
        r.Answers[14][1] = "2";   // P01: two partnerships
        r.Answers[14][2] = "1";   // P02
        r.Answers[14][3] = "4";   // P03
        r.Answers[8][1] = "1";    // KA01
        r.Answers[8][4] = "1";    // KA04: a sanction the export gives as value 27
        r.Answers[1][3] = " 2 4"; // H03 as the interview stores it
        if (r.InterviewNumber == 0) {
            r.Delict = client == 2 ? "s" : "g";
        } else {
            // A follow-up without an offence group of its own.
            r.TherapyForm = "n";
            r.FileName[6] = 'n';
            r.Delict.clear();
            r.Answers[25][2] = "4";   // N02
            r.Answers[8][2] = "4";    // KA02
        }
        // As the therapist saved it: a step of the interview.
        ApplyInterviewRulesToRecord(r, r.InterviewNumber);
    };
    std::string saveBefore;   // the first interview of client 2
    for (client = 1; client <= 3; ++client) {
        const std::vector<std::string> names = Client(client, 2, 60 + static_cast<std::uint32_t>(client), held);
        if (client == 2) saveBefore = names[0];
    }
    Tick({"RB_Dorak", "RB_1", "CB_SBW"});
    RunExport();
    const std::vector<std::string> itms = CopyExportedItmFiles(1, CurrentFolder);
    ASSERT_EQ(itms.size(), 6u);
    const fs::path source = CurrentFolder;
    const auto before = HeldFieldsOfFolder();
    ASSERT_EQ(before.size(), 6u);
    for (const auto& [name, fields] : before) {
        SCOPED_TRACE(name);
        for (const char* key : {"P01", "P02", "P03", "KA01", "H03"}) EXPECT_EQ(fields.count(key), 1u) << key;
    }

    const struct {
        const char* what;
        bool clientSavedBefore;   // 0002 opened and saved, its first interview left in memory
    } sessions[] = {{"a fresh session", false}, {"0002 opened and saved before", true}};
    int k = 0;
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.what);
        CurrentFolder = source.parent_path() / ("Eigen_" + std::to_string(++k));
        fs::copy(source, CurrentFolder);
        if (session.clientSavedBefore) {
            const std::string saved = casegen::TextSavedUnchanged(saveBefore, true);
            ASSERT_FALSE(saved.empty());
            folder.WriteFile(CurrentFolder.filename().string() + "/" + saveBefore, saved);
            ASSERT_EQ(Interviews[0].Delict, "s");
        }
        ui.Clear();
        Import();
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front();
        for (const std::string& itm : itms) {
            EXPECT_NE(LogOf(itm).find("OK, Befragung zugeordnet"), std::string::npos) << LogOf(itm);
            EXPECT_EQ(LogOf(itm).find("(H03"), std::string::npos) << LogOf(itm);
        }
        const auto after = HeldFieldsOfFolder();
        for (const auto& [name, fields] : before) {
            SCOPED_TRACE(name);
            EXPECT_EQ(ChangedHeldFields(fields, after.at(name)), std::vector<std::string>{});
        }

        // Each case saved as a step of the interview, then imported again.
        std::map<std::string, std::string> stepSaved;
        for (const auto& entry : after) {
            const std::string& name = entry.first;
            const std::string saved = casegen::TextSavedUnchanged(name, true);
            ASSERT_FALSE(saved.empty()) << name;
            folder.WriteFile(CurrentFolder.filename().string() + "/" + name, saved);
            stepSaved[name] = casegen::WithPersonalFieldsDecoded(saved);
        }
        ui.Clear();
        Import();
        for (const auto& [name, text] : stepSaved) {
            SCOPED_TRACE(name);
            EXPECT_EQ(zvtest::DifferingLines(casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / name)),
                                             text),
                      std::vector<std::string>{});
        }
        ClearAllCaseData();
    }
    CurrentFolder = source;
}

// A personal value 5 with a character that is none of H03's options is
// left out whole, never split, and the file's log line names it whole.
TEST_F(DorakImportTest, TheLogNamesAnH03ValueLeftOutWhole)
{
    const struct {
        const char* value;
        const char* h03;
        const char* note;   // empty: the log line names nothing
    } cases[] = {
        {"2a", "", " (H03: \"2a\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"398", "", " (H03: \"398\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"0", " 7", ""},   // "nichts davon zutreffend"
        {"06", "", " (H03: \"06\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"246", " 2 4 6", ""},
        {" 24", " 2 4", ""},   // as the export gives the interview's " 2 4"
        {" 2x", "", " (H03: \" 2x\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"-5", "", " (H03: \"-5\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"0,5", "", " (H03: \"0,5\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
        {"88", "", " (H03: \"88\" ist keine Antwortmöglichkeit und wurde nicht übernommen)"},
    };
    int n = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string name = "00" + std::to_string(n++) + "m0ebp";
        Itm(name + ".itm", TItm{"Meier" + std::to_string(n), "Anna", "01.02.1980", "03.04.2020",
                                {"Pers”nliche Angaben:", std::string("$$5 ") + c.value}});
        ui.Clear();
        Import();
        const std::string line = LogOf(name + ".itm");
        if (*c.note) EXPECT_NE(line.find(std::string(": PA") + c.note + " importiert"), std::string::npos) << line;
        else EXPECT_EQ(line.find("(H03"), std::string::npos) << line;
        Open(name + ".ani");
        EXPECT_EQ(WorkingAnswer("H03"), c.h03);
        ClearAllCaseData();
        fs::remove(CurrentFolder / (name + ".itm"));
    }
}

void WriteBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

// The case folder on a small disk of its own (a tmpfs, which needs the
// right to mount): the files put there, then the disk filled up to `room`
// bytes.  Taken off again at the end.
class TSmallDisk {
public:
    explicit TSmallDisk(const fs::path& at) : path(at)
    {
        fs::create_directories(path);
        mounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=4m") == 0;
    }
    ~TSmallDisk()
    {
        if (mounted) ::umount2(path.c_str(), MNT_DETACH);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    // The disk made read-only: every write then fails, whoever writes.
    bool WriteProtect() const
    {
        return ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    void LeaveRoom(std::uintmax_t room) const
    {
        const std::uintmax_t free = fs::space(path).available;
        if (free > room) WriteBytes(path / ".filler", std::string(free - room, 'x'));
    }

private:
    fs::path path;
    bool mounted = false;
};

// A failure of the folder stops the run at the first write that fails: a
// full disk, and a folder that cannot be written (a write-protected disk).
// One box says which file, why, how far the run came and where the cases
// written are named; no box follows for each file after it.  The log is
// written whole at the end or not at all: the log of the run before stays
// when there is no room for the new one, and the box then names the cases
// written.  The dialog counts the files left, the one that failed among them.
TEST_F(DorakImportTest, AFailureOfTheFolderStopsTheRunWithOneBoxThatSaysOnlyWhatIsTrue)
{
    // The files of six new clients, imported where there is room, for the
    // size of their case files.
    const auto write = [this](const fs::path& into) {
        fs::create_directories(into);
        for (int n = 61; n <= 66; ++n) {
            TItm itm{"Voll" + std::to_string(n), "Eva", "01.02.1980", "03.04.2020", KvSLines('1')};
            // A long answer, so that each case file takes two pages of the disk.
            itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$21 1", "$$22 " + std::string(5000, 'x')});
            const std::string name = "00" + std::to_string(n) + "m0ebp.itm";
            WriteBytes(into / name, ItmBytes(name, itm));
        }
    };
    write(CurrentFolder);
    Import();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    // The disk's room in its pages: a case file takes whole ones.
    constexpr std::uintmax_t page = 4096;
    const std::uintmax_t caseSize = (fs::file_size(CurrentFolder / "0061m0ebp.ani") + page - 1) / page * page;
    ASSERT_GE(caseSize, 2 * page);
    const fs::path roomy = CurrentFolder;
    const std::string earlierLog = "ZELVARION Protokoll: Import aus DORAK vom 01.01.2024\r\n";

    const struct {
        const char* what;
        std::uintmax_t room;
        bool readOnly;
        const char* box;
        std::size_t written;
        bool logSaved;
    } cases[] = {
        {"room for two case files and the log", 2 * caseSize + 2 * page, false,
         "Auf dem Datenträger ist kein Platz mehr: \"0063m0ebp.ani\" konnte nicht gespeichert werden. Der Import "
         "wurde nach 2 von 6 DORAK-Dateien abgebrochen; die übrigen wurden nicht importiert. Die bearbeiteten "
         "Dateien nennt Zuordnungsprotokoll.doc.",
         2, true},
        {"room for two case files alone", 2 * caseSize, false,
         "Auf dem Datenträger ist kein Platz mehr: \"0063m0ebp.ani\" konnte nicht gespeichert werden. Der Import "
         "wurde nach 2 von 6 DORAK-Dateien abgebrochen; die übrigen wurden nicht importiert. "
         "Zuordnungsprotokoll.doc wurde nicht gespeichert. Gespeichert wurden: 0061m0ebp.ani und 0062m0ebp.ani.",
         2, false},
        {"no room at all", 0, false,
         "Auf dem Datenträger ist kein Platz mehr: \"0061m0ebp.ani\" konnte nicht gespeichert werden. Der "
         "Import wurde nach 0 von 6 DORAK-Dateien abgebrochen; die übrigen wurden nicht importiert. "
         "Zuordnungsprotokoll.doc wurde nicht gespeichert.",
         0, false},
        {"a write-protected disk", 4 * caseSize, true,
         "In den Ordner kann nicht geschrieben werden (der Datenträger ist schreibgeschützt beim Anlegen der "
         "temporären Datei, Fehlernummer 30): \"0061m0ebp.ani\" konnte nicht gespeichert werden. Der Import wurde "
         "nach 0 von 6 DORAK-Dateien abgebrochen; die übrigen wurden nicht importiert. Zuordnungsprotokoll.doc "
         "wurde nicht gespeichert.",
         0, false},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CurrentFolder = roomy.parent_path() / ("Voll_" + std::to_string(++k));
        const TSmallDisk disk(CurrentFolder);
        if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk";
        write(CurrentFolder);
        WriteBytes(CurrentFolder / ImportLogName, earlierLog);
        disk.LeaveRoom(c.room);
        if (c.readOnly) {
            ASSERT_TRUE(disk.WriteProtect());
        }
        ui.Clear();
        Import();
        ASSERT_EQ(ui.messages.size(), 1u) << ui.messages.front() << "\n" << ui.messages.back();
        EXPECT_EQ(ui.messages[0], c.box);
        EXPECT_EQ(ImportModel().Controls["Info_Anzeige"].Text,
                  std::to_string(6 - c.written) + " itm-Dateien zu konvertieren!");
        std::size_t written = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(CurrentFolder))
            written += e.path().extension() == ".ani";
        EXPECT_EQ(written, c.written);
        if (c.logSaved) {
            EXPECT_NE(LogOf("0062m0ebp.itm").find(": Test PA importiert"), std::string::npos) << LogOf("0062m0ebp.itm");
            EXPECT_NE(LogOf("0063m0ebp.itm").find("nicht gespeichert"), std::string::npos) << LogOf("0063m0ebp.itm");
            EXPECT_EQ(LogOf("0064m0ebp.itm"), "(no line for 0064m0ebp.itm)");
        } else {
            EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / ImportLogName), earlierLog);
        }
        ClearAllCaseData();
    }
    CurrentFolder = roomy;
}

// A file made immutable (which needs the right to): its name stays, but it
// can be neither written nor replaced.  Made writable again at the end.
class TImmutableFile {
public:
    explicit TImmutableFile(const fs::path& file) : path(file) { done = Flag(true); }
    ~TImmutableFile()
    {
        if (done) Flag(false);
    }
    TImmutableFile(const TImmutableFile&) = delete;
    TImmutableFile& operator=(const TImmutableFile&) = delete;

    bool Done() const { return done; }

private:
    bool Flag(bool on) const
    {
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return ok;
    }

    fs::path path;
    bool done = false;
};

// A case file that refuses to be replaced, in a folder that takes new
// files, stops the run too; its box says that the file could not be
// replaced, not that the folder cannot be written, and the log, which the
// folder takes, names the files handled.
TEST_F(DorakImportTest, ACaseFileThatRefusesToBeReplacedStopsTheRunWithABoxThatSaysSo)
{
    for (int n = 61; n <= 63; ++n) {
        const std::string name = "00" + std::to_string(n) + "m0ebp.itm";
        TItm itm{"Fest" + std::to_string(n), "Eva", "01.02.1980", "03.04.2020", KvSLines('1')};
        itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$21 1"});
        Itm(name, itm);
    }
    Import();
    ASSERT_TRUE(ui.messages.empty()) << ui.messages.front();
    ClearAllCaseData();
    const std::string held = zvtest::ReadWholeFile(CurrentFolder / "0061m0ebp.ani");
    // The files again, with a value each case lacks.
    for (int n = 61; n <= 63; ++n) {
        const std::string name = "00" + std::to_string(n) + "m0ebp.itm";
        TItm itm{"Fest" + std::to_string(n), "Eva", "01.02.1980", "03.04.2020", KvSLines('1')};
        itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:", "$$21 1", "$$8 3"});
        Itm(name, itm);
    }
    const TImmutableFile fixed(CurrentFolder / "0061m0ebp.ani");
    if (!fixed.Done()) GTEST_SKIP() << "no right to make a file immutable";
    ui.Clear();
    Import();
    ASSERT_EQ(ui.messages.size(), 1u) << ui.messages.front() << "\n" << ui.messages.back();
    EXPECT_EQ(ui.messages[0],
              "Die Datei kann nicht ersetzt werden (keine Schreibberechtigung beim Ersetzen der bisherigen Datei, "
              "Fehlernummer 1): \"0061m0ebp.ani\" konnte nicht gespeichert werden. Der Import wurde nach 0 von 3 "
              "DORAK-Dateien abgebrochen; die übrigen wurden nicht importiert. Die bearbeiteten Dateien nennt "
              "Zuordnungsprotokoll.doc.");
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / "0061m0ebp.ani"), held);
    EXPECT_NE(LogOf("0061m0ebp.itm").find("nicht gespeichert"), std::string::npos) << LogOf("0061m0ebp.itm");
    EXPECT_EQ(LogOf("0062m0ebp.itm"), "(no line for 0062m0ebp.itm)");
}

} // namespace dorak_import_test
