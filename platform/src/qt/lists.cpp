// Lists of text cells: the cells, the selection and the scroll position, drawn with the port's own
// text state so that callers choose the font around each call.
#include "platform/lists.h"

#include "platform/text_drawing.h"
#include "platform/word_fitting.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Keeps a grid of text cells row by row and paints it into a view of the list's port. Calls that
// change cells, selection or scroll position alter the rows first and then go through Redraw,
// which makes that port current for DrawCells and afterwards puts the caller's port back. Text is
// measured and drawn with whatever font the port has at that moment. The first shown row is kept
// in range by ClampTop, and ValidCell guards access to a cell named by the caller. LNew makes the
// list and LDispose frees it.
struct OpaqueList {
    Rect view{};
    CGrafPtr port = nullptr;
    Point cellSize{};
    SInt16 columns = 1;
    SInt16 top = 0; // first row shown
    SInt16 selFlags = 0;
    bool drawIt = true;
    bool scrollVertical = true;
    // Starts at a cell no click can name, so a first click never counts as the second of a pair.
    Cell lastClick{-1, -1};
    // The three vectors each hold one entry per column. LAddRow sizes them, and the column count
    // stays fixed after LNew, so a column that ValidCell accepts is in range in all three.
    struct Row {
        std::vector<std::string> cells;
        std::vector<bool> selected;
        std::vector<bool> dimmed;
    };
    std::vector<Row> rows;
};

namespace {

// The strip lies to the right of the view, not inside it, so the port needs this much room beyond
// view.right.
constexpr SInt16 kScrollStrip = 15;

// A null list gives false here, so callers need no null check of their own.
bool ValidCell(const OpaqueList* list, Cell cell) {
    return list && cell.v >= 0 && size_t(cell.v) < list->rows.size() && cell.h >= 0 && cell.h < list->columns;
}

// Counts whole rows only: a view 100 high with cells 16 high shows 6. The result is at least 1,
// and a cell height of zero is caught before the division.
SInt16 VisibleRows(const OpaqueList* list) {
    const int height = list->view.bottom - list->view.top;
    return SInt16(list->cellSize.v > 0 ? std::max(1, height / list->cellSize.v) : 1);
}

// Keeps the last page full: with 20 rows and 6 visible, top is at most 14. A list shorter than its
// view goes back to 0.
void ClampTop(OpaqueList* list) {
    const int most = std::max(0, int(list->rows.size()) - VisibleRows(list));
    list->top = SInt16(std::clamp(int(list->top), 0, most));
}

// Runs fn with the list's port current, restoring the caller's port after.
template <typename Fn> void InPort(OpaqueList* list, Fn fn) {
    CGrafPtr saved;
    GDHandle device;
    GetGWorld(&saved, &device);
    SetGWorld(list->port, nullptr);
    fn();
    SetGWorld(saved, device);
}

// The room left of a cell's text, and kept free right of it.
constexpr SInt16 kCellInset = 4;

// The count passed on is 16 bits wide, so a longer text is measured by its first 32767 bytes, the
// same limit DrawCells draws with.
SInt16 WidthOf(std::string_view text) {
    return TextWidth(text.data(), 0, SInt16(std::min<size_t>(text.size(), 32767)));
}

// Measures in the current port's font, so the list's port must already be current. Text that fits
// comes back unchanged.
std::string FittedCellText(const std::string& text, SInt16 width) {
    if (WidthOf(text) <= width) return text;
    return FitAtWord(text, [width](std::string_view shown) { return WidthOf(shown) <= width; });
}

// Expects to run inside InPort. It repaints everything from an erased view, so no caller has to
// work out which cells changed.
void DrawCells(OpaqueList* list) {
    FontInfo info;
    GetFontInfo(&info);
    const Rect& view = list->view;
    RgnHandle savedClip = NewRgn();
    GetClip(savedClip);
    ClipRect(&view);
    EraseRect(&view);
    // Goes one row past the whole ones, so that a partly visible row at the bottom is painted too;
    // the clip cuts it at the view's edge. With 100 high and cells of 16, the seventh row shows
    // its top 4 pixels.
    for (SInt16 i = 0; i < VisibleRows(list) + 1; ++i) {
        const size_t row = size_t(list->top) + size_t(i);
        if (row >= list->rows.size()) break;
        for (SInt16 c = 0; c < list->columns; ++c) {
            Rect cell{SInt16(view.top + i * list->cellSize.v), SInt16(view.left + c * list->cellSize.h),
                      SInt16(view.top + (i + 1) * list->cellSize.v),
                      SInt16(view.left + (c + 1) * list->cellSize.h)};
            // A row wider than its cell is shortened after a whole word rather than cut off mid-word.
            const std::string text = FittedCellText(list->rows[row].cells[size_t(c)],
                                                    SInt16(cell.right - cell.left - 2 * kCellInset));
            // The pen sits on the text's baseline: with an ascent of 12 and a leading of 2 it is
            // 14 below the cell's top.
            MoveTo(SInt16(cell.left + kCellInset), SInt16(cell.top + info.ascent + info.leading));
            RGBColor fore{};
            const bool dimmed = list->rows[row].dimmed[size_t(c)];
            if (dimmed) {
                // Halfway from the text colour to the background.
                RGBColor back{};
                // Keeps the port's text colour so it can be put back after this cell; otherwise
                // the cells that follow would be drawn light as well.
                GetForeColor(&fore);
                GetBackColor(&back);
                // The sums are made as int, so two full 16-bit values do not overflow. Black text
                // (0) on white (65535) gives 32767.
                const RGBColor light{UInt16((fore.red + back.red) / 2), UInt16((fore.green + back.green) / 2),
                                     UInt16((fore.blue + back.blue) / 2)};
                RGBForeColor(&light);
            }
            DrawText(text.data(), 0, SInt16(std::min<size_t>(text.size(), 32767)));
            if (dimmed) RGBForeColor(&fore);
            // With lNoNilHilite a selected cell that shows no text is left uninverted, though it
            // stays selected in the row.
            const bool empty = text.empty() && (list->selFlags & lNoNilHilite);
            // Inverting comes after the text, so that letters and background change together.
            if (list->rows[row].selected[size_t(c)] && !empty) InvertRect(&cell);
        }
    }
    // The caller's clip must be back before the strip is drawn, as the strip lies outside the view
    // and would be clipped away.
    SetClip(savedClip);
    DisposeRgn(savedClip);
    if (list->scrollVertical) {
        Rect strip{view.top, view.right, view.bottom, SInt16(view.right + kScrollStrip)};
        EraseRect(&strip);
        FrameRect(&strip);
        const int count = int(list->rows.size());
        const int shown = VisibleRows(list);
        if (count > shown) {
            // The thumb shows which part of the rows is in view.
            const int track = strip.bottom - strip.top - 2;
            // Scales rows to pixels. With a track of 100, 20 rows, 5 shown and top at 10, the
            // thumb runs from 51 to 76 below the strip's top.
            const int thumbTop = strip.top + 1 + track * list->top / count;
            const int thumbBottom = strip.top + 1 + track * std::min(count, list->top + shown) / count;
            // A very long list would shrink the thumb to nothing, so it is kept at least 4 pixels
            // high.
            Rect thumb{SInt16(thumbTop), SInt16(strip.left + 2), SInt16(std::max(thumbTop + 4, thumbBottom)),
                       SInt16(strip.right - 2)};
            PaintRect(&thumb);
        }
    }
}

// While drawing is off, changes only gather in the rows; LSetDrawingMode paints them all at once
// when it turns drawing on.
void Redraw(OpaqueList* list) {
    if (list->drawIt) InPort(list, [list] { DrawCells(list); });
}

} // namespace

// The width and height of dataBounds give the columns and the starting rows. A cell size of zero
// or less is worked out here. The caller owns the result and frees it with LDispose.
ListHandle LNew(const Rect* view, const Rect* dataBounds, Point cellSize, CGrafPtr port, bool drawIt,
                bool scrollVertical) {
    if (!view || !dataBounds || !port) return nullptr;
    auto* list = new OpaqueList;
    list->view = *view;
    list->port = port;
    list->drawIt = drawIt;
    list->scrollVertical = scrollVertical;
    list->columns = SInt16(std::max(1, int(dataBounds->right - dataBounds->left)));
    list->cellSize = cellSize;
    // Shares the view's width among the columns: 200 wide with 3 columns gives cells of 66.
    if (list->cellSize.h <= 0)
        list->cellSize.h = SInt16(std::max(1, (view->right - view->left) / list->columns));
    if (list->cellSize.v <= 0) {
        // The height comes from the font set in the list's port, not from the port the caller has
        // current.
        InPort(list, [list] {
            FontInfo info;
            GetFontInfo(&info);
            list->cellSize.v = SInt16(std::max(1, info.ascent + info.descent + info.leading));
        });
    }
    const int rows = std::max(0, int(dataBounds->bottom - dataBounds->top));
    // Comes last because adding rows may draw at once, which needs the cell size settled.
    LAddRow(SInt16(rows), 0, list);
    return list;
}

void LDispose(ListHandle list) {
    delete list;
}

// Returns the row where the new empty rows begin. A rowNum past the end appends and a negative one
// inserts at the front. A null list or a count of zero or less adds nothing and returns 0.
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list) {
    if (!list || count <= 0) return 0;
    const size_t at = std::min(size_t(std::max<SInt16>(rowNum, 0)), list->rows.size());
    OpaqueList::Row row{std::vector<std::string>(size_t(list->columns)),
                        std::vector<bool>(size_t(list->columns)), std::vector<bool>(size_t(list->columns))};
    list->rows.insert(list->rows.begin() + std::ptrdiff_t(at), size_t(count), row);
    Redraw(list);
    return SInt16(at);
}

// A count of 0 removes every row. A count reaching past the end is cut short: with 10 rows,
// deleting 5 from row 8 removes rows 8 and 9.
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list) {
    if (!list) return;
    if (count == 0) {
        list->rows.clear();
    } else {
        if (count < 0 || rowNum < 0 || size_t(rowNum) >= list->rows.size()) return;
        const size_t last = std::min(list->rows.size(), size_t(rowNum) + size_t(count));
        list->rows.erase(list->rows.begin() + rowNum, list->rows.begin() + std::ptrdiff_t(last));
    }
    // Fewer rows can leave top beyond the last page, so it is clamped before drawing.
    ClampTop(list);
    Redraw(list);
}

// Copies length bytes into the cell, with no need of a terminating zero. Null data or a length of
// zero or less empties it.
void LSetCell(const void* data, SInt16 length, Cell cell, ListHandle list) {
    if (!ValidCell(list, cell)) return;
    const auto* bytes = static_cast<const char*>(data);
    list->rows[size_t(cell.v)].cells[size_t(cell.h)].assign(bytes && length > 0 ? bytes : "",
                                                            bytes && length > 0 ? size_t(length) : 0);
    Redraw(list);
}

void LSetCellDimmed(bool dimmed, Cell cell, ListHandle list) {
    if (!ValidCell(list, cell) || list->rows[size_t(cell.v)].dimmed[size_t(cell.h)] == dimmed) return;
    list->rows[size_t(cell.v)].dimmed[size_t(cell.h)] = dimmed;
    Redraw(list);
}

bool LGetCellDimmed(Cell cell, ListHandle list) {
    return ValidCell(list, cell) && list->rows[size_t(cell.v)].dimmed[size_t(cell.h)];
}

// On entry length holds the buffer's size, on return the bytes copied, with no terminating zero
// added. A 12-byte text read into a buffer of 8 gives its first 8 bytes.
void LGetCell(void* data, SInt16* length, Cell cell, ListHandle list) {
    if (!length) return;
    if (!ValidCell(list, cell) || !data) {
        *length = 0;
        return;
    }
    const std::string& text = list->rows[size_t(cell.v)].cells[size_t(cell.h)];
    const size_t n = std::min(text.size(), size_t(std::max<SInt16>(*length, 0)));
    std::copy_n(text.data(), n, static_cast<char*>(data));
    *length = SInt16(n);
}

// Under lOnlyOne, selecting a cell first clears all the others; deselecting touches just the cell
// named.
void LSetSelect(bool select, Cell cell, ListHandle list) {
    if (!ValidCell(list, cell)) return;
    if (select && (list->selFlags & lOnlyOne))
        for (auto& row : list->rows)
            std::fill(row.selected.begin(), row.selected.end(), false);
    list->rows[size_t(cell.v)].selected[size_t(cell.h)] = select;
    Redraw(list);
}

// Without next, tells whether the given cell is selected. With next, searches row by row from that
// cell onward, including it, and stores the find in cell. To go on, the caller must step past the
// last find. When nothing is found, cell is unchanged.
bool LGetSelect(bool next, Cell* cell, ListHandle list) {
    if (!list || !cell) return false;
    if (!next) return ValidCell(list, *cell) && list->rows[size_t(cell->v)].selected[size_t(cell->h)];
    for (size_t r = size_t(std::max<SInt16>(cell->v, 0)); r < list->rows.size(); ++r) {
        // Only the first row searched begins at the given column: from row 2, column 1, the search
        // goes on at row 3, column 0.
        const SInt16 fromColumn =
            r == size_t(std::max<SInt16>(cell->v, 0)) ? std::max<SInt16>(cell->h, 0) : 0;
        for (SInt16 c = fromColumn; c < list->columns; ++c) {
            if (list->rows[r].selected[size_t(c)]) {
                *cell = Cell{SInt16(r), c};
                return true;
            }
        }
    }
    return false;
}

void LSetSelFlags(SInt16 flags, ListHandle list) {
    if (list) list->selFlags = flags;
}

void LSetDrawingMode(bool drawIt, ListHandle list) {
    if (!list) return;
    list->drawIt = drawIt;
    Redraw(list);
}

// Does not repaint; the new width shows at the next drawing.
void LSetCellWidth(SInt16 width, ListHandle list) {
    if (list && width > 0) list->cellSize.h = width;
}

void LScroll(SInt16 rows, ListHandle list) {
    if (!list) return;
    // Added as int and limited before narrowing, so a huge scroll cannot wrap round: 5 plus 32767
    // becomes 32767, which ClampTop then brings to the last page.
    list->top = SInt16(std::clamp(int(list->top) + rows, -32768, 32767));
    ClampTop(list);
    Redraw(list);
}

// Paints even while drawing mode is off, unlike Redraw.
void LUpdate(ListHandle list) {
    if (list) InPort(list, [list] { DrawCells(list); });
}

// The point is in the same coordinates as the view. Returns true only for a repeated click on the
// cell clicked last. A click outside the cells changes nothing.
bool LClick(Point local, UInt16 modifiers, SInt16 clickCount, ListHandle list) {
    if (!list || list->cellSize.v <= 0 || list->cellSize.h <= 0) return false;
    const Rect& view = list->view;
    if (local.v < view.top || local.v >= view.bottom || local.h < view.left || local.h >= view.right)
        return false;
    // With the view's top at 20, cells 16 high and top at 5, a click at 55 is two rows down, so
    // row 7.
    const Cell cell{SInt16(list->top + (local.v - view.top) / list->cellSize.v),
                    SInt16((local.h - view.left) / list->cellSize.h)};
    if (!ValidCell(list, cell)) return false;
    const bool adds = (modifiers & 0x0200) && !(list->selFlags & lOnlyOne);
    if (!adds)
        for (auto& row : list->rows)
            std::fill(row.selected.begin(), row.selected.end(), false);
    list->rows[size_t(cell.v)].selected[size_t(cell.h)] = true;
    // Compared before lastClick is overwritten below, or it would match every time.
    const bool twice = clickCount >= 2 && cell.v == list->lastClick.v && cell.h == list->lastClick.h;
    list->lastClick = cell;
    Redraw(list);
    return twice;
}

Rect LGetView(ListHandle list) {
    return list ? list->view : Rect{};
}
CGrafPtr LGetPort(ListHandle list) {
    return list ? list->port : nullptr;
}
SInt16 LCountRows(ListHandle list) {
    return list ? SInt16(list->rows.size()) : 0;
}
SInt16 LCountColumns(ListHandle list) {
    return list ? list->columns : 0;
}
SInt16 LTopRow(ListHandle list) {
    return list ? list->top : 0;
}
Point LGetCellSize(ListHandle list) {
    return list ? list->cellSize : Point{};
}
