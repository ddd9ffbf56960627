#include "framework/net/form_value.h"

FormValue FormValue::Array(const std::vector<FormValue>& elements) {
    FormValue array(std::nullopt);
    array.texts.emplace();
    for (const FormValue& element : elements) {
        for (std::string& text : element.Texts())
            array.texts->push_back(std::move(text));
    }
    return array;
}
