// Spanish item texts of the anamnesis.
#include "interview/language_texts.h"

namespace {

const TLanguageScale kScales[] = {
    {1, 10, 15, {"nunca", "a veces", "a menudo", "(casi) siempre"}},
    {1, 19, 19, {"nunca", "a veces", "a menudo", "(casi) siempre"}},
};

const TLanguageItemText kItems[] = {
    {.topic = 1, .item = 1, .question = "H01 ¿Cuál era el estado civil de sus padres?"},
};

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
    .dynamic = {.noNewCharges = "No hay nuevos cargos en mi contra."},
};

} // namespace

const TLanguageTable& SpanishItemTextTable() { return kTable; }
