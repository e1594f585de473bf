// Pixel work split across the cores the process may run on: one job's parts are taken one at a time by the
// caller's thread and by helper threads made on first use, and the call returns when every part is done.
// The caller takes part 0 and then whatever parts no helper has taken yet, so a helper the system has not
// scheduled holds no part back. The program stays one thread as it sees it: a part must only work on memory
// no other part touches and call nothing of the program's but pure pixel loops. A job allocates nothing.
#pragma once

using ParallelPart = void (*)(int part, int parts, void* context);

// How many parts a job is split into: the cores the process may run on (its affinity), at most four, else
// 1. ORVALIS_PIXEL_THREADS sets it (1 keeps every job on the caller's thread).
int ParallelParts();
// Runs work(part, parts, context) once for every part and returns when all have returned. A job started
// from within a part runs whole on that part's thread.
void RunInParallel(ParallelPart work, void* context);

// The parts a job is split into on a process that may run on `cores` cores.
int PartsForCores(int cores);
// For tests: the process may run on `cores` cores (0: the real ones); the helpers are made again.
void UseFakeAllowedCores(int cores);
// For tests: while held, the helpers take no part, as when the system does not schedule them.
void HoldParallelHelpers(bool held);
