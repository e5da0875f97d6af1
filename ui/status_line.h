// The status line: the text for status_kind in the family of the screen type (one line below
// the board, two lines or a column beside it), and its drawing.
#pragma once

#include "wince.h"

namespace stonewit::ui {

// Formats the status text into status_text (empty for an unknown status_kind) and returns it.
const wchar_t *format_status();

// The pixel size the status text is drawn at: the system font's, or smaller (down to
// MIN_STATUS_FONT_SIZE) where a line of the text is wider than the status line's width.
constexpr int MIN_STATUS_FONT_SIZE = 8;
int status_font_size(const wchar_t *text, int width);

// Formats the status text and draws it in the part of rect (the client rectangle) that the
// screen type gives it; rect is narrowed to that part.
void draw_status(HDC dc, RECT &rect);

} // namespace stonewit::ui
