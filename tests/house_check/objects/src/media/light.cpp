// One writable variable of static storage outside a list (the engine inside LightChoice), beside a table
// built once, constants and a variable the list defines.
#include <random>
#include <vector>

extern int gListed;

namespace {
const std::vector<int> kSteps(8, 1);
constexpr int kLimit = 4;
} // namespace

int LightChoice(int count) {
    static std::minstd_rand random(std::random_device{}());
    static const std::vector<int> kTable(count > 0 ? 4 : 2, kLimit);
    ++gListed;
    return int(random() % unsigned(count)) + kTable[0] + kSteps[1];
}
