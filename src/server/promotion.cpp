#include "server/promotion.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace server {

std::optional<PromotionFile> PromotionFile::Find(const std::filesystem::path& folder,
                                                 const std::string& path) {
    // Nothing that this lets through can lead out of the folder.
    static const std::regex kPath(
        R"(/MORE_[^/]{10}/330_Gemfrolic/(Icon|Page)/(\1_\d{1,2})/(\w{1,16}\.(png|txt)))");
    std::smatch parts;
    if (folder.empty() || !std::regex_match(path, parts, kPath))
        return std::nullopt;

    const std::filesystem::path shared = folder / parts.str(1);
    for (const std::filesystem::path& place : {shared / parts.str(2), shared}) {
        if (std::ifstream file{place / parts.str(3), std::ios::binary}) {
            return PromotionFile{.bytes = std::string(std::istreambuf_iterator<char>(file), {}),
                                 .type = parts[4] == "png" ? "image/png" : "text/plain; charset=utf-8"};
        }
    }
    return std::nullopt;
}

}  // namespace server
