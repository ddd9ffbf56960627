#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace server {

/// A picture or a text of the promotion icon or page.
struct PromotionFile {
    std::string bytes;
    std::string type;

    /// The file in `folder` that a request's path names, or nothing.
    static std::optional<PromotionFile> Find(const std::filesystem::path& folder, const std::string& path);
};

}  // namespace server
