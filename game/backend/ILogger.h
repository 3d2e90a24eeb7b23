// Where the backend client writes its messages; the default writes to the engine's log.
#pragma once

#include <string_view>

namespace zr {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Error(std::string_view message) = 0;
    virtual void Info(std::string_view message) = 0;
};

class ConsoleLogger : public ILogger {
public:
    void Error(std::string_view message) override;
    void Info(std::string_view message) override;
};

}  // namespace zr
