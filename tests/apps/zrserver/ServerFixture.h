// A data folder, the administration commands on it and, on demand, a server on a free loopback
// port with a client pointed at it.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/zrserver/AdminCommands.h"
#include "apps/zrserver/BackendServer.h"
#include "engine/core/Clock.h"
#include "tests/support/TempDir.h"

namespace zr::server::test {

class ServerFixture : public ::testing::Test {
protected:
    zr::test::TempDir dir;
    std::unique_ptr<BackendServer> server;
    std::unique_ptr<httplib::Client> client;
    std::string adminOut, adminErr;

    // The operator's data folder, made before any command runs on it.
    void SetUp() override { std::filesystem::create_directories(data()); }

    void TearDown() override {
        client.reset();
        if (server) server->Stop();
        Clock::UseSystemClock();
    }

    std::filesystem::path data() const { return dir / "data"; }

    // Runs `zrserver <args> --data <data folder>`; the exit code.
    int Admin(std::vector<std::string> args) {
        args.push_back("--data");
        args.push_back(data().string());
        return AdminRaw(args);
    }
    int AdminRaw(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        AdminCommands commands(out, err, dir / "assets");
        int code = commands.Run(args);
        adminOut = out.str();
        adminErr = err.str();
        return code;
    }

    void StartServer(BackendServerOptions options = {}) {
        options.dataDir = data();
        server = std::make_unique<BackendServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    static void WriteFile(const std::filesystem::path& file, std::string_view text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    // POSTs a URL-encoded form body and parses the answer; the HTTP status goes to `status`.
    nlohmann::json PostForm(const std::string& path, const std::string& body, int* status = nullptr) {
        auto res = client->Post(path, body, "application/x-www-form-urlencoded");
        EXPECT_TRUE(res) << path;
        if (!res) return nlohmann::json();
        if (status) *status = res->status;
        return nlohmann::json::parse(res->body, nullptr, false);
    }

    // The Description of every item in a news answer, in order.
    static std::vector<std::string> Titles(const nlohmann::json& answer) {
        std::vector<std::string> titles;
        if (!answer.contains("Items")) return titles;
        for (const auto& item : answer["Items"]) titles.push_back(item.value("Description", "?"));
        return titles;
    }
};

}  // namespace zr::server::test
