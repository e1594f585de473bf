// Builds compiled macro files for tests: the header, the declared tables and command records, written in
// either byte order, with label positions placed where their label commands land.
#pragma once

#include "macros/macro_records.h"

#include <cstring>
#include <string>
#include <vector>

class CompiledMacroBuilder {
  public:
    // One parameter: a type with a number, or a text type with its text.
    struct Param {
        SInt32 type = 0;
        SInt32 value = 0;
        std::string text;
        bool isText = false;
    };
    static Param Number(SInt32 type, SInt32 value) { return {type, value, {}, false}; }
    static Param Text(SInt32 type, const std::string& text) { return {type, 0, text, true}; }
    static Param Label(SInt32 label) { return Number(kParamLabel, label); }

    CompiledMacroBuilder& Description(const std::string& text) {
        description = text;
        return *this;
    }
    CompiledMacroBuilder& Labels(SInt32 count) {
        labels.assign(size_t(count), 0);
        return *this;
    }
    CompiledMacroBuilder& Variable(SInt32 initial) {
        variables.push_back(initial);
        return *this;
    }
    CompiledMacroBuilder& Character(SInt32 initial) {
        characters.push_back(initial);
        return *this;
    }
    CompiledMacroBuilder& String(const std::string& initial) {
        strings.push_back(initial);
        return *this;
    }
    // Appends a command record; a label command (53) whose first parameter is label n places label n at
    // it, and a repeat (55) gets its zero counter after its label.
    CompiledMacroBuilder& Command(SInt32 command, const std::vector<Param>& params = {}) {
        records.push_back({command, params});
        return *this;
    }
    // Appends raw words after the records (for damaged files).
    CompiledMacroBuilder& RawWords(const std::vector<SInt32>& words) {
        trailing.insert(trailing.end(), words.begin(), words.end());
        return *this;
    }
    // Label n's position is forced to a word index, instead of where its label command lands.
    CompiledMacroBuilder& LabelAt(SInt32 label, SInt32 wordIndex) {
        forcedLabels.push_back({label, wordIndex});
        return *this;
    }

    // The word index of record i (counting the records appended), once the tables are known.
    SInt32 RecordAt(size_t i) const {
        SInt32 at = CommandsAt();
        for (size_t r = 0; r < i; ++r)
            at += RecordWords(records[r]);
        return at;
    }
    SInt32 CommandsAt() const {
        return SInt32(kMacroLabelsAt / 4) + SInt32(labels.size()) + 1 + SInt32(variables.size()) + 1 +
               SInt32(characters.size()) + 1 + SInt32(strings.size() * (kMacroStringSize / 4));
    }

    // The file's bytes in big-endian (bigEndian) or little-endian order.
    std::vector<UInt8> Bytes(bool bigEndian) const {
        std::vector<UInt8> out;
        auto word = [&](UInt32 v) {
            for (int i = 0; i < 4; ++i)
                out.push_back(UInt8(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i)));
        };
        auto text = [&](const std::string& s, size_t size) {
            const size_t start = out.size();
            out.insert(out.end(), s.begin(), s.end());
            out.resize(start + size, 0);
        };
        std::vector<SInt32> placed = labels;
        for (size_t r = 0; r < records.size(); ++r)
            if (records[r].command == kCmdLabel && !records[r].params.empty()) {
                const SInt32 n = records[r].params[0].value;
                if (n >= 0 && size_t(n) < placed.size()) placed[size_t(n)] = RecordAt(r);
            }
        for (const auto& [label, at] : forcedLabels)
            placed[size_t(label)] = at;
        word(kMacroMagic);
        word(kMacroVersion);
        text(description, kMacroDescriptionSize);
        word(UInt32(firstCommand >= 0 ? firstCommand : CommandsAt()));
        word(UInt32(labels.size()));
        for (SInt32 p : placed)
            word(UInt32(p));
        word(UInt32(variables.size()));
        for (SInt32 v : variables)
            word(UInt32(v));
        word(UInt32(characters.size()));
        for (SInt32 v : characters)
            word(UInt32(v));
        word(UInt32(strings.size()));
        for (const std::string& s : strings)
            text(s, kMacroStringSize);
        for (const Record& r : records) {
            word(UInt32(r.command));
            word(UInt32(r.params.size()));
            bool counterWritten = false;
            for (const Param& p : r.params) {
                word(UInt32(p.type));
                if (p.isText) {
                    text(p.text, (p.text.size() / 4 + 1) * 4);
                    continue;
                }
                word(UInt32(p.value));
                if (p.type == kParamLabel && r.command == kCmdRepeat && !counterWritten) {
                    word(0);
                    counterWritten = true;
                }
            }
        }
        for (SInt32 w : trailing)
            word(UInt32(w));
        return out;
    }
    // The bytes in the host's order: what a macro ready to run looks like in memory.
    std::vector<UInt8> HostBytes() const {
        constexpr UInt32 probe = 1;
        UInt8 first;
        std::memcpy(&first, &probe, 1);
        return Bytes(first == 0);
    }

    SInt32 firstCommand = -1; // -1: where the records start

  private:
    struct Record {
        SInt32 command;
        std::vector<Param> params;
    };
    static SInt32 RecordWords(const Record& r) {
        SInt32 words = 2;
        bool counter = false;
        for (const Param& p : r.params) {
            words += 1 + (p.isText ? SInt32(p.text.size() / 4 + 1) : 1);
            if (!p.isText && p.type == kParamLabel && r.command == kCmdRepeat && !counter) {
                ++words;
                counter = true;
            }
        }
        return words;
    }
    std::string description;
    std::vector<SInt32> labels;
    std::vector<SInt32> variables;
    std::vector<SInt32> characters;
    std::vector<std::string> strings;
    std::vector<Record> records;
    std::vector<SInt32> trailing;
    std::vector<std::pair<SInt32, SInt32>> forcedLabels;
};
