// The gender forms of the client and the therapist.
#include "interview/gender_forms.h"

#include <functional>
#include <set>
#include <tuple>

#include "interview/wording_test_fixture.h"

namespace wordingtest {
namespace {

using GenderFormsTest = WordingTest;

// One case sets three fields of the record and names the cell to compare. The cell is given as a
// function because it has to be read after Build; a text copied into the table would be the
// wording from before it.
struct GenderCase {
    const char* clientSex;
    const char* clientQualifier;
    const char* therapistSex;
    std::function<const std::string&()> slot;
    const char* expected;
};

TEST_F(GenderFormsTest, LettersChooseTheStoredForms)
{
    // The qualifier can outweigh the sex: "m" with "t" expects the female form, "w" with "n" the
    // double form. The VF09 case pairs a female therapist with a male client and expects the
    // masculine text, so the therapist's letter must not reach wording about the client.
    const GenderCase cases[] = {
        {"m", "t", "m", []() -> const std::string& { return ItemLabels[kVF][7]; }, "VF07 Nutzen der Therapie für die Klientin"},
        {"w", "n", "m", []() -> const std::string& { return QuestionTexts[kT][1]; },
         "T01 Wieviele Therapietermine hat der Klient/die Klientin insgesamt wahrgenommen?"},
        {"m", "", "w", []() -> const std::string& { return QuestionTexts[kVS][9]; },
         "VS09 Wie verständnisvoll wirkte die Therapeutin auf Sie?"},
        {"m", "", "w", []() -> const std::string& { return QuestionTexts[kVF][9]; },
         "VF09 Der Klient ist bereit, nach Lösungen zu suchen, wenn ihn Probleme belasten."},
        {"d", "", "d", []() -> const std::string& { return OptionTexts[kT][8][7]; },
         "sonstige Gründe für Abbruch seitens des Therapeuten/der Therapeutin "},
        {"d", "", "m", []() -> const std::string& { return OptionTexts[kN][20][3]; },
         "Freunde oder Bekannte des Klienten/der Klientin"},
        {"w", "", "m", []() -> const std::string& { return QuestionTexts[kFS][9]; },
         "FS09 Wieviele Fallkonferenzen wurden im laufenden Jahr mit Klientin und Helfern durchgeführt?"},
    };
    // All three fields are set in every round, so no value carries over from the case before.
    for (const GenderCase& c : cases) {
        Record().ClientSex = c.clientSex;
        Record().ClientGenderQualifier = c.clientQualifier;
        Record().TherapistSex = c.therapistSex;
        Build();
        EXPECT_EQ(c.slot(), c.expected) << c.clientSex << c.clientQualifier << "/" << c.therapistSex;
    }
}

// Every stored form is a text of its own, different from the base; only the
// listed rows keep the base or share the other letter's text.  Every
// question and label begins with its item key.
TEST_F(GenderFormsTest, EveryStoredFormDiffersFromItsBase)
{
    using Key = std::tuple<GenderSlot, std::int32_t, std::int32_t, char>;
    // The letter is part of the key because a row can keep the base in one form only: VF10 does so
    // for "w", VF19 for "d", VF46 for both.
    const std::set<Key> keepsBase = {
        {GenderSlot::Label, kVF, 10, 'w'},
        {GenderSlot::Label, kVF, 46, 'w'},
        {GenderSlot::Label, kVF, 46, 'd'},
        {GenderSlot::Question, kVF, 19, 'd'},
    };
    for (auto table : {TherapistGenderTexts(), ClientGenderTexts()}) {
        for (const GenderText& row : table) {
            // The base is taken from the live cell, so no gender form may have been applied before
            // this loop.
            const std::string base = GenderTextCell(row);
            const std::string key = ItemKey(row.Topic, row.Item);
            for (char letter : {'w', 'd'}) {
                const char* text = letter == 'w' ? row.Female : row.Double;
                const bool kept = keepsBase.count({row.Slot, row.Topic, row.Item, letter}) != 0;
                if (kept) {
                    EXPECT_EQ(text, nullptr) << key << " " << letter;
                    continue;
                }
                // A null text has to end the test here, since the string comparison and the
                // std::string constructor below cannot take one.
                ASSERT_NE(text, nullptr) << key << " " << letter;
                EXPECT_NE(text, base) << key << " " << letter;
                if (row.Slot != GenderSlot::Option) {
                    // Searching backwards from position 0 can match only at the very start, so a
                    // result of 0 means the text begins with the key and a space.
                    EXPECT_EQ(std::string(text).rfind(key + " ", 0), 0u) << text;
                }
            }
        }
    }
    EXPECT_EQ(ClientGenderTexts().size(), 66u);

    auto row = [](GenderSlot slot, std::int32_t t, std::int32_t i) {
        for (const GenderText& r : ClientGenderTexts())
            if (r.Slot == slot && r.Topic == t && r.Item == i) return r;
        // EXPECT_STREQ accepts two null pointers as equal, so without this failure a missing row
        // would pass unnoticed.
        ADD_FAILURE() << ItemKey(t, i);
        return GenderText{};
    };
    // The stored exceptions: VF36 "w" in the double form, N13 "d" in the
    // female form.
    EXPECT_STREQ(row(GenderSlot::Question, kVF, 36).Female, row(GenderSlot::Question, kVF, 36).Double);
    EXPECT_STREQ(row(GenderSlot::Question, kN, 13).Double, row(GenderSlot::Question, kN, 13).Female);
}

// A male letter writes nothing: the catalogue after the wording equals the
// base in every slot of the tables.
TEST_F(GenderFormsTest, MaleLettersKeepTheBase)
{
    // The female forms are written first, so the second Build has something to replace. A cell it
    // left alone would still equal its female text and fail in the loop below.
    Record().ClientSex = "w";
    Record().TherapistSex = "w";
    Build();
    EXPECT_EQ(QuestionTexts[kN][6], "N06 Wie oft hat die Klientin Kontakt zu ihren Eltern?");
    Record().ClientSex = "m";
    Record().TherapistSex = "m";
    Build();
    for (auto table : {TherapistGenderTexts(), ClientGenderTexts()})
        for (const GenderText& r : table) {
            if (r.Female == nullptr) continue;
            EXPECT_NE(GenderTextCell(r), r.Female) << ItemKey(r.Topic, r.Item);
        }
}

} // namespace
} // namespace wordingtest
