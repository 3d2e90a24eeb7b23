// Where analytics events go: a named event, with or without string parameters in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zr {

using AnalyticParameters = std::vector<std::pair<std::string, std::string>>;

class IAnalyticAdapter {
public:
    virtual ~IAnalyticAdapter() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticParameters& values) = 0;
};

}  // namespace zr
