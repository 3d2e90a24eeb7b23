/*
 * Turns a match recording into a compact, checked run of bytes and back, and moves those bytes to
 * and from disk. Encoding writes the start state and then the frames, compresses them and puts the
 * head in front; decoding checks the head, unpacks the body and reads the fields in the order they
 * were written. The fields are not labelled, so the writing and reading functions must change in
 * step. One event codec serves a whole event stream, and what it remembers of earlier events has
 * to develop alike on both sides.
 */
#include "apps/common/replay/ReplayFile.h"

#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "apps/common/replay/internal/ByteStream.h"
#include "engine/input/KeyCode.h"

namespace zr {
namespace {

using replay::ByteReader;
using replay::ByteWriter;

constexpr std::array<char, 8> kMagic{'Z', 'R', 'R', 'E', 'P', 'L', 'A', 'Y'};
// Magic 8, version 2, then the plain size, CRC and packed size at 4 each: 22 bytes. Decode reads
// the numbers at fixed offsets 8, 10, 14 and 18, which must follow a change here.
constexpr std::size_t kHeadSize = kMagic.size() + 2 + 4 + 4 + 4;
// Far above a real match (an hour of frames at 60 a second), so a damaged size is caught
// before anything is allocated for it.
constexpr std::uint32_t kMaxBody = 16u << 20;
constexpr std::size_t kMaxFrames = 60 * 60 * 60;
// This limit and the next lie well inside int, so a value checked against them first can be
// narrowed without loss.
constexpr std::int64_t kMaxPixels = 1 << 24;
constexpr std::int64_t kMaxCode = 1 << 20;

// Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01, and
// GetU32 puts it together the same way.
void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

std::uint32_t GetU32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint32_t Crc(const std::vector<unsigned char>& bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// Positions travel as steps from the last position of the same pointer, and axes by their
// index in a table that grows as names appear: most events then take two or three bytes.
struct EventCodec {
    // Write and Read start from the same zero and empty state and update it at the same points. An
    // event skipped or reordered on one side alone would shift the later positions and axis
    // values.
    glm::ivec2 mouse{0};
    std::map<int, glm::ivec2> fingers;
    std::vector<std::string> axes;
    std::vector<int> axisValues;

    void Write(ByteWriter& out, const InputEvent& e) {
        using Kind = InputEvent::Kind;
        out.Signed(static_cast<int>(e.kind));
        switch (e.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp:
            case Kind::MouseButtonDown:
            case Kind::MouseButtonUp:
            case Kind::TouchEnded:
            case Kind::TouchCanceled:
                return out.Signed(e.code);
            case Kind::MouseMoveTo:
                return WriteStep(out, mouse, e);
            // These are relative already, so they go out whole and leave `mouse` as it was.
            case Kind::MouseMoveBy:
            case Kind::MouseScroll:
                out.Signed(e.x);
                return out.Signed(e.y);
            case Kind::TouchBegan:
            case Kind::TouchMoved:
                out.Signed(e.code);
                // A finger not seen before starts from (0, 0). Its entry outlives TouchEnded, so a
                // later touch with the same code steps from where the last one stood.
                return WriteStep(out, fingers[e.code], e);
            case Kind::SetAxis: {
                const std::size_t axis = WriteAxis(out, e.axis);
                // An axis set to 5 and then to 7 writes 5 and then 2. ClearAxis leaves the
                // remembered value alone, so the next SetAxis still steps from it.
                out.Signed(e.x - axisValues[axis]);
                axisValues[axis] = e.x;
                return;
            }
            case Kind::ClearAxis:
                WriteAxis(out, e.axis);
                return;
        }
    }

    InputEvent Read(ByteReader& in) {
        using Kind = InputEvent::Kind;
        InputEvent e;
        e.kind = static_cast<Kind>(in.Ranged(0, InputEvent::kKindCount - 1));
        switch (e.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp:
                e.code = static_cast<int>(in.Ranged(0, kKeyCodeCount - 1));
                break;
            case Kind::MouseButtonDown:
            case Kind::MouseButtonUp:
            case Kind::TouchEnded:
            case Kind::TouchCanceled:
                e.code = static_cast<int>(in.Ranged(-kMaxCode, kMaxCode));
                break;
            case Kind::MouseMoveTo:
                ReadStep(in, mouse, e);
                break;
            case Kind::MouseMoveBy:
            case Kind::MouseScroll:
                e.x = static_cast<int>(in.Ranged(-kMaxPixels, kMaxPixels));
                e.y = static_cast<int>(in.Ranged(-kMaxPixels, kMaxPixels));
                break;
            case Kind::TouchBegan:
            case Kind::TouchMoved:
                e.code = static_cast<int>(in.Ranged(-kMaxCode, kMaxCode));
                ReadStep(in, fingers[e.code], e);
                break;
            case Kind::SetAxis: {
                const std::size_t axis = ReadAxis(in, e.axis);
                // A failed ReadAxis returns 0, and the table may still be empty then, so stop
                // before axisValues is indexed.
                if (in.failed) break;
                const std::int64_t value = axisValues[axis] + in.Signed();
                if (value < -kMaxPixels || value > kMaxPixels) in.failed = true;
                e.x = axisValues[axis] = in.failed ? 0 : static_cast<int>(value);
                break;
            }
            case Kind::ClearAxis:
                ReadAxis(in, e.axis);
                break;
        }
        return e;
    }

private:
    static void WriteStep(ByteWriter& out, glm::ivec2& last, const InputEvent& e) {
        // Moving from (100, 50) to (103, 48) writes 3 and -2.
        out.Signed(e.x - last.x);
        out.Signed(e.y - last.y);
        last = {e.x, e.y};
    }
    static void ReadStep(ByteReader& in, glm::ivec2& last, InputEvent& e) {
        // The two initialisers are evaluated left to right, so x is read before y, as WriteStep
        // wrote them.
        const std::int64_t x = last.x + in.Signed(), y = last.y + in.Signed();
        // The sums are checked while still 64 bits wide. On failure `last` and the event stay as
        // they were, and Decode later drops the whole replay.
        if (x < -kMaxPixels || x > kMaxPixels || y < -kMaxPixels || y > kMaxPixels) in.failed = true;
        if (in.failed) return;
        last = {static_cast<int>(x), static_cast<int>(y)};
        e.x = last.x;
        e.y = last.y;
    }
    // An index equal to the table's size announces a new name, which follows it. The first axis
    // writes 0 and its name, a second one writes 1 and its name, and the first one again writes
    // just 0.
    std::size_t WriteAxis(ByteWriter& out, const std::string& name) {
        for (std::size_t i = 0; i < axes.size(); ++i)
            if (axes[i] == name) {
                out.Unsigned(i);
                return i;
            }
        out.Unsigned(axes.size());
        out.String(name);
        axes.push_back(name);
        // Both tables grow together, so one index serves for the name and its last value.
        axisValues.push_back(0);
        return axes.size() - 1;
    }
    // Mirrors WriteAxis: an index equal to the table's size brings a new name, a smaller one looks
    // the name up. A larger index fails the read, since the writer never skips ahead, and so does
    // an empty name.
    std::size_t ReadAxis(ByteReader& in, std::string& name) {
        const std::uint64_t index = in.Unsigned();
        if (index == axes.size()) {
            name = in.String();
            if (in.failed || name.empty()) {
                in.failed = true;
                return 0;
            }
            axes.push_back(name);
            axisValues.push_back(0);
        } else if (index < axes.size()) {
            name = axes[index];
        } else {
            in.failed = true;
            return 0;
        }
        return static_cast<std::size_t>(index);
    }
};

void WriteControls(ByteWriter& out, const MatchReplay::Controls& c) {
    out.Bool(c.playing);
    out.Bool(c.look);
    out.Signed(c.screen.x);
    out.Signed(c.screen.y);
}

MatchReplay::Controls ReadControls(ByteReader& in) {
    MatchReplay::Controls c;
    c.playing = in.Bool();
    c.look = in.Bool();
    c.screen.x = static_cast<int>(in.Ranged(1, 1 << 15));
    c.screen.y = static_cast<int>(in.Ranged(1, 1 << 15));
    return c;
}

// Adding, removing or moving a field here changes the format. ReadStart has to do the same at the
// same place, and kFormatVersion has to change with it, because Decode tells layouts apart by that
// number.
void WriteStart(ByteWriter& out, const MatchReplay& r) {
    out.String(r.buildId);
    out.String(r.dataHash);
    out.Signed(static_cast<int>(r.mode));
    out.Signed(r.map);
    out.Signed(r.mission);
    out.Bool(r.valiant);
    out.Bool(r.mobile);
    out.Unsigned(r.seed);
    out.String(r.random);
    out.Signed(r.number);
    out.Signed(r.count);
    out.String(r.label);
    const MatchReplay::Config& c = r.config;
    out.Signed(c.matchSeconds);
    out.Signed(c.goal);
    for (float value : {c.tweakCoefficient, c.tweakZoneWidth, c.stickingCoefficient, c.maxAimSpeed,
                        c.extraAimDistance, c.defaultSensitivity, c.defaultSensitivityAim, c.botDamage})
        out.Float(value);
    const MatchReplay::Clock& k = r.clock;
    for (double value : {k.time, k.unscaledTime, k.realtimeSinceStartup, k.fixedTime}) out.Double(value);
    out.Signed(k.frameCount);
    for (float value : {k.timeScale, k.deltaTime, k.unscaledDeltaTime}) out.Float(value);
    out.String(r.language);
    out.Unsigned(r.profile.size());
    for (const MatchReplay::ProfileValue& p : r.profile) {
        out.String(p.key);
        // The variant's index goes first as a type tag. ReadStart takes 0 as int, 1 as float and 2
        // as string, so the order of the alternatives is part of the format.
        out.Signed(static_cast<std::int64_t>(p.value.index()));
        if (const int* i = std::get_if<int>(&p.value)) out.Signed(*i);
        if (const float* f = std::get_if<float>(&p.value)) out.Float(*f);
        if (const std::string* s = std::get_if<std::string>(&p.value)) out.String(*s);
    }
    WriteControls(out, r.controls);
}

void ReadStart(ByteReader& in, MatchReplay& r) {
    r.buildId = in.String();
    r.dataHash = in.String();
    // The bound keeps the cast within the modes up to MS. A mode numbered after it would be
    // written but refused here until the bound moves; MatchEndReason in ReadFrames is bounded the
    // same way.
    r.mode = static_cast<GameMode>(in.Ranged(0, static_cast<int>(GameMode::MS)));
    r.map = static_cast<int>(in.Ranged(0, kMaxCode));
    r.mission = static_cast<int>(in.Ranged(-1, kMaxCode));
    r.valiant = in.Bool();
    r.mobile = in.Bool();
    r.seed = static_cast<std::uint32_t>(in.Unsigned());
    r.random = in.String();
    r.number = static_cast<int>(in.Ranged(1, kMaxCode));
    r.count = static_cast<int>(in.Ranged(1, kMaxCode));
    r.label = in.String();
    MatchReplay::Config& c = r.config;
    c.matchSeconds = static_cast<int>(in.Ranged(0, kMaxCode));
    c.goal = static_cast<int>(in.Ranged(0, kMaxCode));
    // The order of the members in these lists is the file's order and must match the lists in
    // WriteStart; swapping two floats would still decode, with the values exchanged.
    for (float* value : {&c.tweakCoefficient, &c.tweakZoneWidth, &c.stickingCoefficient, &c.maxAimSpeed,
                         &c.extraAimDistance, &c.defaultSensitivity, &c.defaultSensitivityAim, &c.botDamage})
        *value = in.Float();
    MatchReplay::Clock& k = r.clock;
    for (double* value : {&k.time, &k.unscaledTime, &k.realtimeSinceStartup, &k.fixedTime})
        *value = in.Double();
    k.frameCount = in.Ranged(0, std::int64_t{1} << 50);
    for (float* value : {&k.timeScale, &k.deltaTime, &k.unscaledDeltaTime}) *value = in.Float();
    r.language = in.String();
    r.profile.resize(in.Count());
    for (MatchReplay::ProfileValue& p : r.profile) {
        p.key = in.String();
        switch (in.Ranged(0, 2)) {
            case 0:
                p.value = static_cast<int>(in.Ranged(INT32_MIN, INT32_MAX));
                break;
            case 1:
                p.value = in.Float();
                break;
            default:
                p.value = in.String();
                break;
        }
    }
    r.controls = ReadControls(in);
}

void WriteFrames(ByteWriter& out, const MatchReplay& r) {
    // The held input passes through the same codec as the frames, so a pointer's first step within
    // the match starts from its held position.
    EventCodec codec;
    out.Unsigned(r.held.size());
    for (const InputEvent& e : r.held) codec.Write(out, e);
    out.Unsigned(r.frames.size());
    std::size_t last = 0;
    bool first = true;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        const MatchReplay::Frame& frame = r.frames[i];
        // With input only in frames 0, 1 and 5 the numbers written are 1, 1 and 4: one more than
        // the empty frames skipped. The extra one keeps 0 free to mark the end. Empty frames after
        // the last one with input survive through the total written above.
        if (!frame.controls && frame.events.empty()) continue;
        // Frames without anything are skipped over: the count of them before this one.
        out.Unsigned(1 + i - (first ? 0 : last + 1));
        first = false;
        last = i;
        out.Bool(frame.controls.has_value());
        if (frame.controls) WriteControls(out, *frame.controls);
        out.Unsigned(frame.events.size());
        for (const InputEvent& e : frame.events) codec.Write(out, e);
    }
    out.Unsigned(0);  // the end of the stream
    out.Unsigned(r.killFrames.size());
    int previous = 0;
    for (int frame : r.killFrames) {
        // Kill frames go out as steps, so the list must not descend. Kills at 120, 120 and 300
        // write 120, 0 and 180.
        out.Unsigned(static_cast<unsigned>(frame - previous));
        previous = frame;
    }
    const MatchReplay::Outcome& o = r.outcome;
    out.Signed(static_cast<int>(o.reason));
    out.Bool(o.won);
    out.Signed(o.kills);
    out.Signed(o.deaths);
    out.Signed(o.score);
    out.Double(o.playedSeconds);
}

void ReadFrames(ByteReader& in, MatchReplay& r) {
    EventCodec codec;
    r.held.resize(in.Count());
    for (InputEvent& e : r.held) e = codec.Read(in);
    const std::uint64_t frames = in.Unsigned();
    // Frames without input take no bytes, so the body's size says nothing about this number. It is
    // limited here before the resize allocates for it.
    if (frames > kMaxFrames) in.failed = true;
    if (in.failed) return;
    r.frames.resize(static_cast<std::size_t>(frames));
    std::size_t next = 0;
    while (!in.failed) {
        const std::uint64_t step = in.Unsigned();
        if (step == 0) break;
        // `next` never passes the number of frames, so the subtraction cannot wrap, and comparing
        // this way round avoids adding a huge step to `next`. With 6 frames and `next` at 2, a
        // step of 4 reaches frame 5 and a step of 5 fails.
        if (step - 1 >= r.frames.size() - next) {
            in.failed = true;
            break;
        }
        next += static_cast<std::size_t>(step - 1);
        MatchReplay::Frame& frame = r.frames[next++];
        if (in.Bool()) frame.controls = ReadControls(in);
        frame.events.resize(in.Count());
        for (InputEvent& e : frame.events) e = codec.Read(in);
    }
    r.killFrames.resize(in.Count());
    std::int64_t at = 0;
    for (int& frame : r.killFrames) {
        at += static_cast<std::int64_t>(in.Unsigned());
        // A kill frame equal to the number of frames passes, so it is not always a valid index
        // into `frames`.
        if (at > static_cast<std::int64_t>(r.frames.size())) in.failed = true;
        frame = static_cast<int>(at);
    }
    MatchReplay::Outcome& o = r.outcome;
    o.reason = static_cast<MatchEndReason>(in.Ranged(0, static_cast<int>(MatchEndReason::PlayerDeath)));
    o.won = in.Bool();
    o.kills = static_cast<int>(in.Ranged(INT32_MIN, INT32_MAX));
    o.deaths = static_cast<int>(in.Ranged(INT32_MIN, INT32_MAX));
    o.score = static_cast<int>(in.Ranged(INT32_MIN, INT32_MAX));
    o.playedSeconds = in.Double();
}

}  // namespace

std::vector<unsigned char> ReplayFile::Encode(const MatchReplay& replay) {
    ByteWriter body;
    WriteStart(body, replay);
    WriteFrames(body, replay);
    const std::vector<unsigned char>& plain = body.bytes();
    // compressBound gives the worst case, so compress2 has room enough. It then sets packedSize to
    // the bytes really used, and the buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
    std::vector<unsigned char> packed(packedSize);
    compress2(packed.data(), &packedSize, plain.data(), static_cast<uLong>(plain.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::vector<unsigned char> out(kMagic.begin(), kMagic.end());
    out.push_back(static_cast<unsigned char>(MatchReplay::kFormatVersion & 0xff));
    out.push_back(static_cast<unsigned char>(MatchReplay::kFormatVersion >> 8));
    PutU32(out, static_cast<std::uint32_t>(plain.size()));
    // The CRC covers the body before compression, so Decode can check it only after unpacking.
    PutU32(out, Crc(plain));
    PutU32(out, static_cast<std::uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

// The order of the checks decides which reason is given. The version comes before the sizes
// because another format may lay out the rest of the head differently.
std::optional<MatchReplay> ReplayFile::Decode(const std::vector<unsigned char>& bytes, std::string& error) {
    if (bytes.size() < kMagic.size() || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        error = "not a replay file";
        return std::nullopt;
    }
    if (bytes.size() < kHeadSize) {
        error = "the replay is cut short";
        return std::nullopt;
    }
    const int version = bytes[8] | bytes[9] << 8;
    if (version != MatchReplay::kFormatVersion) {
        error = "a replay of format version " + std::to_string(version) + "; this build reads version " +
                std::to_string(MatchReplay::kFormatVersion);
        return std::nullopt;
    }
    const std::uint32_t size = GetU32(bytes.data() + 10), crc = GetU32(bytes.data() + 14),
                        packed = GetU32(bytes.data() + 18);
    // The head is known to be whole by now, so the subtraction cannot wrap. A 500-byte file whose
    // head promises 1000 packed bytes has 478 of them and is reported as 500 of 1022.
    if (bytes.size() - kHeadSize < packed) {
        error = "the replay is cut short (" + std::to_string(bytes.size()) + " of " +
                std::to_string(kHeadSize + std::size_t{packed}) + " bytes)";
        return std::nullopt;
    }
    // Bytes beyond the packed body count as damage too, and the plain size is limited before
    // memory is taken for it.
    if (size > kMaxBody || bytes.size() - kHeadSize > packed) {
        error = "the replay is damaged";
        return std::nullopt;
    }
    std::vector<unsigned char> plain(size);
    uLongf plainSize = size;
    // plainSize goes in as the room available and comes back as the bytes produced. A body that
    // unpacks to more fails in zlib, one that unpacks to less fails the size comparison.
    const int status = uncompress(plain.data(), &plainSize, bytes.data() + kHeadSize, packed);
    if (status != Z_OK || plainSize != size || Crc(plain) != crc) {
        error = "the replay is damaged";
        return std::nullopt;
    }
    MatchReplay replay;
    ByteReader in(plain.data(), plain.size());
    ReadStart(in, replay);
    ReadFrames(in, replay);
    // Failure is checked once, here, after both readers have run; whatever they filled in until
    // then is thrown away. Bytes left over also mean the contents were not laid out as this reader
    // expects.
    if (in.failed || !in.atEnd()) {
        error = "the replay is damaged (its contents do not read as a match)";
        return std::nullopt;
    }
    return replay;
}

bool ReplayFile::Write(const std::filesystem::path& file, const MatchReplay& replay, std::string& error) {
    const std::vector<unsigned char> bytes = Encode(replay);
    std::error_code ec;
    // An error here is not reported by itself: without the folder the stream below cannot open,
    // and that is.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write stays in the stream's state, so this one test covers them as well
        // as the flush.
        if (!out.flush()) {
            error = "cannot write " + file.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // The stream went out of scope above and is closed by now, which Windows needs before a
    // rename. Until this step an existing `file` is untouched.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the removal, which reuses `ec` and would overwrite the
        // cause.
        error = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<MatchReplay> ReplayFile::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the replay " + file.string();
        return std::nullopt;
    }
    // Bigger than any replay can be: read no more than that.
    const std::size_t limit = kMaxBody + kHeadSize;
    std::vector<unsigned char> bytes;
    char buffer[1 << 16];
    // Reading stops at the end of the file or once past the limit, so at most one buffer more than
    // the limit is held. The last read is usually short, hence gcount.
    while (in && bytes.size() <= limit) {
        in.read(buffer, sizeof buffer);
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    std::string why;
    // Bytes past the limit are not decoded at all, as the file was not read to its end.
    auto replay = bytes.size() > limit ? std::nullopt : Decode(bytes, why);
    if (bytes.size() > limit) why = "not a replay file (too large)";
    if (!replay) error = file.string() + ": " + why;
    return replay;
}

std::string ReplayFile::Mismatch(const MatchReplay& replay, const std::string& buildId,
                                 const std::string& dataHash) {
    // The build is compared first, so when both differ only the build is named. Both comparisons
    // are exact; the hashes are shortened just for the message.
    if (replay.buildId != buildId)
        return "the replay was recorded by build " + replay.buildId + ", and this is build " + buildId;
    if (replay.dataHash != dataHash)
        return "the replay was recorded on other game data (" + replay.dataHash.substr(0, 12) +
               "; this build's data is " + dataHash.substr(0, 12) + ")";
    return {};
}

// For "runs/a.zrr", n = 3 gives "runs/a-3.zrr"; 1 or less gives the file unchanged.
std::filesystem::path ReplayFile::Numbered(const std::filesystem::path& file, int n) {
    if (n <= 1) return file;
    std::filesystem::path numbered = file;
    numbered.replace_filename(file.stem().string() + "-" + std::to_string(n) + file.extension().string());
    return numbered;
}

}  // namespace zr
