// What is to be said of a drop of files once the drop is over and nothing goes first: the addresses it
// refused and the files left out of a drop of very many, as messages in Mac Roman.
#pragma once

#include <string>
#include <vector>

extern std::vector<std::string> gDropMessages;
