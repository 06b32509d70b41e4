// French item texts of the anamnesis.
#include "interview/language_texts.h"

namespace {

const TLanguageScale kScales[] = {
    {1, 10, 15, {"jamais", "parfois", "souvent", "(presque) toujours"}},
    {1, 19, 19, {"jamais", "parfois", "souvent", "(presque) toujours"}},
};

const TLanguageItemText kItems[] = {
    {.topic = 1, .item = 1, .question = "H01 Quel était l’état matrimonial de vos parents:"},
};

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
    .dynamic = {.neverCharged = nullptr,
                .noCharges = nullptr,
                .noNewCharges = "Il n’y a pas de nouvelles charges contre moi."},
};

} // namespace

const TLanguageTable& FrenchItemTextTable() { return kTable; }
