// Both tables of a small folder against copies kept beside the test, byte
// for byte (code page 1252, CR LF): a client of two interviews whose surname
// holds the separator, and a client with a three-digit number.
// Set ZV_UPDATE_GOLDEN=1 to write the copies anew after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "exchange/exchange_test_fixture.h"
#include "exchange/export_run.h"

namespace export_golden_test {

namespace fs = std::filesystem;
using exchangetest::ExchangeTest;

class ExportGoldenTest : public ExchangeTest {
protected:
    void Folder()
    {
        Client(12, 2, 5, [](Befragung& r) {
            r.Surname = "Meier; Schulz";
            r.FirstName = "Jürgen";
        });
        Client(7, 1, 9, [](Befragung& r) {
            r.ClientNumber = "007";
            r.FileName = "007" + r.FileName.substr(4);
        });
        Tick({"CB_RDQ_Anam_SB", "CB_Risiko_SB", "CB_27"});
    }

    void Compare(const fs::path& written, const std::string& goldenName)
    {
        const std::string bytes = zvtest::ReadWholeFile(written);
        const fs::path golden = zvtest::SourceDir() / "src/exchange/testdata" / goldenName;
        if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << bytes;
        EXPECT_EQ(bytes, zvtest::ReadWholeFile(golden)) << "golden file: " << golden;
    }
};

TEST_F(ExportGoldenTest, RowTable)
{
    Folder();
    Tick({"RB_Zeilen"});
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>{"Ausgewählte Daten im Ordner \"Export\" gespeichert!"});
    const std::string bytes = zvtest::ReadWholeFile(Export("ZV_Export_Z.csv"));
    EXPECT_NE(bytes.find("\"Meier; Schulz, J\xFCrgen\""), std::string::npos);
    Compare(Export("ZV_Export_Z.csv"), "export_rows.golden");
}

TEST_F(ExportGoldenTest, ColumnTable)
{
    Folder();
    Tick({"RB_Spalten"});
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>{"Ausgewählte Daten im Ordner \"Export\" gespeichert!"});
    Compare(Export("ZV_Export_S.csv"), "export_columns.golden");
}

} // namespace export_golden_test
