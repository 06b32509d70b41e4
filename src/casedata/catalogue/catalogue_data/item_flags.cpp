// Which items carry which flag.  Lists of item keys; "A-B" is a run of items
// of one topic.
#include "casedata/catalogue/catalogue_data/item_flags.h"

namespace zv::catalogue {

// The blank at the end of each literal line separates the keys; without it "Y06" and "KA02" would
// join into one token.
const char* const kShortFormItems =
    "H01 H02 H10 H20 F02 F06 F17 F20 F21 B03 B09 Z11 Z14 S01 S02 S03 S06 S07 G03 G10 Y05 Y06 "
    "KA02 KA03 KA04 KA08 KV02 KV03 KV07 KV08 KL11 KH02 KH09 M03 M08 P01 P02 I05 I11 E01 E44 R01 "
    "A07 A08 W01 W12 W13 VS07 VS09 VS13 VS19 VF02 VF08 VF13 VF16 VF17 VF28 VF29";

const char* const kFactCheckableItems =
    "H01 H02 H05 H06 H10 H14 H17 H20 "
    "F02 F04 F06 F07 F17 F18 F20 F21 F22 "
    "B01 B02 B03 B08 B09 B10 B14 "
    "Z01 Z02 Z03 Z11 Z14 "
    "S01 S02 S03 S06 S07 S08 S09 "
    "G02 G03 G04 G10 G12 "
    "Y01-Y07 KA01-KA08 KV01-KV19 "
    "KL01 KL04 KL06 KL09 KL10 KL11 KL15 "
    "KH01 KH02 KH04-KH10 KE01-KE05 "
    "M03 M08 P01 P02 P03 P20 "
    "I01 I03 I05 I06 I10-I14 "
    "E01 E03-E33 E44 E47 E48 E49 "
    "R01 R03 R06 R07 R08 A01-A08 W31";

// Overlaps kShortFormItems, for example in F02 and B03, so walking both lists meets such items
// twice.
const char* const kShortFormExtraSelection =
    "H03 H04 F02-F12 F18 F19 B01 B03-B13 Z01-Z04 Z11 S01-S03 G02-G11 Y01-Y04 KA02 KA03 KA05 "
    "KV01-KV05 KV08 KL04 KL11 KL14 KL17 KH01 KH02 KH07 KH08 KH10 KE05 M01-M05 P04-P18 R01-R06 "
    "A05 A06 W26-W28";

// Bare topic codes, not item keys; W26-W28 of the list above already lie within W.
const char* const kShortFormWholeTopics = "W VS U L";

const char* const kSynopsisItems = "F04-F10 F18 B09 G02 G03 Y01-Y04 KA01 KA02 M01 VF16 T07";

const char* const kFlaggedItemsA = "KA02 KV01 KV02 KV08-KV19";
// KA02 is in list A as well, so the two flags do not exclude each other.
const char* const kFlaggedItemsB = "KA01 KA02 W28 VS13 VF06 VF16 VF44 T07 N02 FS10";

// KV09-KV19 stands for eleven items, both ends included.
const char* const kNoZeroFillItems = "KA02 KV09-KV19 E01 E03 E09 E15 E21 E27 VF02 MSI01";

// For topic F these are the two "Bedeutung von" ratings, F21 and F22.
const char* const kGoodLivesItems =
    "H20 F21 F22 B14 Z14 S09 G12 Y07 KA08 M08 P20 I12 E49 R08 A08 W31";

} // namespace zv::catalogue
