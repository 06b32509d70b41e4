// The fragments of the prognosis paragraph and of the paragraph on the
// course of the therapy.
#pragma once

#include "documentation/report_texts/report_frame_texts.h"

namespace report_texts {

// Supplies the German wording for two report paragraphs as compile-time string fragments, kept in
// default member initialisers and exposed through one shared constant object per paragraph.
// Nothing is computed here: a sentence arises when fragments are joined in grammatical order, with
// variable words such as names or ratings placed between them. Spaces and punctuation belong to
// the fragments, so a changed edge alters each sentence built with it. The client's gendered forms
// run male, female, diverse, but the therapist's run female, male, diverse, so one person's index
// must not be reused for the other.
struct TPrognosisTexts {
    const char* Heading = "--- Zur Prognose aus therapeutischer Sicht ---";
    const char* NotEnough = "Die Befragung enthält nicht genügend Angaben, um Prognosen abgeben zu können. ";
    const char* Lead = "Aus therapeutischer Sicht können die Risiken momentan wie folgt eingeschätzt werden: ";
    const char* Item = "   - ";
    const char* NameEnd = ": ";
    // Opens a bracket that SelfReportEnd closes. With the male form the three parts give "
    // (Einschätzung auf Grundlage der Selbstauskünfte des Klienten, da Therapeutensicht fehlt)".
    const char* SelfReport = " (Einschätzung auf Grundlage der Selbstauskünfte ";
    // The comma before "da" is part of these forms. The member of the same name in TCourseTexts
    // has none, so the two cannot be swapped.
    TGendered OfClient = {"des Klienten, ", "der Klientin, ", "des Klienten/der Klientin, "};
    const char* SelfReportEnd = "da Therapeutensicht fehlt)";
    // The index works like two added flags: 1 for the "marginal" note, 2 for the "extrem hoch"
    // note, and 1 + 2 = 3 for the text that explains both; 0 gives no note. Entry 3 repeats the
    // wording of 1 and 2, so change them together. Adjacent literals are joined by the compiler,
    // so losing a comma between entries would fuse two notes and leave the last pointer null.
    const char* Footnotes[4] = {
        "",
        "(Der Einstufung „marginal“ entspricht eine deutlich unterdurchschnittliche Ausprägung der prognoserelevanten "
        "Rückfallprädiktoren.)",
        "(Der Einstufung \"extrem hoch\" entspricht einer Ausprägung im 95. Perzentil, d.h. nur 5% der Probanden zeigen "
        "ein höheres Risiko.)",
        "(Der Einstufung „marginal“ entspricht eine deutlich unterdurchschnittliche Ausprägung der prognoserelevanten "
        "Rückfallprädiktoren, \"extrem hoch\" entspricht einer Ausprägung im 95. Perzentil, d.h. nur 5% der Probanden "
        "zeigen ein höheres Risiko.)"};
};
inline constexpr TPrognosisTexts PrognosisTexts{};

// Fragments without a full stop leave the sentence open for another clause and need SentenceEnd at
// the end. Those that already end in ". ", such as Reached or Observed, would get a second stop
// from it.
struct TCourseTexts {
    const char* Heading = "--- Zum Therapieverlauf ---";
    const char* Goals = "Die im Behandlungsplan formulierten Therapieziele wurden ";
    const char* Mostly = "überwiegend ";
    const char* Partly = "bisher teilweise ";
    const char* NotYet = "noch nicht ";
    const char* Reached = "erreicht. ";
    // For a male client and a female therapist the parts join to "In den Augen des Klienten wirkte
    // die Therapeutin verständnisvoll und ehrlich. ". Both gendered forms come from the first slot
    // here, although the genders differ.
    const char* InTheEyes = "In den Augen ";
    TGendered OfClient = {"des Klienten ", "der Klientin ", "des Klienten/der Klientin "};
    // By the therapist's letter (w, m, d).
    TGendered TherapistSeemed = {"wirkte die Therapeutin ", "wirkte der Therapeut ",
                                 "wirkte der Therapeut/die Therapeutin "};
    const char* Qualities[4] = {"verständnisvoll", "provokant", "ehrlich", "humorvoll"};
    const char* And = " und ";
    const char* AsWellAs = " sowie ";
    const char* SentenceEnd = ". ";
    // By the therapist's letter (w, m, d).
    TGendered TherapistView = {"Aus Sicht der Therapeutin ", "Aus Sicht des Therapeuten ",
                               "Aus Sicht des Therapeuten/der Therapeutin "};
    TGendered Benefits = {"profitiert der Klient von der Therapie", "profitiert die Klientin von der Therapie",
                          "profitiert der Klient/die Klientin von der Therapie"};
    TGendered Open = {"erscheint der Klient einlassungsbereit", "erscheint die Klientin einlassungsbereit",
                      "erscheint der Klient/die Klientin einlassungsbereit"};
    // Has no subject, so it can only continue a clause that names the client: "profitiert der
    // Klient von der Therapie" + " und " + "erscheint einlassungsbereit". Open carries its own
    // subject and can follow TherapistView directly.
    const char* OpenToo = "erscheint einlassungsbereit";
    TGendered AlsoClient = {"Auch der Klient ", "Auch die Klientin ", "Auch der Klient/die Klientin "};
    TGendered Client = {"Der Klient ", "Die Klientin ", "Der Klient/Die Klientin "};
    const char* Helpful = "erlebt die Therapie als anregend und hilfreich";
    // Starts with a comma and has no verb, so it must directly follow a clause such as Helpful,
    // whose "erlebt die Therapie" it shares. The same holds for ButHeavy.
    const char* ButBurdening = ", zugleich aber als belastend";
    const char* Burdening = "erlebt die Therapie eher als belastend";
    const char* ButHeavy = ", zugleich aber als stark belastend";
    const char* Heavy = "erlebt die Therapie als stark belastend";
    const char* Relation = "Die Arbeitsbeziehung und die Wirkung der Behandlung haben sich aus Klientensicht im Laufe der Zeit ";
    const char* AlsoTherapist = ", aus Therapeutensicht ";
    // Stops before the time phrase, which Relation already contains. OverTime therefore fits after
    // this lead, but after Relation it would say "im Laufe der Zeit" twice.
    const char* RelationTherapist = "Die Arbeitsbeziehung und die Wirkung der Behandlung haben sich aus Therapeutensicht ";
    const char* OverTime = "im Laufe der Zeit ";
    const char* Same = "ebenso";
    const char* However = "dagegen ";
    // Ordered from worse to better at 1 to 3, with 0 as the empty entry. The words have no
    // trailing space, so AlsoTherapist can follow: "verbessert" + ", aus Therapeutensicht " +
    // "dagegen " + "verschlechtert".
    const char* Changes[4] = {"", "verschlechtert", "nicht verändert", "verbessert"};
    const char* OnOneHand = "Einerseits wirkte ";
    TGendered ClientLower = {"der Klient ", "die Klientin ", "der Klient/die Klientin "};
    const char* InTalks = "in den Gesprächen ";
    // Brings no comma of its own, so Comma has to come first: "Einerseits wirkte der Klient in den
    // Gesprächen ..., andererseits aber auch ...".
    const char* OnTheOther = "andererseits aber auch ";
    const char* Comma = ", ";
    const char* InTalksSeemed = "In den Gesprächen wirkte ";
    const char* Sometimes = "mitunter ";
    const char* Noted = "Festzustellen ";
    const char* Was = "war ";
    const char* Were = "waren ";
    const char* Affective = "Affektiv ";
    // The verb must agree with what is observed: this form for one observation, ManySeen for
    // several. Was and Were make the same distinction after Noted.
    const char* OneSeen = "ließ sich ";
    const char* ManySeen = "ließen sich ";
    const char* At = "bei ";
    const char* InContact = " im Kontakt ";
    const char* OnOne = "zum einen ";
    const char* OnOther = " zum anderen aber auch ";
    const char* Observed = " beobachten. ";
    const char* InPeriod = "Im Zeitraum ";
    const char* InObservation = "Im Beobachtungszeitraum ";
    const char* Crises = "waren überwiegend krisenhafte Phasen zu verzeichnen. ";
    // Lacks the verb, so Were must precede it: "Im Beobachtungszeitraum " + "waren " + "keine
    // akuten Krisen zu verzeichnen. ". Crises and Mixed already begin with "waren" and would
    // double it.
    const char* NoCrises = "keine akuten Krisen zu verzeichnen. ";
    const char* Mixed = "waren sowohl krisenhafte als auch stabile Phasen zu verzeichnen. ";
    // After "waren " when stable phases dominate although crises occurred.
    const char* MostlyStable = "überwiegend stabile Phasen zu verzeichnen. ";
    const char* HintsFirst = "Im Rahmen der Eingangsdiagnostik wurden ";
    const char* HintsLater = "Es sind ";
    const char* HintLevels[4] = {"keine konkreten Hinweise", "Verdachtsmomente", "allgemeine Hinweise",
                                 "einschlägige Hinweise"};
    // The relative clause refers to the HintLevels text before it, and "bekannt" completes the
    // verb of HintsFirst ("wurden") or HintsLater ("sind"). It ends without punctuation, so either
    // Colon and details or SentenceEnd can follow.
    const char* HintsKnown = ", die auf Rückfälligkeit hindeuten können, bekannt";
    const char* NoConcrete = "keine konkreten ";
    const char* Following = "folgende ";
    const char* HintsRisk = "Hinweise, die auf eine Rückfallgefährdung hindeuten können, bekannt";
    const char* Colon = ": ";
    const char* Critical = "Im Laufe der Behandlung wurden folgende Hinweise auf kritische Situationen festgestellt: ";
    const char* CriticalOf = "  - Befragung vom ";
    const char* ClientSide = " (Klientenauskunft): ";
    const char* TherapistSide = " (Therapeutensicht): ";
    const char* Now = "Momentan kann ";
    const char* Biographic = "Biographisch kann ";
    TGendered AtClient = {"beim Klienten ", "bei der Klientin ", "beim Klienten/bei der Klientin "};
    const char* Critically = "ein kritischer ";
    const char* Concerning = "ein gesundheitlich bedenklicher ";
    const char* UseOf = "Konsum in Bezug auf ";
    // Completes "kann" for a finding: "Momentan kann beim Klienten ein kritischer Konsum in Bezug
    // auf ... festgestellt werden. ". A sentence built with Consumption and As needs Considered
    // instead.
    const char* Stated = " festgestellt werden. ";
    const char* Consumption = "der Genuß- und Suchtmittelkonsum ";
    const char* As = "als ";
    const char* Considered = " betrachtet werden. ";
    const char* There = "Es liegen ";
    const char* AtFirst = "Zum Zeitpunkt der Erstbefragung lagen ";
    const char* No = "keine ";
    const char* Few = "vereinzelte ";
    const char* Several = "mehrere ";
    // The final "vor" is the split-off part of the verb in There ("liegen") or AtFirst ("lagen"),
    // so the same ending serves present and past. OpenParen and Close can then enclose the
    // details.
    const char* Signs = "Anzeichen für psychische Probleme vor";
    const char* OpenParen = " (";
    const char* Close = "). ";
    const char* Abilities = "Als persönliche Fähigkeiten und Stärken benennt ";
    // Joins with OfClient and StrengthsEnd to "Als Stärken des Klienten sind aus therapeutischer
    // Sicht erkennbar: ".
    const char* StrengthsLead = "Als Stärken ";
    const char* StrengthsEnd = "sind aus therapeutischer Sicht erkennbar: ";
    const char* Entry = "- ";
};
inline constexpr TCourseTexts CourseTexts{};

} // namespace report_texts
