// The fragments of the paragraphs on the anamnesis and on the tests.
#pragma once

#include "documentation/report_texts/report_frame_texts.h"

namespace report_texts {

// Holds the wording for the history and test paragraphs as constant fragments, which become
// sentences when joined in order around names, dates and counts. Alternatives for one position
// share the same grammatical shape, so a rating can be exchanged without touching the words around
// it. Many leads end in a verb whose split-off particle sits in the closing fragment, which makes
// lead and ending a fixed pair. A fragment that follows a name usually brings its own leading
// space, while one that follows a lead relies on the lead's trailing space.
struct TAnamnesisTexts {
    const char* Heading = "--- Zur Anamnese ---";
    const char* Lead = "An der therapeutischen Anamnese arbeitete ";
    // The closing "mit" belongs to "arbeitete" in Lead, so exactly one of Little, Active and Full
    // has to follow the name, for example Lead + name + " aktiv mit. ".
    const char* Little = " nur in geringem Umfang mit. ";
    const char* Active = " aktiv mit. ";
    const char* Full = " umfassend mit. ";
    // Full chain: "Dabei wirkten " + "seine " + "Einlassungen aus therapeutischer Sicht " +
    // "weitgehend " + "glaubhaft. ". Leaving out the degree word gives an unqualified "glaubhaft".
    const char* Credible = "Dabei wirkten ";
    TGendered His = {"seine ", "ihre ", "seine/ihre "};
    const char* Statements = "Einlassungen aus therapeutischer Sicht ";
    const char* Largely = "weitgehend ";
    const char* Partly = "nur teilweise ";
    const char* Hardly = "wenig ";
    const char* CredibleEnd = "glaubhaft. ";
    // Every checked answer was rated "without evidence": nothing could be
    // confirmed or disproved.
    const char* Unchecked = "Dabei ließen sich ";
    // Already contains the wording of Statements, so only His goes between Unchecked and this
    // ending. Adding Statements as well would repeat "Einlassungen aus therapeutischer Sicht".
    const char* UncheckedEnd = "Einlassungen aus therapeutischer Sicht weder bestätigen noch widerlegen. ";
    const char* Tended = "Bei manchen Fragen neigte ";
    TGendered He = {"er ", "sie ", "er/sie "};
    const char* Denial = "zur Problemverleugnung. ";
    const char* SelfCritical = "zu einer akzentuiert selbstkritischen Darstellung. ";
    const char* Overall = "Insgesamt hinterließ ";
    const char* InAnamnesis = " in der Anamnese vom ";
    // The article and the adjectives after it are masculine accusative to match "Eindruck": "
    // einen " + "behandlungswürdigen " + "Eindruck. ". A new rating needs the same ending.
    const char* A = " einen ";
    const char* Treatable = "behandlungswürdigen ";
    const char* Balanced = "im Wesentlichen ausgeglichenen ";
    const char* Strong = "von persönlichen Stärken geprägten ";
    const char* Impression = "Eindruck. ";
    const char* Found = "Dabei mußte festgestellt werden, daß ";
    // Verb-final clause for use after the "daß" in Found. It needs a subject in between, such as
    // "er " from He.
    const char* Denies = "dazu neigt, vorhandene Probleme zu leugnen. ";
    // This lead and SinceContact accept two continuations: Could + HeHis + Resources with
    // Developed or NotDeveloped, or BurdenLead + Him + Burden. The second gives "Im Vergleich zum
    // Therapiebeginn ist bei ihm nun eine höhere psychosoziale Belastung festzustellen. ".
    const char* SinceStart = "Im Vergleich zum Therapiebeginn ";
    const char* SinceContact = "Im Vergleich zum Beginn der Kontakte ";
    const char* Could = "konnte ";
    // Pronoun and possessive share one entry, so a single index keeps their genders in agreement.
    TGendered HeHis = {"er seine ", "sie ihre ", "er/sie seine/ihre "};
    const char* Resources = "psychosozialen Ressourcen ";
    const char* Developed = "positiv weiterentwickeln. ";
    const char* NotDeveloped = "nicht wesentlich weiterentwickeln. ";
    const char* BurdenLead = "ist bei ";
    TGendered Him = {"ihm ", "ihr ", "ihm/ihr "};
    const char* Burden = "nun eine höhere psychosoziale Belastung festzustellen. ";
    const char* ResourceHeading = "Folgende Bereiche stellen Ressourcen ";
    TGendered OfClient = {"des Klienten ", "der Klientin ", "des Klienten/der Klientin "};
    // Ends at the colon without a space, as do the other two heading endings, because list entries
    // starting with Item are meant to stand on lines of their own. No line break is included in
    // the text.
    const char* ResourceHeadingEnd = "dar:";
    const char* TalkHeading = "In folgenden Bereichen ist weiterer Gesprächsbedarf ";
    TGendered WithClient = {"mit dem Klienten ", "mit der Klientin ", "mit dem Klienten/der Klientin "};
    const char* TalkHeadingEnd = "zu verzeichnen:";
    const char* DenialHeading = "Bei folgenden Themen leugnet ";
    TGendered Client = {"der Klient ", "die Klientin ", "der Klient/die Klientin "};
    const char* DenialHeadingEnd = "vorhandene Probleme:";
    const char* Item = "   - ";
    const char* Vehement = " (vehement)";
};
inline constexpr TAnamnesisTexts AnamnesisTexts{};

// Several member names also occur in TAnamnesisTexts with different words or case endings, so a
// fragment must be taken from the struct of its own paragraph.
struct TTestsTexts {
    const char* Heading = "--- Zu den Testergebnissen ---";
    const char* Lead = "An der Testdiagnostik arbeitete ";
    const char* Little = " nur in geringem Umfang mit. ";
    const char* Active = " aktiv mit. ";
    const char* Full = " umfassend mit. ";
    const char* Compared = "Verglichen mit den Einschätzungen ";
    // Therapist forms, so female comes first, while His just below starts with the client's male
    // form. For a male client and a female therapist both use the first entry.
    TGendered Therapist = {"der Therapeutin ", "des Therapeuten ", "des Therapeuten/der Therapeutin "};
    const char* Seemed = "wirkten ";
    TGendered His = {"seine ", "ihre ", "seine/ihre "};
    const char* Answers = "Antworten ";
    const char* Regarding = "in Bezug auf ";
    // Starts a second, contrasting group of areas in the same sentence: "in Bezug auf familiäre
    // Konflikte sozial erwünschter, in Bezug auf die psychische Stabilität dagegen
    // selbstkritischer. ".
    const char* AlsoRegarding = ", in Bezug auf ";
    const char* And = " und ";
    const char* Desirable = " sozial erwünschter";
    const char* However = " dagegen";
    const char* SelfCritical = " selbstkritischer";
    const char* SentenceEnd = ". ";
    // Accusative with article where needed, as "in Bezug auf" demands, and without outer spaces,
    // because And, Desirable, However and SelfCritical bring their own leading space.
    const char* AreaWords[3] = {"das Sexualverhalten", "familiäre Konflikte", "die psychische Stabilität"};
    // Takes exactly one of the four results below and then Found. "ließ sich" is singular, so a
    // new result has to be a singular phrase too.
    const char* Trend = "Im Behandlungsverlauf ließ sich anhand der Testergebnisse ";
    const char* NoDevelopment = "keine wesentliche Weiterentwicklung der Ressourcen ";
    const char* MoreBurden = "überwiegend eine Zunahme der psychischen Belastungen ";
    const char* MoreResources = "überwiegend eine Weiterentwicklung der psychischen Ressourcen ";
    const char* Both = "sowohl eine Zunahme der psychischen Belastung als auch der Ressourcen ";
    const char* Found = "feststellen. ";
    const char* StressLead = "Als besonders belastend beschrieb ";
    const char* StressEnd = " folgende Situationen: ";
    const char* Item = "   - ";
    // Ends in a space while NoneOfEnd begins with one, so a number fits between them: "In keinem
    // der bearbeiteten 4 Tests deutet ...". The plural "Tests" is why a single test has its own
    // sentences.
    const char* NoneOf = "In keinem der bearbeiteten ";
    const char* NoneOfEnd = " Tests deutet die Summe der Belastungen auf eine Persönlichkeitsstörung nach ICD-11 / DSM-5 AM hin. ";
    // No signal in the one test with a result.
    const char* NoneInTheOne = "Im bearbeiteten Test deutet die Summe der Belastungen nicht auf eine Persönlichkeitsstörung "
                               "nach ICD-11 / DSM-5 AM hin. ";
    const char* TheOne = "Im bearbeiteten Test deutet die Summe der Belastungen auf eine Persönlichkeitsstörung nach ICD-11 / "
                         "DSM-5 AM hin. ";
    // With 2 of 5 tests the parts give "In 2 von 5 Tests und Testsituationen deutet ...". The
    // words from "Tests" onwards come from SomeEnd.
    const char* In = "In ";
    const char* Of = " von ";
    const char* SomeEnd = " Tests und Testsituationen deutet die Summe der Belastungen auf eine Persönlichkeitsstörung nach "
                          "ICD-11 / DSM-5 AM hin. ";
    const char* All = "In sämtlichen ";
    const char* Features = "Folgende qualifizierende Merkmale wurden beobachtet: ";
    // Before the first domain line when no test has a result of its own.
    const char* FeaturesWithoutSummary = "In den bearbeiteten Tests wurden folgende qualifizierende Merkmale beobachtet: ";
    const char* Test = "Test";
    const char* Tests = "Tests";
    const char* Severity = "Der Schweregrad der Persönlichkeitsauffälligkeiten kann wie folgt eingeschätzt werden: ";
    const char* StrengthLead = "Als persönliche Stärke schilderte ";
    // Masculine accusative for "Umgang" in Handling. The HeHis of TAnamnesisTexts has "seine" for
    // the plural "Ressourcen" and would be ungrammatical here.
    TGendered HeHis = {"er seinen ", "sie ihren ", "er/sie seinen/ihren "};
    // After the client's name when nothing but the first sentences stands
    // in the paragraph yet.
    TGendered His2 = {" seinen ", " ihren ", " seinen/ihren "};
    const char* Handling = "Umgang mit: ";
    const char* DeniedLead = "In folgender Hinsicht gab ";
    TGendered Client = {"der Klient ", "die Klientin ", "der Klient/die Klientin "};
    // Begins with the "an" that completes "gab" in DeniedLead: "In folgender Hinsicht gab " + "der
    // Klient " + "an, keinerlei Probleme zu haben: ".
    const char* DeniedEnd = "an, keinerlei Probleme zu haben: ";
};
inline constexpr TTestsTexts TestsTexts{};

} // namespace report_texts
