#pragma once

namespace Harrow {

enum class CountryCode { JP, US };

}  // namespace Harrow
