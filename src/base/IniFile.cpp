/*
 * Keeps an INI file in memory as an ordered list of sections, each holding parallel key and value
 * vectors, and writes it back through writeFileAtomically. Open reads every line into sections_,
 * and entry 0 collects the keys that come before the first header. GetValue and SetValue search
 * that list with namesEqual, which follows the ignoreCase flag given to Open. SetValue raises
 * modified_ only on a real change, and Flush writes the file only while modified_ is set; the
 * destructor calls Flush when saveOnRelease was set. Opening again first saves the previous file
 * (if so set) and then forgets it.
 */
#include "base/IniFile.h"

#include "base/AtomicFile.h"

#include <algorithm>
#include <fstream>

namespace {

const char* const WhiteSpace = " \t\r\n\v\f";

// Removes leading and trailing white space; an all-blank text gives an empty string, so callers
// can test empty() afterwards.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(WhiteSpace);
    return text.substr(first, last - first + 1);
}

bool isCommentKey(const std::string& key)
{
    // Requires a non-empty key, which Open checks first; a key starting with one of these four
    // characters marks the whole line as a comment.
    return key[0] == ';' || key[0] == '/' || key[0] == '\\' || key[0] == '*';
}

// Cuts a value at its comment: "//" first, then a tab followed by ';', then
// "/*". White space before the comment stays.
std::string withoutComment(std::string value)
{
    for (const char* marker : {"//", "\t;", "/*"}) {
        const auto at = value.find(marker);
        if (at != std::string::npos)
            value.erase(at);
    }
    return value;
}

char lowerAscii(char c)
{
    // Folding is ASCII-only, so bytes outside A to Z, UTF-8 sequences included, compare exactly
    // even with ignoreCase.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

CIniFile::~CIniFile()
{
    // Only an object opened with saveOnRelease writes on destruction; otherwise unsaved changes
    // are dropped.
    if (saveOnRelease_)
        Flush();
}

void CIniFile::clear()
{
    sections_.clear();
    fileName_.clear();
    modified_ = false;
}

bool CIniFile::Open(const std::string& fileName, bool saveOnRelease, bool ignoreCase)
{
    // Reopening saves the previous file first when it was opened to save, then forgets it, so a
    // failed open below leaves the object unbound.
    if (isBound()) {
        if (saveOnRelease_)
            Flush();
        clear();
    }
    // The new flags take effect even when the open then fails.
    saveOnRelease_ = saveOnRelease;
    ignoreCase_ = ignoreCase;

    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        // A missing file is created empty.
        std::ofstream create(fileName, std::ios::binary | std::ios::app);
        // Opening for append creates a missing file without truncating one that exists but could
        // not be read.
        if (!create)
            return false;
        create.close();
        in.open(fileName, std::ios::binary);
        if (!in)
            return false;
    }

    fileName_ = fileName;
    // Entry 0 has an empty name and gathers the keys before the first header; findSection("")
    // reaches it.
    sections_.push_back(Section{});
    std::string line;
    while (std::getline(in, line)) {
        line = trimmed(line);
        // A header is recognised only when the whole trimmed line is bracketed; the name keeps
        // inner spaces, so "[ a ]" names " a ".
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            sections_.push_back(Section{line.substr(1, line.size() - 2), {}, {}});
            continue;
        }
        // A line without '=' becomes a key with an empty value, since substr with npos takes the
        // whole line.
        const auto equals = line.find('=');
        std::string key = trimmed(line.substr(0, equals));
        std::string value = equals == std::string::npos ? std::string() : trimmed(line.substr(equals + 1));
        // Blank and comment lines are not stored, so writeFile leaves them out when it rewrites
        // the file.
        if (key.empty() || isCommentKey(key))
            continue;
        sections_.back().keys.push_back(std::move(key));
        sections_.back().values.push_back(std::move(value));
    }
    modified_ = false;
    return true;
}

bool CIniFile::namesEqual(const std::string& a, const std::string& b) const
{
    if (!ignoreCase_)
        return a == b;
    // Sizes are compared first because three-iterator std::equal reads b for as many characters as
    // a has.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

int CIniFile::findSection(const std::string& name) const
{
    // The first matching section wins, so the keys of a later duplicate header are never reached
    // by lookups or changes.
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        if (namesEqual(sections_[i].name, name))
            return static_cast<int>(i);
    }
    return -1;
}

int CIniFile::findKey(const Section& section, const std::string& key) const
{
    // Searched from the end, so the last of several equal keys is the one read and changed.
    for (std::size_t i = section.keys.size(); i-- > 0;) {
        if (namesEqual(section.keys[i], key))
            return static_cast<int>(i);
    }
    return -1;
}

std::string CIniFile::GetValue(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    const int s = findSection(section);
    if (s < 0)
        return defaultValue;
    const Section& found = sections_[static_cast<std::size_t>(s)];
    const int k = findKey(found, key);
    if (k < 0)
        return trimmed(defaultValue);
    // Comments are cut only when reading; the stored value keeps them, so a rewrite preserves
    // inline comments.
    return withoutComment(found.values[static_cast<std::size_t>(k)]);
}

void CIniFile::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    // An unbound object ignores changes, so nothing is marked modified without a file to write.
    if (!isBound())
        return;
    int s = findSection(section);
    if (s < 0) {
        // A new section goes after every existing one.
        sections_.push_back(Section{section, {}, {}});
        s = static_cast<int>(sections_.size()) - 1;
        modified_ = true;
    }
    Section& target = sections_[static_cast<std::size_t>(s)];
    const int k = findKey(target, key);
    if (k < 0) {
        target.keys.push_back(key);
        target.values.push_back(value);
        modified_ = true;
        return;
    }
    // Values are compared exactly: a change of letter case alone is a change.
    std::string& old = target.values[static_cast<std::size_t>(k)];
    if (old != value)
        modified_ = true;
    old = value;
}

bool CIniFile::Flush()
{
    // Nothing to write counts as success; Flush does not look at saveOnRelease_.
    if (!isBound() || !modified_)
        return true;
    if (!writeFile())
        return false;
    // modified_ is cleared only after a successful write, so a failed Flush can be retried.
    modified_ = false;
    return true;
}

// The file is replaced atomically, so a failed write (full disk, no
// permission) never leaves a truncated or half-written settings file.
bool CIniFile::writeFile() const
{
    // Entry 0 holds the lines before the first header and has none; every
    // other section keeps its header, also an empty "[]".
    std::string text;
    // Every line is written with "\n"; a file read with "\r\n" ends comes back with "\n" only,
    // because trimmed dropped the '\r'.
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        if (s > 0)
            text += "[" + section.name + "]\n";
        for (std::size_t i = 0; i < section.keys.size(); ++i)
            text += section.keys[i] + "=" + section.values[i] + "\n";
    }
    return writeFileAtomically(fileName_, text);
}
