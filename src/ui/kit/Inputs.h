#pragma once

#include "engine/widgets/DropDown.h"
#include "engine/widgets/PickerWheel.h"
#include "engine/widgets/TextInput.h"
#include "ui/kit/Basics.h"

// Parts that take a text or a choice.
namespace pellow::kit {

TextInput& input(Node& parent, std::string name, const std::string& placeholder);
/// For several lines.
TextInput& textArea(Node& parent, std::string name, const std::string& placeholder, float height);
DropDown& dropDown(Node& parent, std::string name, std::vector<std::string> options);
/// Its items can be tapped as "<name>:<item>".
PickerWheel& picker(Node& parent, std::string name, const std::vector<std::string>& items, Vec2 size = {280, 500});

}  // namespace pellow::kit
