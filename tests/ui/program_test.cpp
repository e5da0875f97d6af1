// The program on the headless backend: taps, keys, the thinking thread, Pass and Undo, the
// dialogs and the registry value, the end of the game, and the board's pixels.
#include "ui_fixture.h"

#include "board_paint.h"
#include "ui.h"
#include "ui_resources.h"

#include "analysis/dragon.h"
#include "board/game.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace stonewit::test {
namespace {

using namespace ui;
namespace headless = platform::headless;

constexpr COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);

int stones_on_board()
{
    int count = 0;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            count += board[i][j] != EMPTY;
    return count;
}

TEST_F(ui_test, ATapPlaysTheMappedPointAndTheComputerAnswers)
{
    start_program();
    EXPECT_EQ(status(), L"Welcome to Stonewit!");
    headless::tap(18, 15);
    idle();
    EXPECT_EQ(board[0][0], BLACK);
    // The computer answered with a stone or a pass: two moves are recorded.
    EXPECT_EQ(get_move_number(), 2);
    EXPECT_TRUE(status_kind == STATUS_COMPUTER_MOVED || status_kind == STATUS_COMPUTER_PASSED);
    ASSERT_NE(record_root->child, nullptr);
    EXPECT_TRUE(property_is(record_root->child->props, "B"));
    EXPECT_STREQ(property_value(record_root->child->props), "aa");
    EXPECT_EQ(get_to_move(), BLACK);
}

TEST_F(ui_test, ATapOnAStoneMovesTheOutlineAndATapOffTheBoardClearsIt)
{
    start_program();
    new_game(19, 0, false);
    tap_point(0, 0);
    ASSERT_EQ(board[0][0], BLACK);
    tap_point(5, 5);
    ASSERT_EQ(board[5][5], WHITE);
    // The outline's left edge at (0, 0) is red only while it is marked.
    EXPECT_EQ(pixel_at_point(0, 0, -3), black);
    tap_point(0, 0);
    EXPECT_EQ(marked_point, (point{0, 0}));
    EXPECT_EQ(get_move_number(), 2) << "a tap on a stone plays nothing";
    EXPECT_EQ(pixel_at_point(0, 0, -3), MARKER_COLOUR);
    headless::tap(170, 170);
    idle();
    EXPECT_EQ(marked_point, NO_POINT);
    EXPECT_EQ(pixel_at_point(0, 0, -3), black);
}

TEST_F(ui_test, TapsKeysAndCommandsAreIgnoredWhileTheComputerThinks)
{
    start_program();
    busy = true;
    headless::tap(18, 15);
    headless::press_key(VK_RETURN);
    headless::press_key(VK_LEFT);
    idle();
    EXPECT_TRUE(choose(IDM_PASS)) << "offered, but nothing happens";
    EXPECT_TRUE(choose(IDM_NEW));
    EXPECT_EQ(FindWindowW(nullptr, L"New"), nullptr);
    busy = false;
    EXPECT_EQ(board[0][0], EMPTY);
    EXPECT_EQ(board[9][9], EMPTY);
    EXPECT_EQ(cursor_point, (point{9, 9}));
    EXPECT_EQ(get_move_number(), 0);
    EXPECT_EQ(marked_point, NO_POINT);
    EXPECT_EQ(status_kind, STATUS_WELCOME);
}

// A turn can last minutes: the menu bar still opens with a tap, and File>Exit ends the
// program, while taps on the board stay dropped.
TEST_F(ui_test, WhileTheComputerThinksTheMenuBarOpensAndExitEndsTheProgram)
{
    start_program();
    busy = true;
    tap_point(3, 3);
    headless::tap(15, 190); // "File", the first button of the menu bar
    idle();
    headless::press_key(VK_DOWN);
    headless::press_key(VK_DOWN); // "New...", then "Exit"
    headless::press_key(VK_RETURN);
    EXPECT_EQ(WaitForSingleObject(program, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(board[3][3], EMPTY);
    program = nullptr;
    busy = false;
}

// The turn is handed over when the move is played: a tap queued right behind it waits like
// any tap while the other side is to move, however soon the thinking thread wakes.
TEST_F(ui_test, ATapQueuedBehindAMoveNeverPlaysForTheSameSideAgain)
{
    start_program();
    new_game(19, 0, false);
    for (int k = 0; k < 10; k++) {
        headless::tap(pixel_x(k), pixel_y(0));
        headless::tap(pixel_x(k), pixel_y(2));
        idle();
        ASSERT_EQ(user_colour, get_to_move()) << "after the taps on column " << k;
        ASSERT_NE(board[k][0], board[k][2]) << "column " << k;
    }
}

// While the engine weighs its candidates the red outline stays on the user's stone; it moves
// only to the stone the computer plays.
TEST_F(ui_test, TheOutlineShowsNoCandidateWhileTheComputerThinks)
{
    start_program();
    const point tapped{3, 3};
    headless::tap(pixel_x(tapped.i), pixel_y(tapped.j));
    while (get_move_number() < 1) {
    }
    std::vector<point> seen;
    while (get_move_number() < 2 || busy) {
        const point now = marked_point;
        if (seen.empty() || !(seen.back() == now))
            seen.push_back(now);
    }
    idle();
    ASSERT_EQ(get_move_number(), 2);
    for (point p : seen)
        EXPECT_TRUE(p == tapped || p == marked_point) << "outline at " << p.i << ", " << p.j;
}

TEST_F(ui_test, CursorKeysStayOnTheBoardAndEnterPlaysAtTheCursor)
{
    start_program();
    new_game(19, 0, false);
    for (int k = 0; k < 12; k++)
        headless::press_key(VK_LEFT);
    idle();
    EXPECT_EQ(cursor_point, (point{0, 9}));
    headless::press_key(VK_RIGHT);
    headless::press_key(VK_UP);
    headless::press_key(VK_RETURN);
    idle();
    EXPECT_EQ(board[1][8], BLACK);
    EXPECT_EQ(status(), L"(B-11) B:0; W:0");
    // The cursor square's top-left corner, half a spacing up and left of the point.
    EXPECT_EQ(headless::pixel(19, 72), CURSOR_COLOUR);
}

TEST_F(ui_test, PassesAndMovesShowTheirStatus)
{
    start_program();
    new_game(19, 0, false);
    tap_point(3, 3);
    EXPECT_EQ(status(), L"(D-16) B:0; W:0");
    ASSERT_TRUE(choose(IDM_PASS));
    EXPECT_EQ(status(), L"(pass) B:0, W:0");
    EXPECT_EQ(get_to_move(), BLACK);
    EXPECT_EQ(user_colour, BLACK);
}

TEST_F(ui_test, UndoAtMoveOneDoesNothing)
{
    start_program();
    new_game(19, 0, false);
    tap_point(3, 3);
    ASSERT_TRUE(choose(IDM_UNDO));
    EXPECT_EQ(board[3][3], BLACK);
    EXPECT_EQ(get_move_number(), 1);
    EXPECT_EQ(status(), L"(D-16) B:0; W:0");
}

TEST_F(ui_test, UndoAtMoveTwoReturnsToTheStartWithTheHandicapStones)
{
    start_program();
    new_game(19, 2, false);
    ASSERT_EQ(stones_on_board(), 2);
    ASSERT_EQ(get_to_move(), WHITE);
    tap_point(10, 10);
    tap_point(12, 12);
    ASSERT_EQ(board[10][10], WHITE);
    ASSERT_EQ(board[12][12], BLACK);
    ASSERT_TRUE(choose(IDM_UNDO));
    EXPECT_EQ(stones_on_board(), 2);
    EXPECT_EQ(board[3][15], BLACK);
    EXPECT_EQ(board[15][3], BLACK);
    EXPECT_EQ(get_to_move(), WHITE);
    EXPECT_EQ(get_move_number(), 0);
    EXPECT_EQ(status(), L"(UNDO) B:0, W:0");
    EXPECT_EQ(colours_played, BLACK);
    // The next move starts a new line of the record.
    tap_point(11, 11);
    EXPECT_EQ(board[11][11], WHITE);
    EXPECT_EQ(current_node->parent, record_root);
}

// An answer stored for a move number of the line taken back is not reused
// when the new line reaches that move number with another position.
TEST_F(ui_test, UndoForgetsTheAnswersOfTheLineTakenBack)
{
    start_program();
    new_game(19, 0, false);
    tap_point(10, 10);
    tap_point(12, 12);
    EXPECT_EQ(safe_move(12, 12, WHITE), 0); // taken by Black
    ASSERT_TRUE(choose(IDM_UNDO));
    tap_point(11, 11);
    tap_point(13, 13);
    ASSERT_EQ(get_move_number(), 2);
    EXPECT_EQ(safe_move(12, 12, WHITE), 1);
}

TEST_F(ui_test, UndoAgainstTheComputerTakesBackTheAnswerToo)
{
    start_program();
    tap_point(3, 3);
    ASSERT_EQ(get_move_number(), 2);
    ASSERT_TRUE(choose(IDM_UNDO));
    EXPECT_EQ(stones_on_board(), 0);
    EXPECT_EQ(get_to_move(), BLACK);
    EXPECT_EQ(status(), L"(UNDO) cpu:0, you:0");
}

// Two passes in a row end the game, counted on the moves that remain after an undo.
TEST_F(ui_test, AfterUndoThePassesInARowAreThoseOfTheMovesKept)
{
    start_program();
    constexpr int pass_move = -1; // otherwise a tap on (k, 0)
    struct undo_case {
        std::vector<int> moves;
        int after_one_more_pass;
    };
    const undo_case cases[] = {
        {{3, pass_move}, PLAYING},       // the pass taken back counts no more
        {{3, pass_move, 5, 7}, MARKING}, // the pass kept and the next one make two
    };
    for (const undo_case &c : cases) {
        new_game(19, 0, false);
        for (int move : c.moves) {
            if (move == pass_move) {
                ASSERT_TRUE(choose(IDM_PASS));
            } else {
                tap_point(move, 0);
            }
        }
        ASSERT_TRUE(choose(IDM_UNDO));
        ASSERT_EQ(get_move_number(), int(c.moves.size()) - 2);
        ASSERT_TRUE(choose(IDM_PASS));
        EXPECT_EQ(game_state, c.after_one_more_pass) << c.moves.size() << " moves";
        if (FindWindowW(nullptr, L"Game Over") != nullptr) {
            ASSERT_TRUE(choose(IDOK));
        }
    }
}

struct new_game_case {
    int size, handicap;
    float komi;
    int to_move;
};

TEST_F(ui_test, TheNewDialogSetsKomiAndHandicap)
{
    start_program();
    const new_game_case cases[] = {
        {9, 0, 9.5f, BLACK},  {13, 0, 7.5f, BLACK}, {19, 0, 5.5f, BLACK},
        {19, 2, 0.5f, WHITE}, {9, 1, 0.5f, WHITE},
    };
    for (const new_game_case &c : cases) {
        new_game(c.size, c.handicap, false);
        EXPECT_EQ(board_size, c.size);
        EXPECT_EQ(get_komi(), c.komi) << c.size << " with handicap " << c.handicap;
        EXPECT_EQ(get_to_move(), c.to_move);
        EXPECT_EQ(user_colour, c.to_move) << "the player who moves first taps next";
        EXPECT_EQ(cursor_point, (point{c.size / 2, c.size / 2}));
        EXPECT_EQ(status(), L"Welcome to Stonewit!");
        if (c.size == 19 && c.handicap == 2) {
            EXPECT_EQ(stones_on_board(), 2);
            EXPECT_EQ(board[3][15], BLACK);
            EXPECT_EQ(board[15][3], BLACK);
        }
    }
}

TEST_F(ui_test, TheComputerMovesAtOnceWhenTheUserTakesWhite)
{
    start_program();
    new_game(9, 0, true, true);
    EXPECT_EQ(user_colour, WHITE);
    EXPECT_EQ(get_move_number(), 1);
    EXPECT_EQ(get_to_move(), WHITE);
    EXPECT_TRUE(status_kind == STATUS_COMPUTER_MOVED || status_kind == STATUS_COMPUTER_PASSED);
}

TEST_F(ui_test, CancellingTheNewDialogKeepsTheGame)
{
    start_program();
    tap_point(3, 3);
    open_dialog(IDM_NEW, L"New");
    ASSERT_TRUE(choose(IDCANCEL));
    EXPECT_EQ(board[3][3], BLACK);
    EXPECT_EQ(get_move_number(), 2);
}

TEST_F(ui_test, CancellingTheNewDialogInATwoPlayerGameKeepsWhoseTurnItIs)
{
    start_program();
    new_game(19, 0, false);
    tap_point(3, 3);
    open_dialog(IDM_NEW, L"New");
    ASSERT_TRUE(choose(IDCANCEL));
    EXPECT_EQ(user_colour, WHITE);
    tap_point(5, 5);
    EXPECT_EQ(board[5][5], WHITE);
}

std::wstring edit_text(HWND dialog, int id)
{
    wchar_t text[32] = {};
    SendMessageW(GetDlgItem(dialog, id), WM_GETTEXT, 32, LPARAM(text));
    return text;
}

TEST_F(ui_test, OptionsTakeWhatIsTypedAndTextThatIsNoNumberReadsAsZero)
{
    start_program();
    HWND dialog = open_dialog(IDM_OPTIONS, L"Options");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(edit_text(dialog, IDC_DEPTH), L"12");
    EXPECT_EQ(edit_text(dialog, IDC_BACKFILL), L"7");
    EXPECT_EQ(edit_text(dialog, IDC_FOURLIB), L"4");
    EXPECT_EQ(edit_text(dialog, IDC_KO_DEPTH), L"6");
    // The Back key erases in the focused box, the first one.
    headless::press_key(VK_BACK);
    headless::press_key(VK_BACK);
    for (UINT key : {'A', 'B', 'C'})
        headless::press_key(key);
    idle();
    ASSERT_EQ(edit_text(dialog, IDC_DEPTH), L"abc");
    SendMessageW(GetDlgItem(dialog, IDC_KO_DEPTH), WM_SETTEXT, 0, LPARAM(L"9"));
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(depth_setting.depth, 0);
    EXPECT_EQ(depth_limit, 0);
    EXPECT_EQ(depth_setting.ko, 9);
    EXPECT_EQ(ko_limit, 9);
    EXPECT_EQ(depth_setting.backfill, 7);
}

// A number outside a limit's bound, however large, is not taken: the setting
// and its working limit keep their values. The bounds themselves are taken.
TEST_F(ui_test, OptionsKeepTheOldValueForANumberOutsideItsBound)
{
    start_program();
    HWND dialog = open_dialog(IDM_OPTIONS, L"Options");
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, IDC_DEPTH), WM_SETTEXT, 0, LPARAM(L"4294967295"));
    SendMessageW(GetDlgItem(dialog, IDC_BACKFILL), WM_SETTEXT, 0, LPARAM(L"2147483648"));
    SendMessageW(GetDlgItem(dialog, IDC_FOURLIB), WM_SETTEXT, 0, LPARAM(L"-1"));
    SendMessageW(GetDlgItem(dialog, IDC_KO_DEPTH), WM_SETTEXT, 0, LPARAM(L"13"));
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(depth_setting.depth, 12);
    EXPECT_EQ(depth_limit, 12);
    EXPECT_EQ(depth_setting.backfill, 7);
    EXPECT_EQ(backfill_limit, 7);
    EXPECT_EQ(depth_setting.fourlib, 4);
    EXPECT_EQ(fourlib_limit, 4);
    EXPECT_EQ(depth_setting.ko, 6);
    EXPECT_EQ(ko_limit, 6);

    dialog = open_dialog(IDM_OPTIONS, L"Options");
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, IDC_DEPTH), WM_SETTEXT, 0, LPARAM(L"20"));
    SendMessageW(GetDlgItem(dialog, IDC_BACKFILL), WM_SETTEXT, 0, LPARAM(L"14"));
    SendMessageW(GetDlgItem(dialog, IDC_FOURLIB), WM_SETTEXT, 0, LPARAM(L"8"));
    SendMessageW(GetDlgItem(dialog, IDC_KO_DEPTH), WM_SETTEXT, 0, LPARAM(L"12"));
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(depth_limit, 20);
    EXPECT_EQ(backfill_limit, 14);
    EXPECT_EQ(fourlib_limit, 8);
    EXPECT_EQ(ko_limit, 12);
}

TEST_F(ui_test, OptionsWithTheSameNumbersChangeNothing)
{
    start_program();
    backfill_limit = 3; // a working limit that differs from its setting
    open_dialog(IDM_OPTIONS, L"Options");
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(backfill_limit, 3);
    EXPECT_EQ(depth_setting.backfill, 7);
}

std::string registry_file_text(const std::filesystem::path &root)
{
    std::ifstream file(root / "config" / "stonewit" / "registry.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ui_test, ResolutionStoresTheTypeAndLaysTheBoardOutAgain)
{
    start_program();
    HWND dialog = open_dialog(IDM_RESOLUTION, L"Resolution");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(SendMessageW(GetDlgItem(dialog, resolution_button(0)), BM_GETCHECK, 0, 0),
              LRESULT(BST_CHECKED));
    headless::press_key(VK_RIGHT); // "320 x 240"
    idle();
    ASSERT_TRUE(choose(IDOK));
    EXPECT_NE(registry_file_text(root).find("\"ScreenResolution\"=dword:00000001"),
              std::string::npos);
    EXPECT_EQ(stored_resolution_type(), 1);
    EXPECT_EQ(resolution_type, 1);
    EXPECT_EQ(platform::current_screen_type(), 1);
    EXPECT_EQ(layout.spacing, 9);
    EXPECT_EQ(layout.x0, 12);
    // A tap at the new place of (2, 2) plays there.
    headless::tap(12 + 18, 12 + 18);
    idle();
    EXPECT_EQ(board[2][2], BLACK);
    EXPECT_EQ(pixel_at_point(2, 2, 1, 1), black);
}

// The settings folder cannot be written (its path runs through a file): the user is told, and
// the layout chosen stays in use, also in the next game.
TEST_F(ui_test, ALayoutThatCannotBeStoredIsReportedAndStaysInUse)
{
    std::ofstream(root / "file") << "not a folder";
    setenv("XDG_CONFIG_HOME", (root / "file" / "config").c_str(), 1);
    start_program();
    ASSERT_NE(open_dialog(IDM_RESOLUTION, L"Resolution"), nullptr);
    headless::press_key(VK_RIGHT); // "320 x 240"
    idle();
    ASSERT_TRUE(choose(IDOK));
    EXPECT_NE(FindWindowW(nullptr, L"Settings not stored"), nullptr);
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(FindWindowW(nullptr, L"Settings not stored"), nullptr);
    new_game(9, 0, true);
    EXPECT_EQ(resolution_type, 1);
    EXPECT_EQ(platform::current_screen_type(), 1);
    EXPECT_EQ(layout.spacing, 20) << "the 9 x 9 board of the 320 x 240 layout";
}

// The browser's first visit: with no type stored, the type of the browser's screen is taken
// and stored, so that the program lays out the screen it has; a type stored before (with
// Edit>Resolution) wins over the browser's.
TEST_F(ui_test, TheBrowsersScreenTypeIsStoredOnlyWhenNoneIsStored)
{
    struct settle_case {
        int stored; // -1: none
        int preferred, settled;
    };
    const settle_case cases[] = {{-1, 2, 2}, {-1, 5, 5}, {1, 4, 1}, {0, 2, 0}, {-1, 4, 4}};
    for (const settle_case &c : cases) {
        std::filesystem::remove(root / "config" / "stonewit" / "registry.txt");
        if (c.stored >= 0)
            write_stored_resolution(DWORD(c.stored));
        EXPECT_EQ(settle_resolution_type(c.preferred), c.settled) << c.stored << " " << c.preferred;
        EXPECT_EQ(stored_resolution_type(), c.settled) << c.stored << " " << c.preferred;
    }
    start_program();
    EXPECT_EQ(resolution_type, 4);
    EXPECT_EQ(layout.spacing, 24) << "the 19 x 19 board of the 480 x 640 layout";
}

TEST_F(ui_test, ResolutionStoresTypeZeroWhateverTheRegistryHeld)
{
    write_stored_resolution(4);
    start_program();
    EXPECT_EQ(resolution_type, 4);
    HWND dialog = open_dialog(IDM_RESOLUTION, L"Resolution");
    ASSERT_NE(dialog, nullptr);
    SendMessageW(GetDlgItem(dialog, resolution_button(4)), BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageW(GetDlgItem(dialog, resolution_button(0)), BM_SETCHECK, BST_CHECKED, 0);
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(stored_resolution_type(), 0);
    EXPECT_EQ(layout.spacing, 8);
}

TEST_F(ui_test, StonesAndStarPointsHaveTheirColours)
{
    start_program();
    new_game(19, 0, false);
    tap_point(0, 0);
    tap_point(1, 0);
    tap_point(5, 5); // the red outline moves away
    EXPECT_EQ(pixel_at_point(0, 0, 1, 1), black);
    EXPECT_EQ(pixel_at_point(1, 0, 1, 1), white);
    // Nine star points on 19 x 19: a dot covers the pixel beside and below a crossing.
    for (point star : {point{3, 3}, point{9, 3}, point{15, 3}, point{3, 9}, point{9, 9},
                       point{15, 9}, point{3, 15}, point{9, 15}, point{15, 15}})
        EXPECT_EQ(pixel_at_point(star.i, star.j, 1, 1), black) << star.i << ", " << star.j;
    EXPECT_EQ(pixel_at_point(4, 4, 1, 1), BOARD_COLOUR);
    EXPECT_EQ(pixel_at_point(9, 4, 1, 1), BOARD_COLOUR);
}

TEST_F(ui_test, TheAcceleratorsAndTheTextDialogsOpenAndClose)
{
    start_program();
    struct opened {
        int command;
        UINT accelerator; // 0: reached from the menu only
        LPCWSTR caption;
    };
    const opened dialogs[] = {{IDM_ABOUT, 'A', L"About Stonewit"},
                              {IDM_NEW, 'N', L"New"},
                              {IDM_OPTIONS, 'O', L"Options"},
                              {IDM_HELP, 0, L"Help"}};
    for (const opened &d : dialogs) {
        if (d.accelerator) {
            headless::press_key(d.accelerator, true);
            idle();
        } else {
            ASSERT_TRUE(choose(d.command));
        }
        EXPECT_NE(FindWindowW(nullptr, d.caption), nullptr) << "command " << d.command;
        ASSERT_TRUE(choose(IDCANCEL));
        EXPECT_EQ(FindWindowW(nullptr, d.caption), nullptr) << "command " << d.command;
    }
    EXPECT_EQ(status(), L"Welcome to Stonewit!");
}

TEST_F(ui_test, ASecondCopyBringsTheFirstForwardAndEnds)
{
    start_program();
    int before = headless::foreground_requests();
    static char other_instance;
    EXPECT_EQ(stonewit_main(reinterpret_cast<HINSTANCE>(&other_instance), SW_SHOW), 0);
    EXPECT_EQ(headless::foreground_requests(), before + 1);
}

// A 9 x 9 end position: a black wall on the fifth line, a white wall next to it, a white stone
// in Black's side and a black stone in White's side.
void set_up_end_position()
{
    for (int i = 0; i < 9; i++) {
        place_stone(i, 4, BLACK);
        place_stone(i, 5, WHITE);
    }
    place_stone(2, 1, WHITE);
    place_stone(2, 7, BLACK);
}

class end_of_game : public ui_test {
protected:
    // Two passes of a two-player game on the position; the Game Over dialog is then open.
    void pass_twice()
    {
        start_program();
        new_game(9, 0, false);
        set_up_end_position();
        ASSERT_TRUE(choose(IDM_PASS));
        ASSERT_EQ(game_state, PLAYING);
        ASSERT_TRUE(choose(IDM_PASS));
    }

    // Taps the group at p until its status says dead or not as wanted.
    void mark(point p, bool dead)
    {
        if ((dragon[p.i][p.j].status == DEAD) != dead)
            tap_point(p.i, p.j);
        ASSERT_EQ(dragon[p.i][p.j].status == DEAD, dead);
    }
};

TEST_F(end_of_game, TwoPassesOpenTheGameOverDialogAndGrayUndo)
{
    pass_twice();
    EXPECT_NE(FindWindowW(nullptr, L"Game Over"), nullptr);
    EXPECT_EQ(game_state, MARKING);
    ASSERT_TRUE(choose(IDCANCEL)) << "Cancel is offered";
    EXPECT_NE(FindWindowW(nullptr, L"Game Over"), nullptr) << "only OK closes it";
    ASSERT_TRUE(choose(IDOK));
    EXPECT_EQ(FindWindowW(nullptr, L"Game Over"), nullptr);
    EXPECT_EQ(status(), L"OK? If yes: Edit>Pass");
    EXPECT_FALSE(choose(IDM_UNDO));
}

TEST_F(end_of_game, TapsToggleGroupsWhichShowGrayWhileDead)
{
    pass_twice();
    ASSERT_TRUE(choose(IDOK));
    const point black_stone{2, 7}, white_stone{2, 1};
    mark(black_stone, true);
    mark(white_stone, true);
    EXPECT_EQ(pixel_at_point(2, 7, 1, 1), DEAD_BLACK_COLOUR);
    EXPECT_EQ(pixel_at_point(2, 1, 1, 1), DEAD_WHITE_COLOUR);
    tap_point(2, 7);
    EXPECT_EQ(dragon[2][7].status, ALIVE);
    EXPECT_EQ(pixel_at_point(2, 7, 1, 1), black);
    tap_point(2, 7);
    EXPECT_EQ(dragon[2][7].status, DEAD);
    EXPECT_EQ(pixel_at_point(2, 7, 1, 1), DEAD_BLACK_COLOUR);
    EXPECT_EQ(board[2][7], BLACK) << "marking removes nothing";
}

TEST_F(end_of_game, PassCountsTheScoreWithTheDeadStonesTakenOff)
{
    pass_twice();
    ASSERT_TRUE(choose(IDOK));
    mark({2, 7}, true);
    mark({2, 1}, true);
    mark({0, 4}, false);
    mark({0, 5}, false);
    ASSERT_TRUE(choose(IDM_PASS));
    EXPECT_EQ(game_state, GAME_OVER);
    // Black: 36 points and a prisoner, less komi 9.5; White: 27 points and a prisoner.
    EXPECT_EQ(black_score, 27.5f);
    EXPECT_EQ(white_score, 28.0f);
    EXPECT_EQ(status(), L"Score: B:27.5, W:28.0");
    // The board, the counters and the stones' colours are as they were played.
    EXPECT_EQ(board[2][7], BLACK);
    EXPECT_EQ(board[2][1], WHITE);
    EXPECT_EQ(captured_black, 0);
    EXPECT_EQ(captured_white, 0);
    EXPECT_EQ(pixel_at_point(2, 7, 1, 1), black);
    EXPECT_FALSE(choose(IDM_PASS));
    EXPECT_FALSE(choose(IDM_UNDO));
    tap_point(3, 3);
    EXPECT_EQ(board[3][3], EMPTY) << "no move after the score";
}

TEST_F(end_of_game, AgainstTheComputerTheVerdictIsTheUsers)
{
    start_program();
    new_game(9, 0, true);
    set_up_end_position();
    // Two passes in a row end the game, whoever makes the second.
    for (int k = 0; k < 20 && FindWindowW(nullptr, L"Game Over") == nullptr; k++)
        ASSERT_TRUE(choose(IDM_PASS));
    if (FindWindowW(nullptr, L"Game Over") == nullptr)
        GTEST_SKIP() << "the computer never passed";
    ASSERT_TRUE(choose(IDOK));
    ASSERT_TRUE(choose(IDM_PASS));
    const std::wstring text = status();
    const bool user_wins = black_score > white_score;
    EXPECT_EQ(text.substr(0, text.find(L" B:")), user_wins ? L"Congrats!" : L"I won!") << text;
}

} // namespace
} // namespace stonewit::test
