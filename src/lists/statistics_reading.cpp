/*
 * Loads an interview file on first need and keeps its text for the object's life, so items and
 * protocols can share one reading. A failure is remembered in `failed`, and later calls return
 * false before touching the disk. With StatisticsItemByItemReading on, Open is bypassed and the
 * readers get the file name instead.
 */
#include "lists/statistics_reading.h"

#include "casedata/casefile/casefile_lines.h"
#include "casedata/casefile/casefile_partial_readers.h"
#include "casedata/casefile/casefile_reader.h"
#include "casedata/catalogue/catalogue.h"

struct TStatisticsFile::Text {
    CaseTextFile File;
};

TStatisticsFile::TStatisticsFile(std::string fileName) : name(std::move(fileName)) {}
TStatisticsFile::~TStatisticsFile() = default;

bool TStatisticsFile::Open()
{
    if (failed) return false;
    if (text) return true;
    auto opened = std::make_unique<Text>();
    InitCatalogue();
    if (!OpenCaseFile(name, opened->File)) {
        failed = true;
        return false;
    }
    // Taken over only after a successful read, so a non-null `text` means the file is loaded.
    text = std::move(opened);
    return true;
}

bool TStatisticsFile::ReadItems(std::span<const TItemKey> items)
{
    if (items.empty()) return !failed;
    if (StatisticsItemByItemReading) {
        for (const TItemKey& x : items) {
            if (failed) return false;
            if (!ReadItemFromFile(name, x.Topic, x.Item)) failed = true;
        }
        return !failed;
    }
    if (!Open()) return false;
    for (const TItemKey& x : items) ReadItemFromText(text->File, x.Topic, x.Item);
    return true;
}

bool TStatisticsFile::ReadProtocols()
{
    if (failed) return false;
    if (StatisticsItemByItemReading) {
        if (!ReadAppointmentLines(name)) failed = true;
        return !failed;
    }
    if (!Open()) return false;
    ReadAppointmentLinesFromText(text->File);
    return true;
}
