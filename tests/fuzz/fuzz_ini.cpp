// The settings file parser and writer against arbitrary file contents.
// Property: every value the parsed file answers is answered the same after
// the file was rewritten and read again, and a value set is read back.
#include "FuzzCheck.h"
#include "base/IniFile.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const WhiteSpace = " \t\r\n\v\f";

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

// Section and key names the file holds, found the way a reader sees them.
std::vector<std::pair<std::string, std::string>> namesIn(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> names;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        names.emplace_back(section, trimmed(line.substr(0, line.find('='))));
    }
    return names;
}

bool isFuzzSection(std::string name)
{
    for (char& c : name)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return name == "fuzz";
}

void writeFile(const char* path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* file = std::fopen(path, "wb");
    FUZZ_CHECK(file != nullptr);
    if (size > 0)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* path = fuzzScratchPath(".ini");
    writeFile(path, data, size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool ignoreCase = size > 0 && (data[0] & 1);

    std::vector<std::string> before;
    const auto names = namesIn(text);
    {
        CIniFile ini;
        FUZZ_CHECK(ini.Open(path, true, ignoreCase));
        for (const auto& [section, key] : names)
            before.push_back(ini.GetValue(section, key, "\x01missing"));
        ini.SetValue("Fuzz", "Written", "Value");
    }
    CIniFile again;
    FUZZ_CHECK(again.Open(path, false, ignoreCase));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (isFuzzSection(names[i].first))
            continue; // the value set below may have replaced it
        FUZZ_CHECK(again.GetValue(names[i].first, names[i].second, "\x01missing") == before[i]);
    }
    FUZZ_CHECK(again.GetValue("Fuzz", "Written", "") == "Value");
    std::remove(path);
    return 0;
}
