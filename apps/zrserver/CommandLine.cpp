/*
 * Turns a list of words into a map of option values, stopping at the first error with a message
 * that quotes the offending word. Lookups then read the map, and an absent option gives none.
 */
#include "apps/zrserver/CommandLine.h"

#include "engine/core/Format.h"

namespace zr::server {

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args,
                                              const std::set<std::string_view>& known, std::string& error) {
    CommandLine line;
    // Words are taken in pairs, and the second is stored unchecked: "--lang --store" sets lang to
    // "--store".
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& word = args[i];
        if (!word.starts_with("--")) {
            error = Format("unexpected argument '{0}'", word);
            return std::nullopt;
        }
        std::string name = word.substr(2);
        if (!known.contains(name)) {
            error = Format("unknown option {0}", word);
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = Format("option {0} needs a value", word);
            return std::nullopt;
        }
        // emplace keeps the first value and reports the duplicate.
        if (!line._values.emplace(name, args[i + 1]).second) {
            error = Format("option {0} is given twice", word);
            return std::nullopt;
        }
    }
    return line;
}

std::optional<std::string> CommandLine::Get(std::string_view name) const {
    auto it = _values.find(std::string(name));
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

}  // namespace zr::server
