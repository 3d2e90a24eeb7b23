// Request records: the route, extra form fields in insertion order, and which standard fields
// (token, user, data, store) to add.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/backend/BackendEnums.h"
#include "game/backend/BackendJson.h"

namespace zr {

// Form fields in the order they were added.
using FormFields = std::vector<std::pair<std::string, std::string>>;

class MyRequest {
public:
    virtual ~MyRequest() = default;
    virtual std::string ActionPath() const = 0;
    FormFields CustomValues;
    zr::Param Params = kNoParams;
    // The record as a JSON object of its members (the "data" field).
    virtual nlohmann::json ToJson() const;
};

class SimpleRequest : public MyRequest {
public:
    explicit SimpleRequest(std::string path) : _path(std::move(path)) {}
    std::string ActionPath() const override { return _path; }

private:
    std::string _path;
};

template <class T>
class AloneValueRequest : public SimpleRequest {
public:
    AloneValueRequest(std::string path, T field) : SimpleRequest(std::move(path)), Value(std::move(field)) {}
    T Value;
    nlohmann::json ToJson() const override {
        nlohmann::json j = SimpleRequest::ToJson();
        j["Value"] = JsonCodec<T>::Write(Value);
        return j;
    }
};

}  // namespace zr
