// The case files of the generator are files the program itself writes:
// opening one and saving it unchanged (with the interview's rules run over
// it or not) gives the same file, and the year statistics count the
// generated appointments.
#include <gtest/gtest.h>

#include <set>

#include "casedata/casefile/case_service.h"
#include "casedata/model/helpers.h"
#include "casegen/case_generator.h"
#include "lists/statistics_test_fixture.h"
#include "scoring/scoring_engine.h"

namespace generated_folder_test {

using namespace statisticstest;

class GeneratedFolder : public StatisticsTest {
protected:
    GeneratedFolder()
    {
        InstallScoringEngine();
        CurrentFolder = Folder();
    }

    static casegen::Options Generated(std::uint32_t seed)
    {
        casegen::Options options;
        options.Seed = seed;
        options.Interviews = 3;
        options.ProtocolEntries = 30;
        options.ControlShare = 0.25;
        return options;
    }
};

TEST_F(GeneratedFolder, EveryFileIsWhatTheProgramWritesWhenItOpensAndSavesIt)
{
    casegen::WriteClients(6, Generated(11));
    const auto files = FindCaseFiles("*.ani");
    ASSERT_EQ(files.size(), 18u);
    std::set<char> forms;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        forms.insert(name[6]);
        const std::string written = casegen::WithPersonalFieldsDecoded(zvtest::ReadWholeFile(file));
        for (const bool interviewRules : {false, true}) {
            SCOPED_TRACE(name + (interviewRules ? " with the interview's rules" : ""));
            const std::string saved = casegen::WithPersonalFieldsDecoded(casegen::TextSavedUnchanged(name, interviewRules));
            ASSERT_FALSE(saved.empty());
            EXPECT_EQ(written, saved);
        }
    }
    // The folder holds the forms with rules of their own: control clients,
    // terminations and follow-ups.
    for (const char form : {'k', 'z', 'n'}) EXPECT_EQ(forms.count(form), 1u) << form;
}

TEST_F(GeneratedFolder, TheYearStatisticsCountTheGeneratedAppointments)
{
    casegen::WriteClients(6, Generated(12));
    // A year in which the first client had appointments.
    ReadInterviewFile(FindCaseFiles("0001?0*.ani").front().filename().string(), Interviews[0]);
    ASSERT_GT(AppointmentProtocolCount, 0);
    const std::int32_t year = DateNumbersOrMissing(AppointmentProtocols[1][1]).Year;
    ClearAllCaseData();

    Run(false, false, true, year);
    const std::string& appointments = CaseStatisticsResults[3][76];
    EXPECT_GT(ParseIntOrMissing(appointments), 0) << appointments;
    // Every line of an entry begins with its date in the year.
    int entries = 0;
    for (const std::string& line : Appointments()) {
        if (line.find("$") == std::string::npos || line.rfind("Datum$", 0) == 0) continue;
        ++entries;
        const TDateNumbers date = DateNumbersOrMissing(line.substr(0, line.find('$')));
        EXPECT_EQ(date.Year, year) << line;
    }
    EXPECT_GT(entries, 0);
}

} // namespace generated_folder_test
