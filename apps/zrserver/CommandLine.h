// "--name value" options of one zrserver command, checked against the names the command knows,
// so a typo is an error instead of an option silently ignored.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zr::server {

class CommandLine {
public:
    // Reads `args` (without the program and command words). None with `error` set on a word that
    // is not an option, an unknown or repeated option, or an option without its value.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args,
                                            const std::set<std::string_view>& known, std::string& error);

    bool Has(std::string_view name) const { return _values.find(std::string(name)) != _values.end(); }
    std::optional<std::string> Get(std::string_view name) const;
    std::string GetOr(std::string_view name, std::string fallback) const {
        return Get(name).value_or(fallback);
    }

private:
    std::map<std::string, std::string> _values;
};

}  // namespace zr::server
