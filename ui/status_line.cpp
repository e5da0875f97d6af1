/*
 * Turns status_kind and the shown move, counts or scores into text, and draws it in the space that
 * the screen type leaves for it. The screen type selects a family of texts, which differ in their
 * line breaks, and format_status fills the shared buffer status_text from it. draw_status sets the
 * rectangle first, because the font size depends on its width, then formats, measures and draws.
 * Each call of format_status overwrites the text returned by the one before.
 */
#include "status_line.h"

#include "layout.h"
#include "ui_state.h"

#include "text.h"

#include <algorithm>
#include <cwchar>
#include <string_view>

namespace stonewit::ui {

namespace {

enum family { ONE_LINE, TWO_LINE, COLUMN };

family family_of(int type)
{
    switch (type) {
    case 1:
    case 5:
        return TWO_LINE;
    case 3:
        return COLUMN;
    default:
        return ONE_LINE;
    }
}

// The texts of one family.
struct family_texts {
    LPCWSTR welcome;
    LPCWSTR thinking[4];
    LPCWSTR confirm;
    // The three formats take the same arguments in the same order in every family, since
    // format_status passes them without looking at the family.
    LPCWSTR move_format;
    LPCWSTR event_format;
    LPCWSTR score_format;
};

constexpr family_texts one_line = {
    L"Welcome to Stonewit!",
    {L"Stonewit thinks...", L"Stonewit ponders...", L"Stonewit evaluates...",
     L"Stonewit is deep in thought..."},
    L"OK? If yes: Edit>Pass",
    L"(%C-%d) %s%d; %s%d",
    L"(%s) %s%d, %s%d",
    L"%s %s%.1f, %s%.1f",
};
constexpr family_texts two_line = {
    L"Welcome to\n\rStonewit!",
    {L"Stonewit\n\rthinks...", L"Stonewit\n\rponders...", L"Stonewit\n\revaluates...",
     L"Stonewit\n\ris deep in thought..."},
    L"OK? If yes:\n\rEdit>Pass",
    L"(%C-%d)\n\r%s%d\n\r%s%d",
    L"(%s)\n\r%s%d\n\r%s%d",
    L"%s\n\r%s%.1f\n\r%s%.1f",
};
constexpr family_texts column = {
    L"Welcome\n\rto\n\rStonewit!",
    {L"Stonewit\n\rthinks\n\r...", L"Stonewit\n\rponders\n\r...", L"Stonewit\n\revaluates\n\r...",
     L"Stonewit\n\ris\n\rdeep\n\rin\n\rthought\n\r..."},
    L"OK?\nIf yes:\n\rEdit>Pass",
    two_line.move_format,
    two_line.event_format,
    two_line.score_format,
};

const family_texts &texts_of(family f)
{
    return f == ONE_LINE ? one_line : f == TWO_LINE ? two_line : column;
}

LPCWSTR verdict()
{
    if (!vs_computer)
        return L"Score:";
    float computer = computer_colour == BLACK ? black_score : white_score;
    float user = computer_colour == BLACK ? white_score : black_score;
    return computer > user ? L"I won!" : computer == user ? L"Tie!" : L"Congrats!";
}

// wsprintfW writes up to 1024 characters; the status buffer holds 45.
template <class... Args> void format_into_status(LPCWSTR format, Args... args)
{
    wchar_t wide[1024];
    wsprintfW(wide, format, args...);
    // wcsncpy writes no terminator when the text fills the count, hence the next line. Longer text
    // is cut to STATUS_TEXT_SIZE - 1 characters.
    std::wcsncpy(status_text, wide, STATUS_TEXT_SIZE - 1);
    status_text[STATUS_TEXT_SIZE - 1] = L'\0';
}

} // namespace

const wchar_t *format_status()
{
    const family_texts &t = texts_of(family_of(resolution_type));
    LPCWSTR first = vs_computer ? L"cpu:" : L"B:";
    LPCWSTR second = vs_computer ? L"you:" : L"W:";
    switch (status_kind) {
    case STATUS_WELCOME:
        format_into_status(t.welcome);
        break;
    case STATUS_THINKING:
        // The mask gives an index from 0 to 3. It is drawn anew on each call, so a repaint during
        // the same turn can show another text.
        format_into_status(t.thinking[Random() & 3]);
        break;
    case STATUS_COMPUTER_MOVED:
    case STATUS_USER_TAPPED:
    case STATUS_USER_KEYED:
        // Columns are lettered from A without skipping I, and rows are numbered from the bottom:
        // on a 9 x 9 board the point (2, 3) reads C-6.
        format_into_status(t.move_format, int('A' + shown_move.i), display_size - shown_move.j,
                           first, shown_first, second, shown_second);
        break;
    case STATUS_COMPUTER_PASSED:
    case STATUS_USER_PASSED:
        format_into_status(t.event_format, L"pass", first, shown_first, second, shown_second);
        break;
    case STATUS_UNDONE:
        format_into_status(t.event_format, L"UNDO", first, shown_first, second, shown_second);
        break;
    case STATUS_SCORE:
        format_into_status(t.score_format, verdict(), L"B:", double(black_score), L"W:",
                           double(white_score));
        break;
    case STATUS_CONFIRM_DEAD:
        format_into_status(t.confirm);
        break;
    default:
        status_text[0] = L'\0';
        break;
    }
    return status_text;
}

void draw_status(HDC dc, RECT &rect)
{
    const int width = rect.right, height = rect.bottom;
    const int beside = layout.board_right - layout.x0;
    UINT flags = 0;
    switch (resolution_type) {
    case 1:
        rect = RECT{beside + 18, layout.y0, width - 8, height - layout.y0 - 1};
        break;
    case 3:
        rect = RECT{beside + 14, layout.y0, width - 2, height - layout.y0 - 1};
        break;
    case 5:
        rect = RECT{beside + 36, layout.y0, width - 8, height - layout.y0 - 1};
        break;
    case 2:
        rect = RECT{4, 0, width, 255};
        flags = DT_BOTTOM;
        break;
    case 4:
        rect = RECT{24, 0, width, 540};
        flags = DT_BOTTOM;
        break;
    default:
        rect = RECT{10, 0, width - 1, height - 3};
        flags = DT_BOTTOM;
        break;
    }
    // The rectangle is already narrowed here, so the caller gets the status area even when nothing
    // is drawn.
    if (status_kind < STATUS_WELCOME || status_kind > STATUS_CONFIRM_DEAD)
        return;
    const wchar_t *text = format_status();
    const int size = status_font_size(text, rect.right - rect.left);
    HFONT font = nullptr;
    HGDIOBJ system = nullptr;
    if (size < platform::system_font_size()) {
        LOGFONTW description{};
        // A negative height asks for the character height without the internal leading, not the
        // height of the whole cell.
        description.lfHeight = -size;
        font = CreateFontIndirectW(&description);
        system = SelectObject(dc, font);
    }
    DrawTextW(dc, text, int(std::wcslen(text)), &rect, flags);
    if (font) {
        // The former font goes back into the device context first, as a GDI font must not be
        // deleted while it is selected.
        SelectObject(dc, system);
        DeleteObject(font);
    }
}

int status_font_size(const wchar_t *text, int width)
{
    // The widest line of the text, its lines broken at CR, LF and their pairs.
    auto widest_at = [text](int size) {
        int widest = 0;
        for (const wchar_t *start = text;;) {
            const wchar_t *end = start;
            while (*end && *end != L'\n' && *end != L'\r')
                end++;
            widest = std::max(widest,
                              platform::text_width(std::wstring_view(start, std::size_t(end - start)), size));
            if (!*end)
                return widest;
            // Two different break characters in a row count as one break, two equal ones as two:
            // after "OK?" a lone LF skips one character, while LF CR skips two.
            start = end + 1 + ((end[1] == L'\n' || end[1] == L'\r') && end[1] != *end);
        }
    };
    int size = platform::system_font_size();
    // Shrinks one pixel at a time until the widest line fits. At the minimum it stops even if the
    // line is still too wide.
    while (size > MIN_STATUS_FONT_SIZE && widest_at(size) > width)
        size--;
    return size;
}

} // namespace stonewit::ui
