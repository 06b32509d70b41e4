/*
 * Pins down the number check, the blank removal and the German captions through their visible
 * results. The first two are plain functions of their input, while the caption test works on the
 * program-wide button captions and help table and leaves them in German.
 */
#include "interview/interview_input.h"

#include <gtest/gtest.h>

#include "help/help_table.h"

namespace {

TEST(IsMissingOrNotNumber, GermanNumberFormat)
{
    struct Case {
        const char* text;
        bool missing;
    };
    const Case cases[] = {
        {"", true},       {" ", true},       {"   ", true},    {"zwei", true},  {"3.5", true},
        {"1.000", true},  {"12a", true},      {",", true},      {"-", true},     {"1e", true},
        {"7", false},     {"  7  ", false},  {"3,5", false},   {"-2,25", false}, {"56789", false},
        {",5", false},    {"2,", false},     {"1e3", false},
    };
    // The streamed text names the failing row, since all rows share this one line.
    for (const Case& c : cases) EXPECT_EQ(IsMissingOrNotNumber(c.text), c.missing) << '"' << c.text << '"';
}

TEST(RemoveBlanks, DropsBlanksOnlyAndKeepsMultiByteText)
{
    // Starts with old content so that the first check also proves the result is replaced, not
    // appended to.
    std::string out = "old";
    RemoveBlanks(" 1 2  3 ", out);
    EXPECT_EQ(out, "123");
    RemoveBlanks("    ", out);
    EXPECT_EQ(out, "");
    RemoveBlanks("", out);
    EXPECT_EQ(out, "");
    RemoveBlanks("Über größe\tß", out);
    EXPECT_EQ(out, "Übergröße\tß");
}

TEST(SetGermanInterviewCaptions, RestoresGermanCaptionsAndHelpEntry)
{
    // Foreign values go in first; otherwise the default captions would satisfy the checks even if
    // the call did nothing.
    InterviewButtonCaptions.OK = "Next";
    InterviewButtonCaptions.Zurueck = "Back";
    HelpTable[3][4] = "Answers";
    SetGermanInterviewCaptions();
    EXPECT_EQ(InterviewButtonCaptions.OK, "Weiter");
    EXPECT_EQ(InterviewButtonCaptions.Abbrechen, "Abbrechen");
    EXPECT_EQ(InterviewButtonCaptions.Zurueck, "Zurück");
    EXPECT_EQ(InterviewButtonCaptions.B_Hilfe, "Hilfe");
    const std::string& entry = HelpTable[3][4];
    // With start position 0, rfind can match only at the beginning, so this is a starts-with test.
    EXPECT_EQ(entry.rfind("Antwortmöglichkeiten   \r\n\r\n", 0), 0u);
    EXPECT_NE(entry.find("– Kreis: Wähle eine der vorgegebenen Antworten aus!"), std::string::npos);
    EXPECT_NE(entry.find("– gelbe Eingabefelder: weitere Zusatzangaben"), std::string::npos);
    EXPECT_EQ(entry.find("Sprachversion in Planung"), std::string::npos);
}

} // namespace
