#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "engine/scene/routine.h"

/// What the promotion's icon and page share: where their files are, and how they are fetched.
namespace Harrowmere::Behaviour::More {

using OnReply = std::function<void(const engine::WebRequest&)>;

inline constexpr std::string_view kNoUrl = "urlが設定されていません。";

/// The address of the folder of one of the ten variants of "Icon" or "Page", with a slash at the end.
std::string DrawVariantFolder(std::string_view kind);

/// Fetches a file, and hands over the finished request whether or not it failed.
engine::Routine Download(std::string url, OnReply finished);

/// Null when the reply is no picture.
std::shared_ptr<engine::Texture> PictureOf(const engine::WebRequest& reply);

}  // namespace Harrowmere::Behaviour::More
