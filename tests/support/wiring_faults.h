// The wiring faults a test provokes on purpose: while a catcher lives they are counted instead of failing
// the test, as the test programs' main has every other one do.
#pragma once

#include "foundation/wiring_faults.h"

#include <string>
#include <vector>

class WiringFaultCatcher {
  public:
    WiringFaultCatcher() : previous_(gWiringFaultObserver) {
        Caught().clear();
        SetWiringFaultObserver(&Catch);
    }
    ~WiringFaultCatcher() { SetWiringFaultObserver(previous_); }
    WiringFaultCatcher(const WiringFaultCatcher&) = delete;
    WiringFaultCatcher& operator=(const WiringFaultCatcher&) = delete;

    int Count() const { return int(Caught().size()); }
    const std::vector<std::string>& Faults() const { return Caught(); }

  private:
    static std::vector<std::string>& Caught() {
        static std::vector<std::string> caught;
        return caught;
    }
    static void Catch(const char* what) { Caught().push_back(what); }
    WiringFaultObserver previous_;
};
