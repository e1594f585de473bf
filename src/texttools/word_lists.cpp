// Word lists and their user words: naming, joining, adding and removing words, and the files behind them.
#include "texttools/word_lists.h"

#include "foundation/app_paths.h"
#include "foundation/character_classes.h"
#include "foundation/file_finding.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "texttools/search_texts.h"

#include <algorithm>
#include <set>

namespace {

// Keeps a word list as two files that are joined in memory. LoadWordList finds both, joins them
// and notes where the user's part begins and where its file belongs. Adding and removing load the
// list first to learn that path, edit the text of the user file alone, write it and load again, so
// the caller gets what the files now hold. LoadSpellingList copies the joined text into the global
// handle.
const char* const kAuxEnding = " User Words.txt";

// The cast matters where char is signed: accented letters lie above 127 and would otherwise arrive
// as negative values.
bool IsLetter(char c) {
    return IsAlpha(UInt8(c)) != 0;
}

// Offset of the word as a whole word of the text, or npos.
size_t FindWholeWord(const std::string& text, const std::string& word, size_t from = 0) {
    // A hit inside a longer word is passed over and the search goes on one byte later. For "cat"
    // in "concat cat", the hit at 3 follows a letter and is rejected; the one at 7 is taken.
    for (size_t at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !IsLetter(text[at - 1]);
        const bool after = at + word.size() == text.size() || !IsLetter(text[at + word.size()]);
        if (before && after) return at;
    }
    return std::string::npos;
}

bool ReadText(const std::string& path, std::string* text) {
    std::vector<UInt8> bytes;
    // An empty path counts as a failed read, so the result of FoundText can be passed straight in.
    // On failure the caller's text is unchanged.
    if (path.empty() || ReadWholeFile(path, bytes) != noErr) return false;
    text->assign(bytes.begin(), bytes.end());
    return true;
}

// The path of a text file found by name in the program's folders; empty when none is.
std::string FoundText(const std::string& name) {
    Str255 bare;
    // A Pascal string holds at most 255 bytes.
    SetPString(bare, name.substr(0, 255));
    std::string folder;
    if (FindTextFile(bare, folder) != noErr) return {};
    return folder + std::string(PStringView(bare));
}

OSErr WriteAux(const std::string& path, const std::string& text) {
    if (path.empty()) return fnfErr;
    // With no word left the file is deleted; if there was none, that is success too.
    if (text.find_first_not_of(' ') == std::string::npos)
        return FileExists(path) ? DeleteFile(path) : OSErr(noErr);
    return WriteFileClearingLeftovers(path, {reinterpret_cast<const UInt8*>(text.data()), text.size()});
}

} // namespace

std::string MakeAuxDictionaryName(const std::string& mainName) {
    // "English.words.txt" gives "English User Words.txt"; a name without a dot is used whole.
    return mainName.substr(0, mainName.find('.')) + kAuxEnding;
}

void PrepareTextForSearch(std::string& text) {
    // Each byte is replaced in place, so the length and all offsets stay the same; mainSize
    // depends on that.
    for (char& c : text)
        if (!IsLetter(c)) c = ' ';
}

std::string JoinWordLists(const std::string& mainText, const std::string& auxText) {
    std::string joined = mainText;
    // Without the blank, "dog" and "emu" would fuse into "dogemu". It comes after the main text,
    // so the user's part starts with it.
    if (!auxText.empty() && !joined.empty() && IsLetter(joined.back())) joined += ' ';
    joined += auxText;
    PrepareTextForSearch(joined);
    return joined;
}

std::vector<std::string> ListWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (IsLetter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A text that ends in a letter leaves its last word still pending here.
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string AddWordsToList(const std::string& auxText, const std::string& loadedText,
                           const std::string& words) {
    std::string out = auxText;
    std::set<std::string> added;
    for (const std::string& word : ListWords(words)) {
        // The loaded text doesn't grow during the loop, so the set catches repeats within words.
        // With "cat dog" loaded, "dog emu emu" adds just "emu". Case counts in both checks.
        if (FindWholeWord(loadedText, word) != std::string::npos || !added.insert(word).second) continue;
        if (!out.empty() && IsLetter(out.back())) out += ' ';
        out += word;
    }
    return out;
}

std::string RemoveWordsFromList(const std::string& auxText, const std::string& words) {
    std::string out = auxText;
    for (const std::string& word : ListWords(words)) {
        if (word.size() > 254) continue;
        // After an erase the rest moves down, so the search resumes at the same offset. Removing
        // "dog" from "cat dog emu" erases 4 bytes at 4 and leaves "cat emu".
        for (size_t at = FindWholeWord(out, word); at != std::string::npos;
             at = FindWholeWord(out, word, at)) {
            size_t length = word.size();
            // One separating blank goes with the word.
            if (at + length < out.size() && !IsLetter(out[at + length]) &&
                (at == 0 || !IsLetter(out[at - 1])))
                ++length;
            out.erase(at, length);
        }
    }
    return out;
}

bool LoadWordList(const std::string& mainName, LoadedWordList* list) {
    if (!list) return false;
    std::string mainText;
    if (!ReadText(FoundText(mainName), &mainText)) return false;
    const std::string auxName = MakeAuxDictionaryName(mainName);
    std::string auxPath = FoundText(auxName), auxText;
    if (!ReadText(auxPath, &auxText)) {
        // With no user file to read, the path for a new one is prepared. Without a folder it stays
        // empty, and a later write reports fnfErr.
        const std::string folder = GetAppPathFolder(kFirstUserSupportSlot + 3);
        auxPath = folder.empty() ? std::string() : folder + auxName;
        auxText.clear();
    }
    list->text = JoinWordLists(mainText, auxText);
    // The size of the main text alone, valid as an offset into the joined text because joining
    // keeps its length.
    list->mainSize = SInt32(mainText.size());
    list->auxPath = auxPath;
    return true;
}

OSErr AddToWordList(const std::string& mainName, const std::string& words, LoadedWordList* list) {
    if (!list || ListWords(words).empty() || !LoadWordList(mainName, list)) return paramErr;
    std::string auxText;
    // Read again from the file, since the joined text has the main words in it and its line breaks
    // turned to blanks. A missing file leaves the text empty, which starts a new list.
    ReadText(list->auxPath, &auxText);
    const OSErr err = WriteAux(list->auxPath, AddWordsToList(auxText, list->text, words));
    // Loaded again even after a failed write; the result returned is that of the write.
    LoadWordList(mainName, list);
    return err;
}

OSErr RemoveFromWordList(const std::string& mainName, const std::string& words, LoadedWordList* list) {
    if (!list || !LoadWordList(mainName, list)) return paramErr;
    std::string auxText;
    // Without a user file there is nothing to remove, which is success, and the list is already
    // loaded.
    if (!ReadText(list->auxPath, &auxText)) return noErr;
    const OSErr err = WriteAux(list->auxPath, RemoveWordsFromList(auxText, words));
    LoadWordList(mainName, list);
    return err;
}

bool LoadSpellingList(const std::string& mainName) {
    // A list already in memory is kept, whatever name is passed.
    if (gSpellCheckResource) return true;
    LoadedWordList list;
    if (!LoadWordList(mainName, &list)) return false;
    Handle text = nullptr;
    if (PtrToHand(list.text.data(), &text, Size(list.text.size())) != noErr) return false;
    gSpellCheckResource = text;
    gSpellCheckOrigSize = list.mainSize;
    return true;
}
