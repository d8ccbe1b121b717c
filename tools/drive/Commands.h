// The commands of pebbly-drive: one line in, the fields of one JSON answer out.
#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "tools/drive/Driver.h"

namespace drive {

using Json = nlohmann::ordered_json;

// The words after a command's name, taken from the left. A missing or unfit one is refused.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return m_rest.empty(); }
    bool startsWithNumber() const;
    std::string word();
    double number();
    int integer();
    engine::Vec2 point();
    std::string rest();

private:
    std::string_view m_rest;
};

// A command fills in the fields of its answer.
using Command = void (*)(Driver& game, Arguments& arguments, Json& answer);
using CommandTable = std::map<std::string, Command>;

CommandTable inputCommands();
CommandTable hostCommands();
CommandTable gameCommands();
CommandTable boardCommands();
CommandTable popupCommands();
CommandTable screenCommands();

Json runCommand(Driver& game, std::string_view line);

}  // namespace drive
