// A case read before an import and saved after it: the save does not undo
// what the import added to its file without asking.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "casedata/casefile/casefile_writer.h"
#include "casedata/model/interview_slots.h"
#include "exchange/dorak_import_test_fixture.h"

namespace dorak_import_save_test {

using dorak_import_test::KvSLines;
using dorak_import_test::TItm;

class ImportBesideAnOpenCase : public dorak_import_test::DorakImportTest {
protected:
    void ItmOfCase(const std::vector<std::string>& values)
    {
        TItm itm{"Fest", "Eva", "01.02.1980", "03.04.2020", KvSLines('1')};
        itm.Body.insert(itm.Body.end(), {"Pers”nliche Angaben:"});
        itm.Body.insert(itm.Body.end(), values.begin(), values.end());
        Itm("0061m0ebp.itm", itm);
    }
};

TEST_F(ImportBesideAnOpenCase, TheSaveOfTheCaseReadBeforeTheImportAsksBeforeItUndoesTheImport)
{
    const std::string name = "0061m0ebp.ani";
    ItmOfCase({"$$21 1"});
    Import();
    ASSERT_TRUE(Exists(name));

    // The case as a window holds it while the import runs.
    auto held = std::make_unique<Befragung>();
    ASSERT_TRUE(ReadInterviewFile(name, *held));
    const std::string read = zvtest::ReadWholeFile(CurrentFolder / name);
    ItmOfCase({"$$21 1", "$$8 3"});
    ui.Clear();
    Import();
    const std::string imported = zvtest::ReadWholeFile(CurrentFolder / name);
    ASSERT_NE(imported, read);

    ui.Clear();
    ui.QueueYesNo(false);
    EXPECT_FALSE(WriteInterviewFile(*held));
    EXPECT_EQ(ui.questions, std::vector<std::string>{"ZELVARION|Die Datei \"" + name +
                                                     "\" wurde seit dem Öffnen von einem anderen Programm geändert. "
                                                     "Überschreiben?"});
    EXPECT_EQ(zvtest::ReadWholeFile(CurrentFolder / name), imported);
}

} // namespace dorak_import_save_test
