// The main of test programs that need the platform started (Qt on its offscreen platform); those of the
// program's subsystems also reset the subsystems' globals around every test.
#include "platform/application.h"
#if defined(ORVALIS_RESET_GLOBALS)
#include "foundation/wiring_faults.h"
#include "shell/layer_hooks.h"
#include "support/globals_reset.h"
#endif

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// The leak check follows each thread's dynamically allocated thread-local blocks by intercepting their
// allocation; with this system's C library that bookkeeping is misread in some link layouts and the leak
// checker crashes at exit after every test has passed. Without the interception the leak check still
// runs. ASAN_OPTIONS given by hand still take precedence.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

#if defined(ORVALIS_RESET_GLOBALS)
// A fault of the program's wiring (a row out of range, a hook not installed) fails the test that reaches
// it; the program itself goes on without a word.
static void FailOnWiringFault(const char* what) {
    ADD_FAILURE() << "wiring fault: " << what;
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    InitPlatform(argc, argv);
#if defined(ORVALIS_RESET_GLOBALS)
    InstallLayerHooks();
    InstallGlobalsReset();
    SetWiringFaultObserver(&FailOnWiringFault);
#endif
    int result = RUN_ALL_TESTS();
    ShutdownPlatform();
    return result;
}
