#include "documentation/protocol_export.h"

#include <filesystem>

#include "documentation/protocol_test_fixture.h"
#include "zvtest/temp_start_folder.h"

namespace {

namespace fs = std::filesystem;
using protocoltest::TCells;

class ProtocolExportTest : public protocoltest::ProtocolTest {
protected:
    std::string Document() const { return folder.ReadFile("Termine/ZV_0042w_Terminprotokolle.doc"); }

    // One entry with the index client and another client, two functions,
    // events with the other event, both poles of a pair and an index with
    // two decimals; one of the fifth therapy form by message, the index
    // client excused, no client counted and the therapist named by "0".
    static std::vector<TCells> TwoEntries()
    {
        return {
            {{0, "1"}, {1, "12.02.2024"}, {2, "b"}, {3, "Praxis Nord"}, {4, "f"}, {5, "2"}, {6, "1"},
             {7, "Mutter"}, {8, "2"}, {9, "01"}, {10, "Frau Kern"}, {11, "Schlaf"}, {12, "Arbeit"},
             {14, "Protokoll"}, {15, "Rollenspiel"}, {17, "1"}, {18, "0"}, {19, "1"}, {25, " 2 b f"},
             {26, "2"}, {27, "Umzug"}, {28, "1"}},
            {{0, "2"}, {1, "05.03.2024"}, {2, "h"}, {3, "Klinik Süd"}, {4, "t"}, {5, "0"}, {6, "0"}, {7, "Partnerin"}, {8, "1"},
             {9, "0"}, {10, "0"}, {11, "Wohnen"}, {17, "0"}, {21, "-1"}, {25, "0"}, {26, "4"}},
        };
    }
};

TEST_F(ProtocolExportTest, TheExportOfTwoEntriesMatchesTheGoldenFile)
{
    WriteClient(TwoEntries());
    OpenProtocols();
    terminprotokoll::ExportClick();
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Im Ordner \"Termine\" unter \"ZV_0042w_Terminprotokolle.doc\" gespeichert!"});
    const std::string golden =
        zvtest::ReadWholeFile(zvtest::SourceDir() / "src/documentation/testdata/ZV_0042w_Terminprotokolle.doc");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(Document(), golden);

    // An entry that fails the check exports nothing.
    ui.Clear();
    Type("Themen1", "");
    terminprotokoll::ExportClick();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Zuerst den aktuellen Eintrag vervollständigen!"});
}

TEST_F(ProtocolExportTest, CasesWithoutProtocolsAndCodesOutsideTheirLists)
{
    WriteClient({});
    OpenInterview(kFirst);
    EXPECT_TRUE(ExportProtocols());
    const std::string empty = Document();
    EXPECT_EQ(empty.substr(empty.find("\r\n\r\ngeb.")),
              "\r\n\r\ngeb.: 15.03.1980\r\nZELVARION-Nr.: 0042\r\n\r\n0 Terminprotokolle:\r\n\r\n"
              "Nr.$Datum$Setting$Ort$Methode$Anzahl K$Teilnahme Index$Klienten$Anzahl P$Funktion$Professionelle$"
              "Kontaktart$Ereignis$Themen$Interventionen  $ Eindruck $ RDQ $ Hinweis\r\n");

    // Older files may hold codes outside the lists: the cell stays empty;
    // with no participation and no kind of contact the entry shows no
    // impression, and none is exported.
    AppointmentProtocolCount = 1;
    const TCells odd = {{0, "1"}, {2, "x"}, {4, "q"}, {5, "3"}, {6, "2"}, {26, "7"}, {18, "1"}};
    for (const auto& [c, v] : odd) AppointmentProtocols[c][1] = v;
    const std::string text = ProtocolExportText();
    EXPECT_NE(text.find("\r\n1$$$$$3$$$$$$$$$$$ $\r\n"), std::string::npos) << text;
}

TEST_F(ProtocolExportTest, RiskHintsBand)
{
    const struct {
        double Rdq;
        const char* Hint;
    } cases[] = {
        {200, "realistische Einschätzung?"}, {185, "sehr stabil"}, {184.9, "stabil"}, {155, "stabil"},
        {154.9, ""}, {110, ""}, {105.01, ""}, {105, "latent gefährdet: Hilfen organisieren"},
        {100, "latent gefährdet: Hilfen organisieren"}, {85, "hoch gefährdet: Krisenintervention"},
        {65, "akut gefährdet: Sofortmaßnahmen ergreifen"}, {0, "akut gefährdet: Sofortmaßnahmen ergreifen"},
    };
    for (const auto& c : cases) EXPECT_EQ(ImpressionRiskHint(c.Rdq), c.Hint) << c.Rdq;
}

TEST_F(ProtocolExportTest, AFailedWriteIsNoSuccess)
{
    WriteClient({});
    OpenInterview(kFirst);
    // The file's place is taken by a folder: the write fails and says so.
    fs::create_directories(folder / "Termine" / "ZV_0042w_Terminprotokolle.doc" / "inhalt");
    EXPECT_FALSE(ExportProtocols());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_0042w_Terminprotokolle.doc"), std::string::npos);
    EXPECT_EQ(ui.messages[0].find("gespeichert!"), std::string::npos);

    // "Termine" is a file: no folder can be made.
    fs::remove_all(folder / "Termine");
    folder.WriteFile("Termine", "kein Ordner");
    ui.Clear();
    EXPECT_FALSE(ExportProtocols());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("ZV_0042w_Terminprotokolle.doc"), std::string::npos);
}

} // namespace
