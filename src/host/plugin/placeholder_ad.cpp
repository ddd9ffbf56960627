/*
 * Stands in for the ad classes behind the Android bridge: `load`, `show` and `close` send the
 * callbacks that the game's ad manager waits for, and a labelled card takes the ad's place. `Load`
 * must come before `Show` for the answers to have a receiver and for icons and banners to have an
 * area. Icons and banners go into the slot of their ad controller, while interstitials and dialogs
 * open a `SystemBox`. The bridge object's methods and the open box's actions share ownership of
 * the ad, so it lives as long as one of them can still call it.
 */
#include "host/plugin/placeholder_ad.h"

#include "engine/device/android_bridge.h"
#include "engine/device/application.h"
#include "engine/widgets/hit_area.h"
#include "host/plugin/dialogs.h"
#include "host/plugin/tap_action.h"
#include "scenes/kit/node.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_manager.h"

namespace host {
namespace {

using engine::AndroidArguments;
using engine::Color;
using engine::Vec2;
using Harrow::Android::Ad::AdManager;
using scenes::Node;
using scenes::TextStyle;
using enum PlaceholderAd::Kind;

// The name is the last part of the class name that the game asks for, so it must match exactly.
// The kind decides which arguments `Load` and `Show` read.
constexpr PlaceholderAd::Class kClasses[] = {
    {"NendIcon", Icon},
    {"AsterIcon", Icon},
    {"GameFeatIcon", Icon},
    {"DirectTapIcon", Icon},
    {"MediationBunnerManager", Banner},
    {"NendBanner", Banner},
    {"InMobiBanner", Banner},
    {"MediationInterstitialManager", Interstitial},
    {"AdMobInterstitial", Interstitial},
    {"NendInterstitial", Interstitial},
    {"GameFeatInterstitial", Interstitial},
    {"iMobileInterstitial", Interstitial},
    {"ZucksInterstitial", Interstitial},
    {"HarrowmereInterstitial", Interstitial, true},
    {"AdMobDialog", Dialog},
    {"NendDialog", Dialog},
    {"AdDialogNormal", Dialog, true},
};

constexpr size_t kFirstOwnArgument = 2;  ///< A load begins with the manager's name and the ad's id.
constexpr float kInterstitialHeight = 310;
constexpr float kDialogAdHeight = 150;
constexpr Color kCardColor = Color::Hex(0xd5dbe6);
constexpr Color kTextColor = Color::Hex(0x444c5e);

/// A load gives the left, top, right and bottom edges, measured from the screen's top left corner.
engine::Rect ReadArea(const AndroidArguments& arguments) {
    const auto corner = [&](size_t place) {
        const Vec2 at(std::get<int>(arguments.at(place)), std::get<int>(arguments.at(place + 1)));
        // Moves the origin from the top left corner to the middle and turns the y axis upwards. On
        // a screen of 800 by 600, the corner (0, 0) becomes (-400, 300).
        return (at - engine::Application::ScreenSize() / 2.0f) * Vec2(1, -1);
    };
    return engine::Rect::Between(corner(kFirstOwnArgument), corner(kFirstOwnArgument + 2));
}

/// An icon has no room for a note.
Node AddCard(Node parent, Vec2 at, Vec2 size, const std::string& note) {
    const Node card = parent.AddGroup("Card", at);
    card.AddSprite("Plate", "system_button", {0, 0}, size).color = kCardColor;
    // Covers the whole plate, so that a tap anywhere on it can reach the action that `ShowBox`
    // adds for a house ad.
    card.Add<engine::HitArea>(size);
    card.AddLabel("Heading", Phrase{.jp = "広告", .en = "Ad"}, {0, note.empty() ? 0 : 11},
                  TextStyle{20, kTextColor});
    if (!note.empty())
        card.AddLabel("Note", note, {0, -12}, TextStyle{15, kTextColor}.Within(size.x - 24));
    return card;
}

std::string PlaceholderNote() {
    return Phrase{.jp = "ここに広告が入ります", .en = "An advertisement would go here"}.Text();
}

}  // namespace

void PlaceholderAd::RegisterClasses() {
    for (const Class& adClass : kClasses) {
        // The row is copied into the constructor function, which makes a new ad at each call.
        engine::AndroidBridge::Register(std::string("com.harrowmere.ad.") + adClass.name,
                                        {.construct = std::bind_front(NewObject, adClass)});
    }
}

engine::AndroidObject PlaceholderAd::NewObject(const Class& adClass) {
    // The ad must be owned by a shared pointer from the start, because `shared_from_this` throws
    // without one.
    const auto ad = std::make_shared<PlaceholderAd>(adClass);
    engine::AndroidObject object;
    for (const auto& [name, method] :
         {std::pair("load", &PlaceholderAd::Load), {"show", &PlaceholderAd::Show}}) {
        // These two take the raw list because their arguments differ by kind: a dialog's `show`
        // reads fifteen values, an interstitial's none.
        object.DefineUnchecked(name, [call = std::bind_front(method, ad)](const AndroidArguments& arguments) {
            call(arguments);
            return engine::AndroidValue();
        });
    }
    object.Define("close", [ad] { ad->Close(); });
    return object;
}

void PlaceholderAd::Load(const AndroidArguments& arguments) {
    // These are set before the first answer, which is sent to `manager` and carries `id`.
    manager = std::get<std::string>(arguments.at(0));
    id = std::get<std::string>(arguments.at(1));
    extra = std::get<std::string>(arguments.back());
    if (adClass.kind == Icon || adClass.kind == Banner)
        area = ReadArea(arguments);

    Answer("OnLoadStart");
    if (!HasSomethingToServe())
        return Answer("OnLoadFailure");
    Answer("OnLoadSuccess");
    // An interstitial's third argument asks for it to be shown as soon as it is loaded. The empty
    // list will do, since `Show` reads arguments only for a dialog.
    if (adClass.kind == Interstitial && std::get<bool>(arguments.at(kFirstOwnArgument)))
        Show({});
}

// The built-in table turns on a banner and an interstitial. Unless somebody has set a company's id for them,
// nobody has asked for those, and a player whose server is slow or down should not meet placeholders.
bool PlaceholderAd::HasSomethingToServe() const {
    const bool tableIsBuiltIn = dynamic_cast<const Harrow::AdTableDefault*>(AdManager::AdTable.get());
    // A filled `extra` is enough for every class. Without it a house ad has no link to offer and
    // fails, and a company's ad is served only when the table is not the built-in one.
    return !extra.empty() || (!adClass.isHouse && !tableIsBuiltIn);
}

void PlaceholderAd::Show(const AndroidArguments& arguments) {
    Answer("OnShowStart");
    // A second `show` while the ad is up opens nothing new and still reports success.
    if (!shown) {
        if (adClass.kind == Interstitial)
            ShowBox("AdInterstitial", InterstitialContent(), kInterstitialHeight);
        else if (adClass.kind == Dialog)
            ShowBox("AdDialog", ReadDialog(arguments), adClass.isHouse ? 0 : kDialogAdHeight);
        else
            ShowInSlot();
    }
    // `shown` stays empty only when `ShowInSlot` finds no controller for the id, and that is what
    // becomes the failure.
    Answer(shown ? "OnShowSuccess" : "OnShowFailure");
}

void PlaceholderAd::Close() {
    Answer("OnCloseStart");
    if (shown)
        shown->Destroy();
    // Lets a later `show` open the ad again. Both close callbacks are sent even if nothing was
    // showing.
    shown = nullptr;
    Answer("OnCloseSuccess");
}

// A phone would draw it over everything. As a child of its slot it stays under the windows that open later.
void PlaceholderAd::ShowInSlot() {
    const auto* slot = AdManager::GetAdController(id);
    if (!slot)
        return;
    // The card is first built on a screen of its own, because `area` is measured from the screen's
    // middle, and only then handed to the slot.
    const Node screen = Node::Screen(adClass.kind == Icon ? "AdIcon" : "AdBanner");
    AddCard(screen, area.Centre(), area.Size(), adClass.kind == Icon ? "" : PlaceholderNote());
    screen.object().SetParentInPlace(&slot->object());
    shown = screen;
}

void PlaceholderAd::ShowBox(std::string name, SystemBox::Content content, float cardHeight) {
    content.pictureHeight = cardHeight;
    // Every way for the player to leave the box ends in `Close`, which sends the callbacks and
    // clears `shown`.
    content.onCancel = [ad = shared_from_this()] { ad->Close(); };
    for (SystemBox::Choice& choice : content.choices) {
        // The choice's own action runs before the close, so a dialog's message reaches the game
        // ahead of `OnCloseStart`. The action may be empty, as that of the interstitial's close
        // button is.
        choice.action = [close = content.onCancel, action = choice.action] {
            if (action)
                action();
            close();
        };
    }

    const SystemBox& box = SystemBox::Open(std::move(name), content);
    shown = box.object();
    // Without a height the box has kept no room, and `Picture` has nothing to refer to.
    if (cardHeight == 0)
        return;
    const Node card = AddCard(box.Picture(), {0, 0}, {SystemBox::kInnerWidth, cardHeight},
                              adClass.isHouse ? extra : PlaceholderNote());
    // A tap on the card opens the link and leaves the box up, whereas the button "Open" also
    // closes it.
    if (adClass.isHouse)
        card.Add<TapAction>([ad = shared_from_this()] { ad->OpenLink(); });
}

SystemBox::Content PlaceholderAd::InterstitialContent() {
    SystemBox::Content content;
    if (adClass.isHouse) {
        content.title = Phrase{.jp = "ほかのゲーム", .en = "More games"}.Text();
        // Comes first because the first of two choices is placed on the right.
        content.choices.push_back({"Open", Phrase{.jp = "ひらく", .en = "Open"}.Text(),
                                   [ad = shared_from_this()] { ad->OpenLink(); }, true});
    }
    content.choices.push_back({"Close", Phrase{.jp = "とじる", .en = "Close"}.Text(), {}});
    return content;
}

void PlaceholderAd::OpenLink() const {
    Answer("OnClickAd");
    Answer("OnLeaveApplication");
    engine::Application::OpenLink(extra);
    // Follows as soon as `OpenLink` returns, without a check that the player has come back.
    Answer("OnReturnFromAd");
}

void PlaceholderAd::Answer(std::string callback) const {
    engine::AndroidBridge::SendMessage(manager, std::move(callback), id);
}

}  // namespace host
