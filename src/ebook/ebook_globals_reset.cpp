// Putting the globals of the electronic book back to their start values: those of ebook_globals.def, and
// the books and handle table, which need more than an assignment.
#include "ebook/ebook_globals_reset.h"

#include "ebook/book_records.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_media.h"
#include "ebook/palette_movie.h"
#include "ebook/recent_items.h"
#include "foundation/global_lists.h"

void ResetEbookGlobals() {
    CloseFormatPalMovie();
    DisposeFormatPalMediaLists();
    KillElementHandles(gElementToAdd);
    DisposeBookHandle(gElementToAdd);
    DisposeeBook(myeBookGlobal);
    DisposeeBook(defaulteBook);
    ForgetBookHandles();
    ForgetLayerReports();
    ResetRecentItems();
#define GLOBAL(...) RESET_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...)
#include "ebook/ebook_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
}
