// The text prompt of text drawings under Xvfb: a field of three lines that wraps and takes line
// breaks, cut at 200 characters however the text arrives, Save that trims and ignores a blank
// text, and Cancel and Escape that answer nothing.

#include <gtest/gtest.h>
#include <gtkmm.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "drawings/ui/drawing_dialogs.h"
#include "drawings/ui/modal_window.h"

namespace {

// The tests open the prompt on a modal stack, put text into its GTK buffer and press its buttons
// by widget name, letting the window settle after each step. The prompt answers through a callback
// whose result the fixture keeps, so a test can tell a prompt still open from one that was closed
// without a text. Limits are checked on what the buffer holds, not on what was typed.
std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class TextPrompt : public drawings::testing::ModalWindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so this one has to stop by itself
    // before it shows a window.
    if (IsSkipped()) return;
    ASSERT_TRUE(showWindow(900, 700));
  }
  void open(std::string initial = {}) {
    // Some tests open the prompt several times, so the answer of the last round must not count for
    // this one.
    answered_ = false;
    answer_.reset();
    drawings::ui::promptDrawingText(modals_.get(), texts::Language::English, std::move(initial),
                                    [this](std::optional<std::string> text) {
                                      answered_ = true;
                                      answer_ = std::move(text);
                                    });
    settle();
    ASSERT_EQ(modals_->openCount(), 1u);
  }
  // Null when the prompt is closed or the field is no text view; type asserts on that before it
  // inserts.
  GtkTextBuffer* buffer() {
    auto* field = find("drawing-text-field");
    return field && GTK_IS_TEXT_VIEW(field) ? gtk_text_view_get_buffer(GTK_TEXT_VIEW(field))
                                            : nullptr;
  }
  // Typed at the cursor, as the keyboard or a paste puts it in.
  void type(const std::string& text) {
    ASSERT_NE(buffer(), nullptr);
    gtk_text_buffer_insert_at_cursor(buffer(), text.c_str(), -1);
    settle();
  }
  std::string text() {
    GtkTextIter from, to;
    gtk_text_buffer_get_bounds(buffer(), &from, &to);
    // GTK hands over a newly allocated string, which is copied and then freed here.
    char* raw = gtk_text_buffer_get_text(buffer(), &from, &to, FALSE);
    std::string out = raw;
    g_free(raw);
    return out;
  }

  // Kept apart from answer_, which is empty both before any answer and after Cancel.
  bool answered_ = false;
  std::optional<std::string> answer_;
};

TEST_F(TextPrompt, ThreeLinesWrapAndTakeLineBreaksAndSaveTrims) {
  open();
  auto* field = find("drawing-text-field");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(gtk_text_view_get_wrap_mode(GTK_TEXT_VIEW(field)), GTK_WRAP_WORD_CHAR);
  EXPECT_TRUE(gtk_widget_is_focus(field)) << "the field takes the keyboard at once";
  // Three lines show; a fourth scrolls.
  auto* frame = gtk_widget_get_parent(field);
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(frame));
  const int height = gtk_widget_get_allocated_height(frame);
  type("one");
  // The line height is measured from the running font, so no pixel size is fixed here. At 20
  // pixels a line, for example, the frame must be from 60 to 79 pixels high.
  const int oneLine = [&] {
    GdkRectangle line;
    GtkTextIter start;
    gtk_text_buffer_get_start_iter(buffer(), &start);
    gtk_text_view_get_iter_location(GTK_TEXT_VIEW(field), &start, &line);
    return line.height;
  }();
  ASSERT_GT(oneLine, 0);
  EXPECT_GE(height, 3 * oneLine);
  EXPECT_LT(height, 4 * oneLine);

  type("\n  two  \n");
  click("drawing-text-save");
  settle();
  EXPECT_EQ(modals_->openCount(), 0u);
  ASSERT_TRUE(answered_);
  // The buffer holds "one", a line break, "  two  " and another break. Only the outer ends are
  // trimmed, so the two spaces before "two" stay.
  EXPECT_EQ(answer_, "one\n  two") << "spaces and line breaks around it go";
}

TEST_F(TextPrompt, ABlankTextSavesNothingAndCancelAnswersNothing) {
  const struct {
    const char* name;
    const char* typed;
    bool escape;  // Escape, else Cancel
  } cases[] = {{"Spaces", "   ", false}, {"LineBreaks", " \n\n ", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    type(c.typed);
    click("drawing-text-save");
    settle();
    EXPECT_EQ(modals_->openCount(), 1u) << "a blank Save closed the prompt";
    EXPECT_FALSE(answered_);
    if (c.escape) {
      // Closing through the stack must answer just as Cancel does: the callback runs, with no
      // text.
      modals_->close();
    } else {
      click("drawing-text-cancel");
    }
    settle();
    EXPECT_EQ(modals_->openCount(), 0u);
    EXPECT_TRUE(answered_);
    EXPECT_FALSE(answer_.has_value());
  }
}

TEST_F(TextPrompt, TwoHundredCharactersAtMostHoweverTheyArrive) {
  // Two pieces of 150 make 300, so the second is cut after 50 characters rather than refused
  // whole.
  const std::string wide(150, 'a');  // pasted twice, in one piece each
  const struct {
    const char* name;
    std::string initial;
    std::string typed;
    std::size_t kept;
  } cases[] = {
      {"TypedPastTheLimit", "", std::string(199, 'x') + "yz", 200},
      {"PastedPastTheLimit", wide, wide, 200},
      {"InitialPastTheLimit", std::string(230, 'b'), "c", 200},
      // Characters, not bytes: 200 Chinese characters are 600 bytes.
      {"WideCharacters", repeated("文", 190), repeated("字", 20), 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.initial);
    type(c.typed);
    const auto shown = text();
    // Counted in characters: 190 + 20 wide ones come to 210 and are cut to 200. The validity check
    // below would catch a cut through the middle of one.
    EXPECT_EQ(g_utf8_strlen(shown.c_str(), -1), static_cast<long>(c.kept));
    EXPECT_TRUE(g_utf8_validate(shown.c_str(), -1, nullptr));
    modals_->close();
    settle();
  }
}

}  // namespace
