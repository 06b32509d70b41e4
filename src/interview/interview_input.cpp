/*
 * Checks typed numbers in German notation, strips blanks from text, and supplies the German button
 * captions with their help entry. The number check moves one index from left to right between the
 * outer blanks and accepts the text only if that index reaches the end. Setting the captions also
 * stores the help entry, while the item wording needs its own call.
 */
#include "interview/interview_input.h"

#include <cctype>

#include "help/help_table.h"
#include "interview/item_texts.h"

namespace {

// A plain range test also copes with the bytes of umlauts, which can be negative as char.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text reads as one number in the German format: optional sign,
// digits with at most one decimal comma (at least one digit), an optional
// exponent, blanks around it.
bool IsGermanNumberText(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < end && IsDigit(text[i])) { ++i; ++digits; }
    if (i < end && text[i] == ',') {
        ++i;
        while (i < end && IsDigit(text[i])) { ++i; ++digits; }
    }
    // Digits on both sides of the comma count together, so "5," and ",5" pass while "," or a lone
    // sign fails.
    if (digits == 0) return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < end && IsDigit(text[i])) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    // Anything left over rejects the text: "12.5" stops at the point, "1 2" at the inner blank.
    return i == end;
}

} // namespace

// True means the entry is unusable; blanks of any number count as missing, because they contain no
// digit.
bool IsMissingOrNotNumber(const std::string& text)
{
    if (text.empty() || text == " " || text == "   ") return true;
    return !IsGermanNumberText(text);
}

// The result is emptied before the text is read, so the two must be different strings. Only the
// space character is dropped; tabs stay.
void RemoveBlanks(const std::string& text, std::string& result)
{
    result.clear();
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ') result.push_back(c);
    }
}

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::string& GermanResponseTypesHelpEntry()
{
    static const std::string entry =
        "Antwortmöglichkeiten   \r\n"
        "\r\n"
        "ZELVARION kennt vier Arten von Antworten:\r\n"
        "– Kreis: Wähle eine der vorgegebenen Antworten aus!\r\n"
        "– Kästchen: Du kannst auch mehrere der vorgegebenen Antworten markieren!\r\n"
        "– weißes Eingabefeld: Gib eine Zahl ein! (z.B. Alter oder Zahl der Geschwister)\r\n"
        "– gelbe Eingabefelder: weitere Zusatzangaben – hier ist je nach Frage eine Zahl oder ein "
        "kurzer Text gefragt.\r\n"
        "\r\n"
        "Zahlen werden sofort auf ihre Stimmigkeit geprüft: Du kannst zum Beispiel nicht das dritte von "
        "zwei Geschwistern sein, und eine Partnerschaft kann nicht länger dauern, als Du alt bist.\r\n"
        "\r\n"
        "Tipp: Wo eine Zahl gefragt ist, muss auch eine Zahl eingetragen werden. Sie darf Nachkommastellen "
        "haben (\"3.5\" oder \"3,5\"). Viertel-, halbe und dreiviertel Jahre gibst Du als Dezimalzahl ein: "
        "\"2.25\" steht für 2 Jahre und 3 Monate.\r\n"
        "\r\n"
        "Tipp: Du musst Deine Antworten nicht eigens speichern – sie werden bei jedem Klick auf \"Weiter\", "
        "\"Abbrechen\" oder \"Zurück\" gesichert.\r\n"
        "\r\n"
        "Sprache wechseln: Ein Klick auf das Länderkürzel im Kästchen oben rechts öffnet die Auswahl der "
        "Sprachen, in denen die Fragen gezeigt werden können.";
    return entry;
}

void SetGermanInterviewCaptions()
{
    InterviewButtonCaptions.OK = "Weiter";
    InterviewButtonCaptions.Abbrechen = "Abbrechen";
    InterviewButtonCaptions.Zurueck = "Zurück";
    InterviewButtonCaptions.B_Hilfe = "Hilfe";
    HelpTable[3][4] = GermanResponseTypesHelpEntry();
}

void ApplyGermanItemTexts() { BuildGermanItemTexts(); }
