// The script the scrolling benchmarks move: numbered lines of plain prose, cut to a given size.
#pragma once

#include <cstddef>
#include <string>

inline std::string SampleScript(std::size_t bytes = 100'000) {
    std::string script;
    for (int line = 0; script.size() < bytes; ++line)
        script += "Line " + std::to_string(line) + ": the quick brown fox reads the news to the nation.\r";
    script.resize(bytes);
    return script;
}
