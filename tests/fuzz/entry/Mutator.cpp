// Changed bytes seldom spell an object or a number at the edge of its range, so half of the changes
// to an input put a whole one in.
#include <array>

#include "Classes/utils/MyUtils.h"
#include "tools/drive/Dice.h"

namespace {

constexpr const char* kEdges[] = {"0",   "-1",   "-2",   "7",    "50",         "51",
                                  "999", "2000", "2001", "2002", "2147483647", "-2147483648"};
constexpr const char* kObjects =
    "- floor_ obstacle_ cage_ move_ task_ pk_ grade_ tp_up_ tp_down_ bigobj_ luobo_ sugar_bg "
    "paopao_ ranse_ sugar_box popcorn_ sugar_bottle bottle_ gift_box_ pp_bg only_ nut_ milk_ "
    "jelly_ double_bg car_ grass_bg grass_box_";

void addObject(std::string& level, std::size_t place, drive::Dice& dice) {
    static const std::vector<std::string> words = MyUtils::split(kObjects, " ");
    // Draws a bound first and then a number below it, so small numbers come up most often.
    const auto number = [&] { return dice.below(dice.oneOf(std::array{4, 10, 60, 130})); };
    std::string name = (dice.chance(10) ? "" : dice.oneOf(words)) + std::to_string(number());
    if (dice.chance(30)) name += "_" + std::to_string(number());
    // Steps of 78 put x between 78 and 546, and y between 156 and 624.
    level.insert(place,
                 engine::format(R"(<object name="%s" x="%d" y="%d" height="78"/>)", name.c_str(),
                                78 * (1 + dice.below(7)), 78 * (2 + dice.below(7))));
}

void replaceNumber(std::string& text, drive::Dice& dice) {
    constexpr const char* kDigits = "-0123456789";
    // The added one keeps the bound above zero for an empty text. A search that starts inside a
    // number finds its tail: in 546, from the 4 on, an edge of -1 gives 5-1.
    const std::size_t start = text.find_first_of(kDigits, dice.below(text.size() + 1));
    if (start == std::string::npos) return;
    // A number that ends the text makes the second search return npos, and replace then stops at
    // the end.
    text.replace(start, text.find_first_not_of(kDigits, start) - start, dice.oneOf(kEdges));
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    drive::Dice dice(seed);
    if (dice.chance(50)) return LLVMFuzzerMutate(data, size, room);
    std::string text(data, size);
    const std::size_t objectsEnd = text.find("</objectgroup>");
    // Where an object group is found, 75 in 100 of these changes add an object before its end; a
    // text without one has a number replaced.
    if (objectsEnd != std::string::npos && dice.chance(75)) {
        addObject(text, objectsEnd, dice);
    } else {
        replaceNumber(text, dice);
    }
    // The result is the new size, written in place. A text that has outgrown the room is dropped,
    // and the input stays as it was.
    return text.size() <= room ? text.copy(data, room) : size;
}
