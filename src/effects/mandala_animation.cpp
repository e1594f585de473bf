// The mandala background: preparing it with the default mandala, following the picture's size, and one
// frame per scroll tick (every enabled record drawn, then turned, recoloured and moved along its paths).
// A frame allocates nothing: the records keep their lists between frames.
#include "effects/effects.h"
#include "effects/mandala_picture.h"
#include "effects/mandalas.h"
#include "session/prompter_state.h"

#include "foundation/app_paths.h"
#include "foundation/offscreen_copy.h"
#include "foundation/rect_fitting.h"
#include "foundation/rect_rotation.h"
#include "foundation/small_math.h"
#include "foundation/world_making.h"
#include "platform/drawing.h"
#include "platform/file_io.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/prompter_background.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr const char* kDefaultMandalaName = "DefaultMandala.text";

RGBColor PrompterBackColor() {
    return GetPref(gThePreferences, kPrefPrompterFormat).backColor;
}

// The default mandalas: "DefaultMandala.text" in the user's scripts folder, else in the one installed
// beside the program, else the built-in one.
// The built-in mandala stands in the middle of the background it is drawn in, as large as it fits, so that
// it fills the prompter whatever the prompter's size; its offset path keeps its place beside the centre.
void FitMandalaToBounds(MandalaRec& record, const Rect& bounds) {
    if (EmptyRect(&bounds)) return;
    const double width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    const double x = bounds.left + width / 2, y = bounds.top + height / 2;
    const double radius = std::max(10.0, std::min(width, height) / 2 - 10);
    auto set = [&record](SInt16 param, double v) {
        SetSpirographValue(param, 0, false, v, SInt32(v), &record);
    };
    const double dx = x - record.xCenter, dy = y - record.yCenter;
    set(kSpiroOffsetXCenter, record.offsetXCenter + dx);
    set(kSpiroOffsetYCenter, record.offsetYCenter + dy);
    set(kSpiroXCenter, x);
    set(kSpiroYCenter, y);
    set(kSpiroXRadius, radius);
    set(kSpiroYRadius, radius);
    record.recordChanged = true;
}

void LoadDefaultSpirographs() {
    const bool changed = gDocument.changed;
    for (const AppPathSlot slot : {AppPathSlot(kUserScriptsSlot), AppPathSlot(kInstalledScriptsSlot)}) {
        const std::string folder = GetAppPathFolder(slot);
        if (folder.empty() || !FileExists(folder + kDefaultMandalaName)) continue;
        DoOpenSpiroFile(folder + kDefaultMandalaName);
        if (!gSpirographData.empty()) break;
    }
    if (gSpirographData.empty()) {
        MandalaRec record;
        SetDefaultSpirograph(&record);
        FitMandalaToBounds(record, gSpiroBounds);
        gSpirographData.push_back(std::move(record));
        gSpirographsAsLoaded = false;
    }
    SetDocumentChanged(changed);
    gCurrentSpirograph = 0;
}

void StepColors(MandalaColorSlot& c) {
    if (c.rule == 1 || c.countdown == 0) return;
    if (--c.countdown != 0) return;
    const std::vector<SpiroColorEntry>& set = SpiroColorSet(c.set);
    const SInt32 n = SInt32(set.size());
    if (c.rule == 5) {
        c.index = SInt16(n > 0 ? rnd(n) : 0);
    } else {
        SInt32 index = SInt32(std::trunc(c.index + c.direction));
        if (c.rule == 2 && index >= n) index = 0;
        if (c.rule == 3 && index < 0) index = n - 1;
        if (c.rule == 4 && ((c.direction > 0 && index >= n) || (c.direction < 0 && index < 1)))
            c.direction = -c.direction;
        c.index = SInt16(std::clamp<SInt32>(index, 0, std::max<SInt32>(n - 1, 0)));
    }
    if (c.index >= 0 && c.index < n) c.position = set[size_t(c.index)].colorID;
    c.countdown = c.reload;
}

// One step of a path; false when its repeats are used up and it stops where it is.
bool StepPath(MandalaPath& p) {
    const double k = double(p.distancePoints.size());
    const SInt32 action = p.endAction & 15;
    const SInt16 resets = SInt16(p.endAction & 0x1F0);
    const UInt32 extra = p.endExtra;
    if (p.direction == 1) {
        p.progress += p.currentDistance;
        while (p.progress >= k) {
            if (action == 0) {
                if (p.repeatsLeft != 0 && --p.repeatsLeft == 0) {
                    p.progress = k - 1;
                    return false;
                }
                if (resets) PerformTriggerAction(extra, -1, resets);
            } else if (action == 1) {
                p.progress = k - 1;
                p.direction = -1;
                break;
            }
            if (k == 0) {
                p.progress = 0;
                break;
            }
            p.progress -= k;
        }
    } else {
        p.progress -= p.currentDistance;
        while (p.progress < 0) {
            if (action == 1) {
                p.progress = 0;
                p.direction = 1;
                const bool stops = p.repeatsLeft != 0 && --p.repeatsLeft == 0;
                if (resets) PerformTriggerAction(extra, -1, resets);
                if (stops) return false;
                break;
            }
            if (k == 0) {
                p.progress = 0;
                break;
            }
            p.progress += k;
        }
    }
    return true;
}

} // namespace

void AdvanceSpirograph(MandalaRec& r) {
    if (r.difAngle != 0) {
        r.nowAngle += r.difAngle;
        while (r.nowAngle > 3600)
            r.nowAngle -= 3600;
        r.recordChanged = true;
    }
    if (r.difRotation != 0) {
        r.rotateNow += r.difRotation;
        while (r.rotateNow > 3600)
            r.rotateNow -= 3600;
        r.recordChanged = true;
    }
    for (MandalaColorSlot& c : r.colors)
        StepColors(c);
    for (MandalaPath& p : r.paths) {
        if (p.currentType <= 1 || p.frequencyCountdown == 0) continue;
        if (--p.frequencyCountdown != 0) continue;
        if (StepPath(p)) p.frequencyCountdown = p.frequencyReload;
    }
}

void PerformTriggerAction(UInt32 mask, SInt16 pathSlot, SInt16 resetBits) {
    const SInt32 count = std::min<SInt32>(32, SInt32(gSpirographData.size()));
    for (SInt32 i = 0; i < count; ++i) {
        if (!(mask & (1u << i))) continue;
        MandalaRec* r = SpiroRecord(i);
        ResetSpirographCurrents(r, pathSlot, resetBits);
        r->animationAllowed = 1;
    }
}

namespace {

bool SameColor(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

void PaintBack(const RGBColor& back) {
    RGBForeColor(&back);
    PaintRect(&gSpiroBounds);
}

// Paints the frame's records into the current port, keeping the unchanged front records' picture.
void PaintMandalaFrame(const std::vector<SpirographFrame>& frames) {
    MandalaPicture& picture = gMandalaPicture;
    CGrafPtr port;
    GDHandle device;
    GetGWorld(&port, &device);
    const RGBColor back = PrompterBackColor();
    if (picture.port != port || picture.bounds != gSpiroBounds || !SameColor(picture.back, back)) {
        ForgetMandalaPicture();
        picture.port = port;
        picture.bounds = gSpiroBounds;
        picture.back = back;
    } else if (picture.looks.size() == frames.size() &&
               std::equal(frames.begin(), frames.end(), picture.looks.begin(),
                          [](const SpirographFrame& f, UInt64 look) { return f.look == look; })) {
        return; // the port already shows this frame
    }
    // The front records that look as they did in the last frame.
    size_t still = 0;
    while (still < frames.size() && still < picture.looks.size() &&
           frames[still].look == picture.looks[still])
        ++still;
    picture.looks.resize(frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        picture.looks[i] = frames[i].look;
    size_t first = 0;
    if (still > 0) {
        const Rect bounds = WorldBounds(port);
        const bool kept =
            picture.still && WorldBounds(picture.still) == bounds && picture.stillLooks.size() == still &&
            std::equal(picture.stillLooks.begin(), picture.stillLooks.end(), picture.looks.begin());
        if (!kept) {
            if (!picture.still || WorldBounds(picture.still) != bounds) {
                DisposeWorld(&picture.still);
                picture.still = NewWorld(bounds);
            }
            if (picture.still) {
                SetGWorld(picture.still, nullptr);
                PaintBack(back);
                for (size_t i = 0; i < still; ++i)
                    PaintSpirograph(frames[i]);
                picture.stillLooks.assign(picture.looks.begin(),
                                          picture.looks.begin() + std::ptrdiff_t(still));
                SetGWorld(port, device);
            }
        }
        if (picture.still) {
            CopyBitsUnchanged(picture.still, port, &bounds, &bounds);
            first = still;
        }
    }
    if (first == 0) PaintBack(back);
    for (size_t i = first; i < frames.size(); ++i)
        PaintSpirograph(frames[i]);
}

} // namespace

void ForgetMandalaPicture() {
    DisposeWorld(&gMandalaPicture.still);
    gMandalaPicture = MandalaPicture{};
}

void NewSpiro() {
    if (!gSpirographoktodraw) return;
    // Each record's drawing is taken before the record moves on, as it is drawn in turn; a record's move
    // may reset the records after it.
    std::vector<SpirographFrame>& frames = gSpirographFrames;
    frames.clear();
    for (size_t i = 0; i < gSpirographData.size(); ++i) {
        MandalaRec& r = gSpirographData[i];
        if (!r.enabled) continue;
        if (gMandalaEditorState.showWhat == 0 || (gMandalaEditorState.showWhat == 1 && r.selected)) {
            PrepareSpirograph(r);
            frames.push_back(TakeSpirographFrame(r));
            frames.back().look ^= UInt64(i) * 0x9E3779B97F4A7C15ull;
        }
        if (r.animationAllowed) AdvanceSpirograph(r);
    }
    PaintMandalaFrame(frames);
}

void SpirographTimerAction() {
    if (!gSpirographoktodraw || !gMatrixPort) return;
    CGrafPtr savedPort;
    GDHandle savedDevice;
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(gMatrixPort, nullptr);
    NewSpiro();
    SetGWorld(savedPort, savedDevice);
}

void finishSpirograph() {
    ForgetMandalaPicture();
    gSpirographoktodraw = false;
    gSpirographReady = false;
}

// Called with the background world current. Getting the mandalas ready to draw (the defaults brought in when
// the script has none, every record started from its beginning) is no edit of the script's mandalas.
void InitializeSpirograph() {
    const bool changed = gDocument.changed;
    const bool asLoaded = gSpirographsAsLoaded || gSpirographData.empty();
    ForgetMandalaPicture();
    gSpirographoktodraw = false;
    gSpiroBounds = AtOrigin(gPictureRect);
    // The mandalas start on black in the background world. The editor opens this way too, with the
    // prompter's port current: nothing is painted there, and without a background world there is nothing
    // to paint yet (the world is cleared when it is made).
    if (gMatrixPort) {
        gSpiroBounds = WorldBounds(gMatrixPort);
        CGrafPtr savedPort;
        GDHandle savedDevice;
        GetGWorld(&savedPort, &savedDevice);
        SetGWorld(gMatrixPort, nullptr);
        const RGBColor black{0, 0, 0};
        RGBForeColor(&black);
        PaintRect(&gSpiroBounds);
        const RGBColor back = PrompterBackColor();
        RGBBackColor(&back);
        SetGWorld(savedPort, savedDevice);
    }
    if (gSpirographData.empty()) LoadDefaultSpirographs();
    for (MandalaRec& r : gSpirographData) {
        for (MandalaPath& p : r.paths)
            p.changed = p.distanceStale = true;
        ResetSpirographCurrents(&r, -1, kResetAll);
        r.recordChanged = true;
    }
    ExternalSpirographSetValues(63);
    gSpirographoktodraw = true;
    gSpirographReady = true;
    SetDocumentChanged(changed);
    gSpirographsAsLoaded = asLoaded;
}

// The picture's rectangle changed: a world of another size is made anew on the next drawing.
void FixSpirographBounds() {
    CGrafPtr current;
    GDHandle device;
    GetGWorld(&current, &device);
    // The world being drawn in is never disposed under its drawer; it keeps its size until then.
    if (!gMatrixPort || current == gMatrixPort) return;
    const Rect upright =
        RotateRect(nullptr, AtOrigin(gPictureRect), SInt16(-GetPref(gThePreferences, kPrefRotation)), 1);
    if (WorldBounds(gMatrixPort) != upright) DestroyTheMatrix();
}
