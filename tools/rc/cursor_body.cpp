// Compiles 'crsr' bodies, checking the picture and that the hot spot lies on it.
#include "rc/cursor_body.h"

#include "platform/color_cursors.h"
#include "platform/file_io.h"
#include "platform/text_encoding.h"
#include "rc/png_info.h"

#include <filesystem>

// Reads the hot spot and the picture path in one fixed order, loads the PNG from the source's
// folder and checks its size, then checks the hot spot against it. Nothing is written to `out`
// until every check has passed. The tokens for x and for the path are kept before they are
// consumed, so a later failure is reported at the value that caused it.
void CompileCursorBody(TokenCursor& cursor, const ResourceHeader& header, ByteWriter& out) {
    if (!TakeWord(cursor, "hotspot")) FailExpected(cursor, "hotspot");
    if (!TakeWord(cursor, "x")) FailExpected(cursor, "x");
    const Token& xToken = PeekToken(cursor);
    const SInt64 x = ExpectInteger(cursor, 0, kMaxColorCursorSide - 1, "the hot spot's x");
    if (!TakeWord(cursor, "y")) FailExpected(cursor, "y");
    const SInt64 y = ExpectInteger(cursor, 0, kMaxColorCursorSide - 1, "the hot spot's y");
    if (!TakeWord(cursor, "picture")) FailExpected(cursor, "picture");
    const Token& pathToken = PeekToken(cursor);
    const std::string relative = MacRomanToUtf8(ExpectString(cursor, "a picture file path"));
    const std::filesystem::path full = std::filesystem::path(header.sourcePath).parent_path() / relative;
    std::vector<UInt8> png;
    if (OSErr err = ReadWholeFile(full.string(), png))
        FailAt(pathToken, "cannot read \"" + relative + "\": " + DescribeFileError(err));
    PngInfo info;
    std::string error;
    if (!ReadPngInfo(png, info, error))
        FailAt(pathToken, "\"" + relative + "\" is not a usable PNG picture: " + error);
    if (info.width > UInt32(kMaxColorCursorSide) || info.height > UInt32(kMaxColorCursorSide))
        FailAt(pathToken, "\"" + relative + "\" is " + std::to_string(info.width) + " x " +
                              std::to_string(info.height) + "; a cursor is at most " +
                              std::to_string(kMaxColorCursorSide) + " pixels a side");
    // The earlier range check only used the largest side allowed, and a picture may be smaller. On
    // a 16 x 16 picture, x 15 is accepted and x 16 is refused.
    if (UInt32(x) >= info.width || UInt32(y) >= info.height)
        FailAt(xToken, "the hot spot " + std::to_string(x) + ", " + std::to_string(y) + " is off the " +
                           std::to_string(info.width) + " x " + std::to_string(info.height) + " picture");
    // The vertical coordinate is stored first, the reverse of the source's order: `hotspot x 4 y
    // 1` writes 1, then 4.
    out.u16(UInt16(y));
    out.u16(UInt16(x));
    out.bytes(png.data(), png.size());
}
