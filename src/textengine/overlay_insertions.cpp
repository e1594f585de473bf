// Keeping the text flow's filler runs in step with the prompter's text and out of the script.
#include "textengine/overlay_insertions.h"

#include "platform/memory.h"
#include "textengine/style_scrap.h"

#include <algorithm>
#include <cstring>

namespace {

SInt32 EndOf(const OverlayInsertion& run) {
    return run.offset + run.count;
}

// The offset in the text without the runs of an offset in the text with them.
SInt32 WithoutRuns(std::span<const OverlayInsertion> runs, SInt32 offset) {
    // Relies on ascending runs. With a run of 5 at 10, offset 8 stays 8, 12 and 15 both become 10,
    // and 20 becomes 15.
    SInt32 removed = 0;
    for (const OverlayInsertion& run : runs) {
        if (run.offset >= offset) break;
        removed += std::min(offset, EndOf(run)) - run.offset;
    }
    return offset - removed;
}

} // namespace

void AddOverlayInsertion(std::vector<OverlayInsertion>& runs, SInt32 offset, SInt32 count) {
    if (count <= 0) return;
    bool merged = false;
    for (OverlayInsertion& run : runs) {
        // Both ends count as touching. With runs of 5 at 10 and 3 at 20, adding 4 at 12 gives 9 at
        // 10 and 3 at 24. Only the first run touched grows; one starting right at the offset after
        // it moves on instead.
        if (!merged && offset >= run.offset && offset <= EndOf(run)) {
            run.count += count;
            merged = true;
        } else if (run.offset >= offset) {
            run.offset += count;
        }
        run.working = run.offset;
    }
    if (merged) return;
    // Later runs have already moved, so the first one beyond offset marks the place that keeps the
    // list ascending.
    const auto at =
        std::find_if(runs.begin(), runs.end(), [&](const OverlayInsertion& r) { return r.offset > offset; });
    runs.insert(at, OverlayInsertion{offset, count, offset});
}

void ShiftOverlayInsertions(std::vector<OverlayInsertion>& runs, SInt32 offset, SInt32 delta) {
    if (delta > 0) {
        for (size_t i = 0; i < runs.size(); ++i) {
            OverlayInsertion& run = runs[i];
            // Text put in exactly at a run's start pushes the run along, and text at its end
            // leaves it alone; only an offset strictly inside splits it.
            if (run.offset >= offset) {
                run.offset += delta;
            } else if (offset < EndOf(run)) {
                // Worked out before the count is cut and before the insertion, which may leave the
                // reference to run dangling. Three characters typed at 12 in a run of 5 at 10
                // leave 2 at 10 and 3 at 15.
                const OverlayInsertion after{offset + delta, EndOf(run) - offset, offset + delta};
                run.count = offset - run.offset;
                runs.insert(runs.begin() + SInt32(i) + 1, after);
                // Steps over the new second half, which already has its final offset and would
                // otherwise be moved twice.
                ++i;
            }
        }
    } else if (delta < 0) {
        const SInt32 end = offset - delta;
        for (OverlayInsertion& run : runs) {
            const SInt32 runEnd = EndOf(run);
            // The overlap has to be measured before the run's offset changes. Deleting 12 to 18
            // cuts a run of 5 at 10 to 2, turns one of 4 at 16 into 2 at 12, and moves one at 20
            // to 14.
            const SInt32 cut = std::max<SInt32>(0, std::min(runEnd, end) - std::max(run.offset, offset));
            if (run.offset >= end)
                run.offset += delta;
            else if (run.offset > offset)
                run.offset = offset;
            run.count -= cut;
        }
        runs.erase(
            std::remove_if(runs.begin(), runs.end(), [](const OverlayInsertion& r) { return r.count <= 0; }),
            runs.end());
    }
    for (OverlayInsertion& run : runs)
        run.working = run.offset;
}

SInt32 RemoveOverlayInsertions(std::span<const OverlayInsertion> runs, UInt8* text, SInt32 length) {
    SInt32 write = 0, read = 0;
    for (const OverlayInsertion& run : runs) {
        // Clamping keeps a run that reaches past the text, or back before what was already read,
        // from copying outside the buffer.
        const SInt32 from = std::clamp(run.offset, read, length);
        const SInt32 to = std::clamp(EndOf(run), from, length);
        // Each kept stretch slides down over the filler, and the ranges may overlap, hence
        // memmove. In 20 bytes with runs of 3 at 5 and 2 at 12, the result is 15 long.
        std::memmove(text + write, text + read, size_t(from - read));
        write += from - read;
        read = to;
    }
    std::memmove(text + write, text + read, size_t(length - read));
    return write + (length - read);
}

void RemoveOverlayInsertionsFromStyles(std::span<const OverlayInsertion> runs, Handle scrap) {
    StyleScrapShape shape;
    if (runs.empty() || CheckStyleScrap(scrap, &shape) != noErr) return;
    std::vector<StyleScrapElement> kept;
    for (SInt32 i = 0; i < shape.count; ++i) {
        StyleScrapElement element = ReadStyleScrapElement(scrap, shape, i);
        // With filler from 10 to 15, styles starting at 10 and 15 both map to 10, and the earlier
        // one is dropped.
        element.start = WithoutRuns(runs, element.start);
        // A run that starts where the next one starts was all filler.
        if (!kept.empty() && kept.back().start == element.start) kept.pop_back();
        kept.push_back(element);
    }
    // All elements were read into kept beforehand, so the scrap can be shortened and rewritten.
    // The pointer is taken after the resize, which may move the block.
    SetHandleSize(scrap, shape.headerSize + Size(kept.size()) * kStyleScrapElementSize);
    UInt8* p = reinterpret_cast<UInt8*>(*scrap);
    const UInt16 count = UInt16(std::min<size_t>(kept.size(), 0xFFFF));
    std::memcpy(p, &count, 2);
    for (size_t i = 0; i < kept.size(); ++i)
        WriteStyleScrapElement(p + shape.headerSize + Size(i) * kStyleScrapElementSize, kept[i]);
}
