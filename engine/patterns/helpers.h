// The hand-written pattern helpers. This header is also the registry that
// tools/patc reads: a pattern source may name a helper only when it is
// declared here, one declaration a line, in the form
//     pattern_callback name;
#pragma once

#include "patterns/patterns.h"

namespace stonewit {

// The helpers of the connection database.
//   6: the opponent's cut between our three stones counts only if neither of
//      our blocks captures his stones.
//   12: the cut beside the opponent's stone counts only if his stones there
//      cannot be captured and our stone on the cutting point would be safe.
//   16: raises the cutstone count of the capturable opponent stone; the match
//      has no other effect.
pattern_callback connection_helper_6;
pattern_callback connection_helper_12;
pattern_callback connection_helper_16;

// The helpers of the shape database: connections, cuts and gatekeepers.
// Points are offsets (row, column) from the move in the pattern's
// orientation; "pv" is the pattern's own value of the move.

// Connections. Each is worth at most the dragons it joins.
//   CC26, CC27, CC33: joins (0,-1) and (-1,0) where the opponent's cut beside
//     his stone would work.
//   CC29, CC32: joins (0,-2) and (-1,-1), the cut at (0,-1) working, when the
//     move stands safely and leaves none of the strings capturable.
//   CC62: the move of (1,1)'s colour keeps (1,1); the better of joining
//     (1,1) with (-1,0) and (0,1) with (1,0).
//   CC94: always 0 (see the definition).
//   CC95: the opponent's (1,-1), our (1,0) and his move stand: then the move
//     joins (-1,0) and (1,-2).
//   C111: joins (0,-1) and (2,-1) when, after the stone at (1,-2) extends to
//     (1,-1), neither of the opponent's two wedges breaks through.
//   CC112, CC113: joins (-1,0) and (1,0) where the opponent's cut between our
//     three stones would work.
//   CC116: captures (0,1), or holds the cut at (-1,0) and joins (-1,1) with
//     (-2,0); a little when the cut falls.
//   CC130: joins (2,-1) and (0,-2) while the opponent can play (1,-1) safely.
//   CC133: joins (-1,-1) with (1,-1) or (0,1) with (0,-1) when the exchange at
//     (0,-2), (-1,0), (1,0) holds, or captures (0,1) after it.
//   CC71, CC72, CC73: joins (-1,0) and (0,2) when the opponent's wedge at
//     (-1,1) or (0,1) fails in both orders.
//   CC139: our move keeps (1,1), and after the opponent's (2,0) the string at
//     (0,1) falls: joins (1,1) and (0,-1), plus 5.
//   CC128: joins a weak dragon at (0,-1) or (0,1) to a living one when the
//     opponent's wedge on the move fails upwards and downwards.
//   CC147: joins (-1,0) and (1,1) when our stones hold after his (0,1).
//   CC148: joins (1,0) and (-1,1) when the opponent's wedges at (0,1) and
//     (1,1) both fail.
//   EB712: joins (1,1) and (-2,1) when (-1,1) then stands; marks the move as
//     the attack of (1,1) when it kills it.
pattern_callback cut_beside_stone_connection_helper;
pattern_callback neighbour_cut_connection_helper;
pattern_callback double_connection_helper;
pattern_callback blocked_wedge_connection_helper;
pattern_callback opponent_wedge_connection_helper;
pattern_callback protected_connection_helper;
pattern_callback three_stone_cut_connection_helper;
pattern_callback capture_or_connect_helper;
pattern_callback threatened_cut_connection_helper;
pattern_callback cut_exchange_connection_helper;
pattern_callback wide_break_helper;
pattern_callback block_then_connect_helper;
pattern_callback rescue_connection_helper;
pattern_callback connection_against_push_helper;
pattern_callback connection_against_wedge_helper;
pattern_callback edge_connection_helper;

// Cuts and blocks: pv when the exchange read out goes as the shape promises.
//   CC5: the opponent's wedge on the move and our block at (-1,0): where
//     his stone at (-1,-1) would be short of liberties, his (-1,1) must stand,
//     and the other way round.
//   CC115: after our move and his (0,1), (-1,0) falls.
//   CC120: our move, his (-1,0), our (-1,-1): the move stands and (-2,-1)
//     lives.
//   CB298: our move, his (-1,-1), our (-1,0), his (-2,0): that stone falls.
//   CC11: the opponent is far from (1,1); (0,1) is short of liberties or his
//     wedge, our (1,0) and his (1,1) leave that stone standing.
//   CC12, CC13: near the opponent, after his (-1,-1) and our (0,-1) he can
//     still play the move safely.
//   CC132: our move and his (0,-2): that stone falls, or our (-1,0) leaves
//     him no safe move at (1,0).
//   CB283: (1,0) is in atari, or after his (0,-1) it or (0,-1) falls.
//   CC137, CC138: the move by (-1,0)'s colour; then (-1,0) or (0,1) falls.
//   CC141: after our move and his (1,1), (1,-1) falls.
//   CB281: (1,-1) and (0,1) are apart; against a living (1,-1), after his
//     (0,-1) that stone or (1,0) falls.
//   CB282: the dragon at (1,0) is not safe, and after his (0,1) neither that
//     stone nor (1,1) falls.
//   EB508: after our move and his (1,0), (0,1) or (1,0) falls.
//   EB1302: the hane on the edge, by the status of the dragon at (0,-1): the
//     move stands against his cut at (1,-1); full value when his (1,0) then
//     falls, else 30.
//   EB631: after his (-1,-1) and our (-1,-2), (-2,0) stands.
//   EB632: (-2,0) has 3 liberties or more, and after his (0,1), (-1,0) falls.
//   EB1806: after his move and our (-1,0) he can play (-1,1) safely.
//   EB522: against a critical dragon at (-1,-1) (at most 70), full value when
//     our move and (-1,0) kill it.
//   EB636: the dragon at (0,1) is unsettled and critical, its stone not
//     capturable.
pattern_callback cutting_wedge_helper;
pattern_callback cut_keeps_attack_helper;
pattern_callback cut_holds_helper;
pattern_callback corner_block_attack_helper;
pattern_callback lonely_wedge_helper;
pattern_callback distant_cut_helper;
pattern_callback block_or_seal_helper;
pattern_callback corner_atari_helper;
pattern_callback diagonal_attack_helper;
pattern_callback diagonal_keeps_attack_helper;
pattern_callback corner_cut_helper;
pattern_callback corner_block_helper;
pattern_callback edge_keeps_attack_helper;
pattern_callback edge_hane_helper;
pattern_callback edge_cut_holds_helper;
pattern_callback edge_push_attack_helper;
pattern_callback edge_block_safety_helper;
pattern_callback critical_edge_attack_helper;
pattern_callback unsettled_critical_group_helper;

// Corrections of the analysis records.
//   CC109: the move saves the opponent's attackable (-1,-1): it becomes that
//     string's defence point; pv.
//   CC142: our move kills (0,2): it becomes its attack point and the defence
//     point of (0,1); pv.
//   CC143: the value and cutting mark of the opponent's stone at (0,1) from
//     whether his extensions to (-1,2) and (1,2) can be captured; 0.
//   EB924: the move becomes the attack point of (0,-2) and the defence point
//     of (0,-1) beside a string of 4 liberties or more at (-1,-2); pv.
//   EB1902, EB1903: a lunch of one or two stones at (-1,0) does not count for
//     the dragon at (-1,-1); 0.
pattern_callback opponent_defence_point_helper;
pattern_callback attack_and_defence_point_helper;
pattern_callback cutting_stone_value_helper;
pattern_callback edge_attack_defence_point_helper;
pattern_callback small_lunch_helper;

// Gatekeepers: pv or nothing.
//   CB1 to CB10, CB272, CC48, CC77, CD95, EB404 to EB410, F402: the opponent
//     is within 6 points and the move is not in an eye space of ours.
//   CB101 to CB106, EB401 to EB403: the same, outside the opponent's area.
//   HH1 to HH17: -1 once the opponent has a stone on the board.
pattern_callback opponent_nearby_helper;
pattern_callback outside_opponent_area_helper;
pattern_callback handicap_reply_helper;

// The helpers of the shape database: attacks, defences, eyes and life.

// Weights from reading a short sequence from the move.
// CD10, CD11: of the two short-of-liberty strings beside the move, pressing
// one leaves the other capturable.
pattern_callback two_weak_strings_helper;
// EC26, EC28, EC64, EC65: the block is safe and leaves both neighbours safe.
pattern_callback safe_blocking_helper;
// CD24, CD25: the wedge between two dragons cannot be captured and the
// opponent's reply leaves both strings capturable.
pattern_callback wedge_captures_both_helper;
// CD27: once the opponent of the stone takes the move, it cannot be saved.
pattern_callback unrescuable_stone_helper;
// CD29: after the move and the opponent's reply the string can be captured.
pattern_callback capture_after_exchange_helper;
// CD32: once we fill the ko, the move is the one that captures.
pattern_callback capture_after_ko_fill_helper;
// CD33: after two exchanges the string can be captured.
pattern_callback capture_after_two_exchanges_helper;
// CD40: a string short of liberties is lost whatever the opponent does.
pattern_callback short_of_liberties_helper;
// CD41: the opponent's stones are cut off and captured in the sequence.
pattern_callback cut_off_capture_helper;
// CD43: after the move and the opponent's answer the string can be captured.
pattern_callback capture_after_reply_helper;
// CD47 (the string beside the move), CD51 (the string above it): the move
// makes a string capturable that was not.
pattern_callback capture_threat_beside_helper;
pattern_callback capture_threat_above_helper;
// CD48: the string in atari cannot escape after the move.
pattern_callback atari_string_stays_lost_helper;
// CD53: the net: the opponent's escape at the liberty fails.
pattern_callback net_capture_helper;
// CD54: the string has two liberties, and we could not fill the other one.
pattern_callback unfillable_liberty_helper;
// CD55: the move makes the neighbouring string capturable.
pattern_callback weakens_neighbour_helper;
// CD65, ED67, ED68, ED69: the atari on the edge captures the stones and is
// not answered by a capture.
pattern_callback edge_atari_helper;
// ED76: the move threatens two strings at once.
pattern_callback double_threat_helper;
// CD83: the string next to a dead dragon falls after the exchange.
pattern_callback dead_group_capture_helper;
// CD91: the opponent's move diagonally up would leave the string lost.
pattern_callback opponent_move_kills_helper;
// CD69: next to a weak dragon, the opponent's answer can be captured.
pattern_callback weak_group_capture_helper;

// Weights from the records, the ko points and the connections.
// CD12: the worth of the cutting stone by its size and cutting status.
pattern_callback cutting_stone_size_helper;
// ED25, ED26: the fewer liberties the string beside the move has, the more.
pattern_callback edge_liberties_value_helper;
// ED46: the string with three liberties is worth more the fewer eyes it has.
pattern_callback eyeless_string_value_helper;
// CD16, CD20: the ko point joins dragons on both of its sides.
pattern_callback ko_double_connection_helper;
// CD17, CD21: the ko point joins dragons on one line.
pattern_callback ko_connection_helper;
// CD26: the cut against a snapback; always weight 0.
pattern_callback snapback_cut_helper;
// CD37, CD38: the dragon's two half eyes beside the move are at stake.
pattern_callback two_half_eyes_at_stake_helper;
// CD59, CD60 (the move itself), CD61 (the point below it): the opponent's
// wedge leaves the connection standing.
pattern_callback wedge_keeps_connection_helper;
pattern_callback wedge_keeps_connection_below_helper;
// CD87: the move leaves the opponent no safe move between two dragons.
pattern_callback denies_safe_reply_helper;

// Corrections of the attack and defence points; the weight when stated.
// CD42: the move attacks the neighbouring string too.
pattern_callback attack_point_beside_helper;
// CD44, CD45: the move captures the string, which is saved behind it.
pattern_callback attack_with_defence_behind_helper;
// CD63, CD64: the saving move of a string the move splits from its partner.
pattern_callback split_strings_defence_helper;
// CD70: the move attacks one string and defends the other.
pattern_callback attack_and_defence_here_helper;
// ED88: the attack point is no threat since the neighbour's move saves it.
pattern_callback needless_attack_point_helper;
// ED89: the defence point does not save the string.
pattern_callback failing_defence_point_helper;
// CD90: the move defends the string better than its defence point.
pattern_callback closer_defence_point_helper;
// CD97: the move is the attack point of several strings of the shape.
pattern_callback shared_attack_points_helper;

// Eyes and life: corrections of dragons' eyes, half eyes and status.
// LD1: a capturable stone next to a critical dragon gives an eye.
pattern_callback capturable_stone_eye_helper;
// LD4, LD5: a half eye on the edge.
pattern_callback edge_half_eye_helper;
// LD6, LD7: a half eye in the corner.
pattern_callback corner_half_eye_helper;
// LD8, LD9: a half eye where the opponent cannot approach safely.
pattern_callback unsafe_approach_half_eye_helper;
// LD10, LD11: a three-point space with two marginal neighbours.
pattern_callback three_space_half_eye_helper;
// LD12, LD13: a half eye beside a dragon's only eye.
pattern_callback second_eye_half_eye_helper;
// LD14, LD15: two half eyes settled by one move make an eye.
pattern_callback two_half_eyes_make_eye_helper;
// LD16, LD17: a marginal three-point space is only a half eye.
pattern_callback marginal_eye_space_helper;
// LD18, LD19: a capturable stone on the margin gives a half eye.
pattern_callback capturable_margin_half_eye_helper;
// LD20, LD21: the half eye is settled at the move, not where recorded.
pattern_callback moved_half_eye_point_helper;

} // namespace stonewit
