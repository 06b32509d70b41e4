// The fragments of the letter frame, the setting paragraph and the
// paragraphs on the therapy plan and the termination.  Gendered fragments
// come as (male, female, diverse) for the client and (female, male, diverse)
// for the therapist, in the order the rules name them.
#pragma once

#include "documentation/report_text.h"

namespace report_texts {

using TGendered = TGenderedText;

// Provides the fixed wording around and inside a German letter: address and greeting, treatment
// setting, therapy plan and end of therapy. Each group is a struct of literals with one inline
// constexpr instance, so including the header in several source files still yields a single
// object, and the pointers stay valid for the whole run without anyone owning them. Sentences are
// formed by joining fragments around inserted values. Some fragments open a bracket that a
// different one closes, so those must be used as pairs.
struct TFrameTexts {
    const char* Title = "ZELVARION Bericht";
    const char* PlaceMissing = "<Ort>";
    const char* DateLead = ", den ";
    const char* To = "An:";
    // The index selects the kind of recipient, with 0 giving no address. Entries 3 and 4 have the
    // same text but keep separate positions, so merging them would shift entry 5. The angle
    // brackets mark text to be filled in by hand.
    const char* Addresses[6] = {"", "<JVA XY, Fachdienst XY>", "<BWH XY, Frau / Herr XY>", "<Gericht XY, Frau / Herr XY>",
                                "<Gericht XY, Frau / Herr XY>", "<Adresse, Frau / Herr XY>"};
    const char* Subject = "Betrifft: ";
    // Opens a bracket for which this struct has no closing fragment. The gender additions start
    // with a comma so that they can follow the birth date inside it, and the bracket must be
    // closed after them.
    const char* Born = " (geb. am: ";
    const char* Diverse = ", divers";
    const char* Nonbinary = ", nonbinär";
    const char* Transsexual = ", transsexuell";
    const char* Salutation = "Sehr geehrte(r) Frau / Herr XY,";
    const char* Closing = "Mit freundlichen Grüßen,";
    const char* CaptionLead = "ZELVARION Bericht ";
    // The cause of the failure goes between this text and WriteFailedEnd, which starts with the
    // full stop, so the cause should not end in one.
    const char* WriteFailed = "Der Bericht konnte nicht in die Datei \"Bericht.tmp\" geschrieben werden: ";
    const char* WriteFailedEnd = ". Die Anzeige zeigt weiter den zuletzt erstellten Text.";
};
inline constexpr TFrameTexts FrameTexts{};

struct TSettingTexts {
    const char* Cared = " wird ";
    const char* CaredEnd = " therapeutisch durch unsere Einrichtung betreut. ";
    // Example with 12 kept and 2 missed appointments: "Bisher hat er insgesamt 12 Termine
    // zuverlässig wahrgenommen und 2 mal unentschuldigt gefehlt. ".
    const char* SoFar = "Bisher hat ";
    TGendered He = {"er ", "sie ", "er/sie "};
    const char* InAll = "insgesamt ";
    // Neither this nor the plural has outer spaces, so the gaps to the number before and the word
    // after must be added when joining. The singular is for a count of 1.
    const char* Appointment = "Termin";
    const char* Appointments = "Termine";
    const char* Reliably = "zuverlässig ";
    const char* Attended = "wahrgenommen";
    const char* And = " und ";
    const char* Unexcused = " mal unentschuldigt gefehlt";
    const char* SentenceEnd = ". ";
    // "in Form von" takes the dative, hence the endings of the forms listed below. Comma separates
    // the entries and AsWellAs stands before the last: "Einzelgesprächen sowie Gruppentherapie
    // (Grundstufe)".
    const char* FormsLead = "Die Behandlung erfolgte in Form von ";
    const char* Comma = ", ";
    const char* AsWellAs = " sowie ";
    const char* Individual = "Einzelgesprächen";
    const char* GroupBasic = "Gruppentherapie (Grundstufe)";
    const char* GroupAdvanced = "Gruppentherapie (Aufbaustufe)";
    // Replaces GroupBasic and GroupAdvanced when both levels apply, so that "Gruppentherapie" is
    // named once.
    const char* GroupBoth = "Gruppentherapie (Grund- und Aufbaustufe)";
    const char* Family = "Paar- und Familiengesprächen";
    // Around the name of the fifth therapy form.
    const char* OtherForm = "weiteren Angeboten (";
    const char* OtherFormEnd = ")";
    const char* Conferences = "Fallbesprechungen ";
    // Each form opens the bracket that RoundTable closes: "Fallbesprechungen mit dem Klienten
    // (\"Runder Tisch\")".
    TGendered WithClient = {"mit dem Klienten (", "mit der Klientin (", "mit dem Klienten/der Klientin ("};
    const char* RoundTable = "\"Runder Tisch\")";
    // The article "der" is fixed here, so each place has to be a feminine noun in the dative.
    const char* PlacesLead = "Die Termine fanden in der ";
    const char* Prison = "Justizvollzugsanstalt";
    const char* Inpatient = "stationären Einrichtung";
    const char* Practice = "ambulanten Praxis";
    // The only place with a trailing space, because OfClient follows it: "häuslichen Umgebung des
    // Klienten". PlacesEnd then supplies the next space.
    const char* Home = "häuslichen Umgebung ";
    TGendered OfClient = {"des Klienten", "der Klientin", "des Klienten/der Klientin"};
    const char* PlacesEnd = " statt. ";
    const char* VisitsLead = "Die Besuche in der ambulanten Praxis erfolgten im Rahmen ";
    const char* Escorted = "von Ausführungen";
    const char* Unescorted = "von unbegleiteten Ausgängen";
    const char* OpenPrison = "des Offenen Vollzuges";
    // Option 4 of the general edition: an open residential group.
    const char* OpenGroup = "des Aufenthalts in einer offenen Wohngruppe";
    const char* NotActive = "Momentan nimmt ";
    const char* NotActiveEnd = " nicht aktiv an einer Therapie teil. ";
    const char* ClosingSince = "Seit dem ";
    const char* ClosingIs = " befindet sich ";
    const char* ClosingPhase = " in der Abschlußphase. ";
    const char* FollowUpLead = "Die Therapie mit ";
    const char* FollowUpPhase = " befindet sich in der Abschlußphase; am ";
    // Ends without a trailing space, unlike ClosingPhase, so text added on the same line needs its
    // own separator.
    const char* FollowUpEnd = " fand die letzte Nachbefragung statt.";
};
inline constexpr TSettingTexts SettingTexts{};

struct TPlanTexts {
    const char* Heading = "--- Zum aktuellen Therapieplan ---";
    // Takes the place of the whole Lead, Of and Topics sentence, which needs a plan date.
    const char* NoPlan = "Wurde noch nicht erstellt. ";
    const char* Lead = "Der Therapieplan für ";
    const char* Of = " vom ";
    const char* Topics = " enthält folgende Themen: ";
    const char* Cell = " $ ";
    const char* Legend = "Abkürzungen: ";
};
inline constexpr TPlanTexts PlanTexts{};

struct TTerminationTexts {
    const char* Heading = "--- Zum Beginn der abschließenden Beendigungs- und Erprobungsphase der Therapie ---";
    const char* Orientation = "Die Therapie war vorwiegend ";
    const char* Integrative = "integrativ";
    const char* Oriented = " ausgerichtet. ";
    // Option 0 alone.
    const char* NoOrientation = "Die Therapie folgte keiner bestimmten Therapierichtung. ";
    const char* Additionally = "Ergänzend ";
    // Singular verb for one offer and also for NoOffer: "Ergänzend wurde kein weiteres
    // Therapieangebot eingesetzt. ". Two or more offers need WereMany.
    const char* WasOne = "wurde ";
    const char* WereMany = "wurden ";
    const char* NoOffer = "kein weiteres Therapieangebot";
    const char* Used = " eingesetzt. ";
    const char* Comma = ", ";
    const char* AsWellAs = " sowie ";
    const char* RelapseLead = "Im Laufe der Therapie ";
    const char* NoRelapse = "wurden keine Anzeichen für einen Rückfall bekannt. ";
    // Leaves a bracket open for details, as do SuspicionGeneral, EventOpen and the filled
    // GeneralEvents. Close it with either DetailEnd after a note or NoDetail without one, never
    // both.
    const char* Suspicion = "trat der Verdacht auf einen Rückfall bzw. Weisungsverstoß auf (";
    // The general edition: option 1 names a breach of the rules, options 2
    // to 4 a danger, a crisis intervention and a placement.
    const char* SuspicionGeneral = "trat der Verdacht auf einen Rückfall bzw. Regelverstoß auf (";
    // Indexed by the option number itself. Entries 0 and 1 are empty placeholders that keep
    // options 2 to 4 in position, since option 1 takes its text from SuspicionGeneral.
    const char* GeneralEvents[5] = {"", "", "kam es zu einer Selbst- oder Fremdgefährdung (",
                                    "war eine akute Krisenintervention erforderlich (",
                                    "erfolgte eine stationäre Unterbringung ("};
    const char* EventLead = "erfolgte eine ";
    const char* EventOpen = " (";
    const char* DetailEnd = "). ";
    // Closes the parenthesis when nothing was noted about the event.
    const char* NoDetail = "ohne nähere Angaben). ";
    const char* Therapy = "Die Therapie ";
    const char* Contact = "Der Kontakt ";
    // Follows Therapy or Contact and needs ReasonPhase to finish: "Der Kontakt befindet sich aus
    // folgendem Grund in der Beendigungsphase: ". The reason itself comes after the colon and is
    // closed by SentenceEnd.
    const char* Reason = "befindet sich aus folgendem Grund ";
    const char* ReasonPhase = "in der Beendigungsphase: ";
    const char* SentenceEnd = ". ";
    const char* Factors = "Dafür spielte eine Rolle: ";
};
inline constexpr TTerminationTexts TerminationTexts{};

} // namespace report_texts
