// zrserver: the makers' backend and configuration server for local runs and tests, plus the
// commands that fill its data folder.
#include <pthread.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "apps/zrserver/AdminCommands.h"
#include "apps/zrserver/BackendServer.h"
#include "apps/zrserver/CommandLine.h"
#include "apps/zrserver/IntegerText.h"
#include "engine/core/Log.h"

namespace {

using zr::server::AdminCommands;

// Runs the server until SIGINT or SIGTERM. The exit code is 2 for a bad command line, 1 when the
// server cannot start and 0 after a signalled stop.
int Serve(const std::vector<std::string>& args) {
    std::string error;
    auto line = zr::server::CommandLine::Parse(
        args, {"data", "port", "bind", "public-url", "web", "web-origin"}, error);
    if (!line) {
        std::cerr << "zrserver: " << error << '\n';
        AdminCommands::PrintUsage(std::cerr);
        return 2;
    }
    zr::server::BackendServerOptions options;
    options.dataDir = line->GetOr("data", "");
    // Without --bind the options' own initial host stays; an empty --bind value is refused below
    // with the usage text.
    options.bindHost = line->GetOr("bind", options.bindHost);
    options.publicUrl = line->GetOr("public-url", "");
    options.webDir = line->GetOr("web", "");
    options.webOrigin = line->GetOr("web-origin", "");
    // Port 0 passes the range, and the line printed after the start takes its port from the server
    // rather than from these options.
    auto port = zr::server::ParseInteger(line->GetOr("port", "8787"), 0, 65535);
    if (options.dataDir.empty() || !port || options.bindHost.empty()) {
        AdminCommands::PrintUsage(std::cerr);
        return 2;
    }
    options.port = static_cast<int>(*port);

    // The listener's threads inherit this mask, so only the wait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // This has to come before the server makes a thread: one created earlier would keep the
    // signals unblocked and could take a SIGINT itself, ending the process without Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    zr::server::BackendServer server(options);
    if (!server.Start(error)) {
        std::cerr << "zrserver: " << error << '\n';
        return 1;
    }
    std::cout << "listening on " << server.host() << ':' << server.port() << std::endl;
    int signal = 0;
    // A signal that came during the start is still pending here and ends the wait at once.
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    zr::Log::EnableStderr(zr::LogLevel::Info);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        AdminCommands::PrintUsage(std::cout);
        return 0;
    }
    if (AdminCommands::Handles(args)) return AdminCommands(std::cout, std::cerr).Run(args);
    return Serve(args);
}
