#include "scoring/scoring.h"

#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/game.h"
#include "generators/genmove.h"

namespace stonewit {

void analyse_final_position(int colour)
{
    prepare_analysis();
    if (!make_worms())
        return; // an empty board: nothing to judge
    analyse_dragons();
    estimate_moyo(colour);
}

void set_dragon_status(int i, int j, int status)
{
    point origin = dragon[i][j].origin;
    for (int m = 0; m < board_size; m++)
        for (int n = 0; n < board_size; n++)
            if (dragon[m][n].origin == origin)
                dragon[m][n].status = status;
}

void remove_string(int i, int j) { take_off_string(i, j); }

void count_territory(int &white_points, int &black_points)
{
    white_points = 0;
    black_points = 0;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY && dragon[i][j].status == DEAD)
                remove_string(i, j);
    // The analysis of the position left also needs the pattern matcher's window words of the
    // new board, which prepare_analysis computes along with the position key.
    prepare_analysis();
    if (!make_worms())
        return; // no stone is left: no point is anybody's
    analyse_dragons();
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            if (board[i][j] != EMPTY)
                continue;
            if (dragon[i][j].color == WHITE_CAVE)
                white_points++;
            else if (dragon[i][j].color == BLACK_CAVE)
                black_points++;
        }
}

final_scores final_score()
{
    float komi = get_komi();
    // A pass on the move stack saves the whole position without playing anything.
    push_move(board_size, board_size, BLACK, "final_score");
    int white_points = 0, black_points = 0;
    count_territory(white_points, black_points);
    final_scores scores{float(captured_white + black_points) - komi,
                        float(captured_black + white_points)};
    pop_move();
    return scores;
}

} // namespace stonewit
