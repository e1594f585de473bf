// Pixel work split across the machine's cores: one job's parts run at once, part 0 on the caller's thread
// and the others on helper threads made on first use, and the call returns when every part is done. The
// program stays one thread as it sees it: a part must only work on memory no other part touches and call
// nothing of the program's but pure pixel loops. A job allocates nothing.
#pragma once

using ParallelPart = void (*)(int part, int parts, void* context);

// How many parts a job is split into: the cores, at most four, else 1. ORVALIS_PIXEL_THREADS sets it (1
// keeps every job on the caller's thread).
int ParallelParts();
// Runs work(part, parts, context) for every part and returns when all have returned. A job started from
// within a part runs whole on that part's thread.
void RunInParallel(ParallelPart work, void* context);
