// One running copy per user and settings folder: a second start hands its files to the running copy over
// a local socket and ends. Requests to quit from outside (termination signals) reach the program as a call
// on the event loop.
#pragma once

#include "platform/types.h"

#include <span>
#include <string>
#include <vector>

// What one hand-over may carry: the files a desktop passes in one go, each path no longer than the system
// allows; a request is read no further than that many full-length paths.
constexpr size_t kMaxHandedFiles = 100;
constexpr size_t kMaxHandedPathBytes = 4096;
constexpr size_t kMaxHandedBytes = kMaxHandedFiles * (kMaxHandedPathBytes + 1);

// What a hand-over held beyond those bounds: paths left out (past the first kMaxHandedFiles, or longer
// than a path can be), and whether the request was longer than kMaxHandedBytes (its rest was not read).
struct HandOverRefusals {
    size_t filesLeftOut = 0;
    bool cutOff = false;
};

// Called on the event loop with the files another start handed over (absolute UTF-8 paths, possibly none)
// and what was refused of the request.
using HandedFilesProc = void (*)(const std::vector<std::string>& files, const HandOverRefusals& refused,
                                 void* userData);

// The paths of a request's bytes (each ended by a zero byte; an unended last one counts when the request
// was read whole), within the bounds above; `cutOff` tells that the bytes are the request's first
// kMaxHandedBytes and not all of it, so that a last unended path is a fragment.
std::vector<std::string> SplitHandedPaths(std::span<const UInt8> bytes, bool cutOff,
                                          HandOverRefusals& refused);

// One connection's request as it comes in: what is kept of it, never more than kMaxHandedBytes, and
// whether it ran past that bound.
struct HandOverRequest {
    std::vector<UInt8> bytes;
    bool cutOff = false;
};
// How many bytes the request may still take.
size_t HandOverRoom(const HandOverRequest& request);
// Takes `chunk`, the next bytes of the connection, into the request (what lies past the bound is not
// kept); `more` tells that bytes wait beyond the chunk. True once the request ran past the bound: the
// connection is then dropped and its request handed on as it is.
bool TakeHandOverBytes(HandOverRequest& request, std::span<const UInt8> chunk, bool more);

enum SingleInstanceResult : SInt16 {
    kFirstInstance,          // this copy now serves `key`; handed files arrive through the procedure
    kHandedToRunningCopy,    // another copy serves `key` and has been given the files
    kSingleInstanceUnusable, // neither worked (no socket could be made): run on alone
};

// Where the hand-over for `key` is made: a socket in a folder only this user may enter (their runtime folder,
// or without one a private folder of theirs in the temporary folder); empty when there is no such folder.
std::string HandOverSocketPath(const std::string& key);
// The folder the last look for the hand-over's place refused: one of this user's name in the temporary
// folder that another user made first, or that others may enter or write; empty when none was refused.
std::string RefusedHandOverFolder();
// Whether the program at the other end of a connected local socket runs as this user.
bool PeerIsThisUser(int socket);

// Connects to the copy serving `key` and gives it `files`; when none answers, serves `key` itself. A copy
// that finds no private place for the socket, or another user's program listening there, runs on alone
// (kSingleInstanceUnusable) and opens its files itself.
SingleInstanceResult ClaimSingleInstance(const std::string& key, const std::vector<std::string>& files,
                                         HandedFilesProc proc, void* userData);
// Gives `files` to the copy serving `key` and waits until they are sent: noErr, fnfErr when no copy serves
// it, permErr (nothing sent) when what listens there is not this user's.
OSErr HandFilesToRunningCopy(const std::string& key, const std::vector<std::string>& files);
// Stops serving; nothing when this copy serves nothing.
void ReleaseSingleInstance();

// Termination, interrupt and hang-up signals call `proc` from the event loop instead of ending the
// process, so the program can quit in its own way. Null restores the default handling.
using QuitRequestProc = void (*)(void* userData);
void InstallQuitRequestHandler(QuitRequestProc proc, void* userData);
