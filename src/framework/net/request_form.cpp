#include "framework/net/request_form.h"

#include <algorithm>

#include "framework/basic/debug.h"
#include "framework/net/secrets.h"

RequestForm::RequestForm(Rules rules, const FormPairs& pairs) : rules(rules) {
    if (!pairs.empty())
        Add(pairs);
}

void RequestForm::Add(const FormPairs& pairs) {
    if (pairs.empty())
        return Debug::Log("formが設定されていません。");
    if (pairs.size() % 2 != 0)
        return Debug::LogError(rules.oddCountMessage);

    if (!post)
        post.emplace();
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const FormValue& value = pairs[i + 1];
        if (rules.sendsAbsentValues || !value.IsAbsent())
            post->emplace_back(pairs[i].Text(), value);
    }
}

void RequestForm::Remove(const std::vector<std::string>& keys) {
    if (!post)
        return;
    std::erase_if(*post, [&](const Pair& pair) {
        return !pair.second.IsAbsent() && std::ranges::count(keys, pair.first) > 0;
    });
}

engine::WebRequest RequestForm::Send(std::string url) const {
    return post ? engine::WebRequest::Post(std::move(url), ToWebForm())
                : engine::WebRequest::Get(std::move(url));
}

std::vector<std::string> RequestForm::LogLines() const {
    const engine::WebForm form = ToWebForm();
    std::vector<std::string> lines;
    for (const auto& [key, value] : form.Fields())
        lines.push_back(key + " : " + Secrets::MaskField(key, value));
    return lines;
}

engine::WebForm RequestForm::ToWebForm() const {
    engine::WebForm form;
    if (!post)
        return form;
    for (const auto& [key, value] : *post) {
        for (std::string& text : value.Texts())
            form.Add(key, std::move(text));
    }
    return form;
}
