#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace zr {
namespace {

// A parser message quotes the last token read, which may be a whole long string.
constexpr std::size_t kMaxErrorChars = 200;

std::string Shortened(std::string_view view, std::size_t maxChars) {
    std::string text(view.substr(0, maxChars + 1));
    if (view.size() <= maxChars) return text;
    // Never leave half a UTF-8 character at the cut: back to the start of the character cut.
    std::size_t start = maxChars;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    text.resize(start);
    return text + "...";
}

// Builds the value from the parser's events like nlohmann's own DOM builder, but stops the
// parse at the first array or object past the depth limit, before it is made.
template <class Json>
class DepthLimitedBuilder : public nlohmann::json_sax<Json> {
public:
    using Base = nlohmann::json_sax<Json>;

    DepthLimitedBuilder(Json& root, int maxDepth) : _root(root), _maxDepth(maxDepth) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(typename Base::number_integer_t value) override { return Put(value); }
    bool number_unsigned(typename Base::number_unsigned_t value) override { return Put(value); }
    bool number_float(typename Base::number_float_t value, const typename Base::string_t&) override {
        return Put(value);
    }
    bool string(typename Base::string_t& value) override { return Put(std::move(value)); }
    bool binary(typename Base::binary_t& value) override { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(typename Base::string_t& name) override {
        _key = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        _error = Shortened(error.what(), kMaxErrorChars);
        return false;
    }

    const std::string& error() const { return _error; }

private:
    // Where the next value goes: the root, the end of the open array or the open object's key.
    Json* Place(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Json& parent = *_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[_key];
        slot = std::move(value);
        return &slot;
    }
    template <class T>
    bool Put(T&& value) {
        Place(Json(std::forward<T>(value)));
        return true;
    }
    bool Open(Json container) {
        if (static_cast<int>(_open.size()) >= _maxDepth) {
            _error = "nested deeper than " + std::to_string(_maxDepth) + " levels";
            return false;
        }
        _open.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    const int _maxDepth;
    std::vector<Json*> _open;  // the arrays and objects not closed yet, outermost first
    typename Base::string_t _key;
    std::string _error;
};

template <class Json>
bool ParseLimited(std::string_view text, Json& out, std::string& error, int maxDepth) {
    out = nullptr;
    Json built;
    DepthLimitedBuilder<Json> builder(built, maxDepth);
    if (Json::sax_parse(text.begin(), text.end(), &builder)) {
        out = std::move(built);
        return true;
    }
    error = builder.error().empty() ? "not valid JSON" : builder.error();
    return false;
}

// Writes JSON text until `budget` characters are out; values nested past the budget are never
// visited, so a value of any size or depth costs at most the excerpt.
template <class Json>
void Write(const Json& value, std::string& out, std::size_t budget) {
    if (out.size() > budget) return;
    if (value.is_array() || value.is_object()) {
        const bool array = value.is_array();
        out += array ? '[' : '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
            if (!first) out += ',';
            first = false;
            if (!array) out += Json(it.key()).dump() + ':';
            Write(*it, out, budget);
        }
        out += array ? ']' : '}';
        return;
    }
    if (value.is_string()) {
        // A string's text is cut before it is escaped, so a long one costs no more than a short one.
        const std::string& text = value.template get_ref<const std::string&>();
        out += Json(text.size() > budget ? text.substr(0, budget + 1) : text)
                   .dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Json>
std::string ExcerptOf(const Json& value, std::size_t maxChars) {
    std::string out;
    Write(value, out, maxChars);
    return Shortened(out, maxChars);
}

}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& out, std::string& error, int maxDepth) {
    return ParseLimited(text, out, error, maxDepth);
}

bool JsonText::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, int maxDepth) {
    return ParseLimited(text, out, error, maxDepth);
}

std::string JsonText::Excerpt(const nlohmann::json& value, std::size_t maxChars) {
    return ExcerptOf(value, maxChars);
}

std::string JsonText::Excerpt(const nlohmann::ordered_json& value, std::size_t maxChars) {
    return ExcerptOf(value, maxChars);
}

std::string JsonText::Prefix(std::string_view text, std::size_t maxChars) {
    return Shortened(text, maxChars);
}

}  // namespace zr
