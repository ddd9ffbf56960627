/*
 * Turns calls to the plug-in's dialog, progress and menu classes into `SystemBox` windows. For a
 * dialog or a menu, each button is bound to a `SendMessage` call with the object and method that
 * the caller named. The call that opens a box returns at once, so the player's choice comes back
 * later as a message and never as a return value.
 */
#include "host/plugin/dialogs.h"

#include <memory>
#include <string_view>

namespace host {
namespace {

using engine::AndroidBridge;

/// An empty list has no entries, and an empty separator stands between every two letters.
std::vector<std::string> SplitList(std::string_view list, std::string_view separator) {
    // With a comma as separator, "a,,b" gives "a", "" and "b", and "a," gives "a" and "". Keeping
    // the empty entries keeps parallel lists in step. When no separator is left, `find` gives the
    // largest `size_t`: `substr` clips the length to the rest, and the size check ends the loop.
    std::vector<std::string> entries;
    for (size_t start = 0; !list.empty();) {
        const size_t end = separator.empty() ? start + 1 : list.find(separator, start);
        entries.emplace_back(list.substr(start, end - start));
        if (end >= list.size())
            break;
        start = end + separator.size();
    }
    return entries;
}

void ShowMenu(const std::string& textList, const std::string& /*iconList*/, const std::string& nameList,
              const std::string& methodList, const std::string& separator) {
    const std::vector<std::string> texts = SplitList(textList, separator);
    std::vector<std::string> names = SplitList(nameList, separator);
    std::vector<std::string> methods = SplitList(methodList, separator);
    // Missing names and methods become empty and surplus ones are dropped, so that an index into
    // the texts fits all three lists.
    names.resize(texts.size());
    methods.resize(texts.size());

    SystemBox::Content menu{.stacked = true};
    for (size_t i = 0; i < texts.size(); ++i) {
        // A skipped text doesn't renumber the others: "A", "" and "C" give the buttons Item0 and
        // Item2.
        if (!texts[i].empty()) {
            menu.choices.push_back({"Item" + std::to_string(i), texts[i],
                                    std::bind_front(AndroidBridge::SendMessage, names[i], methods[i], "")});
        }
    }
    if (!menu.choices.empty())
        SystemBox::Open("SystemMenu", menu);
}

engine::AndroidObject NewProgressDialog() {
    // Both methods need the same reference after this function has returned, so it sits behind a
    // shared pointer that each of them holds.
    const auto box = std::make_shared<engine::Ref<SystemBox>>();
    const auto close = [box] {
        if (*box)
            (*box)->Close();
    };

    engine::AndroidObject dialog;
    dialog.Define("close", close);
    dialog.Define("show", [box, close](int /*icon*/, const std::string& title, const std::string& message) {
        // The former box goes first, or its reference would be overwritten and `close` could no
        // longer reach it. The new one has no buttons and can't be cancelled, so the player can't
        // dismiss it.
        close();
        *box = SystemBox::Open("SystemProgress",
                               {.title = title, .message = message, .busy = true, .cancellable = false});
    });
    return dialog;
}

engine::AndroidObject NewDialog() {
    engine::AndroidObject dialog;
    dialog.DefineUnchecked("show", [](const engine::AndroidArguments& arguments) {
        SystemBox::Open("SystemDialog", ReadDialog(arguments));
        return engine::AndroidValue();
    });
    return dialog;
}

}  // namespace

SystemBox::Content ReadDialog(const engine::AndroidArguments& arguments) {
    size_t place = 1;  // Past the icon.
    // Each call moves on by one place, so the order of the calls is the order of the arguments.
    // Braces evaluate their initialisers from left to right, which makes place 1 the title and
    // place 2 the message.
    const auto next = [&] { return std::get<std::string>(arguments.at(place++)); };

    SystemBox::Content dialog{.title = next(), .message = next()};
    for (const std::string name : {"Positive", "Neutral", "Negative"}) {
        // All four values are read even for a button without text, so that the next button starts
        // at its own place: 3, 7 and 11.
        const std::string text = next();
        const std::string target = next();
        const std::string method = next();
        const std::string value = next();
        if (!text.empty()) {
            dialog.choices.push_back({name, text,
                                      std::bind_front(AndroidBridge::SendMessage, target, method, value),
                                      name == "Positive"});
        }
    }
    return dialog;
}

engine::AndroidClass DialogClass() {
    return {.construct = NewDialog};
}

engine::AndroidClass ProgressDialogClass() {
    return {.construct = NewProgressDialog};
}

engine::AndroidClass MenuClass() {
    engine::AndroidClass menu;
    menu.statics.Define("Show", ShowMenu);
    return menu;
}

}  // namespace host
