// Sorting the stored protocol entries by date and saving them with the
// client's first interview.
#pragma once

#include <cstdint>

// Oldest first, by an insertion sort over entries 2..count: a dated entry
// moves in front of the first earlier dated entry with a later date; undated
// entries are never compared and only shift when a dated entry moves in
// front of them; equal dates keep their order.  Whole entries move, column 0
// is not rewritten.  Nothing happens with one entry or none, or while the
// form shows the last stored entry or the new one.  The shown entry is
// followed: CurrentProtocolEntry becomes the place the sort gave it, so
// that a form still showing it stores it there and nowhere else.
void SortProtocolEntries();

// Column 0 of every stored entry := its place (1..count), so that the
// numbers follow the entries when they move.
void NumberProtocolEntriesByPlace();

// Writes the open interview when it is not the first one, then the first
// interview (read into slot 0 first, keeping the entries made meanwhile)
// with the sorted protocol table, each entry numbered by its place.
// Without a first-interview file a message tells so.  Once the first
// interview is written, the case window's status is refreshed from the
// open interview.  True only when the first interview's file was written.
// CurrentProtocolEntry follows the shown entry through the reading of the
// first interview and the sort; `placeBeforeSort`, when given, gets its
// place after the reading and before the sort (a step to the next or the
// previous entry goes from there, not with the entry).  `firstWritten`,
// when given, tells whether the first interview's file was written (the
// file that also holds the therapy plan), whatever became of the open one.
bool SaveProtocols(std::int32_t* placeBeforeSort = nullptr, bool* firstWritten = nullptr);
