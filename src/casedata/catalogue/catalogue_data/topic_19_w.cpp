// Topic 19 "Wünsche, Ziele und Handlungsbedarf".  W02 to W29 are the needs
// of action by area; their labels carry the sub-numbers W02_1 to W08_4.
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Prompts for the six answer lines of W01, divided by "|". The string must hold as many parts as
// the row's .extraCount: here "    1. " to "    6. " go with .extraCount = 6. A seventh line needs
// both a new part here and a higher count there.
constexpr const char* kNumberedFields6 = "    1. |    2. |    3. |    4. |    5. |    6. ";
// The same pattern with eight parts, for W30 and its .extraCount = 8. That row has neither
// .options nor .followUp, so these numbered lines are what it offers for an answer.
constexpr const char* kNumberedFields8 = "    1. |    2. |    3. |    4. |    5. |    6. |    7. |    8. ";

// Makes one row for an area of need, where just the number, label, question and follow-up vary.
// Type, answer list and .pol = -1 are fixed here, so a change to them reaches items 2 to 29
// together. .extraCount is not set and keeps the default from ItemDef. The parameters are called
// lbl, q and fu because a parameter named label would also replace the field name in .label. A
// question split over two lines, as in item 5, is still one argument, since adjacent string
// literals are joined. The comma after the row belongs at the place of use.
#define ZV_NEED(n, lbl, q, fu) \
    {.item = n, .type = GE, .label = lbl, .question = q, .options = kNeedOfAction, .followUp = fu, .pol = -1}

// Three numberings run side by side. The W number in the question equals .item throughout, but the
// label follows its own scheme: for items 2 to 29, W0a_b belongs to item 2 + 4 * (a - 2) + (b -
// 1). So W04_3 is 2 + 8 + 2 = 12, asked as W12. Item 31 is labelled W09 but asked as W31, so never
// work out one code from another. Items 1 to 29 match the therapist's items VF17 to VF45 in topic
// 21, each 16 higher. In .derived, the "|" ending the first literal keeps parts 5 and 6 apart once
// the two are joined.
const ItemDef kItems[] = {
    {.item = 1, .type = GE, .label = "W01 Handlungsbedarf: Persönliche Wünsche und Ziele",
     .question = "W01 Wieviel ist zu tun, damit Sie Ihre persönlichen Ziele erreichen können?",
     .options = kNeedOfAction,
     .followUp = "Welche Wünsche und Ziele möchten Sie in den nächsten zehn Jahren verwirklichen?", .extraCount = 6,
     .extras = kNumberedFields6, .pol = -1},
    ZV_NEED(2, "W02_1 Handlungsbedarf: Gesundheit",
            "W02 Wieviel ist zu tun, damit Sie mit Ihrem Gesundheitszustand zufrieden sein können?",
            "Was können Sie für Ihre Gesundheit tun?"),
    ZV_NEED(3, "W02_2 Handlungsbedarf: psychische Stabilität",
            "W03 Wieviel ist zu tun, damit Sie sich seelisch stabil fühlen können?",
            "Was können Sie für Ihre seelische Stabilität tun?"),
    ZV_NEED(4, "W02_3 Handlungsbedarf: Leistungsfähigkeit",
            "W04 Wieviel ist zu tun, damit Sie mit Ihrer Leistungsfähigkeit zufrieden sein können?",
            "Was können Sie für Ihre Leistungsfähigkeit tun?"),
    ZV_NEED(5, "W02_4 Handlungsbedarf: Mobilität",
            "W05 Wieviel ist zu tun, damit Sie mit Ihrer Mobilität (Führerschein, Fahrzeug, Verkehrsmittel) "
            "zufrieden sein können?",
            "Was können Sie für Ihre Mobilität tun?"),
    ZV_NEED(6, "W03_1 Handlungsbedarf: Partnerschaft",
            "W06 Wieviel ist zu tun, damit Sie mit Ihrer Partnerschaft zufrieden sein können?",
            "Was können Sie für Ihre Partnerschaft tun?"),
    ZV_NEED(7, "W03_2 Handlungsbedarf: Elternschaft",
            "W07 Wieviel ist zu tun, damit Sie mit Ihrer Rolle als Mutter oder Vater zufrieden sein können?",
            "Was können Sie für Ihre Kinder tun?"),
    ZV_NEED(8, "W03_3 Handlungsbedarf: Beziehung zu Eltern und Verwandten",
            "W08 Wieviel ist zu tun, damit Sie mit der Beziehung zu Ihren Eltern und Verwandten zufrieden sein "
            "können?",
            "Was können Sie für diese Beziehungen tun?"),
    ZV_NEED(9, "W03_4 Handlungsbedarf: Freundschaften",
            "W09 Wieviel ist zu tun, damit Sie mit Ihren Freundschaften zufrieden sein können?",
            "Was können Sie für Ihre Freundschaften tun?"),
    ZV_NEED(10, "W04_1 Handlungsbedarf: Schulabschluß",
            "W10 Wieviel ist zu tun, damit Sie mit Ihrem Schulabschluß zufrieden sein können?",
            "Was können Sie für Ihren Schulabschluß tun?"),
    ZV_NEED(11, "W04_2 Handlungsbedarf: Berufsausbildung",
            "W11 Wieviel ist zu tun, damit Sie mit Ihrer Berufsausbildung zufrieden sein können?",
            "Was können Sie für Ihre Berufsausbildung tun?"),
    ZV_NEED(12, "W04_3 Handlungsbedarf: Erwerbsarbeit",
            "W12 Wieviel ist zu tun, damit Sie mit Ihrer Arbeit zufrieden sein können?",
            "Was können Sie für Ihre Arbeit tun?"),
    ZV_NEED(13, "W04_4 Handlungsbedarf: Chancen auf dem Arbeitsmarkt",
            "W13 Wieviel ist zu tun, damit mit Ihren Chancen auf dem Arbeitsmarkt zufrieden sein können?",
            "Was können Sie für die Verbesserung Ihrer Chancen auf dem Arbeitsmarkt tun?"),
    ZV_NEED(14, "W05_1 Handlungsbedarf: Lohn und Gehalt",
            "W14 Wieviel ist zu tun, damit Sie mit Ihrem Lohn oder Gehalt zufrieden sein können?",
            "Was können Sie für ein besseres Einkommen tun?"),
    ZV_NEED(15, "W05_2 Handlungsbedarf: Sozialleistungen",
            "W15 Wieviel ist zu tun, damit Sie die Sozialleistungen erhalten, die Ihnen zustehen?",
            "Was können Sie dafür tun?"),
    ZV_NEED(16, "W05_3 Handlungsbedarf: Schuldenabbau",
            "W16 Wieviel ist zu tun, damit Sie Ihre Schulden abbauen können?",
            "Was können Sie für den Abbau Ihrer Schulden tun?"),
    ZV_NEED(17, "W05_4 Handlungsbedarf: Umgang mit Geld",
            "W17 Wieviel ist zu tun, damit Sie mit Ihrem Umgang mit Geld zufrieden sein können?",
            "Was können Sie für einen besseren Umgang mit Geld tun?"),
    ZV_NEED(18, "W06_1 Handlungsbedarf: Wohnraum",
            "W18 Wieviel ist zu tun, damit Sie mit Ihrer Wohnung zufrieden sein können?",
            "Was können Sie für Ihre Wohnsituation tun?"),
    ZV_NEED(19, "W06_2 Handlungsbedarf: Miete und Betriebskosten",
            "W19 Wieviel ist zu tun, damit Sie Ihre Miete und Nebenkosten sicher bezahlen können?",
            "Was können Sie dafür tun?"),
    ZV_NEED(20, "W06_3 Handlungsbedarf: Nachbarschaft",
            "W20 Wieviel ist zu tun, damit Sie mit Ihrer Nachbarschaft zufrieden sein können?",
            "Was können Sie für ein gutes Verhältnis zu Ihren Nachbarn tun?"),
    ZV_NEED(21, "W06_4 Handlungsbedarf: räumliches Umfeld",
            "W21 Wieviel ist zu tun, damit Sie mit Ihrem Wohnumfeld zufrieden sein können?",
            "Was können Sie für Ihr Wohnumfeld tun?"),
    ZV_NEED(22, "W07_1 Handlungsbedarf: Unterstützung, Hilfe, Betreuung",
            "W22 Wieviel ist zu tun, damit Sie die Unterstützung und Betreuung erhalten, die Sie brauchen?",
            "Welche Unterstützung brauchen Sie?"),
    ZV_NEED(23, "W07_2 Handlungsbedarf: Freizeitgestaltung",
            "W23 Wieviel ist zu tun, damit Sie mit Ihrer Freizeitgestaltung zufrieden sein können?",
            "Was können Sie für Ihre Freizeit tun?"),
    ZV_NEED(24, "W07_3 Handlungsbedarf: Besuch kultureller Veranstaltungen",
            "W24 Wieviel ist zu tun, damit Sie kulturelle Veranstaltungen besuchen können, wie Sie es möchten?",
            "Welche Veranstaltungen möchten Sie besuchen?"),
    ZV_NEED(25, "W07_4 Handlungsbedarf: Mitgliedschaft in Vereinen/Gemeinden",
            "W25 Wieviel ist zu tun, damit Sie in einem Verein oder einer Gemeinde mitwirken können?",
            "In welchem Verein oder welcher Gemeinde möchten Sie mitwirken?"),
    ZV_NEED(26, "W08_1 Handlungsbedarf: Auflagenerfüllung gegenüber Bewährungshilfe, Führungsaufsicht",
            "W26 Wieviel ist zu tun, damit Sie Ihre Auflagen gegenüber Bewährungshilfe und Führungsaufsicht "
            "erfüllen können?",
            "Was können Sie dafür tun?"),
    ZV_NEED(27, "W08_2 Handlungsbedarf: kriminelle Kontakte",
            "W27 Wieviel ist zu tun, damit Sie keinen Kontakt mehr zu straffälligen Personen haben?",
            "Was können Sie dafür tun?"),
    ZV_NEED(28, "W08_3 Handlungsbedarf: kriminelle Ideen oder Phantasien",
            "W28 Wieviel ist zu tun, damit Sie mit kriminellen Ideen oder Phantasien sicher umgehen können?",
            "Was können Sie dafür tun?"),
    ZV_NEED(29, "W08_4 Handlungsbedarf: Alkohol, Drogen, Internet- oder Spielsucht",
            "W29 Wieviel ist zu tun, damit Alkohol, Drogen, Internet oder Glücksspiel Ihnen nicht mehr "
            "schaden?",
            "Was können Sie dafür tun?"),
    {.item = 30, .type = OF, .label = "W30 Selbstwahrgenommene Stärken",
     .question = "W30 Was sind Ihre persönlichen Fähigkeiten und Stärken, die Ihnen dabei helfen?", .extraCount = 8,
     .extras = kNumberedFields8},
    {.item = 31, .type = GM, .label = "W09 Bedeutung von \"Autonomie\"",
     .question = "W31 Wie wichtig ist es Ihnen, Ihr Leben selbst zu bestimmen?",
     .followUp = "Was möchten Sie zum Thema \"Wünsche, Ziele und Handlungsbedarf\" ergänzen?", .extraCount = 3,
     .derived = "1:GLM RDQ |2:GLM moderate Motive|3:GLM Blockaden|4:GLM Extreme|5:GLM passende Ressourcen|"
                "6:GLM hoher Handlungsbedarf|7:GLM Gefährdungsmuster"},
};

#undef ZV_NEED

} // namespace

// Gives the caller all 31 rows in item order, both those written out and those made by ZV_NEED;
// after expansion they are plain ItemDef entries and cannot be told apart. The view is read-only
// and remains valid until the program ends.
std::span<const ItemDef> TopicItemsW() { return kItems; }

} // namespace zv::catalogue
