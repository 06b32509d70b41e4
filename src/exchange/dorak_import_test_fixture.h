// Fixture of the import tests: itm files written into the case folder
// ("Aktuell"), the import run as "Start" runs it, and its log read back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "casedata/casefile/case_service.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"
#include "casedata/model/clearing.h"
#include "casedata/model/open_case.h"
#include "casedata/model/options_data.h"
#include "casedata/model/run_state.h"
#include "exchange/dorak_conversions.h"
#include "exchange/dorak_import.h"
#include "exchange/dorak_itm.h"
#include "exchange/exchange_test_fixture.h"
#include "platform/codepage.h"
#include "zvtest/temp_start_folder.h"

namespace dorak_import_test {

namespace fs = std::filesystem;
using exchangetest::ExchangeTest;

inline const std::string Sep = "õ";

// Copies the itm files the export wrote for the test into `target`; their
// names, in the order of the folder's listing.
inline std::vector<std::string> CopyExportedItmFiles(std::int32_t test, const fs::path& target)
{
    std::vector<std::string> itms;
    for (const fs::directory_entry& e : fs::directory_iterator(DorakFolder(test)))
        if (e.path().extension() == ".itm") {
            fs::copy_file(e.path(), target / e.path().filename());
            itms.push_back(e.path().filename().string());
        }
    return itms;
}

// Situation line s of a test, every answer `code`.
inline std::string SituationLine(int s, int scales, int items, char code)
{
    std::string line = "$" + std::to_string(s) + " ";
    for (int d = 1; d <= scales; ++d)
        for (int i = 1; i <= items; ++i) line += (i == 1 ? Sep : " ") + std::string(1, code);
    return line + Sep;
}

inline std::vector<std::string> KvSLines(char code)
{
    std::vector<std::string> lines;
    for (int s = 1; s <= 6; ++s) lines.push_back(SituationLine(s, 17, 4, code));
    return lines;
}

struct TItm {
    std::string Surname = "Meier", FirstName = "Anna", BirthDate = "01.02.1980", TestDate = "03.04.2020";
    std::vector<std::string> Body;
};

inline std::string ItmBytes(const std::string& name, const TItm& itm)
{
    std::vector<std::string> lines = {Sep + "1" + Sep + name + Sep + itm.Surname + ", " + itm.FirstName + Sep +
                                          itm.BirthDate + Sep + itm.TestDate + Sep,
                                      "Alter: 40;2"};
    lines.insert(lines.end(), itm.Body.begin(), itm.Body.end());
    std::string bytes;
    for (const std::string& line : lines) bytes += zv::Utf8ToCp1252(line) + "\r\n";
    return bytes;
}

// An item of the record emptied: its answer, supplements and fact check.
inline void ClearItem(Befragung& r, std::int32_t t, std::int32_t i)
{
    r.Answers[t][i].clear();
    r.FactValues[t][i].clear();
    r.FactRatings[t][i] = 0;
    for (int k = 1; k <= 8; ++k) {
        r.ExtraFields[t][i][k].clear();
        r.FactExtraFields[t][i][k].clear();
    }
}

// The case file's text with its personal fields decoded (each write
// scrambles them with a key of its own).
inline std::string CaseText(const std::string& name)
{
    return casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(CurrentFolder / name));
}

// An answer (a key as "F04") or extra field ("F04_Zusatz_1") of the current
// case's working tables.
inline std::string& WorkingField(const std::string& key)
{
    const std::size_t extra = key.find("_Zusatz_");
    return extra == std::string::npos ? WorkingAnswer(key)
                                      : WorkingExtra(key.substr(0, extra), std::stoi(key.substr(extra + 8)));
}

class DorakImportTest : public ExchangeTest {
protected:
    DorakImportTest()
    {
        TodayText = "15.05.2024";
        fs::create_directories(CurrentFolder);
        ResetImportDialogModel();
    }
    ~DorakImportTest() override { ResetImportDialogModel(); }

    void Itm(const std::string& name, const TItm& itm) { folder.WriteFile("Aktuell/" + name, ItmBytes(name, itm)); }

    void Import(const char* button = "RB_0")
    {
        PrepareImportDialog();
        ImportModel().Controls.SetChecked(button, true);
        RunDorakImport();
    }

    std::vector<std::string> Log() const { return zvtest::LinesOf(zvtest::ReadWholeFile(CurrentFolder / ImportLogName)); }
    // The log line of the file (its first after the head lines that names it).
    std::string LogOf(const std::string& itm) const
    {
        for (const std::string& line : Log())
            if (line.find(" $ - $ " + itm + " $ ") != std::string::npos) return line;
        return "(no line for " + itm + ")";
    }

    static bool Exists(const std::string& name) { return fs::exists(CurrentFolder / name); }

    // The case file into the current case; its header and its working tables.
    static void Open(const std::string& name)
    {
        LoadCaseHeader(name);
        ASSERT_TRUE(ReadInterviewFileForImport(name));
    }

    // The header fields of a generated case file.
    struct THeader {
        std::string Surname, FirstName, BirthDate, InterviewDate;
    };
    static THeader HeaderOf(const std::string& name)
    {
        LoadCaseHeader(name);
        THeader h{CurrentSurname, CurrentFirstName, CurrentBirthDate, CurrentInterviewDate};
        ClearAllCaseData();
        return h;
    }
    static std::string YearsLater(const std::string& date, int years)
    {
        return date.substr(0, 6) + std::to_string(std::stoi(date.substr(6)) + years);
    }
};

// The import tests whose cases take the migration answers: the country
// named in the options, which the first option of A01 names.
class DorakImportCountryTest : public DorakImportTest {
protected:
    DorakImportCountryTest() : country(CountryName)
    {
        CountryName = "Deutschland";
        InitCatalogue();
    }
    ~DorakImportCountryTest() override { CountryName = country; }

private:
    std::string country;
};

} // namespace dorak_import_test
