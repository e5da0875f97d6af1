/*
 * Puts the record of a move generation into English. explain_move_generation builds one line for
 * the chosen move and one for each differing candidate through proposal_words, which in turn asks
 * reason_words for the cause. reason_words picks a sentence by the kind of reason and fills in
 * vertices, stone counts and ko remarks with the small helpers above it. Nothing here reads the
 * board: all facts come from the record, apart from the pattern ideas, which are looked up in the
 * shape database.
 */
#include "gtp/move_explanation.h"

#include "patterns/patterns.h"
#include "reading/reading.h"
#include "vertex.h"

#include <cctype>
#include <cstring>

namespace stonewit {

namespace {

std::string stones_at(const move_reason &r, point where)
{
    // A size of 0 or 1 gives the singular wording, so a reason whose size was left at zero still
    // reads properly.
    if (r.size <= 1)
        return "the stone at " + vertex_name(where);
    return "the " + std::to_string(r.size) + " stones at " + vertex_name(where);
}

std::string ko_words(int result)
{
    // Both ko results get the same remark; who has to find the first threat is not told apart.
    return result == READ_KO_FIRST || result == READ_KO_THREAT ? " (ko)" : "";
}

std::string group_at(point where) { return "the group at " + vertex_name(where); }

// The idea of a shape_db pattern from its source comment, or empty.
std::string pattern_idea(const pattern_rec *pattern)
{
    // The pattern is found by address, not by name, so it must point into shape_db itself; a copy
    // of an entry would yield no idea. The table ends at the entry whose elements are null, and
    // shape_db_notes runs parallel to it, with the same index for the same pattern.
    for (int k = 0; shape_db[k].elements != nullptr; k++)
        if (&shape_db[k] == pattern) {
            const char *idea = shape_db_notes[k].idea;
            if (idea == nullptr)
                return "";
            std::string text = idea;
            // Lower-case the first word unless it is a name ("CE1", "I").
            if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
                std::islower(static_cast<unsigned char>(text[1])))
                text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
            return text;
        }
    return "";
}

std::string pattern_words(const move_reason &r, bool idea)
{
    // A reason can be of the pattern kind without naming its pattern, so the pointer is tested
    // before the name is read.
    if (r.pattern == nullptr)
        return "a shape pattern";
    std::string text = std::string("pattern ") + r.pattern->name;
    const std::string words = idea ? pattern_idea(r.pattern) : "";
    return words.empty() ? text : text + ", " + words;
}

} // namespace

std::string reason_words(const move_reason &r, bool idea)
{
    // The switch has no default, which lets a compiler warn when a new reason_kind is missing
    // here. The return after it serves values outside the enumeration.
    switch (r.kind) {
    case reason_kind::none:
        return "";
    case reason_kind::empty_corner:
        return "takes the empty corner";
    case reason_kind::centre_point:
        return "takes the centre point";
    case reason_kind::first_free_point:
        return "takes the first free point of the lower right quarter";
    case reason_kind::corner_answer:
        // r.own chooses between two views of the same point, here and in the eye cases below: true
        // words the move as helping the side's own group, false as acting against the opponent's.
        return r.own ? "encloses the corner of its lone stone at " + vertex_name(r.target)
                     : "answers the lone stone at " + vertex_name(r.target);
    case reason_kind::side_extension:
        return "extends along the side";
    case reason_kind::race:
        return "plays the capturing race of " + stones_at(r, r.target) + " against the stones at " +
               vertex_name(r.other);
    case reason_kind::pattern:
        return pattern_words(r, idea);
    case reason_kind::capture:
        return "captures " + stones_at(r, r.target) + ko_words(r.result);
    case reason_kind::rescue:
        // A way that is neither capturing nor extending adds no words, so the sentence stays
        // complete: "saves the stone at D4".
        return "saves " + stones_at(r, r.target) +
               (r.way == rescue_way::capturing   ? " by capturing"
                : r.way == rescue_way::extending ? " by extending"
                                                 : "") +
               ko_words(r.result);
    case reason_kind::lunch_rescue:
        return "saves " + stones_at(r, r.target) + ", which " + group_at(r.other) +
               " needs to capture for its second eye";
    case reason_kind::lunch_capture:
        return "captures " + stones_at(r, r.target) + " and makes the second eye of " +
               group_at(r.other);
    case reason_kind::half_eye:
        return (r.own ? "makes the second eye of " : "destroys the second eye of ") +
               group_at(r.target);
    case reason_kind::eye_connection:
        return (r.own ? "connects " : "cuts ") + group_at(r.target) + ", short of a second eye, " +
               (r.own ? "to " : "from ") + group_at(r.other);
    case reason_kind::four_space:
        return (r.own ? "makes the second eye in the four-point space of "
                      : "destroys the second eye in the four-point space of ") +
               group_at(r.target);
    case reason_kind::neutral_point:
        return "fills a neutral point";
    case reason_kind::fill_capture:
        return "captures, since filling the neutral point at " + vertex_name(r.other) +
               " would be suicide";
    case reason_kind::backfill:
        return "prepares the fill of the neutral point at " + vertex_name(r.other);
    }
    return "";
}

std::string proposal_words(const generator_proposal &p)
{
    std::string text = std::string(p.generator) + " at " + vertex_name(p.move) + ": ";
    const std::string why = reason_words(p.reason, true);
    // An empty reason drops its comma too, leaving "name at D4: value 20" rather than a stray
    // separator.
    return text + (why.empty() ? "" : why + ", ") + "value " + std::to_string(p.value);
}

std::string explain_move_generation(const move_generation_record &record)
{
    // A negative value means a pass. The test of the count also protects the index proposal_count
    // - 1 below.
    if (record.value < 0 || record.proposal_count == 0)
        return "pass: no generator found a move worth playing";
    // The last proposal supplies the generator's name, while move, value and reason are
    // overwritten from the record, so the text agrees with the record's final result even where
    // the proposal differs.
    generator_proposal chosen = record.proposals[record.proposal_count - 1];
    chosen.move = record.move;
    chosen.value = record.value;
    chosen.reason = record.reason;
    std::string text = proposal_words(chosen);
    std::string others;
    for (int k = 0; k < record.candidate_count; k++) {
        const generator_proposal &c = record.candidates[k];
        // A candidate is left out only when both generator and move equal the chosen ones. The
        // same generator with another move, or another generator with the same move, is still
        // listed. Names are compared as text, not as pointers.
        if (std::strcmp(c.generator, chosen.generator) != 0 || c.move != chosen.move)
            others += "\n" + proposal_words(c);
    }
    return others.empty() ? text : text + "\nRunners-up:" + others;
}

} // namespace stonewit
