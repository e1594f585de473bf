// Converting the plain-text layouts of the command table ('MacF') and the parameter-location table
// ('MFet') into their binary resource data. Each answers the program's exit status.
#pragma once

#include <string>

int ConvertCommandRecords(const std::string& textPath, const std::string& binPath);
int ConvertParamSlots(const std::string& textPath, const std::string& binPath);
