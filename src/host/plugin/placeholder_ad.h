#pragma once

#include <memory>
#include <string>

#include "engine/device/android_object.h"
#include "host/plugin/system_box.h"

namespace host {

/// One object of the ad plug-in. It fetches nothing, and shows a labelled card where the ad would be.
class PlaceholderAd : public std::enable_shared_from_this<PlaceholderAd> {
public:
    enum class Kind { Icon, Banner, Interstitial, Dialog };

    /// One of the plug-in's classes.
    struct Class {
        const char* name;
        Kind kind;
        bool isHouse = false;  ///< The maker's own: it is loaded with a link in place of a company's id.
    };

    explicit PlaceholderAd(const Class& adClass) : adClass(adClass) {}

    /// Puts every class of the ad plug-in behind the running engine's bridge.
    static void RegisterClasses();

private:
    static engine::AndroidObject NewObject(const Class& adClass);

    void Load(const engine::AndroidArguments& arguments);
    void Show(const engine::AndroidArguments& arguments);
    void Close();

    bool HasSomethingToServe() const;
    void ShowInSlot();
    void ShowBox(std::string name, SystemBox::Content content, float cardHeight);
    SystemBox::Content InterstitialContent();
    void OpenLink() const;
    void Answer(std::string callback) const;

    Class adClass;
    std::string manager;  ///< The object that is answered. The house dialog is never loaded, and has none.
    std::string id;
    std::string extra;  ///< The company's ids, or a house ad's link.
    engine::Rect area;  ///< Of an icon or a banner, from the middle of the screen.
    engine::Ref<engine::Object> shown;
};

}  // namespace host
