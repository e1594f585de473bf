// Mandalas: the string-art figures of the mandala background, their records and numbered parameters,
// colour sets, keyword text, files, drawing and animation.
#pragma once

#include "effects/mandala_editor_state.h"
#include "foundation/hsl_colors.h"
#include "platform/geometry.h"
#include "platform/types.h"

#include <string>
#include <vector>

// One point of a point list: a figure point, a path point, a motion outline or a distance point.
struct PathPoint {
    double x = 0;
    double y = 0;
    SInt16 selected = 0;
};
using PointList = std::vector<PathPoint>;

// The numbered parameters of a mandala record.
enum MandalaParam : SInt16 {
    kSpiroCircleNumber = 1,
    kSpiroSelected,
    kSpiroEnabled,
    kSpiroAnimationAllowed,
    kSpiroShape,
    kSpiroEvenSpace,
    kSpiroConnectPoints,
    kSpiroColorNumber,
    kSpiroXCenter,
    kSpiroYCenter,
    kSpiroXRadius,
    kSpiroYRadius,
    kSpiroRadiusLinked,
    kSpiroOffsetXCenter,
    kSpiroOffsetYCenter,
    kSpiroNumberPoints,
    kSpiroPointsSkipped,
    kSpiroSkipLinked,
    kSpiroStartAngle,
    kSpiroNowAngle,
    kSpiroDifAngle,
    kSpiroStartRotation,
    kSpiroRotateNow,
    kSpiroDifRotation,
    kSpiroColorRule,
    kSpiroColorSet,
    kSpiroColorWow,
    kSpiroColorSpeed,
    kSpiroPathType,
    kSpiroLineAnchorSpot,
    kSpiroRectAnchorSpot,
    kSpiroCircleAnchorSpot,
    kSpiroPathCircleXRadius,
    kSpiroPathCircleYRadius,
    kSpiroPathRectWidth,
    kSpiroPathRectHeight,
    kSpiroPathLength,
    kSpiroPathDensity,
    kSpiroPathRotate,
    kSpiroPathFrequency,
    kSpiroPathDistance,
    kSpiroPathEndAction,
    kSpiroPathEndExtra,
    kSpiroPathRepeatCount,
    kSpiroPathPoints,
    kSpiroColorByName,
};

// Path types: none, line, rectangle, circle, the path points, and one picked at random.
enum : SInt16 { kPathNone = 1, kPathLine, kPathRect, kPathCircle, kPathPoints, kPathAny };
// What ResetSpirographCurrents rebuilds: the colours, each path slot, the points and angles; all of them.
enum : SInt16 {
    kResetColors = 16,
    kResetPath0 = 32,
    kResetPath1 = 64,
    kResetPath2 = 128,
    kResetPoints = 256,
    kResetAll = 4080
};

// Limits that keep hostile text and absurd values bounded: records read, path points per slot, figure
// points and distance points per slot.
inline constexpr SInt32 kMaxSpirographs = 128;
inline constexpr size_t kMaxPathPoints = 2000;
inline constexpr SInt32 kMaxFigurePoints = 1000;
inline constexpr SInt32 kMaxDistancePoints = 20000;

// One motion path of a mandala: slot 0 moves the centre, 1 the radii, 2 the offset centre.
struct MandalaPath {
    // Saved.
    SInt32 type = kPathNone;
    SInt32 lineAnchor = 1;
    double length = 0;
    SInt32 rectAnchor = 1;
    double rectWidth = 0, rectHeight = 0;
    SInt32 circleAnchor = 0;
    double circleXRadius = 0, circleYRadius = 0;
    PointList points; // the path points; entry 0 is the anchor (0, 0)
    SInt32 frequency = 0;
    double distance = 0;
    double density = 0;
    SInt32 endAction = 0;
    UInt32 endExtra = 0;
    SInt32 repeatCount = 0;
    double rotate = 0;
    PointList outline; // the motion outline the drawing builds from the values above
    bool changed = false;
    // Run time.
    SInt16 currentType = kPathNone;
    double progress = 0;
    double currentDistance = 0;
    SInt16 direction = 1;
    SInt32 repeatsLeft = 0;
    double currentDensity = 0;
    SInt32 frequencyReload = 0;
    SInt32 frequencyCountdown = 0;
    PointList distancePoints;
    bool distanceStale = false;
};

struct MandalaColorSlot {
    SInt16 connect = 0;
    SInt16 number = 0; // 1-based position in the colour set
    SInt16 rule = 1;
    SInt16 set = 1;
    SInt16 wow = 0;
    double speed = 0;
    // Run time.
    double position = 0;
    SInt16 index = 0;
    double direction = 1;
    SInt32 reload = 0;
    SInt32 countdown = 0;
};

// A mandala. Each record owns its point lists; copying a record copies them.
struct MandalaRec {
    SInt16 circleNumber = 0;
    SInt16 selected = 0;
    SInt16 enabled = 0;
    SInt16 animationAllowed = 0;
    SInt16 shape = 1;
    SInt16 evenSpace = 0;
    MandalaColorSlot colors[2];
    double xCenter = 0, yCenter = 0;
    double xRadius = 1, yRadius = 1;
    SInt16 radiusLinked = 0;
    double offsetXCenter = 0, offsetYCenter = 0;
    SInt32 numberPoints = 2;
    SInt32 pointsSkipped = 0;
    SInt16 skipLinked = 0;
    double startAngle = 0;
    double difAngle = 0;
    double startRotation = 0;
    double difRotation = 0;
    MandalaPath paths[3];
    // Run time.
    SInt16 currentShape = 1;
    double currentXCenter = 0, currentYCenter = 0;
    double currentXRadius = 0, currentYRadius = 0;
    double currentOffsetX = 0, currentOffsetY = 0;
    SInt32 currentPoints = 2;
    SInt32 currentSkip = 0;
    double nowAngle = 0;
    double rotateNow = 0;
    PointList figure;           // the figure's points
    std::vector<UInt8> visited; // one flag per figure point for the string-art walk
    bool recordChanged = false; // the figure must be rebuilt
};

// A colour of a colour set: its position in the set and its program colour number.
struct SpiroColorEntry {
    SInt16 position = 0;
    SInt16 colorID = 0;
};

extern std::vector<MandalaRec> gSpirographData;
extern SInt32 gCurrentSpirograph;
extern Rect gSpiroBounds;
extern bool gSpirographoktodraw;
extern std::vector<SpiroColorEntry> gSpiroColorSets[9];
extern bool gSpiroColorSetMade[9];
extern Str255 gSpiroTextName;
// The records are those read from the script's mandalas, untouched since: saving writes those back as
// they came.
extern bool gSpirographsAsLoaded;
// The last message the records' checks gave (LastSpiroDebugMessage), and the values brought within their
// field's range since the count was last taken: a file that needed any is damaged, and its reader says so.
extern std::string gLastSpiroDebugMessage;
extern SInt32 gClampedMandalaValues;

// The record at an index, or null for -1 and indexes outside the records.
MandalaRec* SpiroRecord(SInt32 index);

// How many values SetSpirographValue (or a reader, through CountClampedSpirographValue) brought within
// their field's range since the count was last taken; taking it starts it afresh. A reader of files takes
// it before and after reading to know whether the file held values beyond the editor's ranges.
SInt32 TakeClampedSpirographValueCount();
void CountClampedSpirographValue();

// Reading and setting a parameter of a record (null addresses nothing: 0 back, nothing set). subIndex is
// the colour slot (0, 1) or the path slot (0-2). Id 45 reads the number of path points; the points
// themselves go through SetSpirographPathPoints.
SInt32 GetSpirographLong(SInt16 param, SInt16 subIndex, const MandalaRec* record);
double GetSpirographDouble(SInt16 param, SInt16 subIndex, const MandalaRec* record);
// Clamps and stores; refresh means the change is the user's: linked values follow and the record is
// marked changed. Every call marks the document changed.
void SetSpirographValue(SInt16 param, SInt16 subIndex, bool refresh, double value, SInt32 longValue,
                        MandalaRec* record);
// The path points of a slot, copied in (at most kMaxPathPoints).
void SetSpirographPathPoints(MandalaRec* record, SInt16 slot, const PointList& points);
void ResetSpirographCurrents(MandalaRec* record, SInt16 pathSlot, SInt16 what);
// Makes a record (random, or a copy of `copyFrom`), inserted at `insertAt` when that is inside the records,
// else appended; the current record becomes it. Returns its index, -1 when the records are full.
SInt32 AddSpirograph(SInt32 insertAt, const MandalaRec* copyFrom);
void RemoveSpirograph(SInt32 index);
void RemoveAllSpirographs();
void RenumberSpirographs();
void SpiroClearSelected();
// Appends a point unless it equals the last; a missing list starts with the anchor (0, 0).
void AddSpirographPathPoint(MandalaRec* record, SInt16 slot, double x, double y);
void DeleteAllSpirographPathPoints(MandalaRec* record, SInt16 slot);
// The values of the built-in default mandala.
void SetDefaultSpirograph(MandalaRec* record);

// Builds colour set 1-9; returns its number of colours.
SInt16 CreateSpirographColors(SInt16 set);
// The set of a slot's colour set number, made when missing.
const std::vector<SpiroColorEntry>& SpiroColorSet(SInt16 set);
SInt16 GetRandomSpiroColor(SInt32 recordIndex, SInt16 slot);

// Keyword text of one record (short or long keywords), and reading keyword text into the records: false
// when a word that is no keyword stopped the reading (what came before it is kept).
std::string GetTextFromSpirograph(const MandalaRec& record, bool shortKeywords);
// Whether the keyword table is there to write with.
bool SpiroKeywordsLoaded();
bool SetSpirographFromText(const char* text, SInt32 length, bool append);
// The blocks of a mandala file ("Mndl0001" + text each) read into the records, each appended.
void ReadSpirographBlocks(const char* bytes, SInt32 length);
// Every record as one file's bytes.
std::vector<UInt8> GetSpirographFileBytes();
// The records from a script's 'Mndl' resources (header + text each), replacing what was there.
void LoadSpirographsFromResources(const std::vector<std::vector<UInt8>>& resources,
                                  const std::string& documentName);

// Drawing and animation.
// One record's drawing of one frame, taken before the animation moves the record on: the record's figure
// and lists with the values the drawing uses, and a digest of everything its pixels depend on.
struct SpirographFrame {
    MandalaRec* record = nullptr;
    MandalaColorSlot colors[2];
    SInt32 points = 0, skip = 0;
    double offsetX = 0, offsetY = 0, centerX = 0, centerY = 0;
    SInt16 pathTypes[3] = {};
    double progress[3] = {};
    bool selected = false;
    UInt64 look = 0;
};
// Works out the record's figure for this frame (its points, centre and offset moved along its paths).
void PrepareSpirograph(MandalaRec& record);
SpirographFrame TakeSpirographFrame(MandalaRec& record);
// Draws the frame into the current port: chords, spokes and, for a selected record, the design aids.
void PaintSpirograph(const SpirographFrame& frame);
// The three at once.
void DrawASpirograph(MandalaRec& record);
bool SpirographNeedsPoints(MandalaRec& record);
bool AnimateNeedsPoints(MandalaRec& record, SInt16 slot);
// One frame of the shown records drawn into the current port over the prompter's back colour, and every
// record moved on. A frame that looks as the last one drawn into the same port is not drawn again.
void NewSpiro();
// Advances a record's angle, colours and paths by one frame.
void AdvanceSpirograph(MandalaRec& record);
void PerformTriggerAction(UInt32 mask, SInt16 pathSlot, SInt16 resetBits);

// Internal misuse of the accessors: counted and kept for a debugger, never shown to the user.
void SpiroDebugMessage(const char* message);
const std::string& LastSpiroDebugMessage();
