// What a statistics program reads: both tables of a generated folder of 50
// clients, with every data box ticked, parsed by Python's csv module (RFC
// 4180 with ";" as separator, code page 1252).  Left out where no Python 3
// is installed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "exchange/exchange_test_fixture.h"
#include "exchange/export_run.h"

namespace export_csv_reader_test {

using exchangetest::ExchangeTest;

TEST_F(ExchangeTest, BothTablesOfAGeneratedFolderReadAsRfc4180)
{
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Python 3";
    for (int client = 1; client <= 50; ++client) {
        Client(client, 3, 17, client % 10 == 3 ? [](Befragung& r) { r.Surname = "Meier; \"Schulz\""; }
                                               : std::function<void(Befragung&)>{});
    }
    Tick({"CB_RDQ_Tests", "CB_SBW", "CB_DIM", "CB_SSW", "CB_RDQ_Anam_SB", "CB_RDQ_Anam_FB", "CB_Item", "CB_Item_RD",
          "CB_SYN", "CB_Risiko_SB", "CB_Risiko_FB", "CB_Risikoitems_SB", "CB_Risikoitems_FB", "CB_1", "CB_8", "CB_9",
          "CB_27", "CB_28", "RB_Zeilen"});
    RunExport();
    Tick({"RB_Spalten"});
    RunExport();
    ASSERT_EQ(ui.messages, std::vector<std::string>(2, "Ausgewählte Daten im Ordner \"Export\" gespeichert!"));
    const std::string command = "python3 \"" +
                                (zvtest::SourceDir() / "src/exchange/testdata/check_export_csv.py").string() +
                                "\" \"" + Export("ZV_Export_Z.csv").string() + "\" \"" +
                                Export("ZV_Export_S.csv").string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

} // namespace export_csv_reader_test
