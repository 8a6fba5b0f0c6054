#pragma once

namespace orv::test {

// The offscreen platform the tests and scenarios run on has no window
// manager, and Qt says so at each raise, size hint or keyboard grab of a
// window ("This plugin does not support raise()"): lines that say nothing of
// the program and bury a failing test's own. Those alone are dropped; every
// other message goes where it went. Called once the application is made.
void Drop_Offscreen_Limits();

} // namespace orv::test
