// Russian item texts of the anamnesis.
#include "interview/language_texts.h"

namespace {

// Provides the Russian texts that are laid over the German catalogue, as constant rows collected
// in kTable and reached through the accessor below. Each row names its topic and item, so rows
// replace texts selectively: items 10 to 15 and 19 of topic 1 get this scale, while item 16 keeps
// its German question and options. RussianItemTextsTest checks both facts. It also demands that an
// option is empty in Russian exactly where it is empty in German, so the number of words in a
// scale must fit the German answers.
const TLanguageScale kScales[] = {
    // ---- topics 1 to 13 ----
    {1, 10, 15, {"никогда", "иногда", "часто", "(почти) всегда"}},
    {1, 19, 19, {"никогда", "иногда", "часто", "(почти) всегда"}},

    // ---- topics 14 to 20 and 23 ----

    // ---- end of the scales ----
};

// Items that share a set of German answers must share the Russian ones too, apart from a few keys
// which the test skips. When an answer is reworded here, the other items with the same German
// answers have to follow, or the same answer would read differently from item to item.
const TLanguageItemText kItems[] = {
    // ---- topics 1 to 13 ----
    {.topic = 1, .item = 1, .question = "H01 Каково было семейное положение ваших родителей?"},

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
// The row repeats the address used in kStationaryRows, topic 19 item 5, and the setting picks
// between the two arrays. They reach kTable as .ambulantRows and .stationaryRows, so the choice
// rests on those two assignments alone.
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

// Some strings are tied to others. The help text quotes .ok, .abort and .back letter for letter,
// including the lower-case "прервать". The tests expect "очень" as option 2 of H20, and the
// satisfaction items must build on the same word. The sentence in .noNewCharges appears as option
// 0 of topic 8 item 1 in later interviews and is compared exactly. The two flags at the end are
// not set by the Spanish and French tables, where they keep their defaults.
const TLanguageTable kTable{
    .ok = "Следующий",
    .abort = "прервать",
    .back = "Назад",
    .help = "Помощь",
    .helpEntry =
        "Ответьте на вопросник   \r\n"
        "\r\n"
        "ZELVARION знает четыре вида ответов:\r\n"
        "– Кружок: выберите один из предложенных ответов!\r\n"
        "– Квадратик: можно отметить несколько из предложенных ответов!\r\n"
        "– Белое поле: введите число! (например, ваш возраст или число ваших братьев и сестёр)\r\n"
        "– Жёлтые поля: дополнительные сведения – в зависимости от вопроса число или несколько слов.\r\n"
        "\r\n"
        "Числа сразу проверяются: например, нельзя быть третьим из двух детей, и отношения не могут "
        "длиться дольше, чем вам лет.\r\n"
        "\r\n"
        "Совет: Где спрашивается число, нужно ввести число. Оно может быть дробным (\"3.5\" или \"3,5\"). "
        "Четверть, половину и три четверти года вводите десятичным числом: \"2.25\" означает 2 года и "
        "3 месяца.\r\n"
        "\r\n"
        "Совет: Ответы не нужно сохранять самому – они сохраняются при каждом нажатии на \"Следующий\", "
        "\"прервать\" или \"Назад\".\r\n"
        "\r\n"
        "Сменить язык: нажатие на код языка в квадратике справа вверху открывает выбор языков, на которых "
        "можно показать вопросы.",
    .glmScale = {"совсем нет", "что-то", "очень", "чрезвычайно"},
    .multipleHint = "[возможно множество ответов]",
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
            .noNewCharges = "Против меня нет новых обвинений.",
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
    .russianSizes = true,
    .rulesReadRecord = true,
};

} // namespace

// Returns the same object on every call, so callers may keep the reference instead of asking
// again. Because it is const, per-interview changes have to be made in the catalogue and not in
// this table.
const TLanguageTable& RussianItemTextTable() { return kTable; }
