/*
 * Carries out the server's maintenance commands: adding, listing and removing news, and filling a
 * data folder with sample configuration and news. Run picks the command from the first words; each
 * command checks its options before it touches the data folder, then opens news.db there and
 * returns an exit code, with errors going through Fail. Records name their picture, whose file
 * lies in the pictures folder, so adding imports the file before the record and removing deletes
 * it only when no record names it any more.
 */
#include "apps/zrserver/AdminCommands.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "apps/zrserver/BackendNames.h"
#include "apps/zrserver/CommandLine.h"
#include "apps/zrserver/ConfigFiles.h"
#include "apps/zrserver/IntegerText.h"
#include "apps/zrserver/NewsStore.h"
#include "apps/zrserver/PictureFiles.h"
#include "apps/zrserver/SampleData.h"
#include "engine/core/Format.h"
#include "engine/web/WebAddress.h"

#ifndef ZR_DEFAULT_ASSETS_DIR
// The build can set the assets folder; otherwise it is "assets" under the directory the command is
// started in.
#define ZR_DEFAULT_ASSETS_DIR "assets"
#endif

namespace zr::server {
namespace {

namespace fs = std::filesystem;

// Exit codes. kUsage means the command line was wrong and nothing was opened or written; kFailed
// means the command was understood but could not be carried out.
constexpr int kUsage = 2;
constexpr int kFailed = 1;

// The data folder named by --data; `create` makes it when missing.
std::optional<fs::path> DataFolder(const CommandLine& line, bool create, std::string& error) {
    auto dir = line.Get("data");
    if (!dir || dir->empty()) {
        error = "--data DIR is required";
        return std::nullopt;
    }
    std::error_code ec;
    // The result of the creation is not tested here, because the check below fails as well when
    // the folder could not be made.
    if (create) fs::create_directories(*dir, ec);
    if (!fs::is_directory(*dir, ec)) {
        error = Format("data folder {0} does not exist", *dir);
        return std::nullopt;
    }
    return fs::path(*dir);
}

// Reads an optional option through `convert`; false (with `error`) when given but invalid.
template <class T, class Convert>
bool ReadOptional(const CommandLine& line, std::string_view name, std::optional<T>& out, Convert convert,
                  std::string& error) {
    auto text = line.Get(name);
    // An option not given is a success that leaves `out` empty, so callers can tell it from a
    // given value and choose their own default.
    if (!text) return true;
    out = convert(*text);
    if (!out) error = Format("--{0}: '{1}' is not valid", name, *text);
    return out.has_value();
}

// Narrows without a check of its own, so the value must already fit an int; the ranges ReadDraft
// passes to ParseInteger see to that.
std::optional<int> ToInt(std::optional<std::int64_t> value) {
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// An http(s) address of visible ASCII only: it is written into the configuration's JSON, which
// cannot hold bytes that are not UTF-8 (writing them threw and ended the command).
bool IsWebAddress(std::string_view url) {
    std::string_view rest = url.starts_with("https://")  ? url.substr(8)
                            : url.starts_with("http://") ? url.substr(7)
                                                         : "";
    // Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they are
    // above 0x7f). Spaces and control characters fail too.
    return !rest.empty() && std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool IsConfigFile(const std::string& name) {
    // The ending matters as well as the start: the ".tmp" file SetWebHost writes beside a
    // configuration does not pass.
    return name.starts_with("Config_VX7_") && name.ends_with(".json");
}

// Points the configuration file's WebHost (where the game asks for its news) at `url`, keeping
// the rest of the file; written beside it first so a failure leaves the old file whole.
bool SetWebHost(const fs::path& file, const std::string& url, std::string& error) {
    std::ifstream in(file);
    // Parsing without exceptions: text that is not JSON, or a file that could not be opened, gives
    // a discarded value, which the check below reports. The ordered type keeps the members in the
    // file's own order when it is written back.
    auto config = nlohmann::ordered_json::parse(in, nullptr, false);
    // Closed before the rename below, since Windows does not replace a file that is still open
    // this way.
    in.close();
    if (config.is_discarded() || !config.is_object()) {
        error = Format("{0} is not a JSON object; its WebHost is left as it is", file.string());
        return false;
    }
    config["WebHost"] = WebAddress::Join(url, "");  // the game joins its routes to it
    const fs::path temporary = file.string() + ".tmp";
    // The unnamed stream is closed at the end of this statement, before the file is renamed.
    std::ofstream(temporary) << config.dump(2) << '\n';
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) error = Format("cannot write {0}: {1}", file.string(), ec.message());
    return !ec;
}

// The sample news' picture: the one tools/newsgen draws into the assets, else a plain banner.
std::string SamplePicture(const fs::path& assets, std::ostream& out) {
    const fs::path file = assets / "ServerData" / "News" / (std::string(SampleData::kPictureName) + ".png");
    std::string bytes;
    // Both must hold, the file read and its bytes looking like a PNG; otherwise the banner takes
    // its place.
    if (ReadWholeFile(file, bytes) && PictureFiles::LooksLikePng(bytes)) return bytes;
    std::error_code ec;
    // A missing picture is replaced silently; only one that exists but cannot be used gets a
    // message.
    if (fs::exists(file, ec)) out << file.string() << " is not a PNG picture; a plain banner instead\n";
    return SampleData::NewsPicturePng();
}

// The record `news add` describes, picture aside.
std::optional<NewsRecord> ReadDraft(const CommandLine& line, std::string& error) {
    // An empty value counts as missing. This check is also what allows game, lang, title and text
    // to be dereferenced further down without another test.
    for (const char* required : {"game", "lang", "title", "text"}) {
        if (line.GetOr(required, "").empty()) {
            error = Format("--{0} is required", required);
            return std::nullopt;
        }
    }
    // Makes a converter for one range. The inner function copies min and max because it is called
    // after this one has returned.
    auto number = [](std::int64_t min, std::int64_t max) {
        return [min, max](const std::string& t) { return ToInt(ParseInteger(t, min, max)); };
    };
    auto date = [](const std::string& t) { return NewsStore::NormalizeDate(t); };
    std::optional<int> game, lang, store, type, priority;
    std::optional<std::string> start, end;
    // The chain stops at the first invalid option, so `error` names that one and is not
    // overwritten by a later one.
    bool ok = ReadOptional(line, "game", game, number(0, 65535), error) &&
              ReadOptional(
                  line, "lang", lang, [](const std::string& t) { return LanguageNumber(t); }, error) &&
              ReadOptional(
                  line, "store", store, [](const std::string& t) { return StoreNumber(t); }, error) &&
              ReadOptional(
                  line, "type", type, [](const std::string& t) { return NewsTypeNumber(t); }, error) &&
              ReadOptional(line, "priority", priority, number(-1000000, 1000000), error) &&
              ReadOptional(line, "start", start, date, error) && ReadOptional(line, "end", end, date, error);
    if (!ok) return std::nullopt;
    // Compared as text, in the form NormalizeDate returns. Equal dates are refused too: the end is
    // the first moment the item is no longer shown, so it would never appear. With only one date
    // there is nothing to compare.
    if (start && end && *start >= *end) {
        error = "--end must come after --start";
        return std::nullopt;
    }
    NewsRecord r;
    r.game = *game;
    r.lang = *lang;
    // Stays empty when no store was named; the list shows such an item as "all".
    r.store = store;
    r.type = type.value_or(kNewsTypeAnnouncement);
    r.priority = priority.value_or(0);
    r.title = *line.Get("title");
    r.note = *line.Get("text");
    r.buttonLink = line.GetOr("link", "");
    // The default caption depends on the link set just above: "Open" when there is one to follow,
    // "OK" when the button has none.
    r.buttonName = line.GetOr("button", r.buttonLink.empty() ? "OK" : "Open");
    r.start = start;
    r.end = end;
    return r;
}

std::string Dash(const std::optional<std::string>& text) {
    // Keeps an absent value from leaving an empty column in the tab-separated list.
    return text ? *text : "-";
}

}  // namespace

AdminCommands::AdminCommands(std::ostream& out, std::ostream& err, fs::path assetsDir)
    : _out(out), _err(err), _assetsDir(std::move(assetsDir)) {}

AdminCommands::AdminCommands(std::ostream& out, std::ostream& err)
    : AdminCommands(out, err, ZR_DEFAULT_ASSETS_DIR) {}

bool AdminCommands::Handles(const std::vector<std::string>& args) {
    // Looks at the first word only, so "news" with an unknown or missing second word still comes
    // to Run and gets the usage text.
    return !args.empty() && (args[0] == "news" || args[0] == "init-sample");
}

int AdminCommands::Run(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "init-sample") return InitSample({args.begin() + 1, args.end()});
    // The size is tested first because args[1] and begin() + 2 need two words; "news" alone falls
    // through to the usage text.
    if (args.size() >= 2 && args[0] == "news") {
        std::vector<std::string> options(args.begin() + 2, args.end());
        if (args[1] == "add") return NewsAdd(options);
        if (args[1] == "list") return NewsList(options);
        if (args[1] == "remove") return NewsRemove(options);
    }
    PrintUsage(_err);
    return kUsage;
}

// Returns the code it is given, so a command can report and leave in one statement.
int AdminCommands::Fail(int code, const std::string& message) {
    _err << "zrserver: " << message << '\n';
    return code;
}

int AdminCommands::NewsAdd(const std::vector<std::string>& options) {
    std::string error;
    auto line = CommandLine::Parse(options,
                                   {"data", "game", "lang", "title", "text", "store", "link", "button",
                                    "picture", "start", "end", "priority", "type"},
                                   error);
    if (!line) return Fail(kUsage, error);
    // The whole draft is checked before the data folder is opened, so a mistyped option leaves no
    // imported picture behind.
    auto record = ReadDraft(*line, error);
    if (!record) return Fail(kUsage, error);
    // Like serving, adding needs a data folder made on purpose (init-sample makes one).
    auto data = DataFolder(*line, false, error);
    if (!data) return Fail(kFailed, error);
    auto store = NewsStore::Open(*data / "news.db", error);
    if (!store) return Fail(kFailed, error);

    PictureFiles pictures(*data / "pictures");
    if (auto source = line->Get("picture")) {
        // Imported before the record is added, because the record stores the name that Import
        // returns. Without --picture the record simply has none.
        record->picture = pictures.Import(*source, error);
        if (!record->picture) return Fail(kFailed, error);
    }
    auto id = store->Add(*record, error);
    if (!id) {
        // The record was not added, so its picture is taken away again, unless a record already in
        // the database has the same picture name.
        if (record->picture && !store->PictureInUse(*record->picture)) pictures.Remove(*record->picture);
        return Fail(kFailed, error);
    }
    _out << "added news " << *id << '\n';
    return 0;
}

int AdminCommands::NewsList(const std::vector<std::string>& options) {
    std::string error;
    auto line = CommandLine::Parse(options, {"data"}, error);
    if (!line) return Fail(kUsage, error);
    auto data = DataFolder(*line, false, error);
    if (!data) return Fail(kFailed, error);
    auto store = NewsStore::Open(*data / "news.db", error);
    if (!store) return Fail(kFailed, error);
    std::vector<NewsRecord> records;
    if (!store->List(records)) return Fail(kFailed, "cannot read the news database");

    // The columns here must stay in the order of the values written below.
    _out << "id\tgame\tstore\tlang\ttype\tpriority\tstart\tend\tpicture\ttitle\n";
    for (const auto& r : records) {
        // Store and language are shown by name, the type by its number; an item without a store is
        // for all of them.
        _out << r.id << '\t' << r.game << '\t' << (r.store ? StoreName(*r.store) : "all") << '\t'
             << LanguageName(r.lang) << '\t' << r.type << '\t' << r.priority << '\t' << Dash(r.start) << '\t'
             << Dash(r.end) << '\t' << Dash(r.picture) << '\t' << r.title << '\n';
    }
    return 0;
}

int AdminCommands::NewsRemove(const std::vector<std::string>& options) {
    std::string error;
    auto line = CommandLine::Parse(options, {"data", "id"}, error);
    if (!line) return Fail(kUsage, error);
    auto idText = line->Get("id");
    if (!idText) return Fail(kUsage, "--id N (a news id) is required");
    // The range is checked on the 64-bit number, before it is narrowed to int for the store.
    auto id = ParseInteger(*idText, 1, NewsStore::kMaxId);
    if (!id) {
        return Fail(kUsage, Format("--id: '{0}' is not a news id (a whole number from 1 to {1})", *idText,
                                   NewsStore::kMaxId));
    }
    auto data = DataFolder(*line, false, error);
    if (!data) return Fail(kFailed, error);
    auto store = NewsStore::Open(*data / "news.db", error);
    if (!store) return Fail(kFailed, error);

    // Receives the removed record's picture name. PictureInUse is asked only after the removal;
    // before it, the record itself would still count as a user and the file would never go.
    std::optional<std::string> picture;
    if (!store->Remove(static_cast<int>(*id), picture))
        return Fail(kFailed, Format("no news with id {0}", *id));
    _out << "removed news " << *id << '\n';
    // A picture shared by several items stays until the last of them goes.
    if (picture && !store->PictureInUse(*picture)) {
        PictureFiles(*data / "pictures").Remove(*picture);
        _out << "removed picture " << *picture << ".png\n";
    }
    return 0;
}

int AdminCommands::InitSample(const std::vector<std::string>& options) {
    std::string error;
    auto line = CommandLine::Parse(options, {"data", "assets", "web-host"}, error);
    if (!line) return Fail(kUsage, error);
    const std::string webHost = line->GetOr("web-host", "");
    // Checked before the folder is made, so a wrong address leaves nothing on disk. An empty
    // --web-host is treated as not given.
    if (!webHost.empty() && !IsWebAddress(webHost))
        return Fail(kUsage, Format("--web-host: '{0}' is not an http(s) address", webHost));
    // The one command that may create the data folder.
    auto data = DataFolder(*line, true, error);
    if (!data) return Fail(kFailed, error);
    fs::path assets = line->GetOr("assets", _assetsDir.string());

    // Configuration files: the game's own samples when present, never over an existing file.
    fs::path configDir = *data / "config";
    std::error_code ec;
    fs::create_directories(configDir, ec);
    std::vector<fs::path> sources;
    // With the error code, a folder that is missing or cannot be opened gives an empty loop
    // instead of an exception, and the case without samples below takes over.
    for (const auto& entry : fs::directory_iterator(assets / "ServerData", ec)) {
        auto name = entry.path().filename().string();
        if (IsConfigFile(name)) sources.push_back(entry.path());
    }
    // Without samples a minimal configuration is written under GooglePlay's file name, again only
    // if that file is not there yet.
    if (sources.empty()) {
        auto target = configDir / ConfigFiles::FileName("GooglePlay");
        if (!fs::exists(target, ec)) {
            std::ofstream(target) << SampleData::MinimalConfigJson();
            _out << "wrote " << target.string() << '\n';
        }
    }
    for (const auto& source : sources) {
        auto target = configDir / source.filename();
        // Skipping keeps a configuration edited since an earlier run. It is also needed for the
        // copy itself, which by default reports an error when the target exists.
        if (fs::exists(target, ec)) continue;
        if (!fs::copy_file(source, target, ec)) {
            return Fail(kFailed, Format("cannot copy {0}: {1}", source.string(), ec.message()));
        }
        _out << "copied " << source.string() << " to " << target.string() << '\n';
    }
    // Every file, also one kept from an earlier run, so a server on another port names itself.
    if (!webHost.empty())
        for (const auto& entry : fs::directory_iterator(configDir, ec)) {
            const std::string name = entry.path().filename().string();
            // Leaves other files alone, including the temporary ones SetWebHost makes in this same
            // folder while the loop goes through it.
            if (!IsConfigFile(name)) continue;
            // Stops at the first file that cannot be changed; those already done keep the new
            // address.
            if (!SetWebHost(entry.path(), webHost, error)) return Fail(kFailed, error);
            _out << "WebHost " << webHost << " in " << entry.path().string() << '\n';
        }

    // News: only into an empty database, so a second run adds nothing twice.
    auto store = NewsStore::Open(*data / "news.db", error);
    if (!store) return Fail(kFailed, error);
    std::vector<NewsRecord> existing;
    if (!store->List(existing)) return Fail(kFailed, "cannot read the news database");
    // Any news at all counts, not just the samples. This is a success, and the configuration work
    // above has been done by then.
    if (!existing.empty()) {
        _out << "news.db already holds news; no sample news added\n";
        return 0;
    }
    PictureFiles pictures(*data / "pictures");
    // Stored before any record is added: if it fails, the database is still empty and a later run
    // tries the news again.
    if (!pictures.Store(SampleData::kPictureName, SamplePicture(assets, _out), error)) {
        return Fail(kFailed, error);
    }
    for (const auto& record : SampleData::News()) {
        auto id = store->Add(record, error);
        if (!id) return Fail(kFailed, error);
        _out << "added news " << *id << " (" << LanguageName(record.lang) << ")\n";
    }
    return 0;
}

// The stream is the caller's choice; Run passes the error stream. For the news and init-sample
// commands the options named here repeat the lists given to CommandLine::Parse, so a new option
// has to be added in both places.
void AdminCommands::PrintUsage(std::ostream& out) {
    out << "usage:\n"
           "  zrserver --data DIR [--port N] [--bind ADDRESS] [--public-url URL] [--web SITE]\n"
           "           [--web-origin URL]\n"
           "      serve DIR/config/Config_VX7_<Store>.json, the news routes and DIR/pictures on\n"
           "      127.0.0.1 (another address only with --bind); --port 0 picks a free port;\n"
           "      --web serves the built web game from SITE too (build/web/site/yandexweb), and\n"
           "      --web-origin lets a page served from another origin call this server\n"
           "  zrserver news add --data DIR --game N --lang LANGUAGE --title T --text X [--store STORE]\n"
           "      [--link URL] [--button CAPTION] [--picture FILE.png] [--start DATE] [--end DATE]\n"
           "      [--priority N] [--type Announcement|Inner|All|Prize|Video]\n"
           "      DATE is UTC \"YYYY-MM-DD[ HH:MM[:SS]]\"; --end is the first moment it is no longer shown\n"
           "  zrserver news list --data DIR\n"
           "  zrserver news remove --data DIR --id N\n"
           "  zrserver init-sample --data DIR [--assets DIR] [--web-host URL]\n"
           "      sample configuration and news; --web-host sets the configuration's WebHost\n"
           "      makes DIR when missing; every other command needs it to exist\n";
}

}  // namespace zr::server
