// Definitions of the globals of the visual effects, from their list in effects_globals.def.
#include "effects/effect_keywords.h"
#include "effects/effect_windows.h"
#include "effects/effects.h"
#include "effects/falling_characters.h"
#include "effects/mandala_design.h"
#include "effects/mandala_editor.h"
#include "effects/mandala_picture.h"
#include "effects/mandalas.h"
#include "effects/overlay_design.h"
#include "effects/overlay_editor.h"
#include "effects/overlays.h"
#include "effects/shape_dialog.h"
#include "effects/shape_dialog_parts.h"
#include "effects/shape_editing.h"
#include "effects/shapes.h"
#include "effects/star_field.h"
#include "foundation/global_lists.h"

#define GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
// Defined like the others; they differ in ResetEffectsGlobals, where this macro expands to nothing
// and the list's pass skips them.
#define KEPT_GLOBAL(...) DEFINE_LISTED_GLOBAL(__VA_ARGS__)
#include "effects/effects_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
