/*
 * Checks how CaseTextFile finds a line by its prefix, running small texts through OpenText and
 * comparing what each search returns. FindLineWithPrefix goes on from the position the last search
 * left, so within a test the order of the calls decides the results. FindFromTop is compared on
 * two copies of one text, one of which has already built its index.
 */
#include "casedata/casefile_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(KeySearch, ContinuesAfterTheLastHitAndWrapsOnce)
{
    CaseTextFile f;
    // One text mixes CR LF and a bare LF; neither ending may become part of a line.
    f.OpenText("A01_Variable: 1\r\nB01_Variable: 2\nA01_Zusatz_1: x\r\nA01_Variable: 3\r\nTERM1_10: z\r\n");
    EXPECT_EQ(f.LineCount(), 5u);
    EXPECT_EQ(f.FindLineWithPrefix("B01_Variable:"), "B01_Variable: 2");
    EXPECT_EQ(f.FindLineWithPrefix("A01_Variable:"), "A01_Variable: 3");   // the next one after the hit
    EXPECT_EQ(f.FindLineWithPrefix("A01_Variable:"), "A01_Variable: 1");   // wraps to the top
    EXPECT_EQ(f.Position(), 1u);
    EXPECT_EQ(f.FindLineWithPrefix("A01_Zusatz_1_Fakt:"), "");
    // A miss leaves the position at the last line, 5 here, so the next search begins at the top
    // again.
    EXPECT_EQ(f.Position(), f.LineCount());
    EXPECT_EQ(f.FindLineWithPrefix("TERM1_1:"), "");                       // no match inside a longer key
    EXPECT_EQ(f.FindLineWithPrefix("A01_Zusatz_1: "), "A01_Zusatz_1: x");  // a key with its blank
    EXPECT_EQ(f.FindLineWithPrefix("A01_Zusatz_1: x"), "A01_Zusatz_1: x"); // any other prefix
    EXPECT_EQ(ValueAfterKey("A01_Variable: 3", "A01_Variable:"), "3");
    EXPECT_EQ(ValueAfterKey("A01_Variable:", "A01_Variable:"), "");
    EXPECT_EQ(f.FindFromTop("A01_Variable: "), "A01_Variable: 1");
}

TEST(KeySearch, SearchFromTheTopGivesTheSameLineBeforeAndAfterTheIndexIsBuilt)
{
    const char* const text = "x$Anamnese$\r\nGeburtsort: A\r\nGeburtsort:B\r\nDelikt: g\r\nH01_Variable: 1\r\n"
                             "Delikt: s\r\nGeburtsort: C\r\n";
    const char* const keys[] = {"Geburtsort: ", "Geburtsort:", "Delikt: ", "Verstorben: ", "H01_Variable: ", "x$", ""};
    CaseTextFile fresh, indexed;
    fresh.OpenText(text);
    indexed.OpenText(text);
    EXPECT_EQ(indexed.FindLineWithPrefix("H01_Variable:"), "H01_Variable: 1");   // builds the index
    for (const char* key : keys) EXPECT_EQ(fresh.FindFromTop(key), indexed.FindFromTop(key)) << key;
    EXPECT_EQ(fresh.FindFromTop("Geburtsort: "), "Geburtsort: A");
    EXPECT_EQ(fresh.FindFromTop("Delikt: "), "Delikt: g");
    EXPECT_EQ(fresh.FindFromTop("Verstorben: "), "");
}

TEST(KeySearch, ComparesAtACharacterPosition)
{
    CaseTextFile f;
    f.OpenText("Vollständigkeit Anamnese insgesamt: 80% (1 von 2)\r\nGenuß- und Suchtmittelkonsum (50%)\r\n");
    // Position 8 counts characters from 1: the ä here and the ß below take one place each, though
    // UTF-8 stores them in two bytes.
    EXPECT_EQ(f.FindLineWithPrefixAt("ndigkeit Anamnese insgesamt", 8).substr(0, 5), "Volls");
    EXPECT_EQ(f.FindLineWithPrefixAt("und Suchtm", 8), "Genuß- und Suchtmittelkonsum (50%)");
    EXPECT_EQ(f.FindLineWithPrefixAt("x", 500), "");
}

} // namespace
