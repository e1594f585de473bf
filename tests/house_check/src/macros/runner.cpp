// Two include lines naming another feature's headers; its own folder's and a lower folder's do not count.
#include "macros/runner.h"

#include "foundation/errors.h"
#include "scroll/pacing.h"
#include "scroll/prompter.h"

int Run() {
    return Shown();
}
