// Definitions of the globals of the electronic book, from their list in ebook_globals.def.
#include "ebook/ebook_globals.h"
#include "ebook/book_records.h"
#include "ebook/ebook.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/page_elements.h"
#include "ebook/palette_media.h"
#include "ebook/palette_movie.h"
#include "ebook/recent_items.h"
#include "foundation/global_lists.h"

#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "ebook/ebook_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
