/*
 * Keeps a front end's place in the game record in step with the engine's global board. A move is
 * played on the engine first, then after_move records it and updates the count, move number and
 * side to move. Going back or to another position replays the record from its root, and the
 * queries read moves from the nodes around current_.
 */
#include "game_session.h"

#include "board/game.h"
#include "board/record.h"
#include "generators/new_game.h"

namespace stonewit {

namespace {

// The move a record node holds, if any.
recorded_move move_of(const record_node *node)
{
    for (const record_property *p = node->props; p != nullptr; p = p->next) {
        if (!property_is(p, "B") && !property_is(p, "W"))
            continue;
        const char *value = property_value(p);
        point where{board_size, board_size};
        // SGF gives the column first, so "dc" is row 2, column 3. An empty value fails the first
        // test and stays the pass point set above.
        if (value[0] >= 'a' && value[1] >= 'a')
            where = {value[1] - 'a', value[0] - 'a'};
        return {property_is(p, "B") ? BLACK : WHITE, where};
    }
    return {EMPTY, NO_POINT};
}

} // namespace

bool game_session::new_game(int size, float komi, int computer_player)
{
    if (!start_new_game(size, komi, computer_player))
        return false;
    current_ = record_root;
    moves_played_ = 0;
    return true;
}

void game_session::after_move(int colour, point p)
{
    current_ = record_move(current_, colour, p.i, p.j);
    moves_played_++;
    set_move_number(moves_played_);
    set_to_move(other_colour(colour));
}

bool game_session::play(int colour, point p)
{
    // The engine must accept the move before anything is recorded, so a refused one leaves no node
    // behind.
    if (!user_move(p.i, p.j, colour))
        return false;
    after_move(colour, p);
    return true;
}

point game_session::computer_play(int colour)
{
    point p;
    computer_move(p.i, p.j, colour);
    after_move(colour, p);
    return p;
}

std::vector<point> game_session::place_fixed_handicap(int n)
{
    int placed = place_handicap(n);
    set_handicap(placed);
    if (placed > 0)
        set_to_move(WHITE);
    // The stones changed the board without advancing the move number, by which answers such as
    // safe_move's are stamped.
    forget_per_move_caches();
    // place_handicap recorded its stones as the root's last AB properties.
    std::vector<point> stones;
    for (const record_property *p = record_root->props; p != nullptr; p = p->next)
        if (property_is(p, "AB")) {
            const char *value = property_value(p);
            stones.push_back({value[1] - 'a', value[0] - 'a'});
        }
    // The root may already hold older AB stones; with five in the list and two placed now, the
    // first three are dropped.
    stones.erase(stones.begin(), stones.end() - placed);
    return stones;
}

void game_session::place_free_handicap(const std::vector<point> &stones)
{
    auto count = static_cast<int>(stones.size());
    add_number_property(record_root, "HA", count);
    for (point p : stones) {
        place_stone(p.i, p.j, BLACK);
        add_setup_stone(record_root, BLACK, p.i, p.j);
    }
    set_handicap(count); // refused (keeping the old value) beyond 9
    set_to_move(WHITE);
    forget_per_move_caches();
}

bool game_session::undo(int count)
{
    if (count < 1 || count > moves_played_)
        return false;
    // With 10 moves played, undoing 3 goes to the position before move 8, which leaves 7.
    go_to_move(moves_played_ - count + 1);
    return true;
}

void game_session::go_to_move(int n)
{
    if (n < 1)
        n = 1;
    record_node *node = record_root;
    int stop = n;
    int colour = replay_game(node, stop);
    current_ = node;
    // replay_game leaves stop at n when it got that far, so n - 1 moves are on the board;
    // otherwise the line ended early and stop is the number of moves it had.
    moves_played_ = stop == n ? n - 1 : stop;
    set_move_number(moves_played_);
    set_to_move(colour);
}

recorded_move game_session::last_move(int back) const
{
    const record_node *node = current_;
    for (int k = 0; k < back && node != nullptr; k++)
        node = node->parent;
    if (node == nullptr)
        return {EMPTY, NO_POINT};
    return move_of(node);
}

recorded_move game_session::next_move() const
{
    if (current_ == nullptr || current_->child == nullptr)
        return {EMPTY, NO_POINT};
    return move_of(current_->child);
}

int game_session::passes_in_a_row() const
{
    int passes = 0;
    // Counts back from the current node and stops at the first node that holds a stone or no move
    // at all.
    for (const record_node *node = current_; node != nullptr; node = node->parent) {
        recorded_move m = move_of(node);
        if (m.colour == EMPTY || !is_pass(m.where.i, m.where.j))
            break;
        passes++;
    }
    return passes;
}

} // namespace stonewit
