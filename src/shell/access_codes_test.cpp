#include "shell/access_codes.h"

#include <gtest/gtest.h>

#include "casedata/catalogue/catalogue.h"
#include "shell/shell_test_fixture.h"

namespace {

using FactoryAccessCodesTest = shelltest::ShellTest;

// The catalogue initialiser puts the factory codes in force on every run
// (through the hook the shell installs); empty option entries leave them.
TEST_F(FactoryAccessCodesTest, EveryCatalogueRunPutsTheFactoryCodesInForce)
{
    FactoryAccessCodes() = {"1111", "admin", "developer"};
    UserAccessCode = AdminAccessCode = DeveloperAccessCode = "changed";
    FillAll(OptionValues, std::string());
    InitCatalogue();
    EXPECT_EQ(UserAccessCode, "1111");
    EXPECT_EQ(DeveloperAccessCode, "developer");
}

} // namespace
