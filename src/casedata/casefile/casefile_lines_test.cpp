#include "casedata/casefile/casefile_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// The key search as plain line-by-line scans: from the read position to the
// end, then once more from the top.
class ScannedLines {
public:
    explicit ScannedLines(std::vector<std::string> l) : lines(std::move(l)) {}
    std::string Find(const std::string& key)
    {
        for (int pass = 0; pass < 2; ++pass) {
            for (; position < lines.size(); ++position)
                if (lines[position].compare(0, key.size(), key) == 0 && lines[position].size() >= key.size())
                    return lines[position++];
            if (pass == 0) position = 0;
        }
        return {};
    }
    std::string FromTop(const std::string& key) const
    {
        for (const std::string& line : lines)
            if (line.size() >= key.size() && line.compare(0, key.size(), key) == 0) return line;
        return {};
    }
    void Rewind() { position = 0; }
    std::size_t position = 0;

private:
    std::vector<std::string> lines;
};

TEST(KeySearch, ContinuesAfterTheLastHitAndWrapsOnce)
{
    CaseTextFile f;
    f.OpenText("A01_Variable: 1\r\nB01_Variable: 2\nA01_Zusatz_1: x\r\nA01_Variable: 3\r\nTERM1_10: z\r\n");
    EXPECT_EQ(f.LineCount(), 5u);
    EXPECT_EQ(f.FindLineWithPrefix("B01_Variable:"), "B01_Variable: 2");
    EXPECT_EQ(f.FindLineWithPrefix("A01_Variable:"), "A01_Variable: 3");   // the next one after the hit
    EXPECT_EQ(f.FindLineWithPrefix("A01_Variable:"), "A01_Variable: 1");   // wraps to the top
    EXPECT_EQ(f.Position(), 1u);
    EXPECT_EQ(f.FindLineWithPrefix("A01_Zusatz_1_Fakt:"), "");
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

// Random files of few heads, so that heads repeat, lines stand out of order
// and keys are missing, searched with keys of every kind: heads, heads with
// their blank, keys without a colon, keys with a colon inside, whole lines
// and the empty key.  The indexed search must give the same line and the
// same read position as the scan after every step.  In some files the keys
// are first found in the text of the file not split yet, its read position
// looked at only now and then (which splits the file).  In others the
// lines of some items are collected first in one scan, as a reader of many
// items does, and now and then again with other items.
TEST(KeySearch, GivesTheSameLinesAsAScanOfEveryLine)
{
    const std::vector<std::string> heads = {"A01_Variable:", "A01_Zusatz_1:", "B:",         "TERM1_1:",
                                            "TERM1_10:",     "TERM0_1:",      "x$Anamnese$:", "Z:",
                                            "Bericht_0:",    "C_1_Fakt:",     "T01_Variable:", ":"};
    const std::vector<std::string> tails = {"", " ", " 1", "1", " a:b", ": x", " Müller"};
    const std::vector<std::string> plain = {"", "A01", "TERM1_1", "Vollständigkeit", "a:b", "- 3 Fakten"};
    // Lines that stand only far below the top, where the header search
    // looks into the text itself until something splits the whole file.
    const std::vector<std::string> late = {"G_Ther: n", "G_Prob:", "Verstorben: 1999", "Ge", "\r"};
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&](const std::vector<std::string>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        };
        const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(1, 100)(random) <= percent; };
        const std::size_t headCount = std::uniform_int_distribution<std::size_t>(1, heads.size())(random);
        const std::vector<std::string> used(heads.begin(), heads.begin() + static_cast<long>(headCount));

        std::vector<std::string> lines;
        std::string text;
        // Files longer than the top lines that the header search scans first.
        const int lineCount = std::uniform_int_distribution<int>(0, seed % 3 == 0 ? 300 : 40)(random);
        for (int n = 0; n < lineCount; ++n) {
            lines.push_back(n >= 70 && chance(5) ? pick(late) : chance(20) ? pick(plain) : pick(used) + pick(tails));
            // A line that ends in CR keeps it only before CR LF.
            text += lines.back() + (chance(50) || lines.back().ends_with('\r') ? "\r\n" : "\n");
        }
        if (!lines.empty() && !lines.back().empty() && !lines.back().ends_with('\r') && chance(30)) {
            // No line end after the last line.
            text.pop_back();
            if (text.back() == '\r') text.pop_back();
        }

        CaseTextFile file;
        file.OpenText(text);
        const bool inText = seed % 5 == 2;
        if (seed % 2 == 0 && !inText) file.PrepareKeyIndex();
        ScannedLines scan(lines);
        // The header search on a file whose lines are not split yet, now
        // and then after a look at a single line further down.
        for (int step = 0; seed % 4 == 1 && step < 30; ++step) {
            const std::string key = chance(40) ? pick(late) : chance(50) ? pick(heads) + " " : pick(plain);
            if (chance(20)) {
                const auto at = static_cast<std::size_t>(step * 5);
                ASSERT_EQ(file.Line(at), at < lines.size() ? lines[at] : "");
            }
            ASSERT_EQ(file.FindFromTop(key), scan.FromTop(key)) << "seed " << seed << " key " << key;
            if (chance(30)) {
                // Many keys in one pass, some of them twice.
                std::vector<std::string> keys;
                for (int k = std::uniform_int_distribution<int>(0, 8)(random); k > 0; --k)
                    keys.push_back(chance(30) ? pick(late) : chance(50) ? pick(heads) + " " : pick(plain));
                if (!keys.empty() && chance(30)) keys.push_back(keys.front());
                const std::vector<std::string_view> views(keys.begin(), keys.end());
                std::vector<std::string_view> found(keys.size(), "not looked up");
                file.FindFromTop(views, found);
                for (std::size_t k = 0; k < keys.size(); ++k)
                    ASSERT_EQ(found[k], scan.FromTop(keys[k])) << "seed " << seed << " key " << keys[k];
            }
        }
        const bool collected = seed % 10 == 9;
        // The items' keys: heads, keys without an underscore or of one
        // character, and keys of bytes from 0x80 on.
        const auto collect = [&] {
            std::vector<std::string> keys;
            for (int k = std::uniform_int_distribution<int>(1, 6)(random); k > 0; --k)
                keys.push_back(chance(70) ? pick(heads) : chance(50) ? pick(plain) : "Ü1_Variable:");
            const std::vector<std::string_view> views(keys.begin(), keys.end());
            file.CollectItemLines(views);
        };
        if (collected) collect();
        if (!inText && !collected) {
            ASSERT_EQ(file.LineCount(), lines.size()) << "seed " << seed;
        }
        for (int step = 0; step < 120; ++step) {
            if (collected && chance(5)) collect();
            std::string key;
            if (chance(60)) key = pick(heads);
            else if (chance(40)) key = pick(heads) + " ";
            else if (chance(50)) key = pick(plain);
            else if (!lines.empty()) key = pick(lines);
            if (chance(5)) {
                file.Rewind();
                scan.Rewind();
            }
            if (chance(10)) {
                ASSERT_EQ(file.FindFromTop(key), scan.FromTop(key)) << "seed " << seed << " step " << step << " key " << key;
            } else {
                ASSERT_EQ(file.FindLineWithPrefix(key), scan.Find(key)) << "seed " << seed << " step " << step << " key " << key;
            }
            if ((!inText && !collected) || chance(10)) {
                ASSERT_EQ(file.Position(), scan.position) << "seed " << seed << " step " << step << " key " << key;
            }
        }
        ASSERT_EQ(file.Position(), scan.position) << "seed " << seed;
    }
}

// The keys of an item searched at once give the lines and the read
// position of their searches one by one, on files whose items' lines were
// collected (or not), with keys of the item and others: of another item,
// with a blank, with a colon inside, without one.
TEST(KeySearch, TheKeysOfAnItemAtOnceGiveTheLinesOfTheirSearchesOneByOne)
{
    const std::vector<std::string> heads = {"A01_Variable:", "A01_Zusatz_1:",   "A01_Zusatz_1_Fakt:",
                                            "A01_Fakt_Bewertung:", "A01_Variable_Fakt:", "B01_Variable:",
                                            "A01_Zusatz_2:"};
    const std::vector<std::string> tails = {"", " ", " 1", " -1", " a:b", "\r", "x"};
    const std::vector<std::string> other = {"A01_Variable", "A01_", "A01", "Vollständigkeit: 1", "A01_Zusatz_1 :"};
    const std::vector<std::string> keysToo = {"A01_Variable: ", "A01_Zusatz_1:x:", "A01_Variable", "A01_",
                                              "B01_Variable:", "A01_Zusatz_3:"};
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&](const std::vector<std::string>& from) {
            return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
        };
        const auto chance = [&](int percent) { return std::uniform_int_distribution<int>(1, 100)(random) <= percent; };
        std::vector<std::string> lines;
        std::string text;
        const int lineCount = std::uniform_int_distribution<int>(0, 30)(random);
        for (int n = 0; n < lineCount; ++n) {
            std::string line = chance(20) ? pick(other) : pick(heads) + pick(tails);
            const bool crlf = chance(50);
            // A CR stays in the line only where no line feed follows it.
            if (line.ends_with('\r') && !crlf) line.pop_back();
            lines.push_back(line);
            text += line + (crlf ? "\r\n" : "\n");
        }
        if (!lines.empty() && chance(30)) {
            text.pop_back();   // no line end after the last line
            if (text.back() == '\r') text.pop_back();
            if (lines.back().ends_with('\r')) lines.back().pop_back();
        }
        CaseTextFile file;
        file.OpenText(text);
        ScannedLines scan(lines);
        if (chance(80)) {
            const std::vector<std::string_view> items = {"A01_Variable:", "B01_Variable:"};
            file.CollectItemLines(std::span(items).subspan(0, chance(50) ? 1 : 2));
        }
        for (int step = 0; step < 20; ++step) {
            if (chance(30)) {
                file.Rewind();
                scan.Rewind();
            }
            std::vector<std::string> keys;
            for (int k = std::uniform_int_distribution<int>(1, 10)(random); k > 0; --k)
                keys.push_back(chance(80) ? pick(heads) : pick(keysToo));
            const std::vector<std::string_view> views(keys.begin(), keys.end());
            std::vector<std::string_view> found(keys.size());
            file.FindLinesWithPrefixes(views, found);
            for (std::size_t k = 0; k < keys.size(); ++k)
                ASSERT_EQ(found[k], scan.Find(keys[k])) << "seed " << seed << " step " << step << " key " << keys[k];
            if (chance(30)) {
                ASSERT_EQ(file.Position(), scan.position) << "seed " << seed << " step " << step;
            }
        }
        ASSERT_EQ(file.Position(), scan.position) << "seed " << seed;
    }
}

TEST(KeySearch, ComparesAtACharacterPosition)
{
    CaseTextFile f;
    f.OpenText("Vollständigkeit Anamnese insgesamt: 80% (1 von 2)\r\nGenuß- und Suchtmittelkonsum (50%)\r\n");
    EXPECT_EQ(f.FindLineWithPrefixAt("ndigkeit Anamnese insgesamt", 8).substr(0, 5), "Volls");
    EXPECT_EQ(f.FindLineWithPrefixAt("und Suchtm", 8), "Genuß- und Suchtmittelkonsum (50%)");
    EXPECT_EQ(f.FindLineWithPrefixAt("x", 500), "");
}

} // namespace
