// The records of the electronic book: arrays of 32-bit words in handles, read and written by word number
// through these accessors, with 16-bit halves, colours, rectangles and strings laid over the words.
#pragma once

#include <unordered_map>

#include "platform/geometry.h"
#include "platform/types.h"

#include <string>

// Every book record is a handle; the aliases say which kind a handle holds.
using eBookRecord = Handle;
using eBookItemList = Handle;
using eBookSection = Handle;
using eBookPage = Handle;
using eBookChapter = Handle;
using eBookEvent = Handle;
using eBookAction = Handle;
using eBookElement = Handle;
using eBookMedia = Handle;
using eBookMediaKind = SInt32;

// A word outside the record reads as 0 and is not written.
SInt32 GetRecordWord(Handle record, SInt32 word);
void SetRecordWord(Handle record, SInt32 word, SInt32 value);
// The first (half 0) or second (half 1) 16-bit half of a word.
SInt16 GetRecordHalf(Handle record, SInt32 word, SInt32 half);
void SetRecordHalf(Handle record, SInt32 word, SInt32 half, SInt16 value);
// The n-th colour of a run of colours that begins at a word; each colour takes three halves.
RGBColor GetRecordColor(Handle record, SInt32 word, SInt32 n = 0);
void SetRecordColor(Handle record, SInt32 word, SInt32 n, const RGBColor& color);
// A rectangle of four halves (top, left, bottom, right) over two words.
Rect GetRecordRect(Handle record, SInt32 word);
void SetRecordRect(Handle record, SInt32 word, const Rect& rect);
// A length-prefixed string of up to capacity - 1 bytes beginning at a word.
std::string GetRecordString(Handle record, SInt32 word);
void SetRecordString(Handle record, SInt32 word, SInt32 capacity, const std::string& text);

// The handle table: numbers are never reused, so a word that still holds the number of a disposed handle
// finds nothing instead of another record. The maps live as long as the process (ForgetBookHandles empties
// them): the edited book is kept for the whole run, and its handles stay reachable through them until the
// very end.
using BookHandlesByNumber = std::unordered_map<UInt32, Handle>;
using BookNumbersByHandle = std::unordered_map<Handle, UInt32>;
extern BookHandlesByNumber& gHandleOfNumber;
extern BookNumbersByHandle& gNumberOfHandle;
extern UInt32 gLastHandleNumber;

// A handle kept in a word: the word holds the handle's number in the book's handle table, never the
// address, so records stay 32-bit words. 0 is no handle; the number of a disposed handle reads as none.
Handle GetRecordHandle(Handle record, SInt32 word);
void SetRecordHandle(Handle record, SInt32 word, Handle value);
// The number a handle has in the table (made on first use), and the handle a number stands for.
UInt32 BookHandleNumber(Handle value);
Handle BookHandleOfNumber(UInt32 number);
// Disposes a handle kept in book records and takes it out of the table; null does nothing.
void DisposeBookHandle(Handle value);
// Empties the table (the books are gone).
void ForgetBookHandles();
