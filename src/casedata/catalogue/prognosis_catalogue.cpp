/*
 * Holds the built-in German texts for the prognosis scales and the evaluation labels and writes
 * them into the catalogue tables. The texts are constant arrays whose position decides the slot
 * they land in; BuildPrognosisTables copies them through Put and adds entries taken from the test
 * catalogue, which must therefore be filled before the call. The global names at the top are
 * references into two heap objects, so a write through a name changes the catalogue itself.
 * TrendWord and TrendSymbol turn a trend code into its wording or its sign and give an empty
 * string for unknown codes.
 */
#include "casedata/catalogue/prognosis_catalogue.h"

#include <cstddef>
#include <span>

#include "casedata/catalogue/test_catalogue.h"

// Created with new and held by reference, so nothing here destroys it and code that runs during
// program exit can still read it. It has to stand above the references to its members, because
// initialisers in one source file run from top to bottom.
TPrognosisScaleCatalogue& PrognosisScaleCatalogue =
    *new TPrognosisScaleCatalogue(zv::detail::BasePrognosisScales());
TEvaluationLabels& EvaluationLabels = *new TEvaluationLabels(zv::detail::BaseEvaluationLabels());

TPrognosisTexts& PrognosisScaleNames = PrognosisScaleCatalogue.Names;
TPrognosisTexts& PrognosisScaleAltNames = PrognosisScaleCatalogue.AltNames;
TPrognosisTexts& PrognosisScaleCodes = PrognosisScaleCatalogue.Codes;
Bounded<std::int32_t, 1, 11>& PrognosisIndicatorCounts = PrognosisScaleCatalogue.IndicatorCounts;
TPrognosisIndicatorTexts& PrognosisIndicatorLabels = PrognosisScaleCatalogue.IndicatorLabels;
TPrognosisTexts& ScaleInterventionSuggestions = PrognosisScaleCatalogue.InterventionSuggestions;

Bounded<std::string, 1, 9>& Icd11DomainCodes = EvaluationLabels.Icd11DomainCodes;
Bounded<std::string, 1, 9>& Icd11DomainLabels = EvaluationLabels.Icd11DomainLabels;
Bounded<Bounded<std::string, 0, 20>, 1, 3>& TestScoreTypeLabels = EvaluationLabels.TestScoreTypeLabels;
Bounded<std::string, 1, 5>& ScoreSourceCodes = EvaluationLabels.ScoreSourceCodes;
Bounded<std::string, 1, 5>& ScoreSourceNames = EvaluationLabels.ScoreSourceNames;
Bounded<std::string, 1, 3>& TrendLegend = EvaluationLabels.TrendLegend;
Bounded<std::string, 1, 11>& TrendWords = EvaluationLabels.TrendWords;
Bounded<std::string, 1, 18>& SexualOrientationLabels = EvaluationLabels.SexualOrientationLabels;
Bounded<std::string, 1, 5>& OffenceHistoryLabels = EvaluationLabels.OffenceHistoryLabels;
Bounded<std::string, 1, 30>& TopicMethodSuggestions = EvaluationLabels.TopicMethodSuggestions;

namespace {

struct ScaleHead {
    const char* code;
    const char* name;
    const char* altName;   // nullptr: the same as the name
    // The highest indicator number of the scale, given by hand and not taken from the label
    // arrays. Scale 6 has 15, made up of 7 test scales, 1 compliance entry and 7 interview items.
    std::int32_t indicators;
};

// The position sets the scale number: entry 0 is scale 1 and entry 9 is scale 10, RBI. Other
// tables are indexed by the same number, so an entry put in the middle would move all later scales
// away from their indicators and suggestions.
constexpr ScaleHead kScales[] = {
    {"LSI-R", "Level of Service Inventory–Revised: Allgemeines Rückfallrisiko",
     "Allgemeines Rückfallrisiko (nach LSI-R)", 54},
    {"PP", "Psychologisch-psychiatrische Auffälligkeiten", nullptr, 14},
    {"KE", "Kriminogene Einstellungen", nullptr, 17},
    {"Static", "Static-99: Risiko für Sexualdelikt", "Risiko für Sexualdelikt (nach Static-99)", 12},
    {"RSP", "Riskante Sexualpräferenzen", nullptr, 8},
    {"ESF", "Einsichts- und Steuerungsfähigkeit", "Fehlende Einsichts- und Steuerungsfähigkeit", 15},
    {"SIHB", "Sozialintegrativer Handlungsbedarf (nach Wendtbrock)", nullptr, 24},
    {"DRP", "Dynamische Rückfallprädiktoren", nullptr, 56},
    {"GLM", "Riskante Lebensführung (GLM)", nullptr, 24},
    {"RBI", "Risikobelastungsindex", "Risikobelastung", 15},
    {"CPORT", "CPORT: Rückfallrisiko KiPo und SKM", "Rückfallrisiko KiPo / SKM (CPORT)", 7},
};

// Position k in the array becomes indicator k + 1. Put takes the length from the array while the
// count of 54 stands in kScales, so adding or removing a line means changing both, and a line
// inserted in the middle renumbers the indicators behind it.
constexpr const char* kScale1Indicators[] = {
    "Mindestens 1 Vorstrafe",
    "Mindestens 2 Vorstrafen",
    "Mindestens 3 Vorstrafen",
    "3 oder mehr aktuelle Delikte",
    "Gerichtserfahrung vor dem 18. Lebensjahr",
    "Mindestens 1 Haftstrafe",
    "(Ständige Gedanken an) Flucht aus der Haft",
    "Disziplinierungen in der Haft",
    "Bewährungsversagen (Lockerungsversagen, Probleme mit BWH)",
    "Mindestens 1 Gewalt- oder Sexualdelikt",
    "Gegenwärtig arbeitslos",
    "Häufig arbeitslos",
    "Nie länger als ein Jahr beschäftigt",
    "Jemals gekündigt (Unzufrieden mit der berufl. Situation)",
    "Geringere Schulbildung als Hauptschulabschluß",
    "Geringere Schulbildung als Realschulabschluß",
    "Mindestens 1 Schulverweis",
    "Wenig Interesse an Schule / Ausbildung / Beruf",
    "Nichtzurechtkommen mit Mitschülern oder Kollegen",
    "Nichtzurechtkommen mit Lehrern oder Vorgesetzten",
    "Finanzielle Schwierigkeiten",
    "Abhängigkeit von staatlicher Unterstützung",
    "Unzufriedenheit mit der Partnerschaft (oder keine)",
    "Unbefriedigende Beziehung zu den Eltern",
    "Unbefriedigende Beziehung zu sonstigen Verwandten",
    "Kriminalität in der Familie (und im Bekanntenkreis)",
    "Unbefriedigende Wohnsituation",
    "3 oder mehr Umzüge im Jahr (unbefriedigendes Wohnumfeld)",
    "Kriminelle Nachbarschaft (kriminelle Freunde oder Bekannte)",
    "Organisierte (regelmäßige) Freizeit",
    "Freizeit wird nicht sinnvoll genutzt",
    "Soziale Isolation (keine straffreien Freunde oder Bekannte)",
    "Kriminelle Bekannte",
    "Kriminelle Freunde",
    "Wenige straffreie Bekannte",
    "Wenige straffreie Freunde",
    "Jemals Alkoholproblematik",
    "Jemals Drogenproblematik",
    "Aktuelle Alkoholproblematik",
    "Aktuelle Drogenproblematik",
    "Gesetzesverstöße wg. Drogenkonsum",
    "Ehe- / Familienprobleme wg. Drogenkonsum",
    "Berufl. oder schul. Probleme wg. Drogenkonsum",
    "Gesundheitliche  Probleme wg. Drogenkonsum",
    "Sonstige Probleme wg. Drogenkonsum",
    "Moderate psychische Probleme",
    "Gravierende psychische Probleme",
    "Frühere psychotherapeutische / psychiatrische Behandlung",
    "Aktuelle psychotherapeutische / psychiatrische Behandlung",
    "Indikation für psychologisch-psychiatrische Untersuchung",
    "Kriminogene Einstellungen",
    "Gegen Konventionen eingestellt",
    "Gegen Verurteilung eingestellt",
    "Gegen Hilfe eingestellt",
};
constexpr const char* kScale2Indicators[] = {
    "mangelhafte intellektuelle Fähigkeiten",
    "mangelhafte berufliche Integration",
    "Ängste & Unsicherheiten",
    "Depressivität",
    "Aggressivität",
    "Mangel an Selbstkontrolle",
    "Realitätsverluste",
    "Empathiemangel",
    "Sadismus",
    "paranoides Mißtrauen",
    "Zwanghaftigkeit",
    "schizoide Gehemmtheit",
    "emotionale Labilität",
    "Selbstdramatisierung (Histrionie)",
};
constexpr const char* kScale3Indicators[] = {
    "multideliktische Auffälligkeit",
    "unrealistische Straferwartung",
    "Intensivdelinquenz nach 21. Lebensjahr",
    "häufige Delinquenz",
    "geringe Aufklärungsquote",
    "junge Opfer",
    "alte Opfer",
    "viele Vorstrafen",
    "Vorstrafen vor dem 18. Lebensjahr",
    "keine legalen Konfliktlösungen",
    "keine Vorwegnahme von Konsequenzen",
    "viele Auflagen nach Entlassung",
    "MSI Rechtfertigung",
    "MSI Kognitive Verzerrungen",
    "Anam W / VF kriminelle Kontakte",
    "Anam W / VF kriminelle Phantasien",
    "KV-SAS Missbrauch, Vergewaltigung, Zuhälterei",
};
constexpr const char* kScale4Indicators[] = {
    "eigenes Alter jünger als 25 Jahre",
    "keine adulte Intimbeziehung länger als 2 Jahre",
    "aktuell verurteilt auch wegen Gewaltdelinquenz",
    "Vorstrafen wegen Gewaltdelinquenz",
    "mind. 1 Vorstrafe wegen Sexualdelinquenz",
    "mind. 2-3 Vorstrafen wegen Sexualdelinquenz",
    "mind. 4 Vorstrafen wegen Sexualdelinquenz",
    "mehr als 3 Vorstrafen",
    "Kontaktlose Sexualdelinquenz (Internet, Telefon...)",
    "Opfer nicht verwandt oder aus der Familie",
    "Opfer nicht aus dem Bekanntenkreis",
    "männliche Opfer",
};
constexpr const char* kScale5Indicators[] = {
    "asexuell (Image)",
    "homosexuell",
    "bisexuell",
    "Exhibitionismus",
    "Sado-Masochismus",
    "Hebephilie",
    "Pädophilie",
    "Nekrophilie",
};
// Six groups of four thresholds, so group g (from 0) starts at indicator 4g + 1. The steps build
// on each other as worded: 5 blocked needs exceed 1 and 4 but not 8, which fits indicators 1 and
// 2. Gefährdungsmuster rises by single steps, from more than 1 to more than 4, in indicators 21 to
// 24.
constexpr const char* kScale9Indicators[] = {
    "Blockaden: >1 blockiertes Grundbedürfnis",
    "Blockaden: >4 blockierte Grundbedürfnisse",
    "Blockaden: >8 blockierte Grundbedürfnisse",
    "Blockaden: >13 blockierte Grundbedürfnisse",
    "Extrem verfolgte Grundbedürfnisse: >1",
    "Extrem verfolgte Grundbedürfnisse: >4",
    "Extrem verfolgte Grundbedürfnisse: >8",
    "Extrem verfolgte Grundbedürfnisse: >13",
    "Mangel an moderaten Motiven: >1",
    "Mangel an moderaten Motiven: >4",
    "Mangel an moderaten Motiven: >8",
    "Mangel an moderaten Motiven: >13",
    "Fehlende Ressourcen: >0",
    "Fehlende Ressourcen: >2",
    "Fehlende Ressourcen: >5",
    "Fehlende Ressourcen: >8",
    "Handlungsbedarf: >0",
    "Handlungsbedarf: >2",
    "Handlungsbedarf: >5",
    "Handlungsbedarf: >8",
    "Gefährdungsmuster: >1",
    "Gefährdungsmuster: >2",
    "Gefährdungsmuster: >3",
    "Gefährdungsmuster: >4",
};
constexpr const char* kScale10Indicators[] = {
    "monodeliktisch",
    "Gewalt- oder Sexualdelikt",
    "(versuchte) Tötung des Opfers",
    "Straftaten nicht nur einmalig",
    "sondern quartalsweise und häufiger",
    "kriminelle Lebensspanne länger als 3 Jahre",
    "mehr als eine Vorstrafe",
    "bereits vor dem 18. Lebensjahr straffällig oder Bewährungswiderruf",
    "einschlägig wegen Gewalt- oder Sexualdelikt vorbestraft",
    "weiterhin kriminelle Phantasien und Impulse",
    "erfolgte Wiederanklage, Anzeige oder Maßnahmen",
    "erneutes Gewalt- oder Sexualdelikt",
    "latentes Risiko",
    "hohes Risiko",
    "akutes Risiko",
};
constexpr const char* kScale11Indicators[] = {
    "Alter zum Zeitpunkt des Anlassdelikts 35 Jahre oder jünger",
    "Gerichtserfahrung vorhanden (mindestens einmal angezeigt, unabhängig vom Delikt)",
    "Vorbestraft oder Bewährungswiderruf in der Zeit vor dem Anlassdelikt",
    "mind. 1 Vorstrafe wegen Hands-on-Sexualdelikt",
    "Anzeichen für pädophile oder hebephile Interessen",
    "Dominanz von Jungen in Sexualdelikten oder beim Konsum von KiPo",
    "Dominanz von Jungen in Nacktbildern und sonstigen Darstellungen von Kindern",
};
constexpr const char* kScale7Fallback[] = {
    "Gesundheit",
    "psychische Stabilität",
    "Leistungsfähigkeit",
    "Mobilität",
    "Partnerschaft",
    "Elternschaft",
    "Beziehung zu Eltern und Verwandten",
    "Freundschaften",
    "Schulabschluß",
    "Berufsausbildung",
    "Erwerbsarbeit",
    "Chancen auf dem Arbeitsmarkt",
    "Lohn und Gehalt",
    "Sozialleistungen",
    "Schuldenabbau",
    "Umgang mit Geld",
    "Wohnraum",
    "Miete und Betriebskosten",
    "Nachbarschaft",
    "räumliches Umfeld",
    "Unterstützung, Hilfe, Betreuung",
    "Freizeitgestaltung",
    "Besuch kultureller Veranstaltungen",
    "Mitgliedschaft in Vereinen/Gemeinden",
};
// Just the last four of the 56 indicators of scale 8 are set from here; BuildPrognosisTables puts
// them at 53 to 56 and leaves 1 to 52 as they are.
constexpr const char* kScale8Fixed[] = {
    "Therapieteilnahme",
    "Einblick in die Lebenslage des Klienten / Verständnis durch den Therapeuten",
    "Verantwortungsübernahme des Klienten",
    "Rückfälligkeit während der Therapie / Fortbestehen der Anlaßproblematik",
};
// The key before the first blank is cut off and kDeficientPrefix put in front, so VS16 Hilfesuche
// becomes Mangelhafte Hilfesuche. Each entry needs a key with a blank after it, as WithoutKey
// returns an empty text for a label without one.
constexpr const char* kScale6Fallback[] = {
    "VS15 Problemlösebereitschaft",
    "VS16 Hilfesuche",
    "VS17 Hilfeakzeptanz",
    "VS18 Kognitive Selbstwirksamkeit",
    "VS19 Verantwortungsübernahme",
    "VS20 Selbstkontrolle",
    "VS21 Empathie",
};

// Scale 6: indicator 8 between the test scales and the interview items.
constexpr const char* kScale6Compliance = "Mangelhafte Compliance";
// Ends in a blank, because the label is appended directly.
constexpr const char* kDeficientPrefix = "Mangelhafte ";

constexpr const char* kOffenceHistory[] = {
    "Deliktschwere", "Tatfrequenz", "Vorstrafen", "Beobachtete Rückfälligkeit", "Subjektive Risikoeinschätzung",
};

constexpr const char* kSexualOrientation[] = {
    "asexuell",        "heterosexuell", "homosexuell",  "bisexuell",   "Fetischismus",  "Transvestitismus/Queer",
    "Frotteurismus",   "Voyeurismus",   "Exhibitionismus", "Sadismus", "Hebephilie",    "Pädophilie",
    "Nekrophilie",     "männlich",      "weiblich",     "divers",      "nonbinär",      "transsexuell",
};

// Each code is padded with blanks to six characters, so codes printed one below another in a
// fixed-width font line up. The order has to match that of ScoreSourceNames, which
// BuildPrognosisTables sets one by one.
constexpr const char* kScoreSourceCodes[] = {" Anam ", " Fakt ", "SAS-S ", "SAS-F ", " MSI  "};
constexpr const char* kMsiTopicName = "Sexualdelinquenz (MSI)";

// Explains the trend codes in three lines: rising, level and falling. The numbers have to agree
// with the order of kTrendWords, where for instance code 4 is entry 9 counted from 0, a rise that
// drops at the end.
constexpr const char* kTrendLegend[] = {
    "ansteigender Trend: 5 durchweg, 4 am Ende abfallend, 3 mit Tiefen",
    "gleichbleibender Trend: 0 durchweg, 1 mit Höhen, -1 mit Tiefen, +/-2 mit Höhen und Tiefen",
    "abfallender Trend: -5 durchweg, -4 am Ende ansteigend, -3 mit Höhen",
};

// Trend codes -5..+5 in this order.
constexpr const char* kTrendWords[] = {
    "abfallend",
    "abfallend, am Ende aufsteigend",
    "abfallend mit Höhen",
    "gleichbleibend mit Höhen und Tiefen",
    "gleichbleibend mit Tiefen",
    "gleichbleibend",
    "gleichbleibend mit Höhen",
    "gleichbleibend mit Tiefen und Höhen",
    "aufsteigend mit Tiefen",
    "aufsteigend, am Ende abfallend",
    "aufsteigend",
};

// Each of these three texts serves two topics: this one 20 and 21, kSexualityMethods 15 and 22,
// and kTransitionMethods 12 and 23. In kTopicMethods, neighbouring literals without a comma
// between them join into one entry, so a lost comma would merge two topics and move all later ones
// down by one.
constexpr const char* kReflectionMethods = "\"Bilanzkörbe\", emotionale Konten, Timeline in die Zukunft";
constexpr const char* kSexualityMethods =
    "Sexualberatung, Sexualpädagogik, Sexualtherapie, Rückfallvermeidungsplan, Umgang mit Phantasien und Sex in den "
    "Medien";
constexpr const char* kTransitionMethods = "Übergangsmanagement, Angehörigenarbeit, Netzwerkarbeit, Nachsorge";

// Topics 1..23; topics 24..30 have no suggestions.
constexpr const char* kTopicMethods[] = {
    "Einzel, Aufbaustufe, Coping, Genogrammarbeit, Ablösungsritual, Skulpturarbeit, Arbeit mit dem \"inneren Kind\", "
    "Traumapädagogik, Kunst",
    "Aufbaustufe, Angehörigenarbeit, Soziales Kompetenztraining, Schüchternheitsbewältigung",
    "Netzwerkarbeit Berufsausbildung, Arbeitsagentur",
    "Aufbaustufe, Kunst, Netzwerkarbeit Freizeiteinrichtungen",
    "Abstinenzkontrolle, Fallkonferenz, Überweisung Suchtberatung, Entwöhnung",
    "Schuldnerberatung, Lebensführungsberatung, Netzwerkarbeit Gläubiger",
    "Notfallplan, Suizidprophylaxe, Überweisung Psychotherapeut, Psychiater, Klinik, Aufsuchende Hilfe, Gemeindenahe "
    "Psychiatrie, Selbsthilfegruppe",
    "Deliktreflexion, Anti-Gewalt-Training, R & R, BPS, TOA, Rechtsbewußtsein",
    "Timeline, Biographiearbeit, Rückfallprophylaxe",
    "Eco mapping, Ressourcen-Landkarte, Rückfallvermeidungsplan, Angehörigenarbeit",
    "Gruppenarbeit, Sensibilisierung, Berufsausbildung, Reflexion Lebenssinn",
    kTransitionMethods,
    "Motivationsarbeit, motivational interview, change talk",
    "Paargespräche, Lebensberatung",
    kSexualityMethods,
    "Familienberatung, Erziehungsberatung, Netzwerkarbeit Jugendhilfe, Fallkonferenz Kindeswohlgefährung, "
    "Kinderschutzgesetz",
    "Selbstmanagementtechniken, core transformation, Lebensberatung, Skulpturtechniken, Netzwerkarbeit",
    "narrative Ansätze, Herstellung eines \"sicheren Ortes\", sequentielle Traumabehandlung, Gruppenarbeit (aber keine "
    "Selbsthilfegruppe!)",
    "Lebensberatung, Ressourcen-Landkarte, ecomapping",
    kReflectionMethods,
    kReflectionMethods,
    kSexualityMethods,
    kTransitionMethods,
};

// Prognosis scales 1..5; scales 6..11 have no suggestions.
constexpr const char* kScaleInterventions[] = {
    "Deliktreflexion, Anti-Gewalt-Training, BPS, TOA",
    "Überweisung Psychotherapeut, Psychiater, Klinik, Gemeindenahe Psychiatrie, Selbsthilfegruppe",
    ("Deliktreflexion, Kosten-Nutzen-Abwägung, Lebenszielberatung, Biographiearbeit, Reflexion der Anerkennung durch "
     "kriminelle Subkultur"),
    "Sexualberatung, Sexualtherapie, Rückfallvermeidungsplan, Umgang mit Phantasien und Sex in den Medien",
    "Lebens- und Paarberatung, Sexualpädagogik, Umgang mit Phantasien und Sex in den Medien",
};

constexpr const char* kIcd11Codes[] = {"ICD-11", "NEG", "DIS", "ANT", "ENT", "ANA", "PSY", "BOR", "Grad"};
constexpr const char* kIcd11Labels[] = {
    "6D10 PKS",
    "6D11.0 Negative Affektivität",
    "6D11.1 Distanziertheit",
    "6D11.2 Antagonismus/Dissozialität",
    "6D11.3 Enthemmung/Disinhibtion",
    "6D11.4 Anankasmus/Zwanghaftigkeit",
    "6A22 Psychotizismus (DSM-5 AM)",
    "6D11.5 Borderline-Muster",
    "Schweregrad der PKS",
};

// Ten texts for row 1 of TestScoreTypeLabels, which starts at column 0, so RDQ is 0 and SIT is 9.
constexpr const char* kScoreTypes[] = {
    "RDQ", "AN", "AD", "Ressourcenitems", "Defizitems", "REA", "DEA", "Defizititems je Situation", "PK", "SIT",
};

// Copies texts into consecutive slots starting at the index `first`.
template <class Table>
void Put(Table& table, long first, std::span<const char* const> texts)
{
    // The slots after the last text keep their contents, so a table that may hold older entries
    // has to be emptied first. The table must reach to first + size - 1; the four texts of scale 8
    // starting at 53 need slot 56.
    for (std::size_t k = 0; k < texts.size(); ++k) table[first + static_cast<long>(k)] = texts[k];
}

// The indicator text of a label taken from the anamnesis catalogue: the
// label without its key (up to the first blank) and without a leading
// "Handlungsbedarf: ".
std::string WithoutKey(const std::string& label)
{
    // VS19 Verantwortungsübernahme, for example, gives Verantwortungsübernahme, and a label with
    // the Handlungsbedarf phrase straight after the key loses that too. Without a blank no key is
    // recognised, and the result is empty, not the whole label.
    const auto blank = label.find(' ');
    std::string text = blank == std::string::npos ? std::string() : label.substr(blank + 1);
    constexpr std::string_view need = "Handlungsbedarf: ";
    if (text.starts_with(need)) text.erase(0, need.size());
    return text;
}

} // namespace

const std::string& TrendWord(std::int32_t code)
{
    static const std::string none;
    // Codes outside -5..5 have no slot in TrendWords, which runs from 1 to 11. The check comes
    // before the shift by 6, which maps -5 to 1, 0 to 6 and 5 to 11.
    if (code < -5 || code > 5) return none;
    return TrendWords[code + 6];
}

const std::string& TrendSymbol(double trendClass)
{
    // Classes 5 down to -5; the dashes are en dashes (U+2013).
    static const std::string symbols[11] = {
        "+++", "++ –", "+\\/+", "=~=", "=+=", "===", "=–=", "=~=", "– /\\ –", "– – +",
        "– – –"};
    static const std::string none;
    // Walks the classes from 5 down and takes symbols[5 - k], so class 3 gives symbols[2] and
    // class -5 symbols[10]. The comparison is exact: 2.5, a value beyond the range or a NaN
    // matches no class and ends in the empty string. Classes 2 and -2 share one symbol, so a
    // symbol cannot always be turned back into its class.
    for (int k = 5; k >= -5; --k)
        if (trendClass == k) return symbols[5 - k];
    return none;
}

namespace zv::detail {

void BuildPrognosisTables(TPrognosisScaleCatalogue& scales, TEvaluationLabels& labels, const TTestCatalogue& tests)
{
    for (long k = 1; k <= 11; ++k) {
        const ScaleHead& head = kScales[k - 1];
        scales.Codes[k] = head.code;
        scales.Names[k] = head.name;
        // Scale 2, for example, has nullptr here, so both tables get the same name.
        scales.AltNames[k] = head.altName ? head.altName : head.name;
        scales.IndicatorCounts[k] = head.indicators;
    }

    auto& ind = scales.IndicatorLabels;
    Put(ind[1], 1, kScale1Indicators);
    Put(ind[2], 1, kScale2Indicators);
    Put(ind[3], 1, kScale3Indicators);
    Put(ind[4], 1, kScale4Indicators);
    Put(ind[11], 1, kScale11Indicators);
    Put(ind[5], 1, kScale5Indicators);
    // Scale 6: the deficit poles of the psychic-stability test in German,
    // compliance, then the interview's self-help items (replaced by the
    // current item labels on every run).
    for (long d = 1; d <= 7; ++d) ind[6][d] = tests.ScaleShortNames[7][d];
    ind[6][8] = kScale6Compliance;
    // j runs from 0 to 6, which fills 9 to 15 and so ends at the count of 15 in kScales.
    for (long j = 0; j < 7; ++j) ind[6][9 + j] = kDeficientPrefix + WithoutKey(kScale6Fallback[j]);
    Put(ind[7], 1, kScale7Fallback);
    Put(ind[8], 53, kScale8Fixed);
    Put(ind[9], 1, kScale9Indicators);
    Put(ind[10], 1, kScale10Indicators);

    Put(labels.OffenceHistoryLabels, 1, kOffenceHistory);
    Put(labels.SexualOrientationLabels, 1, kSexualOrientation);
    Put(labels.ScoreSourceCodes, 1, kScoreSourceCodes);
    labels.ScoreSourceNames[1] = "Anamnese Selbstbild";
    labels.ScoreSourceNames[2] = "Anamnese Fremdbild";
    // Sources 3 and 4 take the current titles of tests 4 and 12, so they follow the test catalogue
    // passed in. The strings are copied: a title changed later shows up here only after another
    // build.
    labels.ScoreSourceNames[3] = tests.Titles[4];
    labels.ScoreSourceNames[4] = tests.Titles[12];
    labels.ScoreSourceNames[5] = kMsiTopicName;
    Put(labels.TrendLegend, 1, kTrendLegend);
    Put(labels.TrendWords, 1, kTrendWords);

    Put(labels.TopicMethodSuggestions, 1, kTopicMethods);
    Put(scales.InterventionSuggestions, 1, kScaleInterventions);

    Put(labels.Icd11DomainCodes, 1, kIcd11Codes);
    Put(labels.Icd11DomainLabels, 1, kIcd11Labels);
    // Put and the loop below cover just part of the table, so it is emptied first: row 1 then has
    // texts in columns 0 to 9, row 2 in 0 to 8, and row 3 stays empty. Doing this later would wipe
    // them.
    FillAll(labels.TestScoreTypeLabels, std::string());
    Put(labels.TestScoreTypeLabels[1], 0, kScoreTypes);
    // Needs the ICD codes set a few lines above. The source counts from 1 and the row from 0, so
    // ICD-11 goes from 1 to column 0 and Grad from 9 to column 8.
    for (long n = 1; n <= 9; ++n) labels.TestScoreTypeLabels[2][n - 1] = labels.Icd11DomainCodes[n];
}

} // namespace zv::detail
