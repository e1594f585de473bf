// The command table and the parameter-location table written directly as binary resource data from their
// plain-text layouts: 'MacF' from two lines per command, 'MFet' from nine lines per slot. Big-endian, as
// the resource file holds them. Every malformed line stops the conversion with FILE:LINE: reason.
#include "binary_tables.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The bytes of a record: 0 the name's length, 1-23 the name, 24-39 the grid, 40-43 the four small
// numbers, 44-47 the 32-bit number, 48-51 the class letters, 52-55 the second name. Bytes 56-63
// stay zero.
constexpr size_t kCommandRecordSize = 64;
// Eight 16-bit fields and one 32-bit value: 8 * 2 + 4 = 20 bytes.
constexpr size_t kSlotSize = 20;
constexpr int kLinesPerCommand = 2;
constexpr int kLinesPerSlot = 9;

// Counts failures instead of stopping at the first, so that one run reports the bad lines
// together. The converters look at the count before they write.
struct Reader {
    std::string file;
    int errors = 0;
    void Fail(int line, const std::string& what) {
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, what.c_str());
        ++errors;
    }
};

bool ReadLines(const std::string& path, std::vector<std::string>* lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a CR LF ending leaves its CR on the line. Kept, it
        // would join the last field and make a number fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines->push_back(line);
    }
    return true;
}

void Put16(std::vector<unsigned char>& out, size_t at, unsigned v) {
    out[at] = (unsigned char)(v >> 8);
    out[at + 1] = (unsigned char)v;
}

void Put32(std::vector<unsigned char>& out, size_t at, unsigned long v) {
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = (unsigned char)(v >> (24 - 8 * i));
}

// A number of one to `digits` digits in the base; false when the field is not one.
bool Number(const std::string& field, int base, size_t digits, unsigned long* value) {
    // The length limit also keeps std::stoul in range for the few digits the callers allow. On
    // false, *value keeps what it held.
    if (field.empty() || field.size() > digits) return false;
    for (char c : field)
        if (!(base == 16 ? std::isxdigit((unsigned char)c) : std::isdigit((unsigned char)c))) return false;
    *value = std::stoul(field, nullptr, base);
    return true;
}

bool WriteBinary(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// One command: its two lines read as one run of tab-separated fields.
void CommandRecord(Reader& r, int line, const std::string& text, unsigned char* record) {
    std::vector<std::string> fields;
    std::string field;
    // Name, 16 grid bytes and 5 numbers make 22 fields, so the classes (field 22) and the second
    // name (field 23) may be absent. std::getline gives no field after a final tab, which is one
    // way they go missing.
    std::istringstream in(text);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    // name, 16 grid bytes, four small numbers, one number, the classes, the second name
    if (fields.size() < 22) {
        r.Fail(line, "a command needs its name, 16 grid bytes, 5 numbers and its classes");
        return;
    }
    const std::string& name = fields[0];
    // A bad length is reported but the copy goes on, cut at 23 bytes to stay clear of the grid at
    // byte 24, and the later fields are still checked.
    if (name.empty() || name.size() > 23) r.Fail(line, "the name must have 1 to 23 characters");
    record[0] = (unsigned char)name.size();
    for (size_t i = 0; i < name.size() && i < 23; ++i)
        record[1 + i] = (unsigned char)name[i];
    unsigned long v = 0;
    for (size_t i = 0; i < 16; ++i) {
        // After a failure v still holds an earlier value. It does not reach the file:
        // ConvertCommandRecords returns before writing once an error is counted.
        if (!Number(fields[1 + i], 16, 2, &v))
            r.Fail(line, "grid byte " + std::to_string(i + 1) + " is not hexadecimal");
        record[24 + i] = (unsigned char)v;
    }
    for (size_t i = 0; i < 5; ++i) {
        // The first four numbers take one byte, so 256 to 999 fail there. The fifth may reach 999
        // and is stored high byte first: 300 gives 00 00 01 2C.
        if (!Number(fields[17 + i], 10, 3, &v) || (i < 4 && v > 255))
            r.Fail(line, "number " + std::to_string(i + 1) + " must have one to three digits");
        if (i < 4)
            record[40 + i] = (unsigned char)v;
        else
            for (int b = 0; b < 4; ++b)
                record[44 + size_t(b)] = (unsigned char)(v >> (24 - 8 * b));
    }
    const std::string classes = fields.size() > 22 ? fields[22] : std::string();
    if (classes.size() > 4) r.Fail(line, "at most four class letters");
    for (size_t i = 0; i < classes.size() && i < 4; ++i)
        record[48 + i] = (unsigned char)classes[i];
    const std::string second = fields.size() > 23 ? fields[23] : std::string();
    if (!second.empty() && second.size() != 4) r.Fail(line, "the second name has four characters");
    for (size_t i = 0; i < second.size() && i < 4; ++i)
        record[52 + i] = (unsigned char)second[i];
}

} // namespace

int ConvertCommandRecords(const std::string& textPath, const std::string& binPath) {
    Reader r{textPath};
    std::vector<std::string> lines;
    if (!ReadLines(textPath, &lines)) {
        std::fprintf(stderr, "%s: cannot read\n", textPath.c_str());
        return 1;
    }
    if (lines.size() % kLinesPerCommand != 0) r.Fail(int(lines.size()), "a command takes two lines");
    const size_t count = lines.size() / kLinesPerCommand;
    std::vector<unsigned char> out(count * kCommandRecordSize, 0);
    for (size_t c = 0; c < count; ++c)
        CommandRecord(r, int(c * kLinesPerCommand + 1), lines[c * 2] + "\t" + lines[c * 2 + 1],
                      out.data() + c * kCommandRecordSize);
    if (r.errors) return 1;
    return WriteBinary(binPath, out) ? 0 : 1;
}

int ConvertParamSlots(const std::string& textPath, const std::string& binPath) {
    Reader r{textPath};
    std::vector<std::string> lines;
    if (!ReadLines(textPath, &lines)) {
        std::fprintf(stderr, "%s: cannot read\n", textPath.c_str());
        return 1;
    }
    if (lines.size() % kLinesPerSlot != 0) r.Fail(int(lines.size()), "a slot takes nine lines");
    const size_t count = lines.size() / kLinesPerSlot;
    std::vector<unsigned char> out(count * kSlotSize, 0);
    for (size_t s = 0; s < count; ++s) {
        const size_t first = s * kLinesPerSlot;
        unsigned long v = 0;
        for (size_t f = 0; f < 8; ++f) {
            // Five digits reach 99999, so the 16-bit range needs its own test.
            if (!Number(lines[first + f], 10, 5, &v) || v > 65535)
                r.Fail(int(first + f + 1), "a 16-bit field takes a number from 0 to 65535");
            Put16(out, s * kSlotSize + f * 2, unsigned(v));
        }
        if (!Number(lines[first + 8], 10, 1, &v)) r.Fail(int(first + 9), "the value takes one digit");
        Put32(out, s * kSlotSize + 16, v);
    }
    if (r.errors) return 1;
    return WriteBinary(binPath, out) ? 0 : 1;
}
