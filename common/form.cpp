/*
 * Keeps a form's texts and option states in two maps whose names are set at construction. Lookups
 * use find, so an unknown name throws instead of adding an entry.
 */
#include "common/form.h"

#include <stdexcept>
#include <utility>

namespace walls {

namespace {

[[noreturn]] void UnknownElement(std::string_view what, std::string_view name) {
    throw std::logic_error("MapForm: no " + std::string(what) + " named \"" + std::string(name) + "\"");
}

}  // namespace

MapForm::MapForm(std::map<std::string, std::string, std::less<>> texts,
                 std::map<std::string, bool, std::less<>> options)
    : texts_(std::move(texts)), options_(std::move(options)) {}

std::string MapForm::Text(std::string_view name) const {
    const auto it = texts_.find(name);
    if (it == texts_.end()) UnknownElement("element with a text", name);
    return it->second;
}

void MapForm::SetText(std::string_view name, std::string_view text) {
    const auto it = texts_.find(name);
    if (it == texts_.end()) UnknownElement("element with a text", name);
    it->second.assign(text);
    // Logged only after the lookup succeeds, so a rejected name leaves no trace; a repeated write
    // is logged again, even with an unchanged text.
    writes_.emplace_back(name);
}

bool MapForm::IsSelected(std::string_view name) const {
    const auto it = options_.find(name);
    if (it == options_.end()) UnknownElement("option button", name);
    return it->second;
}

// Changes the named option alone: selecting one does not clear the others, and nothing is logged
// in writes_.
void MapForm::SetSelected(std::string_view name, bool selected) {
    const auto it = options_.find(name);
    if (it == options_.end()) UnknownElement("option button", name);
    it->second = selected;
}

}  // namespace walls
