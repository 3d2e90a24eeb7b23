// The news items the backend publishes, kept in a SQLite file (news.db in the data folder). The
// server reads it on every request and the administration commands write it, so a change shows
// up at the next request without a restart. All outside values reach SQL as bound parameters.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zr {
class DateTime;
}

namespace zr::server {

// One row of the news table.
struct NewsRecord {
    int id = 0;                // 1..32767: the client reads it as a 16-bit number
    int game = 0;              // GameType, 0..65535
    std::optional<int> store;  // Store number; none: every store
    int lang = 1;              // Language number
    int type = 1;              // NewsType number
    int priority = 0;          // higher first; the game shows only the first item
    std::string title;         // the makers' own label, sent as Description
    std::string note;          // the text the news window shows
    std::string buttonName;
    std::string buttonLink;
    std::optional<std::string> picture;  // file stem under pictures/; none: no picture
    std::optional<std::string> start;    // "YYYY-MM-DD HH:MM:SS" UTC, inclusive; none: always
    std::optional<std::string> end;      // first moment it is no longer shown; none: never ends
};

// Which items a client sees. Unset members match everything.
struct NewsQuery {
    int lang = 1;
    std::optional<int> game;
    std::optional<int> store;
    std::optional<int> type;
};

class NewsStore {
public:
    static constexpr int kMaxId = 32767;

    // Opens the database, creating the file and its table when missing (the folder must exist);
    // none with `error` set when the file is not a news database this version understands.
    static std::unique_ptr<NewsStore> Open(const std::filesystem::path& file, std::string& error);
    ~NewsStore();
    NewsStore(const NewsStore&) = delete;
    NewsStore& operator=(const NewsStore&) = delete;

    // Items shown at `nowUtc` for `query`, highest priority first, then newest; false on a
    // database error (logged).
    bool Find(const NewsQuery& query, const DateTime& nowUtc, std::vector<NewsRecord>& out);
    // Every item by id; false on a database error.
    bool List(std::vector<NewsRecord>& out);
    // The new item's id, or none with `error` set. `record.id` is ignored.
    std::optional<int> Add(const NewsRecord& record, std::string& error);
    // False when no item has this id.
    bool Remove(int id, std::optional<std::string>& removedPicture);
    // Whether any item still shows this picture.
    bool PictureInUse(std::string_view picture);

    // "2025-03-01" or "2025-03-01 18:30[:00]" to the stored form; none for anything else.
    static std::optional<std::string> NormalizeDate(std::string_view text);
    // The stored form of a moment.
    static std::string DateText(const DateTime& utc);

private:
    struct Reader;

    NewsStore(sqlite3* db, std::filesystem::path file);
    bool CreateSchema(std::string& error);
    bool Select(const char* sql, const std::function<void(sqlite3_stmt*)>& bind,
                std::vector<NewsRecord>& out);
    std::unique_ptr<Reader> TakeReader();
    void GiveBack(std::unique_ptr<Reader> reader);

    std::mutex _mutex;  // the connection the administration commands write through
    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    // Find reads on connections of its own, one per request in flight: behind one shared
    // connection every news request waited for all the others.
    std::mutex _readersMutex;
    std::vector<std::unique_ptr<Reader>> _idleReaders;
};

}  // namespace zr::server
