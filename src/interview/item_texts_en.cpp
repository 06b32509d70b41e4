// English item texts of the anamnesis.
#include "interview/language_texts.h"

#include <array>

namespace {

// Shared by the hints of H02 to H04 and by multipleHint in kTable, so a change of wording reaches
// all four places at once. The square brackets are part of the text, as in the other hints of
// kItems that are written out, for example "[1 = eldest child]".
constexpr const char* kMulti = "[multiple answers possible]";

// Used by two rows of kScales, for items 10 to 15 and for items 18 and 19 of topic 1, so one
// change here alters eight questions. The array has ten places and four texts; the language fills
// the other six with null pointers, and code that walks the array must stop there. The order runs
// from least to most and has to stay: answers are stored by option number, not by text, so
// exchanging two entries would give stored answers another meaning.
constexpr std::array<const char*, 10> kNeverAlways{"never", "sometimes", "often", "(almost) always"};
// The scale of the seven contact questions F04 to F10. Five of the ten places are filled, the rest
// are null pointers. Counted from 0, options 1 to 3 name the year, the month and the week, and
// entries 1 to 3 of frequencyCaption in kTable ask "How often per year?", "How often per month?"
// and "How often per week?" in the same order. Options 0 and 4, "not at all" and "daily", have no
// such question. Whoever reorders or inserts a step here has to keep the two lists in line.
constexpr std::array<const char*, 10> kContactFrequency{"not at all", "in the year", "in the month",
                                                        "during the week", "daily"};

// A row gives a topic, a first and a last item, both included, and the options these items share:
// {2, 4, 10, ...} serves F04 to F10, and {1, 9, 9, ...} just H09. The items covered have no
// options of their own in kItems. F18 lies between two ranges of topic 2 because it brings its own
// nine options. The values are given by position, so a row that sets the sixth has to write
// nullptr for the fifth. Ranges of one topic do not overlap, so an item has one scale at most.
const TLanguageScale kScales[] = {
    {1, 10, 15, kNeverAlways},
    {1, 18, 19, kNeverAlways},
    {1, 9, 9, {"not at all", "every now and then", "often, but irregularly", "regularly over a longer period of time"}},
    {2, 4, 10, kContactFrequency, nullptr, "How often approximately in the specified time span?"},
    {2, 11, 17, {"not at all", "a little", "mainly", "fully and completely"}, nullptr, "With what?"},
    {2, 19, 20, {"not at all", "a little bit", "mainly", "very satisfied"}},
};

// Rows are found by their topic and item numbers: topic 1 holds the H questions, topic 2 the F
// questions, and the code in the text matches the item, so H17 is topic 1, item 17. Named members
// must appear in the order of their declaration, and those left out keep their default. Options
// stand in the order of the stored option numbers: ticking boxes 1 and 3 is stored as " 1 3", so a
// translation may reword an option but not move it. Labels in extras follow the order of the
// supplements; many end in a blank that separates them from what comes after.
const TLanguageItemText kItems[] = {
    // Family of origin and childhood.
    {.topic = 1, .item = 1, .question = "H01 What was your parents´ marital status:",
     .hint = "[during your childhood and youth]",
     .options = {"were never together as a couple", "divorced / separated", "widowed", "living together unmarried",
                 "married"}},
    {.topic = 1, .item = 2, .question = "H02 With whom or where did you grow up?", .hint = kMulti,
     .options = {"with my birth father", "with my birth mother", "with a stepfather ", "with a stepmother",
                 "with my grandparents or one grandparent", "with adoptive parents", "with foster parents",
                 "in a children´s home", "in a shared home of the youth welfare office", "with other carers"},
     .followUp = "Who was important in your childhood?"},
    {.topic = 1, .item = 3, .question = "H03 How did your parents bring you up when things got difficult?",
     .hint = kMulti,
     .options = {"none of these", "with beatings", "by shouting at me or calling me names", "by withdrawing love",
                 "by locking me up or grounding me", "with threats", "with indifference"},
     .followUp = "How did you experience that?"},
    {.topic = 1, .item = 4, .question = "H04 How did your parents support you in your development?", .hint = kMulti,
     .options = {"with none of these", "with praise and recognition", "with talks and explanations",
                 "with clear rules", "with leisure time spent together", "with comfort and affection",
                 "with help at school and in training"},
     .followUp = "What did you learn from your parents?"},
    {.topic = 1, .item = 5, .question = "H05 How many brothers and sisters do you have?",
     .hint = "[full, half and step brothers and sisters]"},
    {.topic = 1, .item = 6, .question = "H06 Which child in the order of birth were you in your family?",
     .hint = "[1 = eldest child]"},
    {.topic = 1, .item = 7, .question = "H07 What do you like to remember from your childhood?",
     .followUp = "What was nice? Who was there?",
     .extras = {"Nice was: ", "Present were: ", "Important to me was: ", "Other: "}},
    {.topic = 1, .item = 8, .question = "H08 What do you not like to remember from your childhood?",
     .followUp = "What was bad? Who was involved?",
     .extras = {"Bad was: ", "Involved were: ", "What helped me: ", "Other: "}},
    {.topic = 1, .item = 9, .question = "H09 How much did you look after pets yourself as a child?",
     .followUp = "Which pet? How old were you? How important was it to you to look after your pet?",
     .extras = {"Pet: ", "My age (start): ", "Meaning for me: "}},
    {.topic = 1, .item = 10, .question = "H10 Did you feel neglected by your parents?",
     .hint = "[materially, in time or emotionally]", .followUp = "In what way?"},
    {.topic = 1, .item = 11, .question = "H11 Did your parents fulfil your every wish?", .followUp = "In what?"},
    {.topic = 1, .item = 12, .question = "H12 Did your parents trust you too little or protect you too much?",
     .followUp = "In what?"},
    {.topic = 1, .item = 13, .question = "H13 Were there subjects in your family that must not be talked about?",
     .followUp = "Which subjects?"},
    {.topic = 1, .item = 14, .question = "H14 Did you experience violence or sexual abuse as a child?",
     .followUp = "What happened? By whom?"},
    {.topic = 1, .item = 15, .question = "H15 Did you have to mediate between your parents when they quarrelled?",
     .followUp = "How did you feel about it?"},
    {.topic = 1, .item = 17, .question = "H17 How old were you when your parents separated?", .hint = "years"},
    {.topic = 1, .item = 18,
     .question = "H18 After the separation, how often did you have contact with the parent you did not live with?",
     .followUp = "What was this contact like for you?"},
    {.topic = 1, .item = 19, .question = "H19 Did you reject new partners of your parents?", .followUp = "Why?"},
    {.topic = 1, .item = 20, .question = "H20 How important are the memories of childhood and youth to you?",
     .followUp = "What would you like to add on the subject \"Childhood and family of origin\"?"},

    // Friends, social surroundings and living.
    {.topic = 2, .item = 1, .question = "F01 For you, what makes a friendship different from an acquaintance?"},
    {.topic = 2, .item = 2, .question = "F02 How many friends do you have from whom you can expect support?",
     .followUp = "How many of them have stayed free of offences for at least the last five years?"},
    {.topic = 2, .item = 3, .question = "F03 How many acquaintances do you have whom you meet regularly?",
     .followUp = "How many of them have stayed free of offences for at least the last five years?"},
    {.topic = 2, .item = 4, .question = "F04 How often are you in contact with your parents (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 5,
     .question = "F05 How often are you in contact with your brothers and sisters (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 6, .question = "F06 How often are you in contact with your partner (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 7, .question = "F07 How often are you in contact with your children (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 8,
     .question = "F08 How often are you in contact with other relatives (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 9, .question = "F09 How often are you in contact with your friends (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 10,
     .question = "F10 How often are you in contact with your acquaintances (meetings, phone, letters etc.)?",
     .extras = {"Frequency: "}},
    {.topic = 2, .item = 11, .question = "F11 How much do your parents support you when you need help?"},
    {.topic = 2, .item = 12, .question = "F12 How much do your brothers and sisters support you when you need help?"},
    {.topic = 2, .item = 13, .question = "F13 How much does your partner support you when you need help?"},
    {.topic = 2, .item = 14, .question = "F14 How much do your children support you when you need help?"},
    {.topic = 2, .item = 15, .question = "F15 How much do other relatives support you when you need help?"},
    {.topic = 2, .item = 16, .question = "F16 How much do your friends support you when you need help?"},
    {.topic = 2, .item = 17, .question = "F17 How much do your acquaintances support you when you need help?"},
    {.topic = 2, .item = 18, .question = "F18 Where do you live at present?",
     .options = {"on the street", "in a homeless shelter / emergency accommodation",
                 "in a state institution (clinic, prison, asylum seekers´ home)", "in supported housing",
                 "with parents / relatives", "with friends", "in a shared flat / as a subtenant",
                 "in a rented flat", "in my own property (owner-occupied flat, own house)"}},
    {.topic = 2, .item = 19, .question = "F19 How satisfied are you with your present flat?",
     .followUp = "What is missing in your flat?"},
    {.topic = 2, .item = 20, .question = "F20 How satisfied are you with your present neighbourhood?",
     .followUp = "What would you like to change about your flat or your neighbourhood?"},
    {.topic = 2, .item = 21, .question = "F21 How important are contacts with other people to you?",
     .followUp = "What would you like to add on the subject \"Friends and social surroundings\"?"},
    {.topic = 2, .item = 22, .question = "F22 How important is a good flat of your own to you?",
     .followUp = "What would you like to add on the subject \"Living\"?"},
};

// Options repeated from another item.
const TLanguageOptionCopy kOptionCopies[] = {
    {.fromTopic = 8, .fromItem = 2, .toTopic = 9, .toFirstItem = 9, .toLastItem = 19},
};

// Past tense while the client lives apart from the partner (P02 answered "0").
const TLanguageItemText kSeparatedRows[] = {
    {.topic = 14, .item = 2, .question = "P02 I am from my partner:"},
};

// Topic 19 in a stationary setting and in the others.
const TLanguageItemText kStationaryRows[] = {
    {.topic = 19, .item = 5, .hint = "(in case of loosening)"},
    {.topic = 19, .item = 18, .hint = "(detention room, accommodation)"},
};
// Counterpart of kStationaryRows. Both tables list the same two items, 5 and 18 of topic 19, and
// set nothing but the hint; question and options are not touched by them. An item added to one
// table needs a row in the other as well, or the hint of one setting has no counterpart when the
// other applies. For item 18 the hint names the place meant: a detention room in one setting, an
// apartment or shared flat in the other.
const TLanguageItemText kAmbulantRows[] = {
    {.topic = 19, .item = 5, .hint = ""},
    {.topic = 19, .item = 18, .hint = "(apartment, accommodation, shared flat)"},
};

// Follow-up interviews.
const TLanguageItemText kFollowUpRows[] = {
    {.topic = 3, .item = 11, .followUp = "What is your job now?"},
};

// Gathers the tables above and the texts chosen by the client's situation. The help text quotes
// the captions "Next", "Abort" and "Back", so they change together; its neighbouring literals join
// without a break, so a split sentence needs its blank before the closing quote. Question variants
// repeat their code, such as "KE01", because they are whole questions. p02Separated has the same
// wording as kSeparatedRows and must follow it. The child texts are pieces with their own blanks
// and colons: "On ", "your second child" and ": It is" make "On your second child: It is".
// childStemPast covers just the first four stems.
const TLanguageTable kTable{
    .ok = "Next",
    .abort = "Abort",
    .back = "Back",
    .help = "Help",
    .helpEntry =
        "Answering questionaire   \r\n"
        "\r\n"
        "ZELVARION knows four kinds of answers:\r\n"
        "– Circle: choose one of the answers offered!\r\n"
        "– Box: you may mark several of the answers offered!\r\n"
        "– White field: enter a number! (for example your age or the number of your brothers and sisters)\r\n"
        "– Yellow fields: further details – depending on the question a number or a few words.\r\n"
        "\r\n"
        "Numbers are checked at once: for example, you cannot be the third of two children, and a "
        "partnership cannot last longer than you are old.\r\n"
        "\r\n"
        "Tip: Where a number is asked for, a number must be entered. It may have decimals (\"3.5\" or "
        "\"3,5\"). Enter quarter, half and three-quarter years as a decimal number: \"2.25\" stands for "
        "2 years and 3 months.\r\n"
        "\r\n"
        "Tip: You need not save your answers yourself – they are saved at every click on \"Next\", "
        "\"Abort\" or \"Back\".\r\n"
        "\r\n"
        "Changing the language: a click on the language code in the box at the top right opens the choice "
        "of the languages in which the questions can be shown.",
    .glmScale = {"not at all", "a little bit", "very", "extremely important"},
    .multipleHint = kMulti,
    .scales = kScales,
    .items = kItems,
    .optionCopies = kOptionCopies,
    .dynamic =
        {
            .frequencyCaption = {"Frequency: ", "How often per year?", "How often per month?",
                                 "How often per week?"},
            .b09FollowUpNoWork = "How many years have you been unemployed or retired?",
            .b09FollowUpWork = "How many years are you busy in this job?",
            .b09HintStationary = "[work in prison or in the clinic counts as a temporary job]",
            .b11QuestionNoWork = "B11 How often have you found your work boring?",
            .b11FollowUpNoWork = "In which professions have you been active?",
            .b12QuestionNoWork = "B12 How have you got along with your colleagues and superiors?",
            .leisureQuestion = " What do you do in your free time? In which clubs or groups? ",
            .leisureFollowUp = "Leisure time activity ",
            .leisureExtras = {"Which activity: ", "Age when you started: ", "How many hours: "},
            .leisureChoice0 = "I have no other leisure activities",
            .leisureChoice1 = "I have other free time activities",
            .onceAgeCaption = "Your age: ",
            .neverCharged = "There are never charges against me.",
            .noCharges = "There are no charges against me.",
            .noNewCharges = "There are no new charges against me.",
            .chargePending = {"KA02 Which offense is you accused of?",
                              "KA03 What punishment do you expect?",
                              "Why do you expect this punishment?"},
            .chargeSentenced = {"KA02 Which offense were you accused of?",
                                "KA03 What punishment did you expect before the judgment?",
                                "Why did you expect this punishment?"},
            .ka04FollowUp = "How many years imprisonment? How many years of that is parole revocation?",
            .ka04FollowUpLife = "How many years of that is parole revocation?",
            .ke01Released = "KE01 When were you released from your last detention?",
            .ke01WillBeReleasedDetention = "KE01 When will you be released from detention?",
            .ke01WillBeReleasedStationary = "KE01 When will you be released from stationary stay?",
            .ke01ReleasedLastDetention = "KE01 When were you released from last detention?",
            .ke01ReleasedLastStationary = "KE01 When were you released from last stationary stay?",
            .ke04Probation = "How long does your probation last?",
            .ke04Supervision = "How long does your supervision take?",
            .ke04TrialPeriod = "How long is your trial period?",
            .ke04SupervisionGeneral = "How long does your supervision last?",
            .ke05One = "What requirement have you been given?",
            .ke05Many = "What requirements have you been given?",
            .p02Separated = "P02 I am from my partner:",
            .p02Together = "P02 I am currently living with my partner:",
            .separatedRows = kSeparatedRows,
            .childOrdinal = {"your first child", "your second child", "your third child", "your fourth child",
                             "your fifth child"},
            .childPrefix = {"", "On ", "On ", "On ", "On ", "On "},
            .childStem = {" is ...", ": It is", ": Where does it live?", ": Your contact to him",
                          ": Your relationship to the other parent",
                          ": Duration of your relationship with the other parent"},
            .childStemPast = {" was ...", ": It was", ": Where did it live?", ": How your contact to him has been?"},
            .childSexOptions = {"a daughter", "a son"},
            .childKindOptions = {"my own child", "a stepchild", "an adopted child", "a foster child"},
            .childHomeOptions = {"in a flat of its own or a shared flat", "with its parents or one parent",
                                 "with relatives", "with friends", "with adoptive parents", "in a foster family",
                                 "in supported housing", "in a home or a shared home of the youth welfare office",
                                 "in emergency accommodation", "on the street"},
            .childContactOptions = {"no contact", "by letter, e-mail or the like", "by phone", "occasional visits",
                                    "leisure time spent together", "living together in one household"},
            .childRelationOptions = {"no contact", "in conflict", "friendly", "in partnership"},
            .childYearsHint = "years",
            .childFollowUp = "What is the name of your child? How old is it?",
            .childFollowUpDied = "What is the name of the child? How old was it when it died? What did it die of?",
            .childExtras = {"First name:", "Age:", "Cause of death:", "Living:"},
            .childDied = "has already died",
            .childLives = "lives",
            .stationaryRows = kStationaryRows,
            .ambulantRows = kAmbulantRows,
            .vs01Caption = {"How often per year?", "How often per quarter?", "How often per month?",
                            "How often per week?"},
            .vs14Both = "VS14 How satisfied is your probation officer / special service with your development?",
            .vs14SpecialService = "VS14 How satisfied is your special service with your development?",
            .vs14ProbationOfficer = "VS14 How satisfied is your probation officer with your development?",
            .followUpRows = kFollowUpRows,
        },
};

} // namespace

// The way to the table from other source files, since kTable and the arrays it is built from are
// local to this one. They have static storage, so the returned reference stays valid while the
// program runs and the caller has nothing to free. The table is const: texts that depend on the
// client are picked from its variants, not written into it.
const TLanguageTable& EnglishItemTextTable() { return kTable; }
