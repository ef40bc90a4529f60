#pragma once

#include <string>
#include <vector>

namespace pellow {

/// A line when a full screen leaves an empty band higher than `most` units between its lowest part and the banner, the
/// tab bar or the window's foot. A list that takes the height it is given holds its own empty area, so what lies inside
/// it is no band. A screen under a dialog is not measured, since a dialog sits in the middle of what it covers.
///
/// A band between two parts, as above a row of buttons that stands on the foot, is not measured: by its shape alone it
/// cannot be told from the spacing of a page whose few parts are spread down it.
std::vector<std::string> bandFaults(float most);

}  // namespace pellow
