// Fields of a form POST, kept in the order they were added (the backend reads them in that order)
// and sent URL-encoded as application/x-www-form-urlencoded.
#pragma once

#include <string>
#include <string_view>

#include "engine/web/WebTransport.h"

namespace zr {

class WWWForm {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    // A repeated name adds a second field; nothing is replaced.
    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);

    const WebHeaders& fields() const { return _fields; }
    bool empty() const { return _fields.empty(); }

    // "name=value&name2=value2", every byte outside A-Z a-z 0-9 - . _ ~ percent-escaped.
    std::string Encode() const;
    static std::string Escape(std::string_view text);

private:
    WebHeaders _fields;
};

}  // namespace zr
