#pragma once

/// For a developer who works on the table of screens. The game itself calls none of these.
namespace pellow::ScreenAids {

/// Logs the line that would add each kind of screen to the registry. It then forgets how every screen from InfoDialog
/// on is made, so that they can be registered afresh.
void testCodeGenerate1();
/// Logs each kind's line of ScreenTable.cpp, without flags.
void testCodeGenerate2();
/// Brings the banner back, in a scene that has one.
void setupAds();

}  // namespace pellow::ScreenAids
