/*
 * Builds the settings text for one test and writes it to a folder. The text grows line by line
 * through a small appender that encodes each line and ends it, in a fixed order: counts and
 * switches, situations, scales with their items, extra labels, colours. Counts and texts come from
 * shared catalogue tables indexed from 1, and the date from TodayText, so both must be set before
 * the call. Writing stops with false when the folder can't be made.
 */
#include "exchange/dorak_options.h"

#include "casedata/catalogue/test_catalogue.h"
#include "casedata/model/helpers.h"
#include "casedata/model/open_case.h"
#include "casedata/model/types.h"
#include "exchange/export_tables.h"
#include "platform/codepage.h"

namespace {

class TOptionLines {
public:
    void operator()(const std::string& utf8)
    {
        text += zv::Utf8ToCp1252(utf8);
        text += "\r\n";
    }
    std::string text;
};

std::string Whole(std::int32_t v) { return FormatNumber(0, v); }

} // namespace

std::string DorakOptionsText(std::int32_t t, const std::vector<std::string>& labels)
{
    const std::int32_t S = TestSituationCounts[t], D = TestScaleCounts[t], I = TestItemCounts[t];
    const std::int32_t E = static_cast<std::int32_t>(labels.size());
    TOptionLines line;
    line("DORAK Optionen");
    line("vom " + TodayText + ":");
    line("Situationenzahl: " + Whole(S));
    line("Dimensionenzahl: " + Whole(D));
    line("Itemanzahl: " + Whole(I));
    line("Fehlzeichenzahl: " + Whole(MissingValue));
    line(std::string("Bipolar: ") + (TestNegateDeficitFlags[t] != 0 ? "j" : "n"));
    // The switch turns only above 162 labels: 162 still give "n", 163 give "j".
    line(E <= 162 ? "Anamnese: n" : "Anamnese: j");
    line("Kriminell: j");
    // The escapes are the UTF-8 form of U+201E, which code page 1252 stores as 0x84, the byte for
    // ä in the DOS code pages. The literal is split because the c of "chen" is a hex digit and
    // would be read into the escape.
    line("St\xE2\x80\x9Erken-Schw\xE2\x80\x9E" "chen-Faktor: 1");
    line("Wartezeit: 500");
    line("Grafiktreiberpfad: c:\\dorak\\graph");
    for (std::int32_t s = 1; s <= S; ++s) {
        line("Sit" + Whole(s) + ": " + TestSituationTexts[t][s]);
        line("Sit_kurz" + Whole(s) + ": " + TestSituationLabels[t][s]);
    }
    for (std::int32_t d = 1; d <= D; ++d) {
        line("Dim" + Whole(d) + ": " + TestScaleNames[t][d]);
        line("Dim_kurz" + Whole(d) + ": " + TestScaleCodes[t][d]);
        // A sum of 0, as many resource as deficit items, gives "d".
        line("RD_Charakter" + Whole(d) + ": " + (SumScaleItemSigns(t, d) > 0 ? "r" : "d"));
        for (std::int32_t i = 1; i <= I; ++i) {
            const std::string at = "[" + Whole(d) + "," + Whole(i) + "]: ";
            line("Item" + at + TestItemTexts[t][d][i]);
            line("RD_Item" + at + (TestItemKinds[t][d][i] != 0 ? "r" : "d"));
        }
    }
    line(E > 0 ? "freie Plaetze: j" : "freie Plaetze: n");
    if (E > 0) {
        line("Frei_Anzahl: " + Whole(E));
        // Labels are stored from 0 but numbered from 1.
        for (std::int32_t k = 1; k <= E; ++k) line("Frei" + Whole(k) + ": " + labels[k - 1]);
    }
    for (const char* fixed : {"Textfarbe: 15", "Texthintergrund: 1", "Kopfzeilenfarbe: 0", "Kopfzeilenhintergrund: 7",
                              "Meldungsfarbe: 14", "Meldungshintergrund: 2", "Verzeichnishintergrund: 4",
                              "Hinweisfarbe: 7", "Warnfarbe: 12", "Balkenfarbe: 6", "Menue_inaktiv_farbe: 8",
                              "Menue_aktiv_farbe: 4"})
        line(fixed);
    return line.text;
}

bool WriteDorakOptionsFile(const std::filesystem::path& folder, std::int32_t test,
                           const std::vector<std::string>& extraLabels)
{
    const std::filesystem::path file = folder / "optio.dll";
    if (!EnsureExportFolder(file)) return false;
    return WriteExportFile(file, DorakOptionsText(test, extraLabels));
}
