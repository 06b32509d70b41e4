// Spanish item texts of the anamnesis.
#include "interview/language_texts.h"

namespace {

// Supplies the Spanish wording of the interview as constant data; apart from the accessor at the
// end nothing here runs. The row arrays hold answer scales, item texts, option copies and the rows
// for special situations, and kTable ties them together with the button captions and the help
// text. The arrays must stay above kTable because its initializer names them. In a scale row the
// topic comes first, then the first and last item: {1, 10, 15} gives items 10 to 15 of topic 1 the
// same four words for options 0 to 3, while 16 to 18 lie outside both rows.
const TLanguageScale kScales[] = {
    // ---- topics 1 to 13 ----
    {1, 10, 15, {"nunca", "a veces", "a menudo", "(casi) siempre"}},
    {1, 19, 19, {"nunca", "a veces", "a menudo", "(casi) siempre"}},

    // ---- topics 14 to 20 and 23 ----

    // ---- end of the scales ----
};

// Each row is addressed by topic and item, and the question text repeats that address as a key:
// topic 1, item 1 starts with "H01". A row moved to another item therefore needs both its numbers
// and its text changed. Fields that a row does not name take their default values.
const TLanguageItemText kItems[] = {
    // ---- topics 1 to 13 ----
    {.topic = 1, .item = 1, .question = "H01 ¿Cuál era el estado civil de sus padres?"},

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
// Item 5 of topic 19 has a row here and one in kStationaryRows, kept in two arrays because the
// setting decides which applies. Both have the same element type, so the compiler would not notice
// if they were swapped in kTable.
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

// Designated initializers must follow the order in which the members are declared, so a new entry
// goes where its member stands in the struct. The help text quotes the captions "Siguiente",
// "Abortar" and "Atrás"; when .ok, .abort or .back changes, the quotes must change with it. Its
// pieces are joined without a separator, so the space before a closing quote is needed to keep two
// words apart, and each line break is an explicit \r\n.
const TLanguageTable kTable{
    .ok = "Siguiente",
    .abort = "Abortar",
    .back = "Atrás",
    .help = "Ayuda",
    .helpEntry =
        "Responder el cuestionario   \r\n"
        "\r\n"
        "ZELVARION conoce cuatro tipos de respuestas:\r\n"
        "– Círculo: ¡elija una de las respuestas ofrecidas!\r\n"
        "– Casilla: ¡puede marcar varias de las respuestas ofrecidas!\r\n"
        "– Campo blanco: ¡introduzca un número! (por ejemplo su edad o el número de sus hermanos)\r\n"
        "– Campos amarillos: más detalles – según la pregunta un número o unas pocas palabras.\r\n"
        "\r\n"
        "Los números se comprueban enseguida: por ejemplo, no puede ser el tercero de dos hijos, y una "
        "relación de pareja no puede durar más que su edad.\r\n"
        "\r\n"
        "Consejo: Donde se pide un número, hay que introducir un número. Puede tener decimales (\"3.5\" o "
        "\"3,5\"). Introduzca cuartos, medios y tres cuartos de año como número decimal: \"2.25\" significa "
        "2 años y 3 meses.\r\n"
        "\r\n"
        "Consejo: No tiene que guardar sus respuestas – se guardan con cada clic en \"Siguiente\", "
        "\"Abortar\" o \"Atrás\".\r\n"
        "\r\n"
        "Cambiar el idioma: un clic en el código del idioma en la casilla de arriba a la derecha abre la "
        "elección de los idiomas en los que se pueden mostrar las preguntas.",
    .glmScale = {"no en absoluto", "un poquito", "muy", "extremadamente"},
    .multipleHint = "[varias respuestas son posibles]",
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
            .noNewCharges = "No hay nuevos cargos en mi contra.",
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

// Hands out the one table by reference, so nothing is copied and the reference stays valid while
// the program runs. The table itself has internal linkage, which lets the other language files use
// the same name kTable; this function is the way in from outside.
const TLanguageTable& SpanishItemTextTable() { return kTable; }
