// The fragments of the offence paragraph: the offence that led to the
// treatment, the transition management and a suspected relapse.
#pragma once

namespace report_texts {

// Holds the German fragments from which the offence paragraph is joined, with no logic of its own;
// names and numbers have to come from outside. Blanks and full stops are part of the fragments:
// some close their sentence with ". ", others leave it open for a further clause, so changing one
// affects how its neighbours fit. The tables have an empty entry 0, so a state or class counted
// from 1 is itself the index.
struct TOffenceTexts {
    const char* Heading = "--- Zum Anlaßdelikt ---";
    const char* KindLead = "Der Anlaß für die Behandlung geht auf eine ";
    // Violent and Sexual bring the blank that KindEnd lacks at its start: "... auf eine
    // Sexualstraftat zurück. ".
    const char* Violent = "Gewaltstraftat ";
    const char* Sexual = "Sexualstraftat ";
    const char* KindEnd = "zurück. ";
    // The state of the proceedings 1..5.
    const char* States[6] = {"",
                             "Die Verhandlung steht noch aus. ",
                             "Gegen das Urteil wurde Berufung eingelegt. ",
                             "Gegen das Urteil wurde Revision eingelegt. ",
                             "Es wurde ein Wiederaufnahmeverfahren eröffnet. ",
                             "Das Urteil wurde angenommen. "};
    // These three need a subject before them. Accepts and TooMild take it in the nominative,
    // HardToAccept in the dative, so one form of a pronoun does not suit all.
    const char* Accepts = "akzeptiert die Strafe. ";
    const char* TooMild = "empfindet die Strafe als zu milde. ";
    const char* HardToAccept = "fällt es schwer, die Strafe zu akzeptieren. ";
    // Breaks off where the value belongs. With 4 and 3 the pieces up to HoursEnd give "... mit dem
    // Wert 4 einzustufen, durchschnittlich 3 Stunden pro Woche", still without a full stop.
    const char* Copine = "Zum Anlassdelikt oder zu den Vorstrafen gehörte der Konsum kinderpornografischen Materials oder "
                         "Sexueller Kindesmissbrauch; auf der COPINE-Skale ist er mit dem Wert ";
    const char* CopineEnd = " einzustufen";
    const char* Hours = ", durchschnittlich ";
    const char* HoursEnd = " Stunden pro Woche";
    const char* SentenceEnd = ". ";
    const char* Is = " ist ";
    // The count goes directly before the x, as in " ist 2x vorbestraft"; the clauses that can
    // follow leave the sentence open too.
    const char* Convicted = "x vorbestraft";
    const char* BeforeEighteen = ", erstmals bereits vor dem 18. Lebensjahr";
    const char* Revoked = " und gewährte Bewährung mußte widerrufen werden";
    const char* CircumstancesFirst = "Folgende Aspekte der Lebenssituation spielten für die Tatbegehung eine Rolle und "
                                     "sollten im Selbstkontrollplan bzw. Rückfallvermeidungsplan berücksichtigt werden:";
    const char* CircumstancesNew = "Folgende Aspekte der Lebenssituation spielten für die erneute Tatbegegung eine Rolle "
                                   "und sollten den Selbstkontrollplan bzw. Rückfallvermeidungsplan ergänzen:";
    // The items down to Victim carry their indent and dash but no line break, which has to be
    // added on joining.
    const char* Partner = "   - Partnerkonflikte";
    const char* Others = "   - Zwischenmenschliche Konflikte mit anderen";
    const char* Criminal = "   - krimineller Bekanntenkreis";
    const char* Work = "   - Unzufriedenheit mit der beruflichen Situation";
    const char* Money = "   - finanzielle Probleme";
    const char* Health = "   - gesundheitliche oder psychische Probleme";
    const char* Substances = "   - Suchtmittelkonsum";
    const char* Victim = "   - Vertrautheit mit dem Opfer";
    // The sex of the victims 1..3.
    const char* VictimSex[4] = {"", "Die Opfer der Straftat waren weiblich", "Die Opfer der Straftat waren männlich",
                                "Die Opfer der Straftaten waren sowohl männlich als auch weiblich"};
    // Opens the sentence without a sex, so that Minor or Older can follow directly; the VictimSex
    // entries are already whole clauses.
    const char* VictimsWere = "Die Opfer der Straftat waren ";
    const char* AsWellAs = " sowie ";
    const char* And = " und ";
    const char* Minor = "minderjährig";
    const char* Older = "höheren Alters";
    const char* TransitionHeading = "--- Zum Übergangsmanagement ---";
    const char* ClarifiedAmbulant = "Im Rahmen der Übergangsbegleitung bei Haftentlassung wurden folgende Fragen geklärt:";
    const char* ClarifiedInpatient = "Für das Übergangsmanagement bei Haftentlassung sind folgende Fragen bereits geklärt:";
    const char* Open = "Für die Zeit nach der Haft sollten folgende Fragen noch geklärt werden:";
    const char* Item = "   - ";
    const char* RelapseHeading = "--- Vermuteter Rückfall und erneutes Strafverfahren ---";
    const char* RelapseLead = "Momentan befindet sich ";
    const char* RelapseProceedings = " erneut in einem Strafverfahren";
    // Here the full stop leads, unlike in States, because RelapseProceedings leaves its sentence
    // open; entry 0 adds nothing and keeps it open.
    const char* RelapseStates[6] = {"",
                                    ". Die Verhandlung steht noch aus",
                                    ". Gegen das Urteil wurde Berufung eingelegt",
                                    ". Gegen das Urteil wurde Revision eingelegt",
                                    ". Es wurde ein Wiederaufnahmeverfahren eröffnet",
                                    ". Das Urteil wurde angenommen"};
    // Between the state of the proceedings and the attitude to the sentence.
    const char* AttitudeSeparator = ". ";
    const char* RelapseAccepts = "akzeptiert die Strafe";
    const char* RelapseTooMild = "empfindet die Strafe als zu milde";
    const char* RelapseHard = "hat Schwierigkeiten, die Strafe zu akzeptieren";
    // The entries of NewOffences complete this sentence and close it: entry 3 gives "... ist eine
    // Gewaltstraftat. ".
    const char* NewOffence = "Gegenstand des erneuten Tatvorwurfs ist ";
    // The offence class of the new charge, 1 for every class below 2.
    const char* NewOffences[8] = {"",
                                  "kein Gewalt- oder Sexualdelikt. ",
                                  "eine kontaktlose Sexualstraftat. ",
                                  "eine Gewaltstraftat. ",
                                  "eine Sexualstraftat. ",
                                  "ein Gewalt und Sexualdelikt. ",
                                  "ein Tötungsdelikt. ",
                                  "ein Sexual- und Tötungsdelikt. "};
};
inline constexpr TOffenceTexts OffenceTexts{};

} // namespace report_texts
