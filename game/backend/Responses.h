// Response records: every response is a JSON object with an integer "error" (0 is success).
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/JsonText.h"
#include "game/backend/BackendJson.h"
#include "game/backend/ErrorCode.h"

namespace zr {

// Base of the response records. A derived FromJson calls this one first, which brings in the
// object check and the error code, then reads its own members; a derived ToJson adds its members
// to the object built here.
class Response {
public:
    virtual ~Response() = default;
    // ResponseHandler::Error casts this number to ErrorCode. It starts at 0, so a response that
    // was only constructed counts as a success.
    int error = 0;
    bool NoError() const { return error == 0; }
    bool IsError() const { return error != 0; }

    virtual void FromJson(const nlohmann::json& j) {
        if (!j.is_object()) throw BackendJsonError("expected a JSON object, got " + JsonText::Excerpt(j));
        ReadMember(j, "error", error);
    }
    virtual nlohmann::json ToJson() const { return {{"error", error}}; }
};

// Carries a single value. T needs a JsonCodec with a Write function, because ToJson goes through
// it.
template <class T>
class AloneValueResponse : public Response {
public:
    // The braces value-initialize, so a plain number starts at 0 instead of being indeterminate
    // when no "Value" was read.
    T Value{};
    void FromJson(const nlohmann::json& j) override {
        Response::FromJson(j);
        ReadMember(j, "Value", Value);
    }
    nlohmann::json ToJson() const override {
        auto j = Response::ToJson();
        j["Value"] = JsonCodec<T>::Write(Value);
        return j;
    }
};

template <class T>
class ListItemResponse : public Response {
public:
    std::vector<T> Items;
    void FromJson(const nlohmann::json& j) override {
        Response::FromJson(j);
        ReadMember(j, "Items", Items);
    }
    nlohmann::json ToJson() const override {
        auto j = Response::ToJson();
        // Goes through the codec of the whole vector, so T need not convert to JSON by itself.
        j["Items"] = JsonCodec<std::vector<T>>::Write(Items);
        return j;
    }
};

class TableResponse : public Response {
public:
    // Rows stay as raw JSON values, so their shape is not checked here and is left to the reader
    // of the table.
    std::vector<nlohmann::json> Table;
    void FromJson(const nlohmann::json& j) override {
        Response::FromJson(j);
        ReadMember(j, "Table", Table);
    }
    nlohmann::json ToJson() const override {
        auto j = Response::ToJson();
        j["Table"] = Table;
        return j;
    }
};

class CatalogResponse : public Response {
public:
    // Starts as an empty object, because a default JSON value is null and ToJson would then write
    // null for "References".
    nlohmann::json References = nlohmann::json::object();
    std::string Description;
    void FromJson(const nlohmann::json& j) override {
        Response::FromJson(j);
        ReadMember(j, "References", References);
        ReadMember(j, "Description", Description);
    }
    nlohmann::json ToJson() const override {
        auto j = Response::ToJson();
        j["References"] = References;
        j["Description"] = Description;
        return j;
    }
};

class CatalogJsonResponse : public Response {
public:
    // Declared because the constructor below suppresses the implicit one, and
    // ResponseHandler::NotCorrectParams builds its response without arguments.
    CatalogJsonResponse() = default;
    explicit CatalogJsonResponse(std::string json) : Json(std::move(json)) {}
    std::string Json;
    std::string Description;
    void FromJson(const nlohmann::json& j) override {
        Response::FromJson(j);
        ReadMember(j, "Json", Json);
        ReadMember(j, "Description", Description);
    }
    nlohmann::json ToJson() const override {
        auto j = Response::ToJson();
        // Json is a string, so it is written as quoted text and not as a nested object: {"a":1}
        // goes out as "{\"a\":1}".
        j["Json"] = Json;
        j["Description"] = Description;
        return j;
    }
};

// Like CatalogJsonResponse, but with a hash in place of the description. Json is kept as received:
// nothing here unpacks it or compares it with CurrentHash.
class CatalogJsonResponseZIP : public Response {
public:
    CatalogJsonResponseZIP() = default;
    explicit CatalogJsonResponseZIP(std::string json) : Json(std::move(json)) {}
    std::string Json;
    std::string CurrentHash;
    void FromJson(const nlohmann::json& j) override {
        Response::FromJson(j);
        ReadMember(j, "Json", Json);
        ReadMember(j, "CurrentHash", CurrentHash);
    }
    nlohmann::json ToJson() const override {
        auto j = Response::ToJson();
        j["Json"] = Json;
        j["CurrentHash"] = CurrentHash;
        return j;
    }
};

}  // namespace zr
