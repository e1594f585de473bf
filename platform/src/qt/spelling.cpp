// The spell checker: one language per dictionary file ("*.dic" with its ".aff") in the system's dictionary
// folders, named from the file's locale code and checked through the hunspell library; learned words in a
// personal word file, ignored words in memory; and a fake checker for tests.
#include "platform/spelling.h"
#include "platform/file_io.h"
#include "state_resets.h"

#include <QDir>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <hunspell.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

namespace {

// The order matters: when two folders hold the same language, the first with both of its files is
// used.
const std::vector<std::string> kSystemFolders = {"/usr/share/hunspell", "/usr/share/myspell",
                                                 "/usr/share/myspell/dicts"};
std::vector<std::string> gFolders = kSystemFolders;

struct HunspellDeleter {
    void operator()(Hunhandle* h) const { Hunspell_destroy(h); }
};

struct CheckerState {
    // A position in the sorted list of DictionaryCodes, so it may mean another language once the
    // folders or their files change.
    int language = 0;
    std::unique_ptr<Hunhandle, HunspellDeleter> dictionary;
    bool latin1 = false;
    bool tried = false; // a dictionary was looked for since the language last changed
    bool fake = false;
    std::set<std::string> fakeWords;
    std::set<std::string> learned;
    std::set<std::string> ignored;
    std::string personalFile;
};
CheckerState gChecker;

// Lists each code once, however many folders hold it, and sorts the list, since callers name a
// language by its position in it. The folders are read anew on each call.
QStringList DictionaryCodes() {
    QStringList codes;
    for (const std::string& folder : gFolders) {
        const QDir dir(QString::fromStdString(folder));
        for (const QString& file : dir.entryList({"*.dic"}, QDir::Files | QDir::Readable)) {
            // Takes off the four characters of ".dic": "en_GB.dic" gives "en_GB".
            const QString code = file.left(file.size() - 4);
            if (!codes.contains(code)) codes.append(code);
        }
    }
    codes.sort();
    return codes;
}

QString ReadableName(const QString& code) {
    const QLocale locale(code);
    // A code QLocale does not know turns into the C locale, and is then shown as it stands. A
    // known one reads like "German (Austria)" for "de_AT" and "German" for "de".
    if (locale.language() == QLocale::C) return code;
    QString name = QLocale::languageToString(locale.language());
    // A bare language code names no country; QLocale would supply its most likely one.
    if (code.contains('_') || code.contains('-'))
        name += " (" + QLocale::territoryToString(locale.territory()) + ")";
    return name;
}

// The folder holding both files of a language's dictionary; empty when none does.
QString DictionaryFolder(const QString& code) {
    for (const std::string& folder : gFolders) {
        const QDir dir(QString::fromStdString(folder));
        // Both files must lie in the same folder; a ".dic" here and an ".aff" in a later folder do
        // not make a pair.
        if (dir.exists(code + ".dic") && dir.exists(code + ".aff")) return dir.absolutePath();
    }
    return {};
}

// Loads the chosen language's dictionary, or the first one that loads, once per change of language.
Hunhandle* Dictionary() {
    // A failed search is remembered as well, so a machine without dictionaries is not searched
    // again for every word.
    if (gChecker.tried) return gChecker.dictionary.get();
    gChecker.tried = true;
    const QStringList codes = DictionaryCodes();
    QStringList order;
    // The chosen language goes first and the whole list follows as a fallback: language 1 of de,
    // en, fr gives en, de, en, fr. The number chosen stays as it is even when another language
    // loads.
    if (gChecker.language < codes.size()) order.append(codes[gChecker.language]);
    order += codes;
    for (const QString& code : order) {
        const QString folder = DictionaryFolder(code);
        if (folder.isEmpty()) continue;
        const std::string aff = (folder + "/" + code + ".aff").toStdString();
        const std::string dic = (folder + "/" + code + ".dic").toStdString();
        Hunhandle* h = Hunspell_create(aff.c_str(), dic.c_str());
        if (!h) continue;
        gChecker.dictionary.reset(h);
        const char* encoding = Hunspell_get_dic_encoding(h);
        const QString name = QString::fromLatin1(encoding ? encoding : "").toUpper();
        gChecker.latin1 = name == "ISO8859-1" || name == "ISO-8859-1" || name == "LATIN1";
        return h;
    }
    return nullptr;
}

std::string ToDictionary(const std::string& utf8) {
    if (!gChecker.latin1) return utf8;
    const QByteArray bytes = QString::fromStdString(utf8).toLatin1();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

std::string FromDictionary(const char* text) {
    if (!gChecker.latin1) return text;
    return QString::fromLatin1(text).toStdString();
}

// Counts the UTF-16 units of the decoded text, not its bytes: "é" is two bytes and counts as one.
size_t Utf8Length(const std::string& s) {
    return size_t(QString::fromStdString(s).size());
}

// One letter longer, shorter or different.
bool OneEditApart(const std::string& a, const std::string& b) {
    const QString x = QString::fromStdString(a), y = QString::fromStdString(b);
    if (x == y || std::abs(x.size() - y.size()) > 1) return false;
    qsizetype i = 0;
    // Passes over the common start, then leaves out one letter of the longer word, or one of each
    // when they are equally long, and compares the rest. "cat" and "cart" part after two letters
    // and both end in "t", so they match; "form" and "from" leave "rm" and "om", so swapped
    // letters do not.
    while (i < x.size() && i < y.size() && x[i] == y[i])
        ++i;
    if (x.size() == y.size()) return x.mid(i + 1) == y.mid(i + 1);
    return x.size() > y.size() ? x.mid(i + 1) == y.mid(i) : x.mid(i) == y.mid(i + 1);
}

// A failed write leaves the old personal word file whole; a write cut short before leaves its copy beside the
// file, which the next write takes away.
bool WritePersonalFile() {
    // With no personal file set this counts as success, and learned words last only in memory.
    if (gChecker.personalFile.empty()) return true;
    std::string text;
    for (const std::string& word : gChecker.learned)
        text += word + '\n';
    return WriteFileClearingLeftovers(gChecker.personalFile,
                                      {reinterpret_cast<const UInt8*>(text.data()), text.size()}) == noErr;
}

} // namespace

bool SpellCheckerLanguageName(int n, std::string* name) {
    const QStringList codes = DictionaryCodes();
    if (n < 0 || n >= codes.size() || !name) return false;
    *name = ReadableName(codes[n]).toStdString();
    return true;
}

// The language number is kept and now counts in the new folders' list; the dictionary is looked
// for again at its next use. An empty list brings back the system's folders.
void SetSpellCheckerFolders(std::vector<std::string> folders) {
    gFolders = folders.empty() ? kSystemFolders : std::move(folders);
    gChecker.dictionary.reset();
    gChecker.tried = false;
}

// True means that the number is in the list, not that its dictionary loads: loading waits for the
// first use. Choosing the same language again starts a new search only if no dictionary is loaded.
bool SelectSpellCheckerLanguage(int n) {
    if (n < 0 || n >= DictionaryCodes().size()) return false;
    if (n != gChecker.language || !gChecker.dictionary) {
        gChecker.language = n;
        gChecker.dictionary.reset();
        gChecker.tried = false;
    }
    return true;
}

// May load the dictionary, so the first call can take longer than later ones.
bool SpellCheckerAvailable() {
    return gChecker.fake || Dictionary() != nullptr;
}

bool SpellCheckerKnowsWord(const std::string& word) {
    if (word.empty()) return true;
    // Learned and ignored words are looked up first, so they count as known with the fake checker
    // and even without a dictionary. The match is exact, capitals included.
    if (gChecker.learned.count(word) || gChecker.ignored.count(word)) return true;
    if (gChecker.fake) return gChecker.fakeWords.count(word) > 0;
    Hunhandle* h = Dictionary();
    // Without a dictionary all other words come out as unknown; SpellCheckerAvailable tells the
    // two cases apart.
    if (!h) return false;
    return Hunspell_spell(h, ToDictionary(word).c_str()) != 0;
}

std::vector<std::string> SpellCheckerSuggestions(const std::string& word) {
    std::vector<std::string> out;
    if (word.empty() || Utf8Length(word) > 255) return out;
    if (gChecker.fake) {
        for (const std::string& known : gChecker.fakeWords)
            if (OneEditApart(word, known)) out.push_back(known);
        return out;
    }
    Hunhandle* h = Dictionary();
    if (!h) return out;
    char** list = nullptr;
    const int n = Hunspell_suggest(h, &list, ToDictionary(word).c_str());
    for (int i = 0; i < n; ++i)
        out.push_back(FromDictionary(list[i]));
    // The library allocated the list and must free it, with the same count; the words were copied
    // out before.
    if (list) Hunspell_free_list(h, &list, n);
    return out;
}

// Replaces the learned words with those of the file and leaves the ignored ones alone. An empty
// path or a file that cannot be opened leaves none learned.
void SetSpellCheckerPersonalFile(const std::string& path) {
    gChecker.personalFile = path;
    gChecker.learned.clear();
    if (path.empty()) return;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // Reading in binary keeps the carriage return of a file with CRLF line ends, so it is taken
    // off here. The round trip through QString turns away lines that are not valid UTF-8, as their
    // bad bytes come back changed.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A damaged file may hold anything: only lines that are sensible words are taken.
        if (!line.empty() && line.size() <= 255 && line.find_first_of(" \t") == std::string::npos &&
            QString::fromStdString(line).toStdString() == line)
            gChecker.learned.insert(line);
    }
}

// The word goes into the set first because the file is written from the whole set; if writing
// fails it is taken out again, so memory and file agree. A word already learned is a success
// without a write.
bool SpellCheckerLearnWord(const std::string& word) {
    if (word.empty() || !gChecker.learned.insert(word).second) return true;
    if (WritePersonalFile()) return true;
    gChecker.learned.erase(word);
    return false;
}

// The reverse of learning, with the same rule: a failed write puts the word back, and a word that
// was not learned needs no write.
bool SpellCheckerForgetWord(const std::string& word) {
    if (!gChecker.learned.erase(word)) return true;
    if (WritePersonalFile()) return true;
    gChecker.learned.insert(word);
    return false;
}

bool SpellCheckerHasLearnedWord(const std::string& word) {
    return gChecker.learned.count(word) > 0;
}

// Ignored words are not written to the personal file; they last until removed or until the state
// is reset.
void SpellCheckerIgnoreWord(const std::string& word) {
    if (!word.empty()) gChecker.ignored.insert(word);
}

std::vector<std::string> SpellCheckerIgnoredWords() {
    return {gChecker.ignored.begin(), gChecker.ignored.end()};
}

void SpellCheckerRemoveIgnoredWord(const std::string& word) {
    gChecker.ignored.erase(word);
}

// Only the dictionary is replaced: learning, forgetting and ignoring work as before, and learning
// still writes to a personal file if one is set.
void UseFakeSpellChecker(std::vector<std::string> knownWords) {
    gChecker.fake = true;
    gChecker.fakeWords = {knownWords.begin(), knownWords.end()};
}

void ResetSpellingState() {
    gFolders = kSystemFolders;
    // Assigning a new state also frees the loaded dictionary and forgets the personal file's path,
    // while the file itself stays on disk.
    gChecker = CheckerState{};
}
