#pragma once

#include <string>
#include <vector>

// The program's INI settings file. The whole file is read into memory when
// it is opened, lookups and changes work on memory, and the file is
// rewritten (atomically) when the object is released or closed, and only
// when something changed. Texts are byte strings; nothing is converted.
class CIniFile {
public:
    CIniFile() = default;
    ~CIniFile();
    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    // Binds the file (created empty when missing); the caller passes the full
    // path. Returns false when the file cannot be opened; the object then
    // stays unbound, lookups give their defaults and changes are ignored.
    bool Open(const std::string& fileName, bool saveOnRelease, bool ignoreCase);

    // First matching section, last matching key, comments cut from the value.
    std::string GetValue(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    void SetValue(const std::string& section, const std::string& key, const std::string& value);

    // Writes the file now when it is bound, set to save and modified.
    // Returns false when the write failed (the old file is then untouched).
    bool Flush();

    bool isBound() const { return !fileName_.empty(); }
    bool isModified() const { return modified_; }
    const std::string& fileName() const { return fileName_; }

private:
    struct Section {
        std::string name;
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };

    int findSection(const std::string& name) const;
    int findKey(const Section& section, const std::string& key) const;
    bool namesEqual(const std::string& a, const std::string& b) const;
    bool writeFile() const;
    void clear();

    std::vector<Section> sections_;
    std::string fileName_;
    bool ignoreCase_ = false;
    bool saveOnRelease_ = false;
    bool modified_ = false;
};
