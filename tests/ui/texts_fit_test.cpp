// Every text of the program shown whole in every screen type: the texts of the dialogs in their
// controls, the controls that take the focus above the menu bar, and the status texts in the
// part of the screen the status line takes.
#include "ui_fixture.h"

#include "status_line.h"
#include "text.h"
#include "ui_resources.h"

#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace stonewit::test {
namespace {

using namespace ui;
using platform::dialog_x;
using platform::dialog_y;

constexpr int SCREEN_TYPES = 6;
constexpr WORD dialog_ids[] = {IDD_ABOUT,   IDD_NEW,        IDD_GAME_OVER, IDD_HELP,
                               IDD_OPTIONS, IDD_RESOLUTION, IDD_NOT_STORED};

std::string narrow(std::wstring_view text)
{
    std::string out;
    for (wchar_t c : text)
        out += c == L'\n' ? '|' : c == L'\r' ? ' ' : c < 0x80 ? char(c) : '?';
    return out;
}

// The lines of a status text: CR, LF and their pairs each break a line.
std::vector<std::wstring> lines_of(const wchar_t *text)
{
    std::vector<std::wstring> lines(1);
    for (const wchar_t *c = text; *c; c++) {
        if (*c == L'\n' || *c == L'\r') {
            if ((c[1] == L'\n' || c[1] == L'\r') && c[1] != *c)
                c++;
            lines.emplace_back();
        } else {
            lines.back() += *c;
        }
    }
    return lines;
}

class texts_fit : public ui_test {
protected:
    void SetUp() override
    {
        ui_test::SetUp();
        register_ui_resources();
    }
    void TearDown() override
    {
        platform::set_screen_type(0);
        ui_test::TearDown();
    }
};

TEST_F(texts_fit, EveryDialogTextFitsItsControlInEveryScreenType)
{
    HDC dc = CreateCompatibleDC(nullptr);
    for (int type = 0; type < SCREEN_TYPES; type++) {
        platform::set_screen_type(type);
        const platform::screen_size screen = platform::screen_size_of_type(type);
        // The dialog fills the work area between the title bar and the menu bar.
        const int work_height = screen.height - 2 * platform::bar_height_of_type(type);
        const int line = platform::system_font_metrics().height;
        for (WORD id : dialog_ids) {
            auto t = static_cast<LPCDLGTEMPLATEW>(
                LoadResource(nullptr, FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_DIALOG)));
            ASSERT_NE(t, nullptr) << "dialog " << id;
            bool has_focus_controls = false;
            int lowest = 0;
            for (WORD k = 0; k < t->cdit; k++) {
                const DLGITEMTEMPLATE &item = t->items[k];
                const std::wstring cls = item.windowClass;
                const int width = dialog_x(item.cx), height = dialog_y(item.cy);
                const int bottom = dialog_y(item.y) + height;
                lowest = std::max(lowest, bottom);
                const std::string where = "type " + std::to_string(type) + ", dialog " +
                                          narrow(t->caption) + ", control " + std::to_string(k);
                if (item.style & WS_TABSTOP || cls == L"BUTTON")
                    has_focus_controls = true;
                if (!item.title || IS_INTRESOURCE(item.title) || cls == L"EDIT")
                    continue;
                if (cls == L"STATIC") {
                    RECT r{0, 0, width, 0};
                    DrawTextW(dc, item.title, -1, &r, DT_CALCRECT | DT_WORDBREAK);
                    EXPECT_LE(r.right, width) << where << ": a word is wider than the text box: "
                                              << narrow(item.title);
                    EXPECT_LE(r.bottom, height)
                        << where << ": the lines are taller than the text box: "
                        << narrow(item.title);
                } else if (cls == L"BUTTON") {
                    // The check or radio box: a square of the line's height (at most the
                    // control's) less 2, then 4 pixels before the text.
                    EXPECT_LE(std::min(height, line) - 2 + 4 + platform::text_width(item.title),
                              width)
                        << where << ": " << narrow(item.title);
                    EXPECT_GE(height, line) << where << ": " << narrow(item.title);
                }
            }
            // Dialogs whose controls take the focus do not scroll: they must fit.
            if (has_focus_controls) {
                EXPECT_LE(lowest, work_height)
                    << "type " << type << ", dialog " << narrow(t->caption)
                    << ": controls below the menu bar (" << lowest << " > " << work_height << ")";
            }
        }
    }
    DeleteDC(dc);
}

TEST_F(texts_fit, EveryStatusTextFitsBesideOrBelowTheBoardInEveryScreenType)
{
    HDC dc = CreateCompatibleDC(nullptr);
    for (int type = 0; type < SCREEN_TYPES; type++) {
        platform::set_screen_type(type);
        resolution_type = type;
        const platform::screen_size screen = platform::screen_size_of_type(type);
        for (int size : {9, 13, 19}) {
            display_size = size;
            compute_layout(type);
            RECT rect{0, 0, screen.width, screen.height - 2 * platform::bar_height_of_type(type)};
            status_kind = STATUS_WELCOME;
            draw_status(dc, rect);
            // The widest values each text takes: the last column and row, three-digit
            // captures, the score of a full board.
            shown_move = {size - 1, 0};
            shown_first = shown_second = 199;
            for (int kind = STATUS_WELCOME; kind <= STATUS_CONFIRM_DEAD; kind++) {
                status_kind = kind;
                std::set<std::wstring> texts;
                // The thinking texts are chosen at random: ask until all four came.
                for (int ask = 0; ask < (kind == STATUS_THINKING ? 400 : 1); ask++)
                    texts.insert(format_status());
                // Each verdict of the score: the computer ahead, a tie, the user ahead.
                const float full = float(size * size);
                for (float black : {full - 0.5f, full - 1.5f})
                    for (bool computer : {true, false}) {
                        vs_computer = computer;
                        black_score = black;
                        white_score = full - 1.5f;
                        texts.insert(format_status());
                        white_score = full - 0.5f;
                        texts.insert(format_status());
                    }
                for (const std::wstring &text : texts) {
                    const std::vector<std::wstring> lines = lines_of(text.c_str());
                    const std::string where = "type " + std::to_string(type) + ", " +
                                              std::to_string(size) + "x" + std::to_string(size) +
                                              ": \"" + narrow(text) + "\"";
                    // Drawn smaller where it must, but never below the smallest size.
                    const int font = status_font_size(text.c_str(), rect.right - rect.left);
                    for (const std::wstring &l : lines)
                        EXPECT_LE(platform::text_width(l, font), rect.right - rect.left)
                            << where << ": " << narrow(l) << " is too wide";
                    EXPECT_LE(int(lines.size()) * platform::font_metrics_at(font).height,
                              rect.bottom - rect.top)
                        << where << ": too many lines";
                }
            }
            vs_computer = true;
        }
    }
    DeleteDC(dc);
}

} // namespace
} // namespace stonewit::test
