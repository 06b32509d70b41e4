// Topic 6 "Geld und Finanzen".
#include "casedata/catalogue/catalogue_data/item_def.h"

namespace zv::catalogue {

namespace {

// Holds the questions on income, debts and handling money, and exposes them as a view of one
// constant table. Amounts are entered as numbers with an open upper limit, and judgements are
// picked from answer scales shared with other topics. The income question also splits the total by
// source, with one extra field and one derived value for each source. Thresholds are kept as text
// beside the question they belong to, so wording, limits and derived labels of an item are edited
// in one place.
const ItemDef kItems[] = {
    {.item = 1, .type = DN, .label = "G01 Monatlicher Geldbedarf",
     .question = "G01 Wieviel Geld benötigen Sie insgesamt für einen Monat (inkl. Miete)?", .hint = "Euro",
     .range = "0..*", .keys = "D1<500 R>749 D2>4999"},
    {.item = 2, .type = DN, .label = "G02 Monatliches Einkommen (netto)",
     .question = "G02 Wie hoch ist momentan Ihr monatliches Einkommen insgesamt?", .hint = "Euro",
     .followUp = "Woher beziehen Sie Ihr monatliches Einkommen?", .extraCount = 8,
     .extras = "Erspartes: ~0..*#0|Schwarzarbeit: ~0..*#0|Wohn-, Taschengeld, Rente: ~0..*#0|"
               "Arbeitslosengeld II (Bürgergeld): ~0..*#0|Arbeitslosengeld I: ~0..*#0|Lohn oder Gehalt: ~0..*#0|"
               "Selbständige Tätigkeit: ~0..*#0|Aktien, Vermietung etc.: ~0..*#0",
     .range = "0..*", .keys = "D1<750 R>1499 D2>9999; 2:R=0 D2>0; 6:D1=0 R>999; 7:D1=0 R>999",
     .derived = "1:G02_1 Einkommensquelle Erspartes: |2:G02_2 Einkommensquelle Schwarzarbeit: |"
                "3:G02_3 Einkommensquelle Wohn-, Taschengeld, Rente: |"
                "4:G02_4 Einkommensquelle Arbeitslosengeld II (Bürgergeld): |"
                "5:G02_5 Einkommensquelle Arbeitslosengeld I: |6:G02_6 Einkommensquelle Lohn oder Gehalt: |"
                "7:G02_7 Einkommensquelle Selbständige Tätigkeit: |8:G02_8 Einkommensquelle Aktien, Vermietung etc.: "},
    {.item = 3, .type = DN, .label = "G03 Aktueller Schuldenstand",
     .question = "G03 Wie hoch sind momentan Ihre Schulden? ", .hint = "Euro", .range = "0..*",
     .keys = "R<1000 D2>9999"},
    {.item = 4, .type = GE, .label = "G04 Bemühen um Schuldenabbau",
     .question = "G04 Wie sehr bemühen Sie sich, Ihre Schulden abzubauen?", .options = kNotAtAllFully,
     .followUp = "Was tun Sie dafür?", .pol = +1},
    {.item = 5, .type = GE, .label = "G05 Zuversicht, daß Schuldenabbau gelingt",
     .question = "G05 Wie zuversichtlich sind Sie, daß Ihnen der Abbau Ihrer Schulden gelingt?",
     .options = kNotAtAllFully, .pol = +1},
    {.item = 6, .type = GE, .label = "G06 Zurechtkommen mit Bankkonto",
     .question = "G06 Wie gut kommen Sie mit einem eigenen Bankkonto zurecht?", .options = kCopes, .pol = +1},
    {.item = 7, .type = GE, .label = "G07 Zurechtkommen mit Geldkarte oder Kreditkarte",
     .question = "G07 Wie gut kommen Sie mit Geldkarte oder Kreditkarte zurecht?", .options = kCopes, .pol = +1},
    {.item = 8, .type = GE, .label = "G08 Zurechtkommen mit Internet- oder Versandhandel",
     .question = "G08 Wie gut kommen Sie mit Einkäufen im Internet oder im Versandhandel zurecht?",
     .options = kCopes, .pol = +1},
    {.item = 9, .type = GE, .label = "G09 Budgetplanung",
     .question = "G09 Wie oft planen Sie, wofür Sie Ihr Geld im Monat ausgeben?", .options = kNeverAlways,
     .followUp = "Wie gehen Sie dabei vor?", .pol = +1},
    {.item = 10, .type = GE, .label = "G10 Zurechtkommen mit dem Monatsbudget",
     .question = "G10 Wie gut kommen Sie mit Ihrem Einkommen über den Monat?",
     .options = {"ich bin oft schon zu Beginn des Monats blank", "mein Geld ist etwa in der Mitte des Monats zu Ende",
                 "ich komme gerade so mit dem Geld bis zum Monatsende ", "ich kann am Monatsende etwas sparen"},
     .followUp = "Wieviel Euro können Sie am Monatsende ungefähr sparen?", .extras = "~1..*",
     .keys = "D1<2 R>2; 1:D1<10 R>49", .derived = "1:G10_1 Monatl. Ersparnis"},
    {.item = 11, .type = GE, .label = "G11 Beschwerden über Umgang mit Geld",
     .question = "G11 Wie oft beschweren sich andere über Ihren Umgang mit Geld?", .options = kNeverAlways,
     .followUp = "Worüber?", .pol = -1},
    {.item = 12, .type = GM, .label = "G12 Bedeutung von \"Geld\"", .question = "G12 Wie wichtig ist Ihnen Geld?",
     .followUp = "Was möchten Sie zum Thema \"Geld und Finanzen\" ergänzen?", .extraCount = 3},
};

} // namespace

// Returns the entries in table order, which is also the order of their item numbers; keep that
// order when inserting a question.
std::span<const ItemDef> TopicItemsG() { return kItems; }

} // namespace zv::catalogue
