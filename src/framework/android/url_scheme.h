#pragma once

#include <string>

#include "framework/android/android_base.h"

namespace Harrow::Android {

/// Opens a link through the plug-in.
class UrlScheme : public AndroidBase<UrlScheme> {
public:
    std::string ClassName() const override { return "com.harrowmere.utility.UrlScheme"; }

    /// Opens `url` with `add` escaped at its end. `target` is sent `methodName` when that is done.
    static void Open(const std::string& url, const std::string& add, engine::Ref<engine::Object> target,
                     const std::string& methodName);
};

}  // namespace Harrow::Android
