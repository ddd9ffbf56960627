#pragma once

#include <string>
#include <string_view>

/// Keeps device ids and receipts out of the log: whoever has one can act as the player.
namespace Secrets {

/// The value of a form's field, as it may be logged.
std::string MaskField(std::string_view key, const std::string& value);

/// A reply, as it may be logged. It need not be well-formed.
std::string MaskReply(std::string_view text);

}  // namespace Secrets
