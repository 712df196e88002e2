#pragma once
// Writes small zip archives for tests, stored without compression, with control over what a
// hostile archive might carry: any entry name, Unix file modes and wrong CRCs.

#include <cstdint>
#include <string>
#include <vector>

namespace mrv::test {

class ZipBuilder {
public:
    struct Entry {
        std::string name;
        std::string data;
        std::uint32_t unixMode = 0; ///< 0: none recorded
        bool badCrc = false;
    };

    ZipBuilder& add(std::string name, std::string data) {
        entries_.push_back({std::move(name), std::move(data)});
        return *this;
    }
    ZipBuilder& add(Entry entry) {
        entries_.push_back(std::move(entry));
        return *this;
    }
    std::vector<std::uint8_t> build() const;

private:
    std::vector<Entry> entries_;
};

std::uint32_t crc32Of(const std::string& data);

} // namespace mrv::test
