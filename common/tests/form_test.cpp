/*
 * Tests MapForm, a form held in memory whose texts and option buttons are found by name. The tests
 * start from SmallForm, read and write elements through the interface that handlers use, and check
 * the list of text writes that the form keeps. Names that the form was not built with must throw,
 * so that a misspelt box name shows up as an error instead of an empty text.
 */
#include "common/form.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace walls {
namespace {

MapForm SmallForm() {
    return MapForm({{"Text1", "18"}, {"Text12", " "}, {"Label26", "ρte1="}, {"Text33", ""}},
                   {{"Option1", false}, {"Option2", true}});
}

// A handler sees only the Form interface.
void DoubleText1IntoText12(Form& form) { form.SetText("Text12", std::to_string(2 * std::stoi(form.Text("Text1")))); }

// Expects the call to throw std::logic_error whose message names the element.
template <typename Call>
void ExpectUnknown(Call call, const std::string& name) {
    // Only the presence of the name in the message is checked, so the wording around it may
    // change. An exception not derived from std::logic_error escapes and fails the test.
    try {
        call();
        ADD_FAILURE() << "no error for \"" << name << "\"";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
}

TEST(MapForm, ReadsAndWritesTextsByName) {
    MapForm form = SmallForm();
    EXPECT_EQ(form.Text("Text1"), "18");
    EXPECT_EQ(form.Text("Text12"), " ");
    EXPECT_EQ(form.Text("Label26"), "ρte1=");

    DoubleText1IntoText12(form);
    EXPECT_EQ(form.Text("Text12"), "36");
    EXPECT_EQ(form.Text("Text1"), "18");

    form.SetText("Text33", "line 1\r\nline 2\r\n");
    EXPECT_EQ(form.Text("Text33"), "line 1\r\nline 2\r\n");
    // An empty text is a value like others: the box stays known and reads back as "".
    form.SetText("Text33", "");
    EXPECT_EQ(form.Text("Text33"), "");
}

TEST(MapForm, RecordsEveryWriteInOrder) {
    MapForm form = SmallForm();
    EXPECT_TRUE(form.Writes().empty());
    form.SetText("Text12", "1");
    form.SetText("Label26", "2");
    form.SetText("Text12", "3");
    form.SetText("Text12", "3");  // writing the same text again still counts
    (void)form.Text("Text1");     // reads are not writes
    // Option buttons are not part of the write record, so Option1 must be missing from the list
    // below.
    form.SetSelected("Option1", true);
    EXPECT_EQ(form.Writes(), (std::vector<std::string>{"Text12", "Label26", "Text12", "Text12"}));
    form.ClearWrites();
    EXPECT_TRUE(form.Writes().empty());
    // Clearing forgets the earlier writes but does not end the recording.
    form.SetText("Text1", "20");
    EXPECT_EQ(form.Writes(), std::vector<std::string>{"Text1"});
}

TEST(MapForm, OptionButtonsAreSelectedByName) {
    MapForm form = SmallForm();
    EXPECT_FALSE(form.IsSelected("Option1"));
    EXPECT_TRUE(form.IsSelected("Option2"));
    // Both buttons are set explicitly; the test does not ask whether selecting one releases the
    // other.
    form.SetSelected("Option1", true);
    form.SetSelected("Option2", false);
    EXPECT_TRUE(form.IsSelected("Option1"));
    EXPECT_FALSE(form.IsSelected("Option2"));
}

TEST(MapForm, UnknownNamesAreProgrammingErrorsNamingTheElement) {
    MapForm form = SmallForm();
    ExpectUnknown([&] { (void)form.Text("Text99"); }, "Text99");
    ExpectUnknown([&] { form.SetText("Text99", "1"); }, "Text99");
    ExpectUnknown([&] { (void)form.IsSelected("Option3"); }, "Option3");
    ExpectUnknown([&] { form.SetSelected("Option3", true); }, "Option3");
    // Texts and options are separate kinds of element.
    ExpectUnknown([&] { (void)form.Text("Option1"); }, "Option1");
    ExpectUnknown([&] { (void)form.IsSelected("Text1"); }, "Text1");
    ExpectUnknown([&] { form.SetSelected("Text1", true); }, "Text1");
    // Names are matched exactly.
    ExpectUnknown([&] { (void)form.Text("text1"); }, "text1");
    ExpectUnknown([&] { (void)form.Text("Text1 "); }, "Text1 ");

    // A failed write creates nothing and is not recorded.
    EXPECT_TRUE(form.Writes().empty());
    // Text99 must still be unknown after the failed SetText above, which shows that the write did
    // not add it.
    ExpectUnknown([&] { (void)form.Text("Text99"); }, "Text99");
    // A form built without elements knows no names, so even Text1 throws.
    const MapForm empty;
    ExpectUnknown([&] { (void)empty.Text("Text1"); }, "Text1");
}

}  // namespace
}  // namespace walls
