// French item texts of the anamnesis.
#include "interview/language_texts.h"

namespace {

// Holds the French interview texts as read-only tables and gives them out through a single
// accessor. Control does not pass through the data: kTable collects the row arrays above it, the
// captions and the help text, and callers reach everything from there. Rows find their target by
// topic and item numbers, not by their position in the array. The two scale rows share the same
// four words because items 10 to 15 and item 19 of topic 1 are not adjacent, so a changed word
// must be changed in both.
const TLanguageScale kScales[] = {
    // ---- topics 1 to 13 ----
    {1, 10, 15, {"jamais", "parfois", "souvent", "(presque) toujours"}},
    {1, 19, 19, {"jamais", "parfois", "souvent", "(presque) toujours"}},

    // ---- topics 14 to 20 and 23 ----

    // ---- end of the scales ----
};

// The topic and item fields decide where a text belongs, and the "H01" inside the string is only
// part of what is displayed. A wrong number would thus put a correct-looking question on another
// item. The section marks inside the array are plain comments and do not affect how rows are
// found.
const TLanguageItemText kItems[] = {
    // ---- topics 1 to 13 ----
    {.topic = 1, .item = 1, .question = "H01 Quel était l’état matrimonial de vos parents:"},

    // ---- topics 14 to 20 and 23 ----

    // ---- end of the items ----
};

// Options repeated from another item.
const TLanguageOptionCopy kOptionCopies[] = {
    {.fromTopic = 8, .fromItem = 2, .toTopic = 9, .toFirstItem = 9, .toLastItem = 19},
};

// Past tense while the client lives apart from the partner (P02 answered "0").
const TLanguageItemText kSeparatedRows[] = {
    {.topic = 14, .item = 2},
};

// Topic 19 in a stationary setting and in the others.
const TLanguageItemText kStationaryRows[] = {
    {.topic = 19, .item = 5},
};
// This array and kStationaryRows cover the same address, topic 19 item 5, for two different
// settings. Keeping them apart means that neither holds two rows for one item. C++ has no arrays
// of zero length, so at least one row must remain in each.
const TLanguageItemText kAmbulantRows[] = {
    {.topic = 19, .item = 5},
};

// Follow-up interviews: rows of topics 1 to 13 first, then the others.
const TLanguageItemText kFollowUpRows[] = {
    // ---- topics 1 to 13 ----
    {.topic = 3, .item = 11},

    // ---- topics 14 to 20 and 23 ----

    // ---- end of the follow-up rows ----
};

// The row arrays for special situations hang under .dynamic, while scales, items and option copies
// sit at the top level. The help text explains decimal years with "2.25" as 2 years and 3 months,
// since 0.25 times 12 months is 3; a changed number needs its months worked out again. It also
// names "Suivant", "Quitter" and "Retour", which must match .ok, .abort and .back. The straight
// quotes inside the text are escaped, whereas the typographic apostrophes need no escape.
const TLanguageTable kTable{
    .ok = "Suivant",
    .abort = "Quitter",
    .back = "Retour",
    .help = "Aide",
    .helpEntry =
        "Répondre au questionnaire   \r\n"
        "\r\n"
        "ZELVARION connaît quatre sortes de réponses:\r\n"
        "– Cercle: choisissez une des réponses proposées!\r\n"
        "– Case: vous pouvez cocher plusieurs des réponses proposées!\r\n"
        "– Champ blanc: entrez un nombre! (par exemple votre âge ou le nombre de vos frères et sœurs)\r\n"
        "– Champs jaunes: d’autres précisions – selon la question un nombre ou quelques mots.\r\n"
        "\r\n"
        "Les nombres sont vérifiés tout de suite: par exemple, vous ne pouvez pas être le troisième de deux "
        "enfants, et une relation ne peut pas durer plus longtemps que votre âge.\r\n"
        "\r\n"
        "Conseil: Là où un nombre est demandé, il faut entrer un nombre. Il peut avoir des décimales (\"3.5\" "
        "ou \"3,5\"). Entrez les quarts, demis et trois quarts d’année en nombre décimal: \"2.25\" veut dire "
        "2 ans et 3 mois.\r\n"
        "\r\n"
        "Conseil: Vous n’avez pas besoin d’enregistrer vos réponses – elles sont enregistrées à chaque clic "
        "sur \"Suivant\", \"Quitter\" ou \"Retour\".\r\n"
        "\r\n"
        "Changer de langue: un clic sur le code de langue dans la case en haut à droite ouvre le choix des "
        "langues dans lesquelles les questions peuvent être montrées.",
    .glmScale = {"pas du tout", "un peu", "très", "extrêmement important"},
    .multipleHint = "[plusieurs réponses possibles]",
    .scales = kScales,
    .items = kItems,
    .optionCopies = kOptionCopies,
    .dynamic =
        {
            .frequencyCaption = {},
            .b09FollowUpNoWork = nullptr,
            .b09FollowUpWork = nullptr,
            .b09HintStationary = nullptr,
            .b11QuestionNoWork = nullptr,
            .b11FollowUpNoWork = nullptr,
            .b12QuestionNoWork = nullptr,
            .leisureQuestion = nullptr,
            .leisureFollowUp = nullptr,
            .leisureExtras = {},
            .leisureChoice0 = nullptr,
            .leisureChoice1 = nullptr,
            .onceAgeCaption = nullptr,
            .neverCharged = nullptr,
            .noCharges = nullptr,
            .noNewCharges = "Il n’y a pas de nouvelles charges contre moi.",
            .chargePending = {},
            .chargeSentenced = {},
            .ka04FollowUp = nullptr,
            .ka04FollowUpLife = nullptr,
            .ke01Released = nullptr,
            .ke01WillBeReleasedDetention = nullptr,
            .ke01WillBeReleasedStationary = nullptr,
            .ke01ReleasedLastDetention = nullptr,
            .ke01ReleasedLastStationary = nullptr,
            .ke04Probation = nullptr,
            .ke04Supervision = nullptr,
            .ke04TrialPeriod = nullptr,
            .ke04SupervisionGeneral = nullptr,
            .ke05One = nullptr,
            .ke05Many = nullptr,
            // ---- the rules of topics 14 and later ----
            .p02Separated = nullptr,
            .p02Together = nullptr,
            .separatedRows = kSeparatedRows,
            .childOrdinal = {},
            .childNumberPrefix = nullptr,
            .childNumberSuffix = nullptr,
            .childPrefix = {},
            .childStem = {},
            .childStemPast = {},
            .childSexOptions = {},
            .childKindOptions = {},
            .childHomeOptions = {},
            .childContactOptions = {},
            .childRelationOptions = {},
            .childYearsHint = nullptr,
            .childFollowUp = nullptr,
            .childFollowUpDied = nullptr,
            .childExtras = {},
            .childDied = nullptr,
            .childLives = nullptr,
            .stationaryRows = kStationaryRows,
            .ambulantRows = kAmbulantRows,
            .vs01Caption = {},
            .vs14Both = nullptr,
            .vs14SpecialService = nullptr,
            .vs14ProbationOfficer = nullptr,
            .followUpRows = kFollowUpRows,
            .followUpTopic8Name = nullptr,
        },
};

} // namespace

// The function sits outside the unnamed namespace so that other source files can link to it, while
// the arrays and kTable stay private to this one. It returns a const reference to a static object:
// callers can read it at any time after start-up but neither change nor free it.
const TLanguageTable& FrenchItemTextTable() { return kTable; }
