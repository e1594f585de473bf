// Seven variables of static storage outside a list, among constants, declarations and types that are not.
#include <vector>

constexpr int kLimit = 4;
const char* const kNames[] = {"a", "b"};
static const int kCount = 2;
int Twice(int value);
struct Counter {
    int count = 0;
    static int made;
};
void (*gHook)(int) = nullptr;
Rect gA, gB{};
int gTable[sizeof kNames / sizeof kNames[0]] = {};

namespace {
int gSeen = 0;
std::vector<int> gKept = {1, 2};
} // namespace

int Twice(int value) {
    static const int kFactor = 2;
    static int calls = 0;
    auto twice = [](int v) { return v * kFactor; };
    ++calls;
    return twice(value) + kLimit + kCount + int(sizeof kNames);
}
