#pragma once

#include <string>
#include <string_view>

namespace pellow {

/// The address of a player's picture at the social network, from the id as it is stored (encrypted). `query` asks for
/// a size. Empty when there is no id or it is damaged.
std::string socialPicture(std::string facebookId, std::string_view query);

}  // namespace pellow
