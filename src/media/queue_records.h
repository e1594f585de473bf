// The script queue as one block: its header and elements, how the block grows, shrinks and reorders, and
// its file form (big-endian, in a resource file or as bare bytes), checked before any field is read.
#pragma once

#include "platform/types.h"

#include <span>
#include <string>
#include <vector>

constexpr Size kQueueHeaderBytes = 780;
constexpr Size kQueueElementBytes = 1060;
// Elements of queues written by older versions lack the last field.
constexpr Size kOldQueueElementBytes = 1058;
constexpr ResType kQueueDataType = FourCC("OvQu");
constexpr ResID kQueueDataID = 128;

// A new queue of `count` empty elements, named with the untitled name; null when memory is short.
Handle CreateNewQueue(SInt32 count);
// Removes element `index`; false (and no change) on an empty queue, an index out of range or no memory.
bool DeleteFromQueueList(Handle queue, SInt32 index);
// Exchanges two elements whole; false when either index is out of range.
bool SwapQueueListItems(Handle queue, SInt32 first, SInt32 second);
// Makes `to` a copy of `from`; false (with a beep, `to` unchanged) when memory is short.
bool CopyQueue(Handle from, Handle to);

enum class QueueBytesProblem : UInt8 { None, TooShort, CountTooLarge, WrongSize };
// The queue held by a resource's bytes (big-endian; old elements widened), or by a file's bare bytes
// (either byte order, told apart by the count fitting the size). Null with the reason when the bytes
// cannot hold what their header claims.
Handle QueueFromResourceBytes(std::span<const UInt8> bytes, QueueBytesProblem* problem);
Handle QueueFromBareBytes(std::span<const UInt8> bytes, QueueBytesProblem* problem);
// The queue's bytes as they are stored: big-endian.
std::vector<UInt8> QueueToFileBytes(Handle queue);
// The whole queue file: a resource file holding the queue and the template that describes it, keeping
// the other resources of `existing` (the file's former bytes, when it was a resource file).
OSErr MakeQueueFile(Handle queue, std::span<const UInt8> existing, std::vector<UInt8>& out);
// The name and folder kept in the header.
void SetQueueFileName(Handle queue, const std::string& name, const std::string& folder);
std::string GetQueueFileName(Handle queue);

// The 16-bit settings of an element, at their offsets in it (host order).
enum class QueueFlag : Size {
    ApplySet = 1040,
    IsText = 1042,
    IsDos = 1044,
    PauseAtEnd = 1048,
    WaitBefore = 1050,
    GoOn = 1052,
    AutoStart = 1054,
    Marked = 1056,
};
// The texts of an element: its note and the name of the preference set it applies.
enum class QueueText : Size { Note = 0, SetName = 768 };
// Reads give 0 or "" for an element that is not there; writes to one do nothing. Texts are UTF-8.
UInt16 GetQueueFlag(Handle queue, SInt32 index, QueueFlag flag);
void SetQueueFlag(Handle queue, SInt32 index, QueueFlag flag, UInt16 value);
std::string GetQueueText(Handle queue, SInt32 index, QueueText text);
void SetQueueText(Handle queue, SInt32 index, QueueText text, const std::string& value);
// The note of the queue itself.
std::string GetQueueNote(Handle queue);
void SetQueueNote(Handle queue, const std::string& note);

// The element being shown: the current and the opening index of the header, both (-1 none).
void SetQueueCurrentIndex(Handle queue, SInt32 index);

// Where the element on air went in the dialog's copy after an element was inserted at `at`, removed from
// `at` (kOffTheQueue when that was the one on air) or exchanged with another; -1 stays -1.
constexpr SInt32 kOffTheQueue = -2;
SInt32 OnAirAfterInsert(SInt32 onAir, SInt32 at);
SInt32 OnAirAfterRemove(SInt32 onAir, SInt32 at);
SInt32 OnAirAfterSwap(SInt32 onAir, SInt32 first, SInt32 second);

// The last non-zero wait before a script and pause at its end, offered when a box is ticked.
extern UInt16 grememberbeginningtime;
extern UInt16 grememberendtime;

// The sample of the queue dialog's selected element (GetSampleQueueText without keep); null when none.
extern Handle gSampleQueueText;
