// The help texts of the whole system and how the help window sets them off.
//
// HelpTable[topic][0] is a topic's title; entries 1..11 are paragraphs made
// of a heading, three blanks, CR LF and the body.  The display is computed
// here as plain text plus formatted ranges; the help window only applies
// them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "casedata/model/bounded.h"

using THelpTable = Bounded<Bounded<std::string, 0, 11>, 0, 16>;
inline THelpTable HelpTable{};

// Empties the table and fills every topic (topic 14 stays empty).
void FillHelpTexts();
// The German text of one entry as FillHelpTexts puts it (heading and body);
// empty for an entry of no table row.
std::string GermanHelpEntry(std::int32_t topic, std::int32_t entry);

// What the help texts take from the installation: the customer-service
// contact of the first topic.  The shell installs it with its services.
struct THelpHooks {
    std::string (*SupportContact)() = nullptr;
};
THelpHooks& HelpServices();

// Colours in blue-green-red order.
inline constexpr int HelpColorMaroon = 128;
inline constexpr int HelpColorOlive = 32896;
inline constexpr int HelpColorRed = 255;
inline constexpr int HelpColorBlack = 0;

// One formatted range; positions count characters (not bytes) of the
// display text, paragraphs being separated by one line break.
struct THelpFormatRange {
    int Start = 0;
    int Length = 0;
    int PointSize = 10;
    int Color = HelpColorBlack;
    bool Bold = false;   // false: the weight stays as it is
    friend bool operator==(const THelpFormatRange&, const THelpFormatRange&) = default;
};

struct THelpDisplay {
    std::vector<std::string> Paragraphs;        // UTF-8, each without line breaks at its ends
    std::vector<THelpFormatRange> Ranges;       // applied in this order
    std::u32string Text() const;                // the paragraphs joined by "\n"
};

// A whole topic: each entry followed by an empty paragraph, title and
// headings formatted, then every "Tipp:" and "Achtung:" highlighted.
THelpDisplay HelpTopicDisplay(std::int32_t topic);
// One entry alone, formatted in the same way.
THelpDisplay HelpEntryDisplay(std::int32_t topic, std::int32_t entry);
// A caller's text with " nein" plain and " ja" as a warning word.
THelpDisplay TextWithNoMarksDisplay(const std::string& text);
// A caller's text with "= Defizit" plain and "= Ressource" as an accent word.
THelpDisplay TextWithDeficitResourceMarksDisplay(const std::string& text);

std::u32string ToUtf32(const std::string& utf8);
