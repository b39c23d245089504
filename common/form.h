#pragma once
// A handler reads and writes the texts of a window's elements by their names
// (Text1, Label26, Command1...). The window implements Form over its widgets;
// tests implement it over a map seeded with the design texts. An unknown name
// is a programming error: both throw std::logic_error.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace walls {

class Form {
public:
    virtual ~Form() = default;
    // The text of a box, label caption, or the edit text of a combo box (UTF-8).
    virtual std::string Text(std::string_view name) const = 0;
    virtual void SetText(std::string_view name, std::string_view text) = 0;
    // Whether an option button or check box is selected.
    virtual bool IsSelected(std::string_view name) const = 0;

    // A message for the engineer that does not stop the handler (an
    // over-reinforced section, the checks a failing wall does not pass). The
    // last one stands; the window shows it in its status line when the
    // handler returns, and the next command clears it.
    void Notify(std::string_view message) { notice_.assign(message); }
    const std::string& Notice() const { return notice_; }

private:
    std::string notice_;
};

// A Form over texts in memory, for tests and benchmarks. It records the names
// it writes, in order.
class MapForm : public Form {
public:
    MapForm() = default;
    // texts: every element with a text; options: every option button with
    // whether it is selected.
    explicit MapForm(std::map<std::string, std::string, std::less<>> texts,
                     std::map<std::string, bool, std::less<>> options = {});

    std::string Text(std::string_view name) const override;
    void SetText(std::string_view name, std::string_view text) override;
    bool IsSelected(std::string_view name) const override;

    // Selects one option button (it must be a known option).
    void SetSelected(std::string_view name, bool selected);

    const std::vector<std::string>& Writes() const { return writes_; }
    void ClearWrites() { writes_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> options_;
    std::vector<std::string> writes_;
};

}  // namespace walls
