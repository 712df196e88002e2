/*
 * Works out, from the bytes at the start of a stream, how long the first request is. requestLength
 * reads the big-endian action id and hands the rest to bodyLength, which looks the id up in kRows,
 * skips the row's fixed bytes and lets a Cursor walk the counts and texts that the layout adds.
 * Nothing is kept between calls: an incomplete request gives no length, and the caller asks again
 * from the same start once more bytes are in. An id without a row throws instead, since waiting
 * would not help.
 */
#include "support/standIn/RequestSplitter.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace mrv::standin {

namespace {

constexpr std::size_t kStamp = 8, kUser = 4, kMovement = 23;

/// Reads fields of a body whose length is only known once some of it has arrived.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> body)
        : body_(body) {}

    // Moves on even when the bytes are not there yet and reports that with false. The position may
    // then lie past the end, so the reads below test it before they index the body.
    bool skip(std::size_t n) {
        at_ += n;
        return at_ <= body_.size();
    }
    /// An int8 count at the position, or nothing while it has not arrived.
    std::optional<int> count() {
        if (at_ + 1 > body_.size()) return std::nullopt;
        // The byte is signed: 0xFF gives -1 rather than 255, and list() takes that as no entries.
        return int(static_cast<std::int8_t>(body_[at_++]));
    }
    /// A 16-bit text length at the position.
    std::optional<std::size_t> textLength() {
        if (at_ + 2 > body_.size()) return std::nullopt;
        // The high byte comes first, so 01 02 gives 258. The length counts bytes, not characters.
        std::size_t n = std::size_t(body_[at_]) << 8 | body_[at_ + 1];
        at_ += 2;
        return n;
    }
    bool text() {
        auto n = textLength();
        return n && skip(*n);
    }
    bool list(std::size_t entry) {
        auto n = count();
        // A negative count must not reach the multiplication, where it would turn into a huge
        // size_t.
        return n && skip(*n > 0 ? std::size_t(*n) * entry : 0);
    }
    std::size_t at() const { return at_; }

private:
    std::span<const std::uint8_t> body_;
    std::size_t at_ = 0;
};

// Shot, ShotMiss, AttackFinish and IdHits each end in one counted list and differ in the size of
// its entries.
enum class Layout {
    Fixed,
    Shot,
    ShotMiss,
    AttackFinish,
    IdHits,
    RemoveObject,
    ExplodeObject,
    ToggleObject,
    Physics,
    StampedText,
    Text
};

struct Row {
    std::vector<int> ids;
    Layout layout;
    std::size_t size; ///< the fixed part's bytes
};

// Every request body of the game socket, by action id.
// clang-format off
const Row kRows[] = {
    {{12, 13, 14, 15, 16, 17, 18, 19, 46, 72, 73, 108, 109, 110},  Layout::Fixed,         kStamp + kUser + kMovement},
    {{20},                                                          Layout::Shot,          kStamp + kUser + kMovement + 8},
    {{21},                                                          Layout::ShotMiss,      kUser + kMovement},
    {{22},                                                          Layout::Fixed,         52},
    {{23},                                                          Layout::AttackFinish,  kStamp + kUser + kMovement + 17},
    {{24},                                                          Layout::Fixed,         13},
    {{25, 123},                                                     Layout::Fixed,         8},
    {{11, 27, 127, 128},                                            Layout::Fixed,         4},
    {{122},                                                         Layout::Fixed,         5},
    {{44, 47},                                                      Layout::IdHits,        kStamp + kUser + kMovement},
    {{120},                                                         Layout::RemoveObject,  kStamp + kUser + kMovement},
    {{121},                                                         Layout::ExplodeObject, kStamp + kUser + kMovement},
    {{124},                                                         Layout::ToggleObject,  kStamp + kUser + kMovement},
    {{999},                                                         Layout::Physics,       22},
    {{2, 7, 8, 26, 30, 36, 45, 78, 116},                            Layout::Fixed,         0},
    {{6, 29, 49, 59, 76, 82, 83, 84, 92, 94, 119},                  Layout::StampedText,   kStamp},
    {{1, 3, 4, 5, 28, 33, 48, 50, 51, 52, 53, 54, 56, 58, 61, 62, 68, 74, 75, 85, 86, 87, 89, 90, 91, 93, 111, 112,
      113, 114, 115, 125, 126, 129, 131, 132},                      Layout::Text,          0},
};
// clang-format on

std::optional<std::size_t> bodyLength(int id, std::span<const std::uint8_t> body) {
    const Row* row = nullptr;
    for (const Row& r : kRows)
        if (std::find(r.ids.begin(), r.ids.end(), id) != r.ids.end()) row = &r;
    // Thrown as soon as the id is known, even with an empty body, so the caller can tell a
    // hopeless stream from an unfinished one.
    if (!row) throw UnknownRequestLayout("No request layout for action " + std::to_string(id));
    Cursor c(body);
    bool ok = c.skip(row->size);
    switch (row->layout) {
    case Layout::Fixed:
        break;
    case Layout::Shot:
        // With two entries the body is 8 + 4 + 23 + 8 = 43 fixed bytes, 1 count byte and 2 * 17
        // entry bytes, 78 in all; requestLength then answers 82.
        ok = ok && c.list(17);
        break;
    case Layout::ShotMiss:
        ok = ok && c.list(12);
        break;
    case Layout::AttackFinish:
        ok = ok && c.list(8);
        break;
    case Layout::IdHits:
        ok = ok && c.list(4);
        break;
    case Layout::RemoveObject:
        ok = ok && c.text();
        break;
    case Layout::ExplodeObject:
        // The order is the wire order, as each step starts where the one before it ended. The
        // chain stops at the first part that has not arrived.
        ok = ok && c.text() && c.skip(8) && c.list(8);
        break;
    case Layout::ToggleObject:
        ok = ok && c.text() && c.text() && c.skip(1);
        break;
    case Layout::Physics:
        ok = c.text() && c.skip(row->size);
        break;
    case Layout::StampedText:
    case Layout::Text:
        ok = ok && c.text();
        break;
    }
    if (!ok || c.at() > body.size()) return std::nullopt;
    return c.at();
}

} // namespace

std::optional<std::size_t> requestLength(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const int id = int(std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
                       std::uint32_t(bytes[3]));
    auto body = bodyLength(id, bytes.subspan(4));
    if (!body) return std::nullopt;
    // The id's four bytes are counted too, so a length is at least 4 and a loop that cuts frames
    // by it moves forward.
    return 4 + *body;
}

} // namespace mrv::standin
